#pragma once
// One listed slip line as the grid shows it: the stored values of the line and of its product,
// turned into the cell values of the 63 columns.
#include <QHash>
#include <QString>
#include <array>

#include "slips/edit/SlipColumns.h"

// A line as the listing reads it (product fields empty when the product row is missing).
struct SlipListLine {
    QString code, pcode, pname, pnorm, regucode, dealdate, dealtime, deallistno, taxlistno, charge, prnbigo;
    int scode = 0;
    double qnt = 0, weight = 0, price = 0, dc = 0, tax = 0, amount = 0, cartage = 0, boxqnt = 0, piceqnt = 0;
    qint64 delcarcode = 0, gcode = 0;
    int gatype = 0;
    bool hasProduct = false;  // the product row exists
    double packqnt = 0;
    QString unit, code2, bcode, pic1;
    double listPrice = 0;  // product_d.saleprice (business type 3)
    // sales side, business type 17
    int receipttype = 0, delivertype = 0;
    QString message, dename, denick, dezip, deaddr1, deaddr2, detel, dehp;
};

// A cell value: a number (formatted by the column) or a text.
struct SlipCell {
    QString text;
    double number = 0;
    bool isNumber = false;
    static SlipCell num(double v) { return SlipCell{QString(), v, true}; }
    static SlipCell txt(const QString& t) { return SlipCell{t, 0, false}; }
};

struct SlipGridRow {
    std::array<SlipCell, slipcol::Count + 1> cell;
    bool boldName = false;  // the line has a memo
    int lineKind = 0;       // colour of column 3: 1 blue, 2 red
};

// Names of the listing's look-ups by code.
struct SlipLookups {
    QHash<QString, QString> users;  // local_user code -> name
    QHash<qint64, QString> sites;   // constrt code -> constname
    QHash<qint64, QString> cars;    // delcar code -> carno
};

struct SlipRowContext {
    int side = 1;
    int businessType = 0;
    bool useProvisionalSales = false;
    bool useConstructionSites = false;
    bool useDeliveryCar = false;
    bool useBoxes = false;
    int boxDirectInput = 0;
};

SlipGridRow slipGridRow(const SlipListLine& line, const SlipRowContext& ctx, const SlipLookups& names);

// "240105000101" -> "240105-0001-01"; an empty number gives a single blank.
QString formatDealNo(const QString& no);
// "0930" -> "09:30"; empty or not a number -> "00:00".
QString formatDealTime(const QString& hhmm);
// Width and height of a frame size "30x40" (lower-case x only); false when none.
bool splitFrameNorm(const QString& norm, double& width, double& height);
// The perimeter shows blue at or beyond the bounds.
bool framePerimeterMarked(double perimeter, double minimum, double maximum);
