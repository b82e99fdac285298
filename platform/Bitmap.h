#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QObject>

namespace tavolux {

// A bitmap that announces every change of its image: assignment, a new size or drawing on its
// canvas all emit OnChange. Its width and height are kept even while the other one is 0, so a
// bitmap grown one side at a time ends up with the size asked for.
class TBitmap : public QObject
{
    Q_OBJECT

public:
    explicit TBitmap(QObject* parent = nullptr);
    ~TBitmap() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth == 0 || FHeight == 0; }

    // Resizing keeps the top-left pixels; new pixels are white. SetSize sets both sides at once,
    // without the picture of the new width and the old height that SetWidth then SetHeight make.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    // What SetWidth, SetHeight and then Canvas().Draw(0, 0, picture) give. An opaque picture of
    // the new size on an unclipped canvas covers every pixel, so the bitmap shares it instead of
    // filling and drawing a bitmap of its size: a large photo then costs no copy and no time. The
    // shared pixels keep the picture's format, which holds the same colours; the bitmap's own
    // format still governs the pixels that it makes later.
    void SetSizeAndDraw(QSize size, const QImage& picture);

    // nullptr makes the bitmap empty.
    void Assign(const TBitmap* source);
    void Assign(const QImage& image);

    // 24 bits per pixel, keeping the size and the pixels.
    void SetPixelFormat24();

    // How many of the bitmap's pixels lay over one pixel of a widget: 2 for a bitmap drawn at the
    // resolution of a screen of device pixel ratio 2. Width, Height and the canvas count the
    // bitmap's own pixels whatever the ratio; a copy onto a widget (TCanvas::BitBlt) takes the
    // ratio into account. 1 unless set, or taken over by Assign.
    qreal DevicePixelRatio() const { return FRatio; }
    void SetDevicePixelRatio(qreal ratio);

    // Null while the bitmap is empty.
    const QImage& Image() const { return FImage; }

    TCanvas& Canvas() { return FCanvas; }
    const TCanvas& Canvas() const { return FCanvas; }

signals:
    void OnChange(QObject* sender);

private:
    void Changed();
    static bool Paintable(QImage::Format format);

    int FWidth = 0;
    int FHeight = 0;
    QImage::Format FFormat = QImage::Format_RGB32;
    qreal FRatio = 1;
    QImage FImage;
    TCanvas FCanvas;
};

} // namespace tavolux
