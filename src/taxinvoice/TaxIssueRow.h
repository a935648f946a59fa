#pragma once
// One row of the tax invoice list: a group of unissued sales lines (per customer, per line or
// per product), an issued invoice line, or a subtotal or total row. The 25 columns of the list
// are named by Col; the making, the print and the sending read these rows, never the grid.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tax {
enum class Col {
    Mark = 1,     // "1" ticked; the header holds the count
    CustCode,     // 업체코드
    CustName,     // 거래처 (with " - " site)
    IssueDate,    // 발행일 or "미발행"
    Serial,       // 일련번호 or "미발행"
    DealDate,     // 거래일자: the day, or the month "yyyy-mm"
    Item,         // 상품명/규격
    Unit,         // 단위
    Qnt,          // 수량
    Price,        // 단가
    Supply,       // 공급가액
    Vat,          // 부가세
    Total,        // 합계액
    Remark,       // 비고
    State,        // 발행구분
    ETaxNo1,      // etax
    ETaxNo2,      // etaxpubcode
    Key,          // 전표NO: the line code (상세), "1" (집계, 상품별), "" on sums
    Blank,        // 공란수
    InvoiceCode,  // 계산서번호 or "미발행"
    Book,         // 권
    Issue,        // 호
    PName,        // product name (상품별)
    PNorm,        // 규격 (상품별)
    SiteCode,     // 공사코드
};
inline constexpr int kColCount = 25;
inline constexpr int col(Col c) { return int(c); }

// Groupings of the unissued list.
enum class Grouping { PerCustomer = 0, PerLine = 1, PerProduct = 2 };

inline QString unissuedText() { return QStringLiteral("미발행"); }
}  // namespace tax

struct TaxIssueRow {
    enum class Kind { Line, SubTotal, Total };
    Kind kind = Kind::Line;
    bool ticked = false;

    QString custCode, custName;
    QString issueDate = tax::unissuedText();
    QString serial = tax::unissuedText();
    QString dealDate;
    QString item, unit;
    std::optional<double> qnt, price;
    double supply = 0, vat = 0, total = 0;
    QString remark;
    QString state, etaxNo1, etaxNo2;
    QString key;
    std::optional<int> blank;
    QString invoiceCode = tax::unissuedText();
    QString book, issue;
    QString pname, pnorm;
    qint64 siteCode = 0;

    // Carried for the making, not shown: the product (상품별), the class as listed (1 taxed, 0
    // exempt), and the slip lines the row stands for.
    QString pcode;
    int taxClass = 1;
    QStringList lineCodes;

    bool selectable() const { return kind == Kind::Line && !key.trimmed().isEmpty(); }
    // What the grid shows in a column: a text, a number, or an invalid value for an empty cell.
    QVariant cell(tax::Col c) const;
};
