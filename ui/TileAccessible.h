#pragma once

#include <QAccessibleWidget>

namespace tavolux {

class TForm1;

// A board tile as assistive technology meets it: a button named by its tile number and the cell
// it stands in, whose press action is a click on it.
class TTileAccessible : public QAccessibleWidget
{
public:
    TTileAccessible(QWidget* tileControl, TForm1& form, int tile);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TForm1& Form;
    int Tile;
};

} // namespace tavolux
