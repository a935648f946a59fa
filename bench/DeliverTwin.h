#pragma once
// The raw SQLite twin of the delivery report: the window's statement stepped with plain sqlite3
// and built into the same rows as text cells. Lines: a row per line with its recipient, product,
// amounts and delivery texts, a subtotal after each run of one day and customer, the total last.
// Per day and customer: the lines summed per group of the statement's keys (the first line's
// name and count), the groups in the window's order, a subtotal per day, the total last. A run of
// one row has no subtotal, as in the window.
#include <QHash>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "TwinStatement.h"
#include "common/CodeLists.h"
#include "reports/DayRows.h"
#include "reports/other/DeliverRows.h"

namespace delivertwin {

using Row = std::array<QString, deliver::Count + 1>;

inline QString number(double v) { return QString::number(v, 'f', 0); }

class Twin {
public:
    Twin(sqlite3* db, const QString& sql, const QVariantList& params, int sumType)
        : m_st(db, sql.toUtf8(), params), m_sumType(sumType) {
        twinsql::Statement names(db, "SELECT code, name FROM storehouse");
        names.start();
        while (names.step()) m_storehouses.insert(names.integer(0), names.text(1));
    }
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;

    std::vector<Row> rows;

    void run() {
        rows.clear();
        m_total = {};
        m_st.start();
        if (m_sumType == 0)
            lines();
        else
            groups();
        Row t;
        t[deliver::Customer] = QStringLiteral("총 계");
        sums(t, m_total);
        rows.push_back(std::move(t));
    }

private:
    using Sums = std::array<double, 5>;  // quantity, supply, VAT, discount, total
    static void sums(Row& r, const Sums& s) {
        using namespace deliver;
        r[Qty] = number(s[0]);
        r[Amount] = number(s[1]);
        r[Tax] = number(s[2]);
        r[Dc] = number(s[3]);
        r[Total] = number(s[4]);
    }
    static void add(Sums& to, const Sums& from) {
        for (size_t i = 0; i < to.size(); ++i) to[i] += from[i];
    }
    void subtotal(const QString& date, const Sums& s, int runRows = 2) {
        add(m_total, s);
        if (runRows < 2) return;  // a run of one line has none
        Row r;
        r[deliver::Date] = date;
        r[deliver::Customer] = QStringLiteral("소 계");
        sums(r, s);
        rows.push_back(std::move(r));
    }

    void lines() {
        using namespace deliver;
        std::string run;
        QString runDate;
        Sums part{};
        bool open = false;
        int runRows = 0;
        while (m_st.step()) {
            const twinsql::Statement& s = m_st;
            const std::string key = s.bytes(1) + '\0' + s.bytes(2);
            if (open && key != run) {
                subtotal(runDate, part, runRows);
                part = {};
                runRows = 0;
            }
            ++runRows;
            run = key;
            open = true;
            Row r;
            r[Date] = runDate = s.text(1);
            r[CCode] = s.text(2);
            r[CompSn] = s.text(3);
            r[Customer] = s.text(4);
            r[Recipient] = s.text(6);
            r[RecipientAlias] = s.text(7);
            r[Zip] = s.text(8);
            r[Address] = s.text(9) + QLatin1Char(' ') + s.text(10);
            r[Phone] = s.text(11);
            r[Mobile] = s.text(12);
            r[Storehouse] = m_storehouses.value(s.integer(13));
            r[PCode] = s.text(14);
            r[Code2] = s.text(15);
            r[Barcode] = s.text(16);
            r[Name] = s.text(17);
            r[Norm] = s.text(18);
            r[Unit] = s.text(19);
            const Sums line{s.real(21), s.real(23), s.real(24), s.real(25), s.real(26)};
            sums(r, line);
            add(part, line);
            r[Price] = number(s.real(22));
            r[Memo] = s.text(27);
            r[FreightPay] = freightPayKindText(s.integer(28));
            r[DeliveryKind] = deliveryKindText(s.integer(29));
            r[Message] = s.text(30);
            r[Time] = timeText(s.text(31));
            r[RowKey] = s.text(0);
            if (!s.isNull(34)) {
                r[Person] = s.text(35);
                r[PersonAddress] = s.text(36) + QLatin1Char(' ') + s.text(37);
                r[PersonPhone] = s.text(38);
                r[PersonMobile] = s.text(39);
                r[PersonZip] = s.text(40);
            }
            rows.push_back(std::move(r));
        }
        if (open) subtotal(runDate, part, runRows);
    }

    // the statement's 11 keys, then lines, quantity, discount, VAT, supply and total, then the
    // line's code, name and size (규격)
    struct Group {
        std::array<std::string, 11> keys;
        double count = 0;
        Sums sums{};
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
            add(g.sums, {s.real(12), s.real(15), s.real(14), s.real(13), s.real(16)});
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
            if (!day.empty() && g->keys[0] != day) {
                subtotal(QString::fromStdString(day), part, runRows);
                part = {};
                runRows = 0;
            }
            ++runRows;
            day = g->keys[0];
            Row r;
            r[Date] = QString::fromStdString(g->keys[0]);
            r[CCode] = QString::fromStdString(g->keys[1]);
            r[CompSn] = QString::fromStdString(g->keys[2]);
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
            sums(r, g->sums);
            add(part, g->sums);
            rows.push_back(std::move(r));
        }
        if (!day.empty()) subtotal(QString::fromStdString(day), part, runRows);
    }

    twinsql::Statement m_st;
    int m_sumType = 0;
    QHash<int, QString> m_storehouses;
    Sums m_total{};
};

}  // namespace delivertwin
