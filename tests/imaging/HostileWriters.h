#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>

namespace tavolux::test {

// Small files that ask a decoder for far more work or memory than their size holds, written
// byte by byte so that no tool's checks stand between them and the decoder.

// A progressive JPEG of the given size, its few real scans followed by `extraScans` empty
// refinement scans of its first component.
QByteArray JpegWithEmptyScans(const QByteArray& progressiveJpeg, int extraScans);

// A 1 x 1 PNG with a text chunk that claims 2^31 - 1 bytes, then the end of the file.
QByteArray PngWithHugeTextChunk();

// A 1 x 1 grey PNG of `chunks` chunks in all: its header, data and end, and between them empty
// chunks of a private kind.
QByteArray PngWithChunks(int chunks);

// An icon file holding the given PNGs, with `entriesEach` directory entries pointing at each.
QByteArray IcoHoldingPngs(const QList<QByteArray>& pngs, int entriesEach = 1);

// An MNG whose header declares a frame x frame picture and whose one image declares inner x inner.
QByteArray MngWithInnerImage(int frame, int inner);

// A grey TIFF of width x height pixels in one deflated strip.
QByteArray DeflatedTiff(QSize size);

// An uncompressed grey TIFF of one row: the given samples (little-endian, `bits` each) of the
// given TIFF sample format (1 unsigned, 2 signed, 3 floating point).
QByteArray GreyTiffRow(const QByteArray& samples, int bits, int sampleFormat);

// An 8-bit RGB TIFF of three samples a pixel whose ExtraSamples tag claims one of them as alpha
// (which libtiff admits), the given pixels row by row, interleaved or in a plane each.
QByteArray RgbTiffClaimingAlpha(QSize size, const QList<QRgb>& pixels, bool planar);

// An 8-bit RGB TIFF of width x height pixels in one tile of the given size, whose data holds
// only a few bytes.
QByteArray TiledTiff(QSize size, QSize tile);

// A JPEG 2000 code stream that declares a grey width x height picture and holds no data for it.
QByteArray J2kHeaderOnly(QSize size);

// A DirectDraw Surface header (128 bytes) declaring DXT1 data of width x height, without the data.
QByteArray DdsHeaderOnly(QSize size);

// Files with what no tool here writes, byte by byte as well.

// An 8-bit RGB PNG of the picture's pixels; exif (HandMadeFiles.h), when given, goes into an eXIf
// chunk before the picture data.
QByteArray RgbPng(const QImage& picture, const QByteArray& exif = {});

} // namespace tavolux::test
