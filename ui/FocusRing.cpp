/*
 * Paints the focus ring as four filled strips and decides from a style state whether it shows.
 */
#include "ui/FocusRing.h"

#include "platform/Contrast.h"

#include <QPainter>

namespace tavolux {

void DrawFocusRing(QPainter& painter, const QRect& rect, const QColor& colour, const QColor& ground)
{
    constexpr int Width = 3;
    const QColor ring = WithContrastOn(colour, ground, NonTextContrast);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), Width), ring);
    // QRect's bottom is its last row: with top 0 and height 20 it is 19, so the strip covers rows
    // 17 to 19.
    painter.fillRect(QRect(rect.left(), rect.bottom() - Width + 1, rect.width(), Width), ring);
    painter.fillRect(QRect(rect.left(), rect.top(), Width, rect.height()), ring);
    painter.fillRect(QRect(rect.right() - Width + 1, rect.top(), Width, rect.height()), ring);
}

bool ShowsFocusRing(QStyle::State state)
{
    return state.testFlag(QStyle::State_HasFocus) &&
           state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace tavolux
