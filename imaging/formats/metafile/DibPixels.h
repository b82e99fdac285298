#pragma once

#include "imaging/core/DecodeBudget.h"
#include "imaging/core/PictureError.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace tavolux {

// The rows of a bitmap that a SETDIBITSTODEVICE record carries: `count` rows from `first`, counted
// from the bitmap's bottom row, as GDI counts them whichever way the rows are stored; a top-down
// band holds its top row first.
struct DibBand
{
    qint64 first = 0;
    qint64 count = 0;
};

// A device-independent bitmap as a metafile's bitmap records carry it: its header (and colour
// table) and its pixel data, each a part of the record. A record drawn with DIB_PAL_COLORS has a
// colour table of 16-bit indices into the logical palette selected when it is drawn, given here;
// otherwise the table holds the colours themselves. A record may carry only a band of the rows.
struct DibParts
{
    QByteArrayView info;
    QByteArrayView bits;
    const std::vector<QRgb>* selectedPalette = nullptr;
    std::optional<DibBand> band = std::nullopt;
};

// What a bitmap's own alpha means to the record that draws it: only ALPHABLEND blends by it; the
// other records copy the colours, and the fourth byte of a 32-bit pixel is then mostly 0.
enum class DibAlpha
{
    Kept,
    Ignored,
};

// The bitmap's pixels, upright, as ARGB32: 1, 4, 8, 16, 24 or 32 bits a pixel, with a colour table
// or bit fields, RLE4 and RLE8 (pixels that the runs skip are transparent, as they leave what is
// drawn below), and JPEG or PNG payloads read by the program's own readers. The rows outside a
// band are transparent too; a band is ignored by run-length and JPEG or PNG bitmaps, which GDI
// reads whole. All other pixels are opaque unless their alpha is kept. 2 bits a pixel is a layout
// of Windows CE's alone, which the desktop's GDI does not draw.
//
// A null image for a bitmap that does not fit its parts or is of no layout a bitmap can have: the
// record is then left undrawn. The bitmap's declared pixels are charged to the decode's budget of
// metafile bitmap pixels; throws PictureError naming fileName when they are over it, before
// anything is allocated for them.
QImage DecodeDib(DibParts dib, DibAlpha alpha, DecodeBudget& budget, const QString& fileName);

// The error for a bitmap of width x height pixels that is over the metafile's budget.
PictureError BitmapsTooLarge(qint64 width, qint64 height, const QString& fileName);

} // namespace tavolux
