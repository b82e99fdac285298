#include "ui/ListBox.h"

#include "ui/OwnerDrawDelegate.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavolux {

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new OwnerDrawDelegate(*this));
    setUniformItemSizes(true);
}

void TListBox::setItemHeight(int value)
{
    FItemHeight = value;
    doItemsLayout();
}

void TListBox::DrawItem(int index, const QRect& rect, QStyle::State state, QPainter& canvas)
{
    if (FOnDrawItem)
        FOnDrawItem(*this, index, rect, state, canvas);
    else
        canvas.fillRect(rect, canvas.brush());
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit OnClick();
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        emit OnClick();
}

} // namespace tavolux
