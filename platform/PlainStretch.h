#pragma once

#include <QImage>
#include <QtGlobal>

#include <vector>

namespace tavolux {

// The plain stretch: every pixel of the stretched picture takes the colour of the source pixel
// under its centre, so pixels are repeated or dropped, never blended. Along a side of
// sourceLength pixels stretched to targetLength, target pixel t shows source pixel
// ((2t + 1) * sourceLength) div (2 * targetLength), in exact integer arithmetic at every size.
// The decoders that stretch while they read use the same rule, so that their pictures are those
// of a whole decode followed by the stretch.
std::vector<int> StretchSamples(int sourceLength, int targetLength);
// The same for just the target pixels first, first + 1, ..., first + count - 1.
std::vector<int> StretchSamples(int sourceLength, int targetLength, int first, int count);

// Copies the sampled pixels of one row: target[i] = source[columns[i]], each pixel
// bytesPerPixel bytes.
void SampleRow(const uchar* source, const std::vector<int>& columns, int bytesPerPixel,
               uchar* target);

// The picture stretched to width x height, in the picture's own format (pictures of fewer than
// 8 bits per pixel come out in 32 bits). A null image when that much memory cannot be had.
QImage PlainStretch(const QImage& picture, int width, int height);

} // namespace tavolux
