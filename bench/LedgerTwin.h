#pragma once
// The raw SQLite twin of the customer ledger in "상세": the window's four statements (customers
// with their base balance, the movements before the period, the period's lines and its receipts)
// stepped with plain sqlite3 side by side, built into rows of text cells in the window's order: per
// customer its carried balance, its lines and receipts merged by date with the running balance,
// day and month totals, a customer total; a grand total closes the list.
#include <array>
#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "TwinStatement.h"
#include "reports/ledger/LedgerQuery.h"
#include "reports/ledger/LedgerRows.h"

namespace ledgertwin {

using Cells = std::vector<std::string>;

inline std::string number(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

// A statement of the twin from the window's text and values, standing on its first row.
inline twinsql::Statement statement(sqlite3* db, const LedgerSql& q) {
    return twinsql::Statement(db, q.text.toUtf8(), q.params);
}
inline void first(twinsql::Statement& s) {
    s.start();
    s.step();
}

struct Twin {
    twinsql::Statement bases, prev, lines, money;
    std::vector<Cells> rows;
    double closing = 0;  // the grand total's closing balance

    Twin(sqlite3* db, const LedgerFilter& f, const QString& baseMonth)
        : bases(statement(db, ledgerBasesSql(f, baseMonth))),
          prev(statement(db, ledgerPrevSql(f, baseMonth))),
          lines(statement(db, ledgerLinesSql(f))),
          money(statement(db, ledgerMoneySql(f))) {}

    // Totals: quantity, weight, amount, tax, line discount, total, money, money discount.
    using Sums = std::array<double, 8>;
    static void add(Sums& to, const Sums& from) {
        for (size_t i = 0; i < to.size(); ++i) to[i] += from[i];
    }

    void run() {
        namespace col = ledgercol;
        rows.clear();
        std::unordered_map<std::string, double> moved;
        for (first(prev); prev.row(); prev.step()) moved[prev.bytes(0)] += prev.real(2);
        first(lines);
        first(money);
        Sums day{}, month{}, cust{}, grand{};
        double carriedAll = 0, closingAll = 0;
        auto sumsRow = [&](Cells& r, const Sums& s) {
            const int at[8] = {col::Qnt,    col::Weight, col::Amount, col::Tax,
                               col::LineDc, col::Total,  col::Money,  col::MoneyDc};
            for (size_t i = 0; i < 8; ++i) r[size_t(at[i])] = number(s[i]);
        };
        for (first(bases); bases.row(); bases.step()) {
            const std::string code = bases.bytes(0);
            auto head = [&] {
                Cells r(col::Count + 1);
                r[col::Code] = code;
                r[col::Name] = bases.bytes(4);
                r[col::Tel] = bases.bytes(5);
                r[col::Fax] = bases.bytes(6);
                r[col::Ceo] = bases.bytes(7);
                r[col::Addr] = bases.bytes(8) + ' ' + bases.bytes(9);
                return r;
            };
            const auto m = moved.find(code);
            double balance = bases.real(1) + (m == moved.end() ? 0.0 : m->second);
            const bool lineHere = lines.row() && lines.bytes(0) == code;
            const bool cashHere = money.row() && money.bytes(0) == code;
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
                const bool l = lines.row() && lines.bytes(0) == code;
                const bool k = money.row() && money.bytes(0) == code;
                if (!l && !k) break;
                const std::string ld = l ? lines.bytes(1) : "9999-99-99",
                                  kd = k ? money.bytes(2) : "9999-99-99";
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
                    r[col::PCode] = lines.bytes(5);
                    r[col::PName] = lines.bytes(8);
                    r[col::PNorm] = lines.bytes(9);
                    r[col::Qnt] = number(qnt);
                    r[col::Unit] = lines.bytes(12);
                    r[col::Weight] = number(weight);
                    r[col::Price] = number(lines.real(10));
                    r[col::Amount] = number(amount);
                    r[col::Tax] = number(tax);
                    if (dc != 0) r[col::LineDc] = number(dc);
                    if (total != 0) r[col::Total] = number(total);
                    r[col::Memo] = lines.bytes(2);
                    const Sums s{qnt, weight, amount, tax, dc, total, 0, 0};
                    add(day, s);
                    lines.step();
                } else {
                    const double dc = money.real(4), amount = money.real(5), point = money.real(7);
                    balance -= dc + amount + point;
                    r[col::PName] = "입금(" + std::to_string(money.integer(3)) + ')';
                    r[col::PNorm] = money.bytes(8);
                    r[col::Money] = number(amount + point);
                    if (dc != 0) r[col::MoneyDc] = number(dc);
                    r[col::Memo] = money.bytes(6);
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
