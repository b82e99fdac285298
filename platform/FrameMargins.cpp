/*
 * Derives the frame's margins from the gaps between a window's outer and client rectangles, and
 * can pass them to a callback from the event loop.
 */
#include "platform/FrameMargins.h"

#include <QTimer>
#include <QWidget>

#include <utility>

namespace tavolux {

QMargins KnownFrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void ReportKnownFrameMargins(QWidget& window, FrameMarginsKnown known)
{
    // With the window as context, the call is dropped if the window is destroyed first, so the
    // captured reference stays valid.
    QTimer::singleShot(0, &window,
                       [&window, known = std::move(known)] { known(KnownFrameMargins(window)); });
}

} // namespace tavolux
