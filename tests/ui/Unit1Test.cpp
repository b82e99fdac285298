#include "ui/Unit1.h"
#include "board/BoardGeometry.h"
#include "components/Paneles.h"
#include "imaging/core/PictureLoader.h"
#include "platform/Bitmap.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/imaging/HandMadeFiles.h"
#include "tests/imaging/ResourceUse.h"
#include "tests/support/MetafileWriter.h"
#include "tests/ui/MessageBoxReader.h"
#include "tests/ui/ModalCloser.h"
#include "ui/AboutUnit.h"
#include "ui/Image.h"
#include "ui/ListBox.h"
#include "ui/LoadGeometry.h"
#include "ui/OpenPictureDialog.h"
#include "ui/ResizeBitmap.h"

#include <QFileDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace tavolux;

namespace {

const QStringList PictureNames = {"Fly", "Maple", "New Year", "Apples", "Fungus"};
const QStringList PictureFiles = {"fly", "maple", "newyear", "apples", "fungus"};

// The 70 x 70 piece of built-in picture p that tile t shows at its home place.
QImage HomeTileOf(int picture, int tile)
{
    static const std::array<QImage, 5> wholePictures = [] {
        std::array<QImage, 5> pictures;
        for (int p = 0; p < 5; ++p)
            pictures[static_cast<std::size_t>(p)] =
                QImage(TAVOLUX_PICTURES_DIR "/" + PictureFiles[p] + ".png")
                    .convertToFormat(QImage::Format_RGB888);
        return pictures;
    }();
    return wholePictures[static_cast<std::size_t>(picture)].copy(CellLeft(tile), CellTop(tile),
                                                                 CellSize, CellSize);
}

// Whether the 4 x 4 block of image from corner holds the colour.
bool HasPixelNear(const QImage& image, QPoint corner, QRgb colour)
{
    for (int y = corner.y(); y < corner.y() + 4; ++y)
        for (int x = corner.x(); x < corner.x() + 4; ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB888);
}

// A byte permutation: colours that encode coordinates through it decode to nonsense when blended.
constexpr int Scramble(int value)
{
    return (value * 167 + 13) & 255;
}
int Unscramble(int value)
{
    static const std::array<int, 256> inverse = [] {
        std::array<int, 256> table{};
        for (int v = 0; v < 256; ++v)
            table[static_cast<std::size_t>(Scramble(v))] = v;
        return table;
    }();
    return inverse[static_cast<std::size_t>(value)];
}

// A picture whose every pixel tells its own column and row (each below 4096).
QImage CoordinatePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(
                x, y,
                qRgb(Scramble(x & 255), Scramble(y & 255), Scramble((x >> 8) << 4 | (y >> 8))));
    return picture;
}

QPoint CoordinateOf(QRgb pixel)
{
    const int high = Unscramble(qBlue(pixel));
    return {Unscramble(qRed(pixel)) | (high >> 4) << 8, Unscramble(qGreen(pixel)) | (high & 15)
                                                                                        << 8};
}

class Form1Test : public testing::Test
{
protected:
    void SetUp() override
    {
        Form.SetAboutBox(&About);
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }

    template <typename T> T& Child(const char* name)
    {
        auto* child = Form.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    TPanel& Panel(const char* name) { return Child<TPanel>(name); }
    TListBox& List() { return Child<TListBox>("ListBox1"); }
    QString Steps() { return Panel("Panel7").Caption(); }
    QString Clock() { return Panel("Panel8").Caption(); }
    TPaneles& Tile(int t) { return Form.TileControl(t); }
    QTimer& Timer(const char* name) { return Child<QTimer>(name); }
    // One period of the timer has passed.
    static void Tick(QTimer& timer) { QMetaObject::invokeMethod(&timer, "timeout"); }
    // Lets the slide timer run for as long as it stays on: a slide takes ten ticks.
    void RunSlideTimer()
    {
        QTimer& slide = Timer("Timer1");
        for (int tick = 0; tick < 20 && slide.isActive(); ++tick)
            Tick(slide);
        EXPECT_FALSE(slide.isActive());
    }

    void Press(const char* button)
    {
        QTest::mouseClick(&Child<QToolButton>(button), Qt::LeftButton);
    }
    void ClickTile(int t) { QTest::mouseClick(&Tile(t), Qt::LeftButton, {}, QPoint(35, 35)); }
    void ClickRow(int row)
    {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                          List().visualItemRect(List().item(row)).center());
    }
    int CellOfTile(int t)
    {
        for (int cell = 1; cell <= CellCount; ++cell)
            if (Form.Board().State().BoardCells[cell] == t)
                return cell;
        return 0;
    }
    // A tile that stands next to the gap in the running game.
    int TileNextToGap()
    {
        const int gap = CellOfTile(GapTile);
        const auto& cells = Form.Board().State().BoardCells;
        if (ColumnOfCell(gap) > 0)
            return cells[gap - 1];
        return cells[gap + 1];
    }
    void ExpectShowingPicture(int picture)
    {
        for (int t = 1; t <= CellCount; ++t) {
            EXPECT_EQ(Tile(t).pos(), QPoint(CellLeft(t), CellTop(t))) << "tile " << t;
            EXPECT_EQ(Rgb(Tile(t).Bitmap()->Image()), HomeTileOf(picture, t)) << "tile " << t;
        }
        EXPECT_TRUE(Tile(GapTile).isVisible());
        EXPECT_EQ(Child<TImage>("Image1").Picture().Image(), Form.PreviewStore().Image(picture));
    }
    // A tile click changes nothing while the board is locked; an accepted one would move its
    // tile by the slide's first step at once.
    void ExpectClicksIgnored()
    {
        const QString steps = Steps();
        for (int t = 1; t < GapTile; ++t) {
            ClickTile(t);
            ASSERT_EQ(Tile(t).pos(), QPoint(CellLeft(t), CellTop(t))) << "tile " << t;
        }
        EXPECT_FALSE(Timer("Timer1").isActive());
        EXPECT_EQ(Steps(), steps);
    }

    // Answers the next open-picture dialog with path, or cancels it when path is empty.
    void AnswerPictureDialog(const QString& path)
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&Form.PictureDialog(), &TOpenPictureDialog::Shown,
                                       [connection, path](QFileDialog* dialog) {
                                           QObject::disconnect(*connection);
                                           QTimer::singleShot(0, dialog, [dialog, path] {
                                               if (path.isEmpty()) {
                                                   dialog->reject();
                                                   return;
                                               }
                                               dialog->selectFile(path);
                                               static_cast<QDialog*>(dialog)->accept();
                                           });
                                       });
    }
    // The picture that the sixteen tiles at their home places form.
    QImage BoardPicture()
    {
        QImage board(4 * CellSize, 4 * CellSize, QImage::Format_RGB888);
        QPainter painter(&board);
        for (int t = 1; t <= CellCount; ++t)
            painter.drawImage(CellLeft(t), CellTop(t), Tile(t).Bitmap()->Image());
        return board;
    }

    // Everything that a failed load must leave as it was.
    struct Snapshot
    {
        QImage board;
        QImage preview;
        std::vector<QPoint> places;
        bool gapShown;
        bool locked;
        QString steps;

        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take()
    {
        Snapshot shot{BoardPicture(),
                      Child<TImage>("Image1").Picture().Image(),
                      {},
                      Tile(GapTile).isVisible(),
                      Form.Board().State().BoardLocked,
                      Steps()};
        for (int t = 1; t <= CellCount; ++t)
            shot.places.push_back(Tile(t).pos());
        return shot;
    }

    // Chooses path in the dialog of Load Image and returns the message box that it brought up,
    // empty when there was none.
    QString LoadThroughDialog(const QString& path)
    {
        const MessageBoxReader boxes;
        AnswerPictureDialog(path);
        Press("ToolButton5");
        EXPECT_TRUE(LoadEnded());
        for (const ShownMessage& shown : boxes.Shown())
            EXPECT_EQ(shown, ErrorBox(shown.text));
        return boxes.LastText();
    }
    // Waits until the load that the window runs has ended: its picture on the board, or its
    // error shown and closed.
    bool LoadEnded()
    {
        return QTest::qWaitFor([&] { return !Form.PictureLoading(); }, 30'000);
    }
    void Load(const QString& path)
    {
        Form.LoadPictureFile(path);
        ASSERT_TRUE(LoadEnded()) << path.toStdString();
    }

    TForm1 Form;
    TAboutBox About;
    QTemporaryDir Folder;
};

TEST_F(Form1Test, StartsShowingTheFirstPictureLocked)
{
    ASSERT_EQ(List().count(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(List().item(row)->text(), PictureNames[row]);
    EXPECT_EQ(List().currentRow(), 0);
    EXPECT_TRUE(List().item(0)->isSelected());
    EXPECT_EQ(Steps(), "Steps = 0");
    EXPECT_EQ(Clock(), "");
    ExpectShowingPicture(0);
    EXPECT_EQ(Child<TImage>("Image1").PictureRect(), QRect(0, 1, 134, 134));
    ASSERT_NE(Form.LoadedPicture(), nullptr);
    EXPECT_TRUE(Form.LoadedPicture()->Empty());
    ExpectClicksIgnored();
    EXPECT_EQ(Clock(), "");
}

TEST_F(Form1Test, WindowAndListGeometry)
{
    EXPECT_EQ(Form.size(), QSize(503, 471));
    EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
    EXPECT_FALSE(Form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form.windowTitle(), "Tavolux");
    // Five rows of 50 fill the list exactly: all pictures are seen without scrolling.
    EXPECT_EQ(List().viewport()->size(), QSize(134, 250));
    EXPECT_EQ(List().visualItemRect(List().item(4)), QRect(0, 200, 134, 50));
    // The board's client area: 280 x 280 inside the frame.
    EXPECT_EQ(Panel("Panel5").mapTo(&Form, QPoint(0, 0)), QPoint(41, 113));
    EXPECT_EQ(Panel("Panel5").size(), QSize(280, 280));
    EXPECT_EQ(Child<QToolButton>("ToolButton1").toolTip(), "New Game");
    EXPECT_EQ(Child<QToolButton>("ToolButton3").toolTip(), "Restore Image");
    for (const char* name : {"ToolButton5", "ToolButton7", "ToolButton9"})
        EXPECT_TRUE(Child<QToolButton>(name).toolTip().isEmpty()) << name;
}

TEST_F(Form1Test, NewGameThenAClickNextToTheGapSlidesTheTile)
{
    Press("ToolButton1");
    EXPECT_FALSE(Tile(GapTile).isVisible());
    EXPECT_EQ(Steps(), "Steps = 0");
    EXPECT_EQ(Clock(), "Time: 0 sec");
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int t = Form.Board().State().BoardCells[cell];
        if (t != GapTile) {
            EXPECT_EQ(Tile(t).pos(), QPoint(CellLeft(cell), CellTop(cell))) << "tile " << t;
        }
    }

    const int gapCell = CellOfTile(GapTile);
    const int moving = TileNextToGap();
    ClickTile(moving);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Steps() == "Steps = 1"; }, 2000));
    EXPECT_EQ(Tile(moving).pos(), QPoint(CellLeft(gapCell), CellTop(gapCell)));
    EXPECT_EQ(Form.Board().State().BoardCells[gapCell], moving);
}

TEST_F(Form1Test, TheWinningMoveShowsTheCongratulation)
{
    Press("ToolButton1");
    // One move from solved: tile 15 stands in cell 16, the gap in cell 15.
    auto& cells = Form.Board().State().BoardCells;
    for (int cell = 1; cell <= CellCount; ++cell)
        cells[cell] = cell;
    cells[15] = GapTile;
    cells[16] = 15;
    Form.Board().PlaceTiles();

    const MessageBoxReader boxes;
    ClickTile(15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Shown().isEmpty(); }, 3000));
    const ShownMessage congratulation{"   Congratulations! You won!   ", "Tavolux",
                                      QMessageBox::NoIcon, 1};
    EXPECT_EQ(boxes.Shown(), QList<ShownMessage>{congratulation});
    EXPECT_EQ(Steps(), "Steps = 1");
    EXPECT_TRUE(Clock().startsWith("Time: "));
    ExpectShowingPicture(0);
    EXPECT_FALSE(Timer("Timer2").isActive());
    ExpectClicksIgnored();
}

TEST_F(Form1Test, RestoreImageDuringAGameShowsTheWholePicture)
{
    Press("ToolButton1");
    ClickTile(TileNextToGap());
    // Restore Image while the slide is still under way: the slide must never commit.
    Press("ToolButton3");
    RunSlideTimer();
    EXPECT_EQ(Steps(), "Steps = 0");
    EXPECT_EQ(Clock(), "Time: 0 sec");
    ExpectShowingPicture(0);
    ExpectClicksIgnored();
}

TEST_F(Form1Test, ChoosingAPictureDuringAGameEndsIt)
{
    Press("ToolButton1");
    ClickTile(TileNextToGap());
    ASSERT_TRUE(Timer("Timer1").isActive()) << "no slide under way";
    // Chosen while the tile slides: the slide must never commit.
    ClickRow(3);
    RunSlideTimer();
    EXPECT_EQ(Steps(), "Steps = 0");
    EXPECT_EQ(Clock(), "Time: 0 sec");
    ExpectShowingPicture(3);
    // The tile store keeps each picture column by column.
    const std::map<int, int> storeImageOfTile = {{1, 48}, {5, 49}, {13, 51},
                                                 {2, 52}, {4, 60}, {16, 63}};
    for (const auto& [tile, image] : storeImageOfTile)
        EXPECT_EQ(Tile(tile).Bitmap()->Image(), Form.TileStore().Image(image)) << "tile " << tile;
    ExpectClicksIgnored();
    EXPECT_EQ(Clock(), "Time: 0 sec");
}

TEST_F(Form1Test, ARepeatedClickChoosesThePictureAgainButSelectionByProgramDoesNot)
{
    List().SetItemIndex(2);
    ExpectShowingPicture(0);
    EXPECT_EQ(Clock(), "");

    // A click on the row already selected runs the reset again.
    Press("ToolButton1");
    ClickRow(2);
    EXPECT_EQ(Clock(), "Time: 0 sec");
    ExpectShowingPicture(2);
}

// One gesture of the player on the picture list, from a row chosen by program during a game.
struct ListGesture
{
    const char* name;
    int from;
    std::function<void(TListBox&)> act;
    int row;     // the row highlighted afterwards
    int choices; // how often the picture is chosen
};

void PrintTo(const ListGesture& gesture, std::ostream* os)
{
    *os << gesture.name;
}

QPoint RowCentre(TListBox& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

std::function<void(TListBox&)> Click(int row, Qt::MouseButton button,
                                     Qt::KeyboardModifiers modifiers = {})
{
    return [=](TListBox& list) {
        QTest::mouseClick(list.viewport(), button, modifiers, RowCentre(list, row));
    };
}

std::function<void(TListBox&)> Key(int key, Qt::KeyboardModifiers modifiers = {})
{
    return [=](TListBox& list) { QTest::keyClick(&list, Qt::Key(key), modifiers); };
}

std::function<void(TListBox&)> Type(char letter)
{
    return [=](TListBox& list) { QTest::keyClicks(&list, QString(QChar(letter))); };
}

class ListGestureTest : public Form1Test, public testing::WithParamInterface<ListGesture>
{
};

// Whatever the player does to the list, the highlighted row names the picture on the board, one
// row stays highlighted, and each change of row chooses its picture once.
TEST_P(ListGestureTest, TheHighlightedRowNamesThePictureOnTheBoard)
{
    const ListGesture& gesture = GetParam();
    List().SetItemIndex(gesture.from);
    List().setFocus();
    Press("ToolButton1");
    QSignalSpy choices(&List(), &TListBox::OnClick);
    const QImage board = BoardPicture();

    gesture.act(List());

    EXPECT_EQ(choices.count(), gesture.choices);
    EXPECT_EQ(List().ItemIndex(), gesture.row);
    ASSERT_EQ(List().selectedItems().size(), 1);
    EXPECT_EQ(List().row(List().selectedItems().front()), gesture.row);
    if (gesture.choices > 0) {
        ExpectShowingPicture(gesture.row);
        EXPECT_EQ(Clock(), "Time: 0 sec");
        EXPECT_FALSE(Timer("Timer2").isActive());
    } else {
        EXPECT_EQ(BoardPicture(), board) << "the game was left";
        EXPECT_FALSE(Tile(GapTile).isVisible());
        EXPECT_TRUE(Timer("Timer2").isActive());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ListGestureTest,
    testing::Values(
        ListGesture{"LeftClick", 0, Click(3, Qt::LeftButton), 3, 1},
        ListGesture{"RightClick", 0, Click(3, Qt::RightButton), 3, 1},
        ListGesture{"MiddleClick", 0, Click(3, Qt::MiddleButton), 3, 1},
        ListGesture{"CtrlClickAnother", 0, Click(3, Qt::LeftButton, Qt::ControlModifier), 3, 1},
        // A click on the highlighted row chooses it again; Ctrl does not clear it.
        ListGesture{"CtrlClickTheHighlighted", 2, Click(2, Qt::LeftButton, Qt::ControlModifier), 2,
                    1},
        ListGesture{"RightClickTheHighlighted", 2, Click(2, Qt::RightButton), 2, 0},
        ListGesture{"PressDragRelease", 2,
                    [](TListBox& list) {
                        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
                        QTest::mouseMove(list.viewport(), RowCentre(list, 3));
                        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {},
                                            RowCentre(list, 3));
                    },
                    3, 2},
        ListGesture{"PressOnAnotherDragRelease", 0,
                    [](TListBox& list) {
                        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
                        QTest::mouseMove(list.viewport(), RowCentre(list, 3));
                        QTest::mouseMove(list.viewport(), RowCentre(list, 4));
                        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {},
                                            RowCentre(list, 4));
                    },
                    4, 3},
        ListGesture{"CtrlSpace", 1, Key(Qt::Key_Space, Qt::ControlModifier), 1, 0},
        ListGesture{"Space", 1, Key(Qt::Key_Space), 1, 0},
        ListGesture{"Down", 0, Key(Qt::Key_Down), 1, 1},
        ListGesture{"CtrlDown", 0, Key(Qt::Key_Down, Qt::ControlModifier), 1, 1},
        ListGesture{"UpAtTheTop", 0, Key(Qt::Key_Up), 0, 0},
        ListGesture{"Home", 3, Key(Qt::Key_Home), 0, 1},
        ListGesture{"End", 1, Key(Qt::Key_End), 4, 1},
        ListGesture{"PageDown", 0, Key(Qt::Key_PageDown), 4, 1},
        ListGesture{"PageUp", 4, Key(Qt::Key_PageUp), 0, 1},
        ListGesture{"TypeALetter", 0, Type('a'), 3, 1},
        ListGesture{"TypeTheLetterOfTheNext", 0, Type('f'), 4, 1}),
    [](const testing::TestParamInfo<ListGesture>& info) { return info.param.name; });

TEST_F(Form1Test, ListRowsDrawThumbnailAndName)
{
    const QImage list = List().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb base = List().palette().color(QPalette::Base).rgb();
    const QRgb highlight = List().palette().color(QPalette::Highlight).rgb();
    for (int row = 0; row < 5; ++row) {
        const int top = 50 * row;
        const QRgb background = row == 0 ? highlight : base;
        SCOPED_TRACE(row);
        // The thumbnail covers x 2 ... 49, y top + 2 ... top + 47, all else is background
        // or text.
        for (int y = top + 2; y < top + 48; y += 5) {
            EXPECT_EQ(list.pixel(1, y), background);
            EXPECT_EQ(list.pixel(51, y), background);
        }
        EXPECT_EQ(list.pixel(25, top + 1), background);
        EXPECT_EQ(list.pixel(25, top + 48), background);
        // A plain stretch of the thumbnail: its corners show unblended pixels of its corners.
        const QImage preview = Form.PreviewStore().Image(row);
        EXPECT_TRUE(HasPixelNear(preview, QPoint(0, 0), list.pixel(2, top + 2)));
        EXPECT_TRUE(HasPixelNear(preview, QPoint(136, 136), list.pixel(49, top + 47)));

        // The name starts at x 54 and y top + 18.
        QRect ink;
        for (int y = top + 1; y < top + 49; ++y)
            for (int x = 50; x < 134; ++x)
                if (list.pixel(x, y) != background)
                    ink |= QRect(x, y, 1, 1);
        EXPECT_GE(ink.left(), 54);
        EXPECT_LE(ink.left(), 56);
        EXPECT_GE(ink.top(), top + 18);
        EXPECT_LE(ink.bottom(), top + 18 + List().fontMetrics().height());
    }
}

TEST_F(Form1Test, LoadImageDuringAGameShowsTheCentredSquareLocked)
{
    // Green with a black band along the top and red and blue strips at the far left and right,
    // which the centred square must leave out.
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::green);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (y < 12)
                photo.setPixel(x, y, qRgb(0, 0, 0));
            else if (x < 60)
                photo.setPixel(x, y, qRgb(255, 0, 0));
            else if (x >= 580)
                photo.setPixel(x, y, qRgb(0, 0, 255));
    const QString path = Folder.filePath("landscape.PNG");
    ASSERT_TRUE(photo.save(path, "PNG"));

    Press("ToolButton1");
    AnswerPictureDialog(path);
    Press("ToolButton5");
    ASSERT_TRUE(LoadEnded());

    EXPECT_EQ(Steps(), "Steps = 0");
    EXPECT_EQ(Clock(), "Time: 0 sec");
    EXPECT_TRUE(Tile(GapTile).isVisible());
    EXPECT_EQ(List().currentRow(), 0);
    const QImage square = Rgb(Form.LoadedPicture()->Image());
    ASSERT_EQ(square.size(), QSize(280, 280));
    EXPECT_EQ(Rgb(Child<TImage>("Image1").Picture().Image()), square);
    EXPECT_EQ(BoardPicture(), square);
    // Scaled to 373 x 280 without blending, then columns 46 ... 325: the band (12 rows of 480,
    // so 7 of 280) stays, the side strips go.
    for (int y = 0; y < 280; ++y)
        for (int x = 0; x < 280; ++x) {
            const QRgb expected = y < 7 ? qRgb(0, 0, 0) : qRgb(0, 255, 0);
            if (square.pixel(x, y) != expected) {
                ADD_FAILURE() << "pixel " << x << "," << y;
                return;
            }
        }
    ExpectClicksIgnored();
}

struct GeometryCase
{
    const char* file;
    QSize picture;
    QSize scaled;
    QPoint squareOrigin;
};

void PrintTo(const GeometryCase& c, std::ostream* os)
{
    *os << c.file;
}

class LoadImageGeometryTest : public Form1Test, public testing::WithParamInterface<GeometryCase>
{
};

// The stretch repeats or drops pixels: each pixel of the square is the picture's pixel under the
// centre of its place in the scaled picture (Qt steps in fixed point, which can land a hair
// short), so the tiles tell the scale and the crop.
bool Near(int source, double centre)
{
    constexpr double slack = 0.01;
    return source <= centre + slack && source >= centre - 1 - slack;
}

TEST_P(LoadImageGeometryTest, ScalesTheShorterSideTo280AndCutsTheCentredSquare)
{
    const GeometryCase& c = GetParam();
    const QString path = Folder.filePath(c.file);
    ASSERT_TRUE(CoordinatePicture(c.picture).save(path));
    EXPECT_EQ(LoadThroughDialog(path), "");

    const QImage square = Rgb(Form.LoadedPicture()->Image());
    ASSERT_EQ(square.size(), QSize(280, 280));
    EXPECT_EQ(Rgb(Child<TImage>("Image1").Picture().Image()), square);
    const QImage board = BoardPicture();
    EXPECT_EQ(board, square);
    EXPECT_EQ(Rgb(Tile(GapTile).Bitmap()->Image()), square.copy(210, 210, 70, 70));

    const double columnScale = double(c.picture.width()) / c.scaled.width();
    const double rowScale = double(c.picture.height()) / c.scaled.height();
    int wrong = 0;
    for (int y = 0; y < 280; ++y)
        for (int x = 0; x < 280; ++x) {
            const QPoint source = CoordinateOf(board.pixel(x, y));
            const double column = (c.squareOrigin.x() + x + 0.5) * columnScale;
            const double row = (c.squareOrigin.y() + y + 0.5) * rowScale;
            if (!Near(source.x(), column) || !Near(source.y(), row)) {
                if (++wrong <= 3)
                    ADD_FAILURE() << "board pixel " << x << "," << y << " shows picture pixel "
                                  << source.x() << "," << source.y() << ", not " << column << ","
                                  << row;
            }
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, LoadImageGeometryTest,
    testing::Values(GeometryCase{"640x480.png", {640, 480}, {373, 280}, {46, 0}},
                    GeometryCase{"480x640.PNG", {480, 640}, {280, 373}, {0, 46}},
                    GeometryCase{"1920x1080.Bmp", {1920, 1080}, {497, 280}, {108, 0}},
                    // The odd extra column is left out on the right.
                    GeometryCase{"561x280.PPM", {561, 280}, {561, 280}, {140, 0}},
                    GeometryCase{"236x140.tif", {236, 140}, {471, 280}, {95, 0}},
                    GeometryCase{"1000x1001.png", {1000, 1001}, {280, 280}, {0, 0}},
                    GeometryCase{"32x32.png", {32, 32}, {280, 280}, {0, 0}}),
    [](const testing::TestParamInfo<GeometryCase>& info) {
        return QString::fromLatin1(info.param.file).replace('.', '_').toStdString();
    });

// JPEG and PNG files are stretched while they are read. Their square, and their whole scaled
// picture, must be those of decoding the file whole and stretching it.
struct StreamCase
{
    const char* name;
    QSize picture;
    // ImageMagick options that turn the written picture into the file's kind; none keeps Qt's.
    QStringList convert;
};

void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.name;
}

class StreamedLoadTest : public Form1Test, public testing::WithParamInterface<StreamCase>
{
protected:
    // Noise, so that JPEG's smoothing of colours across rows and columns shows wherever a row or
    // column is taken from the wrong place.
    static QImage Noise(QSize size)
    {
        QRandomGenerator random(size.width() * 7919 + size.height());
        QImage picture(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, random.generate() | 0xff000000u);
        return picture;
    }
};

TEST_P(StreamedLoadTest, GivesTheSquareOfAWholeDecodeAndTheStretch)
{
    const StreamCase& c = GetParam();
    const QString suffix = QString::fromLatin1(c.name).section('.', -1);
    const QString written = Folder.filePath("written." + (suffix == "png" ? suffix : "png"));
    const QString path = Folder.filePath(c.name);
    QImage picture = Noise(c.picture);
    if (c.convert.contains("-alpha"))
        for (int x = 0; x < picture.width(); x += 2)
            picture.setPixel(x, 0, qRgba(x & 255, 9, 9, x & 127));
    ASSERT_TRUE(picture.save(written));
    test::RunTool(MAGICK_CONVERT, QStringList{written} + c.convert + QStringList{path});

    const DecodedPicture whole = DecodePicture(path);
    ASSERT_FALSE(whole.stretched);
    const std::optional<QSize> scaled = ScaledPictureSize(c.picture.width(), c.picture.height());
    ASSERT_TRUE(scaled);
    TBitmap expected;
    expected.SetSizeAndDraw(whole.size, whole.image);
    ASSERT_TRUE(ResizeBitmap(expected, scaled->width(), scaled->height()));

    const DecodedPicture streamed = DecodePicture(path, {&ScaledPictureSize});
    EXPECT_TRUE(streamed.stretched);
    ASSERT_EQ(streamed.image.size(), *scaled);
    EXPECT_EQ(Rgb(streamed.image), Rgb(expected.Image()));

    Load(path);
    EXPECT_EQ(Rgb(Form.LoadedPicture()->Image()),
              Rgb(expected.Image()).copy(SquareCropRect(*scaled)));
    EXPECT_EQ(BoardPicture(), Rgb(Form.LoadedPicture()->Image()));
}

const QStringList Jpeg = {"-quality", "92"};
const QStringList Interlaced = {"-interlace", "PNG"};

INSTANTIATE_TEST_SUITE_P(
    Pictures, StreamedLoadTest,
    testing::Values(
        // The geometry cases, enlarged and reduced, portrait and landscape.
        StreamCase{"640x480.jpg", {640, 480}, Jpeg}, StreamCase{"480x640.jpg", {480, 640}, Jpeg},
        StreamCase{"1920x1080.jpg", {1920, 1080}, Jpeg},
        StreamCase{"561x280.jpg", {561, 280}, Jpeg}, StreamCase{"236x140.jpg", {236, 140}, Jpeg},
        StreamCase{"1000x1001.jpg", {1000, 1001}, Jpeg}, StreamCase{"32x32.jpg", {32, 32}, Jpeg},
        StreamCase{"640x480.png", {640, 480}, {}}, StreamCase{"480x640.png", {480, 640}, {}},
        StreamCase{"1920x1080.png", {1920, 1080}, {}}, StreamCase{"236x140.png", {236, 140}, {}},
        StreamCase{"1000x1001.png", {1000, 1001}, {}}, StreamCase{"32x32.png", {32, 32}, {}},
        // Odd ratios and strips one pixel wide or high.
        StreamCase{"997x13.jpg", {997, 13}, Jpeg}, StreamCase{"13x997.png", {13, 997}, {}},
        StreamCase{"1x90.jpg", {1, 90}, Jpeg}, StreamCase{"90x1.png", {90, 1}, {}},
        StreamCase{"1x2.png", {1, 2}, {}}, StreamCase{"301x7.jpg", {301, 7}, Jpeg},
        // Interlaced PNG, read pass by pass.
        StreamCase{"interlaced-640x480.png", {640, 480}, Interlaced},
        StreamCase{"interlaced-13x997.png", {13, 997}, Interlaced},
        StreamCase{"interlaced-5x3.png", {5, 3}, Interlaced},
        // The kinds of file that the readers convert: subsampled, progressive and CMYK JPEG;
        // transparent, grey, palette and 16-bit PNG.
        StreamCase{"subsampled-901x677.jpg", {901, 677}, {"-sampling-factor", "2x2"}},
        StreamCase{"progressive-901x677.jpg", {901, 677}, {"-interlace", "JPEG"}},
        StreamCase{"cmyk-640x480.jpg", {640, 480}, {"-colorspace", "CMYK"}},
        StreamCase{"alpha-640x480.png", {640, 480}, {"-alpha", "on"}},
        StreamCase{"grey-640x480.png", {640, 480}, {"-colorspace", "Gray"}},
        StreamCase{"palette-640x480.png", {640, 480}, {"-colors", "40", "-type", "Palette"}},
        StreamCase{"deep-640x480.png", {640, 480}, {"-depth", "16"}},
        StreamCase{"interlaced-deep-grey-480x640.png",
                   {480, 640},
                   {"-colorspace", "Gray", "-depth", "16", "-interlace", "PNG"}},
        // Netpbm files, binary and plain, whose rows between the sampled ones are skipped.
        StreamCase{"640x480.ppm", {640, 480}, {}}, StreamCase{"13x997.pgm", {13, 997}, {}},
        StreamCase{"480x640.pbm", {480, 640}, {}},
        StreamCase{"plain-236x140.ppm", {236, 140}, {"-compress", "none"}},
        StreamCase{"plain-90x1.pbm", {90, 1}, {"-compress", "none"}},
        StreamCase{"deep-1000x1001.ppm", {1000, 1001}, {"-depth", "16"}},
        StreamCase{"deep-plain-561x280.pgm", {561, 280}, {"-depth", "16", "-compress", "none"}},
        // Uncompressed bitmaps, whose sampled rows alone are read, from the bottom up.
        StreamCase{"1920x1080.bmp", {1920, 1080}, {}},
        StreamCase{"palette-13x997.bmp", {13, 997}, {"-type", "Palette", "-compress", "none"}},
        StreamCase{"rgb565-236x140.bmp", {236, 140}, {"-define", "bmp:subtype=RGB565"}},
        // PCX files, run-length encoded, in three planes and in a palette.
        StreamCase{"1920x1080.pcx", {1920, 1080}, {}},
        StreamCase{"palette-13x997.pcx", {13, 997}, {"-type", "Palette"}},
        // A long strip in a palette, whose stretch is 17,920 x 280 and whose square alone is
        // gathered.
        StreamCase{"palette-64x1.png", {64, 1}, {"-type", "Palette"}},
        // TIFF strips, tiles, and a page in one strip, read a row at a time.
        StreamCase{"strips-640x480.tif",
                   {640, 480},
                   {"-compress", "LZW", "-define", "tiff:rows-per-strip=16"}},
        StreamCase{"tiles-1920x1080.tif", {1920, 1080}, {"-define", "tiff:tile-geometry=64x64"}},
        StreamCase{"one-strip-bilevel-997x13.tif",
                   {997, 13},
                   {"-monochrome", "-depth", "1", "-compress", "LZW", "-define",
                    "tiff:rows-per-strip=13"}}),
    [](const testing::TestParamInfo<StreamCase>& info) {
        return QString::fromLatin1(info.param.name)
            .replace('.', '_')
            .replace('-', '_')
            .toStdString();
    });

// A long strip and a scanned page in one strip are gathered as their square while they are read:
// neither their stretch (71,680 x 280) nor the page (7795 x 3122) is ever held whole.
TEST_F(Form1Test, LoadsALongStripAndAOneStripPageAtTheCostOfTheirSquare)
{
    QImage strip(256, 1, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours << qRgb(i, Scramble(i), 255 - i);
    strip.setColorTable(colours);
    for (int x = 0; x < 256; ++x)
        strip.setPixel(x, 0, uint(x));
    const QString palette = Folder.filePath("strip.png");
    ASSERT_TRUE(strip.save(palette));
    QImage page(7795, 3122, QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            page.setPixel(
                x, y, Scramble((x * 7 + y * 3) & 255) < 96 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const QString tiff = Folder.filePath("page.tif");
    test::WriteOneStripBilevelTiff(tiff, page);
    ASSERT_FALSE(HasFatalFailure());

    for (const QString& path : {palette, tiff}) {
        SCOPED_TRACE(path.toStdString());
        const test::ResourceUse use;
        Load(path);
        EXPECT_LT(use.PeakGrowthBytes(), 16 << 20);

        const DecodedPicture whole = DecodePicture(path);
        const std::optional<QSize> scaled =
            ScaledPictureSize(whole.size.width(), whole.size.height());
        ASSERT_TRUE(scaled);
        TBitmap expected;
        expected.SetSizeAndDraw(whole.size, whole.image);
        ASSERT_TRUE(ResizeBitmap(expected, scaled->width(), scaled->height()));
        EXPECT_EQ(BoardPicture(), Rgb(expected.Image()).copy(SquareCropRect(*scaled)));
    }
}

// A camera's picture stored turned or mirrored, with the EXIF orientation that says so.
// Upright it is 60 x 40 with red, green, blue and yellow quadrants.
QImage StoredForOrientation(int orientation)
{
    QImage upright(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            upright.setPixel(x, y,
                             y >= 20 ? (x >= 30 ? qRgb(255, 255, 0) : qRgb(0, 0, 255))
                                     : (x >= 30 ? qRgb(0, 255, 0) : qRgb(255, 0, 0)));
    return test::StoredForOrientation(upright, orientation);
}

TEST_F(Form1Test, AJpegWithAnyExifOrientationLandsUpright)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString plain = Folder.filePath("plain.jpg");
        ASSERT_TRUE(StoredForOrientation(orientation).save(plain, "JPEG", 95));
        const QString path = Folder.filePath(QStringLiteral("turned-%1.jpg").arg(orientation));
        test::WriteFile(path, test::JpegWithExif(test::ReadFile(plain), test::Exif(orientation)));
        Load(path);
        const QImage board = BoardPicture();
        const auto near = [&](QPoint at, QRgb colour) {
            const QRgb pixel = board.pixel(at);
            return qAbs(qRed(pixel) - qRed(colour)) < 24 &&
                   qAbs(qGreen(pixel) - qGreen(colour)) < 24 &&
                   qAbs(qBlue(pixel) - qBlue(colour)) < 24;
        };
        EXPECT_TRUE(near({10, 10}, qRgb(255, 0, 0))) << "orientation " << orientation;
        EXPECT_TRUE(near({270, 10}, qRgb(0, 255, 0))) << "orientation " << orientation;
        EXPECT_TRUE(near({10, 270}, qRgb(0, 0, 255))) << "orientation " << orientation;
        EXPECT_TRUE(near({270, 270}, qRgb(255, 255, 0))) << "orientation " << orientation;
    }
}

TEST_F(Form1Test, APictureTooTallToStretchIsCroppedAtItsOwnSize)
{
    // 280 x 5,600,000 is more than a bitmap may hold: the square comes from the unscaled strip,
    // rows 19,860 ... 20,139, of which columns 0 and 1 are the picture's.
    QImage strip(2, 40'000, QImage::Format_RGB888);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < 2; ++x)
            strip.setPixel(x, y, qRgb(Scramble(y & 255), Scramble(y >> 8), 255 * x));
    const QString path = Folder.filePath("strip.png");
    ASSERT_TRUE(strip.save(path));
    EXPECT_EQ(LoadThroughDialog(path), "");
    const QImage board = BoardPicture();
    for (int y = 0; y < 280; ++y)
        for (int x = 0; x < 2; ++x)
            ASSERT_EQ(board.pixel(x, y), strip.pixel(x, 19'860 + y)) << x << "," << y;
    EXPECT_EQ(Rgb(Form.LoadedPicture()->Image()), board);
}

TEST_F(Form1Test, APpmWiderThanQtsReaderTakesLoadsItsSquare)
{
    // 1,120,000 x 280 is more than a bitmap may hold: the square is columns 19,860 ... 20,139 of
    // the unscaled picture, of which rows 0 ... 9 are the picture's.
    QByteArray bytes("P6\n40000 10\n255\n");
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40'000; ++x)
            bytes.append(char(Scramble(x & 255))).append(char(x >> 8)).append(char(25 * y));
    const QString path = Folder.filePath("wide.ppm");
    test::WriteFile(path, bytes);
    EXPECT_EQ(LoadThroughDialog(path), "");
    const QImage board = BoardPicture();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 280; ++x)
            ASSERT_EQ(board.pixel(x, y),
                      qRgb(Scramble((19'860 + x) & 255), (19'860 + x) >> 8, 25 * y))
                << x << "," << y;
}

TEST_F(Form1Test, AMetafileTooWideToStretchDrawsItsSquareAfterALoad)
{
    const QString photo = Folder.filePath("photo.png");
    ASSERT_TRUE(CoordinatePicture({1000, 1001}).save(photo));
    ASSERT_EQ(LoadThroughDialog(photo), "");
    // 28,000,000 x 280 is more than a bitmap may hold: the square is columns 499,860 ... 500,139
    // of the picture at its own size, whose middle is 140 columns in.
    const QString path = Folder.filePath("wide.emf");
    test::WriteFile(path, test::QuadrantEmf({1'000'000, 10}, {1'000'000, 10},
                                            {Qt::red, Qt::green, Qt::blue, Qt::yellow}));
    EXPECT_EQ(LoadThroughDialog(path), "");
    const QImage board = BoardPicture();
    EXPECT_EQ(board.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(board.pixel(130, 3), qRgb(255, 0, 0));
    EXPECT_EQ(board.pixel(150, 1), qRgb(0, 255, 0));
    EXPECT_EQ(board.pixel(130, 6), qRgb(0, 0, 255));
    EXPECT_EQ(board.pixel(279, 9), qRgb(255, 255, 0));
}

// Icons keep their transparency and let the earlier square show through; the image pack's
// formats draw every pixel with its stored colour, whatever its alpha.
TEST_F(Form1Test, IconsAreDrawnOverTheEarlierPictureAndPackFormatsOpaque)
{
    const QString photo = Folder.filePath("photo.png");
    ASSERT_TRUE(CoordinatePicture({1000, 1001}).save(photo));
    ASSERT_EQ(LoadThroughDialog(photo), "");
    const QImage earlier = Rgb(Form.LoadedPicture()->Image());

    // Its top-left quadrant is clear, the rest green.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(qRgba(0, 255, 0, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            icon.setPixel(x, y, qRgba(255, 0, 0, 0));
    const QString iconPng = Folder.filePath("icon.png");
    const QString iconPath = Folder.filePath("icon.ico");
    ASSERT_TRUE(icon.save(iconPng));
    test::RunTool(QStringLiteral(MAGICK_CONVERT), {iconPng, iconPath});
    ASSERT_EQ(LoadThroughDialog(iconPath), "");
    QImage board = BoardPicture();
    // Enlarged 8.75 times: each icon pixel fills a block, sampled at the block's centre.
    const auto blockCentre = [](int pixel) { return int((pixel + 0.5) * 280 / 32); };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb expected = x < 16 && y < 16 ? earlier.pixel(x, y) : qRgb(0, 255, 0);
            ASSERT_EQ(board.pixel(blockCentre(x), blockCentre(y)), expected) << x << "," << y;
        }

    QImage clear(32, 32, QImage::Format_ARGB32);
    clear.fill(qRgba(0, 0, 255, 0));
    const QString clearPath = Folder.filePath("clear.png");
    ASSERT_TRUE(clear.save(clearPath));
    ASSERT_EQ(LoadThroughDialog(clearPath), "");
    board = BoardPicture();
    EXPECT_EQ(board.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(board.pixel(279, 279), qRgb(0, 0, 255));
}

struct FailingFile
{
    const char* name;
    std::function<QByteArray(const QTemporaryDir&)> bytes;
    const char* message;
};

// Made by ImageMagick once for every test that wants it.
QByteArray ConvertedPng(const QTemporaryDir&)
{
    static const QByteArray bytes = [] {
        const QTemporaryDir folder;
        const QString path = folder.filePath("made.png");
        test::RunTool(QStringLiteral(MAGICK_CONVERT),
                      {"-size", "300x200", "plasma:fractal", "-seed", "7", "PNG:" + path});
        return test::ReadFile(path);
    }();
    return bytes;
}

// A Targa header that declares a 60000 x 60000 picture, followed by a few bytes.
QByteArray HugeTga(const QTemporaryDir&)
{
    QByteArray bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = bytes[14] = char(0x60);
    bytes[13] = bytes[15] = char(0xEA);
    bytes[16] = 24;
    bytes[17] = 0x20;
    return bytes + QByteArray(16, '\xff');
}

QByteArray Noise(const QTemporaryDir&)
{
    QByteArray bytes(4096, Qt::Uninitialized);
    QRandomGenerator random(1234);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

const test::Quadrants Colours{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue),
                              QColor(Qt::yellow)};

// Each file gives its message in the error box; the game that runs meanwhile goes on untouched.
TEST_F(Form1Test, FilesThatCannotBeLoadedChangeNothing)
{
    const FailingFile files[] = {
        {"empty.png", [](const QTemporaryDir&) { return QByteArray(); },
         "Cannot read empty.png: the file is empty."},
        {"truncated.png", [](const QTemporaryDir& f) { return ConvertedPng(f).left(400); },
         "Cannot read truncated.png: the file is damaged or cut short in its picture data."},
        {"noise.jpg", &Noise, "Cannot read noise.jpg: it is not a JPEG picture."},
        {"png-inside.jpg", &ConvertedPng, "Cannot read png-inside.jpg: it is not a JPEG picture."},
        {"huge.tga", &HugeTga,
         "Cannot read huge.tga: the picture is too large: 60000 x 60000 pixels; pictures of this "
         "kind are loaded whole, up to 100 megapixels."},
        {"picture.xyz", &Noise, "Unknown picture file extension (.xyz)"},
        {"picture", &Noise, "Unknown picture file extension (.)"},
        {"no-width.emf",
         [](const QTemporaryDir&) {
             return test::QuadrantEmf({64, 48}, {0, 48}, Colours);
         },
         "Floating point division by zero"},
        {"no-size.emf",
         [](const QTemporaryDir&) {
             return test::QuadrantEmf({64, 48}, {0, 0}, Colours);
         },
         "Invalid floating point operation"},
    };
    Press("ToolButton1");
    ClickTile(TileNextToGap());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Steps() == "Steps = 1"; }, 2000));
    const Snapshot before = Take();
    for (const FailingFile& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = Folder.filePath(file.name);
        test::WriteFile(path, file.bytes(Folder));
        EXPECT_EQ(LoadThroughDialog(path), file.message);
        EXPECT_TRUE(Take() == before);
    }
    EXPECT_TRUE(Timer("Timer2").isActive()) << "the clock stopped";
}

// The slide goes on while the picture decodes; the picture, when it comes, resets the board
// whether the slide has ended or not.
TEST_F(Form1Test, ALoadWhileATileSlidesEndsWithTheBoardReset)
{
    const QString path = Folder.filePath("photo.png");
    ASSERT_TRUE(CoordinatePicture({300, 300}).save(path));
    Press("ToolButton1");
    ClickTile(TileNextToGap());
    ASSERT_TRUE(Timer("Timer1").isActive()) << "no slide under way";
    Load(path);
    RunSlideTimer();
    EXPECT_EQ(Steps(), "Steps = 0");
    for (int t = 1; t <= CellCount; ++t)
        EXPECT_EQ(Tile(t).pos(), QPoint(CellLeft(t), CellTop(t))) << "tile " << t;
    EXPECT_TRUE(Form.Board().State().BoardLocked);
    EXPECT_EQ(BoardPicture(), Rgb(Form.LoadedPicture()->Image()));
    ExpectClicksIgnored();
}

TEST_F(Form1Test, CancelledLoadImageLeavesTheGameRunning)
{
    Press("ToolButton1");
    const QImage before = BoardPicture();
    AnswerPictureDialog({});
    Press("ToolButton5");
    EXPECT_FALSE(Tile(GapTile).isVisible());
    EXPECT_EQ(BoardPicture(), before);
    ASSERT_TRUE(Timer("Timer2").isActive());
    // The clock may have ticked on its own while the dialog was open, as it does for the player.
    const int seconds = Clock().section(u' ', 1, 1).toInt();
    Tick(Timer("Timer2"));
    EXPECT_EQ(Clock(), QStringLiteral("Time: %1 sec").arg(seconds + 1));
}

// The command itself shows the error: nothing is left for the application's last resort.
TEST_F(Form1Test, LoadImageReportsAFileOfUnknownTypeItselfAndChangesNothing)
{
    const QString path = Folder.filePath("picture.xyz");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    const MessageBoxReader boxes;
    AnswerPictureDialog(path);
    // Called straight, not through the application: an exception that the command let out would
    // end the test here.
    Form.ToolButton5Click();
    ASSERT_TRUE(LoadEnded());
    EXPECT_EQ(boxes.Shown(),
              QList<ShownMessage>{ErrorBox("Unknown picture file extension (.xyz)")});
    EXPECT_EQ(Clock(), "");
    ExpectShowingPicture(0);
    ExpectClicksIgnored();
}

// Counts the paint events of every widget of a window and where they fell.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget& window) : Window(window)
    {
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->installEventFilter(this);
        window.installEventFilter(this);
    }
    QRegion Painted;
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            Painted += region.translated(widget->mapTo(&Window, QPoint(0, 0)));
            ++Count;
        }
        return false;
    }

private:
    QWidget& Window;
};

TEST_F(Form1Test, ARunningClockRepaintsOnlyTheClock)
{
    Press("ToolButton1");
    QCoreApplication::processEvents();
    PaintRecorder recorder(Form);
    Tick(Timer("Timer2"));
    Tick(Timer("Timer2"));
    EXPECT_EQ(Clock(), "Time: 2 sec");
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Count > 0; }, 2000));
    QCoreApplication::processEvents();
    const QRect clock(Panel("Panel8").mapTo(&Form, QPoint(0, 0)), Panel("Panel8").size());
    EXPECT_TRUE(QRegion(clock).contains(recorder.Painted.boundingRect()))
        << "painted outside the clock: " << recorder.Painted.boundingRect().x() << ","
        << recorder.Painted.boundingRect().y();
}

// A second New Game keeps the clock's period running: its first tick is not put off.
TEST_F(Form1Test, NewGameDuringAGameKeepsTheClockPeriod)
{
    Press("ToolButton1");
    QTimer& clock = Timer("Timer2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.remainingTime() < 900; }, 2000));
    Press("ToolButton1");
    EXPECT_TRUE(clock.isActive());
    EXPECT_LT(clock.remainingTime(), 900);
    EXPECT_EQ(Clock(), "Time: 0 sec");
}

// Centred by the frame: the window's title bar counts, not only its client area.
TEST_F(Form1Test, TheWindowIsCentredByItsFrame)
{
    const QRect frame = Form.frameGeometry();
    ASSERT_NE(frame.size(), Form.size()) << "no frame to centre by";
    const QPoint offCentre = frame.center() - Form.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
}

TEST_F(Form1Test, AboutShowsTheBoxModallyAndExitCloses)
{
    ModalCloser closer([&](QDialog& dialog) { EXPECT_EQ(&dialog, &About); });
    Press("ToolButton7");
    EXPECT_EQ(closer.Seen(), 1);
    EXPECT_TRUE(Form.isVisible());

    Press("ToolButton9");
    EXPECT_FALSE(Form.isVisible());
}

} // namespace
