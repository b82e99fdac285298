/*
 * Maps a plan made in upright coordinates onto stored rows and columns once, in the constructor,
 * so that a decoder can pass rows exactly as the file stores them. The decoder asks NextRow which
 * row is needed, hands it over through one of the Take methods, and calls Upright after the last
 * one. Rows are looked up by number, so they may come in any order, and rows outside the plan are
 * ignored. The lookups are binary searches and need both position lists ascending.
 */
#include "imaging/core/SampledPicture.h"

#include "imaging/core/PictureLimits.h"
#include "platform/PlainStretch.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace tavolux {

namespace {

// The stored positions along one stored side. upright holds the samples of the upright side
// that runs along it; a mirrored side runs the other way, and its list is still ascending.
std::vector<int> StoredSamples(const std::vector<int>& upright, int storedLength, bool mirrored)
{
    if (!mirrored)
        return upright;
    std::vector<int> stored(upright.size());
    // Reading the list backwards undoes the reversal that mirroring causes: samples {0, 3} on a
    // side of 5 become {1, 4}, not {4, 1}.
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = storedLength - 1 - upright[upright.size() - 1 - i];
    return stored;
}

std::vector<int> Run(int first, int length)
{
    std::vector<int> run(static_cast<std::size_t>(length));
    std::iota(run.begin(), run.end(), first);
    return run;
}

} // namespace

SampledPicture::SampledPicture(QSize stored, Orientation orientation, const GatherPlan& plan,
                               QImage::Format format, const QString& fileName)
    : FOrientation(orientation), FStoredHeight(stored.height())
{
    const QSize upright = UprightSize(stored, orientation);
    const QRect whole(QPoint(0, 0), plan.size);
    // A part may reach beyond the picture; just its overlap is gathered.
    const QRect inside = plan.part.isNull() ? whole : plan.part & whole;
    std::vector<int> across;
    std::vector<int> down;
    if (plan.stretched) {
        across = StretchSamples(upright.width(), plan.size.width(), inside.left(), inside.width());
        down = StretchSamples(upright.height(), plan.size.height(), inside.top(), inside.height());
    } else {
        across = Run(inside.left(), inside.width());
        down = Run(inside.top(), inside.height());
    }
    // The part keeps its full size here: one starting at x = -2 stays at -2 against gathered
    // pixels that start at 0, so Upright adds two blank columns.
    if (!plan.part.isNull())
        FPart = plan.part.translated(-inside.topLeft());
    // Which upright side each stored side runs along, and whether it runs the other way.
    const bool swapped = SwapsSides(orientation);
    // With orientation 6, for example, the sides swap and the rows are mirrored: in a stored
    // picture 3 rows high, upright column 0 is stored row 2.
    const bool columnsMirrored =
        orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool rowsMirrored =
        orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    FColumns = StoredSamples(swapped ? down : across, stored.width(), columnsMirrored);
    FRows = StoredSamples(swapped ? across : down, stored.height(), rowsMirrored);
    FGathered = PictureLimits::AllocatePicture(QSize(int(FColumns.size()), int(FRows.size())),
                                               format, fileName);
    // A damaged file may end before every sampled row arrives; those rows show black, never
    // whatever the memory held.
    FGathered.fill(0);
    FBytesPerPixel = FGathered.depth() / 8;
}

QImage SampledPicture::Upright() const
{
    // The turn comes before the cut because FPart is in upright coordinates.
    const QImage upright = TurnUpright(FGathered, FOrientation);
    // Copying a rectangle that reaches beyond the image fills the rest with 0.
    return FPart.isNull() ? upright : upright.copy(FPart);
}

int SampledPicture::NextRow(int row) const
{
    const auto next = std::lower_bound(FRows.begin(), FRows.end(), row);
    return next == FRows.end() ? FStoredHeight : *next;
}

template <typename Fill> void SampledPicture::Take(int row, Fill fill)
{
    const auto [first, last] = std::equal_range(FRows.begin(), FRows.end(), row);
    for (auto j = first; j != last; ++j) {
        uchar* line = FGathered.scanLine(int(j - FRows.begin()));
        if (j == first)
            fill(line);
        else
            std::memcpy(line, FGathered.constScanLine(int(first - FRows.begin())),
                        std::size_t(FGathered.bytesPerLine()));
    }
}

void SampledPicture::TakeRow(int row, const uchar* pixels)
{
    Take(row, [&](uchar* line) { SampleRow(pixels, FColumns, FBytesPerPixel, line); });
}

void SampledPicture::TakeSampledRow(int row, const uchar* pixels)
{
    Take(row, [&](uchar* line) {
        std::memcpy(line, pixels, FColumns.size() * std::size_t(FBytesPerPixel));
    });
}

void SampledPicture::TakeRowPart(int row, const uchar* pixels, int first, int step)
{
    const auto [top, bottom] = std::equal_range(FRows.begin(), FRows.end(), row);
    for (auto j = top; j != bottom; ++j) {
        uchar* line = FGathered.scanLine(int(j - FRows.begin()));
        for (std::size_t i = 0; i < FColumns.size(); ++i) {
            const int offset = FColumns[i] - first;
            // With first 4 and step 4, column 12 takes pixels[2]. Column 0 has offset -4, which
            // also divides evenly, so the sign must be tested too.
            if (offset >= 0 && offset % step == 0)
                std::memcpy(line + FBytesPerPixel * qsizetype(i),
                            pixels + FBytesPerPixel * qsizetype(offset / step),
                            std::size_t(FBytesPerPixel));
        }
    }
}

} // namespace tavolux
