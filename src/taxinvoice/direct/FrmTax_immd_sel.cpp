/*
 * Builds a modal picker over a list of directly entered invoices and hands back the code of one of
 * them. InitForm() fixes the side and the office, Refresh_Sheet() queries the period and customer
 * and fills the grid, and choose() copies the code from the hidden last column into m_result and
 * closes. The constructor and InitForm() do not search, so an opener calls InitForm() first, then
 * Refresh_Sheet(), and reads Result() once the dialog has closed.
 */
#include "taxinvoice/direct/FrmTax_immd_sel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/FieldRows.h"
#include "controls/FindBoxList.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/PickerFrame.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/cFpPreview.h"
#include "taxinvoice/TaxDetailList.h"

FrmTax_immd_sel::FrmTax_immd_sel(QWidget* parent)
    : FormDialog(FormSpec{QStringLiteral("FrmTax_immd_sel"), QStringLiteral("임의발행한 계산서 검색"),
                          QString(), QString()},
                 parent) {
    auto named = [this](auto* w, const QString& name) { return frame().named(w, name); };
    // Until InitForm() is called, a search covers the login office and, by the default of m_side,
    // the sales side.
    m_office = appState().loginOffice;
    pnlTop = named(new QWidget(this), QStringLiteral("pnlTop"));
    htDate = named(new HCTerm(pnlTop), QStringLiteral("htDate"));
    htDate->ThisMonth();
    htDate->setMinimumWidth(htDate->sizeHint().width());
    fbCust = named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setText(QStringLiteral("거래처"));
    fbCust->setFilterVal(QStringLiteral("1"));
    fbCust->setMinimumWidth(180);
    btnFind = commandButton(QStringLiteral("조회"), QStringLiteral("btnFind"), pnlTop);
    btnPrint = commandButton(QStringLiteral("인쇄"), QStringLiteral("btnPrint"), pnlTop);
    btnExcel = commandButton(QStringLiteral("엑셀"), QStringLiteral("btnExcel"), pnlTop);
    btnSel = commandButton(QStringLiteral("선택 &S"), QStringLiteral("btnSel"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    auto* top = hbox({new QLabel(QStringLiteral("검색기간:"), pnlTop), htDate, fbCust, btnFind, btnPrint,
                      btnExcel, stretch, btnSel, btnClose});
    top->setContentsMargins(0, 0, 0, 0);
    pnlTop->setLayout(top);
    spList = named(new SpreadGrid(this), QStringLiteral("spList"));
    commonSpreadDesign(*spList, true, true, true, true, true);
    // ColKey is the last enumerator, so its value 7 is also the column count and must match the
    // seven captions set below. A new column goes before ColKey in the enum and at the same place
    // in that list.
    spList->setMaxCols(ColKey);
    setSpreadColumns(*spList, {{"발행일자", 10.5},
                               {"거래처명", 16},
                               {"공급가액", 10},
                               {"세 액", 9},
                               {"합 계", 10},
                               {"내역", 20},
                               {"PKey", 12}});
    for (int c : {ColSupply, ColVat, ColTotal})
        setNumberCell(*spList, c, appState().options.amountDecimals(), true, -1, true);
    spList->setColHidden(ColKey, true);
    auto* root = vbox({pnlTop, spList}, 4);
    root->setStretchFactor(spList, 1);
    setLayout(root);
    resize(760, 420);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnFind, &QPushButton::clicked, this, [this] { Refresh_Sheet(); });
    connect(btnSel, &QPushButton::clicked, this, [this] { choose(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printList(); });
    connect(btnExcel, &QPushButton::clicked, this,
            [this] { exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true); });
    connectSpreadListGrid(this, *spList);
    // the row double-clicked is the row chosen
    connect(spList, &SpreadGrid::dblClick, this, [this](int c, int row) {
        // Row 0 is the header and is ignored. Column 0 is raised to 1, so a double-click at column
        // 0 of row 4 still makes row 4 active.
        if (row > 0) spList->setActiveCell(std::max(c, 1), row);
    });
    PickerFrame::Setup picker;
    picker.window = this;
    picker.grid = spList;
    picker.choose = [this] { choose(); };
    m_picker = new PickerFrame(picker);
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { htDate->setFocus(); });
    frame().loadLayout(true);
}

void FrmTax_immd_sel::InitForm(int busiMode, int oCode, const QString& oName) {
    m_side = busiMode;
    m_office = oCode;
    // The filter is three fields separated by NUL characters, the middle one empty: side 1 and
    // office 3 give "1", "" and "3". Both separators are needed to keep the office in third place.
    fbCust->setFilterVal(QString::number(busiMode) + QChar(0) + QChar(0) + QString::number(oCode));
    fbCust->setText(QString());
    if (busiMode == 0) {
        setWindowTitle(QStringLiteral("임의발행한 매입계산서 검색 - ") + oName);
        for (QPushButton* b : findChildren<QPushButton*>())
            b->setStyleSheet(QStringLiteral("QPushButton { background: rgb(251, 233, 199); }"));
    } else {
        setWindowTitle(QStringLiteral("임의발행한 매출계산서 검색 - ") + oName);
    }
}

// The grid is emptied before the query. A DbError is shown and leaves found empty, so the code
// after it still runs and turns drawing and the cursor back on.
void FrmTax_immd_sel::Refresh_Sheet() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    spList->setRedraw(false);
    spList->setMaxRows(0);
    DirectTaxFilter f;
    f.part = m_side;
    f.office = m_office;
    f.fromDate = htDate->Text1();
    f.toDate = htDate->Text2();
    f.custCode = fbCust->code();
    std::vector<DirectTaxInvoice> found;
    try {
        found = listDirectTaxInvoices(mainDb(), f);
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    spList->setMaxRows(int(found.size()));
    for (size_t i = 0; i < found.size(); ++i) {
        const DirectTaxInvoice& v = found[i];
        // Grid rows count from 1 because row 0 holds the captions, so found[0] goes to row 1.
        const int r = int(i) + 1;
        spList->setText(ColIssueDate, r, v.issueDate);
        spList->setText(ColCust, r, v.custName);
        spList->setValue(ColSupply, r, v.supply);
        spList->setValue(ColVat, r, v.vat);
        // The total is worked out here from the two amounts: a supply of 100000 with a tax of
        // 10000 shows 110000.
        spList->setValue(ColTotal, r, v.supply + v.vat);
        spList->setText(ColItems, r, v.summary());
        spList->setText(ColKey, r, v.code);
    }
    // Row 1 becomes active, so the newest search has a current row at once. The notice for an
    // empty result is held back while the dialog is not yet visible.
    if (!found.empty())
        spList->setActiveCell(ColKey, 1);
    else if (isVisible())
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

// Row 0 means that no row was chosen: the dialog stays open and m_result keeps its value.
// Otherwise the code is stored before close(), so it is ready when the caller resumes.
void FrmTax_immd_sel::choose() {
    const int row = m_picker->chosenRow(QStringLiteral("리스트에서 자료를 선택하세요."));
    if (row == 0) return;
    m_result = spList->getText(ColKey, row);
    close();
}

void FrmTax_immd_sel::printList() {
    fpPreviewInstance().SpreadPreview(spList, QStringLiteral("FrmTax_immd_sel"),
                                      QStringLiteral("임의발행 계산서 리스트"), appState().companyName,
                                      QString(), 1, 0.3, 0.2, 0.5, 0.5, true, 1, QString(), false);
}
