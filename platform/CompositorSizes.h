#pragma once

class QWidget;

namespace tavolux {

// Lets a window whose form fixes its size (its minimum and maximum size equal) take every size
// that a Wayland compositor configures for it; elsewhere the size stays fixed.
//
// A Wayland compositor, not the program, sizes a maximized, full-screen or tiled window. Qt's
// Wayland plugin (6.4) bounds the configured size by the window's minimum and maximum size and
// then declares the bounded geometry, which the compositor rejects with a protocol error
// ("xdg_surface geometry ... does not match the configured maximized state") that ends the
// program. Without the bounds the window takes the configured size, and its children keep the
// form's fixed layout, centred in a window larger than the form.
void AllowCompositorSizes(QWidget& window);

} // namespace tavolux
