#pragma once
// Reading, writing and deleting products. A save runs in one transaction: the barcode and the
// code drawn, the questions about repeated values, the refusals, the product row, the rows of
// every office, the stock rows and the name carried into the slips; after any failure nothing is
// written and the user was told why. Questions and messages go through the presenter; saves and
// removals are announced through the record-change notices.
#include <QString>
#include <optional>

#include "common/SaveResult.h"
#include "master/products/ProductRecord.h"

class Connection;
class ProgramOptions;
class RecordNotices;

// The field a refused save points the user to.
enum class ProductField { None = -1, Class, Code, Barcode, Name, Supplier, Staff, Unit };

struct ProductSaveContext {
    int mode = 1;             // 1 new product (also a copy), 2 edit
    int office = 1;           // the user's office
    bool allOffices = false;  // edit: every office's row gets the prices
    // Name and size as loaded; a save that carries them into the slips updates them.
    QString orgName;
    QString orgNorm;
    // New product: the code is drawn, the typed code being its prefix.
    bool autoCode = false;
    // An empty barcode is drawn ("자동"); a 12-character one gets its check digit ("체크DGT").
    bool autoBarcode = false;
    bool checkDigit = false;
    // The texts of the supplier and staff boxes: a text without a code was not confirmed.
    QString supplierText;
    QString staffText;
};

using ProductSaveResult = SaveResult<ProductRecord>;

class ProductStore {
public:
    ProductStore(Connection& db, const ProgramOptions& options);
    ProductStore(Connection& db, const ProgramOptions& options, RecordNotices& notices);

    // The product with its row of the office; nothing when either is missing or the query
    // failed (the failure was shown).
    std::optional<ProductRecord> load(const QString& code, int office);
    // The checks that need no database: class, name, an unconfirmed supplier or staff member,
    // the unit's length. The first refusal (told to the user), nothing when all pass.
    std::optional<ProductSaveResult> validate(const ProductRecord& p, const ProductSaveContext& ctx) const;
    // Checks, draws and writes the product; the record as stored, or why it refused.
    ProductSaveResult save(const ProductRecord& p, ProductSaveContext& ctx);
    // Refuses a product that slips, stock movements, set makings, set components, stock counts
    // or orders use (telling where); otherwise deletes it with its office, stock, opening and
    // price rows. True when it was deleted.
    bool remove(const QString& code);
    // A product of that code exists (compared without case).
    bool codeExists(const QString& code);
    // Length of automatic barcodes: at least 6.
    int autoBarcodeLength() const;

private:
    bool passesDuplicateChecks(const ProductRecord& p, bool edit);
    void insertProductRow(const ProductRecord& p, const QString& now);
    bool updateProductRow(const ProductRecord& p, const QString& now);
    void insertOfficeRows(const ProductRecord& p);
    void updateOfficeRows(const ProductRecord& p, const ProductSaveContext& ctx);
    void carryNameIntoSlips(const ProductRecord& p, const ProductSaveContext& ctx);
    bool drawCodes(ProductRecord& p, const ProductSaveContext& ctx);

    Connection& m_db;
    const ProgramOptions& m_options;
    RecordNotices& m_notices;
};

// The message of a save that wrote nothing.
QString productSaveFailedText();
// "『code』는 이미 존재하는 코드입니다."
QString codeExistsText(const QString& code);
