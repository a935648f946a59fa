#pragma once
// The body of a list window: its strips stacked over (and under) the list panel, the list taking
// the rest.
#include <initializer_list>

class QFrame;
class QWidget;
class SpreadGrid;

struct ListPanel {
    QFrame* panel = nullptr;     // "pnlList"
    SpreadGrid* grid = nullptr;  // "spList"
};

// A panel "pnlList" of window holding only the grid "spList", margin pixels around it.
ListPanel makeListPanel(QWidget* window, int margin = 2);
// The strips, then the list panel, then the strips below it, in one column without margins or
// spacing on window.
void stackStripsOverList(QWidget* window, std::initializer_list<QWidget*> strips, QWidget* list,
                         std::initializer_list<QWidget*> below = {});
