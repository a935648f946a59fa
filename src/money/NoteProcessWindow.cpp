/*
 * Lists received notes with a tick column and runs processing or undo over the ticked rows. The
 * derived window supplies columns, state condition and the per-row work through virtual methods;
 * this class builds the controls, the query and the loop. Every list load goes through QueryNotes,
 * which also resets the tick counter. Ticks are written by setTick and counted in onTickChanged,
 * and the count itself lives in the heading of column 1. A derived constructor has to call
 * setColumns before the first query, because the SELECT list is made from those columns.
 */
#include "money/NoteProcessWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/SqlSearch.h"
#include "common/messages.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/ListWindowLayout.h"
#include "db/MainDb.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/cFpPreview.h"
#include "services/ServiceSql.h"

namespace {
// Row colours that onTickChanged sets for a ticked and an unticked row.
const QColor kTicked(254, 254, 186);
const QColor kUnticked(255, 255, 255);
}  // namespace

QString noteProcessCountsText(int done, int failed) {
    return QStringLiteral("처리 %1건, 실패 %2건").arg(done).arg(failed) + QStringLiteral("\r\n") +
           QStringLiteral(
               "실패한 어음은 다른 컴퓨터에서 먼저 처리되었거나 저장 중 오류가 발생한 자료입니다.");
}

// No query may run from here: QueryNotes calls stateCondition, which is pure virtual until the
// derived constructor has started.
NoteProcessWindow::NoteProcessWindow(const FormSpec& spec, const QString& viewCaption,
                                     const QString& procCaption, const QString& undoCaption, QWidget* parent)
    : FormWindow(spec, parent) {
    buildControls(viewCaption, procCaption, undoCaption);
    hmDate->ToDay();
    connectControls();
}

void NoteProcessWindow::buildControls(const QString& viewCaption, const QString& procCaption,
                                      const QString& undoCaption) {
    FormFrame& f = frame();
    pnlTop = f.named(new QWidget(this), QStringLiteral("pnlTop"));
    lblPeriod = f.named(new QLabel(QStringLiteral("만기일자:"), pnlTop), QStringLiteral("lblPeriod"));
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    htNoteNo = f.named(new HCText(pnlTop), QStringLiteral("htNoteNo"));
    htNoteNo->setAutoTab(false);
    htNoteNo->setMaxLength(20);
    htNoteNo->setMinimumWidth(90);
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    chkSucced = f.named(new QCheckBox(viewCaption, pnlTop), QStringLiteral("chkSucced"));
    btnQuery = commandButton(QStringLiteral("조회 F5"), QStringLiteral("btnQuery"), pnlTop);
    btnPrint = commandButton(QStringLiteral("인쇄 F7"), QStringLiteral("btnPrint"), pnlTop);
    btnExcel = commandButton(QStringLiteral("엑셀 F8"), QStringLiteral("btnExcel"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(2, 2, 2, 2);
    top->addWidget(lblPeriod);
    top->addWidget(hmDate);
    top->addWidget(new QLabel(QStringLiteral("어음번호:"), pnlTop));
    top->addWidget(htNoteNo);
    top->addWidget(chkSucced);
    m_topFields = new QHBoxLayout;
    top->addLayout(m_topFields);
    top->addStretch(1);
    for (QPushButton* b : {btnQuery, btnPrint, btnExcel, btnClose}) top->addWidget(b);

    pnlTop2 = f.named(new QWidget(this), QStringLiteral("pnlTop2"));
    chkAllSel = f.named(new QCheckBox(QStringLiteral("전체선택(&A)"), pnlTop2), QStringLiteral("chkAllSel"));
    btnProc[0] = commandButton(procCaption, QStringLiteral("btnProc_0"), pnlTop2);
    btnProc[1] = commandButton(undoCaption, QStringLiteral("btnProc_1"), pnlTop2);
    // The window opens in the pending view, where only processing applies; the chkSucced handler
    // swaps the two buttons.
    btnProc[1]->setEnabled(false);
    auto* second = new QHBoxLayout(pnlTop2);
    second->setContentsMargins(2, 2, 2, 2);
    second->addWidget(chkAllSel);
    second->addWidget(btnProc[0]);
    second->addWidget(btnProc[1]);
    m_fields = new QHBoxLayout;
    second->addLayout(m_fields);
    second->addStretch(1);

    const ListPanel list = makeListPanel(this, 4);
    pnlList = list.panel;
    spList = list.grid;
    stackStripsOverList(this, {pnlTop, pnlTop2}, pnlList);
    // Integer division gives 1020 by 613 pixels.
    resize(15300 / 15, 9195 / 15);
}

void NoteProcessWindow::setColumns(const QList<Column>& cols, int codeCol, int activeCol) {
    m_cols = cols;
    m_codeCol = codeCol;
    m_activeCol = activeCol;
    SpreadGrid& g = *spList;
    // One more than the data columns, because column 1 holds the tick box. Entry i of cols
    // therefore sits in grid column i + 2: cols[0] in column 2, cols[1] in column 3. QueryNotes
    // and columnOf rely on the same shift.
    g.setMaxCols(int(cols.size()) + 1);
    listSpreadDesign(g, 1, true, false);
    g.setCellType(1, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    // This caption stays until the first QueryNotes, which puts the counter in its place.
    g.setHeaderText(1, 0, QStringLiteral("선택"));
    g.setColWidth(1, 4);
    for (int i = 0; i < cols.size(); ++i) {
        g.setHeaderText(i + 2, 0, QString::fromUtf8(cols[i].header));
        g.setColWidth(i + 2, cols[i].width);
        if (cols[i].amount)
            setNumberCell(g, i + 2, appState().options.amountDecimals(), true, -1, true, false);
    }
}

void NoteProcessWindow::finishSetUp() {
    connectSpreadListGrid(this, *spList, true);
    frame().loadLayout();
}

void NoteProcessWindow::connectControls() {
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnQuery, &QPushButton::clicked, this, [this] { query(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printList(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { exportList(); });
    connect(btnProc[0], &QPushButton::clicked, this, [this] { runProcessing(0); });
    connect(btnProc[1], &QPushButton::clicked, this, [this] { runProcessing(1); });
    connect(htNoteNo, &HCText::keyPress, this, [this](int& key) {
        if (key != 13) return;
        // The key arrives by reference; setting it to 0 tells the sender that Enter has been used
        // up.
        key = 0;
        query();
    });
    // clicked fires for the user's click but not for setChecked, so code that sets the box must
    // switch the buttons and reload the list itself. viewChanged runs before the query, so a
    // derived window can adjust its fields first.
    connect(chkSucced, &QCheckBox::clicked, this, [this](bool on) {
        btnProc[0]->setEnabled(!on);
        btnProc[1]->setEnabled(on);
        viewChanged(on);
        QueryNotes();
    });
    connect(chkAllSel, &QCheckBox::clicked, this, [this](bool on) {
        for (int r = 1; r <= spList->maxRows(); ++r) setTick(r, on);
    });
    // The counter and the row colour change here alone, in answer to the grid's signal. setTick
    // writes the check and leaves the rest to this handler.
    connect(spList, &SpreadGrid::buttonClicked, this, [this](int col, int row, int) {
        if (col == 1 && row >= 1) onTickChanged(row);
    });
    // Column 1 is left out because its check box takes the click itself; toggling here as well
    // would undo it.
    connect(spList, &SpreadGrid::dblClick, this, [this](int, int row) {
        if (row >= 1 && spList->activeCol() != 1) toggleTick(row);
    });
    connect(spList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) {
        const bool toggleKey = k.key == Qt::Key_Space || k.key == Qt::Key_Return || k.key == Qt::Key_Enter;
        if (!toggleKey || spList->activeCol() == 1 || spList->activeRow() < 1) return;
        k.consumed = true;
        toggleTick(spList->activeRow());
    });
    // Dragging over rows flips each visible one, so a mixed block stays mixed: ticked, unticked
    // becomes unticked, ticked. Hidden rows keep their state, as the user cannot see them change.
    connect(spList, &SpreadGrid::blockSelected, this, [this](int, int row, int col2, int row2) {
        if (row < 1 || row2 < row) return;
        for (int r = row; r <= row2; ++r)
            if (!spList->rowHiddenFlag(r)) toggleTick(r);
        // A col2 of 0 or less names no column, so the active column is kept, but at least 1.
        // Active column 0 thus becomes 1.
        spList->setActiveCell(col2 > 0 ? col2 : std::max(1, spList->activeCol()), row2);
    });
    addWindowKey(this, QKeySequence(Qt::Key_F3), [this] { hmDate->setFocus(); });
    addWindowKey(this, QKeySequence(Qt::Key_F5), [this] { query(); });
    addWindowKey(this, QKeySequence(Qt::Key_F7), [this] { printList(); });
    addWindowKey(this, QKeySequence(Qt::Key_F8), [this] { exportList(); });
}

bool NoteProcessWindow::processedView() const { return chkSucced->isChecked(); }

// Reads the count back from the heading; there is no separate member, so whatever writes that
// heading sets the count.
int NoteProcessWindow::tickCount() const { return int(svc::textValue(spList->headerText(1, 0))); }

QString NoteProcessWindow::noteCode(int row) const { return spList->getText(m_codeCol, row); }

// Compares the whole field text, table prefix included, so a column declared as "b.amount" is not
// found as "amount". Gives -1 for an unknown field, which callers must check before using it as a
// column.
int NoteProcessWindow::columnOf(const char* field) const {
    for (int i = 0; i < m_cols.size(); ++i)
        if (qstrcmp(m_cols[i].field, field) == 0) return i + 2;
    return -1;
}

// The same column serves both views unless a derived window overrides this. The name is given
// bare, because QueryNotes puts "b." in front.
QString NoteProcessWindow::dateColumn(bool) const { return QStringLiteral("expiredate"); }

QString NoteProcessWindow::periodLabel() const { return lblPeriod->text(); }

// Built anew on each call, so it takes the office and user that are logged in at that moment.
NoteProcessStore NoteProcessWindow::store() const {
    return NoteProcessStore(mainDb(), appState().loginOffice, appState().loginUserCode);
}

void NoteProcessWindow::setTick(int row, bool on) { spList->setCheck(1, row, on); }

void NoteProcessWindow::toggleTick(int row) { setTick(row, spList->getText(1, row) != QLatin1String("1")); }

// Adds or subtracts 1 from the heading, so it must run once per real change; a second call for the
// same state would make the count drift from the boxes.
void NoteProcessWindow::onTickChanged(int row) {
    const bool on = spList->getText(1, row) == QLatin1String("1");
    spList->setHeaderText(1, 0, QString::number(tickCount() + (on ? 1 : -1)));
    spList->setBlockBackColor(1, row, spList->maxCols(), row, on ? kTicked : kUnticked);
    spList->setRedraw(true);
}

// Reads the boxes themselves and not the counter. The rows come out in list order, which is also
// the order of processing.
QList<int> NoteProcessWindow::tickedRows() const {
    QList<int> rows;
    for (int r = 1; r <= spList->maxRows(); ++r)
        if (spList->getText(1, r) == QLatin1String("1")) rows << r;
    return rows;
}

void NoteProcessWindow::QueryNotes() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    // Dropping the rows drops their ticks, so the counter goes back to 0 in the same step.
    g.setMaxRows(0);
    g.setHeaderText(1, 0, QStringLiteral("0"));
    g.setRedraw(false);
    const bool processed = processedView();
    const QString dateCol = QStringLiteral("b.") + dateColumn(processed);
    QStringList fields;
    // Field order fixes the result order: result column i fills grid column i + 2. The names go
    // into the SQL as text, so they must be constants from the code, while typed values are bound
    // as parameters.
    for (const Column& c : m_cols) fields << QString::fromLatin1(c.field);
    QString sql = QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM billnote AS b JOIN customer AS c ON b.ccode = c.code WHERE ");
    QVariantList params;
    const QString prefix = htNoteNo->text();
    // A typed note number replaces the period: notes starting with it are found whatever their
    // date. The inner join above also means that a note without its customer row is not listed.
    if (!prefix.isEmpty()) {
        const SqlCondition c = startsWithCondition(QStringLiteral("b.code"), prefix);
        sql += c.sql;
        params += c.params;
    } else {
        sql += dateCol + QStringLiteral(" BETWEEN ? AND ?");
        params << hmDate->Text1() << hmDate->Text2();
    }
    // Nothing is bound for stateCondition, so its text must hold its values and no placeholder.
    // The office follows the filter's parameters, matching the order of the question marks.
    sql += QStringLiteral(" AND ") + stateCondition(processed) +
           QStringLiteral(" AND b.part = 1 AND b.ocode = ? AND b.hidden = 0 ORDER BY ") + dateCol +
           QStringLiteral(", b.code");
    params << appState().loginOffice;
    int rows = 0;
    try {
        const Recordset rs = mainDb().query(sql, params);
        rows = rs.rowCount();
        g.setMaxRows(rows);
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < m_cols.size(); ++i) {
                if (m_cols[i].amount)
                    g.setValue(i + 2, r + 1, rs.toDouble(r, i));
                else
                    g.setText(i + 2, r + 1, rs.text(r, i));
            }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    // While the window is not yet shown, loading the list neither pops up a message nor takes the
    // focus.
    if (rows == 0 && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    g.setRedraw(true);
    if (rows > 0) g.setActiveCell(m_activeCol, 1);
    if (isVisible()) g.setFocus();
    QApplication::restoreOverrideCursor();
}

void NoteProcessWindow::query() {
    QueryNotes();
    if (spList->maxRows() > 0) spList->setFocus();
}

// Index 0 processes and 1 undoes. The checks run in a fixed order: ticks, checkProcessing, the
// question, then checkAfterQuestion or prepareUndo; each can stop the run before any note is
// touched.
void NoteProcessWindow::runProcessing(int index) {
    const QString action = btnProc[index]->text().trimmed();
    if (tickCount() == 0) {
        msgInfo(QStringLiteral("처리 할 자료가 선택되지 않았습니다."), appState().regAppName);
        spList->setFocus();
        return;
    }
    // Row numbers are taken once and stay valid through the loop because the list is not reloaded
    // until the end. processRow and undoRow must therefore not query or reorder the grid.
    const QList<int> rows = tickedRows();
    if (index == 0 && !checkProcessing(rows)) return;
    if (msgAsk(QStringLiteral("정말 [") + action + QStringLiteral("]를 하시겠습니까?"), action, index == 0) !=
        MsgYes)
        return;
    if (index == 0 && !checkAfterQuestion()) return;
    if (index == 1 && !prepareUndo(rows)) return;
    int done = 0;
    int failed = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int row : rows) {
        const NoteResult r = index == 0 ? processRow(row) : undoRow(row);
        // Unchanged counts as failed too: of three notes, one already changed on another PC gives
        // done 2, failed 1. A failure does not stop the loop, since each note has its own
        // transaction.
        if (r == NoteResult::Done)
            ++done;
        else
            ++failed;
    }
    QApplication::restoreOverrideCursor();
    if (failed == 0)
        showFloatMsg(QStringLiteral("처리가 완료되었습니다."), 500);
    else
        msgInfo(noteProcessCountsText(done, failed));
    // Reloads even after failures, so processed notes leave this view and the ticks are cleared.
    query();
}

void NoteProcessWindow::printList() {
    // Gives a heading such as "( 만기일자: from ~ to, 받을어음 )"; periodLabel lets a derived window
    // change the first part.
    const QString head = QStringLiteral("( ") + periodLabel() + QLatin1Char(' ') + hmDate->Text1() +
                         QStringLiteral(" ~ ") + hmDate->Text2() + QStringLiteral(", 받을어음") +
                         QStringLiteral(" )");
    fpPreviewInstance().SpreadPreview(spList, frame().spec().name, frame().spec().title,
                                      appState().companyName, head, 2, 0.2, 0.2, 0.5, 0.5, true, 1, QString(),
                                      false);
}

void NoteProcessWindow::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}
