#pragma once

#include <QWidget>

namespace tavolux {

// The strip that holds the tool buttons: a fill in the palette's window colour with an etched
// line along its bottom edge.
class TToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit TToolBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavolux
