/*
 * Translates between assistive technology and a live tool button: name, pressed state and shortcut
 * are read from the button at each call, and a press becomes a click on it. Offering the press and
 * carrying it out apply the same test, that the button is enabled. Requests not handled here go to
 * the base class.
 */
#include "ui/ToolButtonAccessible.h"

#include "ui/ToolButton.h"

namespace tavolux {

TToolButtonAccessible::TToolButtonAccessible(TToolButton* button)
    : TScreenPixelsAccessible(button, QAccessible::Button)
{
    // Assistive technology relates the button to what it controls, as Qt's interface does.
    addControllingSignal(QStringLiteral("clicked(bool)"));
}

TToolButton* TToolButtonAccessible::Button() const
{
    return static_cast<TToolButton*>(widget());
}

QString TToolButtonAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the button wins; without one, a caption such as "  Load  " is read
    // as "Load".
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Button()->text().trimmed();
    return TScreenPixelsAccessible::text(t);
}

QAccessible::State TToolButtonAccessible::state() const
{
    QAccessible::State state = TScreenPixelsAccessible::state();
    state.pressed = Button()->isDown();
    return state;
}

QStringList TToolButtonAccessible::actionNames() const
{
    if (!widget()->isEnabled())
        return TScreenPixelsAccessible::actionNames();
    return QStringList(pressAction()) + TScreenPixelsAccessible::actionNames();
}

void TToolButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && widget()->isEnabled())
        Button()->click();
    else
        TScreenPixelsAccessible::doAction(actionName);
}

QStringList TToolButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction() && !Button()->shortcut().isEmpty())
        return QStringList(Button()->shortcut().toString());
    return TScreenPixelsAccessible::keyBindingsForAction(actionName);
}

} // namespace tavolux
