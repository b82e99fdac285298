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
    if (watched != &Window || Settled)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        if (!Placed)
            Centre();
        break;
    // A window manager's frame shows up by one of these, whichever comes first.
    case QEvent::Move:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
        if (Placed)
            FollowFrame();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FrameCentring::Centre()
{
    const QRect frame = Window.frameGeometry();
    PlacedAt = CentredPosition(Window.screen()->availableGeometry(), frame.size());
    // A window's position is that of its frame.
    Window.move(PlacedAt);
    Placed = true;
    Settled = frame.size() != Window.size();
}

void FrameCentring::FollowFrame()
{
    const QRect frame = Window.frameGeometry();
    if (frame.size() == Window.size())
        return;
    // Depending on the window manager, the frame or the client area stands where it was put.
    if (frame.topLeft() != PlacedAt && Window.geometry().topLeft() != PlacedAt) {
        Settled = true;
        return;
    }
    Centre();
}

} // namespace tavolux
