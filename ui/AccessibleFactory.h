#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tavolux {

// The interfaces through which screen readers meet the program's own widgets: the main window
// as a frame, its tool bar and tool buttons, the panels, the status bar and its news, the board's
// tiles, the preview, the picture list and the About box's link. All of them measure in the
// screen's pixels (TScreenPixelsAccessible). Qt's own widgets keep Qt's interfaces.
QAccessibleInterface* AccessibleInterfaceFor(const QString& className, QObject* object);

// Registers AccessibleInterfaceFor with Qt; the application object calls it once.
void InstallAccessibleFactory();

} // namespace tavolux
