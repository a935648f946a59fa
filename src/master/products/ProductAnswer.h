#pragma once
// The product answer record of the picker and the product window, the expansion of a set
// product into its components, and the split of quantities into boxes and pieces.
#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// Eight fields, joined by U+0000 in this order.
struct ProductAnswer {
    QString code, name, norm, barcode, salePrice, unit, quantity, code2;
};
QString answerRecord(const ProductAnswer& a);

// Between the component records of a set: "|" U+0000 U+0000 "|".
QString setRecordMark();
// Between the records of a multiple choice: U+0000 "|" U+0000 U+0000 "|".
QString multiRecordMark();
QString joinMultiChoice(const QStringList& records);
// The records of an answer, each as its fields (an empty field after the eighth dropped, "|" removed).
QList<QStringList> readAnswerRecords(const QString& answer);

// The components of a set in their order, each with the set quantity (1 when 0) times its own
// quantity and the sales price of the office; "" for a set without components.
QString expandSetProduct(Connection& db, const QString& setCode, double setQuantity, int office);

struct BoxSplit {
    double boxes = 0;
    double pieces = 0;
};
// A quantity as boxes and pieces by the pieces per box: below 1 all pieces, 1 all boxes, else
// whole boxes (halves rounded to even, division cut toward zero) and the remainder.
BoxSplit splitBoxQty(double piecesPerBox, double quantity);
// Typed boxes and pieces of a product with pieces per box above 0: whole boxes carried out of
// the pieces once they reach a box; the quantity is boxes times pieces per box plus pieces.
struct BoxEntry {
    double boxes = 0;
    double pieces = 0;
    double quantity = 0;
};
BoxEntry carryBoxPieces(double piecesPerBox, double boxes, double pieces);

// The picker's search parameter: up to eight fields joined by U+0000.
struct PickerSearchParams {
    int storehouse = 0;
    QString customer;
    int side = 2;
    bool multiSelect = false;
    bool setMode = false;
    bool setRefusal = false;
    bool setExpansion = false;
};
PickerSearchParams parsePickerParam(const QString& param, bool useSetGoods, int setGoodsMode);

// The list filters a search switches on, from the per-PC settings and the search.
struct PickerFilterSwitches {
    bool mainSupplierOnly = false;
    bool assignedProductsOnly = false;
    bool assignedClassesOnly = false;
    bool traded = false;
};
PickerFilterSwitches pickerFilterSwitches(const PickerSearchParams& p, const QString& word);
