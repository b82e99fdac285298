#pragma once

#include "imaging/ExifOrientation.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace tavolux {

// The pixels of a stored picture that the plain stretch of its upright picture to a target size
// samples, gathered while a decoder reads the stored picture row by row, so that the whole
// picture is never held. The gathered pixels are kept in the stored orientation, and turned
// upright at the end. With the target at the upright picture's size it is a whole decode.
class SampledPicture
{
public:
    // Throws PictureError when memory for the target cannot be had.
    SampledPicture(QSize stored, Orientation orientation, QSize target, QImage::Format format,
                   const QString& fileName);

    // The first stored row at or after row that the stretch samples, or the stored height.
    int NextRow(int row) const;
    int StoredHeight() const { return FStoredHeight; }

    // Takes stored row row, whose pixels are in the format given, if the stretch samples it.
    void TakeRow(int row, const uchar* pixels);
    // Takes the part of stored row row that holds columns first, first + step, ... (one pass of
    // an interlaced picture): pixels[k] is column first + k * step.
    void TakeRowPart(int row, const uchar* pixels, int first, int step);

    // The gathered pixels, in the stored orientation, for conversions in place.
    QImage& Gathered() { return FGathered; }
    QImage Upright() const { return TurnUpright(FGathered, FOrientation); }

private:
    Orientation FOrientation;
    int FStoredHeight;
    int FBytesPerPixel;
    QImage FGathered;
    // Gathered pixel (i, j) is stored pixel (FColumns[i], FRows[j]); both ascend.
    std::vector<int> FColumns;
    std::vector<int> FRows;
};

} // namespace tavolux
