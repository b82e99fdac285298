#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace tavolux {

// The header that a placeable Windows metafile puts before the metafile itself: the picture's
// bounding box in the file's units, and how many of them make an inch.
struct PlaceableWmfHeader
{
    static constexpr qsizetype Bytes = 22;

    qint64 width;  // in units
    qint64 height; // in units
    int unitsPerInch;

    // The picture's side of length units at perInch dots (or hundredths of a millimetre) an inch,
    // rounded to the nearest, as GDI and an enhanced metafile's frame round it.
    qint64 At(qint64 units, double perInch) const;
};

// The placeable header at the start of the file's bytes; nullopt for a metafile without one.
// unitsPerInch may be 0 in a damaged file.
std::optional<PlaceableWmfHeader> ReadPlaceableWmfHeader(const QByteArray& wmf);

} // namespace tavolux
