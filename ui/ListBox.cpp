#include "ui/ListBox.h"

#include "ui/OwnerDrawDelegate.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace tavolux {

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new OwnerDrawDelegate(*this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every move of the current row selects it (selectionCommand), so reacting to the current
    // row covers every gesture the view knows: presses of any button, drags, arrows, Home, End,
    // the page keys and type-ahead.
    connect(this, &QListWidget::currentRowChanged, this, &TListBox::CurrentRowChanged);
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

void TListBox::SetItemIndex(int row)
{
    const QScopedValueRollback byProgram(SettingByProgram, true);
    setCurrentRow(row);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const
{
    // The row under the cursor becomes the one selected row, whatever the modifiers: Ctrl+click
    // and Ctrl+Space, which would toggle it off, select it like a plain click. A place without
    // a row changes nothing, nor does a release, which would select without moving the current
    // row after a press beside the rows.
    if (!index.isValid() || (event != nullptr && event->type() == QEvent::MouseButtonRelease))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    // A press moves the current row before it moves the selection: OnClick waits until both
    // agree.
    const int before = currentRow();
    bool moved = false;
    {
        const QScopedValueRollback pressing(RowMovedByPress, &moved);
        QListWidget::mousePressEvent(event);
    }
    // A click on the row already selected moves nothing but counts as choosing it again.
    const bool again = event->button() == Qt::LeftButton && before >= 0 &&
                       indexAt(event->position().toPoint()).row() == before;
    if (moved || again)
        emit OnClick();
}

void TListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Qt reports the focus on the list, and a screen reader then reads the list without the row
    // it stands on: the current row takes the focus over.
    if (currentRow() >= 0) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentRow());
        QAccessible::updateAccessibility(&focus);
    }
}

void TListBox::CurrentRowChanged()
{
    if (SettingByProgram || currentRow() < 0)
        return;
    if (RowMovedByPress != nullptr)
        *RowMovedByPress = true;
    else
        emit OnClick();
}

} // namespace tavolux
