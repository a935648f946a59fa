#pragma once
// One product as the product window edits it: the shared row of product_m and the row of
// product_d of one office.
#include <QString>
#include <array>

struct ProductRecord {
    // product_m
    QString code;
    QString code2;  // management code (expiry date with implant tracking)
    QString bcode;
    std::array<QString, 5> moreBarcodes;  // bcode2 .. bcode6
    QString name;
    QString norm;
    int taxmode = 1;  // 0 exempt, 1 taxable
    double packqnt = 0;
    QString classcode;
    QString unit;
    int bmanage = 1;  // 1 stock-managed, 0 not, 2 set product
    QString regdate;
    QString lastmodify;
    QString bigo;
    QString ccode;  // main supplier
    int qcode = 1;  // material
    std::array<QString, 6> pics;
    int color = 16777215;
    int hidden = 0;
    int onlinehidden = 0;
    QString colortext;  // business type 16 only
    double sellingprice = 0;
    QString maker;
    QString attachedfile;

    // product_d
    double buyprice = 0;
    double saleprice = 0;
    double safeqnt = 0;
    double safeqntmax = 0;
    double baseprice = 0;
    double buypricepct = 0;
    double salepricepct = 0;
    QString loadplace;
    QString salecharge;
};

// The stock kind to store: a non-stock box gives 0; otherwise a set product stays a set product.
inline int storedStockKind(bool nonStock, int loadedKind) {
    if (nonStock) return 0;
    return loadedKind == 2 ? 2 : 1;
}
