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

// Work that a small file can ask for without holding the data for it. Each is refused, before the
// work is done, with a message that names the limit.
// Records of a metafile: drawing one costs at least a pass over its data.
inline constexpr qint64 MaxMetafileRecords = 100'000;
// Chunks of the PNG images inside an icon or MNG file, all its images together: Qt's readers walk
// each of them, and an icon's entries may all point at the same bytes.
inline constexpr qint64 MaxEmbeddedChunks = 100'000;
// Drawing elements times the picture's pixels: a full-picture fill per element is what an element
// may cost. Qt draws a converted enhanced metafile at about a gigapixel a second; ImageMagick draws
// a Windows metafile's shapes at about ten megapixels a second, so its bound is much lower.
inline constexpr qint64 MaxSvgDrawingWork = 2'000'000'000;
inline constexpr qint64 MaxWmfDrawingWork = 30'000'000;
// The bitmaps inside one enhanced metafile, all together, as they are decoded, cut and composed:
// half a second and 300 MB for this many pixels.
inline constexpr qint64 MaxMetafileBitmapPixels = 40'000'000;
// Progressive JPEG scans: an encoder writes about ten, each a pass over the whole picture.
inline constexpr int MaxJpegScans = 100;
// One chunk of a PNG file, or libjpeg's working memory: what a picture of MaxPixels needs.
inline constexpr qint64 MaxPngChunkBytes = 8'000'000;
inline constexpr qint64 MaxJpegMemoryBytes = MaxPixels * 3 * 2;
// The largest buffer that a decoder allocates at once besides the picture (a TIFF strip or tile):
// a picture of the largest size at 64 bits a pixel.
inline constexpr qint64 MaxBufferBytes = MaxPixels * 8;
// Below that, the buffers hold no more than the picture's data needs, or this much for a small
// picture: a 1 x 1 picture declared in tiles of 8192 x 8192 pixels is refused, not given 512 MB,
// while a small one in tiles of up to 2048 x 2048 pixels of 16 bytes, and their rows, loads.
inline constexpr qint64 SmallBufferBytes = 80'000'000;
// Processor time for one file where a library cannot be bounded otherwise (ImageMagick's coders);
// more in the tests' sanitized builds, where the program's own part runs several times slower.
#ifdef TAVOLUX_SANITIZED
inline constexpr int DecodeCpuSeconds = 8;
#else
inline constexpr int DecodeCpuSeconds = 3;
#endif
// ImageMagick's pixel cache (16 bits a channel, four channels), which is held in memory only,
// never in a file on disk.
inline constexpr qint64 MagickCacheBytes = MaxPixels * 8;

// Lets Qt's readers allocate a picture of MaxPixels, also at 64 bits per pixel. Idempotent.
void RaiseQtAllocationLimit();

// How a picture is read, which decides its limit: held whole (MaxPixels) or scaled while it is
// read (MaxStreamedPixels).
enum class Reading
{
    Whole,
    Scaled
};

// Throws PictureError when width x height is not a picture that the program takes. The message
// names the limit and the way of reading behind it, in the same words for every format.
void CheckDeclaredSize(qint64 width, qint64 height, const QString& fileName,
                       Reading reading = Reading::Whole);

// Whether the plain stretch can make a picture of this size.
bool CanStretchTo(QSize size);

// A new picture of the given size; throws PictureError when memory for it cannot be had.
QImage AllocatePicture(QSize size, QImage::Format format, const QString& fileName);

} // namespace PictureLimits
} // namespace tavolux
