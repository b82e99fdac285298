#pragma once

#include "platform/ScreenPixelsAccessible.h"

namespace tavolux {

class TForm1;

// A board tile as assistive technology meets it. Tiles 1 ... 15 are buttons named by their number
// and the cell they stand in, whose press action is a click on them. The gap tile moves nothing,
// so it is a label: while it is shown, "Tile 16, row 4, column 4"; while a game hides it, the
// empty cell wherever the gap is ("Empty, row 2, column 3"), so that no hidden tile claims a
// cell that another tile shows.
class TTileAccessible : public TScreenPixelsAccessible
{
public:
    TTileAccessible(QWidget* tileControl, TForm1& form, int tile);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    bool IsGapTile() const;
    bool StandsForTheGap() const;

    TForm1& Form;
    int Tile;
};

} // namespace tavolux
