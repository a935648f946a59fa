/*
 * Lists the estimates of the login office within a date range, for one customer if chosen, and
 * opens the one the user picks. The constructor builds the controls, sets the period to this month
 * and wires buttons, keys and row choice to two methods. Refresh_Sheet queries through
 * EstimateList and refills the grid; choose reads the code from the active row's last column and
 * hands it to the window registry. The grid is the only place the found codes are kept, so both
 * methods depend on the same column order.
 */
#include "estimates/FrmEsti_sel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/FieldRows.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "estimates/EstimateList.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "services/ServiceSql.h"

namespace {

// The constructor hides the column by this test, and Refresh_Sheet uses it to skip the extra query
// and leave the cells unfilled.
bool siteColumnShown() { return appState().options.businessType() == 2; }
}  // namespace

FrmEsti_sel::FrmEsti_sel(QWidget* parent)
    : FormWindow(FormSpec{QStringLiteral("FrmEsti_sel"), QStringLiteral("견적서 검색"), {}, {}}, parent) {
    htDate = frame().named(new HCTerm(this), QStringLiteral("htDate"));
    fbCust = frame().named(new ucFindBox(this), QStringLiteral("fbCust"));
    btnFind = commandButton(QStringLiteral("검색 F5"), QStringLiteral("btnFind"), this);
    btnSel = commandButton(QStringLiteral("선택"), QStringLiteral("btnSel"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
    spList = frame().named(new SpreadGrid(this), QStringLiteral("spList"));
    fbCust->setMinimumWidth(160);
    htDate->setMinimumWidth(htDate->sizeHint().width());
    setLayout(
        vbox({hbox({new QLabel(QStringLiteral("검색기간:"), this), htDate,
                    new QLabel(QStringLiteral("거래처:"), this), fbCust, stretch, btnFind, btnSel, btnClose}),
              spList},
             4));
    resize(870, 460);

    htDate->ThisMonth();
    fbCust->setText(QString());
    fbCust->setFilterVal(QStringLiteral("1"));
    // Columns count from 1 and Code is the last, so its number is also the column count. The nine
    // headings below must keep the order of the column names.
    spList->setMaxCols(Code);
    commonSpreadDesign(*spList, true, true, true, true, true);
    setSpreadColumns(*spList, {{"견적일자", 10},
                               {"거래처명", 18},
                               {"공사담당", 8},
                               {"견적금액", 12},
                               {"상태", 5},
                               {"건수", 5},
                               {"견적내용", 24},
                               {"납품예정일", 10},
                               {"견적서코드", 12}});
    setNumberCell(*spList, Amount, appState().options.amountDecimals(), true, -1, true);
    setNumberCell(*spList, Lines, 0, true);
    spList->setColHidden(SiteCharge, !siteColumnShown());
    frame().loadLayout();

    connect(btnFind, &QPushButton::clicked, this, [this] { Refresh_Sheet(); });
    connect(btnSel, &QPushButton::clicked, this, [this] { choose(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connectRowChoice(this, *spList, [this] { choose(); });
    connectSpreadListGrid(this, *spList);
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { Refresh_Sheet(); });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { htDate->setFocus(); });
    // filled once before it is shown: no notice for an empty first list
    DoReport();
}

// A site without an entry shows its number, so 17 appears as "17"; this also covers a failed
// lookup of the names.
QString FrmEsti_sel::GetChargeName2(qint64 siteCode) const {
    return m_siteCharges.value(siteCode, QString::number(siteCode));
}

void FrmEsti_sel::Refresh_Sheet() {
    EstimateFilter f;
    f.office = appState().loginOffice;
    f.fromDate = htDate->Text1();
    f.toDate = htDate->Text2();
    f.customerCode = fbCust->code();
    std::vector<EstimateListRow> rows;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Emptied before the query, so names from an earlier search cannot appear beside new rows if
    // the lookup fails.
    m_siteCharges.clear();
    try {
        EstimateList list(mainDb());
        rows = list.query(f);
        // If the first query fails, rows is still empty and the grid is cleared. If only the site
        // lookup fails, the rows found are still listed.
        if (!rows.empty() && siteColumnShown()) m_siteCharges = list.siteCharges(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    spList->setRedraw(false);
    // Going through 0 rows drops the old cells; setting the new count alone could leave earlier
    // text in rows that are kept.
    spList->setMaxRows(0);
    spList->setMaxRows(int(rows.size()));
    const bool site = siteColumnShown();
    for (size_t i = 0; i < rows.size(); ++i) {
        const EstimateListRow& r = rows[i];
        // Grid rows start at 1, so rows[0] goes to row 1.
        const int row = int(i) + 1;
        spList->setText(Date, row, r.estimateDate);
        spList->setText(CustName, row, r.customerName);
        if (site) spList->setText(SiteCharge, row, GetChargeName2(r.siteCode));
        spList->setValue(Amount, row, r.amount);
        spList->setText(State, row, estimateStateText(r.state));
        spList->setValue(Lines, row, r.lineCount);
        spList->setText(Title, row, r.title);
        spList->setText(Delivery, row, r.deliveryDate);
        spList->setText(Code, row, r.code);
    }
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    if (!rows.empty()) {
        spList->setActiveCell(Code, 1);
        // the code column is current, the list still reads from its first column
        spList->horizontalScrollBar()->setValue(0);
    } else if (isVisible())
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

void FrmEsti_sel::choose() {
    if (spList->maxRows() == 0 || spList->activeRow() <= 0) {
        msgInfo(QStringLiteral("리스트에서 자료를 선택하세요."));
        return;
    }
    m_result = spList->getText(Code, spList->activeRow());
    windowRegistry().open(QStringLiteral("OpenEstimate"), {m_result});
}

void FrmEsti_sel::changeEvent(QEvent* e) {
    FormWindow::changeEvent(e);
    // When the user returns to this window, the focus goes back to the list so the keyboard works
    // on its rows; an empty list does not take it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && spList->maxRows() > 0)
        spList->setFocus();
}
