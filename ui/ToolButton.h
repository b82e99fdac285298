#pragma once

#include <QToolButton>

namespace tavolux {

// A tool button whose caption may be padded with blanks. The blanks are left out of the drawing,
// where the style would count them and elide a caption that fits the button. While Alt is held
// in its window the caption underlines the letter of the button's Alt shortcut, as desktops
// show such keys; the caption's text itself carries no mnemonic mark. Enter presses the focused
// button as Space does, and the focus shows as a ring that stands out from the tool bar.
class TToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TToolButton(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption as the style draws it, '&' marking the underlined letter.
    QString DrawnCaption() const;

    bool AltHeld = false;
};

} // namespace tavolux
