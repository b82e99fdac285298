#include "platform/AssistivePixels.h"

#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace tavolux {

namespace {

// Qt's own conversion, by which it places its windows on the window system: that of the widget's
// window once the window is on the window system, before that of its screen.
template <typename T> T ToScreenPixels(const T& value, const QWidget& widget)
{
    if (const QWindow* window = widget.window()->windowHandle())
        return QHighDpi::toNativePixels(value, window);
    return QHighDpi::toNativePixels(value, widget.screen());
}

} // namespace

QRect AssistiveRect(const QRect& deviceIndependent, const QWidget& widget)
{
    return ToScreenPixels(deviceIndependent, widget);
}

QPoint AssistivePoint(const QPoint& deviceIndependent, const QWidget& widget)
{
    return ToScreenPixels(deviceIndependent, widget);
}

QPoint DeviceIndependentPoint(const QPoint& assistive, const QWidget& widget)
{
    if (const QWindow* window = widget.window()->windowHandle())
        return QHighDpi::fromNativePixels(assistive, window);
    return QHighDpi::fromNativePixels(assistive, widget.screen());
}

} // namespace tavolux
