/*
 * Resamples an ARGB32 picture to a new size. When neither side shrinks, or the mode keeps single
 * pixels, the plain stretch does it all. Otherwise the source ranges of the columns and rows are
 * worked out once, and each target pixel combines the block of source pixels where its two ranges
 * cross.
 */
#include "imaging/formats/metafile/GdiStretch.h"

#include "platform/PlainStretch.h"

#include <vector>

namespace tavolux {

namespace {

constexpr quint32 White = 0xFFFFFF;

// The source pixels [first, end) that make each pixel of a side of targetLength: on a side that
// shrinks, each source pixel goes to one target pixel; on one that grows, each target pixel takes
// the source pixel under its centre.
struct Span
{
    int first;
    int end;
};

std::vector<Span> Spans(int sourceLength, int targetLength)
{
    std::vector<Span> spans;
    if (targetLength >= sourceLength) {
        for (const int sample : StretchSamples(sourceLength, targetLength))
            spans.push_back({sample, sample + 1});
        return spans;
    }
    // Each range ends where the next begins, and none is empty because the source is longer: 5
    // pixels to 2 give [0, 2) and [2, 5). The 64-bit t keeps the products from overflowing int.
    for (qint64 t = 0; t < targetLength; ++t)
        spans.push_back(
            {int(t * sourceLength / targetLength), int((t + 1) * sourceLength / targetLength)});
    return spans;
}

} // namespace

QImage GdiStretch(const QImage& picture, QSize size, StretchMode mode)
{
    // One shrinking side is enough; the other may grow, its ranges then being one pixel long.
    const bool shrinks = size.width() < picture.width() || size.height() < picture.height();
    if (mode == StretchMode::ColorOnColor || !shrinks)
        return PlainStretch(picture, size.width(), size.height());
    QImage stretched(size, QImage::Format_ARGB32);
    if (stretched.isNull())
        return {};
    const std::vector<Span> columns = Spans(picture.width(), size.width());
    const std::vector<Span> rows = Spans(picture.height(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(stretched.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The neutral start for each operation: all ones for AND, zero for OR.
            quint32 combined = mode == StretchMode::BlackOnWhite ? White : 0;
            qint64 red = 0, green = 0, blue = 0, count = 0;
            for (int row = rows[size_t(y)].first; row < rows[size_t(y)].end; ++row) {
                const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
                for (int column = columns[size_t(x)].first; column < columns[size_t(x)].end;
                     ++column) {
                    const QRgb pixel = in[column];
                    if (qAlpha(pixel) == 0)
                        continue;
                    ++count;
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                    combined =
                        mode == StretchMode::BlackOnWhite ? combined & pixel : combined | pixel;
                }
            }
            // Testing the count first also keeps the average from dividing by zero. Any pixel that
            // was counted comes out fully opaque, whatever its source alpha.
            if (count == 0)
                out[x] = qRgba(0, 0, 0, 0);
            else if (mode == StretchMode::Halftone)
                out[x] = qRgb(int(red / count), int(green / count), int(blue / count));
            else
                out[x] = 0xFF000000 | (combined & White);
        }
    }
    return stretched;
}

} // namespace tavolux
