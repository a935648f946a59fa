// The receivables and payables window: computation, display, total rows and the drill-downs.
#include <QCheckBox>
#include <QComboBox>
#include <QVariant>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadTotals.h"
#include "reports/ledger/FrmRPT_baln.h"

using namespace balncol;

namespace {
const QString kError = QStringLiteral("Form FrmRPT_baln");
}

// Collects the choices that decide what is computed. The zero balance, idle customer and sort
// choices are missing here because DispBalnList hands them to readBalnList.
LedgerFilter FrmRPT_baln::currentFilter() const {
    LedgerFilter f;
    f.side = m_side;
    f.siteWise = siteMode();
    f.custCode = fbCust->code();
    // The codes of a multiple selection count only when no single customer is chosen.
    if (f.custCode.isEmpty()) f.custCodes = fbCust->multiCodes();
    // The first entry, or no selection at all, means every office; only a later entry carries an
    // office number.
    if (hcmbBPlace->ListIndex() > 0)
        f.office = hcmbBPlace->Text2().toInt();
    else
        f.anyOffice = true;
    f.ownSideOnly = chkBothBHide->isChecked();
    // The person in charge narrows the list only when it is not kept by site.
    if (!f.siteWise) f.charge = fbUser->code();
    f.dateFrom = hmDate->Text1();
    f.dateTo = hmDate->Text2();
    f.byName = false;
    f.currentOffice = appState().loginOffice;
    return f;
}

// With a split of 3, a period from 1 April gives the window 1 January to 31 March, while one from
// 15 April gives 1 February to 14 April. Columns past the split count keep their old heading, but
// applyMonths has hidden them.
void FrmRPT_baln::SetSplitMonths() {
    m_split = setSplitMonths(hmDate->Text1(), cmbMonth->currentIndex());
    const QStringList heads = splitHeadings(m_split);
    for (int i = 0; i < heads.size(); ++i)
        spList->setText(Month1 + i, 0, heads[i] + QStringLiteral("월분 미수"));
}

// The period may have been changed since the last query, so the window is rebuilt first;
// readBalnMonths and the split in fillRows must work with the same one.
void FrmRPT_baln::runQuery() {
    SetSplitMonths();
    DispBalnList(false);
}

// Computes the list unless reuse is set, then reads the rows under the display filters and hands
// them to showList. Reuse is meant only for a computation that succeeded, which the caller tests
// through m_computed.
void FrmRPT_baln::DispBalnList(bool reuse) {
    std::vector<BalnRecord> rows;
    const LedgerFilter f = currentFilter();
    runList(
        *spList,
        [&] {
            if (!reuse) {
                // Cleared before the computation starts: if createBalnList throws, the flag stays
                // false and the next filter change computes anew.
                m_computed = false;
                m_months.clear();
                createBalnList(mainDb(), rptDb(), f);
                m_computed = true;
                try {
                    m_months = readBalnMonths(mainDb(), f, m_split);
                } catch (const DbError&) {
                    m_months.clear();  // the rows go without a split
                }
            }
            rows = readBalnList(
                rptDb(), {chkSetup2->isChecked(), chkZeroView->isChecked(), cmbOrderBy->currentIndex()});
            return !rows.empty();
        },
        [&](int active) { showList(rows, active, f.siteWise); }, QStringLiteral("CreateReport"), kError);
}

void FrmRPT_baln::showList(const std::vector<BalnRecord>& rows, int active, bool siteWise) {
    SpreadGrid& g = *spList;
    fillRows(rows);
    g.setActiveCell(Name, keptRow(active, g.maxRows()));
    showCustInfo(g.activeRow());
    SetListTotal();
    if (siteWise) {
        SubTotalSpec s;
        s.keyCol = Code;
        s.sumCols = {Supply, Vat, Dc, Total, Money, Balance, Carried};
        for (int c = Month1; c <= Month12; ++c) s.sumCols.push_back(c);
        // The index of the last entry, not the count: 7 columns and 12 months make 19 entries, so
        // 18.
        s.lastIndex = int(s.sumCols.size()) - 1;
        s.captionCol = Name;
        s.totalRow = true;
        s.bold = true;
        s.caption = QStringLiteral("[소 계]");
        insertSubTotal(g, s);
        // The loop stops before the last row, which holds the grand total. The caption is repeated
        // in Alias because one of Name and Alias is hidden.
        for (int r = 1; r < g.maxRows(); ++r)
            if (isSubTotalRow(g, r)) g.setText(Alias, r, s.caption);
    }
}

void FrmRPT_baln::fillRows(const std::vector<BalnRecord>& rows) {
    SpreadGrid& g = *spList;
    const bool delay = chkDelay->isChecked();
    const bool site = siteMode();
    QHash<QString, QString> lastDates;
    if (delay) {
        // A failure here is reported but does not stop the list. lastDates stays empty, delayDays
        // finds no date and the delay cells remain blank.
        try {
            lastDates = readLastMoneyDates(mainDb(), currentFilter());
        } catch (const DbError& e) {
            showTrappedError(e, QStringLiteral("DispBalnList"), kError);
        }
    }
    const QDate now = today();
    // A lasting empty vector for customers without months, so that the choice below yields a
    // reference and copies no month list.
    static const std::vector<BalnMonth> kNone;
    g.setMaxRows(int(rows.size()));
    int r = 0;
    for (const BalnRecord& b : rows) {
        ++r;
        g.setText(Code, r, b.ccode);
        g.setText(Name, r, b.cname);
        g.setText(Alias, r, b.calias);
        g.setText(CompSn, r, b.compsn);
        g.setText(SiteCode, r, QString::number(b.gcode));
        g.setText(SiteName, r, b.gname);
        g.setText(Tel, r, b.tel);
        g.setText(Charge, r, b.dname);
        if (delay) {
            // Dates are looked up by customer and site; outside the site mode the site part of the
            // key is 0.
            const auto days = delayDays(b.baln, lastDates.value(balnKey(b.ccode, site ? b.gcode : 0)), now);
            if (days) g.setValue(Delay, r, double(*days));
        } else {
            g.setText(Delay, r, b.billday);
        }
        const auto m = m_months.constFind(b.ccode);
        const auto a = splitCarried(b.prebaln, m == m_months.cend() ? kNone : *m, m_split,
                                    site ? std::optional<qint64>(b.gcode) : std::nullopt);
        // a[0], the part older than the window, goes to Carried and a[1] to a[12] to the month
        // columns, which directly follow it. The hidden months are written too.
        for (int i = 0; i <= 12; ++i) g.setValue(Carried + i, r, a[size_t(i)]);
        g.setValue(Supply, r, b.suply);
        g.setValue(Vat, r, b.vat);
        g.setValue(Dc, r, b.dc);
        g.setValue(Total, r, b.tot);
        g.setValue(Money, r, b.recv);
        g.setValue(Balance, r, b.baln);
        g.setText(Addr, r, b.addr1 + QStringLiteral(" ") + b.addr2);
        g.setText(Ceo, r, b.ceoname);
        g.setText(Memo, r, b.bigo);
    }
}

void FrmRPT_baln::SetListTotal() {
    SpreadGrid& g = *spList;
    addTotalRow(g, Name, true, QStringLiteral("[합 계]"), totalRowColor());
    // Captioned in both name columns, since applyTradeName shows only one of them.
    g.setText(Alias, g.maxRows(), QStringLiteral("[합 계]"));
    // the sums as values: the site mode's subtotal rows come after and never count
    const int last = g.maxRows();
    // Adds the rows above the total row for each amount column: balances of 300 and -100 give 200.
    for (int c = Carried; c <= Balance; ++c) {
        double sum = 0;
        for (int r = 1; r < last; ++r) sum += g.getNumber(c, r);
        g.setValue(c, last, sum);
    }
}

// The column chooses the target: Money opens the receipts, Balance the ledger and any other column
// the analysis. The right is asked for under a key ending in S for sales or B for purchases, and a
// refusal opens nothing.
void FrmRPT_baln::openRowTarget(int col, int row) {
    SpreadGrid& g = *spList;
    if (row < 1 || row > g.maxRows() || isSubTotalRow(g, row)) return;
    const QString code = g.getText(Code, row);
    // the total row holds no customer
    if (code.isEmpty()) return;
    const QString name = g.getText(Name, row);
    const bool sales = m_side == 1;
    const QString from = hmDate->Text1(), to = hmDate->Text2();
    QObject* owner = this;
    if (col == Money) {
        if (!rights(sales ? QStringLiteral("FrmRPT_recv_cust_S") : QStringLiteral("FrmRPT_recv_cust_B"),
                    sales ? QStringLiteral("입금현황") : QStringLiteral("출금현황")))
            return;
        windowRegistry().open(QStringLiteral("FrmRPT_recv_cust"), {m_side, from, to, code, name});
    } else if (col == Balance) {
        if (!rights(sales ? QStringLiteral("FrmRPT_ledger_S") : QStringLiteral("FrmRPT_ledger_B"),
                    sales ? QStringLiteral("매출처 원장") : QStringLiteral("매입처 원장")))
            return;
        // The arguments are passed by position and each target has its own order; here the period
        // end comes last, after the customer's code and name.
        windowRegistry().open(QStringLiteral("FrmRPT_ledger"),
                              {QVariant::fromValue(owner), m_side, from, code, name, to});
    } else {
        if (!rights(sales ? QStringLiteral("FrmRPT_sale_date_S") : QStringLiteral("FrmRPT_sale_date_B"),
                    sales ? QStringLiteral("유형별 매출현황") : QStringLiteral("유형별 매입현황")))
            return;
        windowRegistry().open(QStringLiteral("FrmRPT_sales"),
                              {QVariant::fromValue(owner), m_side, code, name, 1, from, to});
    }
}

// Opens the message window with the active row's phone and name. Without a usable row or a
// customer code the phone stays empty; after a database error nothing opens.
void FrmRPT_baln::sendSms() {
    const QString sms = QStringLiteral("TransSMS");
    if (!windowRegistry().isAvailable(sms)) return;
    SpreadGrid& g = *spList;
    const int row = g.activeRow();
    QString phone, name;
    if (row >= 1 && row <= g.maxRows()) {
        name = g.getText(Name, row);
        const QString code = g.getText(Code, row);
        if (!code.isEmpty()) {
            try {
                phone = mainDb()
                            .scalar(QStringLiteral("SELECT hpno FROM customer WHERE code = ?"), {code})
                            .toString();
            } catch (const DbError& e) {
                showTrappedError(e, QStringLiteral("btnSMS_Click"), kError);
                return;
            }
        }
    }
    windowRegistry().open(sms, {phone, name, 0, QString()});
}

QString FrmRPT_baln::printCentre() const {
    QString head = QStringLiteral("( 검색기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2();
    // The person in charge is printed as typed in the box, and left out when the box is empty.
    if (!fbUser->text().isEmpty()) head += QStringLiteral(", 담당자: ") + fbUser->text();
    return head + QStringLiteral(" )");
}

void FrmRPT_baln::printList() { printGrid(printCentre(), 2, 0.4, 0.3, 0.5, 0.5); }
