#include "imaging/formats/bmp/BmpPictureDecoder.h"
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "tests/imaging/FixtureTools.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

constexpr int Width = 97;
constexpr int Height = 31;

// Each kind of bitmap, written by ImageMagick from one textured picture, against ImageMagick's
// reading of the same file.
struct KindCase
{
    const char* name;
    QStringList options; // ImageMagick's, ending with the coder
    bool readsItself = true;
    int tolerance = 0; // per channel: ImageMagick rounds 5- and 6-bit channels twice
    bool topDown = false;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

// The same bitmap stored top-down: a negative height, the rows in the other order.
QByteArray TopDown(QByteArray bmp)
{
    auto* bytes = reinterpret_cast<uchar*>(bmp.data());
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 10);
    const qsizetype stride = (bmp.size() - offset) / height;
    QByteArray rows;
    for (qint32 row = height - 1; row >= 0; --row)
        rows += bmp.mid(offset + row * stride, stride);
    qToLittleEndian<qint32>(-height, bytes + 22);
    return bmp.left(offset) + rows;
}

class BmpKindTest : public testing::TestWithParam<KindCase>
{
protected:
    QTemporaryDir Folder;
};

TEST_P(BmpKindTest, DecodesLikeAnotherReader)
{
    const KindCase& c = GetParam();
    const QString file = Folder.filePath(c.name);
    QStringList arguments{"-size", "97x31", "-seed", "7", "plasma:fractal"};
    arguments << c.options;
    arguments.last() += ':' + file;
    RunTool(QStringLiteral(MAGICK_CONVERT), arguments);
    const QString reference = Folder.filePath("reference.rgb");
    RunTool(QStringLiteral(MAGICK_CONVERT), {file, "-depth", "8", "RGB:" + reference});
    ASSERT_FALSE(HasFatalFailure());
    if (c.topDown)
        WriteFile(file, TopDown(ReadFile(file)));
    const QByteArray samples = ReadFile(reference);
    ASSERT_EQ(samples.size(), Width * Height * 3);
    const QImage expected(reinterpret_cast<const uchar*>(samples.constData()), Width, Height,
                          Width * 3, QImage::Format_RGB888);

    EXPECT_EQ(ReadsBmpItself(file), c.readsItself);
    QImage picture;
    try {
        picture = LoadPicture(file);
    } catch (const PictureError& error) {
        FAIL() << error.what();
    }
    ASSERT_EQ(picture.size(), QSize(Width, Height));
    int wrong = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb actual = picture.pixel(x, y);
            const QRgb wanted = expected.pixel(x, y);
            if ((qAbs(qRed(actual) - qRed(wanted)) > c.tolerance ||
                 qAbs(qGreen(actual) - qGreen(wanted)) > c.tolerance ||
                 qAbs(qBlue(actual) - qBlue(wanted)) > c.tolerance) &&
                ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual
                              << ", not " << wanted;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BmpKindTest,
    testing::Values(
        KindCase{"24-bit.bmp", {"BMP3"}}, KindCase{"top-down.bmp", {"BMP3"}, true, 0, true},
        KindCase{"8-bit.bmp", {"-type", "Palette", "-compress", "none", "BMP3"}},
        KindCase{
            "top-down-8-bit.bmp", {"-type", "Palette", "-compress", "none", "BMP3"}, true, 0, true},
        KindCase{"4-bit.bmp", {"-colors", "16", "-type", "Palette", "-compress", "none", "BMP3"}},
        KindCase{"1-bit.bmp", {"-monochrome", "BMP3"}},
        KindCase{"rgb565.bmp", {"-define", "bmp:subtype=RGB565", "BMP"}, true, 1},
        KindCase{"rgb555.bmp", {"-define", "bmp:subtype=RGB555", "BMP"}, true, 1},
        KindCase{"argb.bmp", {"-alpha", "on", "-channel", "A", "-fx", "0.5", "BMP"}},
        // The oldest header: 16-bit sizes, three-byte palette entries.
        KindCase{"core.bmp", {"BMP2"}},
        KindCase{"core-8-bit.bmp", {"-type", "Palette", "-compress", "none", "BMP2"}},
        // Run-length encoded pictures are left to Qt's reader.
        KindCase{"rle8.bmp", {"-type", "Palette", "BMP3"}, false},
        KindCase{"quadrants.dib", {"BMP"}}),
    [](const testing::TestParamInfo<KindCase>& info) {
        return QString::fromLatin1(info.param.name)
            .replace('.', '_')
            .replace('-', '_')
            .toStdString();
    });

TEST(BmpPicture, RefusesAFileCutShortBeforeReadingIt)
{
    const QTemporaryDir dir;
    const QString whole = dir.filePath("whole.bmp");
    RunTool(QStringLiteral(MAGICK_CONVERT), {"-size", "97x31", "xc:red", "BMP3:" + whole});
    ASSERT_FALSE(HasFatalFailure());
    const QString cut = dir.filePath("cut.bmp");
    const QByteArray bytes = ReadFile(whole);
    WriteFile(cut, bytes.left(bytes.size() - 1));
    EXPECT_NO_THROW(LoadPicture(whole));
    try {
        LoadPicture(cut);
        ADD_FAILURE() << "the cut file was loaded";
    } catch (const PictureError& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot read cut.bmp: the file is damaged or cut short in its picture data.");
    }
}

} // namespace
} // namespace tavolux::test
