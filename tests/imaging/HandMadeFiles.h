#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>

#include <array>
#include <functional>

namespace tavolux::test {

// The bytes that body writes in the given byte order.
QByteArray Written(QDataStream::ByteOrder order, const std::function<void(QDataStream&)>& body);

// Picture files written byte by byte, so that every field is the test's choice: the layouts that
// the streaming readers take, and the odd ones that they must refuse or read with care.

// How a bitmap is stored. Pixel values are palette indices for 1, 4 and 8 bits, the masked value
// for bit fields, and 0xRRGGBB otherwise.
struct BmpLayout
{
    int bits = 24;
    bool topDown = false;
    // Written after the header, for 1, 4 and 8 bits; the header claims none as used.
    QList<QRgb> palette = {};
    // Red, green and blue bit fields (compression 3) when any is non-zero.
    std::array<quint32, 3> masks{};
    // 40 (the common header) or 64 (OS/2's); OS/2's compression 3 is Huffman coding.
    quint32 headerBytes = 40;
    // When set, the pixel data as it stands, run-length encoded: RLE8 for 8 bits, RLE4 for 4;
    // the pixel function is then not called.
    QByteArray runLength = {};
};
QByteArray Bmp(QSize size, const BmpLayout& layout,
               const std::function<quint32(int x, int y)>& pixel);

// A netpbm file of the picture: P1 and P4 black where the picture's red is under 128, P2 and P5
// its red, P3 and P6 its colours, each 8-bit channel c stored as c * maxValue / 255, rounded.
QByteArray Netpbm(char magicDigit, const QImage& picture, unsigned maxValue = 255);

// The stored picture that the EXIF orientation's definition turns into the upright one: the
// camera's picture, turned or mirrored as the orientation says.
QImage StoredForOrientation(const QImage& upright, int orientation);

// How an EXIF orientation entry is written, right or wrong.
struct ExifEntry
{
    bool littleEndian = false;
    quint16 type = 3; // SHORT
    quint32 count = 1;
};
// EXIF data (a TIFF structure, as in a PNG's eXIf chunk) holding only the orientation.
QByteArray Exif(int orientation, const ExifEntry& entry = {});

// The JPEG with the EXIF data in an APP1 segment after its start.
QByteArray JpegWithExif(const QByteArray& jpeg, const QByteArray& exif);
// The PNG with the EXIF data in an eXIf chunk after its header chunk.
QByteArray PngWithExif(const QByteArray& png, const QByteArray& exif);

} // namespace tavolux::test
