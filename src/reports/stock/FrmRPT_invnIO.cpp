/*
 * Shows a stock movement ledger for the chosen period, office, storehouse, product and customers.
 * The constructor builds the panels, shapes the grid and loads the stored choices before it ends
 * the loading state that some change handlers look at. A query turns the controls into one filter,
 * reads the movement lines, has the carried-forward quantities built, and merges both into ledger
 * rows that are then written to the grid. Changing the office, the in-only view or the sort order
 * empties the list, so old rows don't stand under new choices. The sort order is kept in the
 * settings between runs.
 */
#include "reports/stock/FrmRPT_invnIO.h"

#include <QChar>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/CodeCombos.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ProductCombos.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "reports/stock/StockBuildProgress.h"
#include "reports/stock/StockOfficeRight.h"
#include "services/Authority.h"
#include "services/StockReports.h"

using Col = FrmRPT_invnIO::Col;

namespace {
const QString kName = QStringLiteral("FrmRPT_invnIO");
// Holds "0" for date order or "1" for in-and-out order; written by the radio buttons and read back
// in loadChoices, so both must use the same key and values.
const QString kSortKey = QStringLiteral("수불현황_정렬방식");
int c(Col col) { return int(col); }
QFrame* panel(QWidget* parent, const QString& name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}
QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }
// Marks the stock of a product's opening row, and the price cell or whole line that the ledger
// flagged through its mark.
const QColor kMarkBlue(0x00, 0x50, 0xFA);
}  // namespace

QString invnIONoLinesText() { return QStringLiteral("기간내 입출자료가 존재하지 않습니다."); }
// Told to the user before the lines are read; the query then goes on in date order, because
// inOutOrder() is false without a chosen storehouse.
QString invnIOAllStorehousesText() {
    return QStringLiteral("전체창고로 조회시 입출순이 지원되지 않기 때문에\r\n일자순으로 정렬됩니다.");
}

FrmRPT_invnIO::FrmRPT_invnIO(QWidget* parent)
    : ReportFrame({{kName, QStringLiteral("수불 현황"), QString(), QString()}, 15300, 9195}, parent) {
    // The order matters: loadChoices writes into controls that buildPanels creates, and
    // finishLoading has to follow both because the office and sort handlers return early while
    // loading() holds.
    buildPanels();
    SetupGrid();
    loadChoices();
    finishLoading();
}

FrmRPT_invnIO::~FrmRPT_invnIO() = default;

void FrmRPT_invnIO::buildPanels() {
    auto& f = frame();
    pnlTop = panel(this, QStringLiteral("pnlTop"));
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbSHouse = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbSHouse"));
    cmbPCls = f.named(new HCCombo(pnlTop), QStringLiteral("cmbPCls"));
    chkTerm = f.named(new QCheckBox(QStringLiteral("기간:"), this), QStringLiteral("chkTerm"));
    chkTerm->setChecked(true);
    hmDate = f.named(new HCTerm(this), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    hcmbBPlace->setMinimumWidth(150);
    hcmbSHouse->setMinimumWidth(130);
    cmbPCls->setMinimumWidth(180);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{label(QStringLiteral("사업장:"), pnlTop), hcmbBPlace,
                                                      label(QStringLiteral("창고:"), pnlTop), hcmbSHouse,
                                                      label(QStringLiteral("상품분류:"), pnlTop), cmbPCls})
        top->addWidget(w);
    top->addStretch();
    // The command buttons come from the base frame; this form only gives them a place in its own
    // layouts.
    top->addWidget(btnQuery);
    top->addWidget(btnPrint);

    pnlBottom = panel(this, QStringLiteral("pnlBottom"));
    fbProd = f.named(new ucFindBox(pnlBottom), QStringLiteral("fbProd"));
    fbProd->setFindType(1);
    fbProd->setMinimumWidth(260);
    fbCust = f.named(new ucFindBox(pnlBottom), QStringLiteral("fbCust"));
    fbCust->setUseMultiSelect(true);
    fbCust->setMinimumWidth(260);
    chkInOnly = f.named(new QCheckBox(QStringLiteral("입고만 보기"), pnlBottom), QStringLiteral("chkInOnly"));
    optSort[0] = f.named(new QRadioButton(QStringLiteral("일자순"), pnlBottom), QStringLiteral("optSort_0"));
    optSort[1] = f.named(new QRadioButton(QStringLiteral("입출순"), pnlBottom), QStringLiteral("optSort_1"));
    chkNoBuyVat = f.named(new QCheckBox(QStringLiteral("매입단가 부가세 제외"), pnlBottom),
                          QStringLiteral("chkNoBuyVat"));
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(4, 3, 4, 3);
    bottom->setSpacing(2);
    auto* line1 = new QHBoxLayout;
    auto* line2 = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkTerm, hmDate, chkInOnly, optSort[0], optSort[1], chkNoBuyVat})
        line1->addWidget(w);
    line1->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{label(QStringLiteral("상  품:"), pnlBottom), fbProd,
                                                      label(QStringLiteral("거래처:"), pnlBottom), fbCust})
        line2->addWidget(w);
    line2->addStretch();
    line2->addWidget(btnExcel);
    line2->addWidget(btnClose);
    // line1 and line2 were made without a parent. Adding them here gives them to the panel's
    // layout, and Qt then moves chkTerm and hmDate, created on the form itself, under pnlBottom.
    bottom->addLayout(line1);
    bottom->addLayout(line2);

    addPanel(pnlTop);
    addPanel(pnlBottom);
    setFindTarget(fbProd->txtName());

    emptiesOnChange(cmbPCls);
    emptiesOnChange(hcmbSHouse);
    emptiesOnFind(fbProd);
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        // Office signals during loading or while the form is hidden must not touch the customer
        // filter or the list. For office 3 the filter becomes "2", two NUL characters and "3";
        // QString keeps its length, so the NULs don't cut the text short.
        if (!isVisible() || loading()) return;
        // customers of both sides, of the chosen office (0: all)
        fbCust->setFilterVal(QStringLiteral("2") + QChar(0) + QChar(0) +
                             QString::number(hcmbBPlace->Text2().toInt()));
        emptyList();
    });
    // The in-only view overrules the sort choice, as inOutOrder() shows, so both radio buttons are
    // greyed out while it is on. Their checked state stays and applies again once the box is
    // cleared.
    connect(chkInOnly, &QCheckBox::toggled, this, [this](bool on) {
        optSort[0]->setEnabled(!on);
        optSort[1]->setEnabled(!on);
        if (isVisible()) emptyList();
    });
    // clicked, unlike toggled, isn't emitted by setChecked, so restoring the stored order in
    // loadChoices doesn't save it again. The index is captured by value because the loop variable
    // is gone when the handler runs.
    for (int i : {0, 1})
        connect(optSort[i], &QRadioButton::clicked, this, [this, i] {
            if (!isVisible() || loading()) return;
            saveSetting(QStringLiteral("Config_Form"), kSortKey, QString::number(i));
            emptyList();
        });
}

void FrmRPT_invnIO::SetupGrid() {
    SpreadGrid& g = *spList;
    const ProgramOptions& o = appState().options;
    commonSpreadDesign(g, true, true, false, true, true);
    g.setMaxCols(c(Col::Count));
    // The titles stand in the order of Col, which counts from 1 (Code2) to 11 (Detail). A new
    // column needs its place in both, or values land under the wrong heading.
    setSpreadColumns(g, {{"관리코드", 8},
                         {"바코드", 8},
                         {"상품코드", 6},
                         {"상품명", 19.5},
                         {"규격", 15.33},
                         {"일자", 10},
                         {"입출단가", 11},
                         {"입고", 11},
                         {"출고", 11},
                         {"현재고", 10},
                         {"거래처명/세부사항", 26.25}});
    for (Col col : {Col::Code2, Col::Barcode, Col::Code}) g.setColMerge(c(col), SpreadMerge::Always);
    for (Col col : {Col::Name, Col::Norm, Col::Date}) g.setColMerge(c(col), SpreadMerge::Restricted);
    for (Col col : {Col::In, Col::Out, Col::Stock}) setNumberCell(g, c(col), o.qtyDecimals(), true, -1, true);
    setNumberCell(g, c(Col::Price), o.priceDecimals(), true, -1, true);
    // A bit mask picks the visible code columns: 1 the product code, 2 the management code, 4 the
    // barcode. A value of 5 shows product code and barcode, the latter only if barcodes are in
    // use; the default 0 hides all three.
    const int bits =
        getSetting(QStringLiteral("Config"), QStringLiteral("전표_표시상품코드"), QStringLiteral("0"))
            .toInt();
    g.setColHidden(c(Col::Code), !(bits & 1));
    g.setColHidden(c(Col::Code2), !(bits & 2));
    g.setColHidden(c(Col::Barcode), !((bits & 4) && o.useBarcode()));
}

void FrmRPT_invnIO::loadChoices() {
    fillSmallClassCombo(cmbPCls, true, 0, false);
    fillOfficeCombo(*hcmbBPlace, true);
    applyOtherOfficeStockRight(*hcmbBPlace);
    fillStorehouseCombo(*hcmbSHouse, true, -1);
    fbProd->setText(QString());
    hmDate->ToDay();
    fbCust->setText(QString());
    fbCust->setFilterVal(QStringLiteral("2"));
    const int sort = getSetting(QStringLiteral("Config_Form"), kSortKey, QStringLiteral("0")).toInt();
    // Anything but 1 falls back to date order, including text that toInt() turns into 0, so the
    // array index is 0 or 1 whatever the setting holds.
    optSort[sort == 1 ? 1 : 0]->setChecked(true);
    bindOption(chkNoBuyVat, QStringLiteral("수불현황_매입부가세제외"), true);
}

InvnIOFilter FrmRPT_invnIO::currentFilter() const {
    InvnIOFilter f;
    StockFilter& b = f.build;
    // Without the tick, start and end keep the filter's defaults, and the print header names the
    // whole period instead of dates.
    if (chkTerm->isChecked()) {
        b.start = hmDate->Text1();
        b.end = hmDate->Text2();
    }
    b.office = hcmbBPlace->Text2().toInt();
    b.storehouse = hcmbSHouse->Text2().toInt();
    b.pcode = fbProd->code();
    // A picked product code settles the product alone. The typed name and the class are passed on
    // only without a code, so a class left in the combo doesn't narrow a search for one product.
    if (b.pcode.isEmpty()) {
        b.namePattern = fbProd->text();
        b.classPath = cmbPCls->Text2();
    }
    b.noBuyVat = chkNoBuyVat->isChecked();
    b.provisionalInUse = appState().options.useProvisionalSales();
    b.userOffice = appState().loginOffice;
    // One customer found by code goes before a multiple selection; with neither, the list takes
    // whatever multiCodes() returns.
    if (!fbCust->code().isEmpty())
        f.customers << fbCust->code();
    else
        f.customers = fbCust->multiCodes();
    return f;
}

// With "입출순" chosen, storehouse 2 and the in-only box clear this is true; storehouse 0, which
// stands for all, or a ticked box makes it false.
bool FrmRPT_invnIO::inOutOrder() const {
    return optSort[1]->isChecked() && hcmbSHouse->Text2().toInt() > 0 && !chkInOnly->isChecked();
}

void FrmRPT_invnIO::runQuery() {
    SpreadGrid& g = *spList;
    // Filter and order are fixed before the run, so the line queries, the carried-forward build
    // and the merge work from the same choices. rows lives out here because the first lambda fills
    // it and the second one shows it.
    const InvnIOFilter f = currentFilter();
    const bool inOut = inOutOrder();
    std::vector<IORow> rows;
    ListRun run;
    run.step = inOut ? QStringLiteral("FillSheet_InOut") : QStringLiteral("FillSheet_Date");
    run.form = QStringLiteral("Form ") + kName;
    run.emptyBox = invnIONoLinesText();
    runList(
        g,
        [&] {
            if (optSort[1]->isChecked() && !chkInOnly->isChecked() && hcmbSHouse->Text2().toInt() == 0)
                msgInfo(invnIOAllStorehousesText());
            std::vector<IOLine> receipts, issues;
            // In-and-out order needs two lists, kinds 0 to 3 and 4 to 7, which ledgerInOut takes
            // separately. Date order reads one list of kinds 0 to 7, or 0 to 3 for the in-only
            // view, and leaves issues empty.
            if (inOut) {
                receipts = readInvnIOLines(mainDb(), f, 0, 3);
                issues = readInvnIOLines(mainDb(), f, 4, 7);
            } else {
                receipts = readInvnIOLines(mainDb(), f, 0, chkInOnly->isChecked() ? 3 : 7);
            }
            // Leaving here spares the carried-forward build when the period has no lines.
            if (receipts.empty() && issues.empty()) return false;
            std::optional<QHash<QString, double>> carried;
            {
                // The inner block ends the progress object as soon as the build returns; its
                // callbacks are used only within that time.
                const StockBuildProgress progress(this);
                carried = carriedForward(mainDb(), f.build, progress.callbacks());
            }
            // a build that stopped has told why
            run.cancelled = !carried;
            // No value means a stopped build, which differs from a build that yields an empty
            // hash. The dereferences of carried below rely on this return.
            if (!carried) return false;
            const IONames names = readIONames(mainDb());
            rows = inOut ? ledgerInOut(receipts, issues, *carried, names)
                         : ledgerByDate(receipts, *carried, names, chkInOnly->isChecked(),
                                        appState().options.priceDecimals());
            return true;
        },
        [&](int active) {
            fillRows(rows);
            // Comes after fillRows, because the row to return to is worked out against the new row
            // count.
            g.setActiveCell(c(Col::Name), keptRow(active, g.maxRows()));
        },
        run);
}

void FrmRPT_invnIO::fillRows(const std::vector<IORow>& rows) {
    SpreadGrid& g = *spList;
    const int n = int(rows.size());
    g.setMaxRows(n);
    for (int i = 0; i < n; ++i) {
        const IORow& r = rows[size_t(i)];
        const int row = i + 1;
        // A missing value leaves the cell blank, so a line without a price or quantity can be told
        // from one with a zero.
        auto number = [&](Col col, const std::optional<double>& v) {
            if (v) g.setValue(c(col), row, *v);
        };
        // the rows are new: an empty text is there already
        auto text = [&](Col col, const QString& t) {
            if (!t.isEmpty()) g.setText(c(col), row, t);
        };
        text(Col::Date, r.date);
        number(Col::Price, r.price);
        number(Col::In, r.in);
        number(Col::Out, r.out);
        g.setValue(c(Col::Stock), row, r.stock);
        if (r.kind == IORowKind::Subtotal || r.kind == IORowKind::Total) {
            const bool total = r.kind == IORowKind::Total;
            // Only the total brings its caption from the row; a subtotal is tagged instead, so it
            // can be recognised by its tag.
            if (total)
                text(Col::Name, r.pname);
            else
                g.setCellTag(0, row, QStringLiteral("subtot"));
            // the whole row's colour and weight (every column of the grid), kept once for the row
            g.setBackColor(-1, row, total ? totalRowColor() : subTotalRowColor());
            g.setFontBold(-1, row, true);
            // Sum rows end here with date, figures and colour, and so never get product texts or a
            // blue mark.
            continue;
        }
        text(Col::Code, r.pcode);
        text(Col::Code2, r.code2);
        text(Col::Barcode, r.bcode);
        text(Col::Name, r.pname);
        text(Col::Norm, r.pnorm);
        text(Col::Detail, r.detail);
        // The row's kind goes before its mark: a product row colours only its stock, even if a
        // mark is set.
        if (r.kind == IORowKind::Product)
            g.setForeColor(c(Col::Stock), row, kMarkBlue);
        else if (r.mark == IOMark::Price)
            g.setForeColor(c(Col::Price), row, kMarkBlue);
        else if (r.mark == IOMark::Row)
            g.setForeColor(-1, row, kMarkBlue);
    }
}

QString FrmRPT_invnIO::printCentre() const {
    return QStringLiteral("( 기간: ") +
           (chkTerm->isChecked() ? hmDate->Text1() + QStringLiteral("~") + hmDate->Text2()
                                 : QStringLiteral("전체")) +
           QStringLiteral(", 사업장: ") + hcmbBPlace->Text() + QStringLiteral(", 창고: ") +
           hcmbSHouse->Text() + QStringLiteral(" )");
}

void FrmRPT_invnIO::printList() { printGrid(printCentre(), 2, 0.4, 0.2, 0.5, 0.5); }
