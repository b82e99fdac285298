// Every text of the program's windows fits its room in the desktop's language. CTest runs this
// program once for each catalogue of the program, and once in English.
#include "tests/ui/ModalCloser.h"
#include "tests/ui/PlayingForm.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tavolux;

namespace {

// "name: needs N px, has M px" for each text of the window that is cut off or covered.
class ClipFinder
{
public:
    explicit ClipFinder(const QWidget& window)
    {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisibleTo(&window))
                CheckLabel(*label);
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&window) && !button->text().isEmpty())
                CheckButton(*button);
        for (const TPanel* panel : window.findChildren<TPanel*>())
            if (panel->isVisibleTo(&window) && !panel->Caption().isEmpty())
                CheckPanel(*panel);
    }

    QStringList Clipped;

private:
    void Report(const QWidget& widget, const QString& text, int needed, int room, const char* side)
    {
        if (needed > room)
            Clipped << QStringLiteral("%1 \"%2\": needs %3 px %4, has %5")
                           .arg(widget.objectName(), text)
                           .arg(needed)
                           .arg(QLatin1String(side))
                           .arg(room);
    }

    // A label's room is its contents less its margin on each side; a wrapped label must hold
    // all its lines in its height too.
    void CheckLabel(const QLabel& label)
    {
        if (label.text().isEmpty())
            return;
        const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                         -label.margin(), -label.margin());
        const QFontMetrics metrics = label.fontMetrics();
        if (label.wordWrap()) {
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, room.width(), 100'000), Qt::TextWordWrap | Qt::AlignLeft, label.text());
            Report(label, label.text(), needed.width(), room.width(), "wide");
            Report(label, label.text(), needed.height(), room.height(), "high");
            return;
        }
        const QStringList lines = label.text().split(u'\n');
        for (const QString& line : lines)
            Report(label, line, metrics.horizontalAdvance(line), room.width(), "wide");
        Report(label, label.text(), int(lines.size()) * metrics.height(), room.height(), "high");
    }

    // A button's caption has the style's frame on each side, and a push button's has the
    // button margin as well, as the style adds them when it sizes a button for its text.
    void CheckButton(const QAbstractButton& button)
    {
        QString caption = button.text().trimmed();
        caption.remove(u'&');
        const QStyle& style = *button.style();
        int sides = 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
        if (qobject_cast<const QPushButton*>(&button))
            sides += style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        const QMargins margins = button.contentsMargins();
        Report(button, caption, button.fontMetrics().horizontalAdvance(caption) + sides,
               button.width() - margins.left() - margins.right(), "wide");
    }

    // A panel draws its caption inside its bevels and border.
    void CheckPanel(const TPanel& panel)
    {
        const int bevels = (panel.BevelOuter() != TPanel::bvNone ? panel.BevelWidth() : 0) +
                           panel.BorderWidth() +
                           (panel.BevelInner() != TPanel::bvNone ? panel.BevelWidth() : 0);
        Report(panel, panel.Caption(), panel.fontMetrics().horizontalAdvance(panel.Caption()),
               panel.width() - 2 * bevels, "wide");
    }
};

class ClippingTest : public PlayingFormTest
{
protected:
    static void ExpectNoneClipped(const QWidget& window, const char* what)
    {
        const QStringList clipped = ClipFinder(window).Clipped;
        EXPECT_TRUE(clipped.isEmpty()) << what << ":\n" << clipped.join(u'\n').toStdString();
    }
};

TEST_F(ClippingTest, EveryTextOfTheWindowsFitsItsRoom)
{
    // The status bar with the texts of a long game: a thousandth move after two minutes.
    StartGameWith(GapIn(16));
    for (int tick = 0; tick < 125; ++tick)
        Form.Timer2Timer();
    Form.Board().State().StepCount = 999;
    Form.Paneles1Click(15);
    for (int step = 0; step < 10; ++step)
        Form.Move();
    ASSERT_EQ(Form.Board().State().StepCount, 1000);
    ExpectNoneClipped(Form, "main window");

    TAboutBox about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ExpectNoneClipped(about, "About box");
    about.hide();

    // The refusal of a file, as the player sees it after choosing one.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("broken.png"));
    {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
    }
    ModalCloser closer([&](QDialog& dialog) { ExpectNoneClipped(dialog, "message"); });
    Form.LoadPictureFile(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form.PictureLoading(); }, 30'000));
    EXPECT_EQ(closer.Seen(), 1);
}

} // namespace
