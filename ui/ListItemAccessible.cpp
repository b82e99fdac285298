/*
 * Answers for one row by its number, reading the list afresh on each call. The interface can
 * outlive its row or the list, so text, rect and state check isValid before they touch the item.
 * After rows are inserted or removed, it describes whichever item now has its number.
 */
#include "ui/ListItemAccessible.h"

#include "platform/AssistivePixels.h"
#include "ui/ListBox.h"

namespace tavolux {

TListItemAccessible::TListItemAccessible(TListBox* list, int row) : List(list), Row(row) {}

bool TListItemAccessible::isValid() const
{
    // The QPointer turns null when the list is destroyed; a shorter list invalidates the rows from
    // count() upwards.
    return List && Row < List->count();
}

// A row is no object of its own.
QObject* TListItemAccessible::object() const
{
    return nullptr;
}

QWindow* TListItemAccessible::window() const
{
    return List ? List->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TListItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* TListItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(List);
}

QAccessibleInterface* TListItemAccessible::child(int) const
{
    return nullptr;
}

int TListItemAccessible::childCount() const
{
    return 0;
}

int TListItemAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString TListItemAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    return List->item(Row)->text();
}

void TListItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect TListItemAccessible::rect() const
{
    if (!isValid())
        return {};
    // Item rectangles are relative to the viewport, so the viewport maps them; mapping through the
    // list would miss the viewport's offset inside it.
    const QRect inViewport = List->visualItemRect(List->item(Row));
    return AssistiveRect({List->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()},
                         *List);
}

QAccessible::Role TListItemAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State TListItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = List->item(Row)->isSelected();
    // Matches the condition in the list's focusChild, so the row claims the focus exactly when the
    // list gives it up.
    state.focused = List->hasFocus() && List->currentRow() == Row;
    // A row scrolled wholly out of view is invisible; one showing in part is not.
    state.invisible = !List->isVisible() ||
                      !List->viewport()->rect().intersects(List->visualItemRect(List->item(Row)));
    return state;
}

} // namespace tavolux
