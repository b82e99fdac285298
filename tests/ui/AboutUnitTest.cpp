/*
 * Checks the About box through its widgets, found by object name, and through simulated keys and
 * clicks. exec() blocks until the box closes, so the steps for it are set up beforehand, with a
 * zero timer or a ModalCloser, and run while the box is open. UrlRecorder receives the https
 * addresses between setUrlHandler() and unsetUrlHandler(), so that no browser starts.
 */
#include "ui/AboutUnit.h"
#include "tests/ui/ModalCloser.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstring>

using namespace tavolux;

namespace {

// Stands in for the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> Opened;

public slots:
    // QDesktopServices calls this slot by the name "Open", so it must stay a slot, and a new name
    // must go into the setUrlHandler() calls too.
    void Open(const QUrl& url) { Opened.append(url); }
};

TEST(AboutBox, ShowsTheProductAndItsCredits)
{
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(253, 233));
    EXPECT_EQ(box.findChild<QLabel*>("ProductName")->text(), "Tavolux");
    EXPECT_EQ(box.findChild<QLabel*>("Version")->text(), "Version 1.0");
    EXPECT_EQ(box.findChild<QLabel*>("Comments")->text(), "Freeware");
    EXPECT_EQ(box.findChild<QLabel*>("Label2")->text(), "Uses:");
    const auto* creditLabel = box.findChild<QLabel*>("Label1");
    const QString credit = creditLabel->text();
    for (const char* library :
         {"Qt", "libjpeg-turbo", "libpng", "ImageMagick", "libwmf", "emf2svg"})
        EXPECT_TRUE(credit.contains(library)) << library;
    // The credit keeps to its two lines.
    EXPECT_LE(creditLabel->heightForWidth(creditLabel->width()), creditLabel->height());
    EXPECT_TRUE(box.findChild<QLabel*>("Label4")->text().endsWith(HomePageAddress));
    EXPECT_LT(std::strlen(HomePageAddress), 80u);
    EXPECT_FALSE(box.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
}

TEST(AboutBox, EnterClosesAsOkButEscapeDoesNot)
{
    TAboutBox box;
    int result = -1;
    // Escape is tried first, while the box is still open to show that nothing happened; Return
    // then ends exec().
    QTimer::singleShot(0, &box, [&] {
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Return);
    });
    result = box.exec();
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST(AboutBox, EachLinkClickOpensTheAddressOnce)
{
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("https", &browser, "Open");
    TAboutBox box;
    box.show();
    auto* link = box.findChild<QLabel*>("Label4");
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    // The handler is removed before the first ASSERT, which can leave the test early: it must not
    // outlive browser.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(browser.Opened.size(), 2);
    EXPECT_EQ(browser.Opened[0], QUrl(HomePageAddress));
    EXPECT_TRUE(box.isVisible());
}

TEST(AboutBox, TabReachesTheLinkAndSpaceOrEnterOpensIt)
{
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("https", &browser, "Open");
    TAboutBox box;
    QTimer::singleShot(0, &box, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        EXPECT_EQ(box.focusWidget(), box.findChild<QPushButton*>("OKButton"));
        QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(box.focusWidget(), box.findChild<QLabel*>("Label4"));
        QTest::keyClick(box.focusWidget(), Qt::Key_Space);
        // Return on the link must open the address rather than press the OK button, which would
        // close the box. Two addresses and a visible box show both.
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(box.isVisible());
        box.accept();
    });
    box.exec();
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.Opened.size(), 2);
}

// First centred by its frame; then the player drags it, which moves the window on the screen
// without the program's say, and it comes back where it was left.
TEST(AboutBox, OpensCentredAndReappearsWhereItWasLeft)
{
    TAboutBox box;
    {
        ModalCloser closer([](QDialog& dialog) {
            const QRect frame = dialog.frameGeometry();
            ASSERT_NE(frame.size(), dialog.size()) << "no frame to centre by";
            // One pixel is allowed, because the centre of an even size is rounded.
            const QPoint offCentre = frame.center() - dialog.screen()->availableGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
            // The move goes to the native window, past the dialog's own move(); processEvents()
            // lets the dialog learn its new place before it closes.
            dialog.windowHandle()->setFramePosition(QPoint(100, 120));
            QCoreApplication::processEvents();
        });
        box.exec();
        EXPECT_EQ(closer.Seen(), 1);
    }
    ModalCloser again(
        [](QDialog& dialog) { EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(100, 120)); });
    box.exec();
    EXPECT_EQ(again.Seen(), 1);
}

} // namespace

#include "AboutUnitTest.moc"
