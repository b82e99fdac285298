#include "ui/ToolButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tavolux {

TToolButton::TToolButton(QWidget* parent) : QToolButton(parent) {}

void TToolButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = text().trimmed();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace tavolux
