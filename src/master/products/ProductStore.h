#pragma once
// Reading, writing and deleting products on mainDb(). Questions and failures go through the
// presenter; every write of several rows runs in one transaction.
#include <QString>
#include <optional>

#include "master/products/ProductRecord.h"

struct ProductSaveContext {
    int mode = 1;             // 1 new product, 2 edit
    int office = 1;           // the user's office
    bool allOffices = false;  // edit: every office's row gets the prices
    // Name and specification as loaded; a save that carries them into the slips updates them.
    QString orgName;
    QString orgNorm;
};

// The product with its row of the office; nothing when either is missing or the query failed
// (the failure was shown).
std::optional<ProductRecord> loadProduct(const QString& code, int office);

// Asks about a repeated name and specification, management code and barcode, refuses an
// existing or reserved code of a new product, then writes the product row, the rows of every
// office, the stock rows of a new product, the opening price and the name carried into the
// slips. True when all of it was written; after any failure nothing is.
bool saveProduct(const ProductRecord& p, ProductSaveContext& ctx);

// Refuses a product that slips, stock movements, set makings, set components, stock counts or
// orders use (telling where); otherwise deletes it with its office, stock, opening and price
// rows. True when it was deleted.
bool removeProduct(const QString& code);

// The message of a save that wrote nothing.
QString productSaveFailedText();
// "『code』는 이미 존재하는 코드입니다."
QString codeExistsText(const QString& code);
// A product of that code exists (compared without case).
bool productCodeExists(const QString& code);
