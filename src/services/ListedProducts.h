#pragma once
// The products a stock filter lists (not hidden, with a class, by name and class), read once and
// kept while the business database stays as it was, so that a build keeps the rows of listed
// products in the program instead of a product-list subquery in every statement.
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <string>

#include "services/InternedTexts.h"
#include "services/StockFilter.h"

class Connection;

// What a connection's database was at a moment: another connection's commit changes the data
// version, this connection's own writes the count of changes; a file put in its place (a
// restore, then the connection opened again) its times and size.
struct BooksStamp {
    const void* connection = nullptr;
    QString path;
    qint64 version = -1, changes = -1;
    qint64 size = -1, made = -1, modified = -1;
    bool operator==(const BooksStamp&) const = default;
};
// Throws DbError.
BooksStamp booksStamp(Connection& db);

class ListedProducts {
public:
    // Codes compared as the database compares them: ASCII letters without case.
    bool contains(QByteArrayView code) const;
    void add(QByteArrayView code);

private:
    static void fold(QByteArrayView code, std::string& into);
    InternedTexts m_codes;  // folded
    mutable std::string m_key;
};

// The products of the filter's product list; read again only when the books changed since the
// last read of the same list. Not for several threads at once. Throws DbError.
std::shared_ptr<const ListedProducts> listedProducts(Connection& db, const StockFilter& f);
