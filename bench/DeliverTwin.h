#pragma once
// The raw SQLite twin of the delivery report: the window's statement stepped with plain sqlite3
// and built into the window's rows as text cells, on the window's row options. Lines: a row per
// line with its recipient, product, amounts and delivery texts, a "[소 계]" row after each run of
// one day and customer. Per day and customer: the lines summed per group of the statement's keys
// (the first line's name and count), the groups in the window's order, a "[소 계]" row per day.
// A run of one row has none (unless the options want one), nor a run of every row; the
// "[합 계]" row is last. The sums leave out the provisional cells (line kind 1 its quantity,
// kind 2 its amounts), as the window's do.
#include <QHash>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "TwinStatement.h"
#include "common/BoxPieces.h"
#include "common/CodeLists.h"
#include "reports/DayRows.h"
#include "reports/other/DeliverRows.h"

namespace delivertwin {

using Row = std::array<QString, deliver::Count + 1>;

inline QString number(double v) { return QString::number(v, 'f', 0); }

class Twin {
public:
    Twin(sqlite3* db, const QString& sql, const QVariantList& params, const DeliverRowOptions& o)
        : m_st(db, sql.toUtf8(), params), m_o(o), m_sumCols(deliverSumCols(o)) {}
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;

    std::vector<Row> rows;

    void run() {
        rows.clear();
        m_total.fill(0);
        m_runs = 0;
        m_st.start();
        if (m_o.sumType == 0)
            lines();
        else
            groups();
        Row t;
        t[deliver::Date] = QStringLiteral("[합 계]");
        sums(t, m_total);
        if (m_total[deliver::Qty] != 0)
            t[deliver::Price] = number(m_total[deliver::Total] / m_total[deliver::Qty]);
        rows.push_back(std::move(t));
    }

private:
    using Sums = std::array<double, deliver::Count + 1>;  // by column
    void sums(Row& r, const Sums& s) const {
        for (int c : m_sumCols) r[size_t(c)] = number(s[size_t(c)]);
    }
    // A cell's number into a row and into the sums, unless the line kind keeps it out.
    void amount(Row& r, Sums& part, int col, double v, int kind) const {
        using namespace deliver;
        r[size_t(col)] = number(v);
        const bool out =
            (kind == 1 && col == Qty) || (kind == 2 && (col == Amount || col == Tax || col == Total));
        if (!out && std::find(m_sumCols.begin(), m_sumCols.end(), col) != m_sumCols.end())
            part[size_t(col)] += v;
    }
    void amounts(Row& r, Sums& part, int kind, double qty, double supply, double vat, double dc,
                 double total) {
        using namespace deliver;
        const double sign = m_o.sign;
        amount(r, part, Qty, qty * sign, kind);
        amount(r, part, Amount, supply * sign, kind);
        amount(r, part, Tax, vat * sign, kind);
        amount(r, part, Dc, dc, kind);
        amount(r, part, Total, total * sign, kind);
    }
    // After a run: its subtotal when it has two rows or more (or one, when the options say so),
    // unless it is the only run.
    void closeRun(const Sums& part, int runRows, int captionCol, bool last) {
        for (size_t c = 0; c < m_total.size(); ++c) m_total[c] += part[c];
        ++m_runs;
        if (runRows == 0 || (last && m_runs == 1)) return;
        if (runRows < 2 && !m_o.oneLineSubtotal) return;
        Row r;
        r[size_t(captionCol)] = QStringLiteral("[소 계]");
        sums(r, part);
        rows.push_back(std::move(r));
    }
    static QString blankIfEmpty(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

    void lines() {
        using namespace deliver;
        std::string run;
        Sums part{};
        int runRows = 0;
        while (m_st.step()) {
            const twinsql::Statement& s = m_st;
            std::string key = s.bytes(1) + '\0' + s.bytes(2);
            if (runRows > 0 && key != run) {
                closeRun(part, runRows, Name, false);
                part.fill(0);
                runRows = 0;
            }
            ++runRows;
            run = std::move(key);
            const int kind = s.integer(32);
            Row r;
            r[Tick] = QStringLiteral("0");
            r[Date] = s.text(1);
            r[CCode] = s.text(2);
            r[CompSn] = blankIfEmpty(s.text(3));
            r[Customer] = s.text(4);
            r[Recipient] = s.text(6);
            r[RecipientAlias] = s.text(7);
            r[Zip] = s.text(8);
            r[Address] = s.text(9) + QLatin1Char(' ') + s.text(10);
            r[Phone] = s.text(11);
            r[Mobile] = s.text(12);
            r[Storehouse] = m_o.storehouses.value(s.integer(13));
            r[PCode] = s.text(14);
            r[Code2] = s.text(15);
            r[Barcode] = s.text(16);
            r[Name] = s.text(17);
            r[Norm] = s.text(18);
            r[Unit] = s.text(19);
            const double qty = s.real(21), pack = s.real(20);
            if (m_o.useBoxes && pack > 0)
                if (const auto bp = boxesAndPieces(qty, pack)) {
                    amount(r, part, Boxes, double(bp->boxes) * m_o.sign, kind);
                    amount(r, part, Pieces, double(bp->pieces) * m_o.sign, kind);
                }
            amounts(r, part, kind, qty, s.real(23), s.real(24), s.real(25), s.real(26));
            r[Price] = number(s.real(22));
            const QString memo = s.text(27);
            bool numeric = false;
            const double m = m_o.sumMemo ? memo.toDouble(&numeric) : 0;
            if (!m_o.sumMemo)
                r[Memo] = memo;
            else if (numeric)
                amount(r, part, Memo, m, kind);
            r[FreightPay] = freightPayKindText(s.integer(28));
            r[DeliveryKind] = deliveryKindText(s.integer(29));
            r[Message] = s.text(30);
            r[Time] = timeText(s.text(31));
            r[RowKey] = s.text(0);
            r[Person] = s.text(35);
            if (!s.isNull(34)) {
                r[PersonAddress] = s.text(36) + QLatin1Char(' ') + s.text(37);
                r[PersonPhone] = s.text(38);
                r[PersonMobile] = s.text(39);
                r[PersonZip] = s.text(40);
            }
            rows.push_back(std::move(r));
        }
        closeRun(part, runRows, Name, true);
    }

    // the statement's 11 keys, then lines, quantity, discount, VAT, supply and total, then the
    // line's code, name and size (규격)
    struct Group {
        std::array<std::string, 11> keys;
        double count = 0;
        std::array<double, 5> sums{};  // quantity, supply, VAT, discount, total
        std::string code, name, norm;
    };
    void groups() {
        std::unordered_map<std::string, size_t> at;
        std::vector<Group> all;
        while (m_st.step()) {
            const twinsql::Statement& s = m_st;
            std::string key;
            for (int c = 0; c < 11; ++c) (key += s.bytes(c)) += '\0';
            auto [it, added] = at.try_emplace(std::move(key), all.size());
            if (added) {
                Group g;
                for (int c = 0; c < 11; ++c) g.keys[size_t(c)] = s.bytes(c);
                g.code = s.bytes(17);
                g.name = s.bytes(18);
                g.norm = s.bytes(19);
                all.push_back(std::move(g));
            }
            Group& g = all[it->second];
            g.count += s.real(11);
            const double line[] = {s.real(12), s.real(15), s.real(14), s.real(13), s.real(16)};
            for (size_t i = 0; i < g.sums.size(); ++i) g.sums[i] += line[i];
            const std::string code = s.bytes(17);
            if (code < g.code) {
                g.code = code;
                g.name = s.bytes(18);
                g.norm = s.bytes(19);
            }
        }
        // date, alias, name, customer code, line kind
        std::vector<const Group*> order;
        order.reserve(all.size());
        for (const Group& g : all) order.push_back(&g);
        std::sort(order.begin(), order.end(), [](const Group* a, const Group* b) {
            const auto& x = a->keys;
            const auto& y = b->keys;
            return std::tie(x[0], x[3], x[4], x[1], x[5]) < std::tie(y[0], y[3], y[4], y[1], y[5]);
        });
        using namespace deliver;
        std::string day;
        Sums part{};
        int runRows = 0;
        for (const Group* g : order) {
            if (runRows > 0 && g->keys[0] != day) {
                closeRun(part, runRows, Customer, false);
                part.fill(0);
                runRows = 0;
            }
            ++runRows;
            day = g->keys[0];
            Row r;
            r[Date] = QString::fromStdString(g->keys[0]);
            r[CCode] = QString::fromStdString(g->keys[1]);
            r[CompSn] = blankIfEmpty(QString::fromStdString(g->keys[2]));
            r[RecipientAlias] = QString::fromStdString(g->keys[3]);
            r[Customer] = QString::fromStdString(g->keys[4]);
            r[Address] = QString::fromStdString(g->keys[6] + ' ' + g->keys[7]);
            r[Phone] = QString::fromStdString(g->keys[8]);
            r[Mobile] = QString::fromStdString(g->keys[9]);
            r[Person] = QString::fromStdString(g->keys[10]);
            r[Storehouse] = QStringLiteral("집계");
            const QString name = QString::fromStdString(g->name), norm = QString::fromStdString(g->norm);
            r[Name] = firstOfCount(norm.isEmpty() ? name : name + QLatin1Char('(') + norm + QLatin1Char(')'),
                                   int(g->count));
            const auto& v = g->sums;
            amounts(r, part, std::stoi(g->keys[5].empty() ? "0" : g->keys[5]), v[0], v[1], v[2], v[3], v[4]);
            rows.push_back(std::move(r));
        }
        closeRun(part, runRows, Customer, true);
    }

    twinsql::Statement m_st;
    DeliverRowOptions m_o;
    std::vector<int> m_sumCols;
    Sums m_total{};
    int m_runs = 0;
};

}  // namespace delivertwin
