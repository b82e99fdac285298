#pragma once

#include "platform/ScreenPixelsAccessible.h"

#include <vector>

namespace tavolux {

class TListBox;

// The picture list as assistive technology meets it: a list of its rows (TListItemAccessible).
// When the list has the focus, its current row holds it in the list's place: one object at a
// time has the focus.
class TListBoxAccessible : public TScreenPixelsAccessible
{
public:
    explicit TListBoxAccessible(TListBox* list);
    ~TListBoxAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

private:
    TListBox* List() const;

    // The rows' interfaces, made when first asked for and registered with Qt, which knows them
    // by these ids until this list's interface goes.
    mutable std::vector<QAccessible::Id> Rows;
};

} // namespace tavolux
