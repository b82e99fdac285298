#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tavolux {

// Centres a window by its frame on the screen it is on, when the window is first shown. A window
// manager adds the frame only once the window is on screen, and may tell of it only after the
// window has been drawn; when the frame becomes known, the window is centred once more, unless
// it has been moved meanwhile. Later showings keep the place where the window was left.
class FrameCentring : public QObject
{
public:
    explicit FrameCentring(QWidget& window);

    // Where the frame's top-left corner goes to centre a frame of that size in area.
    static QPoint CentredPosition(const QRect& area, const QSize& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Centre();
    void FollowFrame();

    QWidget& Window;
    bool Placed = false;
    // Centred by the real frame, or moved by someone else: nothing more to do.
    bool Settled = false;
    QPoint PlacedAt;
};

} // namespace tavolux
