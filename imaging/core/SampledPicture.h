#pragma once

#include "imaging/core/ExifOrientation.h"
#include "imaging/core/PictureTarget.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace tavolux {

// The pixels of a stored picture that a gathering plan takes (those that the plain stretch of its
// upright picture to the plan's size samples, or all of them, and of those only the plan's part's),
// gathered while a decoder reads the stored picture row by row, so that neither the whole picture
// nor the whole stretch is ever held. The gathered pixels are kept in the stored orientation, and
// turned upright at the end. With the plan at the upright picture's size it is a whole decode.
class SampledPicture
{
public:
    // Throws PictureError when memory for the gathered pixels cannot be had.
    SampledPicture(QSize stored, Orientation orientation, const GatherPlan& plan,
                   QImage::Format format, const QString& fileName);

    // The first stored row at or after row that the stretch samples, or the stored height.
    int NextRow(int row) const;
    int StoredHeight() const { return FStoredHeight; }

    // Takes stored row row, whose pixels are in the format given, if the stretch samples it.
    void TakeRow(int row, const uchar* pixels);
    // The stored columns that the plan samples, ascending, one for each gathered column.
    const std::vector<int>& Columns() const { return FColumns; }
    // Takes stored row row given as its sampled pixels alone: pixels[i] is stored column
    // Columns()[i], for a decoder that converts no other pixels.
    void TakeSampledRow(int row, const uchar* pixels);
    // Takes the part of stored row row that holds columns first, first + step, ... (one pass of
    // an interlaced picture): pixels[k] is column first + k * step.
    void TakeRowPart(int row, const uchar* pixels, int first, int step);

    // The gathered pixels, in the stored orientation, for conversions in place.
    QImage& Gathered() { return FGathered; }
    // The upright picture, or the plan's part of it.
    QImage Upright() const;

private:
    // Fills the gathered rows of stored row row: the first through fill, the others as copies.
    template <typename Fill> void Take(int row, Fill fill);

    Orientation FOrientation;
    int FStoredHeight;
    int FBytesPerPixel;
    QImage FGathered;
    // For a part: where it lies, relative to the upright gathered pixels.
    QRect FPart;
    // Gathered pixel (i, j) is stored pixel (FColumns[i], FRows[j]); both ascend.
    std::vector<int> FColumns;
    std::vector<int> FRows;
};

} // namespace tavolux
