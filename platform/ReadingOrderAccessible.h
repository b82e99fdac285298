#pragma once

#include "platform/ScreenPixelsAccessible.h"

namespace tavolux {

// A widget as assistive technology meets it, its child widgets presented in reading order:
// top to bottom, and left to right where they start on the same line, as assistive technology
// sees them. The order in which the window was put together then does not matter to a screen
// reader.
class TReadingOrderAccessible : public TScreenPixelsAccessible
{
public:
    TReadingOrderAccessible(QWidget* widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    QList<QWidget*> ChildWidgets() const;
};

} // namespace tavolux
