// Every text of the program's windows fits its room in the desktop's language. CTest runs this
// program once for each catalogue of the program, and once in English.
#include "tests/ui/ModalCloser.h"
#include "tests/ui/PlayingForm.h"
#include "ui/OpenPictureDialog.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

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

// "column: text needs N px, has M px" for each heading and text of the Open dialog's detail view
// after the name that the view cuts short. A name may be longer than its column: the player
// widens it, or reads the name in the field below.
QStringList ClippedDetailColumns(const QTreeView& view)
{
    QStringList clipped;
    const QHeaderView& header = *view.header();
    const QAbstractItemModel& model = *view.model();
    const QModelIndex folder = view.rootIndex();
    // The room that an item view's row keeps on each side of a text.
    const int sides =
        2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    auto report = [&](int column, const QString& text, int needed) {
        if (needed > header.sectionSize(column))
            clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(column)
                           .arg(text)
                           .arg(needed)
                           .arg(header.sectionSize(column));
    };
    for (int column = 1; column < header.count(); ++column) {
        if (header.isSectionHidden(column))
            continue;
        report(column, model.headerData(column, Qt::Horizontal).toString(),
               header.sectionSizeHint(column));
        for (int row = 0; row < model.rowCount(folder); ++row) {
            const QString text = model.index(row, column, folder).data().toString();
            report(column, text, view.fontMetrics().horizontalAdvance(text) + sides);
        }
    }
    // The size stands beside the name, where the player sees it without scrolling.
    const int shown = header.sectionSize(0) + header.sectionSize(1);
    if (shown > view.viewport()->width())
        clipped << QStringLiteral("the name and the size need %1 px, the list shows %2")
                       .arg(shown)
                       .arg(view.viewport()->width());
    return clipped;
}

// Qt sizes these columns for English samples ("128.88 GB"); a size in kibibytes, another
// language's words for it, or a wider font must still show whole.
TEST(ClippingOpenDialogTest, TheFileListShowsEverySizeTypeAndDateWhole)
{
    // Qt's file dialog restores its columns from the desktop's settings, which an earlier run
    // may have left: this one starts from Qt's own widths.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    ASSERT_TRUE(QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
                    .fileName()
                    .startsWith(settings.path()));
    QTemporaryDir folder;
    {
        QFile large(folder.filePath(QStringLiteral("large.png")));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        large.write(QByteArray(999'999, 'x'));
        QFile small(folder.filePath(QStringLiteral("small.png")));
        ASSERT_TRUE(small.open(QIODevice::WriteOnly));
        small.write("not a picture at all");
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    TOpenPictureDialog dialog;
    dialog.SetInitialDir(folder.path());
    QStringList clipped;
    bool listed = false;
    QObject::connect(&dialog, &TOpenPictureDialog::Shown, [&](QFileDialog* files) {
        QTimer::singleShot(0, files, [&, files] {
            auto* view = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* model = files->findChild<QFileSystemModel*>();
            ASSERT_TRUE(view && model);
            files->setViewMode(QFileDialog::Detail);
            // The sizes arrive after the names.
            const QModelIndex large = model->index(folder.filePath(QStringLiteral("large.png")), 1);
            listed = QTest::qWaitFor([&] {
                return model->rowCount(view->rootIndex()) == 3 &&
                       !large.data().toString().isEmpty();
            });
            QTest::qWait(100);
            clipped = ClippedDetailColumns(*view);
            files->reject();
        });
    });
    dialog.Execute(nullptr);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

} // namespace
