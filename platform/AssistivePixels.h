#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tavolux {

// Where assistive technology finds a widget on the screen: in the screen's own pixels, in which a
// magnifier zooms and a screen reader's mouse review follows the pointer. Qt's accessible
// interfaces measure in device-independent pixels. Its bridge to UI Automation (Windows) turns
// them into the screen's pixels; its bridge to AT-SPI (Linux) passes them on as they are, so that
// under a scale factor of 2 every position and size would be half the real one. These convert
// between the two where the bridge does not, for the screen that the widget's window is on.
QRect AssistiveRect(const QRect& deviceIndependent, const QWidget& widget);
QPoint AssistivePoint(const QPoint& deviceIndependent, const QWidget& widget);
QPoint DeviceIndependentPoint(const QPoint& assistive, const QWidget& widget);

} // namespace tavolux
