#pragma once
// The raw SQLite twin of the delivery report: the window's statement stepped with plain sqlite3
// and built into the same rows as text cells. Lines: a row per line with its recipient, product,
// amounts and delivery texts, a subtotal after each run of one day and customer, the total last.
// Per day and customer: the lines summed per group of the statement's keys (the first line's
// name and count), the groups in the window's order, a subtotal per day, the total last. A run of
// one row has no subtotal, as in the window.
#include <sqlite3.h>

#include <QHash>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/CodeLists.h"
#include "reports/DayRows.h"
#include "reports/other/DeliverRows.h"

namespace delivertwin {

using Row = std::array<QString, deliver::Count + 1>;

inline QString number(double v) { return QString::number(v, 'f', 0); }

class Twin {
public:
    Twin(sqlite3* db, const QString& sql, const QVariantList& params, int sumType) : m_sumType(sumType) {
        const QByteArray u = sql.toUtf8();
        sqlite3_prepare_v2(db, u.constData(), int(u.size()), &m_st, nullptr);
        for (int i = 0; i < params.size(); ++i) {
            if (params[i].typeId() == QMetaType::Int) {
                sqlite3_bind_int(m_st, i + 1, params[i].toInt());
            } else {
                const QByteArray t = params[i].toString().toUtf8();
                sqlite3_bind_text(m_st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        sqlite3_stmt* names = nullptr;
        sqlite3_prepare_v2(db, "SELECT code, name FROM storehouse", -1, &names, nullptr);
        while (sqlite3_step(names) == SQLITE_ROW)
            m_storehouses.insert(sqlite3_column_int(names, 0), text(names, 1));
        sqlite3_finalize(names);
    }
    ~Twin() { sqlite3_finalize(m_st); }
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;

    std::vector<Row> rows;

    void run() {
        rows.clear();
        m_total = {};
        sqlite3_reset(m_st);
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
    static QString text(sqlite3_stmt* s, int col) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                                 sqlite3_column_bytes(s, col));
    }
    static std::string bytes(sqlite3_stmt* s, int col) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                           size_t(sqlite3_column_bytes(s, col)));
    }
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
        while (sqlite3_step(m_st) == SQLITE_ROW) {
            sqlite3_stmt* s = m_st;
            const std::string key = bytes(s, 1) + '\0' + bytes(s, 2);
            if (open && key != run) {
                subtotal(runDate, part, runRows);
                part = {};
                runRows = 0;
            }
            ++runRows;
            run = key;
            open = true;
            Row r;
            r[Date] = runDate = text(s, 1);
            r[CCode] = text(s, 2);
            r[CompSn] = text(s, 3);
            r[Customer] = text(s, 4);
            r[Recipient] = text(s, 6);
            r[RecipientAlias] = text(s, 7);
            r[Zip] = text(s, 8);
            r[Address] = text(s, 9) + QLatin1Char(' ') + text(s, 10);
            r[Phone] = text(s, 11);
            r[Mobile] = text(s, 12);
            r[Storehouse] = m_storehouses.value(sqlite3_column_int(s, 13));
            r[PCode] = text(s, 14);
            r[Code2] = text(s, 15);
            r[Barcode] = text(s, 16);
            r[Name] = text(s, 17);
            r[Norm] = text(s, 18);
            r[Unit] = text(s, 19);
            const Sums line{sqlite3_column_double(s, 21), sqlite3_column_double(s, 23),
                            sqlite3_column_double(s, 24), sqlite3_column_double(s, 25),
                            sqlite3_column_double(s, 26)};
            sums(r, line);
            add(part, line);
            r[Price] = number(sqlite3_column_double(s, 22));
            r[Memo] = text(s, 27);
            r[FreightPay] = freightPayKindText(sqlite3_column_int(s, 28));
            r[DeliveryKind] = deliveryKindText(sqlite3_column_int(s, 29));
            r[Message] = text(s, 30);
            r[Time] = timeText(text(s, 31));
            r[RowKey] = text(s, 0);
            if (sqlite3_column_type(s, 34) != SQLITE_NULL) {
                r[Person] = text(s, 35);
                r[PersonAddress] = text(s, 36) + QLatin1Char(' ') + text(s, 37);
                r[PersonPhone] = text(s, 38);
                r[PersonMobile] = text(s, 39);
                r[PersonZip] = text(s, 40);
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
        while (sqlite3_step(m_st) == SQLITE_ROW) {
            sqlite3_stmt* s = m_st;
            std::string key;
            for (int c = 0; c < 11; ++c) (key += bytes(s, c)) += '\0';
            auto [it, added] = at.try_emplace(std::move(key), all.size());
            if (added) {
                Group g;
                for (int c = 0; c < 11; ++c) g.keys[size_t(c)] = bytes(s, c);
                g.code = bytes(s, 17);
                g.name = bytes(s, 18);
                g.norm = bytes(s, 19);
                all.push_back(std::move(g));
            }
            Group& g = all[it->second];
            g.count += sqlite3_column_double(s, 11);
            add(g.sums,
                {sqlite3_column_double(s, 12), sqlite3_column_double(s, 15), sqlite3_column_double(s, 14),
                 sqlite3_column_double(s, 13), sqlite3_column_double(s, 16)});
            const std::string code = bytes(s, 17);
            if (code < g.code) {
                g.code = code;
                g.name = bytes(s, 18);
                g.norm = bytes(s, 19);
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

    sqlite3_stmt* m_st = nullptr;
    int m_sumType = 0;
    QHash<int, QString> m_storehouses;
    Sums m_total{};
};

}  // namespace delivertwin
