// The main window's keyboard play, tab order, shortcuts and picture drops.
#include "board/GapNeighbour.h"
#include "platform/Bitmap.h"
#include "platform/Contrast.h"
#include "tests/ui/MessageBoxReader.h"
#include "tests/ui/ModalCloser.h"
#include "tests/ui/PlayingForm.h"
#include "ui/ListBox.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <set>
#include <vector>

using namespace tavolux;

namespace {

class Form1InputTest : public PlayingFormTest
{
protected:
    QWidget& Board() { return Child("Panel5"); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QTemporaryDir Folder;
};

TEST_F(Form1InputTest, NewGamePutsTheFocusOnTheBoardWhereArrowsSlideTilesIntoTheGap)
{
    QTest::mouseClick(&Child<QToolButton>("ToolButton1"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &Board());

    StartGameWith(GapIn(6));
    struct Step
    {
        Qt::Key key;
        int tile;
        int from;
        int to;
    };
    // Each arrow moves the tile on the far side of the gap, in the arrow's direction.
    const std::vector<Step> steps = {{Qt::Key_Left, 7, 7, 6},
                                     {Qt::Key_Up, 11, 11, 7},
                                     {Qt::Key_Right, 10, 10, 11},
                                     {Qt::Key_Down, 7, 6, 10}};
    int count = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tile);
        ASSERT_EQ(Form.Board().State().BoardCells[step.from], step.tile);
        Key(step.key);
        ASSERT_TRUE(SlideFinished());
        EXPECT_EQ(Form.Board().State().BoardCells[step.to], step.tile);
        EXPECT_EQ(Form.Board().State().BoardCells[step.from], GapTile);
        EXPECT_EQ(Tile(step.tile).pos(), QPoint(CellLeft(step.to), CellTop(step.to)));
        EXPECT_EQ(Steps(), QString("Steps = %1").arg(++count));
    }
}

TEST_F(Form1InputTest, SixArrowsPressedWithinASlideEachMoveATileInTurn)
{
    StartGameWith(GapIn(6));
    // Tiles 7, 8, 12, 11, 10, then 7 again: the gap goes round a loop back to cell 6.
    const std::vector<Qt::Key> keys = {Qt::Key_Left,  Qt::Key_Left,  Qt::Key_Up,
                                       Qt::Key_Right, Qt::Key_Right, Qt::Key_Down};
    int duringSlide = 0;
    for (const Qt::Key key : keys) {
        duringSlide += Form.Board().State().BoardLocked;
        Key(key);
        QTest::qWait(25);
    }
    // A slide lasts nine timer periods, so the presses came while slides ran.
    EXPECT_GT(duringSlide, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Steps() == "Steps = 6"; }, 3000))
        << Steps().toStdString();
    ASSERT_TRUE(SlideFinished());
    EXPECT_EQ(Cells(), (Arrangement{1, 2, 3, 4, 5, 16, 8, 12, 9, 7, 10, 11, 13, 14, 15, 6}));
    EXPECT_EQ(Tile(7).pos(), QPoint(CellLeft(10), CellTop(10)));
    EXPECT_FALSE(Form.Board().State().BoardLocked);
}

TEST_F(Form1InputTest, NewGameDropsTheArrowsWaitingForASlide)
{
    StartGameWith(GapIn(6));
    // Back and forth: whatever the new game's board, some of them would move a tile.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                              Qt::Key_Down, Qt::Key_Up, Qt::Key_Down})
        Key(key);
    ASSERT_TRUE(Form.Board().State().BoardLocked);
    QTest::mouseClick(&Child<QToolButton>("ToolButton1"), Qt::LeftButton);
    ASSERT_EQ(Steps(), "Steps = 0");

    // One move of the new game, and nothing after it.
    const bool tileRightOfGap = TileBesideGap(Form.Board().State().BoardCells, GapSide::Right);
    Key(tileRightOfGap ? Qt::Key_Left : Qt::Key_Right);
    ASSERT_TRUE(SlideFinished());
    QTest::qWait(300);
    EXPECT_EQ(Steps(), "Steps = 1");
}

TEST_F(Form1InputTest, ArrowsTowardAWallOrOnALockedBoardChangeNothing)
{
    // The gap in the top-left corner: nothing stands left of it or above it.
    StartGameWith(GapIn(1));
    const Arrangement start = Cells();
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    QTest::qWait(100);
    EXPECT_EQ(Cells(), start);
    EXPECT_EQ(Steps(), "Steps = 0");
    EXPECT_FALSE(Form.Board().State().BoardLocked);

    // An arrow toward a wall that waited for a slide is passed over when its turn comes.
    Key(Qt::Key_Left);
    Key(Qt::Key_Down);
    ASSERT_TRUE(SlideFinished());
    QTest::qWait(100);
    EXPECT_EQ(Steps(), "Steps = 1");
    EXPECT_EQ(Form.Board().State().BoardCells[1], 2);

    // After Restore Image the board is locked.
    Form.ToolButton3Click();
    Board().setFocus();
    const Arrangement restored = Cells();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        Key(key);
    QTest::qWait(100);
    EXPECT_EQ(Cells(), restored);
    EXPECT_EQ(Tile(2).pos(), QPoint(CellLeft(2), CellTop(2)));
    EXPECT_EQ(Steps(), "Steps = 0");
}

TEST_F(Form1InputTest, TabReachesEveryButtonThenTheBoardThenTheList)
{
    Child("ToolButton1").setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        Key(Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"ToolButton1", "ToolButton3", "ToolButton5", "ToolButton7",
                                  "ToolButton9", "Panel5", "ListBox1", "ToolButton1"}));
}

TEST_F(Form1InputTest, SpaceOrEnterPressesTheFocusedButtonAndEachButtonHasItsOwnShortcut)
{
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses = {
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [key, modifiers] : presses) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        StartGameWith(GapIn(11));
        Child("ToolButton3").setFocus(Qt::TabFocusReason);
        Key(key, modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Form.Board().State().BoardLocked; }, 1000));
        EXPECT_TRUE(Tile(GapTile).isVisible());
    }

    Key(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Tile(GapTile).isVisible(); }, 1000));
    EXPECT_FALSE(Form.Board().State().BoardLocked);

    // The shortcuts leave the captions exactly as they are.
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"ToolButton1", "New Game"},
        {"ToolButton3", "   Restore Image   "},
        {"ToolButton5", "Load Image"},
        {"ToolButton7", "About"},
        {"ToolButton9", "Exit"}};
    std::set<QString> shortcuts;
    for (const auto& [name, caption] : captions) {
        const auto& button = Child<QToolButton>(name);
        EXPECT_EQ(button.text(), caption);
        EXPECT_FALSE(button.shortcut().isEmpty()) << name;
        shortcuts.insert(button.shortcut().toString());
    }
    EXPECT_EQ(shortcuts.size(), captions.size());

    ModalCloser closer([&](QDialog& dialog) { EXPECT_EQ(&dialog, &About); });
    Key(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closer.Seen() == 1; }, 2000));
}

// The part of its window that a widget covers, as the player sees it.
QImage Seen(QWidget& widget)
{
    QWidget& window = *widget.window();
    return window.grab(QRect(widget.mapTo(&window, QPoint()), widget.size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The longest horizontal run of pixels that are ink in after and were not in before: ink
// stands out from the images' top-left pixel, their background, by the contrast of a line.
// Drawing a letter apart from the next can shift a glyph by a pixel, which inks short runs only.
QRect LongestNewLine(const QImage& before, const QImage& after)
{
    const QColor background(before.pixel(0, 0));
    const auto ink = [&](const QImage& image, int x, int y) {
        return ContrastRatio(QColor(image.pixel(x, y)), background) >= NonTextContrast;
    };
    QRect longest;
    for (int y = 0; y < after.height(); ++y) {
        int start = 0;
        for (int x = 0; x <= after.width(); ++x) {
            if (x < after.width() && ink(after, x, y) && !ink(before, x, y))
                continue;
            if (x - start > longest.width())
                longest = QRect(start, y, x - start, 1);
            start = x + 1;
        }
    }
    return longest;
}

TEST_F(Form1InputTest, WhileAltIsHeldEachCaptionUnderlinesItsShortcutsLetter)
{
    struct Underline
    {
        const char* button;
        int letter; // in the caption without its padding
    };
    const std::vector<Underline> underlines = {{"ToolButton1", 0},  // New Game, Alt+N
                                               {"ToolButton3", 0},  // Restore Image, Alt+R
                                               {"ToolButton5", 0},  // Load Image, Alt+L
                                               {"ToolButton7", 0},  // About, Alt+A
                                               {"ToolButton9", 1}}; // Exit, Alt+X
    QWidget& list = Child("ListBox1");
    list.setFocus();
    std::vector<QImage> plain;
    for (const Underline& underline : underlines)
        plain.push_back(Seen(Child(underline.button)));

    QTest::keyPress(&list, Qt::Key_Alt);
    for (std::size_t i = 0; i < underlines.size(); ++i) {
        auto& button = Child<QToolButton>(underlines[i].button);
        SCOPED_TRACE(button.text().toStdString());
        const QRect line = LongestNewLine(plain[i], Seen(button));
        // A line under one letter of the centred caption.
        EXPECT_GE(line.width(), 3);
        const QString caption = button.text().trimmed();
        const QFontMetrics metrics = button.fontMetrics();
        const int left = (button.width() - metrics.horizontalAdvance(caption)) / 2;
        const int letterLeft = left + metrics.horizontalAdvance(caption.left(underlines[i].letter));
        const int letterRight =
            left + metrics.horizontalAdvance(caption.left(underlines[i].letter + 1));
        EXPECT_GE(line.left(), letterLeft - 2);
        EXPECT_LE(line.right(), letterRight + 2);
        EXPECT_GT(line.top(), button.iconSize().height() + metrics.ascent());
    }

    QTest::keyRelease(&list, Qt::Key_Alt);
    for (std::size_t i = 0; i < underlines.size(); ++i)
        EXPECT_EQ(Seen(Child(underlines[i].button)), plain[i]) << underlines[i].button;
}

// Sends a drag of data over the window at point and drops it there, as the window system
// would; returns whether the window took the drag.
bool DragAndDrop(QWidget& window, QPoint point, const QMimeData& data)
{
    QWindow* handle = window.windowHandle();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    return true;
}

QMimeData* FilesData(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

TEST_F(Form1InputTest, APictureDroppedAnywhereLoadsAsIfChosenInTheDialog)
{
    // Four quadrants of 140 x 140: the board shows them whole.
    QImage picture(280, 280, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 140, 140, Qt::red);
    painter.fillRect(140, 0, 140, 140, Qt::green);
    painter.fillRect(0, 140, 140, 140, Qt::blue);
    painter.fillRect(140, 140, 140, 140, Qt::yellow);
    painter.end();
    const QString path = Folder.filePath("quadrants.PNG");
    ASSERT_TRUE(picture.save(path, "PNG"));

    StartGameWith(GapIn(6));
    const std::unique_ptr<QMimeData> data(FilesData({path}));
    // Over the picture list, far from the board.
    ASSERT_TRUE(DragAndDrop(Form, QPoint(430, 300), *data));
    ASSERT_TRUE(LoadEnded());
    for (int t = 1; t <= CellCount; ++t) {
        EXPECT_EQ(Tile(t).pos(), QPoint(CellLeft(t), CellTop(t))) << t;
        EXPECT_EQ(Tile(t).Bitmap()->Image().convertToFormat(QImage::Format_RGB32),
                  picture.copy(CellLeft(t), CellTop(t), CellSize, CellSize))
            << t;
    }
    EXPECT_TRUE(Form.Board().State().BoardLocked);
    EXPECT_EQ(Child<TPanel>("Panel8").Caption(), "Time: 0 sec");
}

TEST_F(Form1InputTest, DragsOfAnythingButOneLocalFileAreRefused)
{
    const std::unique_ptr<QMimeData> two(
        FilesData({Folder.filePath("a.png"), Folder.filePath("b.png")}));
    QMimeData text;
    text.setText("a.png");
    QMimeData remote;
    remote.setUrls({QUrl("https://tavolux.org/a.png")});
    for (const QMimeData* data : {two.get(), &text, &remote})
        EXPECT_FALSE(DragAndDrop(Form, QPoint(200, 200), *data));
}

TEST_F(Form1InputTest, ADroppedFileOfAnUnknownTypeGetsTheLoadersMessage)
{
    const MessageBoxReader boxes;
    const std::unique_ptr<QMimeData> data(FilesData({Folder.filePath("notes.xyz")}));
    EXPECT_TRUE(DragAndDrop(Form, QPoint(200, 200), *data));
    ASSERT_TRUE(LoadEnded());
    EXPECT_EQ(boxes.Shown(),
              QList<ShownMessage>{ErrorBox("Unknown picture file extension (.xyz)")});
    EXPECT_TRUE(Tile(GapTile).isVisible());
}

} // namespace
