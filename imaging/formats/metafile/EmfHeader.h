#pragma once

#include "imaging/core/DecodeBudget.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

namespace tavolux {

// What an enhanced metafile's header tells about the picture: its size at the metafile
// resolution (from the frame, in 0.01 mm), the frame in the reference device's pixels relative to
// the top-left of the bounds, and the width of the bounds (in device pixels) that the records'
// drawing spans.
struct EmfHeader
{
    QSize picture;
    QRectF frame;
    qint64 boundsWidth;
};

// The bytes of the header that ReadEmfHeader reads.
inline constexpr qsizetype EmfHeaderBytes = 88;

// Reads the header at the start of the file's bytes. Throws PictureError naming fileName when they
// do not start with one, or when the picture is larger than the program's limits.
EmfHeader ReadEmfHeader(const QByteArray& emf, const QString& fileName);

// Walks the records up to the end-of-file record: each must fit the file, and each is charged to
// the budget. Throws PictureError naming fileName otherwise.
void CheckEmfRecords(const QByteArray& emf, const QString& fileName, DecodeBudget& budget);

} // namespace tavolux
