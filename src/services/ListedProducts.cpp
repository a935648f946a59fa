#include "services/ListedProducts.h"

#include <QDateTime>
#include <QFileInfo>
#include <map>
#include <mutex>

#include "db/Connection.h"
#include "db/RowStream.h"

BooksStamp booksStamp(Connection& db) {
    BooksStamp s;
    s.connection = db.handle();
    s.path = db.path();
    s.version = db.scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
    s.changes = db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
    const QFileInfo file(s.path);
    s.size = file.size();
    s.made = file.birthTime().isValid() ? file.birthTime().toMSecsSinceEpoch() : -1;
    s.modified = file.lastModified().toMSecsSinceEpoch();
    return s;
}

void ListedProducts::fold(QByteArrayView code, std::string& into) {
    into.assign(code.data(), size_t(code.size()));
    for (char& c : into)
        if (c >= 'A' && c <= 'Z') c = char(c + ('a' - 'A'));
}

bool ListedProducts::contains(QByteArrayView code) const {
    fold(code, m_key);
    return m_codes.find(QByteArrayView(m_key.data(), qsizetype(m_key.size()))) >= 0;
}

void ListedProducts::add(QByteArrayView code) {
    fold(code, m_key);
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
    const BooksStamp stamp = booksStamp(db);
    std::lock_guard<std::mutex> lock(g_lock);
    if (kept().size() > 16 && !kept().count(key)) kept().clear();  // a few lists kept, not every one typed
    Kept& k = kept()[key];
    if (k.products && k.stamp == stamp) return k.products;
    auto products = std::make_shared<ListedProducts>();
    forEachRow(db, sql, params, [&](const RowView& r) { products->add(r.utf8(0)); });
    k = {stamp, products};
    return products;
}
