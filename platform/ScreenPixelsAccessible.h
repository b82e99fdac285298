#pragma once

#include <QAccessibleWidget>

namespace tavolux {

// A widget as assistive technology meets it, placed in the screen's pixels (AssistiveRect) rather
// than in Qt's device-independent ones. Every accessible of the program's windows is one, so that
// all of them, and the points that assistive technology asks about, measure alike.
class TScreenPixelsAccessible : public QAccessibleWidget
{
public:
    TScreenPixelsAccessible(QWidget* widget, QAccessible::Role role);

    QRect rect() const override;
};

} // namespace tavolux
