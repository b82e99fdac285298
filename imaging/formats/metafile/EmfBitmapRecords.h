#pragma once

#include "imaging/core/DecodeBudget.h"
#include "imaging/formats/metafile/GdiStretch.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace tavolux {

// The bitmaps of an enhanced metafile, decoded by the program, and the copy of the file that the
// converter gets instead. The converter would copy a bitmap's bytes into its SVG as it found them
// (and read them past their record if the file told it to), so its copy holds none: each drawn
// bitmap becomes a STRETCHDIBITS record of one pixel at the bitmap's destination whose colour
// names the picture (BitmapMarker), and the rebuilt SVG puts the program's own picture where the
// converter drew that pixel (and its corner marker). The converter's coordinate mapping (mapping
// modes, world transforms, clipping) thus places the picture exactly as it places the file's
// shapes.
//
// Raster operations are composed on the program's side: consecutive bitmap records over the same
// destination (the masked pair SRCAND then SRCPAINT, or SRCPAINT then SRCAND, or XOR-AND-XOR)
// become one picture, each pixel of which either keeps what is drawn below (transparent) or
// replaces it (opaque). Any ternary raster operation is evaluated, with the selected solid
// brush as its pattern (MERGECOPY); a pixel whose result depends on what is below in another way
// (SRCINVERT alone over a colour, DSTINVERT) is shown as it would be over white paper.
struct EmfBitmaps
{
    QByteArray emf;         // the converter's copy
    QList<QImage> pictures; // ARGB32, indexed by marker
    // How each picture is stretched: the mode that the file set before the picture's first
    // record, COLORONCOLOR for ALPHABLEND, which takes no other.
    QList<StretchMode> stretchModes;
};

// The pixels of the bitmaps as they are decoded, cut and composed are charged to the decode's
// budget of metafile bitmap pixels. Throws PictureError naming fileName when they are over it, or
// for a record that does not fit the file. A bitmap record whose parts do not fit the record is
// left out of the copy and undrawn.
EmfBitmaps TakeEmfBitmaps(const QByteArray& emf, const QString& fileName, DecodeBudget& budget);

// The colour of the one-pixel stand-in for pictures[index], and back; -1 for none. The converter
// maps a record's extents as though they were a point, adding the window's origin, so a picture's
// size is not taken from its stand-in: another stand-in (a corner marker) just before it sits at
// the far corner of the destination, and the picture spans the two, mirrored where the mapping
// turns them round.
QRgb BitmapMarker(qsizetype index);
qsizetype BitmapOfMarker(QRgb colour);
QRgb BitmapCornerMarker(qsizetype index);
qsizetype BitmapOfCornerMarker(QRgb colour);

} // namespace tavolux
