#pragma once

#include <QAbstractItemDelegate>

namespace tavolux {

class TListBox;

// Prepares each row of a TListBox as an owner-drawn list does, in the list's colours and font
// or in the selection colours, lets the list's owner draw it, and adds the focus ring.
class OwnerDrawDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit OwnerDrawDelegate(TListBox& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TListBox& List;
};

} // namespace tavolux
