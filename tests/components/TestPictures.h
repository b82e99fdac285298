#pragma once

#include "platform/Bitmap.h"

#include <QImage>
#include <memory>

// A bitmap whose every pixel differs from its neighbours, tinted by blue so that two such
// bitmaps tell apart; tests find each tile pixel's source by its colour.
inline QRgb GradientPixel(int x, int y, int blue)
{
    return qRgb(x * 3 % 256, y * 3 % 256, blue);
}

inline std::unique_ptr<tavolux::TBitmap> Gradient(int width, int height, int blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, GradientPixel(x, y, blue));
    auto bitmap = std::make_unique<tavolux::TBitmap>();
    bitmap->Assign(image);
    bitmap->SetPixelFormat24();
    return bitmap;
}
