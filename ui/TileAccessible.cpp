/*
 * Answers an accessibility client's questions about one board tile from the form's state at the
 * moment of the call, keeping only the form and the tile's number. Name, visibility and rectangle
 * each ask first whether the tile stands for the empty cell, so the three agree. A press goes back
 * to the form through PressTile.
 */
#include "ui/TileAccessible.h"

#include "board/BoardGeometry.h"
#include "platform/AssistivePixels.h"
#include "ui/Unit1.h"

#include <QCoreApplication>

namespace tavolux {

TTileAccessible::TTileAccessible(QWidget* tileControl, TForm1& form, int tile)
    : TScreenPixelsAccessible(tileControl,
                              tile == GapTile ? QAccessible::StaticText : QAccessible::Button),
      Form(form), Tile(tile)
{}

bool TTileAccessible::IsGapTile() const
{
    return Tile == GapTile;
}

bool TTileAccessible::StandsForTheGap() const
{
    // isHidden is true only for a tile that was itself hidden, not for one whose window is not
    // showing.
    return IsGapTile() && widget()->isHidden();
}

QString TTileAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    if (StandsForTheGap()) {
        // Cells count from 1 but rows and columns from 0: cell 7 is row 1, column 2, read out as
        // row 2, column 3.
        const int cell = Form.GapCell();
        return QCoreApplication::translate("tavolux::TTileAccessible", "Empty, row %1, column %2")
            .arg(RowOfCell(cell) + 1)
            .arg(ColumnOfCell(cell) + 1);
    }
    const int cell = Form.CellOfTile(Tile);
    return QCoreApplication::translate("tavolux::TTileAccessible", "Tile %1, row %2, column %3")
        .arg(Tile)
        .arg(RowOfCell(cell) + 1)
        .arg(ColumnOfCell(cell) + 1);
}

QAccessible::State TTileAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The empty cell is seen wherever the board is.
    if (StandsForTheGap())
        state.invisible = !widget()->parentWidget()->isVisible();
    return state;
}

QRect TTileAccessible::rect() const
{
    if (!StandsForTheGap())
        return TScreenPixelsAccessible::rect();
    // The hidden tile need not lie where the gap is, so the rectangle comes from the gap's cell,
    // in the parent's coordinates.
    const int cell = Form.GapCell();
    const QPoint topLeft =
        widget()->parentWidget()->mapToGlobal(QPoint(CellLeft(cell), CellTop(cell)));
    return AssistiveRect({topLeft, QSize(CellSize, CellSize)}, *widget());
}

QStringList TTileAccessible::actionNames() const
{
    if (IsGapTile())
        return QAccessibleWidget::actionNames();
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void TTileAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && !IsGapTile())
        Form.PressTile(Tile);
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace tavolux
