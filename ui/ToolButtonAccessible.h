#pragma once

#include "platform/ScreenPixelsAccessible.h"

namespace tavolux {

class TToolButton;

// A tool button as assistive technology meets it: a button named by its words without the blanks
// of its caption, described by what it does (its accessible description, else its tooltip),
// whose press action clicks it and is bound to its Alt shortcut. It takes the place of Qt's own
// interface for tool buttons, which measures in device-independent pixels.
class TToolButtonAccessible : public TScreenPixelsAccessible
{
public:
    explicit TToolButtonAccessible(TToolButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TToolButton* Button() const;
};

} // namespace tavolux
