/*
 * Presents the list's rows as child interfaces that are made on demand. childAt and focusChild
 * both obtain their row through child, which registers it with Qt and keeps its id. An id's
 * position in Rows is its row number, so Rows grows without gaps and keeps its ids when the list
 * gets shorter.
 */
#include "ui/ListBoxAccessible.h"

#include "platform/AssistivePixels.h"
#include "ui/ListBox.h"
#include "ui/ListItemAccessible.h"

namespace tavolux {

TListBoxAccessible::TListBoxAccessible(TListBox* list)
    : TScreenPixelsAccessible(list, QAccessible::List)
{}

TListBoxAccessible::~TListBoxAccessible()
{
    for (const QAccessible::Id id : Rows)
        QAccessible::deleteAccessibleInterface(id);
}

TListBox* TListBoxAccessible::List() const
{
    return static_cast<TListBox*>(widget());
}

int TListBoxAccessible::childCount() const
{
    return List()->count();
}

QAccessibleInterface* TListBoxAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Fills every place up to index: if row 3 is asked for first, rows 0 to 3 are made.
    while (static_cast<int>(Rows.size()) <= index)
        Rows.push_back(QAccessible::registerAccessibleInterface(
            new TListItemAccessible(List(), static_cast<int>(Rows.size()))));
    return QAccessible::accessibleInterface(Rows[static_cast<std::size_t>(index)]);
}

int TListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A row whose interface was made earlier but which the list no longer has counts as no child.
    for (int row = 0; row < static_cast<int>(Rows.size()); ++row)
        if (QAccessible::accessibleInterface(Rows[static_cast<std::size_t>(row)]) == child)
            return row < childCount() ? row : -1;
    return -1;
}

QAccessibleInterface* TListBoxAccessible::childAt(int x, int y) const
{
    // The point arrives in screen pixels, while itemAt expects viewport coordinates.
    const QPoint inViewport =
        List()->viewport()->mapFromGlobal(DeviceIndependentPoint({x, y}, *List()));
    const QListWidgetItem* item = List()->itemAt(inViewport);
    return item ? child(List()->row(item)) : nullptr;
}

QAccessibleInterface* TListBoxAccessible::focusChild() const
{
    // Without a current row, child(-1) gives null and the list keeps the focus itself.
    return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
}

QAccessible::State TListBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (focusChild())
        state.focused = false;
    return state;
}

} // namespace tavolux
