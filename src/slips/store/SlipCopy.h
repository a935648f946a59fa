#pragma once
// Copying slip lines into new lines of either side, for any customer, date, office and
// storehouse, with the unit prices taken over (scaled by a percentage), looked up for the
// customer, or the base prices; the office transfer is the same copy into the other office.
// The rows are checked and priced first (a price may ask the user), then the whole copy is one
// write transaction (BEGIN IMMEDIATE): the closed-month guard, the customer, and per line its
// new code, the line (input_type 40), the stock and the set making of the line's office, and
// at the end the customer's running balance by the copy's sum. All lines land or none does.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "db/Connection.h"

// Where and how the lines are copied (the copy dialog's answers).
struct SlipCopyTarget {
    QString custCode;
    QString date;       // "YYYY-MM-DD"
    int side = 1;       // 1 sales, 0 purchases
    int priceMode = 0;  // 0 the slip price by percent, 1 the customer's price, 2 the base price
    int percent = 100;  // price mode 0
    int office = 1;
    int storehouse = 1;
    qint64 siteCode = 0;
};

// Program values the copy needs.
struct SlipCopySettings {
    QString userCode = QStringLiteral("00");
    int userOffice = 1;   // CurrentOfficeCode: the base prices of mode 2 come from it
    int typeBatchDC = 0;  // 1: the customer's discount lowers the price
    bool useMultiIncentive = false;
};

// The values of one source row of the slip grid.
struct SlipCopySource {
    int row = 0;  // the grid row, for the report
    QString productCode, productName, spec;
    double quantity = 0, price = 0, amount = 0, tax = 0, dc = 0;
    qint64 carCode = 0;
    double fare = 0;
};

// Unit price and discount of a copied line.
struct SlipCopyPrice {
    double price = 0, dc = 0;
};

struct SlipCopyReport {
    int chosen = 0;
    int copied = 0;      // all chosen lines, or 0
    QStringList codes;   // the new line codes, in order
    int stoppedRow = 0;  // the grid row that stopped the copy (0: the copy as a whole)
    QString stoppedProduct;
    QString why;
    bool complete() const { return why.isEmpty(); }
};

class SlipCopy {
public:
    SlipCopy(Connection& db, SlipCopyTarget target, SlipCopySettings settings);

    // Mode 1 reads the customer's discount rate and price level first; false (why set) when
    // the customer is missing.
    bool prepare(QString& why);
    // Why no row can be copied to the target (an empty customer, a date that does not exist);
    // empty when they can. A row without a product is refused before it.
    QString targetRefusal() const;
    // The price and discount of the line by the price mode (mode 1 may ask about a special price).
    SlipCopyPrice priceOf(const SlipCopySource& src);
    // Checks and prices every row, then writes them all in one transaction; step() follows each
    // written line (inside the transaction).
    SlipCopyReport copy(const std::vector<SlipCopySource>& rows, const std::function<void()>& step = {});

private:
    // Writes one priced row inside the open transaction and applies its effects; answers the
    // new code. Throws on a refusal or a failed write.
    QString RecCopy(const SlipCopySource& src, const SlipCopyPrice& p, const QString& charge);

    Connection& m_db;
    SlipCopyTarget m_to;
    SlipCopySettings m_set;
    double m_saleDc = 0;
    int m_priceLevel = 0;
    QString m_lastCode;          // the code of the line written last in the open copy
    PreparedStatement m_insert;  // the open copy's line insert
    double m_copiedTotal = 0;    // the open copy's sum of line totals
    QString m_dealTime;          // the open copy's time of its lines ("HHmm")
};

// Copies the rows, all or none; step() follows each written line.
SlipCopyReport CopyChosenLines(Connection& db, const SlipCopyTarget& target, const SlipCopySettings& settings,
                               const std::vector<SlipCopySource>& rows,
                               const std::function<void()>& step = {});

// "마감된 월이기 때문에 전표를 변경,등록 및 삭제할 수 없습니다." CR LF "전표를 처리하실려면 마감을
// 풀어주세요."
QString slipClosedMonthText();
// "복사가 완료되었습니다."
QString copyDoneText();
// Why the copy stopped, which line stopped it, and that none of the chosen lines was copied.
QString copyStoppedText(const SlipCopyReport& report);
