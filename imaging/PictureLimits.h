#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace tavolux {

// Every bound on what a picture file may ask of the program lives here, so that each decoder
// refuses an oversized file from its declared size, before it allocates the pixels.
namespace PictureLimits {

// Pictures decoded whole: a 100-megapixel photo still loads; a 32-bit copy of it takes 400 MB.
inline constexpr qint64 MaxPixels = 100'000'000;
// Pictures stretched while they are read (JPEG, PNG) keep only the sampled pixels, so their
// memory does not grow with their size; this bounds the time that reading them takes.
inline constexpr qint64 MaxStreamedPixels = 1'000'000'000;
// A PNG file inflates to this much picture data at most (before any conversion): a small file
// that would inflate to more is refused instead of being read for minutes.
inline constexpr qint64 MaxPngDataBytes = 3'000'000'000;
// The largest file that is read into memory for a decoder that works on a memory copy.
inline constexpr qint64 MaxFileBytes = 1'000'000'000;
// The metafile converter is a separate process; it gets this long and may write this much SVG.
inline constexpr int ConverterTimeLimitMs = 10'000;
inline constexpr qint64 ConverterOutputBytes = 64'000'000;
// Metafiles are drawn at this resolution.
inline constexpr int MetafileDotsPerInch = 96;

// Lets Qt's readers allocate a picture of MaxPixels, also at 64 bits per pixel. Idempotent.
void RaiseQtAllocationLimit();

// Throws PictureError when width x height is not a picture that the program takes, naming the
// limit in megapixels.
void CheckDeclaredSize(qint64 width, qint64 height, const QString& fileName,
                       qint64 maxPixels = MaxPixels);

// Whether the plain stretch can make a picture of this size.
bool CanStretchTo(QSize size);

// A new picture of the given size; throws PictureError when memory for it cannot be had.
QImage AllocatePicture(QSize size, QImage::Format format, const QString& fileName);

} // namespace PictureLimits
} // namespace tavolux
