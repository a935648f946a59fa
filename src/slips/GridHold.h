#pragma once
// Holds the slip's line grid while the window asks or picks in the middle of an edit: the
// user's keys and clicks on the grid do nothing, and the window's own moves of the cursor open
// no editor. The grid is given back when the hold ends; holds may nest.
#include <QObject>

class SpreadGrid;

class GridHold : public QObject {
public:
    explicit GridHold(SpreadGrid& grid);
    ~GridHold() override;
    GridHold(const GridHold&) = delete;
    GridHold& operator=(const GridHold&) = delete;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    SpreadGrid& m_grid;
    bool m_permanent;
};
