#include "ui/OwnerDrawDelegate.h"

#include "platform/Contrast.h"
#include "ui/FocusRing.h"
#include "ui/ListBox.h"

#include <QPainter>

namespace tavolux {

OwnerDrawDelegate::OwnerDrawDelegate(TListBox& list) : QAbstractItemDelegate(&list), List(list) {}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = List.palette();
    painter->save();
    // The view hands over a smoothing painter; the rows stretch their pictures plainly.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QBrush& background = palette.brush(selected ? QPalette::Highlight : QPalette::Base);
    painter->setBrush(background);
    // The selection colours are the desktop's own pair. The names' colour is the form's, chosen
    // for a light background, while the background follows the desktop's colour scheme.
    painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                             : ReadableOn(palette.color(QPalette::Text), background.color()));
    painter->setFont(List.font());
    List.DrawItem(index.row(), option.rect, option.state, *painter);
    painter->restore();
    // The ring takes the names' colour, moved from the row's ground as far as it must. The
    // selection's text colour, white on most desktops, would turn the selected row's edges
    // white, and the selection would no longer show there.
    if (ShowsFocusRing(option.state))
        DrawFocusRing(*painter, option.rect, palette.color(QPalette::Text), background.color());
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), List.ItemHeight()};
}

} // namespace tavolux
