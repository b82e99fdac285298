#include "ui/FrameCentring.h"

#include "platform/FrameMargins.h"

#include <QEvent>
#include <QWidget>

namespace tavolux {

FrameCentring::FrameCentring(QWidget& window) : QObject(&window), Window(window)
{
    window.installEventFilter(this);
}

void FrameCentring::CentreOnScreenOf(const QWidget& other)
{
    ScreenOwner = &other;
}

QPoint FrameCentring::CentredPosition(const QRect& area, const QSize& frame)
{
    return area.topLeft() +
           QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Window && event->type() == QEvent::Show) {
        Window.removeEventFilter(this);
        Screen = (ScreenOwner ? ScreenOwner.get() : &Window)->screen();
        const QMargins frame = KnownFrameMargins(Window);
        Centre(frame);
        if (frame.isNull())
            AwaitFrameMargins(Window, [this](const QMargins& known) { CentreAgain(known); });
    }
    return QObject::eventFilter(watched, event);
}

void FrameCentring::Centre(const QMargins& frame)
{
    const QRect area = (Screen ? Screen.get() : Window.screen())->availableGeometry();
    PlacedAt =
        CentredPosition(area, Window.size().grownBy(frame)) + QPoint(frame.left(), frame.top());
    // The client area is placed rather than the frame: Qt places a frame by the margins it
    // knows, which may lag behind those that the window manager has told.
    Window.setGeometry(QRect(PlacedAt, Window.size()));
}

void FrameCentring::CentreAgain(const QMargins& frame)
{
    // The window manager keeps the client area where it was put, or puts the frame there; a
    // window anywhere else has been moved since.
    const QPoint at = Window.geometry().topLeft();
    if (at == PlacedAt || at == PlacedAt + QPoint(frame.left(), frame.top()))
        Centre(frame);
}

} // namespace tavolux
