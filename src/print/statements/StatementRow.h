#pragma once
// One row of the statement list: a slip line (sales, purchase return or stock transfer), a
// subtotal or total row, or a balance-only row of the receivable sheets. The 32 columns of the
// list are named by Col; numbering, the page loop and the layouts read these rows, never the
// grid.
#include <QString>
#include <QVariant>
#include <optional>

namespace stmt {
enum class Col {
    Mark = 1,     // "1" ticked
    Customer,     // code, name and " - " site; transfers: receiving office and storehouse
    DealNo,       // statement number or "미발행"
    DealDate,     // "YYYY-MM-DD"
    ClassName,    // 상품분류
    ProductName,  // 상품명
    Spec,         // 규격
    Boxes,        // 박스
    Pieces,       // 낱개
    Qty,          // 수량
    Weight,       // 중량
    Price,        // 단가
    Amount,       // 공급가액
    Tax,          // 부가세
    Dc,           // 할인
    Total,        // 합계액
    Remark,       // 비고
    Misu,         // 미수: "인쇄", "공란" or "기본"
    SlipCode,     // slip line code; "R" on balance-only rows
    PCode,
    Barcode,
    Unit,
    PackQnt,
    CCode,
    CustSide,    // customer.part
    LineKind,    // gatype
    TypeName,    // slip type name
    SaleRate,    // customer endsalerate
    WhatCode,    // customer whatcode
    Code2,       // product second code
    ProdRemark,  // product remark
    LoadPlace,   // loading place of office 1
};
inline constexpr int kColCount = 32;
inline constexpr int col(Col c) { return int(c); }

// The text of column 3 for a line without a number.
inline QString unissuedText() { return QStringLiteral("미발행"); }
// The slip code of balance-only rows.
inline QString balanceRowCode() { return QStringLiteral("R"); }
}  // namespace stmt

struct StatementRow {
    enum class Kind { Line, SubTotal, Total, Balance };
    Kind kind = Kind::Line;
    bool ticked = false;

    QString customerText;  // column 2
    QString dealNo;        // the stored number; "" when not issued
    QString dealDate;
    QString className, productName, spec;
    std::optional<double> boxes, pieces;  // the box rule; empty cells stay empty
    std::optional<double> qnt, weight, price, amount, tax, dc, total;
    QString remark;
    QString misuText;
    QString slipCode;  // sale/buy code, the transfer's number as text, "R" on balance rows
    QString pcode, barcode, unit;
    std::optional<double> packQnt;
    QString ccode;
    std::optional<int> custSide, lineKind;
    QString typeName;
    std::optional<double> saleRate;
    std::optional<int> whatCode;
    QString code2, prodRemark, loadPlace;

    int site = 0;  // gcode of the line (0 = none)

    // Tickable rows: those with a slip code (lines and balance rows).
    bool tickable() const { return !slipCode.trimmed().isEmpty(); }
    bool isBalance() const { return slipCode.trimmed() == stmt::balanceRowCode(); }
    // Column 3 as listed.
    QString dealNoText() const;
    // What the grid shows in a column: a text, a number, or an invalid value for an empty cell.
    QVariant cell(stmt::Col c) const;
};
