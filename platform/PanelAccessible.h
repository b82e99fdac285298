#pragma once

#include "platform/ReadingOrderAccessible.h"

namespace tavolux {

class TPanel;

// A panel as assistive technology meets it. A panel that holds other controls is a pane that
// presents them in reading order; a panel that holds none only shows its caption, so it is a
// label whose text is that caption (the status bar's step count and clock).
class TPanelAccessible : public TReadingOrderAccessible
{
public:
    explicit TPanelAccessible(TPanel* panel);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;

private:
    bool ShowsOnlyItsCaption() const;
};

} // namespace tavolux
