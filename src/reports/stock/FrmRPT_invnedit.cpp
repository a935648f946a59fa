/*
 * Lists the stock adjustments that match the period, product, direction, office and storehouse,
 * and deletes the ones the user selects. A query reads the lines, writes them in reading order and
 * adds a total row at the end, so the grid holds one row more than there are adjustments;
 * selection and deletion leave that last row out. A hidden column carries each adjustment's code
 * from the query to the deletion. Deletion checks all chosen rows first, asks once, changes the
 * database, and takes rows off the grid only when the store reports success.
 */
#include "reports/stock/FrmRPT_invnedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/CodeCombos.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ProgressDialog.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "money/ReceiptStore.h"
#include "money/StockAdjustStore.h"
#include "reports/stock/InvnEditQuery.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmRPTInvnedit = QStringLiteral("FrmRPT_invnedit");
int c(FrmRPT_invnedit::Col col) { return int(col); }
using EditCol = FrmRPT_invnedit::Col;

QFrame* editPanel(QWidget* parent, const QString& name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}
}  // namespace

// Used both for a list without data rows and for one where neither the selection nor the active
// row is an adjustment.
QString invnEditNothingChosenText() { return QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."); }
QString invnEditAskDeleteText() { return QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"); }
QString invnEditGoneText() {
    return QStringLiteral(
        "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}

FrmRPT_invnedit::FrmRPT_invnedit(QWidget* parent)
    : ReportFrame({{kFrmRPTInvnedit, QStringLiteral("재고조정 내역"), QString(), QString()}, 12930, 9195},
                  parent) {
    auto& f = frame();
    pnlTop = editPanel(this, QStringLiteral("pnlTop"));
    btnRecDel = commandButton(QStringLiteral("삭제 F4  "), QStringLiteral("btnRecDel"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    top->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{btnQuery, btnRecDel, btnPrint, btnExcel, btnClose})
        top->addWidget(w);

    pnlTop1 = editPanel(this, QStringLiteral("pnlTop1"));
    hmDate = f.named(new HCTerm(pnlTop1), QStringLiteral("hmDate"));
    fbProd = f.named(new ucFindBox(pnlTop1), QStringLiteral("fbProd"));
    fbProd->setFindType(1);
    fbProd->setMinimumWidth(200);
    cboFilter = f.named(new QComboBox(pnlTop1), QStringLiteral("cboFilter"));
    // The position is the value: runQuery passes the index as the filter's kind, 0 for all, 1 for
    // in and 2 for out, so the entries can't be reordered on their own.
    cboFilter->addItems({QStringLiteral("전체"), QStringLiteral("입고"), QStringLiteral("출고")});
    ChkAll = f.named(new QCheckBox(QStringLiteral("전체선택"), pnlTop1), QStringLiteral("ChkAll"));
    hcmbBPlace = f.named(new HCCombo(pnlTop1), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(140);
    hcmbSHouse = f.named(new HCCombo(pnlTop1), QStringLiteral("hcmbSHouse"));
    hcmbSHouse->setMinimumWidth(120);
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    auto* rows = new QVBoxLayout(pnlTop1);
    rows->setContentsMargins(4, 3, 4, 3);
    rows->setSpacing(2);
    auto* line1 = new QHBoxLayout;
    auto* line2 = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{new QLabel(QStringLiteral("기간:"), pnlTop1), hmDate,
                                         new QLabel(QStringLiteral("상품:"), pnlTop1), fbProd, cboFilter})
        line1->addWidget(w);
    line1->addStretch();
    for (QWidget* w :
         std::initializer_list<QWidget*>{new QLabel(QStringLiteral("사업장:"), pnlTop1), hcmbBPlace,
                                         new QLabel(QStringLiteral("창고:"), pnlTop1), hcmbSHouse, ChkAll})
        line2->addWidget(w);
    line2->addStretch();
    rows->addLayout(line1);
    rows->addLayout(line2);
    addPanel(pnlTop);
    addPanel(pnlTop1);
    setFindTarget(fbProd->txtName());
    // The key and the button share one method, so both go through the same checks and the same
    // question.
    f.addKey(QKeySequence(Qt::Key_F4), [this] { DeleteSelected(); });
    connect(btnRecDel, &QPushButton::clicked, this, &FrmRPT_invnedit::DeleteSelected);
    // clicked is emitted for the user's own click but not for setChecked, so runQuery can clear
    // the box without starting chooseAll.
    connect(ChkAll, &QCheckBox::clicked, this, &FrmRPT_invnedit::chooseAll);

    hmDate->ToDay();
    fbProd->setText(QString());
    cboFilter->setCurrentIndex(0);
    fillOfficeCombo(*hcmbBPlace, true);
    // Only an administrator can switch offices; for others the query uses the entry that is
    // current in the locked combo.
    hcmbBPlace->setEnabled(appState().isAdmin());
    fillStorehouseCombo(*hcmbSHouse, true, appState().loginStorehouse);
    SetupGrid();
    finishLoading();
}

FrmRPT_invnedit::~FrmRPT_invnedit() = default;

void FrmRPT_invnedit::SetupGrid() {
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, true, true, true);
    // Lets several rows be selected at once, which chooseAll and DeleteSelected build on.
    g.setOperationMode(SpreadOperation::ExtendedSelect);
    g.setMaxCols(c(EditCol::Count));
    setSpreadColumns(g, {{"일자", 10},
                         {"PCODE", 8},
                         {"상품명", 20.75},
                         {"규격", 20.37},
                         {"SCODE", 8},
                         {"창고", 12.58},
                         {"단가", 10},
                         {"수량", 8.25},
                         {"사유", 20.75},
                         {"CODE", 8}});
    // Hidden cells keep their contents: GetRowCode reads the adjustment's code from one of them,
    // so that column has to stay filled although nobody sees it.
    for (EditCol col : {EditCol::PCode, EditCol::SCode, EditCol::Code}) g.setColHidden(c(col), true);
    g.setColMerge(c(EditCol::Date), SpreadMerge::Always);
    for (EditCol col : {EditCol::PCode, EditCol::PName, EditCol::Norm, EditCol::SCode, EditCol::SName})
        g.setColMerge(c(col), SpreadMerge::Restricted);
    setNumberCell(g, c(EditCol::Price), appState().options.priceDecimals(), true, -1, true);
    setNumberCell(g, c(EditCol::Qty), appState().options.qtyDecimals(), true, -1, true);
}

void FrmRPT_invnedit::runQuery() {
    std::vector<InvnEditLine> lines;
    runList(
        *spList,
        [&] {
            // The new rows start without a selection, so a tick left from the previous list would
            // claim something untrue.
            ChkAll->setChecked(false);
            InvnEditFilter f;
            f.from = hmDate->Text1();
            f.to = hmDate->Text2();
            // Only entries after the first set a value; index 0, or -1 for no entry, leaves the
            // filter's default. The storehouse below works the same way.
            if (hcmbBPlace->ListIndex() > 0) f.office = hcmbBPlace->Text2().toInt();
            if (hcmbSHouse->ListIndex() > 0) f.storehouse = hcmbSHouse->Text2().toInt();
            f.pcode = fbProd->code();
            f.kind = cboFilter->currentIndex();
            lines = readInvnEdits(mainDb(), f);
            return !lines.empty();
        },
        [&](int) { fillRows(lines); });
}

void FrmRPT_invnedit::fillRows(const std::vector<InvnEditLine>& lines) {
    SpreadGrid& g = *spList;
    g.setMaxRows(int(lines.size()));
    int r = 0;
    for (const InvnEditLine& l : lines) {
        ++r;
        g.setText(c(EditCol::Date), r, l.date);
        g.setText(c(EditCol::PCode), r, l.pcode);
        g.setText(c(EditCol::PName), r, l.pname);
        g.setText(c(EditCol::Norm), r, l.norm);
        g.setText(c(EditCol::SCode), r, QString::number(l.scode));
        g.setText(c(EditCol::SName), r, l.sname);
        g.setValue(c(EditCol::Price), r, l.price);
        g.setValue(c(EditCol::Qty), r, l.qnt);
        g.setText(c(EditCol::Bigo), r, l.bigo);
        // Written as text but read back as a number in GetRowCode, where 0 counts as no code.
        g.setText(c(EditCol::Code), r, QString::number(l.code));
    }
    g.setActiveCell(c(EditCol::Date), 1);
    // The total goes in after the data rows, which makes it the last row; the loops in chooseAll
    // and DeleteSelected count on that place.
    AddTotals(true);
}

// With addRow false no row is added and only the sum formula of the quantity column is set again,
// which presumes a total row that already exists.
void FrmRPT_invnedit::AddTotals(bool addRow) {
    if (addRow) addTotalRow(*spList, c(EditCol::Date), true, QStringLiteral("[합 계]"), totalRowColor());
    setTotalSumFormula(*spList, c(EditCol::Qty));
}

// Returns 0 for an empty grid; DeleteSelected takes 0 as "no code found" and stops before it
// deletes.
qint32 FrmRPT_invnedit::GetRowCode(int row) const {
    if (spList->maxRows() == 0) return 0;
    return qint32(spList->getNumber(c(EditCol::Code), row));
}

void FrmRPT_invnedit::printList() {
    printGrid(QStringLiteral("( 검색기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2() +
                  QStringLiteral(", 창고: ") + hcmbSHouse->Text() + QStringLiteral(" )"),
              1, 0.2, 0.2, 0.5, 0.5);
}

void FrmRPT_invnedit::chooseAll() {
    spList->clearSelection();
    if (!ChkAll->isChecked()) return;
    // The bound leaves out the total row: with 5 rows in the grid, rows 1 to 4 are selected. An
    // empty grid gives no pass at all.
    for (int r = 1; r < spList->maxRows(); ++r) spList->selectRow(r, true);
}

void FrmRPT_invnedit::DeleteSelected() {
    SpreadGrid& g = *spList;
    // Leaves out the total row. An empty grid gives -1, which is why the test below asks for less
    // than 1 and not for 0.
    const int dataRows = g.maxRows() - 1;
    // Returns nothing, so "return refuse(...)" both tells the reason and leaves this void method,
    // with the focus back in the grid.
    auto refuse = [&](const QString& text) {
        msgInfo(text);
        g.setFocus();
    };
    if (dataRows < 1) return refuse(invnEditNothingChosenText());
    std::vector<int> rows;
    // The user can select the total row as well; it is dropped here, since it has no adjustment
    // behind it.
    for (int r : g.selectedRows())
        if (r >= 1 && r <= dataRows) rows.push_back(r);
    // Without a selected data row the active one is taken, and selected too, so the user sees
    // which row the question below is about.
    if (rows.empty() && g.activeRow() >= 1 && g.activeRow() <= dataRows) {
        g.selectRow(g.activeRow(), true);
        rows.push_back(g.activeRow());
    }
    if (rows.empty()) return refuse(invnEditNothingChosenText());
    // The ascending order is what lets the removal at the end walk backwards from the bottom row.
    std::sort(rows.begin(), rows.end());
    // every selected row, not only the active one
    for (int r : rows)
        if (isClosedMonth(g.getText(c(EditCol::Date), r), appState().closingMonth))
            return refuse(closedMonthText());
    // By now one row in a closed month would have refused the whole choice, so the question
    // concerns all the collected rows. Any answer but 6 leaves database and grid as they are.
    if (msgAsk(invnEditAskDeleteText(), QString(), true) != 6) {
        g.setFocus();
        return;
    }
    // All codes are gathered before the store is called; one row without a code ends the deletion
    // with nothing removed, not with half of the choice gone.
    std::vector<qint64> codes;
    for (int row : rows) {
        const qint32 code = GetRowCode(row);
        if (code == 0) {
            msgInfo(QStringLiteral("해당라인의 코드를 찾을 수 없습니다. Row: ") + QString::number(row));
            g.setFocus();
            return;
        }
        codes.push_back(code);
    }
    FrmProgress progress(this);
    progress.SetFormMode(QStringLiteral("자료 삭제중..."), qint64(rows.size()));
    // every chosen row or none, in one transaction
    const StockAdjustStore::Removals done = StockAdjustStore(mainDb()).removeAll(codes);
    // The store can still refuse after the checks above. The grid then keeps its rows, because
    // only the result Removed leads to the loop below.
    if (done.result == StockAdjustStore::Removal::Missing) msgWarn(invnEditGoneText());
    if (done.result == StockAdjustStore::Removal::ClosedMonth) msgInfo(closedMonthText());
    int deleted = 0;
    if (done.result == StockAdjustStore::Removal::Removed) {
        // From the bottom up, because each removal moves the rows beneath it. With rows 3 and 7
        // chosen, taking out 3 first would turn 7 into 6, and the next step would hit the wrong
        // line.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            deleteSpreadRow(g, *it, false, true);
            ++deleted;
            progress.ProgInc();
        }
    }
    progress.close();
    showFloatMsg(QString::number(deleted) + QStringLiteral("건의 자료를 삭제하였습니다."), 500);
    g.setFocus();
}
