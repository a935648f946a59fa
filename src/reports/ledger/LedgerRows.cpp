/*
 * Turns the ledger's sorted sets into display rows, one customer and site block at a time. Builder
 * finds each block's run of lines and money by key, merges the two by date and keeps the running
 * balance. Sums climb from day to month, site, customer and grand total, each level being added to
 * the next before it is cleared. A single row object is filled again and again, and goes to the
 * sink when the following row starts or at the final flush. The sets must therefore arrive grouped
 * by customer and site and sorted by date inside each group.
 */
#include "reports/ledger/LedgerRows.h"

#include <QHash>
#include <QPair>
#include <bit>

#include "common/BoxPieces.h"
#include "common/CodeLists.h"
#include "common/NumberFormat.h"
#include "common/Val.h"

namespace col = ledgercol;

namespace {

using Key = QPair<QString, qint64>;
using Sums = std::array<double, 10>;

// The first row of each customer-and-site run of a set ordered by customer and site.
template <class T>
QHash<Key, size_t> runStarts(const std::vector<T>& rows) {
    // Relies on equal keys standing together: were a key to come back later in the set, insert
    // would replace its first start and the earlier run would be lost.
    QHash<Key, size_t> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Key k{rows[i].ccode, rows[i].gcode};
        if (i == 0 || Key{rows[i - 1].ccode, rows[i - 1].gcode} != k) out.insert(k, i);
    }
    return out;
}

// The runs of one customer, site and date (its first `width` characters) in a set ordered by them.
template <class T>
size_t dayRuns(const std::vector<T>& rows, int width) {
    // With dates 2024-03-01, 2024-03-01 and 2024-03-02 for one customer and site, width 10 counts
    // 2 runs and width 7 counts 1.
    size_t n = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const T& a = rows[i];
        if (i == 0) {
            ++n;
            continue;
        }
        const T& b = rows[i - 1];
        if (a.ccode != b.ccode || a.gcode != b.gcode ||
            QStringView(a.dealdate).left(width) != QStringView(b.dealdate).left(width))
            ++n;
    }
    return n;
}

void add(Sums& to, const Sums& from) {
    for (size_t i = 0; i < to.size(); ++i) to[i] += from[i];
}

QString carriedText(double v) {
    return QStringLiteral("이월: ") + formatWithMask(v, QStringLiteral("#,##0"));
}

class Builder {
public:
    // Bases, lines, money, options and sink are kept by reference, so they must outlive run(). The
    // earlier sums and the sites are indexed by customer and site instead; several sums for one
    // key add up.
    Builder(const std::vector<LedgerBase>& bases, const std::vector<LedgerPrev>& prev,
            const std::vector<LedgerLine>& lines, const std::vector<LedgerMoney>& money,
            const std::vector<LedgerSite>& sites, const LedgerListOptions& o,
            const std::function<void(const LedgerRow&)>& sink)
        : m_bases(bases), m_lines(lines), m_money(money), m_o(o), m_sink(sink) {
        for (const LedgerPrev& p : prev) m_prev[{p.ccode, p.gcode}] += p.sumtot;
        for (const LedgerSite& s : sites) m_sites.insert({s.ccode, s.code}, s.constname);
        m_lineStarts = runStarts(lines);
        m_moneyStarts = runStarts(money);
    }

    void run() {
        bool shown = false;
        for (size_t b = 0; b < m_bases.size(); ++b) {
            m_base = &m_bases[b];
            // The customer's cells are taken anew for each base, and the cleared flag makes the
            // block's first row write them.
            m_head = customerCells(*m_base);
            m_headWritten = false;
            const Key key{m_base->code, m_base->gcode};
            const auto li = m_lineStarts.constFind(key);
            const auto mi = m_moneyStarts.constFind(key);
            // A key without rows starts at the end of the set, which gives an empty run.
            m_line = li == m_lineStarts.cend() ? m_lines.size() : *li;
            m_cash = mi == m_moneyStarts.cend() ? m_money.size() : *mi;
            // runEnd compares against m_key, so the key must be set before the two calls below.
            m_key = key;
            m_lineEnd = runEnd(m_lines, m_line);
            m_cashEnd = runEnd(m_money, m_cash);
            const bool idle = !lineLeft() && !cashLeft();
            m_balance = 0;
            // The balance stays 0 for a hidden idle block, which the test below then skips. With a
            // product filter it starts at 0 too, since the customer's balance does not belong to a
            // single product.
            if (!(m_o.setup[HideIdleCustomers] && idle))
                m_balance = m_o.productFilter ? 0 : m_base->basebaln + m_prev.value(key);
            // Taken before block() moves the balance, while the closing sum is taken after it.
            // Carried 100, a slip of 50 and a receipt of 30 add 100 to the one and 120 to the
            // other.
            m_custCarried += m_balance;
            if (m_balance != 0 || !idle) {
                block();
                m_custClosing += m_balance;
                shown = true;
            }
            // The customer's last base is known by the code of the following one, so the sites of
            // a customer must stand next to each other in the bases.
            const bool last = b + 1 == m_bases.size() || m_bases[b + 1].code != m_base->code;
            if (shown && last) {
                if (!m_o.setup[NoCustomerTotals]) customerTotal();
                // The grand total takes the customer's sums whether or not a customer total row is
                // shown.
                add(m_grand, m_cust);
                m_grandCarried += m_custCarried;
                m_grandClosing += m_custClosing;
                m_cust = {};
                m_custCarried = m_custClosing = 0;
                shown = false;
            }
        }
        grandTotal();
        // The last row is still waiting in m_cur; without this call the sink would never get the
        // grand total.
        flush();
    }

private:
    // The end of the block's run in a set, from its first row.
    template <class T>
    size_t runEnd(const std::vector<T>& rows, size_t from) const {
        size_t end = from;
        while (end < rows.size() && rows[end].gcode == m_key.second && rows[end].ccode == m_key.first) ++end;
        return end;
    }
    bool lineLeft() const { return m_line < m_lineEnd; }
    bool cashLeft() const { return m_cash < m_cashEnd; }

    // The customer's cells of every row of its block, made once per customer and shared.
    struct CustomerCells {
        QString code, name, codeSite, month, ceo, tel, fax, addr;
    };
    CustomerCells customerCells(const LedgerBase& b) const {
        return {b.code,   b.compalias, b.code + QString::number(b.gcode),      m_text.space, b.ceoname,
                b.telno1, b.fax,       b.addr1 + QStringLiteral(" ") + b.addr2};
    }

    // The fixed texts of the rows, each made once with characters of its own: the grid's cells
    // share them where a literal would be copied into every cell.
    struct Texts {
        QString space = QStringView(u" ").toString();
        QString carried = QStringView(u"[전기이월]").toString();
        QString commonSite = QStringView(u"공사공통").toString();
        QString siteTotal = QStringView(u"【 공사계 】").toString();
        QString dayTotal = QStringView(u"【 일계 】").toString();
        QString customerTotal = QStringView(u"【 업체계 】").toString();
    };

    // A row is complete once the next one starts: it goes to the sink then, the cells an
    // earlier row wrote and this one did not emptied first.
    void flush() {
        if (m_open) {
            // Visits only the set bits: countr_zero gives the lowest column and stale &= stale - 1
            // clears it. If the storage holds columns 5, 9 and 24 and this row wrote 5 and 9,
            // column 24 alone is emptied.
            for (quint64 stale = m_valid & ~m_written; stale != 0; stale &= stale - 1)
                m_cur.cells[size_t(std::countr_zero(stale))] = QVariant();
            m_valid = m_written;
            m_sink(m_cur);
        }
        m_open = false;
    }

    // A cell of the row being made, its value set in the storage it had (no variant made).
    void put(int c, const QString& t) {
        m_cur.cells[size_t(c)].setValue(t);
        // The bit number is the column number, so the mask has room for columns 0 to 63; the
        // highest now is 30.
        m_written |= 1ull << c;
    }
    void put(int c, double v) {
        m_cur.cells[size_t(c)].setValue(v);
        m_written |= 1ull << c;
    }

    // The customer's columns, written once into the row's storage while its rows follow.
    static constexpr quint64 kHeadColumns = 1ull << col::Code | 1ull << col::Name | 1ull << col::CodeSite |
                                            1ull << col::Month | 1ull << col::Ceo | 1ull << col::Tel |
                                            1ull << col::Fax | 1ull << col::Addr;

    // The row's storage used again: the customer's own cells stay while its rows go on.
    LedgerRow& next(LedgerRowKind kind, bool customer = true) {
        // The finished row must leave before its fields are reset, because the new row uses the
        // same storage. A reference returned earlier then shows the new row.
        flush();
        LedgerRow& r = m_cur;
        r.lineKind = 0;
        r.ink = LedgerInk::Plain;
        r.spanFrom = r.spanTo = 0;
        r.heightFactor = 1;
        m_open = true;
        r.kind = kind;
        // Customer cells already in the storage count as written, or flush() would empty them. A
        // row that shares them must therefore not put values of its own into those columns.
        m_written = customer && m_headWritten ? kHeadColumns : 0;
        if (customer && !m_headWritten) {
            put(col::Code, m_head.code);
            put(col::Name, m_head.name);
            put(col::CodeSite, m_head.codeSite);
            put(col::Month, m_head.month);
            put(col::Ceo, m_head.ceo);
            put(col::Tel, m_head.tel);
            put(col::Fax, m_head.fax);
            put(col::Addr, m_head.addr);
        }
        // After a row without customer cells the storage no longer holds them, so the next
        // customer row writes them again.
        m_headWritten = customer;
        return r;
    }

    void writeSums(const Sums& s) {
        // The first nine sums are written even when 0; the memo sum appears only when it is not 0.
        for (size_t i = 0; i < 9; ++i) put(col::Totals[i], s[i]);
        if (s[9] != 0) put(col::Memo, s[9]);
    }

    const QString& orSpace(const QString& t) const { return t.isEmpty() ? m_text.space : t; }

    void block() {
        LedgerRow& carried = next(LedgerRowKind::Carried);
        put(col::Date, m_text.carried);
        put(col::Balance, m_balance);
        carried.ink = LedgerInk::Carried;
        if (m_o.siteWise) {
            const auto s = m_sites.constFind(m_key);
            // Site code 0 and codes without a site row both get the common site's caption.
            put(col::PName, m_key.second == 0 || s == m_sites.cend() ? m_text.commonSite : *s);
            carried.spanFrom = col::PName;
            carried.spanTo = col::PNorm;
        }
        m_day = m_month = m_site = {};
        QString day, month;
        // Sorts after any real date, so a used-up side never gives the smaller date and the other
        // side runs on to its end.
        const QString none = QStringLiteral("9999-99-99");
        while (lineLeft() || cashLeft()) {
            const QString& slipDate = lineLeft() ? m_lines[m_line].dealdate : none;
            const QString& cashDate = cashLeft() ? m_money[m_cash].dealdate : none;
            const QString& date = qMin(slipDate, cashDate);
            // The day closes before the month, because dayTotal adds the day's sums to the month.
            // A new month also means a new date, so no day is left open when monthTotal runs.
            if (date != day) {
                if (!day.isEmpty()) dayTotal(day);
                day = date;
            }
            if (QStringView(date).left(7) != month) {
                if (!month.isEmpty()) monthTotal(month);
                month = date.left(7);
            }
            // On equal dates the slip goes first: a receipt is taken only when its date is
            // strictly earlier than the next slip's.
            LedgerRow& r = next(slipDate > cashDate ? LedgerRowKind::Money : LedgerRowKind::Slip);
            put(col::Date, date);
            if (r.kind == LedgerRowKind::Slip)
                slipRow(r, m_lines[m_line++]);
            else
                moneyRow(r, m_money[m_cash++]);
            if (!m_o.setup[HideLineBalance]) put(col::Balance, m_balance);
        }
        // The loop closes a day or month only when another one begins, so the last of each is
        // closed here.
        if (!day.isEmpty()) dayTotal(day);
        if (!month.isEmpty()) monthTotal(month);
        if (m_o.siteWise) {
            next(LedgerRowKind::SiteTotal);
            put(col::Date, m_text.siteTotal);
            writeSums(m_site);
            put(col::Balance, m_balance);
        }
        add(m_cust, m_site);
    }

    void slipRow(LedgerRow& r, const LedgerLine& l) {
        r.lineKind = l.gatype;
        // A line of gatype 2 is listed and counted in the sums below but leaves the balance as it
        // was.
        if (l.gatype != 2) m_balance += l.total;
        put(col::PCode, l.pcode);
        put(col::PCode2, orSpace(l.pcode2));
        put(col::Barcode, orSpace(l.bcode));
        put(col::PName, l.pname);
        put(col::PNorm, l.pnorm);
        put(col::Qnt, l.qnt);
        put(col::Unit, l.punit);
        put(col::Weight, l.weight);
        put(col::Price, l.price);
        put(col::Amount, l.amount);
        put(col::Tax, l.tax);
        // A discount or total of 0 leaves its cell empty.
        if (l.dc != 0) put(col::LineDc, l.dc);
        if (l.total != 0) put(col::Total, l.total);
        put(col::Memo, orSpace(l.prnbigo));
        if (m_o.businessType == 3) put(col::ListPrice, l.saleprice);
        if (m_o.useBoxes && l.packqnt > 0)
            if (const auto boxes = wholeBoxes(l.qnt, l.packqnt)) {
                put(col::Boxes, double(*boxes));
                m_day[1] += double(*boxes);
            }
        // The indexes follow col::Totals: 0 quantity, 1 boxes, 2 weight, 3 amount, 4 tax, 5 line
        // discount, 6 total, 7 money, 8 money discount, 9 memo. A change there must be made here
        // and in moneyRow as well.
        m_day[0] += l.qnt;
        m_day[2] += l.weight;
        m_day[3] += l.amount;
        m_day[4] += l.tax;
        m_day[5] += l.dc;
        m_day[6] += l.total;
        if (m_o.sumMemo) m_day[9] += val(l.prnbigo);
    }

    void moneyRow(LedgerRow& r, const LedgerMoney& m) {
        // With amount 900, dc 50 and usepoint 50 the balance falls by 1000, the money column shows
        // 950 and the discount column 50.
        m_balance -= m.dc + m.amount + m.usepoint;
        r.ink = LedgerInk::Money;
        put(col::PName, ledgerMoneyCaption(m, m_o.moneyWord));
        put(col::PNorm, m.submemo);
        put(col::Money, m.amount + m.usepoint);
        if (m.dc != 0) put(col::MoneyDc, m.dc);
        put(col::Memo, orSpace(m.bigo));
        m_day[7] += m.amount + m.usepoint;
        m_day[8] += m.dc;
    }

    void blank(int from, int to) {
        LedgerRow& r = next(LedgerRowKind::Blank);
        r.spanFrom = from;
        r.spanTo = to;
    }

    void dayTotal(const QString& day) {
        // In layouts 2 and 3 the slip rows are sums already, so no day total is shown. The day's
        // sums must still go into the month, or the higher totals would miss them.
        if (m_o.layout >= 2 || m_o.setup[NoDayTotals]) {
            add(m_month, m_day);
        } else {
            next(LedgerRowKind::DayTotal);
            put(col::Date, day);
            put(col::PName, m_text.dayTotal);
            writeSums(m_day);
            add(m_month, m_day);
            put(col::Balance, m_balance);
            if (m_o.layout < 2 && m_o.setup[BlankPerDay]) blank(col::Date, col::Memo);
        }
        m_day = {};
    }

    void monthTotal(const QString& month) {
        // The same holds one level up: the site gets the month's sums even when the row is left
        // out.
        if (m_o.layout == 3 || m_o.setup[NoMonthTotals]) {
            add(m_site, m_month);
        } else {
            next(LedgerRowKind::MonthTotal);
            // The month is the last two characters of the key: 2024-03 gives 【 03월계 】.
            put(col::Date, QStringLiteral("【 ") + month.right(2) + QStringLiteral("월계 】"));
            writeSums(m_month);
            add(m_site, m_month);
            put(col::Balance, m_balance);
            if (m_o.layout < 2 && m_o.setup[BlankPerDay]) blank(col::Date, col::Balance);
        }
        m_month = {};
    }

    void customerTotal() {
        // Shares the customer cells of the customer's last base, so the code and site column shows
        // that base's site even when its own block was skipped.
        next(LedgerRowKind::CustomerTotal);
        put(col::Date, m_text.customerTotal);
        writeSums(m_cust);
        // Under a product filter the balances did not start from the customer's own, so neither
        // the carried nor the closing figure is shown.
        if (!m_o.productFilter) {
            put(col::PName, carriedText(m_custCarried));
            put(col::Balance, m_custClosing);
        }
        if (m_o.setup[BlankPerCustomer]) {
            // The spacer belongs to no customer: it is made without the customer's cells and spans
            // all columns.
            LedgerRow& b = next(LedgerRowKind::Blank, false);
            b.spanFrom = 1;
            b.spanTo = col::Count;
            b.heightFactor = 1.5;
        }
    }

    void grandTotal() {
        // Written even when there are no bases at all, so the list has at least this row.
        next(LedgerRowKind::GrandTotal, false);
        put(col::Name, QStringLiteral("【 총 합 계 】"));
        writeSums(m_grand);
        if (!m_o.productFilter) {
            put(col::PName, carriedText(m_grandCarried));
            put(col::Balance, m_grandClosing);
        }
    }

    const std::vector<LedgerBase>& m_bases;
    const std::vector<LedgerLine>& m_lines;
    const std::vector<LedgerMoney>& m_money;
    const LedgerListOptions& m_o;
    QHash<Key, double> m_prev;
    QHash<Key, QString> m_sites;
    QHash<Key, size_t> m_lineStarts, m_moneyStarts;
    const std::function<void(const LedgerRow&)>& m_sink;
    const Texts m_text;
    LedgerRow m_cur;
    bool m_open = false;
    quint64 m_valid = 0, m_written = 0;  // the columns holding a value, and those this row wrote
    const LedgerBase* m_base = nullptr;
    CustomerCells m_head;
    Key m_key;
    bool m_headWritten = false;  // the row's storage holds the customer's cells
    // The next unread line and money row of the block, and the end of each run.
    size_t m_line = 0, m_cash = 0, m_lineEnd = 0, m_cashEnd = 0;
    double m_balance = 0;
    Sums m_day{}, m_month{}, m_site{}, m_cust{}, m_grand{};
    double m_custCarried = 0, m_custClosing = 0, m_grandCarried = 0, m_grandClosing = 0;
};

}  // namespace

QString ledgerMoneyCaption(const LedgerMoney& m, const QString& word) {
    // The discount caption comes first, so a row with amount 0 and both dc and usepoint set is
    // captioned as a discount. After that, points alone, points with an amount or dc, and plain
    // payments are told apart.
    if (m.amount == 0 && m.dc != 0) return word + QStringLiteral("(할인)");
    if (m.usepoint != 0)
        return m.amount == 0 && m.dc == 0 ? word + QStringLiteral("(포인트)")
                                          : word + '(' + payKindText(m.type) + QStringLiteral("+포인트)");
    return word + '(' + payKindText(m.type) + ')';
}

size_t ledgerRowBound(const std::vector<LedgerBase>& bases, const std::vector<LedgerLine>& lines,
                      const std::vector<LedgerMoney>& money) {
    // a day and a month total (and their blank rows) at most per day and month of a set, and
    // the carried, site, customer total and blank rows of each block
    const size_t days = dayRuns(lines, 10) + dayRuns(money, 10);
    // A day found in both sets is counted twice, so the result is an upper limit. One base with
    // two slips on one day and a receipt on the next, in the same month, gives 2 + 1 + 2 * (2 + 2)
    // + 4 + 1 = 16. The final 1 is the grand total.
    const size_t months = dayRuns(lines, 7) + dayRuns(money, 7);
    return lines.size() + money.size() + 2 * (days + months) + 4 * bases.size() + 1;
}

void buildLedgerRows(const std::vector<LedgerBase>& bases, const std::vector<LedgerPrev>& prev,
                     const std::vector<LedgerLine>& lines, const std::vector<LedgerMoney>& money,
                     const std::vector<LedgerSite>& sites, const LedgerListOptions& o,
                     const std::function<void(const LedgerRow&)>& row) {
    Builder(bases, prev, lines, money, sites, o, row).run();
}

std::vector<LedgerRow> buildLedgerRows(const std::vector<LedgerBase>& bases,
                                       const std::vector<LedgerPrev>& prev,
                                       const std::vector<LedgerLine>& lines,
                                       const std::vector<LedgerMoney>& money,
                                       const std::vector<LedgerSite>& sites, const LedgerListOptions& o) {
    std::vector<LedgerRow> out;
    out.reserve(ledgerRowBound(bases, lines, money));
    // The copy is needed: the builder uses the row's storage again for the next row. The space
    // reserved above keeps the vector from moving its rows as it grows.
    buildLedgerRows(bases, prev, lines, money, sites, o, [&out](const LedgerRow& r) { out.push_back(r); });
    return out;
}
