/*
 * Checks and converts pictures as they come in, so reading one out is a bounds check and an
 * assignment.
 */
#include "ui/ImageList.h"

#include "platform/Bitmap.h"

#include <stdexcept>

namespace tavolux {

TImageList::TImageList(QSize imageSize) : FImageSize(imageSize) {}

void TImageList::Add(const QImage& image)
{
    if (image.size() != FImageSize)
        throw std::invalid_argument("A picture of the wrong size was added to an image store.");
    // Converting here drops any alpha channel and makes every stored picture 24 bits per pixel.
    FImages.push_back(image.convertToFormat(QImage::Format_RGB888));
}

void TImageList::GetBitmap(int index, TBitmap& target) const
{
    if (index < 0 || index >= Count())
        return;
    target.Assign(FImages[static_cast<std::size_t>(index)]);
}

} // namespace tavolux
