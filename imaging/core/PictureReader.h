#pragma once

#include "imaging/core/DecodeBudget.h"
#include "imaging/core/DecodedPicture.h"
#include "imaging/core/ExifOrientation.h"
#include "imaging/core/PictureTarget.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <algorithm>

namespace tavolux {

// The file that a reader reads, as the loader found it.
struct PictureSource
{
    QString path;
    QString fileName; // the only name a message may show
    qint64 bytes;
    // The registration's format: a Qt format name, an ImageMagick coder, a netpbm kind; empty for
    // the readers that read one format.
    QByteArray format;
};

// What a reader learns from a file before its pixels, and what it can do while it decodes them:
// everything the loader needs to apply the limits and plan the decode.
struct PictureHeader
{
    // The stored picture's size; invalid when the format tells it only while decoding (the
    // reader then checks it there, against the budget's limits).
    QSize stored;
    Orientation orientation = Upright;
    // Stretches to a target size, or cuts a crop, while it reads, keeping only the sampled pixels.
    bool streams = false;
    // Reads straight at a smaller size (Qt's scaled reading), for a preview.
    bool scales = false;
    // Holds the whole picture on the way even when it streams (a progressive JPEG's coefficients).
    bool holdsWhole = false;
    // The decode's time grows with the file, whatever the picture's size (a converter,
    // ImageMagick).
    bool costFollowsFile = false;
    // The picture data that the decode inflates (PNG, TIFF), in bytes; 0 when it is not known.
    qint64 dataBytes = 0;
    // The buffers that the decode allocates besides the picture (a strip, a tile), which may be
    // no larger than the picture's data needs (PictureLimits::SmallBufferBytes).
    qint64 bufferBytes = 0;
    // The fewest bytes that a file holding the whole picture has.
    qint64 leastFileBytes = 0;
};

// A size that a file declares in sides wider than int: a side beyond int stands at the largest
// int, which the limits refuse.
inline QSize DeclaredSize(quint64 width, quint64 height)
{
    constexpr quint64 largest = 0x7fffffff;
    return QSize(int(std::min(width, largest)), int(std::min(height, largest)));
}

// How the loader has the reader decode: the plan it gathers by (the target's size or crop, or the
// whole upright picture), whether it is for a preview, and the budget of what the reader finds only
// while decoding.
struct DecodePlan
{
    GatherPlan gather;
    bool preview;
    DecodeBudget& budget;
};

// One format family's reader, made afresh for each file. The loader asks for the header first,
// applies every limit to it, and only then has the reader decode. ReadHeader allocates nothing and
// loops over nothing in proportion to a value that the file declares. Both throw PictureError.
class PictureReader
{
public:
    virtual ~PictureReader() = default;
    virtual PictureHeader ReadHeader(const PictureSource& source) = 0;
    virtual DecodedPicture Decode(const DecodePlan& plan) = 0;
};

} // namespace tavolux
