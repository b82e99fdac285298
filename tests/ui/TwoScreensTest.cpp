// The windows on a desktop of two screens side by side, of different sizes: run on the offscreen
// platform with the screens of two_screens.json.
#include "tests/ui/ModalCloser.h"
#include "ui/AboutUnit.h"
#include "ui/Unit1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tavolux;

namespace {

// The parameter tells whether the main window is on the primary screen or on the other.
class TwoScreensTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run with two_screens.json";
    }

    static QScreen* MainWindowsScreen()
    {
        QScreen* primary = QGuiApplication::primaryScreen();
        if (GetParam())
            return primary;
        const QList<QScreen*> screens = QGuiApplication::screens();
        return screens[0] == primary ? screens[1] : screens[0];
    }
};

// The About box opens centred on the screen that the main window is on, whichever it is.
TEST_P(TwoScreensTest, AboutOpensCentredOnTheMainWindowsScreen)
{
    QScreen* screen = MainWindowsScreen();
    TForm1 form;
    TAboutBox about;
    form.SetAboutBox(&about);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(screen->availableGeometry().topLeft() + QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.screen() == screen; }));

    ModalCloser closer([&](QDialog& dialog) {
        const QRect frame = dialog.frameGeometry();
        ASSERT_NE(frame.size(), dialog.size()) << "no frame to centre by";
        const QPoint offCentre = frame.center() - screen->availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
    });
    QTest::mouseClick(form.findChild<QToolButton*>("ToolButton7"), Qt::LeftButton);
    EXPECT_EQ(closer.Seen(), 1);
}

INSTANTIATE_TEST_SUITE_P(MainWindowOn, TwoScreensTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "PrimaryScreen" : "OtherScreen";
                         });

} // namespace
