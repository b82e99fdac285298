/*
 * On Wayland, lifts a window's size bounds and installs an event filter, owned by the window, that
 * shifts the direct children on each resize to keep the form centred.
 */
#include "platform/CompositorSizes.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tavolux {

namespace {

// Moves the window's children together so that the form's area stays centred in the window.
class LayoutCentring : public QObject
{
public:
    // The form's size is the window's size at this moment, so the window must already have it.
    LayoutCentring(QWidget& window) : QObject(&window), Window(window), FormSize(window.size()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &Window && event->type() == QEvent::Resize) {
            const QPoint offset(std::max(0, (Window.width() - FormSize.width()) / 2),
                                std::max(0, (Window.height() - FormSize.height()) / 2));
            // Children move by the change in offset, which keeps their layout. For a 400 x 300
            // form, going from 1000 x 700 to 800 x 600 changes the offset from (300, 200) to (200,
            // 150), a shift of (-100, -50).
            const QPoint shift = offset - Offset;
            Offset = offset;
            for (QWidget* child : Window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!child->isWindow())
                    child->move(child->pos() + shift);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& Window;
    QSize FormSize;
    QPoint Offset;
};

} // namespace

void AllowCompositorSizes(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    window.installEventFilter(new LayoutCentring(window));
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace tavolux
