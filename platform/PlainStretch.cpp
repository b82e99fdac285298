/*
 * Scales a picture by first working out which source column and row each target pixel shows, then
 * copying pixels through those two tables. PlainStretch builds both with StretchSamples and passes
 * the column table to SampleRow for each row it has to sample. No state is kept between calls.
 */
#include "platform/PlainStretch.h"

#include <cstring>

namespace tavolux {

std::vector<int> StretchSamples(int sourceLength, int targetLength)
{
    return StretchSamples(sourceLength, targetLength, 0, targetLength);
}

std::vector<int> StretchSamples(int sourceLength, int targetLength, int first, int count)
{
    // A negative count gives an empty table.
    std::vector<int> samples(static_cast<std::size_t>(std::max(count, 0)));
    const qint64 doubledTarget = 2 * qint64{targetLength};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const qint64 t = first + qint64(i);
        // Stretching 3 pixels to 5 gives 0, 0, 1, 2, 2: the last is 9 * 3 / 10. As 2t + 1 stays
        // below 2 * targetLength, no index reaches sourceLength.
        samples[i] = static_cast<int>((2 * t + 1) * sourceLength / doubledTarget);
    }
    return samples;
}

void SampleRow(const uchar* source, const std::vector<int>& columns, int bytesPerPixel,
               uchar* target)
{
    switch (bytesPerPixel) {
    case 4: {
        auto* out = reinterpret_cast<quint32*>(target);
        const auto* in = reinterpret_cast<const quint32*>(source);
        for (const int column : columns)
            *out++ = in[column];
        return;
    }
    case 3:
        for (const int column : columns) {
            const uchar* pixel = source + 3 * qsizetype(column);
            target[0] = pixel[0];
            target[1] = pixel[1];
            target[2] = pixel[2];
            target += 3;
        }
        return;
    default:
        for (const int column : columns) {
            std::memcpy(target, source + bytesPerPixel * qsizetype(column), bytesPerPixel);
            target += bytesPerPixel;
        }
    }
}

QImage PlainStretch(const QImage& picture, int width, int height)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    // Below 8 bits several pixels share a byte, which SampleRow cannot address.
    const QImage source =
        picture.depth() < 8 ? picture.convertToFormat(QImage::Format_RGB32) : picture;
    QImage stretched(width, height, source.format());
    if (stretched.isNull())
        return {};
    // Indexed pixels are copied as bare indices, so they need the source's table to keep their
    // colours.
    stretched.setColorTable(source.colorTable());
    const int bytesPerPixel = source.depth() / 8;
    const std::vector<int> columns = StretchSamples(source.width(), width);
    const std::vector<int> rows = StretchSamples(source.height(), height);
    for (int y = 0; y < height; ++y) {
        // When enlarging, neighbouring rows often show the same source row, so the finished row
        // above is copied whole.
        if (y > 0 && rows[y] == rows[y - 1])
            std::memcpy(stretched.scanLine(y), stretched.constScanLine(y - 1),
                        std::size_t(stretched.bytesPerLine()));
        else
            SampleRow(source.constScanLine(rows[y]), columns, bytesPerPixel, stretched.scanLine(y));
    }
    return stretched;
}

} // namespace tavolux
