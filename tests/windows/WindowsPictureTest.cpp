/*
 * Checks on Windows that pictures with known colours come out of LoadPicture and DecodePicture
 * with the right size, colours and transparency. Each test writes its input into the fixture's
 * temporary folder, as raw bytes through Write or from a QImage through Save, then loads it back
 * by path and probes single pixels well inside a coloured or an empty area. The metafiles are
 * built in memory from four quadrant colours, and one cut in half has to fail with an exact
 * message.
 */
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "tests/support/MetafileWriter.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

const QSize PictureSize(64, 48);
// The order is top-left, top-right, bottom-left, bottom-right; the pixel checks below rely on it.
const Quadrants Colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};

class WindowsPictureTest : public ::testing::Test
{
protected:
    // A failed write is recorded but the path is still returned, so the load that follows may fail
    // as well. The file closes on return, before a loader opens it.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = FFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
    QString Save(const QString& name, const QImage& picture, const char* format)
    {
        const QString path = FFolder.filePath(name);
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }

    // GoogleTest builds a new fixture for each test, so each has its own folder, deleted with its
    // files at the end.
    QTemporaryDir FFolder;
};

TEST_F(WindowsPictureTest, GdiDrawsAnEnhancedMetafileWithItsTransparency)
{
    // The rectangles cover only the top-left quarter of the frame.
    const QImage corner =
        LoadPicture(Write("corner.emf", QuadrantEmf(PictureSize / 2, PictureSize, Colours)));
    ASSERT_EQ(corner.size(), PictureSize);
    EXPECT_EQ(corner.pixelColor(5, 5), QColor(255, 0, 0));
    // The drawn part is 32 by 24 and splits at 16 and 12, so (20, 20) is already in its yellow
    // quadrant.
    EXPECT_EQ(corner.pixelColor(20, 20), QColor(255, 255, 0));
    EXPECT_EQ(qAlpha(corner.pixel(50, 40)), 0);
}

TEST_F(WindowsPictureTest, GdiDrawsAnEnhancedMetafileStraightAtTheTargetSize)
{
    const QString path = Write("stretched.emf", QuadrantEmf(PictureSize, PictureSize, Colours));
    // The callback ignores the size it is offered and asks for 4:1 where the picture is 4:3, so a
    // decoder that kept the proportions would miss the size check.
    const DecodedPicture picture =
        DecodePicture(path, {[](int, int) { return std::optional<QSize>(QSize(400, 100)); }});
    EXPECT_TRUE(picture.stretched);
    ASSERT_EQ(picture.image.size(), QSize(400, 100));
    EXPECT_EQ(picture.image.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(picture.image.pixelColor(395, 5), QColor(0, 255, 0));
    EXPECT_EQ(picture.image.pixelColor(5, 95), QColor(0, 0, 255));
    EXPECT_EQ(picture.image.pixelColor(395, 95), QColor(255, 255, 0));
}

TEST_F(WindowsPictureTest, GdiDrawsAWindowsMetafileAtItsPlaceableSize)
{
    // Only the top-left and bottom-right quadrants are drawn; at 48 units per inch the picture is
    // twice its units at 96 dots per inch.
    const Quadrants diagonal{Colours[0], Qt::transparent, Qt::transparent, Colours[3]};
    const QImage wmf = LoadPicture(Write("diagonal.wmf", QuadrantWmf(PictureSize, diagonal, 48)));
    ASSERT_EQ(wmf.size(), PictureSize * 2);
    // Each quadrant is now 64 by 48 pixels, and the four probes are their centres.
    EXPECT_EQ(wmf.pixelColor(32, 24), QColor(255, 0, 0));
    EXPECT_EQ(qAlpha(wmf.pixel(96, 24)), 0);
    EXPECT_EQ(qAlpha(wmf.pixel(32, 72)), 0);
    EXPECT_EQ(wmf.pixelColor(96, 72), QColor(255, 255, 0));
}

TEST_F(WindowsPictureTest, RefusesADamagedMetafileInPlainWords)
{
    QByteArray cut = QuadrantEmf(PictureSize, PictureSize, Colours);
    cut.truncate(cut.size() / 2);
    try {
        LoadPicture(Write("cut.emf", cut));
        FAIL() << "a cut metafile loaded";
    } catch (const PictureError& error) {
        // The message carries the bare file name, without the temporary folder that differs
        // between runs, so it can be compared whole.
        EXPECT_STREQ(error.what(), "Cannot read cut.emf: the file is damaged or cut short in its "
                                   "records.");
    }
}

// The formats read by the program's own decoders and by the ImageMagick module beside it.
TEST_F(WindowsPictureTest, ReadsThePictureFormatsThroughEveryDecoderFamily)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 20));
    for (const auto& [name, format] :
         {std::pair{"red.png", "PNG"}, std::pair{"red.jpg", "JPEG"}, std::pair{"red.bmp", "BMP"},
          std::pair{"red.ppm", "PPM"}, std::pair{"red.tif", "TIFF"}}) {
        SCOPED_TRACE(name);
        const QImage loaded = LoadPicture(Save(QString::fromLatin1(name), picture, format));
        ASSERT_EQ(loaded.size(), picture.size());
        const QColor centre = loaded.pixelColor(20, 15);
        // The tolerance leaves room for JPEG, which is lossy even on a single flat colour.
        EXPECT_NEAR(centre.red(), 200, 3);
        EXPECT_NEAR(centre.green(), 40, 3);
        EXPECT_NEAR(centre.blue(), 20, 3);
    }
    // An uncompressed true-colour Targa file, read by ImageMagick.
    QByteArray targa(18, '\0');
    targa[2] = 2;
    targa[12] = 2;
    targa[14] = 1;
    targa[16] = 24;
    targa[17] = 0x20;
    // Targa stores a pixel as blue, green, red: 0x14, 0x28, 0xC8 is 20, 40, 200, the colour
    // checked below.
    targa += QByteArray("\x14\x28\xC8\x14\x28\xC8", 6);
    const QImage fromMagick = LoadPicture(Write("red.tga", targa));
    ASSERT_EQ(fromMagick.size(), QSize(2, 1));
    EXPECT_EQ(fromMagick.pixelColor(1, 0), QColor(200, 40, 20));
}

} // namespace
} // namespace tavolux::test
