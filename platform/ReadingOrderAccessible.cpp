#include "platform/ReadingOrderAccessible.h"

#include <QFocusFrame>

#include <algorithm>

namespace tavolux {

TReadingOrderAccessible::TReadingOrderAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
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
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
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
