// The keyboard focus on the tool buttons and on the picture list's rows is plain to see under a
// light and a dark colour scheme, measured on grabs of the window without and with the focus as
// accessibility guidelines (WCAG 2.2, focus appearance) measure it.
#include "platform/Contrast.h"
#include "tests/ui/DarkScheme.h"
#include "ui/ListBox.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace tavolux;

namespace {

struct Scheme
{
    const char* Name;
    std::function<QPalette()> Palette;
};

void PrintTo(const Scheme& scheme, std::ostream* out)
{
    *out << scheme.Name;
}

class FocusRing : public testing::TestWithParam<Scheme>
{
protected:
    void SetUp() override
    {
        QApplication::setPalette(GetParam().Palette());
        Form = std::make_unique<TForm1>();
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    void TearDown() override
    {
        Form.reset();
        QApplication::setPalette(Saved);
    }

    // What the player sees of area, given in widget's own coordinates.
    QImage Seen(const QWidget& widget, const QRect& area) const
    {
        return Form->grab(QRect(widget.mapTo(Form.get(), area.topLeft()), area.size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    template <typename T> T& Child(const char* name) const
    {
        auto* child = Form->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    std::unique_ptr<TForm1> Form;

private:
    QPalette Saved = QApplication::palette();
};

// The pixels that the focus changes by NonTextContrast or more must cover at least as much as a
// line two pixels wide along the control's outline, 4 x (width + height), and lie on all four
// sides of the control.
void ExpectFocusAppearance(const QImage& unfocused, const QImage& focused)
{
    ASSERT_EQ(unfocused.size(), focused.size());
    const int width = unfocused.width();
    const int height = unfocused.height();
    int area = 0;
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (ContrastRatio(QColor(unfocused.pixel(x, y)), QColor(focused.pixel(x, y))) >=
                NonTextContrast) {
                ++area;
                left |= x < width / 4;
                right |= x >= width - width / 4;
                top |= y < height / 4;
                bottom |= y >= height - height / 4;
            }
    EXPECT_GE(area, 4 * (width + height));
    EXPECT_TRUE(left && right && top && bottom)
        << "left " << left << ", right " << right << ", top " << top << ", bottom " << bottom;
}

TEST_P(FocusRing, StandsOutOnEachToolButton)
{
    auto& list = Child<TListBox>("ListBox1");
    for (const char* name :
         {"ToolButton1", "ToolButton3", "ToolButton5", "ToolButton7", "ToolButton9"}) {
        SCOPED_TRACE(name);
        auto& button = Child<QToolButton>(name);
        list.setFocus(Qt::TabFocusReason);
        const QImage unfocused = Seen(button, button.rect());
        button.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button.hasFocus());
        ExpectFocusAppearance(unfocused, Seen(button, button.rect()));
    }
}

TEST_P(FocusRing, StandsOutOnTheSelectedRowOfThePictureList)
{
    auto& list = Child<TListBox>("ListBox1");
    auto& button = Child<QToolButton>("ToolButton1");
    for (const int row : {0, 3}) {
        SCOPED_TRACE(row);
        list.setCurrentRow(row);
        const QRect item = list.visualItemRect(list.item(row));
        button.setFocus(Qt::TabFocusReason);
        const QImage unfocused = Seen(*list.viewport(), item);
        list.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(list.hasFocus());
        ExpectFocusAppearance(unfocused, Seen(*list.viewport(), item));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, FocusRing,
    testing::Values(Scheme{"Light", [] { return QApplication::style()->standardPalette(); }},
                    Scheme{"Dark", DarkScheme}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
