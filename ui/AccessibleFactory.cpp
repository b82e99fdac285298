/*
 * Chooses the accessibility object that describes a widget to assistive tools. Once
 * InstallAccessibleFactory has registered the function with Qt, Qt calls it with a class name and
 * an object, and it answers by that name, in places also by the widget's parent or window. A null
 * answer leaves the object to Qt's further lookup.
 */
#include "ui/AccessibleFactory.h"

#include "platform/Announcer.h"
#include "platform/Panel.h"
#include "platform/PanelAccessible.h"
#include "platform/ScreenPixelsAccessible.h"
#include "ui/LinkLabel.h"
#include "ui/LinkLabelAccessible.h"
#include "ui/ListBox.h"
#include "ui/ListBoxAccessible.h"
#include "ui/TileAccessible.h"
#include "ui/ToolBar.h"
#include "ui/ToolButton.h"
#include "ui/ToolButtonAccessible.h"
#include "ui/Unit1.h"

#include <QAccessible>

namespace tavolux {

// Qt asks first with the object's own class name and then with those of its base classes, so
// className may name a base of the object's real class. The static_casts below rest on that: the
// name matched is one the object has in its class chain. Qt owns the interface returned.
QAccessibleInterface* AccessibleInterfaceFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("tavolux::TForm1"))
        return new TReadingOrderAccessible(widget, QAccessible::Window);
    if (className == QLatin1String("tavolux::TToolBar"))
        return new TReadingOrderAccessible(widget, QAccessible::ToolBar);
    if (className == QLatin1String("tavolux::TToolButton"))
        return new TToolButtonAccessible(static_cast<TToolButton*>(widget));
    // The gaps between the tool buttons.
    if (className == QLatin1String("QWidget") && qobject_cast<TToolBar*>(widget->parentWidget()))
        return new TScreenPixelsAccessible(widget, QAccessible::Separator);
    if (className == QLatin1String("tavolux::TImage"))
        return new TScreenPixelsAccessible(widget, QAccessible::Graphic);
    if (className == QLatin1String("tavolux::TLinkLabel"))
        return new TLinkLabelAccessible(static_cast<TLinkLabel*>(widget));
    if (className == QLatin1String("tavolux::TPaneles")) {
        // Only the board's tiles are buttons; a tile panel elsewhere is a panel.
        auto* form = qobject_cast<TForm1*>(widget->window());
        // TileOf gives 0 for a widget that is not a tile. The null that follows lets Qt ask again
        // under the base class's name.
        const int tile = form ? form->TileOf(widget) : 0;
        return tile ? new TTileAccessible(widget, *form, tile) : nullptr;
    }
    if (className == QLatin1String("tavolux::TListBox"))
        return new TListBoxAccessible(static_cast<TListBox*>(widget));
    // The announcer, and its notices.
    if (className == QLatin1String("tavolux::TAnnouncer"))
        return new TScreenPixelsAccessible(widget, QAccessible::Client);
    if (className == QLatin1String("QWidget") && qobject_cast<TAnnouncer*>(widget->parentWidget()))
        return new TScreenPixelsAccessible(widget, QAccessible::Notification);
    if (className == QLatin1String("tavolux::TStatusBar"))
        return new TReadingOrderAccessible(widget, QAccessible::StatusBar);
    if (className == QLatin1String("tavolux::TPanel"))
        return new TPanelAccessible(static_cast<TPanel*>(widget));
    return nullptr;
}

void InstallAccessibleFactory()
{
    // Qt keeps the interface it has made for an object, so a widget queried before this call would
    // not get one from here.
    QAccessible::installFactory(&AccessibleInterfaceFor);
}

} // namespace tavolux
