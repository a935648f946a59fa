#pragma once
// The slip totals: sums of the lines and of the money received or paid for the day, the month
// and the year of the slip, the customer's running balance, and the display mode that hides
// rows. Cells are numbers or blank; the window shows them.
#include <QString>
#include <array>
#include <optional>

class Connection;

// Whose figures: a customer, or the office when none is chosen; optionally only the user's own.
struct SlipTotalsScope {
    int side = 1;
    QString customer;
    int office = 1;
    bool ownOnly = false;
    QString userCode;
};

struct SlipPeriodSums {
    std::optional<double> amount, tax, dc, total;  // empty when no line counts
    std::optional<double> money, moneyDc;          // empty when no receipt or payment counts
};

// Sums of one period: dateOrPrefix is a day "YYYY-MM-DD" (exactDay) or a prefix "YYYY-MM", "YYYY".
SlipPeriodSums slipPeriodSums(Connection& db, const SlipTotalsScope& s, const QString& dateOrPrefix,
                              bool exactDay);
// The running balance of the customer (or of the office's customers) on the side; 0 when empty.
double slipBalance(Connection& db, const SlipTotalsScope& s);
// The points of a customer (0 without a row).
double customerPoints(Connection& db, const QString& customer);

// Display modes of cell (7, 3).
enum SlipSumMode { SumShowAll = 0, SumHideAll = 1, SumHideMonthYear = 2, SumHideYear = 3 };

class SlipTotals {
public:
    // Column 2 supply .. 6 money, 7 balance (row 1) and points (row 2); rows 1 day, 2 month, 3 year.
    std::optional<double> cell(int col, int row) const;
    void setCell(int col, int row, std::optional<double> v);

    int mode() const { return m_mode; }
    // A new mode: blanks the rows it hides and forgets the last date; true when a refresh follows.
    bool changeMode(int mode);
    void setModeQuietly(int mode) { m_mode = mode; }
    // "전체거래처집계생략": nothing is computed without a customer.
    bool skipWithoutCustomer = true;
    QString sumDate() const { return m_sumDate; }

    // The refresh of the grid for a day.
    void refresh(Connection& db, const SlipTotalsScope& scope, const QString& dateText, bool skipBalance);

private:
    std::array<std::array<std::optional<double>, 8>, 4> m_cells{};
    int m_mode = 0;
    QString m_sumDate;
    QString m_sumCust;  // stays empty: only the office totals reuse rows
};
