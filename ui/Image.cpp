/*
 * Shows a bitmap scaled to fit the widget, centred and in proportion, and repaints whenever the
 * bitmap reports a change.
 */
#include "ui/Image.h"

#include "platform/Bitmap.h"

#include <QPainter>

namespace tavolux {

TImage::TImage(QWidget* parent) : QWidget(parent), FPicture(std::make_unique<TBitmap>())
{
    connect(FPicture.get(), &TBitmap::OnChange, this, [this] { update(); });
}

TImage::~TImage() = default;

void TImage::Clear()
{
    // The cast chooses the bitmap overload of Assign for the null pointer.
    FPicture->Assign(static_cast<const TBitmap*>(nullptr));
}

QRect TImage::PictureRect() const
{
    if (FPicture->Empty())
        return {};
    // Small pictures are enlarged too: 100 x 50 in a 200 x 200 widget becomes 200 x 100, placed at
    // (0, 50).
    const QSize size =
        QSize(FPicture->Width(), FPicture->Height()).scaled(this->size(), Qt::KeepAspectRatio);
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void TImage::paintEvent(QPaintEvent*)
{
    if (FPicture->Empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRect(), FPicture->Image());
}

} // namespace tavolux
