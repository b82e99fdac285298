/*
 * Decides afresh at each query whether the panel is a pane or a label, from the child widgets it
 * has at that moment.
 */
#include "platform/PanelAccessible.h"

#include "platform/Panel.h"

namespace tavolux {

TPanelAccessible::TPanelAccessible(TPanel* panel)
    : TReadingOrderAccessible(panel, QAccessible::Pane)
{}

bool TPanelAccessible::ShowsOnlyItsCaption() const
{
    return ChildWidgets().isEmpty();
}

QAccessible::Role TPanelAccessible::role() const
{
    return ShowsOnlyItsCaption() ? QAccessible::StaticText : QAccessible::Pane;
}

QString TPanelAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the widget goes before the caption.
    if (t == QAccessible::Name && ShowsOnlyItsCaption() && widget()->accessibleName().isEmpty())
        return static_cast<const TPanel*>(widget())->Caption();
    return TReadingOrderAccessible::text(t);
}

} // namespace tavolux
