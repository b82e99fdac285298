#pragma once

#include <QString>

namespace tavolux {

// Which reader reads a file type, and whether the picture keeps its transparency. Pictures that
// do not keep it are made opaque: each pixel shows the colour stored for it, whatever its alpha.
struct ReaderChoice
{
    const char* key;    // the reader's key in the reader table (ReaderTable.h)
    const char* format; // Qt format name, ImageMagick coder or netpbm kind; "" for the others
    bool keepsTransparency;
};

// One registration: a file extension (lower case, no dot), its description and its reader.
struct PictureFormat
{
    QString extension;
    QString description;
    ReaderChoice reader;
};

} // namespace tavolux
