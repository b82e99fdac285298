#include "ui/TileAccessible.h"

#include "board/BoardGeometry.h"
#include "ui/Unit1.h"

#include <QCoreApplication>

namespace tavolux {

TTileAccessible::TTileAccessible(QWidget* tileControl, TForm1& form, int tile)
    : QAccessibleWidget(tileControl, QAccessible::Button), Form(form), Tile(tile)
{}

QString TTileAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const int cell = Form.CellOfTile(Tile);
    return QCoreApplication::translate("tavolux::TTileAccessible", "Tile %1, row %2, column %3")
        .arg(Tile)
        .arg(RowOfCell(cell) + 1)
        .arg(ColumnOfCell(cell) + 1);
}

QStringList TTileAccessible::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void TTileAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        Form.PressTile(Tile);
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace tavolux
