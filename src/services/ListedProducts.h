#pragma once
// The products a stock filter lists (not hidden, with a class, by name and class), read once and
// kept while the business database stays as it was, so that a build keeps the rows of listed
// products in the program instead of a product-list subquery in every statement.
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <string>

#include "services/BooksStamp.h"
#include "services/InternedTexts.h"
#include "services/StockFilter.h"

class Connection;

class ListedProducts {
public:
    // Codes compared as the database compares them: ASCII letters without case.
    bool contains(QByteArrayView code) const;
    void add(QByteArrayView code);

private:
    InternedTexts m_codes{false};  // folded; only looked up
    mutable std::string m_key;
};

// The products of the filter's product list; read again only when the books changed since the
// last read of the same list. Not for several threads at once. Throws DbError.
std::shared_ptr<const ListedProducts> listedProducts(Connection& db, const StockFilter& f);
