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

// What the focus changes in a control's pixels by NonTextContrast or more.
struct FocusChange
{
    int Area = 0;
    // Whether the change reaches into each outer quarter of the control.
    bool Left = false;
    bool Right = false;
    bool Top = false;
    bool Bottom = false;
};

FocusChange Measure(const QImage& unfocused, const QImage& focused)
{
    FocusChange change;
    const int width = unfocused.width();
    const int height = unfocused.height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (ContrastRatio(QColor(unfocused.pixel(x, y)), QColor(focused.pixel(x, y))) >=
                NonTextContrast) {
                ++change.Area;
                change.Left |= x < width / 4;
                change.Right |= x >= width - width / 4;
                change.Top |= y < height / 4;
                change.Bottom |= y >= height - height / 4;
            }
    return change;
}

// The change must cover at least as much as a line two pixels wide along the control's outline,
// 4 x (width + height), and lie on all four sides of the control.
void ExpectFocusAppearance(const QImage& unfocused, const QImage& focused)
{
    ASSERT_EQ(unfocused.size(), focused.size());
    const FocusChange change = Measure(unfocused, focused);
    EXPECT_GE(change.Area, 4 * (unfocused.width() + unfocused.height()));
    EXPECT_TRUE(change.Left && change.Right && change.Top && change.Bottom)
        << "left " << change.Left << ", right " << change.Right << ", top " << change.Top
        << ", bottom " << change.Bottom;
}

TEST_P(FocusRing, StandsOutOnEachToolButtonOnceTheKeyboardMovesTheFocus)
{
    auto& list = Child<TListBox>("ListBox1");
    auto& first = Child<QToolButton>("ToolButton1");
    // Before any Tab the player may never have touched the keyboard.
    list.setFocus(Qt::OtherFocusReason);
    const QImage before = Seen(first, first.rect());
    first.setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Measure(before, Seen(first, first.rect())).Area, 0);

    QTest::keyClick(&first, Qt::Key_Tab);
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
    QTest::keyClick(&button, Qt::Key_Tab);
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
