#include "platform/AssistivePixels.h"

namespace tavolux {

// UI Automation's bridge converts to the screen's pixels itself.

QRect AssistiveRect(const QRect& deviceIndependent, const QWidget&)
{
    return deviceIndependent;
}

QPoint AssistivePoint(const QPoint& deviceIndependent, const QWidget&)
{
    return deviceIndependent;
}

QPoint DeviceIndependentPoint(const QPoint& assistive, const QWidget&)
{
    return assistive;
}

} // namespace tavolux
