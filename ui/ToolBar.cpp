/*
 * Paints the fill first and the edge lines over it.
 */
#include "ui/ToolBar.h"

#include <QPainter>

namespace tavolux {

TToolBar::TToolBar(QWidget* parent) : QWidget(parent) {}

void TToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The two lowest pixel rows make the etching: at height 30, dark goes on row 28 and light on
    // row 29.
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom, width() - 1, bottom);
}

} // namespace tavolux
