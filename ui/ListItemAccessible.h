#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace tavolux {

class TListBox;

// A row of the picture list as assistive technology meets it: a list item named by the row's
// text. It holds the focus only while the list itself has it, and then only on the current row:
// the focus is never claimed by two objects at once.
class TListItemAccessible : public QAccessibleInterface
{
public:
    TListItemAccessible(TListBox* list, int row);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<TListBox> List;
    int Row;
};

} // namespace tavolux
