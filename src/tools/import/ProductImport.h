#pragma once
// The product import: each data row a product (master row, a row per office, opening stock of
// every office and storehouse, multiple prices, its class found or made by name). A product that
// exists (by code, or by barcode) is skipped or overwritten.
#include "services/RunningValues.h"
#include "tools/import/ImportPass.h"

namespace dataimport {

struct ProductSettings : PassSettings {
    bool byBarcode = false;  // the row's product is the one with its barcode, not its code
    bool overwrite = false;  // an existing product is overwritten, not skipped
    int nameMax = 40, normMax = 40, code2Max = 10;
    QString defaultClassCode;  // the smallest code of a level-2 class
    QString defaultClassPath;  // the first four characters of the smallest level-1 path
};

// The default class and path of a product run, as the run reads them before its check pass.
void readDefaultClass(Connection& db, QString* code, QString* path);

class ProductImport : public ImportPass {
public:
    ProductImport(Connection& db, const workbook::SheetCells& rows, ProductSettings settings);
    void run(bool write) override;

private:
    struct Row;
    void renamePlaceholderClass();
    RowResult writeProduct(const Row& r);
    void insertPrices(const QString& code, const Row& r, const QString& now);
    void insertPrice(const QString& code, int level, double price, const QString& now);
    QString classCode(const QString& name);
    QString nextProductCode();
    void productInserted(const QString& code, bool generated);
    void rowRolledBack() override;
    RecordKind recordKind() const override { return RecordKind::Product; }
    static bool anyMonthClosed(Connection& db);
    void logOpeningNotImported(int row) const;
    // The row's opening stock, 0 (logged) while a month is closed.
    double openingToWrite(const Row& r);

    ProductSettings m_p;
    int m_barcodeMax = 20;
    bool m_hasPrevClass = false;
    QString m_prevClassName, m_prevClassCode;
    QString m_today;
    // The largest numeric product code as the open batch left it (no other PC writes meanwhile).
    QVariant m_largestCode;
    int m_largestCodeBatch = -1;
    bool m_closed = false;  // whether a month is closed, as the open batch read it
    int m_closedBatch = -1;
    // The offices and the stock places as the open batch read them.
    void readPlaces();
    std::vector<int> m_offices;
    std::vector<StockPlace> m_places;
    int m_placesBatch = -1;
};

}  // namespace dataimport
