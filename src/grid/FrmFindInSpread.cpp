/*
 * Searches the bound grid from its active cell, by rows or by columns, and moves the active cell
 * to the hit, so that the next search goes on from there. SetFormInit must bind a grid first; done
 * releases it and stores the word, direction and exact-match choice in file-level variables, from
 * which the next dialog's constructor fills its fields.
 */
#include "grid/FrmFindInSpread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/messages.h"
#include "grid/SpreadGrid.h"

namespace {
// Remembered from one opening to the next while the program runs.
QString g_lastFindWd;
int g_lastDir = 0;
int g_lastSameAll = 0;
}  // namespace

FrmFindInSpread::FrmFindInSpread(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFindInSpread"));
    setWindowTitle(QStringLiteral("찾기"));
    txtFindWd = new QLineEdit(this);
    txtFindWd->setObjectName(QStringLiteral("txtFindWd"));
    cboFindDir = new QComboBox(this);
    cboFindDir->setObjectName(QStringLiteral("cboFindDir"));
    cboFindDir->addItems({QStringLiteral("행(가로방향)"), QStringLiteral("열(세로방향)")});
    cboFindDir->setCurrentIndex(0);
    chkSameAll = new QCheckBox(QStringLiteral("완전일치(&A)"), this);
    chkSameAll->setObjectName(QStringLiteral("chkSameAll"));
    cmdFind = new QPushButton(QStringLiteral("다음 찾기(&N)"), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    // Enter in the word field presses this button, so repeated Enter steps through the hits.
    cmdFind->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("찾을 내용(&F):"), txtFindWd);
    form->addRow(QStringLiteral("검색 방향(&D):"), cboFindDir);
    form->addRow(QString(), chkSameAll);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdFind);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    txtFindWd->setText(g_lastFindWd);
    cboFindDir->setCurrentIndex(g_lastDir);
    chkSameAll->setChecked(g_lastSameAll == 1);
    txtFindWd->selectAll();
    connect(cmdFind, &QPushButton::clicked, this, &FrmFindInSpread::findNext);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

FrmFindInSpread::~FrmFindInSpread() = default;

void FrmFindInSpread::SetFormInit(SpreadGrid* grid, int minCol, int maxCol) {
    m_oSpread = grid;
    // The lower bound is kept one below the first column, because searches start after the column
    // they are given: minCol 3 is stored as 2, and -1 as 0. The last column is fixed here, so
    // columns added later are not searched.
    m_nColFrom = minCol == -1 ? 0 : minCol - 1;
    m_nColTo = maxCol == -1 ? (grid ? grid->maxCols() : 0) : maxCol;
}

void FrmFindInSpread::done(int r) {
    g_lastFindWd = txtFindWd->text();
    g_lastDir = cboFindDir->currentIndex();
    g_lastSameAll = chkSameAll->isChecked() ? 1 : 0;
    // From here on findNext does nothing until SetFormInit binds a grid again.
    m_oSpread = nullptr;
    QDialog::done(r);
}

// The first visible column after 'after' up to the last searched column holding the word.
int FrmFindInSpread::searchRowVisible(int row, int after, const QString& word, bool whole) const {
    // A hit in a hidden column becomes the new starting point, so the search goes on to its right
    // until a visible hit or -1.
    int c = m_oSpread->searchRow(row, after, m_nColTo, word, whole);
    while (c != -1 && m_oSpread->colHidden(c)) c = m_oSpread->searchRow(row, c, m_nColTo, word, whole);
    return c;
}

void FrmFindInSpread::findNext() {
    if (!m_oSpread) return;
    SpreadGrid& g = *m_oSpread;
    const int R = g.activeRow(), C = g.activeCol(), N = g.maxRows();
    const bool whole = chkSameAll->isChecked();
    const QString w = txtFindWd->text();
    int hitCol = -1, hitRow = -1;
    if (cboFindDir->currentIndex() == 0) {
        // With the cursor in row 4 of 10, the order is the rest of row 4, rows 5 to 10, then rows
        // 1 to 4. Row 4 comes up again from its first searched column, which covers the cells left
        // of the cursor.
        if ((hitCol = searchRowVisible(R, C, w, whole)) != -1) hitRow = R;
        for (int r = R + 1; hitCol == -1 && r <= N; ++r)
            if ((hitCol = searchRowVisible(r, m_nColFrom, w, whole)) != -1) hitRow = r;
        for (int r = 1; hitCol == -1 && r <= R; ++r)
            if ((hitCol = searchRowVisible(r, m_nColFrom, w, whole)) != -1) hitRow = r;
    } else {
        // The same round by columns: below the cursor, the columns to the right, then from the
        // first searched column back to the cursor's own, now from its top.
        if ((hitRow = g.searchCol(C, R, N, w, whole)) != -1) hitCol = C;
        for (int c = C + 1; hitRow == -1 && c <= m_nColTo; ++c)
            if (!g.colHidden(c) && (hitRow = g.searchCol(c, 0, N, w, whole)) != -1) hitCol = c;
        for (int c = m_nColFrom + 1; hitRow == -1 && c <= C; ++c)
            if (!g.colHidden(c) && (hitRow = g.searchCol(c, 0, N, w, whole)) != -1) hitCol = c;
    }
    // The round ends on the active cell itself, so finding only that cell counts as no further
    // match.
    if (hitCol == -1 || hitRow == -1 || (hitCol == C && hitRow == R)) {
        msgInfo(QStringLiteral("일치하는 데이터가 없습니다."), QStringLiteral("검색실패"));
        return;
    }
    g.setActiveCell(hitCol, hitRow);
    g.setTopRow(hitRow);
}

void showSpreadFind(SpreadGrid& g, int minCol, int maxCol) {
    // The dialog lives only for this call and exec blocks until it closes, so the grid reference
    // is held no longer than that.
    FrmFindInSpread dlg(g.window());
    dlg.SetFormInit(&g, minCol, maxCol);
    dlg.exec();
}
