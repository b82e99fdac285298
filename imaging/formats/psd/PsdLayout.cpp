#include "imaging/formats/psd/PsdLayout.h"

#include "imaging/core/PictureError.h"

#include <QtEndian>

namespace tavolux {

namespace {

constexpr int HeaderBytes = 26;
// The largest side of a large document; the program's own limits still decide what is loaded.
constexpr quint32 LargestSide = 300'000;
constexpr qint64 PaletteBytes = 768;

enum Compression : quint16
{
    Raw = 0,
    PackBits = 1,
    Zip = 2,
    ZipWithPrediction = 3,
};

[[noreturn]] void DamagedHeader(const QString& fileName)
{
    throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
}

bool IsKnownMode(quint16 mode)
{
    switch (PsdColourMode(mode)) {
    case PsdColourMode::Bitmap:
    case PsdColourMode::Grey:
    case PsdColourMode::Indexed:
    case PsdColourMode::Rgb:
    case PsdColourMode::Cmyk:
    case PsdColourMode::Multichannel:
    case PsdColourMode::Duotone:
    case PsdColourMode::Lab:
        return true;
    }
    return false;
}

// The channels that make the picture. A multichannel document is a CMYK or RGB one whose
// channels became inks of their own (stored inverted, as CMYK's are): four or more show as CMYK,
// three as RGB, fewer as the grey of the first.
int ColourChannels(PsdColourMode mode, int channels)
{
    switch (mode) {
    case PsdColourMode::Rgb:
    case PsdColourMode::Lab:
        return 3;
    case PsdColourMode::Cmyk:
        return 4;
    case PsdColourMode::Multichannel:
        return channels >= 4 ? 4 : channels == 3 ? 3 : 1;
    default:
        return 1;
    }
}

// Bitmaps are 1-bit and only they; indexed pictures are 8-bit.
bool IsKnownDepth(PsdColourMode mode, quint16 depth)
{
    if (mode == PsdColourMode::Bitmap)
        return depth == 1;
    if (mode == PsdColourMode::Indexed)
        return depth == 8;
    return depth == 8 || depth == 16 || depth == 32;
}

// Reads the big-endian length of a section and steps over the section, which the file must hold;
// `where` the file is damaged when it does not.
void SkipSection(QIODevice& file, int lengthBytes, const QString& fileName, const QString& where)
{
    uchar bytes[8];
    if (file.read(reinterpret_cast<char*>(bytes), lengthBytes) != lengthBytes)
        throw PictureError::Damaged(fileName, where);
    const quint64 length =
        lengthBytes == 8 ? qFromBigEndian<quint64>(bytes) : qFromBigEndian<quint32>(bytes);
    if (length > quint64(file.size() - file.pos()) || !file.seek(file.pos() + qint64(length)))
        throw PictureError::Damaged(fileName, where);
}

std::array<QRgb, 256> ReadPalette(QIODevice& file, const QString& fileName)
{
    uchar bytes[4];
    if (file.read(reinterpret_cast<char*>(bytes), 4) != 4)
        DamagedHeader(fileName);
    const qint64 length = qFromBigEndian<quint32>(bytes);
    const qint64 end = file.pos() + length;
    if (length < PaletteBytes || end > file.size())
        DamagedHeader(fileName);
    const QByteArray planes = file.read(PaletteBytes);
    if (planes.size() != PaletteBytes || !file.seek(end))
        DamagedHeader(fileName);
    // The reds, then the greens, then the blues.
    std::array<QRgb, 256> palette{};
    const auto* value = reinterpret_cast<const uchar*>(planes.constData());
    for (int i = 0; i < 256; ++i)
        palette[std::size_t(i)] = qRgb(value[i], value[256 + i], value[512 + i]);
    return palette;
}

} // namespace

qint64 PsdLayout::LeastFileBytes() const
{
    if (!packed)
        return dataAt + qint64{channels} * height * RowBytes();
    // A packed run holds at most 128 bytes of a row in two.
    const qint64 leastPackedRow = 2 * ((RowBytes() + 127) / 128);
    return dataAt + RowLengthTableBytes() + qint64{colourChannels} * height * leastPackedRow;
}

PsdLayout ReadPsdLayout(QIODevice& file, const QString& fileName)
{
    const QByteArray head = file.read(HeaderBytes);
    if (!head.startsWith("8BPS"))
        throw PictureError::NotOfType(fileName, QStringLiteral("Photoshop"));
    if (head.size() < HeaderBytes)
        DamagedHeader(fileName);
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const quint16 version = qFromBigEndian<quint16>(bytes + 4);
    const quint16 channels = qFromBigEndian<quint16>(bytes + 12);
    const quint32 height = qFromBigEndian<quint32>(bytes + 14);
    const quint32 width = qFromBigEndian<quint32>(bytes + 18);
    const quint16 depth = qFromBigEndian<quint16>(bytes + 22);
    const quint16 mode = qFromBigEndian<quint16>(bytes + 24);
    if ((version != 1 && version != 2) || channels < 1 || width < 1 || height < 1 ||
        width > LargestSide || height > LargestSide || !IsKnownMode(mode) ||
        !IsKnownDepth(PsdColourMode(mode), depth))
        DamagedHeader(fileName);

    PsdLayout layout{};
    layout.large = version == 2;
    layout.channels = channels;
    layout.mode = PsdColourMode(mode);
    layout.colourChannels = ColourChannels(layout.mode, channels);
    layout.width = int(width);
    layout.height = int(height);
    layout.depth = depth;
    if (layout.colourChannels > channels)
        DamagedHeader(fileName);

    // The colour mode data holds an indexed picture's palette, a duotone's inks (which the grey
    // picture it stores does without); then the image resources and the layers, which the merged
    // picture does without.
    if (layout.mode == PsdColourMode::Indexed)
        layout.palette = ReadPalette(file, fileName);
    else
        SkipSection(file, 4, fileName, PictureError::tr("in its header"));
    SkipSection(file, 4, fileName, PictureError::tr("in its header"));
    // The layers are pictures too.
    SkipSection(file, layout.large ? 8 : 4, fileName, PictureError::tr("in its picture data"));

    uchar compression[2];
    if (file.read(reinterpret_cast<char*>(compression), 2) != 2)
        throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
    switch (qFromBigEndian<quint16>(compression)) {
    case Raw:
        layout.packed = false;
        break;
    case PackBits:
        layout.packed = true;
        break;
    case Zip:
    case ZipWithPrediction:
        throw PictureError::Unsupported(
            fileName, PictureError::tr("Photoshop pictures whose merged picture is compressed "
                                       "with ZIP"));
    default:
        DamagedHeader(fileName);
    }
    layout.dataAt = file.pos();
    return layout;
}

} // namespace tavolux
