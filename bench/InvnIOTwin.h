#pragma once
// The raw SQLite twins of the in-and-out ledger of every product for a month: the window's line
// statements and the carried quantities of the month's lots, stepped with plain sqlite3, built
// into rows of text cells: a carried row per product, a row per line with its running stock, a
// subtotal per product and the total of the list. The date order steps one statement of every
// kind; the in-and-out order reads receipts and issues apart and merges them per product as the
// window does (issues while the stock is above 0, otherwise the next receipt).
#include <sqlite3.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TwinStatement.h"
#include "reports/stock/InvnIOQuery.h"

namespace invniotwin {

using Row = std::array<QString, 10>;

// A twin's row as the window's grid lays it out, by column from 1 (FrmRPT_invnIO::Col; the unit
// price column is left out of the comparison by holding what the grid shows there).
using GridRow = std::array<QString, 12>;
inline std::vector<GridRow> gridRows(const std::vector<Row>& rows,
                                     const std::function<QString(int)>& priceOf) {
    std::vector<GridRow> out;
    out.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        GridRow g;
        g[1] = r[1];
        g[2] = r[2];
        g[3] = r[0];
        g[4] = r[3];
        g[5] = r[4];
        g[6] = r[5];
        // the total row carries the carried-forward total in the price column
        const bool total = i + 1 == rows.size();
        g[7] = total ? r[6] : priceOf(int(i) + 1);
        g[8] = r[7];
        g[9] = r[8];
        g[10] = r[9];
        g[11] = total ? QString() : r[6];
        out.push_back(g);
    }
    return out;
}

inline QString number(double v) { return QString::number(v, 'f', 0); }
// an empty standard shows one blank
inline QString shownNorm(const QString& n) { return n.isEmpty() ? QStringLiteral(" ") : n; }

using twinsql::Statement;

inline QByteArray linesSql(const InvnIOFilter& f, int first, int last, QVariantList& params) {
    return invnIOLinesSql(f, first, last, params).toUtf8();
}

class Twin {
public:
    // month: the lots' month "YYYYMM" the period starts in.
    Twin(sqlite3* db, const InvnIOFilter& f, const QByteArray& month) : m_month(month), m_db(db) {
        m_lots = std::make_unique<Statement>(
            db,
            "SELECT pcode, qnt FROM invn_base WHERE yyyymm = (SELECT MAX(yyyymm) FROM invn_base"
            " WHERE yyyymm <= ?) AND ocode = ? AND scode = ? AND qnt <> 0",
            QVariantList{QString::fromUtf8(month), f.build.office, f.build.storehouse});
        m_filter = f;
    }
    std::vector<Row> rows;

    // Every kind in one statement, in date order per product.
    void runByDate() {
        if (!m_all) {
            QVariantList p;
            const QByteArray sql = linesSql(m_filter, 0, 7, p);
            m_all = std::make_unique<Statement>(m_db, sql, p);
        }
        start();
        Statement& s = *m_all;
        s.start();
        while (s.step()) {
            const QString pcode = s.text(0);
            if (pcode != m_product) product(pcode, s.text(10), s.text(11), s.text(1), s.text(2));
            line(pcode, s.text(10), s.text(11), s.text(1), s.text(2), s.text(3),
                 detail(int(s.integer(4)), s.text(8), int(s.integer(9))), s.integer(4) < 4, s.real(7));
        }
        finish();
    }

    // Receipts and issues apart, merged per product.
    void runInOut() {
        if (!m_inSt) {
            QVariantList pin, pout;
            const QByteArray in = linesSql(m_filter, 0, 3, pin), out = linesSql(m_filter, 4, 7, pout);
            m_inSt = std::make_unique<Statement>(m_db, in, pin);
            m_outSt = std::make_unique<Statement>(m_db, out, pout);
        }
        start();
        const std::vector<Line> receipts = read(*m_inSt), issues = read(*m_outSt);
        size_t r = 0, i = 0;
        const size_t nr = receipts.size(), ni = issues.size();
        while (r < nr || i < ni) {
            const Line& key = r >= nr                               ? issues[i]
                              : i >= ni                             ? receipts[r]
                              : compare(issues[i], receipts[r]) < 0 ? issues[i]
                                                                    : receipts[r];
            const Line head = key;
            product(QString::fromStdString(head.pcode), head.code2, head.bcode,
                    QString::fromStdString(head.pname), QString::fromStdString(head.pnorm));
            auto same = [&](const Line& l) { return compare(l, head) == 0; };
            for (;;) {
                const bool receiptsDone = r >= nr || !same(receipts[r]);
                while ((m_stock > 0 || receiptsDone) && i < ni && same(issues[i])) add(issues[i++], false);
                if (receiptsDone) break;
                add(receipts[r++], true);
            }
        }
        finish();
    }

private:
    struct Line {
        std::string pname, pnorm, pcode;  // the order's key, as the statement compares them
        QString code2, bcode, date, detail;
        double qnt = 0;
    };
    std::vector<Line> read(Statement& s) {
        std::vector<Line> out;
        s.start();
        while (s.step())
            out.push_back({s.bytes(1), s.bytes(2), s.bytes(0), s.text(10), s.text(11), s.text(3),
                           detail(int(s.integer(4)), s.text(8), int(s.integer(9))), s.real(7)});
        return out;
    }
    // as SQLite's NOCASE compares the bytes
    static int compare(const Line& a, const Line& b) {
        if (const int d = sqlite3_stricmp(a.pname.c_str(), b.pname.c_str())) return d;
        if (const int d = sqlite3_stricmp(a.pnorm.c_str(), b.pnorm.c_str())) return d;
        return sqlite3_stricmp(a.pcode.c_str(), b.pcode.c_str());
    }
    void add(const Line& l, bool receipt) {
        line(QString::fromStdString(l.pcode), l.code2, l.bcode, QString::fromStdString(l.pname),
             QString::fromStdString(l.pnorm), l.date, l.detail, receipt, l.qnt);
    }
    // The line's text as the window shows it: the customer, a sale of another type with the
    // type's name, a stock adjustment with its kind (transfers and set makings as their customer
    // text: the books of the bench have none).
    QString detail(int sect, const QString& alias, int saleType) {
        if (m_saleTypes.isEmpty()) {
            Statement types(m_db, "SELECT code, name FROM saletype", {});
            types.start();
            while (types.step()) m_saleTypes.insert(int(types.integer(0)), types.text(1));
            m_saleTypes.insert(-1, QString());  // read once
        }
        auto withAlias = [&](const QString& kind) {
            return alias.isEmpty() ? kind : kind + QLatin1Char('(') + alias + QLatin1Char(')');
        };
        switch (sect) {
            case 4:
                return saleType > 1
                           ? QLatin1Char('[') + m_saleTypes.value(saleType) + QLatin1Char(']') + alias
                           : alias;
            case 2:
                return withAlias(QStringLiteral("재고조정入"));
            case 6:
                return withAlias(QStringLiteral("재고조정出"));
            default:
                return alias;
        }
    }
    void start() {
        rows.clear();
        m_carried.clear();
        m_product.clear();
        m_carriedAll = m_inAll = m_outAll = 0;
        m_lots->start();
        while (m_lots->step()) m_carried[m_lots->text(0)] += m_lots->real(1);
    }
    void product(const QString& pcode, const QString& code2, const QString& bcode, const QString& name,
                 const QString& norm) {
        subtotal();
        m_product = pcode;
        m_stock = m_carried.value(pcode);
        m_carriedAll += m_stock;
        m_in = m_out = 0;
        rows.push_back({pcode, code2, bcode, name, shownNorm(norm), QStringLiteral("[전기이월]"), QString(),
                        QString(), QString(), number(m_stock)});
    }
    void line(const QString& pcode, const QString& code2, const QString& bcode, const QString& name,
              const QString& norm, const QString& date, const QString& detail, bool receipt, double q) {
        (receipt ? m_in : m_out) += q;
        (receipt ? m_inAll : m_outAll) += q;
        m_stock += receipt ? q : -q;
        rows.push_back({pcode, code2, bcode, name, shownNorm(norm), date, detail,
                        receipt ? number(q) : QString(), receipt ? QString() : number(q), number(m_stock)});
    }
    void subtotal() {
        if (m_product.isEmpty()) return;
        rows.push_back({QString(), QString(), QString(), QString(), QString(), QStringLiteral("[소 계]"),
                        QString(), number(m_in), number(m_out), number(m_stock)});
    }
    void finish() {
        subtotal();
        rows.push_back({QString(), QString(), QString(), QStringLiteral("[합 계]"), QString(),
                        QStringLiteral("이월계:"), number(m_carriedAll), number(m_inAll), number(m_outAll),
                        number(m_carriedAll + m_inAll - m_outAll)});
    }

    QByteArray m_month;
    sqlite3* m_db;
    InvnIOFilter m_filter;
    std::unique_ptr<Statement> m_lots, m_all, m_inSt, m_outSt;
    QHash<QString, double> m_carried;
    QHash<int, QString> m_saleTypes;
    QString m_product;
    double m_stock = 0, m_in = 0, m_out = 0, m_carriedAll = 0, m_inAll = 0, m_outAll = 0;
};

}  // namespace invniotwin
