#pragma once

#include <QListWidget>
#include <QStyle>

#include <functional>

namespace tavolux {

// A list whose rows all have the same height and are drawn by its owner. Exactly one row is
// selected once the program has chosen one, and the player cannot clear it. OnClick comes once
// for every change of the current row by the player, by mouse or keyboard, and when the player
// clicks the row already selected; never when the program sets the row (SetItemIndex).
class TListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)

public:
    // Draws row index in rect; the painter comes with the row's brush, pen and font set.
    using DrawItemHandler = std::function<void(TListBox& control, int index, const QRect& rect,
                                               QStyle::State state, QPainter& canvas)>;

    explicit TListBox(QWidget* parent = nullptr);

    int ItemHeight() const { return FItemHeight; }
    void setItemHeight(int value);
    void SetOnDrawItem(DrawItemHandler handler) { FOnDrawItem = std::move(handler); }
    void DrawItem(int index, const QRect& rect, QStyle::State state, QPainter& canvas);

    // The selected row, -1 for none.
    int ItemIndex() const { return currentRow(); }
    // Selects a row by program: no OnClick follows.
    void SetItemIndex(int row);

signals:
    void OnClick();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void CurrentRowChanged();

    int FItemHeight = 16;
    DrawItemHandler FOnDrawItem;
    bool SettingByProgram = false;
    // Set while a mouse press is handled: where to note that it moved the current row.
    bool* RowMovedByPress = nullptr;
};

} // namespace tavolux
