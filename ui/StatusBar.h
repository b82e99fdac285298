#pragma once

#include "platform/Panel.h"

namespace tavolux {

// The panel along the window's bottom that holds the status texts. It looks like any panel;
// assistive technology knows it as the window's status bar, which a screen reader reads on
// request.
class TStatusBar : public TPanel
{
    Q_OBJECT

public:
    using TPanel::TPanel;
};

} // namespace tavolux
