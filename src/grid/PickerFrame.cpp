/*
 * Gives a picker window its shared keyboard and focus behaviour through grid signals and an event
 * filter on the search box and the window. Searching and choosing are left to the callbacks in
 * Setup. The object is a child of the window and is destroyed with it.
 */
#include "grid/PickerFrame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"

PickerFrame::PickerFrame(const Setup& setup) : QObject(setup.window), m_setup(setup) {
    SpreadGrid* g = setup.grid;
    connectRowChoice(this, *g, [this] { m_setup.choose(); });
    connect(g, &SpreadGrid::keyDown, this, [this, g](SpreadKey& k) {
        const int rows = g->maxRows();
        const int wrap = m_setup.wrapRows;
        if (k.consumed) return;
        // With wrapRows 5 and 5 rows, Down on row 5 goes to row 1; with 4 rows the key is left
        // alone.
        if (wrap > 0 && k.key == Qt::Key_Down && rows >= wrap && g->activeRow() == rows) {
            k.consumed = true;
            g->setActiveCell(g->activeCol(), 1);
        } else if (wrap > 0 && k.key == Qt::Key_Up && rows >= wrap && g->activeRow() == 1) {
            k.consumed = true;
            g->setActiveCell(g->activeCol(), rows);
        }
    });
    if (setup.search) setup.search->installEventFilter(this);
    if (setup.focusGridOnActivate) setup.window->installEventFilter(this);
}

// result is written only when there is exactly one row, so callers must go by the returned count.
int PickerFrame::takeSingleMatch(QString& result, const std::function<QString(int row)>& answerOfRow) const {
    SpreadGrid* g = m_setup.grid;
    const int count = g->maxRows();
    if (count == 1) result = answerOfRow(1);
    if (count > 1) g->setFocusPolicy(Qt::ClickFocus);
    return count;
}

int PickerFrame::chosenRow(const QString& missing) const {
    SpreadGrid* g = m_setup.grid;
    if (g->activeRow() <= 0 || g->maxRows() == 0) {
        msgInfo(missing);
        return 0;
    }
    return g->activeRow();
}

void PickerFrame::searchEntered() {
    // refresh has to fill the grid before it returns, since the row count is read right after it.
    m_setup.refresh();
    if (m_setup.grid->maxRows() == 0)
        msgInfo(QStringLiteral("검색된 자료가 없습니다."));
    else
        m_setup.grid->setFocus();
}

bool PickerFrame::eventFilter(QObject* o, QEvent* e) {
    QLineEdit* search = m_setup.search;
    if (search && o == search && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchEntered();
            return true;
        }
        if (enterAsTab(search, key)) return true;
    }
    // Queued so that the selection comes after the focus event and a mouse press that caused it,
    // which would otherwise set the cursor and drop the selection.
    if (search && o == search && e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(search, &QLineEdit::selectAll, Qt::QueuedConnection);
    // ActivationChange also comes when the window loses activation, hence the isActiveWindow()
    // test.
    if (o == m_setup.window && e->type() == QEvent::ActivationChange && m_setup.window->isActiveWindow() &&
        m_setup.grid->maxRows() > 0)
        m_setup.grid->setFocus();
    return QObject::eventFilter(o, e);
}
