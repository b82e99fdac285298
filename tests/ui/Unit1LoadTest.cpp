// The main window while a picture loads: the window goes on, the game's input waits for the
// picture, the picture or the reason why there is none comes when the decode ends, and the
// window can close meanwhile.
#include "platform/Bitmap.h"
#include "tests/ui/MessageBoxReader.h"
#include "tests/ui/ModalCloser.h"
#include "tests/ui/PlayingForm.h"
#include "tests/ui/ScarceMemory.h"
#include "ui/Image.h"
#include "ui/ListBox.h"
#include "ui/OpenPictureDialog.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

using namespace tavolux;

namespace {

// An 8000 x 6000 PNG of make_large_picture, which takes a good part of a second to decode: its
// centred square is sixteen cells of flat colours, one per tile.
const QString& LargePicture()
{
    static const QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath("large.png");
        QProcess tool;
        tool.start(QStringLiteral(MAKE_LARGE_PICTURE), {"png", "8000", "6000", file});
        EXPECT_TRUE(tool.waitForFinished(60'000) && tool.exitCode() == 0);
        return file;
    }();
    return path;
}

// The colour of make_large_picture's cell c (0 ... 15, row by row).
QRgb LargeCellColour(int c)
{
    const int red = c & 1 ? 230 : 30;
    const int green = c >= 8 ? 128 : (c >> 1 & 1 ? 230 : 30);
    const int blue = c >> 2 & 1 ? 230 : 30;
    return qRgb(red, green, blue);
}

bool BusyCursorShown()
{
    return QGuiApplication::overrideCursor() &&
           QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

class Form1LoadTest : public PlayingFormTest
{
protected:
    // What the game's input could change.
    struct Game
    {
        Arrangement cells;
        std::vector<QPoint> places;
        std::vector<QImage> tiles;
        QString steps;
        QString clock;
        bool sliding;
        bool clockRuns;
        bool gapShown;

        bool operator==(const Game&) const = default;
    };
    Game Take()
    {
        Game game{Cells(),
                  {},
                  {},
                  Steps(),
                  Child<TPanel>("Panel8").Caption(),
                  Child<QTimer>("Timer1").isActive(),
                  Child<QTimer>("Timer2").isActive(),
                  Tile(CellCount).isVisible()};
        for (int t = 1; t <= CellCount; ++t) {
            game.places.push_back(Tile(t).pos());
            game.tiles.push_back(Tile(t).Bitmap()->Image());
        }
        return game;
    }

    void Press(const char* button)
    {
        QTest::mouseClick(&Child<QToolButton>(button), Qt::LeftButton);
    }

    // Whether every tile at its home place shows its cell of the large picture.
    void ExpectLargePictureShown()
    {
        for (int t = 1; t <= CellCount; ++t) {
            EXPECT_EQ(Tile(t).pos(), QPoint(CellLeft(t), CellTop(t))) << "tile " << t;
            const QImage tile = Tile(t).Bitmap()->Image();
            EXPECT_EQ(tile.pixel(tile.width() / 2, tile.height() / 2), LargeCellColour(t - 1))
                << "tile " << t;
        }
    }

    QTemporaryDir Folder;
};

TEST_F(Form1LoadTest, InputToTheGameWaitsForThePicture)
{
    // Tiles 2, 5, 7 and 10 stand beside the gap, which is in cell 6.
    StartGameWith(GapIn(6));
    int dialogs = 0;
    QObject::connect(&Form.PictureDialog(), &TOpenPictureDialog::Shown, [&](QFileDialog* dialog) {
        ++dialogs;
        QTimer::singleShot(0, dialog, &QFileDialog::reject);
    });
    QImage other(280, 280, QImage::Format_RGB32);
    other.fill(Qt::red);
    const QString otherFile = Folder.filePath("other.png");
    ASSERT_TRUE(other.save(otherFile));

    Form.LoadPictureFile(LargePicture());
    ASSERT_TRUE(Form.PictureLoading());
    const Game before = Take();
    struct Input
    {
        const char* name;
        std::function<void()> send;
    };
    const Input inputs[] = {
        {"a click on a tile beside the gap",
         [&] { QTest::mouseClick(&Tile(5), Qt::LeftButton, {}, QPoint(35, 35)); }},
        {"a press of a tile by assistive technology", [&] { Form.PressTile(7); }},
        {"an arrow key on the board", [&] { QTest::keyClick(&Child("Panel5"), Qt::Key_Left); }},
        {"New Game", [&] { Press("ToolButton1"); }},
        {"Restore Image", [&] { Press("ToolButton3"); }},
        {"Load Image", [&] { Press("ToolButton5"); }},
        {"a click on another picture in the list",
         [&] {
             auto& list = Child<TListBox>("ListBox1");
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                               list.visualItemRect(list.item(2)).center());
         }},
        {"a file dragged onto the window",
         [&] {
             QMimeData data;
             data.setUrls({QUrl::fromLocalFile(otherFile)});
             QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton,
                                   Qt::NoModifier);
             QCoreApplication::sendEvent(&Form, &enter);
             EXPECT_FALSE(enter.isAccepted()) << "the drag was taken";
             QDropEvent drop(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
             QCoreApplication::sendEvent(&Form, &drop);
         }},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        input.send();
        EXPECT_TRUE(Take() == before);
        ASSERT_TRUE(Form.PictureLoading()) << "the load ended while the input was tried";
    }
    EXPECT_EQ(dialogs, 0) << "a second Load Image started";

    ASSERT_TRUE(LoadEnded());
    ExpectLargePictureShown();
    // The list's click was passed over, not kept for later.
    QTest::qWait(50);
    ExpectLargePictureShown();
}

// The game, its clock and a slide under way go on during the decode, as during the dialog; the
// picture, when it comes, shows whole on a locked board with the clock stopped at 0.
TEST_F(Form1LoadTest, TheGameGoesOnUntilThePictureComesAndResetsIt)
{
    StartGameWith(GapIn(6));
    QTest::mouseClick(&Tile(5), Qt::LeftButton, {}, QPoint(35, 35));
    ASSERT_TRUE(Child<QTimer>("Timer1").isActive()) << "no slide under way";
    Form.LoadPictureFile(LargePicture());
    EXPECT_TRUE(BusyCursorShown());

    auto& clock = Child<QTimer>("Timer2");
    for (int tick = 0; tick < 2; ++tick)
        QMetaObject::invokeMethod(&clock, "timeout");
    EXPECT_EQ(Child<TPanel>("Panel8").Caption(), "Time: 2 sec");
    ASSERT_TRUE(SlideFinished());
    EXPECT_EQ(Steps(), "Steps = 1");
    ASSERT_TRUE(Form.PictureLoading()) << "the picture came before the game could go on";

    ASSERT_TRUE(LoadEnded());
    EXPECT_FALSE(BusyCursorShown());
    ExpectLargePictureShown();
    EXPECT_TRUE(Tile(CellCount).isVisible());
    EXPECT_TRUE(Form.Board().State().BoardLocked);
    EXPECT_EQ(Steps(), "Steps = 0");
    EXPECT_EQ(Child<TPanel>("Panel8").Caption(), "Time: 0 sec");
    EXPECT_FALSE(clock.isActive());
    EXPECT_EQ(Child<TImage>("Image1").Picture().Image(), Form.LoadedPicture()->Image());
}

TEST_F(Form1LoadTest, TheWindowPaintsWhileAPictureDecodes)
{
    // Counts the paints of the board's first tile.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    Tile(1).installEventFilter(&counter);
    Form.LoadPictureFile(LargePicture());
    Tile(1).update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    EXPECT_TRUE(Form.PictureLoading()) << "no paint until the picture came";
    ASSERT_TRUE(LoadEnded());
}

// A load stopped by anything else than the file, here memory that runs out, shows what stopped
// it, as a load on the window's own thread did; Qt's wrapper of a worker's exception would say
// only "std::exception".
TEST_F(Form1LoadTest, ALoadThatRunsOutOfMemoryShowsWhyAndTheGameGoesOn)
{
    // A strip whose one row takes 3 MB to read.
    QImage strip(1'000'000, 1, QImage::Format_Grayscale8);
    strip.fill(128);
    const QString path = Folder.filePath("strip.png");
    ASSERT_TRUE(strip.save(path));
    StartGameWith(GapIn(6));
    const Game before = Take();

    const MessageBoxReader boxes;
    {
        const test::ScarceMemory scarce(1'000'000);
        Form.LoadPictureFile(path);
        ASSERT_TRUE(LoadEnded());
        EXPECT_GT(scarce.Refusals(), 0);
    }
    EXPECT_EQ(boxes.Shown(), QList<ShownMessage>{ErrorBox(std::bad_alloc().what())});
    EXPECT_TRUE(Take() == before);
    EXPECT_FALSE(BusyCursorShown());

    Form.LoadPictureFile(LargePicture());
    ASSERT_TRUE(LoadEnded());
    ExpectLargePictureShown();
}

// Exit during a load closes the window at once; the window then ends while the worker still
// decodes, waiting for it, and nothing of the load is left behind: no worker, no cursor, no
// message.
TEST(Form1ExitTest, ExitDuringALoadClosesTheWindowAtOnce)
{
    auto form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->LoadPictureFile(LargePicture());
    ModalCloser closer([](QDialog&) {});
    QTest::mouseClick(form->findChild<QToolButton*>("ToolButton9"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->PictureLoading());
    form.reset();
    // The window waited for its worker, which then has only to leave the pool's thread; the
    // decode had a good part of a second to go.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(100));
    EXPECT_FALSE(BusyCursorShown());
    QTest::qWait(200);
    EXPECT_EQ(closer.Seen(), 0);
}

} // namespace
