/*
 * Tests the loading of PBM, PGM and PPM pictures, in binary and plain form, through the public
 * loader. The parameterized test runs a generated picture through a chain of netpbm commands, then
 * compares the loaded pixels with netpbm's own conversion of the same file, so it needs those
 * tools and ImageMagick. The other tests write their bytes by hand, to fix exactly what the header
 * holds, how wide a picture may be and which message a damaged file gives.
 */
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "tests/imaging/FixtureTools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

// Each kind of netpbm file, made from one textured picture by netpbm's own tools, against
// netpbm's own reading of the same file.
struct KindCase
{
    // Names the file too, so its extension is part of the case.
    const char* name;
    // netpbm commands run one after the other on the textured PPM, e.g. "ppmtopgm".
    QStringList commands;
};

// gtest finds this by the parameter's type and prints the name instead of the struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class NetpbmKindTest : public testing::TestWithParam<KindCase>
{
protected:
    // gtest builds a new fixture for each case, so the step files of one case never meet those of
    // another.
    QTemporaryDir Folder;
};

TEST_P(NetpbmKindTest, DecodesLikeAnotherReader)
{
    const KindCase& c = GetParam();
    QString path = Folder.filePath("base.ppm");
    // 97 is not a multiple of 8, so a binary PBM row ends in a byte with one pixel and seven bits
    // of padding.
    RunTool(QStringLiteral(MAGICK_CONVERT),
            {"-size", "97x31", "-seed", "7", "plasma:fractal", "-depth", "8", path});
    // Each command reads what the one before it wrote; with no commands, path stays at base.ppm.
    // Splitting at blanks makes "pamdepth 65535" a program and one argument, so an argument cannot
    // itself hold a blank.
    for (int step = 0; step < c.commands.size(); ++step) {
        QStringList arguments = c.commands[step].split(' ');
        const QString program = arguments.takeFirst();
        const QString next = Folder.filePath(QStringLiteral("step%1").arg(step));
        RunTool(program, arguments, path, next);
        path = next;
    }
    const QString file = Folder.filePath(c.name);
    ASSERT_TRUE(QFile::rename(path, file));
    // netpbm's own reading, as 8-bit binary PPM, whose samples end the file.
    RunTool("pamdepth", {"255"}, file, Folder.filePath("eight-bit"));
    // Grey and bilevel files become three samples a pixel here, so the last 97 * 31 * 3 = 9,021
    // bytes are the picture for every kind, however long the header is.
    RunTool("ppmtoppm", {}, Folder.filePath("eight-bit"), Folder.filePath("reference.ppm"));
    // A fatal failure inside a helper returns only from that helper, so the test must stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray samples = ReadFile(Folder.filePath("reference.ppm")).right(97 * 31 * 3);
    // QImage uses the bytes of samples without copying them, so samples must outlive it. The
    // stride is given because these rows take 291 bytes, where QImage would otherwise expect 292,
    // a multiple of four.
    const QImage expected(reinterpret_cast<const uchar*>(samples.constData()), 97, 31, 97 * 3,
                          QImage::Format_RGB888);

    const QImage picture = Loaded(file);
    ASSERT_EQ(picture.size(), QSize(97, 31));
    // Counts every differing pixel, but only the first three are reported one by one.
    int wrong = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 97; ++x)
            if (picture.pixel(x, y) != expected.pixel(x, y) && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                              << picture.pixel(x, y) << ", not " << expected.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

// Maximum 15 scales to 255 by a whole 17, but 1000 does not scale evenly, so there the loader must
// round as pamdepth does.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NetpbmKindTest,
    testing::Values(KindCase{"binary.ppm", {}}, KindCase{"binary.pgm", {"ppmtopgm"}},
                    KindCase{"binary.pbm", {"ppmtopgm", "pgmtopbm"}},
                    KindCase{"plain.ppm", {"pnmtoplainpnm"}},
                    KindCase{"plain.pgm", {"ppmtopgm", "pnmtoplainpnm"}},
                    // pnmtoplainpnm writes a plain PBM's bits without blanks between them.
                    KindCase{"plain.pbm", {"ppmtopgm", "pgmtopbm", "pnmtoplainpnm"}},
                    KindCase{"deep.ppm", {"pamdepth 65535"}},
                    KindCase{"deep.pgm", {"ppmtopgm", "pamdepth 65535"}},
                    KindCase{"deep-plain.ppm", {"pamdepth 65535", "pnmtoplainpnm"}},
                    KindCase{"shallow.pgm", {"ppmtopgm", "pamdepth 15"}},
                    KindCase{"shallow-plain.ppm", {"pamdepth 1000", "pnmtoplainpnm"}},
                    // A PGM named as a PPM is read for what it is.
                    KindCase{"grey-inside.ppm", {"ppmtopgm"}}),
    [](const testing::TestParamInfo<KindCase>& info) { return TestNameOf(info.param.name); });

TEST(NetpbmPicture, ReadsCommentsAndBlanksInTheHeader)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("comments.ppm");
    // The carriage return is the single blank that ends the header; the byte 1 after it is already
    // the first sample. Taking one byte more or less as header would shift the colours checked
    // below.
    WriteFile(path, QByteArray("P6 # written by hand\n# a whole line\n  3\t# wide\n1\n255\r") +
                        QByteArray("\x01\x02\x03\x04\x05\x06\xfa\xfb\xfc", 9));
    QImage picture;
    ASSERT_NO_THROW(picture = LoadPicture(path));
    ASSERT_EQ(picture.size(), QSize(3, 1));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(picture.pixel(2, 0), qRgb(0xfa, 0xfb, 0xfc));
}

TEST(NetpbmPicture, LoadsAPictureWiderThanQtsReaderTakes)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("wide.ppm");
    constexpr int Width = 40'000;
    QByteArray bytes = QByteArray("P6\n40000 10\n255\n");
    // Red and green hold the low and high byte of the column, blue the row: column 39,999 is 156 *
    // 256 + 63, so red 63 and green 156.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < Width; ++x)
            bytes.append(char(x & 255)).append(char(x >> 8)).append(char(y * 20));
    WriteFile(path, bytes);
    QImage picture;
    ASSERT_NO_THROW(picture = LoadPicture(path));
    ASSERT_EQ(picture.size(), QSize(Width, 10));
    // Columns 32,767 and 32,768 lie on either side of the largest signed 16-bit number.
    for (const QPoint at : {QPoint(0, 0), QPoint(32'767, 3), QPoint(32'768, 4), QPoint(39'999, 9)})
        EXPECT_EQ(picture.pixel(at), qRgb(at.x() & 255, at.x() >> 8, at.y() * 20)) << at.x();
}

TEST(NetpbmPicture, RefusesADamagedFileInPlainWords)
{
    const QTemporaryDir dir;
    // A complete picture, 4 * 2 pixels of 3 bytes, so that dropping one byte is the only damage in
    // cut.ppm.
    const QByteArray binary = QByteArray("P6\n4 2\n255\n") + QByteArray(24, '\x7f');
    const struct
    {
        const char* name;
        // Built from a C string in most cases, which ends at the first zero byte; data with zeros
        // would need an explicit length.
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"cut.ppm", binary.left(binary.size() - 1),
         "Cannot read cut.ppm: the file is damaged or cut short in its picture data."},
        {"cut-header.pgm", "P5\n4 ",
         "Cannot read cut-header.pgm: the file is damaged or cut short in its header."},
        {"cut-plain.pgm", "P2\n2 2\n255\n1 2 3",
         "Cannot read cut-plain.pgm: the file is damaged or cut short in its picture data."},
        {"cut-plain.pbm", "P1\n3 2\n01011",
         "Cannot read cut-plain.pbm: the file is damaged or cut short in its picture data."},
        {"png-inside.pbm", "\x89PNG\r\n\x1a\n",
         "Cannot read png-inside.pbm: it is not a PBM picture."},
        {"pam-inside.ppm", "P7\nWIDTH 1\n", "Cannot read pam-inside.ppm: it is not a PPM picture."},
        {"letters.pgm", "P2\n2 1\n255\n1 x",
         "Cannot read letters.pgm: the file is damaged or cut short in its picture data."},
        {"digits.pbm", "P1\n3 1\n012",
         "Cannot read digits.pbm: the file is damaged or cut short in its picture data."},
        {"zero-maximum.pgm", "P5\n1 1\n0\n\x01",
         "Cannot read zero-maximum.pgm: the file is damaged or cut short in its header."},
        {"deep-maximum.pgm", "P5\n1 1\n65536\n\x01\x01",
         "Cannot read deep-maximum.pgm: the file is damaged or cut short in its header."},
        {"no-blank.ppm", "P6\n1 1\n255x\x01\x02\x03",
         "Cannot read no-blank.ppm: the file is damaged or cut short in its header."},
        {"empty.ppm", "P6\n0 5\n255\n", "Cannot read empty.ppm: the picture is empty."},
        {"huge.ppm", "P6\n20000 5001\n255\n",
         "Cannot read huge.ppm: the picture is too large: 20000 x 5001 pixels; pictures of this "
         "kind are loaded whole, up to 100 megapixels."},
    };
    // The empty and huge files have no picture data at all, yet must be refused for their size, so
    // the size has to be judged before the data are missed. 20000 x 5001 is 100,020,000 pixels,
    // just over the limit.
    for (const auto& c : cases) {
        WriteFile(dir.filePath(c.name), c.bytes);
        try {
            LoadPicture(dir.filePath(c.name));
            ADD_FAILURE() << c.name << " was loaded";
        } catch (const PictureError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace tavolux::test
