#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

#include <functional>

namespace tavolux::test {

// A Photoshop file written byte by byte, so that every field is the test's choice.
struct PsdFile
{
    QSize size;
    quint16 mode =
        3; // 0 bitmap, 1 grey, 2 indexed, 3 RGB, 4 CMYK, 7 multichannel, 8 duotone, 9 Lab
    quint16 depth = 8;
    // Each channel's rows as stored, one after the other (PsdPlane).
    QList<QByteArray> planes = {};
    // 0 raw, 1 PackBits (each row packed by PackedRow, after the table of their lengths), or any
    // other value, written with the planes raw.
    quint16 compression = 0;
    bool large = false; // a large document (PSB)
    // An indexed picture's palette, a duotone's inks.
    QByteArray colourModeData = {};
    QByteArray resources = {};
    QByteArray layers = {};
    // Packed rows written in place of the planes' own, channel after channel, with their lengths.
    QList<QByteArray> packedRows = {};
};
QByteArray Psd(const PsdFile& file);

// Where a file's picture data starts: its table of packed row lengths or its first raw row.
qsizetype PsdPictureDataAt(const PsdFile& file);

// A channel's rows of samples of `depth` bits, big-endian: 1 (sample 0 or 1, each row padded to a
// byte), 8, 16, or 32 (floating point).
QByteArray PsdPlane(QSize size, int depth, const std::function<double(int x, int y)>& sample);

// One row packed with PackBits: runs of three or more equal bytes as runs, the rest literally.
QByteArray PackedRow(const QByteArray& row);

} // namespace tavolux::test
