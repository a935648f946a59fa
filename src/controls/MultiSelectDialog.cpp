/*
 * Shows the rows of a query behind a check column and gives back the ticked codes with a short
 * name. Refresh_Sheet has to run before the dialog is executed: it loads the results with the
 * opener's codes, fills the grid and ticks the matching rows. A tick is the text "1" in column 1,
 * and the count in that column's heading and the row colour have to follow each change of it.
 * confirm rebuilds the results from the ticks and closes the dialog; a plain reject leaves them as
 * Refresh_Sheet set them.
 */
#include "controls/MultiSelectDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "controls/ControlChars.h"
#include "controls/FindBoxList.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "grid/SpreadGrid.h"

namespace {
const QColor Ticked(254, 254, 186);
}

FrmMultiSelect::FrmMultiSelect(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("다중선택"));
    m_grid = new SpreadGrid(this);
    m_grid->setObjectName(QStringLiteral("spList"));
    m_grid->setMaxCols(0);
    m_grid->setMaxRows(0);
    m_grid->setUserColAction(true);
    m_search = new QLineEdit(this);
    dropControlChars(m_search);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(QStringLiteral("[찾기(F3)]"));
    m_selOnly = new QCheckBox(QStringLiteral("선택자료만"), this);
    m_ok = new QPushButton(QStringLiteral("확인 &O   "), this);
    m_close = new QPushButton(QStringLiteral("닫기 &C   "), this);
    m_deselect = new QPushButton(QStringLiteral("선택해제 &D    "), this);
    // A QDialog presses an auto-default button on Enter. With that left on, Enter in the search
    // box would press a button as well as start the search.
    for (auto* b : {m_ok, m_close, m_deselect}) b->setAutoDefault(false);
    auto* top = new QHBoxLayout;
    top->addWidget(m_search);
    top->addWidget(m_selOnly);
    top->addStretch();
    top->addWidget(m_deselect);
    top->addWidget(m_ok);
    top->addWidget(m_close);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_grid);
    resize(640, 480);

    connect(m_ok, &QPushButton::clicked, this, &FrmMultiSelect::confirm);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_deselect, &QPushButton::clicked, this, [this] {
        // Hidden rows are unticked too. confirm then finds no tick, so the dialog closes with an
        // empty list and confirmed() true, which an opener can tell from a cancel.
        for (int r = 1; r <= m_grid->maxRows(); ++r)
            if (isTicked(r)) setTicked(r, false);
        confirm();
    });
    connect(m_selOnly, &QCheckBox::clicked, this, &FrmMultiSelect::applySelectedOnly);
    connect(m_search, &QLineEdit::returnPressed, this, &FrmMultiSelect::search);
    // A click on a check box has toggled the cell already: the count and colour follow.
    connect(m_grid, &SpreadGrid::buttonClicked, this, [this](int col, int row, int down) {
        if (col != 1) return;
        // The count is moved directly because setTicked would compare against the cell that has
        // already toggled and return without counting.
        m_count += down ? 1 : -1;
        m_grid->setHeaderText(1, 0, QString::number(m_count));
        paintRow(row);
    });
    connect(m_grid, &SpreadGrid::dblClick, this, [this](int col, int row) {
        // The check column is left out because its clicks are counted by the handler above; row 0
        // is the heading.
        if (col > 1 && row >= 1) setTicked(row, !isTicked(row));
    });
    connect(m_grid, &SpreadGrid::keyDown, this, [this](SpreadKey& k) {
        const int col = m_grid->activeCol(), row = m_grid->activeRow();
        if ((k.key == Qt::Key_Space || k.key == Qt::Key_Return || k.key == Qt::Key_Enter) && col > 1 &&
            row >= 1) {
            setTicked(row, !isTicked(row));
            k.consumed = true;
        }
    });
}

bool FrmMultiSelect::isTicked(int row) const { return m_grid->getText(1, row) == QLatin1String("1"); }

// Changes a tick from code and brings the count, the heading and the colour along. Going through
// here rather than writing column 1 directly is what keeps m_count equal to the number of ticked
// rows.
void FrmMultiSelect::setTicked(int row, bool on) {
    // Setting a state the row already has must not count again. A code that stands twice in
    // selCodes, for example, ticks its row once and adds 1, not 2.
    if (isTicked(row) == on) return;
    m_grid->setText(1, row, on ? QStringLiteral("1") : QString());
    m_count += on ? 1 : -1;
    m_grid->setHeaderText(1, 0, QString::number(m_count));
    paintRow(row);
}

void FrmMultiSelect::paintRow(int row) {
    m_grid->setBlockBackColor(1, row, m_grid->maxCols(), row, isTicked(row) ? Ticked : QColor(Qt::white));
}

// Loads the results first and the grid second, so an empty or failing query returns with the
// opener's codes in place, an empty name and confirmed() false. nColName is a grid column, not a
// query column: the second column of the query is 3.
void FrmMultiSelect::Refresh_Sheet(const QString& sFormKey, const QString& sSQL, const QStringList& selCodes,
                                   int nColName, Connection* db) {
    m_formKey = sFormKey;
    m_nameCol = nColName;
    m_codes = selCodes;  // closing without OK keeps what the opener had
    m_name.clear();
    m_confirmed = false;
    m_count = 0;
    if (sSQL.isEmpty()) return;
    Recordset rs;
    const bool ok = db ? openRecordsetOn(*db, rs, sSQL) : openRecordset(rs, sSQL) >= 0;
    if (!ok) return;
    m_grid->setRedraw(false);
    // One column more than the query for the check boxes in column 1. Query column c, counted from
    // 0, lands in grid column c + 2, which puts the first one, the code, in COL_CODE; record r
    // lands in row r + 1 because row 0 holds the headings.
    m_grid->setMaxCols(rs.columnCount() + 1);
    m_grid->setMaxRows(rs.rowCount());
    // The heading starts at 0 to match m_count; setTicked raises both for each row ticked below.
    m_grid->setHeaderText(1, 0, QStringLiteral("0"));
    for (int c = 0; c < rs.columnCount(); ++c) m_grid->setHeaderText(c + 2, 0, rs.columns()[c]);
    for (int r = 0; r < rs.rowCount(); ++r) {
        for (int c = 0; c < rs.columnCount(); ++c) {
            m_grid->setText(c + 2, r + 1, rs.text(r, c));
            m_grid->setLock(c + 2, r + 1, true);
        }
        m_grid->setCellType(1, r + 1, SpreadCellType::of(SpreadCellKind::CheckBox));
    }
    m_grid->setColWidth(1, 4);
    m_grid->setColsFrozen(1);
    // Needs the filled grid, as the codes are matched by cell text. A code without a row gets no
    // tick but stays in m_codes until confirm rebuilds the list; a code found in several rows
    // ticks them all.
    for (const QString& code : selCodes) {
        for (int r = 1; r <= m_grid->maxRows(); ++r)
            if (m_grid->getText(COL_CODE, r) == code) setTicked(r, true);
    }
    m_grid->setRedraw(true);
    // The name of the first earlier code, for a dialog closed without OK.
    QStringList names;
    for (int r = 1; r <= m_grid->maxRows(); ++r)
        if (isTicked(r)) names << m_grid->getText(m_nameCol, r);
    // One ticked row gives its name alone. With three ticked rows the first name is followed by "
    // 외 2건 선택", the number being the rows beyond the first.
    if (!names.isEmpty())
        m_name =
            names.size() > 1 ? names[0] + QStringLiteral(" 외 %1건 선택").arg(names.size() - 1) : names[0];
}

// Reads the ticks of all rows, including those hidden by a search, so filtering the view never
// drops a selected code. The order is that of the grid, not of the ticking.
void FrmMultiSelect::confirm() {
    m_codes.clear();
    m_name.clear();
    for (int r = 1; r <= m_grid->maxRows(); ++r) {
        if (!isTicked(r)) continue;
        m_codes << m_grid->getText(COL_CODE, r);
        // Takes the first name that is not empty, so a ticked row with a blank name is passed over
        // in favour of a later one.
        if (m_name.isEmpty()) m_name = m_grid->getText(m_nameCol, r);
    }
    if (m_codes.size() > 1) m_name += QStringLiteral(" 외 %1건 선택").arg(m_codes.size() - 1);
    // Set before accept, because openers test confirmed() rather than the result of exec.
    m_confirmed = true;
    accept();
}

QString FrmMultiSelect::m_sSelCodes() const { return joinQuotedCodes(m_codes); }

QString FrmMultiSelect::sqlCondition(const QStringList& codes) {
    if (codes.isEmpty()) return {};
    const QString q = joinQuotedCodes(codes);
    return codes.size() == 1 ? QStringLiteral(" = ") + q : QStringLiteral(" IN (") + q + QLatin1Char(')');
}

// Filters the rows by the start of the text in one column, ignoring case. An empty word shows all
// rows again, and a word without a hit does the same after a message, so the grid is not left
// blank.
void FrmMultiSelect::search() {
    const QString word = m_search->text().trimmed();
    const int rows = m_grid->maxRows();
    if (word.isEmpty()) {
        for (int r = 1; r <= rows; ++r) m_grid->setRowHiddenFlag(r, false);
        return;
    }
    // The check column has no text to search, so with the cursor there, or left of it, the name
    // column is used instead.
    const int col = m_grid->activeCol() <= 1 ? m_nameCol : m_grid->activeCol();
    m_grid->setRedraw(false);
    int found = 0;
    for (int r = 1; r <= rows; ++r) {
        const bool hit = m_grid->getText(col, r).startsWith(word, Qt::CaseInsensitive);
        m_grid->setRowHiddenFlag(r, !hit);
        found += hit;
    }
    m_grid->setRedraw(true);
    if (found > 0) {
        m_grid->setFocus();
        return;
    }
    msgInfo(QStringLiteral("현재 선택된 열(") + m_grid->headerText(col, 0) +
            QStringLiteral(")에서 해당자료를 찾을 수 없습니다.\r\n검색어를 다시 입력하거나, 다른 열을 선택 "
                           "후 검색바랍니다."));
    for (int r = 1; r <= rows; ++r) m_grid->setRowHiddenFlag(r, false);
    m_search->setFocus();
}

// Checking the box only hides unticked rows and leaves rows hidden by a search as they are;
// unchecking shows every row. The rows are judged at the moment of the click, so a tick changed
// later does not hide or show its row.
void FrmMultiSelect::applySelectedOnly() {
    m_grid->setRedraw(false);
    for (int r = 1; r <= m_grid->maxRows(); ++r) {
        if (m_selOnly->isChecked()) {
            if (!isTicked(r)) m_grid->setRowHiddenFlag(r, true);
        } else {
            m_grid->setRowHiddenFlag(r, false);
        }
    }
    m_grid->setRedraw(true);
}

void FrmMultiSelect::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2) {
        confirm();
        return;
    }
    if (e->key() == Qt::Key_F3) {
        m_search->setFocus();
        m_search->selectAll();
        return;
    }
    QDialog::keyPressEvent(e);
}
