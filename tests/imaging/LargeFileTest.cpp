#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

// Picture data that lies past 2 GiB and past 4 GiB in its file, where a 32-bit file offset (the
// C library's off_t on Windows) wraps round. The files are sparse: only their headers and the
// rows that are read are written, and the rest, zeros, takes no room on disk. These tests run in
// the Windows build too.

namespace tavolux::test {
namespace {

constexpr qint64 GiB = qint64(1) << 30;

struct Part
{
    qint64 offset;
    QByteArray bytes;
};

void WriteSparse(const QString& path, qint64 size, const std::vector<Part>& parts)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
    for (const Part& part : parts) {
        ASSERT_TRUE(file.seek(part.offset));
        ASSERT_EQ(file.write(part.bytes), part.bytes.size());
    }
}

// Each row of the test pictures has a colour of its own, so that a row read from the wrong place
// shows.
QRgb RowColour(int row)
{
    return qRgb(40 + 20 * (row % 10), 200 - 15 * (row % 10), 255 - row % 256);
}

// A 24-bit bitmap of 8 x 8 pixels, stored bottom-up, whose pixel data begin at dataOffset.
constexpr int BmpSide = 8;
constexpr qint64 BmpStride = 24;

void WriteBmp(const QString& path, quint32 dataOffset)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(0) << quint32(0) << dataOffset;
    out << quint32(40) << qint32(BmpSide) << qint32(BmpSide) << quint16(1) << quint16(24)
        << quint32(0) << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    QByteArray pixels;
    for (int stored = 0; stored < BmpSide; ++stored) {
        const QRgb colour = RowColour(BmpSide - 1 - stored);
        for (int x = 0; x < BmpSide; ++x)
            pixels.append(char(qBlue(colour)))
                .append(char(qGreen(colour)))
                .append(char(qRed(colour)));
    }
    WriteSparse(path, dataOffset + pixels.size(), {{0, header}, {dataOffset, pixels}});
}

TEST(LargeFile, ReadsABitmapWhosePixelDataLiePast2And4GiB)
{
    const QTemporaryDir dir;
    // Past 2 GiB, and across 4 GiB: half the rows below it, half above.
    for (const qint64 dataOffset : {2 * GiB + 4096, 4 * GiB - BmpSide / 2 * BmpStride}) {
        SCOPED_TRACE(dataOffset);
        const QString path = dir.filePath("far.bmp");
        WriteBmp(path, quint32(dataOffset));
        ASSERT_FALSE(HasFatalFailure());
        QImage picture;
        ASSERT_NO_THROW(picture = LoadPicture(path));
        ASSERT_EQ(picture.size(), QSize(BmpSide, BmpSide));
        for (int y = 0; y < BmpSide; ++y)
            for (int x : {0, BmpSide - 1})
                EXPECT_EQ(picture.pixel(x, y), RowColour(y)) << x << ", " << y;
    }
}

// A 16-bit colour PPM of 600 x 1,200,000 pixels: 3,600 bytes a row, 4.32 GB of picture data, of
// which two rows from `row` on are written and read.
TEST(LargeFile, ReadsTheRowsOfAPpmPast2And4GiB)
{
    constexpr int Width = 600;
    constexpr int Height = 1'200'000;
    constexpr qint64 RowBytes = Width * 6;
    const QByteArray header = QByteArray("P6\n600 1200000\n65535\n");
    const QTemporaryDir dir;
    // Rows that begin past 2 GiB and past 4 GiB.
    for (const int row : {620'000, Height - 2}) {
        SCOPED_TRACE(row);
        std::vector<Part> parts{{0, header}};
        for (int r = row; r < row + 2; ++r) {
            QByteArray bytes;
            const QRgb colour = RowColour(r - row);
            for (int x = 0; x < Width; ++x)
                for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
                    bytes.append(char(channel)).append(char(channel)); // channel * 257
            parts.push_back({header.size() + r * RowBytes, bytes});
        }
        const QString path = dir.filePath("far.ppm");
        WriteSparse(path, header.size() + Height * RowBytes, parts);
        ASSERT_FALSE(HasFatalFailure());
        PictureTarget rows;
        rows.crop = [row](QSize picture) { return QRect(0, row, picture.width(), 2); };
        DecodedPicture picture;
        ASSERT_NO_THROW(picture = DecodePicture(path, rows));
        ASSERT_EQ(picture.image.size(), QSize(Width, 2));
        for (int y = 0; y < 2; ++y)
            for (int x : {0, Width - 1})
                EXPECT_EQ(picture.image.pixel(x, y), RowColour(y)) << x << ", " << y;
    }
}

} // namespace
} // namespace tavolux::test
