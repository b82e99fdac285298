#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tavolux {

// A preview of a picture file, at most box in size and fitted into it with its aspect ratio
// (a smaller picture keeps its own size), read without the whole picture in memory where the
// format allows: JPEG by DCT scaling, PNG, netpbm and uncompressed BMP row by row, stretched while
// read; Qt's readers at their scaled size. Formats that only decode whole are previewed only when
// small (at most PreviewMaxPixels, or PreviewMaxFileBytes where the size is not known beforehand).
// Returns a null image for a file that gives no preview. Safe to run on a worker thread. Throws
// PictureError for a file that cannot be read.
QImage DecodePreview(const QString& path, QSize box);

inline constexpr qint64 PreviewMaxPixels = 16'000'000;
inline constexpr qint64 PreviewMaxFileBytes = 4'000'000;

} // namespace tavolux
