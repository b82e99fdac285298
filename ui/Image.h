#pragma once

#include <QWidget>

#include <memory>

namespace tavolux {

class TBitmap;

// Shows a bitmap as large as fits its area with the picture's proportions kept, centred.
// Repaints itself whenever the bitmap changes.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    TBitmap& Picture() { return *FPicture; }
    const TBitmap& Picture() const { return *FPicture; }
    void Clear();
    // Where the picture lands inside the widget; empty while there is none.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TBitmap> FPicture;
};

} // namespace tavolux
