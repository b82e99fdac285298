/*
 * Reports a widget's place to assistive technology in screen pixels, by passing the rectangle Qt
 * gives through AssistiveRect.
 */
#include "platform/ScreenPixelsAccessible.h"

#include "platform/AssistivePixels.h"

namespace tavolux {

TScreenPixelsAccessible::TScreenPixelsAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{}

QRect TScreenPixelsAccessible::rect() const
{
    return AssistiveRect(QAccessibleWidget::rect(), *widget());
}

} // namespace tavolux
