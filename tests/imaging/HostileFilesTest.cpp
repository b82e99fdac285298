#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "imaging/formats/tiff/TiffPictureDecoder.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/imaging/HostileWriters.h"
#include "tests/imaging/ResourceUse.h"
#include "tests/support/MetafileWriter.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iostream>
#include <zlib.h>

namespace tavolux::test {
namespace {

const Quadrants Colours{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)};

// Each field is as wide as the type streamed, so the callers' casts matter: quint16(3) gives two
// bytes, quint32(3) four.
QByteArray LittleEndian(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    write(out);
    return bytes;
}

QByteArray BigEndian(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

// A real picture made by ImageMagick, as the base of the damaged ones.
QByteArray Converted(const QTemporaryDir& dir, const QString& coder, const QString& name)
{
    // The coder before the colon settles the format whatever the file name says, so a name without
    // an extension will do.
    const QString path = dir.filePath(name);
    RunTool(QStringLiteral(MAGICK_CONVERT),
            {"-size", "300x200", "plasma:fractal", "-seed", "7", coder + ':' + path});
    return ReadFile(path);
}

// The PNG's IHDR chunk declares another size, with its checksum mended so that only the size
// is wrong.
QByteArray PngDeclaring(QByteArray png, quint32 width, quint32 height)
{
    const QByteArray size = BigEndian([&](QDataStream& out) { out << width << height; });
    // After the 8-byte signature and the chunk's length and type, width and height take bytes 16
    // to 23. The replacement has the same length, so later offsets stay valid.
    png.replace(16, 8, size);
    // The checksum covers the type and the 13 data bytes, 17 from byte 12, and is stored at 29; it
    // has to be computed after the size is changed.
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17);
    png.replace(29, 4, BigEndian([&](QDataStream& out) { out << crc; }));
    return png;
}

// The JPEG's baseline frame header declares another size.
QByteArray JpegDeclaring(QByteArray jpeg, quint16 width, quint16 height)
{
    // Only for baseline files: a progressive one has the marker FF C2, and the -1 of a failed
    // search would overwrite bytes near the start of the file.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    // Two bytes of marker, two of length and one of precision come before the size, and the height
    // stands before the width.
    jpeg.replace(frame + 5, 4, BigEndian([&](QDataStream& out) { out << height << width; }));
    return jpeg;
}

QByteArray TgaDeclaring(quint16 width, quint16 height)
{
    return LittleEndian([&](QDataStream& out) {
        out << quint8(0) << quint8(0) << quint8(2) << quint16(0) << quint16(0) << quint8(0)
            << quint16(0) << quint16(0) << width << height << quint8(24) << quint8(0x20);
        out << quint32(0xffffffff);
    });
}

// A grey TGA of 8 grey and 8 alpha bits a pixel (type 3, or 11 with run-length packets) that
// declares an identification field of idLength bytes and width x height pixels; `rest` follows
// the 18-byte header.
QByteArray GreyTga(quint8 type, quint8 idLength, quint16 width, quint16 height,
                   const QByteArray& rest)
{
    return LittleEndian([&](QDataStream& out) {
               out << idLength << quint8(0) << type << quint16(0) << quint16(0) << quint8(0)
                   << quint16(0) << quint16(0) << width << height << quint8(16) << quint8(0x28);
           }) +
           rest;
}

QByteArray PsdDeclaring(quint32 width, quint32 height)
{
    // The height goes before the width here, unlike in the TGA and BMP headers. Three empty
    // sections and the compression field follow, then 4 bytes of data.
    return BigEndian([&](QDataStream& out) {
        out.writeRawData("8BPS", 4);
        out << quint16(1) << quint32(0) << quint16(0) << quint16(3) << height << width << quint16(8)
            << quint16(3) << quint32(0) << quint32(0) << quint32(0) << quint16(0);
        out << quint32(0xffffffff);
    });
}

QByteArray BmpDeclaring(qint32 width, qint32 height)
{
    return LittleEndian([&](QDataStream& out) {
        out.writeRawData("BM", 2);
        // The length and the pixel offset agree with the 70 bytes written, so nothing but the
        // picture size is at odds with the file.
        out << quint32(54 + 16) << quint32(0) << quint32(54);
        out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0)
            << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
        out << quint32(0xffffffff) << quint32(0) << quint32(0) << quint32(0);
    });
}

// A placeable Windows metafile of side x side pixels at 96 units an inch that draws one ellipse
// over most of the picture with a pen penWidth pixels wide.
QByteArray EllipseWmf(quint16 side, quint16 penWidth)
{
    const auto record = [](quint16 function, const QByteArray& parameters) {
        return LittleEndian([&](QDataStream& out) {
                   out << quint32(3 + parameters.size() / 2) << function;
               }) +
               parameters;
    };
    const auto words = [](std::initializer_list<quint16> values) {
        return LittleEndian([&](QDataStream& out) {
            for (const quint16 value : values)
                out << value;
        });
    };
    const QByteArray records = record(0x020B, words({0, 0})) + record(0x020C, words({side, side})) +
                               record(0x02FA, words({0, penWidth, penWidth, 0, 0})) +
                               record(0x012D, words({0})) +
                               record(0x0418, words({quint16(side * 3 / 4), quint16(side * 3 / 4),
                                                     quint16(side / 4), quint16(side / 4)})) +
                               record(0x0000, {});
    const QByteArray placeable = words({0xCDD7, 0x9AC6, 0, 0, 0, side, side, 96, 0, 0});
    quint16 checksum = 0;
    for (qsizetype at = 0; at < placeable.size(); at += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + at);
    return placeable + words({checksum}) +
           words({1, 9, 0x0300, quint16((18 + records.size()) / 2), 0, 1, 8, 0, 0}) + records;
}

// What repeated loads of a file leave on the heap, after the first few have done the decoders'
// one-time set-up (ImageMagick's modules and caches, Qt's plugins). Allocators count exactly, so
// a leak shows however busy the machine is. A heavy file gets fewer loads, at least ten.
qint64 HeapGrowthOverLoads(const QString& path)
{
    const auto load = [&] {
        // A refusal counts as a load just as a picture does; another exception passes through and
        // fails the test.
        try {
            LoadPicture(path);
        } catch (const PictureError&) {
        }
    };
    constexpr int SetUpLoads = 5;
    constexpr int Loads = 100;
    constexpr double CpuSecondsForLoads = 3;
    for (int i = 0; i < SetUpLoads; ++i)
        load();
    const ResourceUse use;
    const qint64 before = HeapBytesInUse();
    int loads = SetUpLoads;
    // loads starts at 5, so a light file gets 95 measured loads. One that takes a second each is
    // stopped by the CPU limit, but only after its tenth measured load.
    while (loads < Loads && (loads < SetUpLoads + 10 || use.CpuSeconds() < CpuSecondsForLoads)) {
        load();
        ++loads;
    }
    const qint64 growth = HeapBytesInUse() - before;
    std::cout << QFileInfo(path).fileName().toStdString() << ": " << growth << " bytes more after "
              << loads - SetUpLoads << " loads\n";
    return growth;
}

// The C library's per-thread caches, where the tests leave them on, keep a few kilobytes more; a
// leak of 4 KB a load passes this in four loads, one of 200 bytes in the loads of a light file.
constexpr qint64 HeapGrowthAllowed = 16 * 1024;

// A file written by the test and what loading it gives: its message, or (nullptr) a picture.
struct HostileCase
{
    // Serves as file name, as part of the expected message and, with its dots and hyphens
    // replaced, as the test's name, so a renamed case needs a new message too.
    const char* name;
    // A function, not the bytes themselves, so that ImageMagick runs inside the test, where a
    // failure is reported against the case, and not while the table is being set up.
    std::function<QByteArray(const QTemporaryDir&)> bytes;
    const char* message;
};

// googletest prints a parameter through this function when it finds one in the type's namespace;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string CaseName(const testing::TestParamInfo<HostileCase>& info)
{
    return TestNameOf(info.param.name);
}

class HostileFileTest : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileFileTest, FailsQuicklyWithItsMessage)
{
    const HostileCase& c = GetParam();
    const QTemporaryDir dir;
    const QString path = dir.filePath(c.name);
    WriteFile(path, c.bytes(dir));
    ASSERT_FALSE(HasFatalFailure());

    // Started only now, so that making the file does not count towards the three seconds.
    QElapsedTimer clock;
    clock.start();
    try {
        LoadPicture(path);
        ADD_FAILURE() << c.name << " was loaded";
    } catch (const PictureError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_LT(clock.elapsed(), 3000) << c.name;
}

const QByteArray Noise = [] {
    QByteArray bytes(4096, Qt::Uninitialized);
    // The fixed seed gives the same 4096 bytes in every run, which the messages rely on: other
    // bytes might by chance look like a valid header.
    QRandomGenerator random(1234);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}();

const HostileCase Cases[] = {
    {"empty.png", [](const QTemporaryDir&) { return QByteArray(); },
     "Cannot read empty.png: the file is empty."},
    {"empty.tga", [](const QTemporaryDir&) { return QByteArray(); },
     "Cannot read empty.tga: the file is empty."},
    {"truncated.png",
     [](const QTemporaryDir& dir) { return Converted(dir, "PNG", "whole.png").left(400); },
     "Cannot read truncated.png: the file is damaged or cut short in its picture data."},
    {"truncated.psd",
     [](const QTemporaryDir& dir) { return Converted(dir, "PSD", "whole.psd").left(100); },
     "Cannot read truncated.psd: the file is damaged or cut short in its picture data."},
    {"truncated.emf",
     [](const QTemporaryDir&) {
         return QuadrantEmf({64, 48}, {64, 48}, Colours).left(60);
     },
     "Cannot read truncated.emf: the file is damaged or cut short in its records."},
    // Each record fits the file, but a polyline counts more points than its record holds: the
    // converter gives up on it.
    {"polyline-of-more-points.emf",
     [](const QTemporaryDir&) {
         QByteArray polyline(8 + 16 + 4 + 2 * 4, '\0');
         qToLittleEndian<quint32>(87, polyline.data());
         qToLittleEndian<quint32>(quint32(polyline.size()), polyline.data() + 4);
         qToLittleEndian<quint32>(1000, polyline.data() + 24);
         return BitmapEmf({64, 48}, Qt::white, {polyline});
     },
     "Cannot read polyline-of-more-points.emf: the file is damaged or cut short in its records."},
    {"noise.jpg", [](const QTemporaryDir&) { return Noise; },
     "Cannot read noise.jpg: it is not a JPEG picture."},
    {"noise.tga", [](const QTemporaryDir&) { return Noise; },
     "Cannot read noise.tga: the file is damaged or cut short in its header."},
    {"noise.jp2", [](const QTemporaryDir&) { return Noise; },
     "Cannot read noise.jp2: it is not a JPEG 2000 picture."},
    {"noise.wmf", [](const QTemporaryDir&) { return Noise; },
     "Cannot read noise.wmf: it is not a Windows metafile picture."},
    {"noise.emf", [](const QTemporaryDir&) { return Noise; },
     "Cannot read noise.emf: it is not an enhanced metafile."},
    {"png-inside.jpg", [](const QTemporaryDir& dir) { return Converted(dir, "PNG", "a.png"); },
     "Cannot read png-inside.jpg: it is not a JPEG picture."},
    {"png-inside.psd", [](const QTemporaryDir& dir) { return Converted(dir, "PNG", "a.png"); },
     "Cannot read png-inside.psd: it is not a Photoshop picture."},
    {"jpeg-inside.png", [](const QTemporaryDir& dir) { return Converted(dir, "JPEG", "a.jpg"); },
     "Cannot read jpeg-inside.png: it is not a PNG picture."},
    {"huge.png",
     [](const QTemporaryDir& dir) {
         return PngDeclaring(Converted(dir, "PNG", "a.png"), 10'000, 10'001);
     },
     "Cannot read huge.png: the picture is too large: 10000 x 10001 pixels; pictures of this kind "
     "are loaded whole, up to 100 megapixels."},
    {"huge.jpg",
     [](const QTemporaryDir& dir) {
         return JpegDeclaring(Converted(dir, "JPEG", "a.jpg"), 10'001, 10'000);
     },
     "Cannot read huge.jpg: the picture is too large: 10001 x 10000 pixels; pictures of this kind "
     "are loaded whole, up to 100 megapixels."},
    {"huge.tga", [](const QTemporaryDir&) { return TgaDeclaring(10'000, 10'001); },
     "Cannot read huge.tga: the picture is too large: 10000 x 10001 pixels; pictures of this kind "
     "are loaded whole, up to 100 megapixels."},
    // The grey TGA is widened before ImageMagick reads it; the widening finds the file short.
    {"short-id.tga",
     [](const QTemporaryDir&) { return GreyTga(3, 255, 2, 2, QByteArray(8, '\x40')); },
     "Cannot read short-id.tga: the file is damaged or cut short in its header."},
    {"short-pixels.tga",
     [](const QTemporaryDir&) { return GreyTga(3, 4, 4, 2, QByteArray(4 + 7 * 2, '\x40')); },
     "Cannot read short-pixels.tga: the file is damaged or cut short in its picture data."},
    // A run of three pixels, then a raw packet of five that holds two.
    {"short-rle.tga",
     [](const QTemporaryDir&) {
         return GreyTga(11, 0, 4, 2, QByteArray::fromHex("8240800440804080"));
     },
     "Cannot read short-rle.tga: the file is damaged or cut short in its picture data."},
    {"huge.psd", [](const QTemporaryDir&) { return PsdDeclaring(10'001, 10'000); },
     "Cannot read huge.psd: the picture is too large: 10001 x 10000 pixels; pictures of this kind "
     "are loaded whole, up to 100 megapixels."},
    // A header alone, of a picture within the program's limit: refused before its rows are sought.
    {"wide-header-only.psd", [](const QTemporaryDir&) { return PsdDeclaring(20'000, 100); },
     "Cannot read wide-header-only.psd: the file is damaged or cut short in its picture data."},
    {"huge.bmp", [](const QTemporaryDir&) { return BmpDeclaring(10'000, 10'001); },
     "Cannot read huge.bmp: the picture is too large: 10000 x 10001 pixels; pictures of this kind "
     "are loaded whole, up to 100 megapixels."},
    {"huge.mng",
     [](const QTemporaryDir&) {
         return BigEndian([](QDataStream& out) {
             out.writeRawData("\x8aMNG\r\n\x1a\n", 8);
             out << quint32(28);
             out.writeRawData("MHDR", 4);
             out << quint32(10'000) << quint32(10'001) << quint32(1) << quint32(1) << quint32(1)
                 << quint32(0) << quint32(0) << quint32(0);
         });
     },
     "Cannot read huge.mng: the picture is too large: 10000 x 10001 pixels; pictures of this kind "
     "are loaded whole, up to 100 megapixels."},
    {"huge.emf",
     [](const QTemporaryDir&) {
         return QuadrantEmf({64, 48}, {10'001, 10'000}, Colours);
     },
     "Cannot read huge.emf: the picture is too large: 10001 x 10000 pixels; pictures of this kind "
     "are loaded whole, up to 100 megapixels."},
    {"huge.wmf",
     [](const QTemporaryDir&) {
         return QuadrantWmf({10'000, 10'001}, Colours);
     },
     "Cannot read huge.wmf: the picture is too large: 10000 x 10001 pixels; pictures of this kind "
     "are loaded whole, up to 100 megapixels."},
};

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, testing::ValuesIn(Cases), CaseName);

// Small files that ask for far more work or memory than they hold. Each must give a picture or a
// message within its bounds; a message says which limit the file went over.
class BoundedFileTest : public testing::TestWithParam<HostileCase>
{
};

// Sanitized builds run several times slower.
#ifdef TAVOLUX_SANITIZED
constexpr double CpuSecondsAllowed = 15;
#else
constexpr double CpuSecondsAllowed = 3;
#endif
// A picture of 100 megapixels at 4 bytes a pixel takes 400 MB, so the bound of about 629 MB leaves
// room for one such picture and its reader, but not for a second copy.
constexpr qint64 PeakBytesAllowed = 600LL * 1024 * 1024;

TEST_P(BoundedFileTest, GivesAPictureOrAMessageWithinBounds)
{
    const HostileCase& c = GetParam();
    const QTemporaryDir dir;
    const QString path = dir.filePath(c.name);
    WriteFile(path, c.bytes(dir));
    ASSERT_FALSE(HasFatalFailure());

    const ResourceUse use;
    QString outcome = QStringLiteral("loaded");
    try {
        const QImage picture = LoadPicture(path);
        EXPECT_FALSE(picture.isNull());
    } catch (const PictureError& error) {
        outcome = QString::fromStdString(error.what());
    }
    const double cpu = use.CpuSeconds();
    const qint64 peak = use.PeakGrowthBytes();
    RecordProperty("cpu_ms", int(cpu * 1000));
    RecordProperty("peak_mb", int(peak >> 20));
    std::cout << c.name << ": " << cpu << " s, " << (peak >> 20) << " MB, " << outcome.toStdString()
              << '\n';
    EXPECT_EQ(outcome.toStdString(), c.message ? c.message : "loaded");
    EXPECT_LT(cpu, CpuSecondsAllowed);
    EXPECT_LT(peak, PeakBytesAllowed);
}

QByteArray ProgressiveJpeg(const QTemporaryDir& dir, const QString& size)
{
    const QString path = dir.filePath("progressive.jpg");
    RunTool(QStringLiteral(MAGICK_CONVERT),
            {"-size", size, "xc:gray", "-interlace", "JPEG", "JPEG:" + path});
    return ReadFile(path);
}

// A progressive JPEG of `scans` scans in all: ImageMagick's, then empty ones.
QByteArray JpegOfScans(const QTemporaryDir& dir, int scans)
{
    const QByteArray written = ProgressiveJpeg(dir, "2000x2000");
    return JpegWithEmptyScans(written, scans - int(written.count("\xFF\xDA")));
}

// `count` run-length bitmaps of the given size, each drawn over the whole of a picture of 100 x
// 100 pixels, that hold only the code for their end.
QList<QByteArray> EmptyBitmapsRecords(QSize size, int count)
{
    const QByteArray record =
        BitmapRecord({EmrStretchDiBits,
                      {0, 0, 100, 100},
                      0x00CC0020,
                      EncodedDib(size, 8, 1, {Qt::black}, QByteArray::fromHex("0001"))});
    QList<QByteArray> records;
    for (int i = 0; i < count; ++i)
        records << record;
    return records;
}

QByteArray EmptyBitmapsEmf(QSize size, int count)
{
    return BitmapEmf({100, 100}, Qt::white, EmptyBitmapsRecords(size, count));
}

// Bitmaps of one pixel, each drawn over the whole picture of 672 x 480 pixels; every other one
// a pixel narrower, so that none is composed with the one before.
QList<QByteArray> StretchedPixels(int count)
{
    QList<QByteArray> records;
    for (int i = 0; i < count; ++i)
        records << BitmapRecord({EmrStretchDiBits,
                                 {0, 0, 672 - i % 2, 480},
                                 0x00CC0020,
                                 UncompressedDib(QImage(1, 1, QImage::Format_RGB32), 24)});
    return records;
}

const HostileCase BudgetCases[] = {
    {"markup.emf",
     [](const QTemporaryDir&) {
         // Both strings hold markup that would close the element or attribute around it if it were
         // copied unescaped into XML. The case asks only that a picture loads within the bounds,
         // not what it shows.
         return TextEmf(R"(Hi ]]></text><rect width="400" height="100" fill="red"/><text>)",
                        R"(Sans" fill="red)");
     },
     nullptr},
    {"501-rectangles.emf", [](const QTemporaryDir&) { return RectanglesEmf(2000, 501); },
     "Cannot read 501-rectangles.emf: the metafile has too many shapes to draw at 2000 x 2000 "
     "pixels; its shapes are drawn up to 500 times the picture's area in all."},
    // A text run whose characters would lie over its own record's type and size.
    {"text-over-its-record.emf",
     [](const QTemporaryDir&) {
         QByteArray emf = TextEmf("AAAA", "Sans");
         for (qsizetype at = 0; at + 8 <= emf.size();
              at += qFromLittleEndian<quint32>(emf.constData() + at + 4))
             if (qFromLittleEndian<quint32>(emf.constData() + at) == 84)
                 qToLittleEndian<quint32>(0, emf.data() + at + 48);
         return emf;
     },
     nullptr},
    // Bitmaps inside a metafile: a run-length bitmap of nothing but its end declares any size.
    {"40-megapixel-bitmap.emf",
     [](const QTemporaryDir&) {
         return EmptyBitmapsEmf({8000, 5000}, 1);
     },
     nullptr},
    {"40.008-megapixel-bitmap.emf",
     [](const QTemporaryDir&) {
         return EmptyBitmapsEmf({8001, 5000}, 1);
     },
     "Cannot read 40.008-megapixel-bitmap.emf: a picture inside the metafile is too large: 8001 x "
     "5000 pixels; the pictures inside a metafile are loaded whole, up to 40 megapixels in all."},
    {"11-bitmaps-of-4-megapixels.emf",
     [](const QTemporaryDir&) {
         return EmptyBitmapsEmf({2000, 2000}, 11);
     },
     "Cannot read 11-bitmaps-of-4-megapixels.emf: a picture inside the metafile is too large: 2000 "
     "x 2000 pixels; the pictures inside a metafile are loaded whole, up to 40 megapixels in all."},
    // Each bitmap of one pixel drawn over the whole picture is charged what Qt's stretching it
    // over so many pixels costs (240 of them load in 0.8 s); this many are refused before any is
    // drawn.
    {"270-stretched-bitmaps.emf",
     [](const QTemporaryDir&) {
         return BitmapEmf({672, 480}, Qt::white, StretchedPixels(270));
     },
     "Cannot read 270-stretched-bitmaps.emf: the pictures in the metafile cover too much to draw "
     "at 672 x 480 pixels; its pictures are drawn up to 258 times the picture's area in all."},
    // Each bitmap over the same destination is composed at the size of the first.
    {"a-large-bitmap-and-many-small-ones-over-it.emf",
     [](const QTemporaryDir&) {
         QList<QByteArray> records = EmptyBitmapsRecords({6000, 6000}, 1);
         for (int i = 0; i < 1000; ++i)
             records << BitmapRecord({EmrStretchDiBits,
                                      {0, 0, 100, 100},
                                      0x00EE0086,
                                      UncompressedDib(QImage(1, 1, QImage::Format_RGB32), 24)});
         return BitmapEmf({100, 100}, Qt::white, records);
     },
     "Cannot read a-large-bitmap-and-many-small-ones-over-it.emf: a picture inside the metafile is "
     "too large: 6000 x 6000 pixels; the pictures inside a metafile are loaded whole, up to 40 "
     "megapixels in all."},
    {"png-in-a-bitmap-declaring-9000x9000.emf",
     [](const QTemporaryDir&) {
         return BitmapEmf(
             {100, 100}, Qt::white,
             {BitmapRecord({EmrStretchDiBits,
                            {0, 0, 100, 100},
                            0x00CC0020,
                            EncodedDib({1, 1}, 0, 5, {},
                                       PngDeclaring(RgbPng(QImage(1, 1, QImage::Format_RGB32)),
                                                    9000, 9000))})});
     },
     "Cannot read png-in-a-bitmap-declaring-9000x9000.emf: a picture inside the metafile is too "
     "large: 9000 x 9000 pixels; the pictures inside a metafile are loaded whole, up to 40 "
     "megapixels in all."},
    // The header, two records of the brush, the rectangles and the end.
    {"100001-records.emf", [](const QTemporaryDir&) { return RectanglesEmf(100, 99'997); },
     "Cannot read 100001-records.emf: the metafile has more than 100,000 records."},
    // Four quadrants and four rectangles.
    {"8-shapes.wmf", [](const QTemporaryDir&) { return RectanglesWmf(2000, 4); },
     "Cannot read 8-shapes.wmf: the metafile has too many shapes to draw at 2000 x 2000 pixels; "
     "each may fill the whole picture, and its shapes are drawn up to 7 times the picture's area "
     "in all."},
    // ImageMagick strokes a wide pen at the cost of a fill for every pixel of its width, and
    // traces a curve with a point for every pixel of its radius.
    {"thin-pen.wmf", [](const QTemporaryDir&) { return EllipseWmf(1000, 1); }, nullptr},
    {"40-pixel-pen.wmf", [](const QTemporaryDir&) { return EllipseWmf(1000, 40); },
     "Cannot read 40-pixel-pen.wmf: the metafile's shapes are too large or its pens too wide to "
     "draw at 1000 x 1000 pixels; its shapes are drawn up to 30 times the picture's area in all."},
    // Found by the WMF fuzz target: a file without a placeable header, whose size is known only
    // once ImageMagick has read it, and whose pen (63,746 twips) sets that size. Its ellipse took
    // 50 s of processor time to draw, past the limit, which cannot stop a drawing.
    {"wide-pen.wmf",
     [](const QTemporaryDir&) {
         return QByteArray::fromHex(
             "0100090000033b0000000400080000000000050000000b0200000000050000000c02300040000800"
             "0000fa02000002f9fffffe000000040000002d01000007000000fc02000000ff0000000004000000"
             "2d010100070000001b041e002800040004000700000018042c003c0014001e00030000000000");
     },
     "Cannot read wide-pen.wmf: the metafile has too many shapes to draw at 4254 x 4253 pixels; "
     "each may fill the whole picture, and its shapes are drawn up to 1 times the picture's area "
     "in all."},
    // Found by the WMF fuzz target as well: an ellipse 16,424 pixels wide and 32 tall, with a thin
    // pen, took 35 s of processor time to draw.
    {"flat-ellipse.wmf",
     [](const QTemporaryDir&) {
         return QByteArray::fromHex(
             "0100090000033b0000000400080000000000050000000b0200000000050000000c02300040000800"
             "0000fa02000002000000ff000000040000002d01000007000000fc02000000ff0000000004000000"
             "2d010100070000001b041e002800040004000700000018042c003c3014001e00030000000000");
     },
     "Cannot read flat-ellipse.wmf: the metafile's shapes are too large or its pens too wide to "
     "draw at 16462 x 56 pixels; its shapes are drawn up to 32 times the picture's area in all."},
    // Found by the EMF fuzz target: an ellipse 16 million pixels tall, with a pen, on a picture
    // 3 pixels wide; drawing it stretched to another size took 25 s.
    {"tall-ellipse.emf",
     [](const QTemporaryDir&) {
         return QByteArray::fromHex(
             "01000000580000000000000000000000020000000100000000000000000000004f00000000003400"
             "20454d4600000100d00000000700000018000000010000000000000000ff000000000000250000"
             "000c00000001000000260000001c00000002000000000000000300000000000000ff0000002500"
             "00000c000000020000f92a00000018000000fcfffffffbfffd00280000001e0000000e00000014"
             "00000000230000001000000014000000");
     },
     "Cannot read tall-ellipse.emf: the metafile draws a shape far larger than its 3 x 128801 "
     "pixels."},
    {"100-scans.jpg", [](const QTemporaryDir& dir) { return JpegOfScans(dir, 100); }, nullptr},
    {"101-scans.jpg", [](const QTemporaryDir& dir) { return JpegOfScans(dir, 101); },
     "Cannot read 101-scans.jpg: the JPEG file has more than 100 progressive scans."},
    {"10000-scans.jpg",
     [](const QTemporaryDir& dir) {
         return JpegWithEmptyScans(ProgressiveJpeg(dir, "2000x2000"), 10000);
     },
     "Cannot read 10000-scans.jpg: the JPEG file has more than 100 progressive scans."},
    {"huge-text-chunk.png", [](const QTemporaryDir&) { return PngWithHugeTextChunk(); },
     "Cannot read huge-text-chunk.png: the file is damaged or cut short in its header."},
    {"huge-text-chunk.ico",
     [](const QTemporaryDir&) { return IcoHoldingPngs({PngWithHugeTextChunk()}); },
     "Cannot read huge-text-chunk.ico: the file is damaged or cut short in one of its images."},
    {"inner-10001.mng", [](const QTemporaryDir&) { return MngWithInnerImage(16, 10'001); },
     "Cannot read inner-10001.mng: the picture is too large: 10001 x 10001 pixels; pictures of "
     "this kind are loaded whole, up to 100 megapixels."},
    {"inner-30000.mng", [](const QTemporaryDir&) { return MngWithInnerImage(16, 30'000); },
     "Cannot read inner-30000.mng: the picture is too large: 30000 x 30000 pixels; pictures of "
     "this kind are loaded whole, up to 100 megapixels."},
    {"10x2000000.tif",
     [](const QTemporaryDir&) {
         return DeflatedTiff({10, 2'000'000});
     },
     nullptr},
    {"10x5000000.tif",
     [](const QTemporaryDir&) {
         return DeflatedTiff({10, 5'000'000});
     },
     nullptr},
    // The whole picture is 16 x 1 pixels; its one tile would take 2.4 GB.
    {"wide-tile.tif",
     [](const QTemporaryDir&) {
         return TiledTiff({16, 1}, {800'000'000, 1});
     },
     "Cannot read wide-tile.tif: the file is damaged or cut short in its header."},
    // An icon's entries share one bound on the PNG chunks walked before Qt reads them.
    {"100000-chunks.ico",
     [](const QTemporaryDir&) {
         return IcoHoldingPngs({PngWithChunks(50'000), PngWithChunks(50'000)});
     },
     nullptr},
    {"100001-chunks.ico",
     [](const QTemporaryDir&) {
         return IcoHoldingPngs({PngWithChunks(50'000), PngWithChunks(50'001)});
     },
     "Cannot read 100001-chunks.ico: its images have more than 100,000 chunks in all."},
    {"200-entries-one-png.ico",
     [](const QTemporaryDir&) { return IcoHoldingPngs({PngWithChunks(99'999)}, 200); },
     "Cannot read 200-entries-one-png.ico: its images have more than 100,000 chunks in all."},
    {"blank-100mp.j2k",
     [](const QTemporaryDir&) {
         return J2kHeaderOnly({10'000, 10'000});
     },
     "Cannot read blank-100mp.j2k: the file is far too small to hold the 10000 x 10000 picture "
     "it declares."},
    {"blank-1mp.j2k",
     [](const QTemporaryDir&) {
         return J2kHeaderOnly({1'000, 1'000});
     },
     nullptr},
    // Found by the BMP fuzz target: a header of a size that only Qt's reader takes, which it reads
    // as a top-down bitmap and tells its height as negative. The picture (680 MB) had been read
    // before its size was checked.
    {"33-bytes.bmp",
     [](const QTemporaryDir&) {
         return QByteArray::fromHex(
             "424d0033ffcc011800ff47ff0000ffff81ff0033ffcc01001800ff47ff0000ffff");
     },
     "Cannot read 33-bytes.bmp: the picture is too large: 13056 x 13057 pixels; pictures of this "
     "kind are loaded whole, up to 100 megapixels."},
    {"header-only.dds",
     [](const QTemporaryDir&) {
         return DdsHeaderOnly({8192, 8192});
     },
     "Cannot read header-only.dds: the file is damaged or cut short in its picture data."},
    {"header-only-small.dds",
     [](const QTemporaryDir&) {
         return DdsHeaderOnly({2048, 2048});
     },
     "Cannot read header-only-small.dds: the file is damaged or cut short in its picture data."},
};

// A file far too short for the picture that it declares is refused from its size, before memory
// is taken for the picture.
TEST(LoadPicture, RefusesAShortFileBeforeTakingMemoryForItsPicture)
{
    const QTemporaryDir dir;
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"short.bmp", BmpDeclaring(8'000, 8'000)},
                 {"short.ppm", QByteArray("P6\n8000 8000\n255\n") + Noise.left(64)}};
    for (const auto& c : cases) {
        WriteFile(dir.filePath(c.name), c.bytes);
        const ResourceUse use;
        try {
            LoadPicture(dir.filePath(c.name));
            ADD_FAILURE() << c.name << " was loaded";
        } catch (const PictureError& error) {
            EXPECT_EQ(error.what(), "Cannot read " + std::string(c.name) +
                                        ": the file is damaged or cut short in its picture data.");
        }
        // The picture would take 192 MB.
        EXPECT_LT(use.PeakGrowthBytes(), 32 << 20) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BoundedFileTest, testing::ValuesIn(BudgetCases), CaseName);

// Refused or loaded, every file of both tables leaves nothing behind.
class LeftBehindTest : public testing::TestWithParam<HostileCase>
{
};

TEST_P(LeftBehindTest, LeavesNoMemoryBehind)
{
    const HostileCase& c = GetParam();
    const QTemporaryDir dir;
    const QString path = dir.filePath(c.name);
    WriteFile(path, c.bytes(dir));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(HeapGrowthOverLoads(path), HeapGrowthAllowed);
}

INSTANTIATE_TEST_SUITE_P(Hostile, LeftBehindTest, testing::ValuesIn(Cases), CaseName);
INSTANTIATE_TEST_SUITE_P(Bounded, LeftBehindTest, testing::ValuesIn(BudgetCases), CaseName);

// Whole pictures leave nothing behind in ImageMagick's readers, nor in the PCX reader that took
// ImageMagick's place; the tables above hold the refused ones.
TEST(LoadPicture, LeavesNoMemoryBehindInImageMagick)
{
    const QTemporaryDir dir;
    for (const char* coder : {"PAM", "PFM", "PCX", "TGA", "JP2"}) {
        const QString name = QStringLiteral("plasma.") + QString::fromLatin1(coder).toLower();
        WriteFile(dir.filePath(name), Converted(dir, coder, "converted"));
        EXPECT_LT(HeapGrowthOverLoads(dir.filePath(name)), HeapGrowthAllowed) << coder;
    }
}

// libtiff admits an ExtraSamples tag that claims one of an RGB file's three samples as alpha; the
// decoder takes no alpha from beyond the samples that the file holds, in either arrangement.
// A tile's buffer holds no more than a small picture's data needs: a tile of 8192 x 8192 pixels
// for a 16 x 16 picture would take 200 MB, though the file holds 16 bytes of it.
TEST(TiffReader, RefusesATileFarLargerThanItsPictureBeforeTakingMemoryForIt)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("large-tile.tif");
    WriteFile(path, TiledTiff({16, 16}, {8192, 8192}));
    const ResourceUse use;
    try {
        LoadPicture(path);
        ADD_FAILURE() << "large-tile.tif was loaded";
    } catch (const PictureError& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot read large-tile.tif: the file is damaged or cut short in its header.");
    }
    EXPECT_LT(use.PeakGrowthBytes(), 32 << 20);
}

TEST(TiffReader, TakesNoAlphaSampleThatTheFileLacks)
{
    const QTemporaryDir dir;
    const QList<QRgb> pixels{qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90),
                             qRgb(100, 110, 120)};
    for (const bool planar : {false, true}) {
        const QString name = planar ? "planar.tif" : "interleaved.tif";
        WriteFile(dir.filePath(name), RgbTiffClaimingAlpha({2, 2}, pixels, planar));
        const QImage picture = DecodeWithReader(*MakeTiffReader(), dir.filePath(name)).image;
        ASSERT_EQ(picture.size(), QSize(2, 2));
        EXPECT_FALSE(picture.hasAlphaChannel()) << name.toStdString();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(picture.pixel(i % 2, i / 2), pixels[i]) << name.toStdString() << ' ' << i;
    }
}

TEST(LoadPicture, NamesAnUnknownOrMissingExtension)
{
    const QTemporaryDir dir;
    const struct
    {
        const char* name;
        const char* message;
    } cases[] = {
        {"picture.xyz", "Unknown picture file extension (.xyz)"},
        {"picture", "Unknown picture file extension (.)"},
        {"picture.webp", "Unknown picture file extension (.webp)"},
        {"missing.png", "Cannot open missing.png: the file does not exist."},
    };
    WriteFile(dir.filePath("picture.xyz"), Noise);
    WriteFile(dir.filePath("picture"), Noise);
    // A folder, not a file: the unknown extension is reported before it matters what stands under
    // the name. missing.png has a known extension and so gets as far as the file.
    QDir(dir.path()).mkdir("picture.webp");
    for (const auto& c : cases) {
        try {
            LoadPicture(dir.filePath(c.name));
            ADD_FAILURE() << c.name << " was loaded";
        } catch (const PictureError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    QDir(dir.path()).mkdir("folder.png");
    // With a known extension a folder must still be refused; only the exception's type is checked,
    // not its words.
    EXPECT_THROW(LoadPicture(dir.filePath("folder.png")), PictureError);
}

} // namespace
} // namespace tavolux::test

namespace tavolux::test {
namespace {

// The limits of pictures stretched while they are read: named in the message, and met before
// anything of the picture's size is allocated.
TEST(StreamedLoad, RefusesAFileJustOverEachLimitNamingTheLimit)
{
    const QTemporaryDir dir;
    const auto refusal = [&](const QString& name, const QByteArray& bytes) -> std::string {
        WriteFile(dir.filePath(name), bytes);
        try {
            DecodePicture(dir.filePath(name), {[](int w, int h) {
                              return std::optional<QSize>(
                                  QSize(w, h).scaled(280, 280, Qt::KeepAspectRatioByExpanding));
                          }});
        } catch (const PictureError& error) {
            return error.what();
        }
        return "loaded";
    };
    QImage mono(300, 200, QImage::Format_Mono);
    mono.fill(1);
    ASSERT_TRUE(mono.save(dir.filePath("mono.png")));
    const QByteArray monoPng = ReadFile(dir.filePath("mono.png"));
    QByteArray progressive = Converted(dir, "PJPEG", "p.jpg");
    const qsizetype frame = progressive.indexOf("\xFF\xC2");
    ASSERT_GT(frame, 0);
    progressive.replace(frame + 5, 4, BigEndian([](QDataStream& out) {
                            out << quint16(10'000) << quint16(10'001);
                        }));

    EXPECT_EQ(refusal("over.jpg", JpegDeclaring(Converted(dir, "JPEG", "a.jpg"), 40'000, 25'001)),
              "Cannot read over.jpg: the picture is too large: 40000 x 25001 pixels; pictures of "
              "this kind are read while they are scaled, up to 1,000 megapixels.");
    EXPECT_EQ(refusal("under.jpg", JpegDeclaring(Converted(dir, "JPEG", "a.jpg"), 40'000, 25'000))
                  .find("too large"),
              std::string::npos);
    EXPECT_EQ(refusal("over.png", PngDeclaring(monoPng, 40'000, 25'001)),
              "Cannot read over.png: the picture is too large: 40000 x 25001 pixels; pictures of "
              "this kind are read while they are scaled, up to 1,000 megapixels.");
    // Sixteen-bit RGBA inflates to 8 bytes a pixel: a small file would take minutes to read.
    EXPECT_EQ(refusal("bomb.png", PngDeclaring(Converted(dir, "PNG64", "d.png"), 20'000, 18'751)),
              "Cannot read bomb.png: the picture is too large: 20000 x 18751 pixels hold 3,000,160 "
              "KB of picture data; pictures of this kind are unpacked while they are read, up to "
              "3,000,000 KB.");
    // A progressive JPEG keeps the whole picture's coefficients while it is read.
    EXPECT_EQ(refusal("progressive.jpg", progressive),
              "Cannot read progressive.jpg: the picture is too large: 10001 x 10000 pixels; "
              "pictures of this kind are loaded whole, up to 100 megapixels.");
}

} // namespace
} // namespace tavolux::test
