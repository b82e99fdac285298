#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>

class QWidget;

namespace tavolux {

// Centres a window by its frame on a screen, when the window is first shown: on the screen it is
// on, or on another window's. Under X11 the window manager adds the frame only once the window is
// on screen and tells its size later, with no Qt event: the window is centred first by the frame
// that Qt knows, then once more when the window manager has told the frame, unless it has been
// moved meanwhile. Later showings keep the place where the window was left.
class FrameCentring : public QObject
{
public:
    explicit FrameCentring(QWidget& window);

    // The first showing centres the window on the screen that other is on then.
    void CentreOnScreenOf(const QWidget& other);

    // Where the frame's top-left corner goes to centre a frame of that size in area.
    static QPoint CentredPosition(const QRect& area, const QSize& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Centre(const QMargins& frame);
    void CentreAgain(const QMargins& frame);

    QWidget& Window;
    QPointer<const QWidget> ScreenOwner;
    QPointer<QScreen> Screen;
    // Where the client area's top-left corner was put.
    QPoint PlacedAt;
};

} // namespace tavolux
