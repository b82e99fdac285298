#pragma once

#include <QLabel>

namespace tavolux {

// A label that works as a link: a click with the left button, or Space or Enter while it has the
// keyboard focus, raises OnClick. Tab reaches it, and it shows a focus frame while it has focus.
class TLinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void OnClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavolux
