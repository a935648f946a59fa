#pragma once
// Copying slip lines into new lines of either side, for any customer, date, office and
// storehouse, with the unit prices taken over (scaled by a percentage), looked up for the
// customer, or the base prices; the office transfer is the same copy into the other office.
// Each copied line is one write transaction (BEGIN IMMEDIATE): the closed-month guard, the new
// line code, the line (input_type 40), the customer's running balance, the stock and the set
// making of the line's office all land or none does. The copy stops at the first line that is
// refused or fails; the lines copied before it stay.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Connection;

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
    int copied = 0;
    QStringList codes;   // the new line codes, in order
    int stoppedRow = 0;  // the grid row the copy stopped at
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
    // Copies one source row into a new line: the new code on success, else why (nothing stored).
    bool RecCopy(const SlipCopySource& src, QString& code, QString& why);
    // The price and discount of the line by the price mode (mode 1 may ask about a special price).
    SlipCopyPrice priceOf(const SlipCopySource& src);

private:
    Connection& m_db;
    SlipCopyTarget m_to;
    SlipCopySettings m_set;
    double m_saleDc = 0;
    int m_priceLevel = 0;
};

// Copies the rows in order; step() follows each copied line.
SlipCopyReport CopyChosenLines(Connection& db, const SlipCopyTarget& target, const SlipCopySettings& settings,
                               const std::vector<SlipCopySource>& rows,
                               const std::function<void()>& step = {});

// "마감된 월이기 때문에 전표를 변경,등록 및 삭제할 수 없습니다." CR LF "전표를 처리하실려면 마감을
// 풀어주세요."
QString slipClosedMonthText();
// "복사가 완료되었습니다."
QString copyDoneText();
// How many of the chosen lines were copied, and where and why the copy stopped.
QString copyStoppedText(const SlipCopyReport& report);
