// The board, the preview and the list on a high-density screen: run with QT_SCALE_FACTOR set
// (2, 1.5, 1.25). The pictures must be drawn at the screen's resolution, not enlarged from the
// pictures of a 96-dpi screen, and the tiles must meet without seams.
#include "board/BoardGeometry.h"
#include "components/Paneles.h"
#include "platform/Bitmap.h"
#include "platform/Panel.h"
#include "ui/Image.h"
#include "ui/ListBox.h"
#include "ui/Unit1.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

using namespace tavolux;

namespace {

const QColor BoardColour(218, 173, 129);

QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of the 2 x 2 blocks of device pixels that are not of one colour. A picture enlarged
// from half the resolution has none.
double DetailedBlocks(const QImage& image, const QRect& area)
{
    int detailed = 0;
    int blocks = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            ++blocks;
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                ++detailed;
        }
    return blocks == 0 ? 0 : static_cast<double>(detailed) / blocks;
}

// A seam is a row or column of the board where the board's own colour shows between tiles.
void ExpectNoSeams(const QImage& board)
{
    const QRgb colour = BoardColour.rgb();
    for (int line = 0; line < board.width(); ++line) {
        int inColumn = 0;
        int inRow = 0;
        for (int i = 0; i < board.height(); ++i) {
            inColumn += board.pixel(line, i) == colour;
            inRow += board.pixel(i, line) == colour;
        }
        EXPECT_LT(inColumn, board.height() / 8) << "seam in device column " << line;
        EXPECT_LT(inRow, board.width() / 8) << "seam in device row " << line;
    }
}

class HighDensity : public testing::Test
{
protected:
    void SetUp() override
    {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Ratio = Form.devicePixelRatioF();
        ASSERT_GT(Ratio, 1) << "run with QT_SCALE_FACTOR above 1";
        Board = Form.findChild<TPanel*>("Panel5");
        ASSERT_TRUE(Board);
    }

    bool WholeRatio() const { return Ratio == std::round(Ratio); }

    TForm1 Form;
    qreal Ratio = 1;
    TPanel* Board = nullptr;
};

TEST_F(HighDensity, LoadedPictureIsCutAtTheScreensResolution)
{
    // Noise: every device pixel differs from its neighbours, and no stretch could invent it.
    const int cell = qCeil(CellSize * Ratio - 0.001);
    const int side = BoardSide * cell;
    QImage picture(side, side, QImage::Format_RGB32);
    QRandomGenerator random(13);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000);
    QTemporaryDir dir;
    const QString file = dir.filePath("noise.png");
    ASSERT_TRUE(picture.save(file));

    Form.LoadPictureFile(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form.PictureLoading(); }, 30'000));
    ASSERT_TRUE(Form.LoadedPicture());
    EXPECT_EQ(Form.LoadedPicture()->Width(), side);
    EXPECT_EQ(Form.LoadedPicture()->Height(), side);
    for (int tile = 1; tile <= CellCount; ++tile) {
        EXPECT_EQ(Form.TileControl(tile).Bitmap()->Width(), cell);
        EXPECT_DOUBLE_EQ(Form.TileControl(tile).Bitmap()->DevicePixelRatio(),
                         static_cast<qreal>(cell) / CellSize);
    }

    const QImage board = Grab(*Board);
    ASSERT_EQ(board.size(),
              QSize(qRound(BoardSide * CellSize * Ratio), qRound(BoardSide * CellSize * Ratio)));
    ExpectNoSeams(board);
    if (WholeRatio()) {
        EXPECT_GT(DetailedBlocks(board, board.rect()), 0.9);
        EXPECT_EQ(board, picture) << "the board shows the picture pixel for pixel";
    }
}

TEST_F(HighDensity, BuiltInPicturesComeAtTheScreensResolution)
{
    for (int tile = 1; tile <= CellCount; ++tile)
        EXPECT_EQ(Form.TileControl(tile).Bitmap()->Width(), 2 * CellSize);

    const QImage board = Grab(*Board);
    ExpectNoSeams(board);
    if (WholeRatio()) {
        EXPECT_GT(DetailedBlocks(board, board.rect()), 0.5);
        const QImage fly =
            QImage(TAVOLUX_PICTURES_DIR "/2x/fly.png").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(board, fly) << "the board shows the 560-pixel Fly";
    }

    auto* preview = Form.findChild<TImage*>("Image1");
    ASSERT_TRUE(preview);
    const QImage shown = Grab(*preview);
    const QRect picture = preview->PictureRect();
    EXPECT_GT(DetailedBlocks(shown, QRect(picture.topLeft() * Ratio, picture.size() * Ratio)), 0.5);

    auto* list = Form.findChild<TListBox*>("ListBox1");
    ASSERT_TRUE(list);
    const QImage rows = Grab(*list->viewport());
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        // The thumbnail, from x = 2 to 49 and two pixels inside the row's top and bottom.
        const QRect thumbnail(item.left() + 2, item.top() + 2, 48, item.height() - 4);
        EXPECT_GT(
            DetailedBlocks(rows, QRect(thumbnail.topLeft() * Ratio, thumbnail.size() * Ratio)), 0.5)
            << "thumbnail " << row;
    }
}

} // namespace
