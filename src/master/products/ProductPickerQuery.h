#pragma once
// The product picker's list query: one statement built from fixed parts, every value bound.
#include <QList>
#include <QString>
#include <QVariantList>

#include "common/SqlSearch.h"
#include "db/Connection.h"

// A column the combined search looks in and how the word matches it ("*s*", "s*", "*s", "=").
struct PickerSearchField {
    QString column;
    QString op;
};

struct StorehouseColumn {
    int code = 0;
    QString name;
};

// The window's state and controls the query reads.
struct ProductPickerFilter {
    QString classCode;  // "" = no class condition
    bool allClasses = false;
    QString customer;
    int side = 2;        // 1 sales, 0 purchases, 2 none
    int storehouse = 0;  // 0 = no stock shown
    bool stockPerStorehouse = false;
    QList<StorehouseColumn> storehouses;  // the stock columns in stock-per-storehouse mode
    bool mainSupplierOnly = false;
    bool assignedProductsOnly = false;
    bool assignedClassesOnly = false;
    bool traded = false;
    bool setMode = false;  // set products may be chosen
    bool setOnly = false;  // "세트만"
    QString searchWord;
    QList<PickerSearchField> searchFields;  // the ticked fields of the chooser
    QString spec, name, memo, loadPlace;    // the detail fields
    bool orderByCode = false;
    QString yearDigit;  // the management code's first character, "" = no year condition
    int rowLimit = 0;   // 0 = no limit
};

// The shared settings the query reads.
struct ProductPickerOptions {
    int office = 1;
    bool shareOfficeStock = false;
    bool useSetGoods = false;
    bool searchTradedProducts = false;
    int businessType = 0;
    QString loginUserCode;
    // From appState(): the login and the loaded options.
    static ProductPickerOptions current();
};

class ProductPickerQuery {
public:
    ProductPickerQuery(const ProductPickerFilter& f, const ProductPickerOptions& o);
    const QString& sql() const { return m_sql; }
    const QVariantList& params() const { return m_params; }
    Recordset run(Connection& db) const { return db.query(m_sql, m_params); }

    // The storehouses in code order, for the stock-per-storehouse columns.
    static QList<StorehouseColumn> readStorehouses(Connection& db);
    // Name of the stock field of one storehouse in the result.
    static QString stockField(int storehouseCode);
    // The traded-products filter applies: its switch, a customer and a side with slip lines.
    static bool tradedFilterApplies(const ProductPickerFilter& f, const ProductPickerOptions& o);

private:
    void add(const QString& text) { m_sql += text; }
    void add(const QString& text, const QVariant& v) {
        m_sql += text;
        m_params << v;
    }
    void addStock(const ProductPickerFilter& f, const ProductPickerOptions& o);
    void addSearch(const ProductPickerFilter& f);

    QString m_sql;
    QVariantList m_params;
};
