#include "Unit1.h"
#include "AboutUnit.h"
#include "Bitmap.h"
#include "BoardGeometry.h"
#include "Image.h"
#include "ListBox.h"
#include "ModalCloser.h"
#include "OpenPictureDialog.h"
#include "Paneles.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using namespace tavolux;

namespace {

const QStringList PictureNames = {"Fly", "Maple", "New Year", "Apples", "Fungus"};
const QStringList PictureFiles = {"fly", "maple", "newyear", "apples", "fungus"};

// The 70 x 70 piece of built-in picture p that tile t shows at its home place.
QImage HomeTileOf(int picture, int tile)
{
    const QImage whole = QImage(TAVOLUX_PICTURES_DIR "/" + PictureFiles[picture] + ".png")
                             .convertToFormat(QImage::Format_RGB888);
    return whole.copy(CellLeft(tile), CellTop(tile), CellSize, CellSize);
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
    // A tile click changes nothing while the board is locked.
    void ExpectClicksIgnored()
    {
        const QString steps = Steps();
        for (int t = 1; t < GapTile; ++t) {
            ClickTile(t);
            QTest::qWait(1);
        }
        QTest::qWait(200);
        for (int t = 1; t <= CellCount; ++t)
            EXPECT_EQ(Tile(t).pos(), QPoint(CellLeft(t), CellTop(t))) << "tile " << t;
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

    QString text, title;
    int buttons = 0;
    ModalCloser closer([&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        text = box.text();
        title = box.windowTitle();
        buttons = static_cast<int>(box.buttons().size());
    });
    ClickTile(15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Seen() == 1; }, 3000));
    EXPECT_EQ(text, "   Congratulations! You won!   ");
    EXPECT_EQ(title, "Tavolux");
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(Steps(), "Steps = 1");
    EXPECT_TRUE(Clock().startsWith("Time: "));
    ExpectShowingPicture(0);
    const QString finalTime = Clock();
    QTest::qWait(1100);
    EXPECT_EQ(Clock(), finalTime);
    ExpectClicksIgnored();
}

TEST_F(Form1Test, RestoreImageDuringAGameShowsTheWholePicture)
{
    Press("ToolButton1");
    ClickTile(TileNextToGap());
    // Restore Image while the slide is still under way: the slide must never commit.
    Press("ToolButton3");
    QTest::qWait(300);
    EXPECT_EQ(Steps(), "Steps = 0");
    EXPECT_EQ(Clock(), "Time: 0 sec");
    ExpectShowingPicture(0);
    ExpectClicksIgnored();
}

TEST_F(Form1Test, ChoosingAPictureDuringAGameEndsIt)
{
    Press("ToolButton1");
    ClickRow(3);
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

TEST_F(Form1Test, KeyboardAndRepeatedClicksChooseAPictureButSelectionByProgramDoesNot)
{
    List().setFocus();
    QTest::keyClick(List().viewport(), Qt::Key_Down);
    EXPECT_EQ(List().currentRow(), 1);
    ExpectShowingPicture(1);
    EXPECT_EQ(Clock(), "Time: 0 sec");

    List().setCurrentRow(2);
    ExpectShowingPicture(1);

    // A click on the row already selected runs the reset again.
    Press("ToolButton1");
    ClickRow(2);
    EXPECT_EQ(Clock(), "Time: 0 sec");
    ExpectShowingPicture(2);
}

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

TEST_F(Form1Test, CancelledLoadImageLeavesTheGameRunning)
{
    Press("ToolButton1");
    const QImage before = BoardPicture();
    AnswerPictureDialog({});
    Press("ToolButton5");
    EXPECT_FALSE(Tile(GapTile).isVisible());
    EXPECT_EQ(BoardPicture(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clock() == "Time: 1 sec"; }, 2000));
}

TEST_F(Form1Test, AFileOfUnknownTypeIsReportedAndChangesNothing)
{
    const QString path = Folder.filePath("picture.xyz");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    QString text;
    ModalCloser closer([&](QDialog& dialog) { text = dynamic_cast<QMessageBox&>(dialog).text(); });
    AnswerPictureDialog(path);
    Press("ToolButton5");
    EXPECT_EQ(closer.Seen(), 1);
    EXPECT_EQ(text, "Unknown picture file extension (.xyz)");
    EXPECT_EQ(Clock(), "");
    ExpectShowingPicture(0);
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
    QTest::qWait(300);
    PaintRecorder recorder(Form);
    QTest::qWait(2300);
    EXPECT_EQ(Clock(), "Time: 2 sec");
    EXPECT_GT(recorder.Count, 0);
    const QRect clock(Panel("Panel8").mapTo(&Form, QPoint(0, 0)), Panel("Panel8").size());
    EXPECT_TRUE(QRegion(clock).contains(recorder.Painted.boundingRect()))
        << "painted outside the clock: " << recorder.Painted.boundingRect().x() << ","
        << recorder.Painted.boundingRect().y();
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
