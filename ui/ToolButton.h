#pragma once

#include <QToolButton>

namespace tavolux {

// A tool button whose caption may be padded with blanks. The blanks are left out of the drawing,
// where the style would count them and elide a caption that fits the button. Enter presses the
// focused button as Space does, and the focus shows as a ring that stands out from the tool bar.
class TToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TToolButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavolux
