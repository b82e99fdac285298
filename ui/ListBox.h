#pragma once

#include <QListWidget>
#include <QStyle>

#include <functional>

namespace tavolux {

// A list whose rows all have the same height and are drawn by its owner. OnClick comes when the
// user picks a row with the mouse (also the row already selected) or moves the selection with
// the keyboard, never when the program selects a row.
class TListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)

public:
    // Draws row index in rect; the painter comes with the row's brush, pen and font set.
    using DrawItemHandler = std::function<void(TListBox& control, int index, const QRect& rect,
                                               QStyle::State state, QPainter& canvas)>;

    explicit TListBox(QWidget* parent = nullptr);

    int ItemHeight() const { return FItemHeight; }
    void setItemHeight(int value);
    void SetOnDrawItem(DrawItemHandler handler) { FOnDrawItem = std::move(handler); }
    void DrawItem(int index, const QRect& rect, QStyle::State state, QPainter& canvas);

signals:
    void OnClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int FItemHeight = 16;
    DrawItemHandler FOnDrawItem;
};

} // namespace tavolux
