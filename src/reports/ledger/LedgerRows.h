#pragma once
// The ledger as plain rows: per customer (and site) the carried balance, the period's slip
// lines and receipts or payments merged by date with a running balance, day, month and site
// totals, a customer total after its last block and a grand total.
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

#include "reports/ledger/LedgerQuery.h"

namespace ledgercol {
constexpr int Code = 1, Name = 2, CodeSite = 3, Month = 4, Date = 5, PCode = 6, PCode2 = 7, Barcode = 8,
              PName = 9, PNorm = 10, Boxes = 11, Qnt = 12, Unit = 13, Weight = 14, ListPrice = 15,
              PriceRate = 16, Price = 17, Amount = 18, Tax = 19, LineDc = 20, Total = 21, Money = 22,
              MoneyDc = 23, Balance = 24, Memo = 25, GaType = 26, Ceo = 27, Tel = 28, Fax = 29, Addr = 30,
              Count = 30;
// The summed columns of total indexes 0..9.
constexpr std::array<int, 10> Totals{Qnt, Boxes, Weight, Amount, Tax, LineDc, Total, Money, MoneyDc, Memo};
}  // namespace ledgercol

enum class LedgerRowKind {
    Carried,
    Slip,
    Money,
    DayTotal,
    MonthTotal,
    SiteTotal,
    CustomerTotal,
    GrandTotal,
    Blank
};
enum class LedgerInk { Plain, Carried, Money };

struct LedgerRow {
    LedgerRowKind kind = LedgerRowKind::Slip;
    std::array<QVariant, ledgercol::Count + 1> cells;  // by column; invalid = empty
    int lineKind = 0;                                  // slip rows: the line's gatype
    LedgerInk ink = LedgerInk::Plain;
    int spanFrom = 0, spanTo = 0;  // columns joined into one cell (0: none)
    double heightFactor = 1;
    bool subtotal() const {
        return kind == LedgerRowKind::DayTotal || kind == LedgerRowKind::MonthTotal ||
               kind == LedgerRowKind::SiteTotal || kind == LedgerRowKind::CustomerTotal ||
               kind == LedgerRowKind::GrandTotal;
    }
    bool bold() const { return subtotal() && kind != LedgerRowKind::DayTotal; }
};

// The seven "세부설정" boxes.
enum LedgerSetup {
    BlankPerDay = 0,
    HideLineBalance,
    HideIdleCustomers,
    NoDayTotals,
    NoMonthTotals,
    BlankPerCustomer,
    NoCustomerTotals
};

struct LedgerListOptions {
    int layout = 0;  // 0 상세, 1 상품별, 2 일집계, 3 월집계
    std::array<bool, 7> setup{};
    bool siteWise = false;
    bool productFilter = false;
    QString moneyWord = QStringLiteral("입금");
    bool useBoxes = false;
    bool sumMemo = false;
    int businessType = 0;
};

// The caption of a receipt or payment row.
QString ledgerMoneyCaption(const LedgerMoney& m, const QString& moneyWord);

// The rows of the ledger. Every set is ordered by customer and site (bases in listing order).
// Each row goes to `row` as soon as it is complete (the row is valid only during the call).
void buildLedgerRows(const std::vector<LedgerBase>& bases, const std::vector<LedgerPrev>& prev,
                     const std::vector<LedgerLine>& lines, const std::vector<LedgerMoney>& money,
                     const std::vector<LedgerSite>& sites, const LedgerListOptions& o,
                     const std::function<void(const LedgerRow&)>& row);
// The most rows the sets can give.
size_t ledgerRowBound(const std::vector<LedgerBase>& bases, const std::vector<LedgerLine>& lines,
                      const std::vector<LedgerMoney>& money);
// The same rows as a list.
std::vector<LedgerRow> buildLedgerRows(const std::vector<LedgerBase>& bases,
                                       const std::vector<LedgerPrev>& prev,
                                       const std::vector<LedgerLine>& lines,
                                       const std::vector<LedgerMoney>& money,
                                       const std::vector<LedgerSite>& sites, const LedgerListOptions& o);
