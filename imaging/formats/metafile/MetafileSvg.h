#pragma once

#include "imaging/formats/metafile/GdiStretch.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tavolux {

// The SVG that Qt draws for an enhanced metafile, rebuilt from the converter's output so that it
// holds only what a metafile needs: shapes, text, groups, clipping, patterns and gradients, with
// their geometry and paint. Everything else (the converter's images, <use>, links, scripts, styles
// sheets, references outside the document) is left out, and the writer escapes every text. Text
// runs are put back from `texts` in place of the converter's placeholders (see
// EmfConverterInput), and the program's own `pictures` in place of their one-pixel stand-ins
// (see EmfBitmapRecords), as PNG data written here, each stretched in its mode of stretchModes
// (COLORONCOLOR for those it does not reach).
//
// Throws PictureError naming fileName when the converter's output is not well-formed SVG of the
// converter's shape (a document type, entities, nesting deeper than a metafile's), when drawing
// its shapes at the picture's size is more work than PictureLimits::MaxSvgDrawingWork, each
// shape charged the part of the picture that it covers (a text the squares of its letters), or
// when a shape is many times larger than the picture.
QByteArray RebuildMetafileSvg(const QByteArray& svg, const QStringList& texts,
                              const QList<QImage>& pictures, const QList<StretchMode>& stretchModes,
                              QSize picture, const QString& fileName);

} // namespace tavolux
