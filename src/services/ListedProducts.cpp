/*
 * Keeps product lists in one process-wide map, keyed by database path, statement and bound values,
 * and hands them out as shared pointers, so a list cleared from the map lives on with its holders.
 */
#include "services/ListedProducts.h"

#include <map>
#include <mutex>

#include "db/Connection.h"
#include "db/NoCase.h"
#include "db/RowStream.h"

bool ListedProducts::contains(QByteArrayView code) const {
    foldNoCase(code, m_key);
    return m_codes.find(QByteArrayView(m_key.data(), qsizetype(m_key.size()))) >= 0;
}

void ListedProducts::add(QByteArrayView code) {
    foldNoCase(code, m_key);
    m_codes.id(QByteArrayView(m_key.data(), qsizetype(m_key.size())));
}

namespace {

struct Kept {
    BooksStamp stamp;
    std::shared_ptr<const ListedProducts> products;
};

std::mutex g_lock;
// by the list's statement and values
std::map<QString, Kept>& kept() {
    static std::map<QString, Kept> lists;
    return lists;
}

}  // namespace

std::shared_ptr<const ListedProducts> listedProducts(Connection& db, const StockFilter& f) {
    QVariantList params;
    const QString sql = productListSql(f, params);
    QString key = db.path() + QChar(0) + sql;
    for (const QVariant& v : params) key += QChar(0) + v.toString();
    // The stamp is taken before the rows are read, so a change during the read leaves an older
    // stamp and the next call reads again.
    const BooksStamp stamp = booksStamp(db);
    std::lock_guard<std::mutex> lock(g_lock);
    if (kept().size() > 16 && !kept().count(key)) kept().clear();  // a few lists kept, not every one typed
    Kept& k = kept()[key];
    if (k.products && k.stamp == stamp) return k.products;
    auto products = std::make_shared<ListedProducts>();
    forEachRow(db, sql, params, [&](const RowView& r) { products->add(r.utf8(0)); });
    // Stored only after a complete read; a DbError before this leaves no half-filled list behind.
    k = {stamp, products};
    return products;
}
