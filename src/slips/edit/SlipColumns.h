#pragma once
// The 63 columns of the slip line grid: fixed numbers, titles, design widths and kinds, and
// the set-up of which columns show, their titles for the side and business type, and where
// the Enter key stops.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace slipcol {
enum Col : int {
    V = 1,
    Choose = 2,
    Kind = 3,
    DealNo = 4,
    Day = 5,
    ChargeCode = 6,
    Charge = 7,
    SiteCode = 8,
    Site = 9,
    CarCode = 10,
    Car = 11,
    Cartage = 12,
    PCode = 13,
    Code2 = 14,
    Barcode = 15,
    PName = 16,
    FrameWidth = 17,
    FrameHeight = 18,
    Perimeter = 19,
    Norm = 20,
    PackQnt = 21,
    Box = 22,
    Piece = 23,
    Qnt = 24,
    Unit = 25,
    Weight = 26,
    ListPrice = 27,
    PriceRate = 28,
    Price = 29,
    Amount = 30,
    Tax = 31,
    Dc = 32,
    Total = 33,
    BuyPrice = 34,
    Margin = 35,
    Time = 36,
    RegUser = 37,
    Memo = 38,
    SaleNo = 39,
    SCode = 40,
    TaxNo = 41,
    ReceiptType = 49,
    DeliverType = 50,
    Message = 52,
    DeName = 56,
    DeHp = 62,
    Picture = 63,
    Count = 63
};
}  // namespace slipcol

// Statement number and line code columns, read by the statement window.
inline constexpr int COL_DEALNO = slipcol::DealNo;
inline constexpr int COL_SALENO = slipcol::SaleNo;

enum class SlipColKind { Text, Number, Check, Combo, Percent };

struct SlipColumnDef {
    int col = 0;
    QString title;
    double width = 0;  // characters
    SlipColKind kind = SlipColKind::Text;
};

// The definitions by column number (index 0 unused).
const std::array<SlipColumnDef, slipcol::Count + 1>& slipColumns();

QStringList lineKindItems();      // "일반", "가출", "가대"
QStringList freightPayItems();    // "착불", "선불"
QStringList deliveryKindItems();  // "미지정", "자체", "직배송", "택배"

// What decides the grid's shape.
struct SlipGridSetup {
    int side = 1;  // 1 sales, 0 purchases
    int businessType = 0;
    bool useProvisionalSales = false;
    bool useConstructionSites = false;
    bool buySitesOn = false;  // option "매입전표현장사용" = 1
    bool useDeliveryCar = false;
    bool useBarcode = false;
    bool useBoxes = false;
    QString cursorStops = QStringLiteral("pname;qnt;price");  // "전표커서탭설정"
    int productCodeBits = 0;                                  // "전표_표시상품코드"
};

struct SlipGridShape {
    std::array<bool, slipcol::Count + 1> hidden{};
    std::array<double, slipcol::Count + 1> width{};
    std::array<QString, slipcol::Count + 1> title{};
    std::array<bool, slipcol::Count + 1> stop{};
    int firstStop = 0, lastStop = 0;  // 0 when no column stops
    QStringList unknownTokens;        // cursor-stop tokens that name no column, in order
    bool isStop(int col) const { return col >= 1 && col <= slipcol::Count && stop[size_t(col)]; }
};

// The column of a cursor-stop token ("pname" -> 16), 0 for an unknown token (case counts).
int cursorStopColumn(const QString& token);
// The grid's shape after the load-time set-up and the side's part of the window's start.
SlipGridShape slipGridShape(const SlipGridSetup& s);
