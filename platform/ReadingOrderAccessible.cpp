#include "platform/ReadingOrderAccessible.h"

#include "platform/AssistivePixels.h"

#include <QFocusFrame>

#include <algorithm>

namespace tavolux {

TReadingOrderAccessible::TReadingOrderAccessible(QWidget* widget, QAccessible::Role role)
    : TScreenPixelsAccessible(widget, role)
{}

QList<QWidget*> TReadingOrderAccessible::ChildWidgets() const
{
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // A focus frame only draws the focus of another widget.
        if (child && !child->isWindow() && !qobject_cast<QFocusFrame*>(child))
            children.append(child);
    }
    // Where assistive technology sees a child, which may differ from the widget's place; a
    // child that it sees nowhere, being hidden, counts at the widget's place.
    const auto place = [](QWidget* child) {
        const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        const QRect seen = iface ? iface->rect() : QRect();
        const QPoint topLeft =
            seen.isNull() ? AssistivePoint(child->mapToGlobal(QPoint()), *child) : seen.topLeft();
        return std::pair(topLeft.y(), topLeft.x());
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
    return children;
}

int TReadingOrderAccessible::childCount() const
{
    return static_cast<int>(ChildWidgets().size());
}

QAccessibleInterface* TReadingOrderAccessible::child(int index) const
{
    const QList<QWidget*> children = ChildWidgets();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int TReadingOrderAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    return static_cast<int>(ChildWidgets().indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace tavolux
