#pragma once

#include <QIODevice>
#include <QRgb>
#include <QString>

#include <array>

namespace tavolux {

// The colour modes of a Photoshop file, by the numbers its header stores.
enum class PsdColourMode
{
    Bitmap = 0,
    Grey = 1,
    Indexed = 2,
    Rgb = 3,
    Cmyk = 4,
    Multichannel = 7,
    Duotone = 8,
    Lab = 9,
};

// What the sections before a Photoshop file's merged picture say of it: its size, mode and depth,
// where its channels' planes lie and how they are stored.
struct PsdLayout
{
    bool large;         // a large document (PSB): 4-byte row lengths, 8-byte layer section length
    int channels;       // every channel of the merged picture, extra (alpha, spot) ones too
    int colourChannels; // the first ones, which the picture is made of
    int width;
    int height;
    int depth; // bits a sample: 1, 8, 16 or 32 (floating point)
    PsdColourMode mode;
    std::array<QRgb, 256> palette; // of an indexed picture
    bool packed;   // PackBits rows after a table of their lengths, rather than raw rows
    qint64 dataAt; // the picture data: the length table or the first raw row

    qint64 RowBytes() const { return (qint64{width} * depth + 7) / 8; }
    int RowLengthBytes() const { return large ? 4 : 2; }
    // The table of packed row lengths holds one for every row of every channel.
    qint64 RowLengthTableBytes() const { return qint64{channels} * height * RowLengthBytes(); }
    // The fewest bytes of a file that holds the whole merged picture.
    qint64 LeastFileBytes() const;
};

// Reads the header and walks the sections before the merged picture (colour mode data, image
// resources, layers) to its compression. Throws PictureError: the file is no Photoshop file, is
// damaged, or stores its merged picture compressed in a way that is not read (ZIP).
PsdLayout ReadPsdLayout(QIODevice& file, const QString& fileName);

} // namespace tavolux
