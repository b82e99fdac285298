#pragma once

#include <QMargins>

#include <functional>

class QWidget;

namespace tavolux {

// The frame that the window system draws around a top-level window, and when it is known.

using FrameMarginsKnown = std::function<void(const QMargins& frame)>;

// The frame's margins as Qt knows them now; none where the window has no frame yet.
QMargins KnownFrameMargins(const QWidget& window);

// Calls known, once and from the event loop, with the frame's margins as Qt knows them then. For
// the window systems that give a window its frame as they create it.
void ReportKnownFrameMargins(QWidget& window, FrameMarginsKnown known);

// Calls known, once and from the event loop, with the margins of the frame that a window being
// shown for the first time gets. On X11 the window manager frames the window only after it is
// mapped and tells the frame's size by the _NET_FRAME_EXTENTS property, with no Qt event to show
// for it; a window manager that frames nothing never sets it, so the wait is bounded, after which
// the margins are those that Qt knows. On Windows the frame is known when the window is created;
// a Wayland compositor places windows itself, so there is no frame worth waiting for.
void AwaitFrameMargins(QWidget& window, FrameMarginsKnown known);

} // namespace tavolux
