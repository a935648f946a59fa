/*
 * Lists cash book entries of a period, filtered by account, detail text, office and direction, and
 * has them built into rows with subtotals and a total. The constructor creates the controls,
 * restores the stored transfer choice, fills the combos and reads the settlement names once. Each
 * query then combines those names with freshly read entries. Some filter controls are hidden but
 * still feed the query.
 */
#include "reports/money/FrmRPT_cashbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/CodeCombos.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "money/CashBookLink.h"
#include "reports/money/MoneyGridFill.h"
#include "reports/money/MoneyListRows.h"
#include "services/ServiceSql.h"

using namespace cashcol;

namespace {
const QString kHideTransferKey = QStringLiteral("경비현황_대체제외");
}

FrmRPT_cashbook::FrmRPT_cashbook(QWidget* parent)
    : ReportFrame(
          {{QStringLiteral("FrmRPT_cashbook"), QStringLiteral("계정별 입출현황"), QString(), QString()},
           11160,
           9195},
          parent) {
    buildPanel();
    // Hidden controls still count, because currentFilter reads them: the kind stays at the 0 set
    // below, and the transfer flag follows the stored setting.
    lblType->hide();
    cboType->hide();
    cboSubcode->hide();
    chkHideTransfer->hide();
    fillOfficeCombo(*hcmbBPlace, true);
    // Others than administrators cannot change the office, so for them the choice left by
    // fillOfficeCombo stands.
    hcmbBPlace->setEnabled(appState().isAdmin());
    chkHideTransfer->setChecked(getSetting(QStringLiteral("Config_Form"), kHideTransferKey,
                                           QStringLiteral("0")) == QLatin1String("1"));
    hmDate->ThisMonth();
    cboType->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the sub list for kind 0 has to be filled by hand
    // here.
    fillSTLDtl(cboSubcode, 0);
    cmbGubun->setCurrentIndex(2);
    fillAccountCombo(cmbAcnt, true);
    try {
        // The names are kept for the life of the window, so later changes to them show up in a
        // newly opened one. If the read fails, the error is shown, m_names keeps its initial state
        // and the window still opens.
        m_names = readCashSettlementNames(mainDb());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    designGrid();
    finishLoading();
}

FrmRPT_cashbook::~FrmRPT_cashbook() = default;

void FrmRPT_cashbook::buildPanel() {
    auto& f = frame();
    pnlTop = new QFrame(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFrameShape(QFrame::StyledPanel);
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    cmbAcnt = f.named(new QComboBox(pnlTop), QStringLiteral("cmbAcnt"));
    // The filter takes the current text, so an account can be typed in without being picked from
    // the list.
    cmbAcnt->setEditable(true);
    cmbAcnt->setMinimumWidth(120);
    HCTxtDetail = f.named(new HCText(pnlTop), QStringLiteral("HCTxtDetail"));
    HCTxtDetail->setMinimumWidth(120);
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(120);
    cmbGubun = f.named(new QComboBox(pnlTop), QStringLiteral("cmbGubun"));
    // The position is the filter's incomeOutlay: 0 income, 1 outlay, 2 both. The constructor
    // starts with 2.
    cmbGubun->addItems({QStringLiteral("수입만"), QStringLiteral("지출만"), QStringLiteral("수입지출")});
    lblType = new QLabel(QStringLiteral("구분:"), pnlTop);
    cboType = f.named(new QComboBox(pnlTop), QStringLiteral("cboType"));
    cboType->addItems(
        {QStringLiteral("전체"), QStringLiteral("현금"), QStringLiteral("통장"), QStringLiteral("카드")});
    cboSubcode = f.named(new QComboBox(pnlTop), QStringLiteral("cboSubcode"));
    chkHideTransfer =
        f.named(new QCheckBox(QStringLiteral("대체제외"), pnlTop), QStringLiteral("chkHideTransfer"));

    auto* rows = new QVBoxLayout(pnlTop);
    rows->setContentsMargins(4, 3, 4, 3);
    auto* first = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel(QStringLiteral("기간:"), pnlTop), hmDate, new QLabel(QStringLiteral("계정:"), pnlTop),
             cmbAcnt, new QLabel(QStringLiteral("내역:"), pnlTop), HCTxtDetail})
        first->addWidget(w);
    first->addStretch();
    auto* second = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{new QLabel(QStringLiteral("사업장:"), pnlTop), hcmbBPlace, cmbGubun,
                                         lblType, cboType, cboSubcode, chkHideTransfer})
        second->addWidget(w);
    second->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{btnQuery, btnPrint, btnExcel, btnClose})
        second->addWidget(w);
    rows->addLayout(first);
    rows->addLayout(second);
    addPanel(pnlTop);
    setFindTarget(hmDate);

    // Guards the handlers below, so that nothing is queried or stored while the window is hidden
    // or still loading.
    auto live = [this] { return isVisible() && !loading(); };
    connect(hcmbBPlace, &HCCombo::click, this, [this, live] {
        if (live()) queryInPlace();
    });
    connect(cmbGubun, &QComboBox::activated, this, [this, live] {
        if (live()) queryInPlace();
    });
    // The sub list depends on the kind and is refilled on a user's choice; the new values take
    // effect with the next query.
    connect(cboType, &QComboBox::activated, this, [this](int i) { fillSTLDtl(cboSubcode, i); });
    // Stores the choice for later windows without querying, so the rows on show stay as they are
    // until the next query.
    connect(chkHideTransfer, &QCheckBox::clicked, this, [this, live] {
        if (live())
            saveSetting(QStringLiteral("Config_Form"), kHideTransferKey,
                        chkHideTransfer->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void FrmRPT_cashbook::designGrid() {
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, false, true, true);
    g.setMaxCols(Count);
    // The headings have to follow the order of the cashcol constants, because number format,
    // merging and hiding below address the columns through them.
    setSpreadColumns(
        g, {{"계정명", 14}, {"일자", 10}, {"구분", 10}, {"내역", 22}, {"수입금액", 12}, {"지출금액", 12}});
    for (int c : {Income, Outlay}) setNumberCell(g, c, appState().options.amountDecimals(), true, -1, true);
    g.setColMerge(Account, SpreadMerge::Always);
    g.setColMerge(Date, SpreadMerge::Restricted);
    g.setColMerge(Kind, SpreadMerge::Restricted);
    hideSpreadColumnInto(g, Kind, Detail, true);
}

CashReportFilter FrmRPT_cashbook::currentFilter() const {
    CashReportFilter f;
    f.dateFrom = hmDate->Text1();
    f.dateTo = hmDate->Text2();
    // The first entry leaves the office at the filter's default. For the others the second text is
    // taken as a number, and text that is not numeric would give 0.
    if (hcmbBPlace->ListIndex() > 0) f.office = hcmbBPlace->Text2().toInt();
    f.account = cmbAcnt->currentText();
    f.detail = HCTxtDetail->text();
    f.incomeOutlay = cmbGubun->currentIndex();
    f.kind = cboType->currentIndex();
    f.subcode = cboSubcode->currentData().toInt();
    f.hideTransfer = chkHideTransfer->isChecked();
    return f;
}

void FrmRPT_cashbook::runQuery() {
    SpreadGrid& g = *spList;
    std::vector<CashBookEntry> entries;
    // nothing found still shows the total row; a failure shows neither
    ListRun run;
    run.fillWhenEmpty = true;
    // Reading and filling are split so that runList can decide between them: the first callback
    // reports whether entries were found, the second builds the rows. Both refer to the local
    // entries, so they must run before this method returns.
    runList(
        g,
        [&] {
            entries = readCashBookEntries(mainDb(), currentFilter());
            return !entries.empty();
        },
        [&](int) {
            fillMoneyRows(g,
                          buildCashBookRows(entries, m_names, appState().options.showOneLineSubtotal() == 1));
            g.setActiveCell(1, 1);
        },
        run);
}

// The heading names the period alone; account, office and the other filters do not appear on the
// printed sheet.
QString FrmRPT_cashbook::printCentre() const {
    return QStringLiteral("( 기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2() +
           QStringLiteral(" )");
}

void FrmRPT_cashbook::printList() { printGrid(printCentre(), 1, 0.2, 0.2, 0.5, 0.5); }
