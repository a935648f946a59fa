/*
 * Builds the body of a list window in two steps. makeListPanel creates the frame with its grid,
 * and stackStripsOverList then puts that panel into the window's own column. Qt parents own the
 * frame, the grid and the layouts, so ListPanel holds plain pointers that nobody deletes.
 */
#include "controls/ListWindowLayout.h"

#include <QFrame>
#include <QVBoxLayout>

#include "grid/SpreadGrid.h"

ListPanel makeListPanel(QWidget* window, int margin) {
    ListPanel p;
    p.panel = new QFrame(window);
    p.panel->setObjectName(QStringLiteral("pnlList"));
    p.grid = new SpreadGrid(p.panel);
    p.grid->setObjectName(QStringLiteral("spList"));
    auto* list = new QVBoxLayout(p.panel);
    list->setContentsMargins(margin, margin, margin, margin);
    list->addWidget(p.grid);
    return p;
}

void stackStripsOverList(QWidget* window, std::initializer_list<QWidget*> strips, QWidget* list,
                         std::initializer_list<QWidget*> below) {
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    for (QWidget* s : strips) root->addWidget(s);
    // Stretch 1 goes to the list alone; the strips are added with stretch 0, so extra window
    // height ends up in the list.
    root->addWidget(list, 1);
    for (QWidget* s : below) root->addWidget(s);
}
