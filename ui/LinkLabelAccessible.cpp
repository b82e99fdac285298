/*
 * Presents a link label to assistive technology, adding a name and a press action to what the base
 * class reports.
 */
#include "ui/LinkLabelAccessible.h"

#include "ui/LinkLabel.h"

namespace tavolux {

TLinkLabelAccessible::TLinkLabelAccessible(TLinkLabel* label)
    : TScreenPixelsAccessible(label, QAccessible::Link)
{}

QString TLinkLabelAccessible::text(QAccessible::Text t) const
{
    // A name set on the widget takes precedence over the label's text.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const TLinkLabel*>(widget())->text().simplified();
    return QAccessibleWidget::text(t);
}

QStringList TLinkLabelAccessible::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void TLinkLabelAccessible::doAction(const QString& actionName)
{
    // Raises the signal directly, so its listeners run without a mouse or key event.
    if (actionName == pressAction())
        emit static_cast<TLinkLabel*>(widget())->OnClick();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace tavolux
