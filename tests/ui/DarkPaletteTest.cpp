// Under a dark colour scheme every text of both windows must stay readable: measured on grabs of
// the windows, each text reaches the contrast that accessibility guidelines ask for against the
// pixels behind it.
#include "platform/Contrast.h"
#include "platform/Panel.h"
#include "tests/ui/DarkScheme.h"
#include "ui/AboutUnit.h"
#include "ui/ListBox.h"
#include "ui/ToolButton.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace tavolux;

namespace {

struct TextArea
{
    QString Name;
    QRect Area;
};

// The contrast between the commonest colour of an area (its background) and the pixel that
// differs from it most (the core of a glyph); 1 where the area shows no text at all.
double TextContrast(const QImage& grab, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[grab.pixel(x, y)];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double contrast = 1;
    for (const auto& [colour, count] : counts)
        contrast = std::max(contrast, ContrastRatio(QColor(colour), QColor(background)));
    return contrast;
}

void ExpectReadable(QWidget& window, const std::vector<TextArea>& areas)
{
    const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const TextArea& text : areas) {
        ASSERT_TRUE(grab.rect().contains(text.Area)) << text.Name.toStdString();
        const double contrast = TextContrast(grab, text.Area);
        // Below 1.5 nothing was drawn there: the area missed its text.
        EXPECT_GT(contrast, 1.5) << text.Name.toStdString() << " shows no text";
        EXPECT_GE(contrast, ReadableContrast) << text.Name.toStdString();
    }
}

QRect InWindow(const QWidget& widget, const QRect& rect)
{
    return QRect(widget.mapTo(widget.window(), rect.topLeft()), rect.size());
}

class DarkPalette : public testing::Test
{
protected:
    void SetUp() override { QApplication::setPalette(DarkScheme()); }
    void TearDown() override { QApplication::setPalette(Saved); }

private:
    QPalette Saved = QApplication::palette();
};

TEST_F(DarkPalette, MainWindowTextsAreReadable)
{
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Board().ToolButton1Click();

    std::vector<TextArea> areas;
    for (const char* name :
         {"ToolButton1", "ToolButton3", "ToolButton5", "ToolButton7", "ToolButton9"}) {
        const auto* button = form.findChild<TToolButton*>(name);
        ASSERT_TRUE(button);
        // The caption under the 32-pixel icon.
        const int captionTop = button->iconSize().height() + 4;
        areas.push_back({button->text(), InWindow(*button, QRect(0, captionTop, button->width(),
                                                                 button->height() - captionTop))});
    }
    for (const char* name : {"Panel7", "Panel8"}) {
        const auto* panel = form.findChild<TPanel*>(name);
        ASSERT_TRUE(panel);
        // Inside the two bevels.
        areas.push_back({panel->Caption(), InWindow(*panel, panel->rect().adjusted(2, 2, -2, -2))});
    }
    const auto* list = form.findChild<TListBox*>("ListBox1");
    ASSERT_TRUE(list);
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        // The name's part of the row, inside the focus rectangle.
        areas.push_back({list->item(row)->text(),
                         InWindow(*list->viewport(), QRect(item.left() + 52, item.top() + 3,
                                                           item.width() - 55, item.height() - 6))});
    }
    ExpectReadable(form, areas);
}

TEST_F(DarkPalette, AboutBoxTextsAreReadable)
{
    TAboutBox about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    std::vector<TextArea> areas;
    for (const QLabel* label : about.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            areas.push_back({label->text(), InWindow(*label, label->rect())});
    const auto* ok = about.findChild<QPushButton*>("OKButton");
    ASSERT_TRUE(ok);
    // Inside the button's frame.
    areas.push_back({ok->text(), InWindow(*ok, ok->rect().adjusted(4, 4, -4, -4))});
    ASSERT_GE(areas.size(), 8U);
    ExpectReadable(about, areas);
}

} // namespace
