#pragma once

#include "Canvas.h"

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

    // Resizing keeps the top-left pixels; new pixels are white.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    // nullptr makes the bitmap empty.
    void Assign(const TBitmap* source);
    void Assign(const QImage& image);

    // 24 bits per pixel, keeping the size and the pixels.
    void SetPixelFormat24();

    // Null while the bitmap is empty.
    const QImage& Image() const { return FImage; }

    TCanvas& Canvas() { return FCanvas; }
    const TCanvas& Canvas() const { return FCanvas; }

signals:
    void OnChange(QObject* sender);

private:
    void Changed();

    int FWidth = 0;
    int FHeight = 0;
    QImage::Format FFormat = QImage::Format_RGB32;
    QImage FImage;
    TCanvas FCanvas;
};

} // namespace tavolux
