#pragma once
// The raw SQLite twin of the customer ledger in "상세": the window's four statements (customers
// with their base balance, the movements before the period, the period's lines and its receipts)
// stepped with plain sqlite3 side by side, built into rows of text cells in the window's order: per
// customer its carried balance, its lines and receipts merged by date with the running balance,
// day and month totals, a customer total; a grand total closes the list.
#include <sqlite3.h>

#include <array>
#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "reports/ledger/LedgerQuery.h"
#include "reports/ledger/LedgerRows.h"

namespace ledgertwin {

using Cells = std::vector<std::string>;

inline std::string number(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

class Statement {
public:
    Statement(sqlite3* db, const LedgerSql& q) : m_sql(q.text.toUtf8()), m_params(q.params) {
        sqlite3_prepare_v2(db, m_sql.constData(), -1, &m_st, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void start() {
        sqlite3_reset(m_st);
        for (int i = 0; i < m_params.size(); ++i) {
            const QVariant& v = m_params[i];
            if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(m_st, i + 1, v.toLongLong());
            } else {
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(m_st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        m_row = false;
        step();
    }
    bool step() { return m_row = sqlite3_step(m_st) == SQLITE_ROW; }
    bool row() const { return m_row; }
    std::string text(int col) const {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(m_st, col)),
                           size_t(sqlite3_column_bytes(m_st, col)));
    }
    double real(int col) const { return sqlite3_column_double(m_st, col); }
    int integer(int col) const { return sqlite3_column_int(m_st, col); }

private:
    QByteArray m_sql;
    QVariantList m_params;
    sqlite3_stmt* m_st = nullptr;
    bool m_row = false;
};

struct Twin {
    Statement bases, prev, lines, money;
    std::vector<Cells> rows;
    double closing = 0;  // the grand total's closing balance

    Twin(sqlite3* db, const LedgerFilter& f, const QString& baseMonth)
        : bases(db, ledgerBasesSql(f, baseMonth)),
          prev(db, ledgerPrevSql(f, baseMonth)),
          lines(db, ledgerLinesSql(f)),
          money(db, ledgerMoneySql(f)) {}

    // Totals: quantity, weight, amount, tax, line discount, total, money, money discount.
    using Sums = std::array<double, 8>;
    static void add(Sums& to, const Sums& from) {
        for (size_t i = 0; i < to.size(); ++i) to[i] += from[i];
    }

    void run() {
        namespace col = ledgercol;
        rows.clear();
        std::unordered_map<std::string, double> moved;
        for (prev.start(); prev.row(); prev.step()) moved[prev.text(0)] += prev.real(2);
        lines.start();
        money.start();
        Sums day{}, month{}, cust{}, grand{};
        double carriedAll = 0, closingAll = 0;
        auto sumsRow = [&](Cells& r, const Sums& s) {
            const int at[8] = {col::Qnt,    col::Weight, col::Amount, col::Tax,
                               col::LineDc, col::Total,  col::Money,  col::MoneyDc};
            for (size_t i = 0; i < 8; ++i) r[size_t(at[i])] = number(s[i]);
        };
        for (bases.start(); bases.row(); bases.step()) {
            const std::string code = bases.text(0);
            auto head = [&] {
                Cells r(col::Count + 1);
                r[col::Code] = code;
                r[col::Name] = bases.text(4);
                r[col::Tel] = bases.text(5);
                r[col::Fax] = bases.text(6);
                r[col::Ceo] = bases.text(7);
                r[col::Addr] = bases.text(8) + ' ' + bases.text(9);
                return r;
            };
            const auto m = moved.find(code);
            double balance = bases.real(1) + (m == moved.end() ? 0.0 : m->second);
            const bool lineHere = lines.row() && lines.text(0) == code;
            const bool cashHere = money.row() && money.text(0) == code;
            carriedAll += balance;
            if (balance == 0 && !lineHere && !cashHere) continue;
            const double carried = balance;
            Cells& c = rows.emplace_back(head());
            c[col::Date] = "[전기이월]";
            c[col::Balance] = number(balance);
            std::string dayText, monthText;
            cust = {};
            auto closeDay = [&] {
                Cells& r = rows.emplace_back(head());
                r[col::Date] = dayText;
                r[col::PName] = "【 일계 】";
                sumsRow(r, day);
                r[col::Balance] = number(balance);
                add(month, day);
                day = {};
            };
            auto closeMonth = [&] {
                Cells& r = rows.emplace_back(head());
                r[col::Date] = "【 " + monthText.substr(5, 2) + "월계 】";
                sumsRow(r, month);
                r[col::Balance] = number(balance);
                add(cust, month);
                month = {};
            };
            for (;;) {
                const bool l = lines.row() && lines.text(0) == code;
                const bool k = money.row() && money.text(0) == code;
                if (!l && !k) break;
                const std::string ld = l ? lines.text(1) : "9999-99-99",
                                  kd = k ? money.text(2) : "9999-99-99";
                const std::string& date = std::min(ld, kd);
                if (date != dayText) {
                    if (!dayText.empty()) closeDay();
                    dayText = date;
                }
                if (date.compare(0, 7, monthText) != 0) {
                    if (!monthText.empty()) closeMonth();
                    monthText = date.substr(0, 7);
                }
                Cells& r = rows.emplace_back(head());
                r[col::Date] = date;
                if (ld <= kd) {
                    const double qnt = lines.real(13), weight = lines.real(14), amount = lines.real(15),
                                 tax = lines.real(16), dc = lines.real(17), total = lines.real(18);
                    if (lines.integer(3) != 2) balance += total;
                    r[col::PCode] = lines.text(5);
                    r[col::PName] = lines.text(8);
                    r[col::PNorm] = lines.text(9);
                    r[col::Qnt] = number(qnt);
                    r[col::Unit] = lines.text(12);
                    r[col::Weight] = number(weight);
                    r[col::Price] = number(lines.real(10));
                    r[col::Amount] = number(amount);
                    r[col::Tax] = number(tax);
                    if (dc != 0) r[col::LineDc] = number(dc);
                    if (total != 0) r[col::Total] = number(total);
                    r[col::Memo] = lines.text(2);
                    const Sums s{qnt, weight, amount, tax, dc, total, 0, 0};
                    add(day, s);
                    lines.step();
                } else {
                    const double dc = money.real(4), amount = money.real(5), point = money.real(7);
                    balance -= dc + amount + point;
                    r[col::PName] = "입금(" + std::to_string(money.integer(3)) + ')';
                    r[col::PNorm] = money.text(8);
                    r[col::Money] = number(amount + point);
                    if (dc != 0) r[col::MoneyDc] = number(dc);
                    r[col::Memo] = money.text(6);
                    const Sums s{0, 0, 0, 0, 0, 0, amount + point, dc};
                    add(day, s);
                    money.step();
                }
                r[col::Balance] = number(balance);
            }
            if (!dayText.empty()) closeDay();
            if (!monthText.empty()) closeMonth();
            Cells& t = rows.emplace_back(head());
            t[col::Date] = "【 업체계 】";
            sumsRow(t, cust);
            t[col::PName] = "이월: " + number(carried);
            t[col::Balance] = number(balance);
            add(grand, cust);
            closingAll += balance;
        }
        Cells& g = rows.emplace_back(col::Count + 1);
        g[col::Name] = "【 총 합 계 】";
        sumsRow(g, grand);
        g[col::PName] = "이월: " + number(carriedAll);
        g[col::Balance] = number(closingAll);
        closing = closingAll;
    }
};

}  // namespace ledgertwin
