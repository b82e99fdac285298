/*
 * Keeps a QImage together with a size, format and ratio that outlive it: while either side is 0
 * the image is null, and the next SetSize builds a new one from the kept values. Changes made here
 * end in Changed, which emits OnChange, and the canvas is given the same function to report its
 * drawing.
 */
#include "platform/Bitmap.h"

#include <QPainter>

namespace tavolux {

TBitmap::TBitmap(QObject* parent) : QObject(parent), FCanvas(FImage, [this] { Changed(); }) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width)
{
    SetSize(width, FHeight);
}

void TBitmap::SetHeight(int height)
{
    SetSize(FWidth, height);
}

void TBitmap::SetSize(int width, int height)
{
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    if (Empty()) {
        FImage = QImage();
    } else {
        QImage resized(FWidth, FHeight, FFormat);
        resized.setDevicePixelRatio(FRatio);
        resized.fill(Qt::white);
        if (!FImage.isNull()) {
            QPainter painter(&resized);
            // Source copies the old pixels with their alpha instead of blending them over the
            // white.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, FImage);
        }
        FImage = resized;
    }
    Changed();
}

void TBitmap::SetSizeAndDraw(QSize size, const QImage& picture)
{
    if (picture.isNull() || picture.size() != size || picture.hasAlphaChannel() ||
        picture.devicePixelRatio() != FRatio || FCanvas.Clipped()) {
        // OnChange is already emitted here, before the picture is drawn.
        SetSize(size.width(), size.height());
        FCanvas.Draw(0, 0, picture);
        return;
    }
    FWidth = size.width();
    FHeight = size.height();
    FImage = Paintable(picture.format()) ? picture : picture.convertToFormat(FFormat);
    Changed();
}

void TBitmap::Assign(const TBitmap* source)
{
    // Assigning a bitmap to itself emits nothing.
    if (source == this)
        return;
    if (source) {
        FWidth = source->FWidth;
        FHeight = source->FHeight;
        FFormat = source->FFormat;
        FRatio = source->FRatio;
        // QImage shares its pixels until one side writes to them, so this copies none.
        FImage = source->FImage;
    } else {
        // The format and ratio stay, and serve the next SetSize.
        FWidth = 0;
        FHeight = 0;
        FImage = QImage();
    }
    Changed();
}

void TBitmap::Assign(const QImage& image)
{
    FWidth = image.width();
    FHeight = image.height();
    FImage = image;
    if (!Paintable(FImage.format()))
        FImage.convertTo(FImage.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A null image has no usable format, so the former one is kept for pixels made later.
    if (!FImage.isNull())
        FFormat = FImage.format();
    FRatio = image.devicePixelRatio();
    Changed();
}

void TBitmap::SetPixelFormat24()
{
    FFormat = QImage::Format_RGB888;
    // An empty bitmap just remembers the format, without OnChange.
    if (!FImage.isNull() && FImage.format() != FFormat) {
        FImage.convertTo(FFormat);
        Changed();
    }
}

void TBitmap::SetDevicePixelRatio(qreal ratio)
{
    FRatio = ratio;
    if (!FImage.isNull())
        FImage.setDevicePixelRatio(ratio);
    Changed();
}

bool TBitmap::Paintable(QImage::Format format)
{
    // QPainter cannot draw on images with a colour table, and the canvas must be able to.
    return format != QImage::Format_Mono && format != QImage::Format_MonoLSB &&
           format != QImage::Format_Indexed8;
}

void TBitmap::Changed()
{
    emit OnChange(this);
}

} // namespace tavolux
