#include "imaging/formats/magick/TargaGrey.h"

#include "imaging/core/PictureError.h"

#include <QByteArray>

namespace tavolux {

namespace {

constexpr size_t HeaderSize = 18;
constexpr quint8 GreyType = 3;
constexpr quint8 GreyRleType = 11;
constexpr quint8 ColourType = 2;
constexpr quint8 ColourRleType = 10;
constexpr quint8 RlePacket = 0x80;
constexpr size_t GreyPixelBytes = 2;

void AppendPixel(QByteArray& out, const uchar* grey)
{
    // BGRA: the grey value in each colour channel, then its alpha.
    const char pixel[4] = {char(grey[0]), char(grey[0]), char(grey[0]), char(grey[1])};
    out.append(pixel, 4);
}

} // namespace

// The reasons name their class in full: lupdate takes Magick::Blob WidenGreyTarga(...) for a
// member of a class Magick and would file them under a context of their own.
Magick::Blob WidenGreyTarga(const Magick::Blob& file, const QString& fileName)
{
    const auto* data = static_cast<const uchar*>(file.data());
    const size_t size = file.length();
    if (size < HeaderSize)
        return file;
    const quint8 idLength = data[0];
    const quint8 type = data[2];
    const quint8 bitsPerPixel = data[16];
    if ((type != GreyType && type != GreyRleType) || bitsPerPixel != 16)
        return file;
    if (size < HeaderSize + idLength)
        throw PictureError::Damaged(fileName, tavolux::PictureError::tr("in its header"));
    const size_t pixelCount = size_t(data[12] | data[13] << 8) * size_t(data[14] | data[15] << 8);
    const auto cutShort = [&] {
        return PictureError::Damaged(fileName, tavolux::PictureError::tr("in its picture data"));
    };

    QByteArray out(reinterpret_cast<const char*>(data), qsizetype(HeaderSize + idLength));
    out[2] = char(type == GreyType ? ColourType : ColourRleType);
    out[16] = char(32);
    out[17] = char((data[17] & 0xf0) | 8); // the orientation bits stay; 8 alpha bits
    size_t at = HeaderSize + idLength;
    size_t done = 0;
    while (done < pixelCount) {
        size_t count = pixelCount - done;
        size_t stored = count;
        if (type == GreyRleType) {
            if (at >= size)
                throw cutShort();
            const quint8 packet = data[at++];
            out.append(char(packet));
            count = (packet & 0x7f) + 1u;
            stored = (packet & RlePacket) ? 1 : count;
        }
        if (stored > (size - at) / GreyPixelBytes)
            throw cutShort();
        for (size_t i = 0; i < stored; ++i, at += GreyPixelBytes)
            AppendPixel(out, data + at);
        done += count;
    }
    Magick::Blob widened;
    widened.update(out.constData(), static_cast<size_t>(out.size()));
    return widened;
}

} // namespace tavolux
