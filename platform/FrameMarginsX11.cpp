#include "platform/FrameMargins.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace tavolux {

namespace {

using namespace std::chrono_literals;

// How long after the window is mapped its frame extents may still come. A window manager maps a
// window once it has framed it, and sets the extents as it frames it; one that has set none a
// moment after the mapping sets none for this window. Counting from the mapping rather than from
// the request to show keeps a slow window manager on a busy machine within the wait.
constexpr auto FrameExtentsAfterMapping = 300ms;

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Waits for the window manager to set _NET_FRAME_EXTENTS on one window, or for a moment after the
// window is mapped without it, then reports the frame and goes.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsWatch(QWidget& window, xcb_connection_t* connection, FrameMarginsKnown known)
        : QObject(&window), Window(window), Connection(connection), Known(std::move(known)),
          XWindow(static_cast<xcb_window_t>(window.winId())),
          FrameExtents(InternAtom(connection, "_NET_FRAME_EXTENTS"))
    {
        NoExtents.setSingleShot(true);
        NoExtents.setInterval(FrameExtentsAfterMapping);
        connect(&NoExtents, &QTimer::timeout, this, [this] { Report(KnownFrameMargins(Window)); });
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~FrameExtentsWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit tells an event that another client sent.
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == XWindow && change->atom == FrameExtents &&
                change->state == XCB_PROPERTY_NEW_VALUE)
                // The frame is read and reported from the event loop, not from inside Qt's
                // handling of the window system's events.
                QTimer::singleShot(0, this, [this] {
                    if (const std::optional<QMargins> frame = ReadFrameExtents())
                        Report(*frame);
                });
            break;
        }
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == XWindow &&
                !NoExtents.isActive())
                NoExtents.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::optional<QMargins> ReadFrameExtents() const
    {
        const XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                Connection,
                xcb_get_property(Connection, 0, XWindow, FrameExtents, XCB_ATOM_CARDINAL, 0, 4),
                nullptr),
            &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
            return std::nullopt;
        // Left, right, top and bottom, in the screen's pixels.
        const auto* extents = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        const qreal ratio = Window.devicePixelRatioF();
        const auto logical = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
        return QMargins(logical(extents[0]), logical(extents[2]), logical(extents[1]),
                        logical(extents[3]));
    }

    void Report(const QMargins& frame)
    {
        if (Reported)
            return;
        Reported = true;
        Known(frame);
        deleteLater();
    }

    QWidget& Window;
    xcb_connection_t* Connection;
    FrameMarginsKnown Known;
    xcb_window_t XWindow;
    xcb_atom_t FrameExtents;
    QTimer NoExtents;
    bool Reported = false;
};

} // namespace

void AwaitFrameMargins(QWidget& window, FrameMarginsKnown known)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        // Wayland: the compositor places the window wherever it likes, frame or no frame.
        ReportKnownFrameMargins(window, std::move(known));
        return;
    }
    new FrameExtentsWatch(window, x11->connection(), std::move(known));
}

} // namespace tavolux
