#pragma once

#include "platform/ScreenPixelsAccessible.h"

namespace tavolux {

class TLinkLabel;

// A link label as assistive technology meets it: a link named by its text, whose press action
// follows it.
class TLinkLabelAccessible : public TScreenPixelsAccessible
{
public:
    explicit TLinkLabelAccessible(TLinkLabel* label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

} // namespace tavolux
