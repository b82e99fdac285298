#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace tavolux {

// Every bound on what a picture file may ask of the program lives here, so that each decoder
// refuses an oversized file from its declared size, before it allocates the pixels.
namespace PictureLimits {

// A 100-megapixel photo still loads; a 32-bit copy of it takes 400 MB.
inline constexpr qint64 MaxPixels = 100'000'000;
// The largest file that is read into memory for a decoder that works on a memory copy.
inline constexpr qint64 MaxFileBytes = 1'000'000'000;
// The metafile converter is a separate process; it gets this long and may write this much SVG.
inline constexpr int ConverterTimeLimitMs = 20'000;
inline constexpr qint64 ConverterOutputBytes = 64'000'000;
// Metafiles are drawn at this resolution.
inline constexpr int MetafileDotsPerInch = 96;

// Lets Qt's readers allocate a picture of MaxPixels, also at 64 bits per pixel. Idempotent.
void RaiseQtAllocationLimit();

// Throws PictureError when width x height is not a picture that the program takes.
void CheckDeclaredSize(qint64 width, qint64 height, const QString& fileName);

// A new picture of the given size; throws PictureError when memory for it cannot be had.
QImage AllocatePicture(QSize size, QImage::Format format, const QString& fileName);

} // namespace PictureLimits
} // namespace tavolux
