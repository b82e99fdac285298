#pragma once

#include <QString>

namespace tavolux {

// The families of decoders behind the registry's entries.
enum class PictureDecoder
{
    QtReader, // Qt's QImageReader with the format forced
    Jpeg,     // libjpeg-turbo
    Png,      // libpng
    Netpbm,   // PBM, PGM and PPM, read by the program itself
    Bmp,      // Windows bitmaps: uncompressed ones read by the program itself, the others by Qt
    Tiff,     // libtiff
    Dds,      // DX10 files here, the others by ImageMagick
    Magick,   // ImageMagick with the coder forced
    Wmf,      // Windows metafile, drawn by ImageMagick
    Emf       // Enhanced metafile, converted to SVG by a separate process
};

// Which decoder reads a file type, and whether the picture keeps its transparency. Pictures that
// do not keep it are made opaque: each pixel shows the colour stored for it, whatever its alpha.
struct PictureReader
{
    PictureDecoder decoder;
    const char* format; // Qt format name or ImageMagick coder; unused by the others
    bool keepsTransparency;
};

// One registration: a file extension (lower case, no dot), its description and its reader.
struct PictureFormat
{
    QString extension;
    QString description;
    PictureReader reader;
};

} // namespace tavolux
