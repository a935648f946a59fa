// The ledger list on small sets: each layout, the order on one date, receipt captions,
// provisional lines, the "세부설정" options, site blocks, memo sums, boxes and no customer.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/ledger/LedgerRows.h"

namespace col = ledgercol;

namespace {

LedgerBase base(const QString& code, double baln, qint64 site = 0) {
    LedgerBase b;
    b.code = code;
    b.basebaln = baln;
    b.gcode = site;
    b.compalias = code + QStringLiteral("상사");
    return b;
}

LedgerLine line(const QString& code, const QString& date, double total, int kind = 0, qint64 site = 0) {
    LedgerLine l;
    l.ccode = code;
    l.dealdate = date;
    l.total = total;
    l.amount = total;
    l.qnt = 1;
    l.gatype = kind;
    l.gcode = site;
    l.pname = QStringLiteral("사이다");
    return l;
}

LedgerMoney cash(const QString& code, const QString& date, double amount, double dc = 0, double points = 0,
                 int type = 1, qint64 site = 0) {
    LedgerMoney m;
    m.ccode = code;
    m.dealdate = date;
    m.amount = amount;
    m.dc = dc;
    m.usepoint = points;
    m.type = type;
    m.gcode = site;
    return m;
}

struct Books {
    std::vector<LedgerBase> bases;
    std::vector<LedgerPrev> prev;
    std::vector<LedgerLine> lines;
    std::vector<LedgerMoney> money;
    std::vector<LedgerSite> sites;
    LedgerListOptions o;
    std::vector<LedgerRow> rows() const { return buildLedgerRows(bases, prev, lines, money, sites, o); }
};

QString text(const LedgerRow& r, int c) { return r.cells[size_t(c)].toString(); }
double num(const LedgerRow& r, int c) { return r.cells[size_t(c)].toDouble(); }
bool has(const LedgerRow& r, int c) { return r.cells[size_t(c)].isValid(); }

// The rows as "date|caption|balance" with the kind's letter first.
QStringList shape(const std::vector<LedgerRow>& rows) {
    QStringList out;
    for (const LedgerRow& r : rows) {
        const char* k = "CSMDNTUGB";
        out << QStringLiteral("%1 %2|%3|%4")
                   .arg(QLatin1Char(k[int(r.kind)]))
                   .arg(text(r, r.kind == LedgerRowKind::GrandTotal ? col::Name : col::Date),
                        text(r, col::PName),
                        has(r, col::Balance) ? QString::number(num(r, col::Balance)) : QStringLiteral("-"));
    }
    return out;
}

// One customer with a carried 1000, two March days and a day in April.
Books oneCustomer() {
    Books r;
    r.bases = {base(QStringLiteral("A"), 1000)};
    r.prev = {{QStringLiteral("A"), 0, 500}, {QStringLiteral("A"), 0, -200}};
    r.lines = {line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 300),
               line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 100),
               line(QStringLiteral("A"), QStringLiteral("2026-04-01"), 50)};
    r.money = {cash(QStringLiteral("A"), QStringLiteral("2026-03-05"), 400),
               cash(QStringLiteral("A"), QStringLiteral("2026-03-09"), 100)};
    return r;
}

// The columns a row holds, by number.
QList<int> columns(const LedgerRow& r) {
    QList<int> out;
    for (int c = 1; c <= col::Count; ++c)
        if (has(r, c)) out << c;
    return out;
}
QList<int> with(QList<int> a, const QList<int>& b) {
    a += b;
    std::sort(a.begin(), a.end());
    return a;
}

}  // namespace

TEST(LedgerRows, DetailMergesSlipsBeforeReceiptsAndClosesDaysBeforeMonths) {
    const Books r = oneCustomer();
    EXPECT_EQ(shape(r.rows()), (QStringList{
                                   "C [전기이월]||1300",
                                   "S 2026-03-05|사이다|1600",
                                   "S 2026-03-05|사이다|1700",
                                   "M 2026-03-05|입금(현금)|1300",
                                   "D 2026-03-05|【 일계 】|1300",
                                   "M 2026-03-09|입금(현금)|1200",
                                   "D 2026-03-09|【 일계 】|1200",
                                   "N 【 03월계 】||1200",
                                   "S 2026-04-01|사이다|1250",
                                   "D 2026-04-01|【 일계 】|1250",
                                   "N 【 04월계 】||1250",
                                   "U 【 업체계 】|이월: 1,300|1250",
                                   "G 【 총 합 계 】|이월: 1,300|1250",
                               }));
}

TEST(LedgerRows, EachRowHoldsItsOwnCellsOnly) {
    // a slip with a discount, one without a total, a receipt with a discount, then a second
    // customer: no row keeps a cell of the row before it, and every row names its own customer
    Books r;
    r.bases = {base(QStringLiteral("A"), 100), base(QStringLiteral("B"), 0)};
    LedgerLine discounted = line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 300);
    discounted.dc = 30;
    r.lines = {discounted, line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 0),
               line(QStringLiteral("B"), QStringLiteral("2026-03-06"), 50)};
    r.money = {cash(QStringLiteral("A"), QStringLiteral("2026-03-05"), 100, 10)};
    const QList<int> head{col::Code, col::Name, col::CodeSite, col::Month,
                          col::Ceo,  col::Tel,  col::Fax,      col::Addr};
    const QList<int> sums{col::Boxes,  col::Qnt,   col::Weight, col::Amount,  col::Tax,
                          col::LineDc, col::Total, col::Money,  col::MoneyDc, col::Balance};
    const QList<int> slip{col::Date,   col::PCode, col::PCode2, col::Barcode, col::PName,
                          col::PNorm,  col::Qnt,   col::Unit,   col::Weight,  col::Price,
                          col::Amount, col::Tax,   col::Memo,   col::Balance};
    const QList<int> carried = with(head, {col::Date, col::Balance});
    const QList<int> day = with(with(head, sums), {col::Date, col::PName});
    const QList<int> month = with(with(head, sums), {col::Date});
    const QList<QList<int>> expected{
        carried,
        with(with(head, slip), {col::LineDc, col::Total}),
        with(head, slip),
        with(head, {col::Date, col::PName, col::PNorm, col::Money, col::MoneyDc, col::Memo, col::Balance}),
        day,
        month,
        day,  // the customer total: date, sums, carried text
        carried,
        with(with(head, slip), {col::Total}),
        day,
        month,
        day,
        with(sums, {col::Name, col::PName}),
    };
    const std::vector<LedgerRow> rows = r.rows();
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(columns(rows[i]), expected[i]) << "row " << i;
        if (i == rows.size() - 1) break;
        const QString who = i < 7 ? QStringLiteral("A") : QStringLiteral("B");
        EXPECT_EQ(text(rows[i], col::Code), who) << "row " << i;
        EXPECT_EQ(text(rows[i], col::Name), who + QStringLiteral("상사")) << "row " << i;
        EXPECT_EQ(text(rows[i], col::CodeSite), who + QStringLiteral("0")) << "row " << i;
    }
    EXPECT_EQ(num(rows[1], col::LineDc), 30);
    EXPECT_EQ(num(rows[3], col::MoneyDc), 10);
}

TEST(LedgerRows, TotalRowsSumTheirColumns) {
    const std::vector<LedgerRow> rows = oneCustomer().rows();
    const LedgerRow& day = rows[4];
    EXPECT_EQ(num(day, col::Total), 400);
    EXPECT_EQ(num(day, col::Money), 400);
    EXPECT_EQ(num(day, col::Qnt), 2);
    EXPECT_TRUE(has(day, col::MoneyDc));  // indexes 0..8 are written, zeros included
    EXPECT_FALSE(has(day, col::Memo));    // the memo sum only when not 0
    const LedgerRow& grand = rows.back();
    EXPECT_EQ(num(grand, col::Total), 450);
    EXPECT_EQ(num(grand, col::Money), 500);
    EXPECT_FALSE(has(grand, col::Code));
}

TEST(LedgerRows, LayoutsDecideTheTotalRows) {
    struct Case {
        int layout;
        QString kinds;  // letters of the rows
    } cases[] = {{0, "CSSMDMDNSDNUG"}, {1, "CSSMDMDNSDNUG"}, {2, "CSSMMNSNUG"}, {3, "CSSMMSUG"}};
    for (const Case& c : cases) {
        Books r = oneCustomer();
        r.o.layout = c.layout;
        if (c.layout == 3)
            for (LedgerLine& l : r.lines) l.dealdate = l.dealdate.left(7);
        QString kinds;
        for (const LedgerRow& row : r.rows()) kinds += QLatin1Char("CSMDNTUGB"[int(row.kind)]);
        EXPECT_EQ(kinds, c.kinds) << "layout " << c.layout;
    }
}

TEST(LedgerRows, MonthLayoutPutsTheMonthsSlipsBeforeItsReceipts) {
    Books r = oneCustomer();
    r.o.layout = 3;
    r.lines = {line(QStringLiteral("A"), QStringLiteral("2026-03"), 400)};
    const QStringList s = shape(r.rows());
    EXPECT_EQ(s.mid(1, 3), (QStringList{"S 2026-03|사이다|1700", "M 2026-03-05|입금(현금)|1300",
                                        "M 2026-03-09|입금(현금)|1200"}));
}

TEST(LedgerRows, ReceiptCaptionsAndColumns) {
    struct Case {
        double amount, dc, points;
        int type;
        QString word, caption;
        double column22;
    } cases[] = {
        {0, 500, 0, 1, "입금", "입금(할인)", 0},
        {0, 0, 300, 1, "입금", "입금(포인트)", 300},
        {1000, 0, 300, 1, "입금", "입금(현금+포인트)", 1300},
        {1000, 0, 0, 6, "출금", "출금(통장)", 1000},
        {1000, 200, 0, 5, "입금", "입금(카드)", 1000},
    };
    for (const Case& c : cases) {
        Books r;
        r.bases = {base(QStringLiteral("A"), 0)};
        r.money = {cash(QStringLiteral("A"), QStringLiteral("2026-03-05"), c.amount, c.dc, c.points, c.type)};
        r.o.moneyWord = c.word;
        const std::vector<LedgerRow> rows = r.rows();
        ASSERT_GE(rows.size(), 2u);
        const LedgerRow& m = rows[1];
        EXPECT_EQ(text(m, col::PName), c.caption);
        EXPECT_EQ(num(m, col::Money), c.column22) << c.caption.toStdString();
        EXPECT_EQ(has(m, col::MoneyDc), c.dc != 0);
        EXPECT_EQ(num(m, col::Balance), -(c.amount + c.dc + c.points));
        EXPECT_EQ(m.ink, LedgerInk::Money);
    }
}

TEST(LedgerRows, ProvisionalSalesCountInTheTotalsButNotInTheBalance) {
    Books r;
    r.bases = {base(QStringLiteral("A"), 0)};
    r.lines = {line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 10000, 2),
               line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 500, 1)};
    const std::vector<LedgerRow> rows = r.rows();
    EXPECT_EQ(rows[1].lineKind, 2);
    EXPECT_EQ(num(rows[1], col::Balance), 0);
    EXPECT_EQ(rows[2].lineKind, 1);
    EXPECT_EQ(num(rows[2], col::Balance), 500);
    EXPECT_EQ(num(rows[3], col::Total), 10500);  // the day total
    EXPECT_EQ(num(rows.back(), col::Balance), 500);
}

TEST(LedgerRows, SetupOptions) {
    struct Case {
        LedgerSetup option;
        QString kinds;
    } cases[] = {
        {BlankPerDay, "CSSMDBMDBNBSDBNBUG"}, {NoDayTotals, "CSSMMNSNUG"},
        {NoMonthTotals, "CSSMDMDSDUG"},      {BlankPerCustomer, "CSSMDMDNSDNUBG"},
        {NoCustomerTotals, "CSSMDMDNSDNG"},
    };
    for (const Case& c : cases) {
        Books r = oneCustomer();
        r.o.setup[size_t(c.option)] = true;
        QString kinds;
        for (const LedgerRow& row : r.rows()) kinds += QLatin1Char("CSMDNTUGB"[int(row.kind)]);
        EXPECT_EQ(kinds, c.kinds) << "option " << int(c.option);
    }
    Books r = oneCustomer();
    r.o.setup[NoCustomerTotals] = true;
    EXPECT_EQ(num(r.rows().back(), col::Total), 450);  // the sums still reach the grand total
    r.o.setup[BlankPerCustomer] = true;
    QString kinds;
    for (const LedgerRow& row : r.rows()) kinds += QLatin1Char("CSMDNTUGB"[int(row.kind)]);
    EXPECT_EQ(kinds, "CSSMDMDNSDNG");
}

TEST(LedgerRows, BlankRowsSpanTheirColumns) {
    Books r = oneCustomer();
    r.o.setup[BlankPerDay] = true;
    r.o.setup[BlankPerCustomer] = true;
    const std::vector<LedgerRow> rows = r.rows();
    const LedgerRow& afterDay = rows[5];
    ASSERT_EQ(afterDay.kind, LedgerRowKind::Blank);
    EXPECT_EQ(afterDay.spanFrom, col::Date);
    EXPECT_EQ(afterDay.spanTo, col::Memo);
    EXPECT_EQ(text(afterDay, col::Code), "A");
    const LedgerRow& afterCustomer = rows[rows.size() - 2];
    ASSERT_EQ(afterCustomer.kind, LedgerRowKind::Blank);
    EXPECT_EQ(afterCustomer.spanTo, col::Count);
    EXPECT_EQ(afterCustomer.heightFactor, 1.5);
    EXPECT_FALSE(has(afterCustomer, col::Code));
}

TEST(LedgerRows, LineBalancesHiddenButTotalsKeepThem) {
    Books r = oneCustomer();
    r.o.setup[HideLineBalance] = true;
    for (const LedgerRow& row : r.rows())
        EXPECT_EQ(has(row, col::Balance),
                  row.kind != LedgerRowKind::Slip && row.kind != LedgerRowKind::Money);
}

TEST(LedgerRows, IdleCustomers) {
    Books r;
    r.bases = {base(QStringLiteral("A"), 0), base(QStringLiteral("B"), 700), base(QStringLiteral("C"), 0)};
    r.lines = {line(QStringLiteral("C"), QStringLiteral("2026-03-02"), 100)};
    // A: no balance, no movement: nothing; B: only a carried balance
    EXPECT_EQ(shape(r.rows()),
              (QStringList{"C [전기이월]||700", "U 【 업체계 】|이월: 700|700", "C [전기이월]||0",
                           "S 2026-03-02|사이다|100", "D 2026-03-02|【 일계 】|100", "N 【 03월계 】||100",
                           "U 【 업체계 】|이월: 0|100", "G 【 총 합 계 】|이월: 700|800"}));
    r.o.setup[HideIdleCustomers] = true;
    const std::vector<LedgerRow> rows = r.rows();
    EXPECT_EQ(text(rows.front(), col::Code), "C");
    EXPECT_EQ(text(rows.back(), col::PName), "이월: 0");
    EXPECT_EQ(num(rows.back(), col::Balance), 100);
}

TEST(LedgerRows, SiteBlocksKeepTheirOwnReceipts) {
    Books r;
    r.o.siteWise = true;
    r.bases = {base(QStringLiteral("A"), 100, 0), base(QStringLiteral("A"), 0, 7),
               base(QStringLiteral("A"), 0, 9), base(QStringLiteral("B"), 0, 0)};
    r.sites = {{QStringLiteral("A"), 7, QStringLiteral("본관공사")}};
    r.lines = {line(QStringLiteral("A"), QStringLiteral("2026-03-02"), 300, 0, 7)};
    r.money = {cash(QStringLiteral("A"), QStringLiteral("2026-03-03"), 50, 0, 0, 1, 7),
               cash(QStringLiteral("B"), QStringLiteral("2026-03-03"), 20)};
    const std::vector<LedgerRow> rows = r.rows();
    QStringList names;
    for (const LedgerRow& row : rows)
        if (row.kind == LedgerRowKind::Carried) names << text(row, col::PName);
    // site 9 has no name and no movement: not drawn
    EXPECT_EQ(names, (QStringList{"공사공통", "본관공사", "공사공통"}));
    QString kinds;
    for (const LedgerRow& row : rows) kinds += QLatin1Char("CSMDNTUGB"[int(row.kind)]);
    EXPECT_EQ(kinds, "CTCSDMDNTUCMDNTUG");
    EXPECT_EQ(rows[0].spanFrom, col::PName);
    EXPECT_EQ(num(rows[1], col::Balance), 100);  // the customer's own block
    EXPECT_EQ(num(rows[8], col::Balance), 250);  // the site block
    EXPECT_EQ(num(rows[9], col::Balance), 350);  // the customer's closing
    EXPECT_EQ(text(rows[9], col::PName), "이월: 100");
    EXPECT_EQ(num(rows.back(), col::Balance), 330);
}

TEST(LedgerRows, MemoSumsReadTheLeadingNumber) {
    Books r;
    r.bases = {base(QStringLiteral("A"), 0)};
    const char* memos[] = {"12개", " 3,5", "abc"};
    for (const char* m : memos) {
        r.lines.push_back(line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 10));
        r.lines.back().prnbigo = QString::fromUtf8(m);
    }
    r.o.sumMemo = true;
    EXPECT_EQ(num(r.rows()[4], col::Memo), 15);
    r.o.sumMemo = false;
    EXPECT_FALSE(has(r.rows()[4], col::Memo));
}

TEST(LedgerRows, BoxesOfThePackSize) {
    Books r;
    r.bases = {base(QStringLiteral("A"), 0)};
    r.lines = {line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 10),
               line(QStringLiteral("A"), QStringLiteral("2026-03-05"), 10)};
    r.lines[0].qnt = 30;
    r.lines[0].packqnt = 12;
    r.lines[1].qnt = 5;  // no pack size
    r.o.useBoxes = true;
    const std::vector<LedgerRow> rows = r.rows();
    EXPECT_EQ(num(rows[1], col::Boxes), 2);
    EXPECT_FALSE(has(rows[2], col::Boxes));
    EXPECT_EQ(num(rows[3], col::Boxes), 2);
    r.o.useBoxes = false;
    EXPECT_FALSE(has(r.rows()[1], col::Boxes));
}

TEST(LedgerRows, ProductFilterStartsFromZeroWithoutClosingBalances) {
    Books r = oneCustomer();
    r.o.productFilter = true;
    r.money.clear();
    r.prev.clear();
    const std::vector<LedgerRow> rows = r.rows();
    EXPECT_EQ(num(rows[0], col::Balance), 0);
    EXPECT_FALSE(has(rows.back(), col::Balance));
    EXPECT_FALSE(has(rows.back(), col::PName));
}

TEST(LedgerRows, NoCustomerGivesTheGrandTotalAlone) {
    const std::vector<LedgerRow> rows = Books{}.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(text(rows[0], col::Name), "【 총 합 계 】");
    EXPECT_EQ(text(rows[0], col::PName), "이월: 0");
    EXPECT_EQ(num(rows[0], col::Balance), 0);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(num(rows[0], col::Totals[i]), 0);
}

TEST(LedgerRows, CustomersListedByNameFindTheirRowsInCodeOrder) {
    Books r;
    r.bases = {base(QStringLiteral("B"), 0), base(QStringLiteral("A"), 0)};  // by name: B first
    r.lines = {line(QStringLiteral("A"), QStringLiteral("2026-03-01"), 10),
               line(QStringLiteral("B"), QStringLiteral("2026-03-01"), 20)};
    const std::vector<LedgerRow> rows = r.rows();
    EXPECT_EQ(text(rows[1], col::Code), "B");
    EXPECT_EQ(num(rows[1], col::Total), 20);
    EXPECT_EQ(num(rows.back(), col::Balance), 30);
}
