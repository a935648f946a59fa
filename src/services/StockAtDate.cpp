/*
 * Works out the stock of one office and storehouse before a date, and fills the report database
 * with that list and with copies of the products and storehouses. The stock is the opening
 * quantity of the last base month plus the signed movements from that month's first day to the day
 * before the date. refreshTmpCopies keeps a mark for each report database path, shared between
 * threads under one lock, and rewrites the copies when the mark no longer fits. Within a rewrite
 * the mark is cleared first and set again last.
 */
#include "services/StockAtDate.h"

#include <QCryptographicHash>
#include <QVariantList>
#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/NoCase.h"
#include "db/RowStream.h"
#include "services/BooksStamp.h"
#include "services/MonthBase.h"
#include "services/StockFilter.h"

namespace {

const QString kStockModule = QStringLiteral("Module modMain_SQL");

struct ProductSum {
    double qnt = 0;
    // Set once an opening row was added and kept from then on; it decides whether the product gets
    // a price.
    bool fromBase = false;
};

}  // namespace

std::vector<StockAtDateRow> stockAtDate(Connection& db, const QString& date, int office, int storehouse,
                                        const QString& custCode, int currentOffice, bool includeHidden) {
    const QString end = monthbase::dayBefore(date);
    const QString month = monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), date);
    const QString start = monthbase::firstDayOfBase(month);
    // Each table is summed per product on its own; the products are joined once at the end.
    std::unordered_map<std::string, ProductSum> sums;
    sums.reserve(16384);
    // One buffer for the folded codes of all passes spares an allocation a row; the map takes its
    // own copy when a code is new.
    std::string key;
    auto add = [&](QByteArrayView code, double q, bool base) {
        foldNoCase(code, key);  // codes compare without case, as the code columns do
        ProductSum& s = sums[key];
        s.qnt += q;
        s.fromBase = s.fromBase || base;
    };
    // Without a base month no opening rows are read, and the result rests on movements alone.
    if (!month.isEmpty()) {
        forEachRow(
            db,
            QStringLiteral("SELECT pcode, qnt FROM invn_base WHERE yyyymm = ? AND ocode = ? AND scode = ?"
                           " AND qnt <> 0 AND pcode <> '000000'"),
            {month, office, storehouse}, [&](const RowView& r) { add(r.utf8(0), r.toDouble(1), true); });
    }
    for (const StockMovementPart& m : stockMovementParts()) {
        // All six texts go in with one arg call, which fills them in a single pass, so a percent
        // sign inside one of them is not taken for a place mark. %1 stands twice and gets the same
        // column.
        QString sql =
            QStringLiteral(
                "SELECT %1, %2 FROM %3 WHERE %4 = ? AND %5 = ? AND s.dealdate >= ? AND s.dealdate <= ?"
                " AND %6 AND %1 <> '000000'")
                .arg(QLatin1String(m.pcode), QLatin1String(m.qnt), QLatin1String(m.from),
                     officeColumn(m.side), storehouseColumn(m.side), QLatin1String(m.cond));
        QVariantList params{office, storehouse, start, end};
        // Just slip lines are narrowed by customer; opening rows and other movements count
        // whichever customer was asked for.
        if (m.slipLine) {
            sql += QStringLiteral(" AND s.gatype <> 1");
            if (!custCode.isEmpty()) {
                sql += QStringLiteral(" AND s.ccode = ?");
                params << custCode;
            }
        }
        // The sign turns a quantity into a stock change: an opening 10, a part of 5 with sign 1
        // and one of 3 with sign -1 give 12.
        const double sign = m.sign;
        forEachRow(db, sql, params, [&](const RowView& r) { add(r.utf8(0), sign * r.toDouble(1), false); });
    }
    std::vector<std::pair<std::string, StockAtDateRow>> found;
    found.reserve(sums.size());
    if (!sums.empty()) {
        // The price comes from currentOffice, which may differ from the office whose stock is
        // summed. The left join keeps a product that has no product_d row there.
        forEachRow(db,
                   QStringLiteral("SELECT p.code, d.buyprice FROM product_m p"
                                  " LEFT JOIN product_d d ON d.pcode = p.code AND d.ocode = ?") +
                       (includeHidden ? QString() : QStringLiteral(" WHERE p.hidden = 0")),
                   {currentOffice}, [&](const RowView& r) {
                       foldNoCase(r.utf8(0), key);
                       auto it = sums.find(key);
                       // A product with neither an opening row nor a movement is left out, while
                       // one whose sum came to 0 stays. A summed code that this query does not
                       // return, such as a hidden product, drops out too.
                       if (it == sums.end()) return;
                       const ProductSum& s = it->second;
                       found.push_back(
                           {it->first, {r.text(0), s.qnt, s.fromBase ? r.toDouble(1) : 0.0, s.fromBase}});
                   });
    }
    // The hash map has no order of its own; sorting by the folded code gives a stable list that
    // ignores case.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<StockAtDateRow> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

bool getStockList(Connection& db, Connection& rpt, const QString& date, int office, int storehouse,
                  const QString& custCode, int currentOffice, bool includeHidden) {
    try {
        // Cleared before the new list is worked out, so a failure further down leaves the table
        // empty and not filled with the rows of an earlier call.
        rpt.exec(QStringLiteral("DELETE FROM invnlist"));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("ClearTable"), kStockModule);
        return false;
    }
    try {
        const auto rows = stockAtDate(db, date, office, storehouse, custCode, currentOffice, includeHidden);
        // Opened after the stock was read, so the report database is not held during the long
        // part, and one commit serves all rows.
        Transaction tr(rpt);
        PreparedStatement ins = rpt.prepare(
            QStringLiteral("INSERT INTO invnlist (pcode, indate, preqnt, price) VALUES (?, '', ?, ?)"));
        for (const auto& r : rows) {
            ins.bindAll({r.pcode, r.qnt, r.price});
            ins.exec();
        }
        tr.commit();
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("GetStockList"), kStockModule);
        return false;
    }
    return true;
}

namespace {

Recordset readProducts(Connection& db, int currentOffice, bool includeHidden) {
    // The column order is a contract with writeProducts, which copies by position. The inner joins
    // leave out a product without a class or without a row for this office, and the fixed row
    // order keeps the digest the same for the same rows.
    return db.query(
        QStringLiteral(
            "SELECT p.code, p.code2, p.bcode, p.name, p.norm, p.packqnt, p.bigo, p.classcode, c.name,"
            " p.bmanage, p.unit, p.pic1, d.buyprice, d.saleprice, d.loadplace, d.salecharge"
            " FROM product_m p JOIN pclass c ON c.code = p.classcode"
            " JOIN product_d d ON d.pcode = p.code AND d.ocode = ?%1 ORDER BY p.code")
            .arg(includeHidden ? QString() : QStringLiteral(" WHERE p.hidden = 0")),
        {currentOffice});
}

Recordset readStorehouses(Connection& db) {
    return db.query(QStringLiteral("SELECT code, name FROM storehouse WHERE hidden = 0 ORDER BY code"));
}

void writeProducts(Connection& rpt, const Recordset& rs, const ProgressFn& progress) {
    const int total = rs.rowCount();
    if (progress) progress(0, total);
    Transaction tr(rpt);
    PreparedStatement ins = rpt.prepare(QStringLiteral(
        "INSERT INTO tmp_product (code, code2, bcode, name, norm, packqnt, bigo, clscode, clsname,"
        " manage, unit, pic1, buyprice, saleprice, loadplace, salecharge)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int r = 0; r < total; ++r) {
        QVariantList v;
        // The 16 values must stand in the order of the column list above; a column added to one
        // statement must be added to the other and to this count.
        for (int c = 0; c < 16; ++c) v << rs.value(r, c);
        ins.bindAll(v);
        ins.exec();
        // Told every 500 rows and at the last one: 1200 rows give 500, 1000 and 1200 after the
        // opening 0.
        if (progress && (r % 500 == 499 || r + 1 == total)) progress(r + 1, total);
    }
    tr.commit();
}

void writeStorehouses(Connection& rpt, const Recordset& rs) {
    Transaction tr(rpt);
    PreparedStatement ins = rpt.prepare(QStringLiteral("INSERT INTO tmp_shouse (code, name) VALUES (?, ?)"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        ins.bindAll({rs.value(r, 0), rs.value(r, 1)});
        ins.exec();
    }
    tr.commit();
}

void copyProducts(Connection& db, Connection& rpt, int currentOffice, bool includeHidden,
                  const ProgressFn& progress) {
    writeProducts(rpt, readProducts(db, currentOffice, includeHidden), progress);
}

void copyStorehouses(Connection& db, Connection& rpt) { writeStorehouses(rpt, readStorehouses(db)); }

// Every value of the rows with its kind, so that equal digests mean equal copies.
void addDigest(QCryptographicHash& h, const Recordset& rs) {
    for (int r = 0; r < rs.rowCount(); ++r) {
        for (int c = 0; c < rs.columnCount(); ++c) {
            const QVariant v = rs.value(r, c);
            // The type name keeps the number 1 apart from the text "1", and the null mark keeps
            // null apart from "". The closing bytes after each value, row and table keep "ab", "c"
            // from matching "a", "bc".
            h.addData(v.isNull() ? QByteArrayView("\x01") : QByteArrayView(v.typeName()));
            h.addData(v.toString().toUtf8());
            h.addData(QByteArrayView("\x1f"));
        }
        h.addData(QByteArrayView("\x1e"));
    }
    h.addData(QByteArrayView("\x1d"));
}

// What the last copy wrote into a report database: its digest, its row counts and the file's
// data version after it (another connection's write changes that; this one's is seen by counts).
struct CopyMark {
    QByteArray digest;
    // -1 can't be a row count, so a mark that was never filled matches no copy.
    qint64 products = -1, storehouses = -1, dataVersion = -1;
    // the business database as the copy read it: the same stamp leaves the copy as it is
    BooksStamp source;
    // Part of the match, because another office or hidden setting picks other rows from the same
    // unchanged database.
    int office = 0;
    bool hidden = false;
};

// Held at each use of copyMarks(), through the comparing and rewriting too, so that two refreshes
// don't mix.
std::mutex g_marksLock;
std::map<QString, CopyMark>& copyMarks() {
    static std::map<QString, CopyMark> marks;
    return marks;
}

qint64 dataVersion(Connection& rpt) { return rpt.scalar(QStringLiteral("PRAGMA data_version")).toLongLong(); }

// Fills in the digest, counts and version alone; source, office and hidden are added by
// refreshTmpCopies when it keeps the mark.
CopyMark currentMark(Connection& rpt, const QByteArray& digest) {
    CopyMark m;
    m.digest = digest;
    m.products = rpt.scalar(QStringLiteral("SELECT COUNT(*) FROM tmp_product")).toLongLong();
    m.storehouses = rpt.scalar(QStringLiteral("SELECT COUNT(*) FROM tmp_shouse")).toLongLong();
    m.dataVersion = dataVersion(rpt);
    return m;
}

// Looks at the state of the report tables alone; the callers compare the digest or the source
// themselves.
bool sameCopy(const CopyMark& a, const CopyMark& b) {
    return a.products == b.products && a.storehouses == b.storehouses && a.dataVersion == b.dataVersion;
}

}  // namespace

void loadTmpProduct(Connection& db, Connection& rpt, int currentOffice, bool includeHidden,
                    const ProgressFn& progress) {
    try {
        // One row is enough to take the table as loaded, so later product changes do not reach it
        // this way; refreshTmpCopies brings them in.
        if (rpt.scalar(QStringLiteral("SELECT 1 FROM tmp_product LIMIT 1")).isValid()) return;
        copyProducts(db, rpt, currentOffice, includeHidden, progress);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("LoadTmpProduct"), kStockModule);
    }
}

void loadTmpSHouse(Connection& db, Connection& rpt) {
    try {
        if (rpt.scalar(QStringLiteral("SELECT 1 FROM tmp_shouse LIMIT 1")).isValid()) return;
        copyStorehouses(db, rpt);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("LoadTmpSHouse"), kStockModule);
    }
}

// A DbError is not caught here, unlike in the two load routines, and passes to the caller.
// progress may run while the marks' lock is held, so it must not call this routine again.
void refreshTmpCopies(Connection& db, Connection& rpt, int currentOffice, bool includeHidden,
                      const ProgressFn& progress) {
    // Taken before the rows are read: a write landing in between leaves the older stamp in the
    // mark, and the next call reads again.
    const BooksStamp source = booksStamp(db);
    {
        std::lock_guard<std::mutex> lock(g_marksLock);
        const CopyMark& last = copyMarks()[rpt.path()];
        if (last.source == source && last.office == currentOffice && last.hidden == includeHidden &&
            sameCopy(currentMark(rpt, last.digest), last)) {
            if (progress) progress(int(last.products), int(last.products));
            return;  // nothing the copies come from has changed
        }
    }
    // Read without the lock, so another thread may refresh the same copies meanwhile; the mark is
    // therefore looked up afresh below.
    const Recordset products = readProducts(db, currentOffice, includeHidden);
    const Recordset storehouses = readStorehouses(db);
    QCryptographicHash h(QCryptographicHash::Sha1);
    addDigest(h, products);
    addDigest(h, storehouses);
    const QByteArray digest = h.result();
    std::lock_guard<std::mutex> lock(g_marksLock);
    CopyMark& last = copyMarks()[rpt.path()];
    const CopyMark now = currentMark(rpt, digest);
    auto remember = [&](CopyMark m) {
        m.source = source;
        m.office = currentOffice;
        m.hidden = includeHidden;
        last = m;
    };
    // A new stamp alone forces no rewrite: when the rows read give the old digest and the tables
    // are untouched, just the mark is renewed. The row counts must also fit what was read.
    if (now.digest == last.digest && sameCopy(now, last) && now.products == products.rowCount() &&
        now.storehouses == storehouses.rowCount()) {
        remember(now);
        if (progress) progress(products.rowCount(), products.rowCount());
        return;  // the copies hold these rows already
    }
    // Forgotten before the first delete, so that if a write throws, the next call finds no match
    // and copies again.
    last = CopyMark();
    // Encloses both deletes and both fills, whose own transactions nest in it, so a failure cannot
    // leave one table new and the other old.
    Transaction tr(rpt);
    rpt.exec(QStringLiteral("DELETE FROM tmp_product"));
    rpt.exec(QStringLiteral("DELETE FROM tmp_shouse"));
    writeProducts(rpt, products, progress);
    writeStorehouses(rpt, storehouses);
    tr.commit();
    // The mark is read after the commit, when the tables have their final state. Inside a caller's
    // transaction it stays empty, and the next call copies anew.
    if (rpt.transactionDepth() == 0) remember(currentMark(rpt, digest));  // a caller's rollback may undo it
}
