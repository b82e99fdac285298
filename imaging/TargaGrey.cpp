#include "imaging/TargaGrey.h"

#include <QByteArray>

namespace tavolux {

namespace {

constexpr int HeaderSize = 18;
constexpr quint8 GreyType = 3;
constexpr quint8 GreyRleType = 11;
constexpr quint8 ColourType = 2;
constexpr quint8 ColourRleType = 10;
constexpr quint8 RlePacket = 0x80;

void AppendPixel(QByteArray& out, const uchar* grey)
{
    // BGRA: the grey value in each colour channel, then its alpha.
    const char pixel[4] = {char(grey[0]), char(grey[0]), char(grey[0]), char(grey[1])};
    out.append(pixel, 4);
}

} // namespace

Magick::Blob WidenGreyTarga(const Magick::Blob& file)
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
    const size_t pixelCount = size_t(data[12] | data[13] << 8) * size_t(data[14] | data[15] << 8);

    QByteArray out(reinterpret_cast<const char*>(data), HeaderSize + idLength);
    out[2] = char(type == GreyType ? ColourType : ColourRleType);
    out[16] = char(32);
    out[17] = char((data[17] & 0xf0) | 8); // the orientation bits stay; 8 alpha bits
    size_t at = HeaderSize + idLength;
    size_t done = 0;
    // A file that ends early is widened as far as it goes, and ImageMagick finds it cut short.
    while (done < pixelCount && at < size) {
        size_t count = pixelCount - done;
        size_t stored = count;
        if (type == GreyRleType) {
            const quint8 packet = data[at++];
            out.append(char(packet));
            count = (packet & 0x7f) + 1u;
            stored = (packet & RlePacket) ? 1 : count;
        }
        for (size_t i = 0; i < stored && at + 2 <= size; ++i, at += 2)
            AppendPixel(out, data + at);
        done += count;
    }
    Magick::Blob widened;
    widened.update(out.constData(), static_cast<size_t>(out.size()));
    return widened;
}

} // namespace tavolux
