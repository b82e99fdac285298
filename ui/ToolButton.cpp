#include "ui/ToolButton.h"

#include "ui/FocusRing.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tavolux {

TToolButton::TToolButton(QWidget* parent) : QToolButton(parent) {}

void TToolButton::keyPressEvent(QKeyEvent* event)
{
    // Enter on either keyboard presses the button, as it does a push button; a held key
    // presses it once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void TToolButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = text().trimmed();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (hasFocus())
        DrawFocusRing(painter, rect(), palette().color(QPalette::Highlight),
                      palette().color(QPalette::Window));
}

} // namespace tavolux
