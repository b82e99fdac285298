#pragma once

#include <QColor>
#include <QRect>
#include <QStyle>

class QPainter;

namespace tavolux {

// The focus indicator of the window's tool buttons and list rows: a ring just inside rect. Its
// colour is the one asked for, moved just far enough from ground, the colour that the ring
// covers, to reach NonTextContrast: the faint dotted lines and pale fills that styles draw are
// lost on a white tool bar or a selected row. Accessibility guidelines ask a focus indicator to
// cover at least as much as a line two pixels wide along the control's outline; inside the
// control that takes three.
void DrawFocusRing(QPainter& painter, const QRect& rect, const QColor& colour,
                   const QColor& ground);

// Whether a control in state shows its focus ring: it has the focus, and, as desktops do with
// their own focus marks, the keyboard has moved the focus in its window. A player who only uses
// the mouse never sees the ring.
bool ShowsFocusRing(QStyle::State state);

} // namespace tavolux
