#pragma once

#include "imaging/core/DecodeBudget.h"
#include "imaging/formats/metafile/EmfHeader.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

namespace tavolux {

// How this platform draws metafiles, once the loader has read and checked their headers and
// records and sized the picture: on Linux through the converter emf2svg-conv and ImageMagick's
// WMF reader, on Windows by GDI. Both throw PictureError naming fileName.

// Draws the enhanced metafile emf, whose header is header, into picture (premultiplied ARGB, all
// transparent), its frame filling the rectangle drawn of the picture; what the records do not
// cover stays transparent. The program's own work on the bitmaps inside is charged to budget.
void DrawEmf(const QByteArray& emf, const EmfHeader& header, QImage& picture, const QRectF& drawn,
             const QString& fileName, DecodeBudget& budget);

// Draws the Windows metafile at path, whose bytes are wmf, at 96 dots per inch with its
// transparency. checkSize is shown the picture's size before it is drawn, and may refuse it.
QImage DrawWmf(const QString& path, const QByteArray& wmf, const QString& fileName,
               DecodeBudget& budget, const std::function<void(QSize)>& checkSize);

} // namespace tavolux
