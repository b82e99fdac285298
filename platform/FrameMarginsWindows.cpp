#include "platform/FrameMargins.h"

#include <utility>

namespace tavolux {

void AwaitFrameMargins(QWidget& window, FrameMarginsKnown known)
{
    // Windows draws the frame itself, from the window's style: Qt knows it from the start.
    ReportKnownFrameMargins(window, std::move(known));
}

} // namespace tavolux
