#pragma once

#include <QImage>
#include <QSize>

#include <vector>

namespace tavolux {

class TBitmap;

// A store of equally sized pictures, read out by index into a bitmap.
class TImageList
{
public:
    explicit TImageList(QSize imageSize);

    QSize ImageSize() const { return FImageSize; }
    int Count() const { return static_cast<int>(FImages.size()); }
    // Throws std::invalid_argument when the picture is not of the store's size.
    void Add(const QImage& image);
    const QImage& Image(int index) const { return FImages.at(index); }

    // Makes target a copy of picture index in 24 bits per pixel. An index outside the store
    // leaves target as it is: the callers choose only among pictures that exist.
    void GetBitmap(int index, TBitmap& target) const;

private:
    QSize FImageSize;
    std::vector<QImage> FImages;
};

} // namespace tavolux
