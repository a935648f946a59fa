// The grouped tabs: their option panels and remembered choices, the column rules of their
// modes, their queries and the fill of their grids.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/DealKindCells.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "reports/ReportRows.h"
#include "reports/sales/FrmRPT_sales.h"
#include "reports/sales/MonthPivot.h"

using namespace sales;

namespace {
// Drives the grouped tabs from their option panels to their filled grids. buildTabPanels makes the
// controls, loadTabChoices restores them and fits the columns, and connectTabOptions ties later
// choices to storing and querying. refreshGrouped writes each row while its line is being read,
// whereas Refresh_5Sheet collects the lines first, because fillMonthly has to turn them into one
// column per month. SetMonthColumns decides how many month columns there are, and fillMonthly
// takes that number from the grid, so the columns must fit the term before a monthly query.
// fillSheet is the shared fill for rows already built.
const QString kConfigForm = QStringLiteral("Config_Form");
const QString kSortSection = QStringLiteral("정렬기준");
const QString k3Sum = QStringLiteral("업체별매출집계방법");
const QString k3Sort = QStringLiteral("업체별매출정렬방법");
const QString k4Sum = QStringLiteral("담당별매출집계방법");
const QString k4Stop = QStringLiteral("담당별매출_거래중지숨김");
const QString k5Sum = QStringLiteral("월별매출집계방법");
const QString k5Sort = QStringLiteral("월별매출정렬방법");
const QString k5Vat = QStringLiteral("월별매출현황_부가세");
const QString k6Sum = QStringLiteral("대분류별현황_집계");
const QString k67Sort = QStringLiteral("대분류");
const QString k8Sort = QStringLiteral("그룹별매출정렬방법");

// The position of an item is what gets stored and passed on as mode or sort, so items may be added
// at the end but not reordered freely.
QComboBox* combo(QWidget* parent, const QString& name, std::initializer_list<const char*> items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    for (const char* i : items) c->addItem(QString::fromUtf8(i));
    return c;
}
QCheckBox* check(QWidget* parent, const QString& name, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(name);
    return c;
}
// Radio buttons with the same parent exclude each other in Qt. Each panel therefore holds one such
// pair; a second pair in the same panel would need a button group of its own.
std::array<QRadioButton*, 2> options(QWidget* parent, const QString& name, const char* a, const char* b) {
    std::array<QRadioButton*, 2> out{new QRadioButton(QString::fromUtf8(a), parent),
                                     new QRadioButton(QString::fromUtf8(b), parent)};
    out[0]->setObjectName(name + QStringLiteral("_0"));
    out[1]->setObjectName(name + QStringLiteral("_1"));
    out[0]->setChecked(true);
    return out;
}
// For a box of four entries a stored 4 or -1 gives 0, and so does text that is no number.
int bounded(const QString& section, const QString& key, int count, const char* def = "0") {
    const int i = getSetting(section, key, QLatin1String(def)).toInt();
    return i >= 0 && i < count ? i : 0;
}
// Only 1 selects the second button; any other stored number selects the first. The partner is
// cleared by the exclusive pair.
void pick(const std::array<QRadioButton*, 2>& opt, int i) { opt[size_t(i == 1)]->setChecked(true); }
}  // namespace

void FrmRPT_sales::buildTabPanels() {
    auto* box = qobject_cast<QVBoxLayout*>(pnlList->layout());
    // The by-date panel exists already and only joins the array here; the frame of tab 1 is set by
    // buildProductPanel.
    pnlTab[0] = pnlTab0;
    auto make = [&](int tab, std::initializer_list<QWidget*> ws) {
        QFrame* p = pnlTab[size_t(tab)];
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(4, 2, 4, 2);
        for (QWidget* w : ws) l->addWidget(w);
        l->addStretch();
        // Position 1 + tab keeps the panels in tab order, tab 2 at 3 and tab 7 at 8, following the
        // product panel at 2.
        box->insertWidget(1 + tab, p);
        p->hide();
    };
    // The frames come before the controls, since each control is created with its frame as parent.
    for (int t = 2; t < kTabs; ++t) {
        pnlTab[size_t(t)] = new QFrame(pnlList);
        pnlTab[size_t(t)]->setObjectName(QStringLiteral("pnlTab%1").arg(t));
        pnlTab[size_t(t)]->setFrameShape(QFrame::StyledPanel);
    }
    QFrame* p = pnlTab[2];
    cmb3SUMType = frame().named(
        combo(p, QStringLiteral("cmb3SUMType"), {"업체별", "업체/상품별", "업체/일자별", "업체/월별"}),
        QStringLiteral("cmb3SUMType"));
    cmb3Sort =
        frame().named(combo(p, QStringLiteral("cmb3Sort"), {"상호순", "코드순"}), QStringLiteral("cmb3Sort"));
    make(2, {new QLabel(QStringLiteral("집계구분:"), p), cmb3SUMType,
             new QLabel(QStringLiteral("정렬순서:"), p), cmb3Sort});
    p = pnlTab[3];
    cmb4SumType = frame().named(combo(p, QStringLiteral("cmb4SumType"),
                                      {"집계", "업체별", "상품별", "일자별", "월별", "업체/상품별"}),
                                QStringLiteral("cmb4SumType"));
    chkHideSaleStop = frame().named(check(p, QStringLiteral("chkHideSaleStop"), "거래중지숨김"),
                                    QStringLiteral("chkHideSaleStop"));
    make(3, {new QLabel(QStringLiteral("집계구분:"), p), cmb4SumType, chkHideSaleStop});
    p = pnlTab[4];
    cmb5SumType =
        frame().named(combo(p, QStringLiteral("cmb5SumType"), {"집계", "담당별", "업체별", "상품별"}),
                      QStringLiteral("cmb5SumType"));
    cmb5Sort =
        frame().named(combo(p, QStringLiteral("cmb5Sort"), {"이름순", "코드순"}), QStringLiteral("cmb5Sort"));
    optAmtType = options(p, QStringLiteral("optAmtType"), "금액", "수량");
    chkAddVat =
        frame().named(check(p, QStringLiteral("chkAddVat"), "부가세포함(&V)"), QStringLiteral("chkAddVat"));
    make(4, {new QLabel(QStringLiteral("집계구분:"), p), cmb5SumType,
             new QLabel(QStringLiteral("정렬순서:"), p), cmb5Sort, optAmtType[0], optAmtType[1], chkAddVat});
    p = pnlTab[5];
    chkSum = frame().named(check(p, QStringLiteral("chkSum"), "집계(&S)"), QStringLiteral("chkSum"));
    opt6Sort = options(p, QStringLiteral("opt6Sort"), "코드순", "이름순");
    make(5, {chkSum, new QLabel(QStringLiteral("정렬:"), p), opt6Sort[0], opt6Sort[1]});
    p = pnlTab[6];
    opt7Sort = options(p, QStringLiteral("opt7Sort"), "코드순", "이름순");
    make(6, {new QLabel(QStringLiteral("소분류 정렬:"), p), opt7Sort[0], opt7Sort[1]});
    p = pnlTab[7];
    opt8Sort = options(p, QStringLiteral("opt8Sort"), "이름순", "코드순");
    make(7, {new QLabel(QStringLiteral("정렬:"), p), opt8Sort[0], opt8Sort[1]});
    // options has only set the object names, so the eight buttons are registered with the frame
    // here, under those same names.
    for (auto* o : {&optAmtType, &opt6Sort, &opt7Sort, &opt8Sort})
        for (QRadioButton* b : *o) frame().named(b, b->objectName());
}

void FrmRPT_sales::loadTabChoices() {
    cmb3SUMType->setCurrentIndex(bounded(kConfigSection, k3Sum, cmb3SUMType->count()));
    cmb3Sort->setCurrentIndex(bounded(kConfigSection, k3Sort, cmb3Sort->count()));
    cmb4SumType->setCurrentIndex(bounded(kConfigSection, k4Sum, cmb4SumType->count()));
    chkHideSaleStop->setChecked(getSetting(kConfigForm, k4Stop, QStringLiteral("0")).toInt() == 1);
    cmb5SumType->setCurrentIndex(bounded(kConfigSection, k5Sum, cmb5SumType->count()));
    cmb5Sort->setCurrentIndex(bounded(kConfigSection, k5Sort, cmb5Sort->count()));
    // VAT counts as included when nothing is stored; the other check boxes start cleared.
    chkAddVat->setChecked(getSetting(kConfigSection, k5Vat, QStringLiteral("1")).toInt() == 1);
    chkSum->setChecked(getSetting(kConfigSection, k6Sum, QStringLiteral("0")).toInt() == 1);
    // The two class tabs share one remembered order, so a single stored value sets both pairs.
    const int classSort = getSetting(kSortSection, k67Sort, QStringLiteral("0")).toInt();
    pick(opt6Sort, classSort);
    pick(opt7Sort, classSort);
    pick(opt8Sort, getSetting(kConfigSection, k8Sort, QStringLiteral("0")).toInt());
    // The choice between amount and quantity is not remembered; a window starts with amounts.
    optAmtType[0]->setChecked(true);
    // The rules are applied directly because setCurrentIndex is silent when the index stays the
    // same, and setChecked does not emit clicked. SetMonthColumns has to follow the choice of
    // optAmtType, from which it takes the decimals.
    cmb3SUMType_Click();
    cmb4SumType_Click();
    cmb5SumType_Click();
    chkSum_Click();
    SetMonthColumns();
}

// A kind box has two connections. currentIndexChanged fits the columns on any change, also from
// code; activated comes after it and only from the user, and stores and queries. The columns are
// thus in their new form when the query runs.
void FrmRPT_sales::connectTabOptions() {
    auto stored = [this](QComboBox* c, const QString& section, const QString& key) {
        connect(c, &QComboBox::activated, this, [this, section, key](int i) {
            if (!isVisible() || loading()) return;
            saveSetting(section, key, QString::number(i));
            queryInPlace();
        });
    };
    connect(cmb3SUMType, &QComboBox::currentIndexChanged, this, [this] { cmb3SUMType_Click(); });
    connect(cmb4SumType, &QComboBox::currentIndexChanged, this, [this] { cmb4SumType_Click(); });
    connect(cmb5SumType, &QComboBox::currentIndexChanged, this, [this] { cmb5SumType_Click(); });
    stored(cmb3SUMType, kConfigSection, k3Sum);
    stored(cmb3Sort, kConfigSection, k3Sort);
    stored(cmb4SumType, kConfigSection, k4Sum);
    stored(cmb5SumType, kConfigSection, k5Sum);
    stored(cmb5Sort, kConfigSection, k5Sort);
    auto checked = [this](QCheckBox* c, const QString& section, const QString& key,
                          const std::function<void()>& apply = {}) {
        // The keys and the function are captured by value, because the handler is called long
        // after this method has returned.
        connect(c, &QCheckBox::clicked, this, [this, c, section, key, apply] {
            if (!isVisible() || loading()) return;
            saveSetting(section, key, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            // The columns are fitted before the query fills them; boxes without a column rule pass
            // an empty function, which must not be called.
            if (apply) apply();
            queryInPlace();
        });
    };
    checked(chkHideSaleStop, kConfigForm, k4Stop);
    checked(chkAddVat, kConfigSection, k5Vat);
    checked(chkSum, kConfigSection, k6Sum, [this] { chkSum_Click(); });
    auto sorted = [this](const std::array<QRadioButton*, 2>& opt, const QString& section,
                         const QString& key) {
        for (int i = 0; i < 2; ++i)
            connect(opt[size_t(i)], &QRadioButton::clicked, this, [this, i, section, key] {
                if (!isVisible() || loading()) return;
                saveSetting(section, key, QString::number(i));
                queryInPlace();
            });
    };
    // Both pairs write the same key, so the last click in either tab decides the order with which
    // both start next time.
    sorted(opt6Sort, kSortSection, k67Sort);
    sorted(opt7Sort, kSortSection, k67Sort);
    sorted(opt8Sort, kConfigSection, k8Sort);
    for (QRadioButton* b : optAmtType)
        connect(b, &QRadioButton::clicked, this, [this] { optAmtType_Click(); });
}

// Hides the product columns 4 to 6 and the date column 7, then shows those of the mode, so the
// result does not depend on the mode before. Mode 1 shows the product columns, 2 and 3 the date, 0
// neither. Redraw is on at the end whatever it was before, so a caller holding it off has to
// switch it off again.
void FrmRPT_sales::cmb3SUMType_Click() {
    SpreadGrid& g = *m_grids[ByCustomer];
    const int mode = cmb3SUMType->currentIndex();
    g.setRedraw(false);
    for (int c = 4; c <= 7; ++c) hideSpreadColumnInto(g, c, 2, true);
    if (mode == 1)
        for (int c = 4; c <= 6; ++c) hideSpreadColumnInto(g, c, 2, false);
    if (mode == 2 || mode == 3) hideSpreadColumnInto(g, 7, 2, false);
    g.setRedraw(true);
}

// Follows the same scheme one column further right, with column 3 as the partner. Modes 2 and 5
// show the product columns 5 to 7, modes 3 and 4 the date column 8. The customer column 3 is not
// hidden in any mode.
void FrmRPT_sales::cmb4SumType_Click() {
    SpreadGrid& g = *m_grids[ByPerson];
    const int mode = cmb4SumType->currentIndex();
    g.setRedraw(false);
    for (int c = 5; c <= 8; ++c) hideSpreadColumnInto(g, c, 3, true);
    if (mode == 2 || mode == 5)
        for (int c = 5; c <= 7; ++c) hideSpreadColumnInto(g, c, 3, false);
    if (mode == 3 || mode == 4) hideSpreadColumnInto(g, 8, 3, false);
    g.setRedraw(true);
}

void FrmRPT_sales::cmb5SumType_Click() {
    SpreadGrid& g = *m_grids[Monthly];
    const int mode = cmb5SumType->currentIndex();
    // The norm column belongs to products, so only mode 3 shows it.
    hideSpreadColumnInto(g, 3, 2, mode != 3);
    static const char* const heads[] = {"구분", "담당자", "거래처", "상품명"};
    // currentIndex is -1 while nothing is selected, and the test keeps that from reading outside
    // the headings.
    if (mode >= 0 && mode < 4) g.setText(2, 0, QString::fromUtf8(heads[mode]));
}

// The summary leaves out the three code columns and the unit.
void FrmRPT_sales::chkSum_Click() {
    SpreadGrid& g = *m_grids[ByClass];
    if (chkSum->isChecked()) {
        for (int c : {3, 4, 5, 9}) g.setColHidden(c, true);
    } else {
        // Which codes come back is left to the code column rule, so they are not simply all shown
        // again.
        setCodeColumns(g, 3, 4, 5);
        g.setColHidden(9, false);
    }
}

void FrmRPT_sales::optAmtType_Click() {
    const ProgramOptions& o = appState().options;
    SpreadGrid& g = *m_grids[Monthly];
    const int decimals = optAmtType[1]->isChecked() ? o.qtyDecimals() : o.amountDecimals();
    // The month columns start at 5. Quantities and amounts can have different decimals, so the
    // existing cells are reformatted before the query writes new values.
    for (int c = 5; c <= g.maxCols(); ++c) setNumberCell(g, c, decimals, true, -1, true);
    requery();
}

// Fits the month columns to the term and keeps the four fixed ones in front. A term of three
// months gives 7 columns with the months in 5, 6 and 7; no months leave just the fixed four.
void FrmRPT_sales::SetMonthColumns() {
    const ProgramOptions& o = appState().options;
    SpreadGrid& g = *m_grids[Monthly];
    const QStringList months = monthHeaders(hmDate->Text1(), hmDate->Text2());
    const int old = g.maxCols();
    const int cols = std::max(4, int(months.size()) + 4);
    g.setMaxCols(cols);
    const int decimals = optAmtType[1]->isChecked() ? o.qtyDecimals() : o.amountDecimals();
    // Only columns beyond the old count need a width and number cells. Going from 7 to 9 sets up 8
    // and 9, and going back to 7 sets up none.
    for (int c = old + 1; c <= cols; ++c) {
        g.setColWidth(c, 11);
        setNumberCell(g, c, decimals, true, -1, true);
    }
    // All headings are written again, because a moved term can have the same number of months
    // under other names.
    for (int c = 5; c <= cols; ++c) g.setText(c, 0, months.value(c - 5));
}

// Takes over only the options the tab has; the other fields keep the defaults of GroupedOptions.
// The person column applies to every tab.
GroupedOptions FrmRPT_sales::groupedOptions(int tab) const {
    const ProgramOptions& p = appState().options;
    GroupedOptions o;
    o.tab = tab;
    o.personColumn = cboChType->currentIndex();
    switch (tab) {
        case ByCustomer:
            o.mode = cmb3SUMType->currentIndex();
            o.sort = cmb3Sort->currentIndex();
            break;
        case ByPerson:
            o.mode = cmb4SumType->currentIndex();
            o.hideStopped = chkHideSaleStop->isChecked();
            o.incentive = p.useMultiIncentive();
            break;
        case Monthly:
            o.mode = cmb5SumType->currentIndex();
            o.sort = cmb5Sort->currentIndex();
            o.addVat = chkAddVat->isChecked();
            o.quantity = optAmtType[1]->isChecked();
            break;
        case ByClass:
            o.summary = chkSum->isChecked();
            o.sort = opt6Sort[1]->isChecked() ? 1 : 0;
            break;
        case ByClassCustomer:
            o.sort = opt7Sort[1]->isChecked() ? 1 : 0;
            break;
        case ByGroup:
            // Here 0 means order by name and 1 by code, the reverse of the two class tabs, so sort
            // can only be read together with tab.
            o.sort = opt8Sort[1]->isChecked() ? 1 : 0;
            break;
        default:
            break;
    }
    return o;
}

SheetRowOptions FrmRPT_sales::sheetRowOptions(int tab) const {
    const ProgramOptions& p = appState().options;
    const GroupedOptions g = groupedOptions(tab);
    SheetRowOptions o;
    o.tab = tab;
    o.mode = g.mode;
    o.summary = g.summary;
    // The sign is turned only in the customer tab, and only with the third entry of cmbBanpum.
    if (tab == ByCustomer && cmbBanpum->currentIndex() == 2) o.sign = -1;
    o.provisional = p.useProvisionalSales();
    o.oneLineSubtotal = p.showOneLineSubtotal() == 1;
    // Incentive needs the person tab, the program option and the sale table together; on the
    // purchase side the rows go without it.
    o.incentive = tab == ByPerson && p.useMultiIncentive() && m_slipTable == QLatin1String("sale");
    // A single customer gives its own text, and no choice at all gives 전체. With several customers
    // selected and no single code, the label keeps its default.
    if (!fbCust->code().isEmpty())
        o.customerLabel = fbCust->text();
    else if (fbCust->GetMultiSelCount() == 0)
        o.customerLabel = QStringLiteral("전체");
    return o;
}

void FrmRPT_sales::refreshGrouped(int tab, const SalesFilter& f) {
    SpreadGrid& g = *m_grids[size_t(tab)];
    // each row written as its line comes, so that neither the lines nor the rows are kept
    GroupedRowBuilder rows(sheetRowOptions(tab));
    // A reference into rows, also used by dress, so the builder has to outlive the callbacks.
    const SheetLayout& s = rows.layout();
    auto dress = [&g, &s](int row, const SheetRow& r) {
        markDealKindCells(g, row, r.lineKind, s.qtyCol, s.amountCols);
    };
    const bool redraw = g.redraw();
    // Switched off before the query, since the rows go into the grid during the reading itself.
    g.setRedraw(false);
    SheetRow subtotal, total;
    runList(
        g,
        [&] {
            forEachGroupedLine(mainDb(), m_slipTable, f, groupedOptions(tab), [&](const GroupedLine& l) {
                // A subtotal is written ahead of the row of the line that brought it about, so it
                // closes the lines before it. The subtotal after the last line has no such
                // successor and comes from finish.
                if (rows.add(l, subtotal)) appendMovedReportRow(g, subtotal, s.cols, dress);
                appendMovedReportRow(g, rows.takeLast(), s.cols, dress);
            });
            // By now the data rows are in the grid; what remains for the second callback is the
            // last subtotal, the active cell and the total.
            return rows.dataRows() > 0;
        },
        [&](int remembered) {
            if (rows.finish(subtotal, total)) appendMovedReportRow(g, subtotal, s.cols, dress);
            int activeRow = 1;
            // the group tab keeps its active row while it still exists
            if (tab == ByGroup && remembered >= 1 && remembered <= rows.dataRows()) activeRow = remembered;
            g.setActiveCell(tab == ByPerson ? 5 : 2, activeRow);
            // the total row is pinned with the data rows' grand totals, so a header sort keeps it last
            appendReportTotal(g, total, s.totalCaptionCol, s.cols);
        },
        QStringLiteral("Refresh_%1Sheet").arg(tab + 1), salesForm());
    // The earlier state is put back rather than simply switching on, so a caller that holds redraw
    // off keeps it off.
    g.setRedraw(redraw);
}

// Writes finished rows, the last of which is the total, so rows must not be empty. The rows are
// handed on for moving, so a caller should count on their number afterwards but not on their
// cells.
void FrmRPT_sales::fillSheet(SpreadGrid& g, std::vector<SheetRow>& rows, const SheetLayout& s, int activeCol,
                             int activeRow) {
    const bool redraw = g.redraw();
    g.setRedraw(false);
    moveReportRows(g, rows, s.cols, [&g, &s](int row, const SheetRow& r) {
        markDealKindCells(g, row, r.lineKind, s.qtyCol, s.amountCols);
    });
    g.setActiveCell(activeCol, activeRow);
    // the total row is pinned with the data rows' grand totals, so a header sort keeps it last
    appendReportTotal(g, rows.back(), s.totalCaptionCol, s.cols);
    g.setRedraw(redraw);
}

void FrmRPT_sales::Refresh_5Sheet(const SalesFilter& f) {
    SpreadGrid& g = *m_grids[Monthly];
    // Taken once for both callbacks, so that the lines are read and pivoted under the same mode.
    const GroupedOptions o = groupedOptions(Monthly);
    std::vector<GroupedLine> lines;
    runList(
        g,
        [&] {
            lines = readGroupedLines(mainDb(), m_slipTable, f, o);
            return !lines.empty();
        },
        [&](int) { fillMonthly(lines, o.mode, f.from); }, QStringLiteral("Refresh_5Sheet"), salesForm());
}

void FrmRPT_sales::fillMonthly(const std::vector<GroupedLine>& lines, int mode, const QString& from) {
    SpreadGrid& g = *m_grids[Monthly];
    // The number of months comes from the grid and the first month from the filter. Both have to
    // describe the term in the headings, otherwise values would land under the wrong month.
    const int months = g.maxCols() - 4;
    const std::vector<PivotRow> rows = pivotRows(lines, mode, from, months);
    const bool redraw = g.redraw();
    g.setRedraw(false);
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const PivotRow& r = rows[size_t(i)];
        const int row = i + 1;
        g.setText(1, row, r.code);
        g.setText(2, row, r.name);
        g.setText(3, row, r.norm);
        // A month without a value is not written, so its cell is left without a 0. Every pivot row
        // needs an entry for each month column, as the index is not checked.
        for (int m = 0; m < months; ++m)
            if (r.months[size_t(m)]) g.setValue(5 + m, row, *r.months[size_t(m)]);
    }
    g.setActiveCell(2, 1);
    // Mode 0 gets no total row.
    if (mode != 0) {
        addTotalRow(g, 2, true, QStringLiteral("[합 계]"), totalRowColor());
        // the month sums as values, so the row formula of column 4 reads them
        std::vector<double> sums(size_t(std::max(months, 0)), 0.0);
        // Missing months count as 0: rows with 10, nothing and 5 in the same month add up to 15.
        for (const PivotRow& r : rows)
            for (int m = 0; m < months; ++m) sums[size_t(m)] += r.months[size_t(m)].value_or(0);
        // addTotalRow has added its row at the end, so maxRows is now the total row.
        for (int m = 0; m < months; ++m) g.setValue(5 + m, g.maxRows(), sums[size_t(m)]);
    }
    // every row, the total row too, sums its months
    g.setFormula(4, -1, QStringLiteral("SUM(RC5:RC%1)").arg(g.maxCols()));
    g.setRedraw(redraw);
}
