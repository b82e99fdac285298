#include "ui/FrameCentring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tavolux {

FrameCentring::FrameCentring(QWidget& window) : QObject(&window), Window(window)
{
    window.installEventFilter(this);
}

QPoint FrameCentring::CentredPosition(const QRect& area, const QSize& frame)
{
    return area.topLeft() +
           QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Window) {
        if (event->type() == QEvent::Show && !Shown) {
            Shown = true;
            Centre();
        } else if (event->type() == QEvent::Move && Shown && !FrameKnown &&
                   Window.frameGeometry().size() != Window.size()) {
            Centre();
        }
    }
    return QObject::eventFilter(watched, event);
}

void FrameCentring::Centre()
{
    const QRect frame = Window.frameGeometry();
    FrameKnown = frame.size() != Window.size();
    // A window's position is that of its frame.
    Window.move(CentredPosition(Window.screen()->availableGeometry(), frame.size()));
}

} // namespace tavolux
