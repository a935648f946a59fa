#pragma once
// Turning an estimate into business records: every line into a sales line of its own (with
// the customer's running balance, the stock and the set making), or into one customer order
// with its lines; then the estimate's state. Each move is one write transaction (BEGIN
// IMMEDIATE): the closed month, the codes and the person in charge are read inside it, and a
// failed line leaves the database as it was. Stock alerts are shown after the commit.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "estimates/EstimateRecord.h"

class Connection;

// One grid row of the estimate, as the window shows it.
struct EstimateMoveRow {
    int row = 0;  // the grid row, for the report
    QString productCode = kFreeTextProduct;
    QString name, spec, remark;
    double quantity = 0, price = 0;
    double amount = 0, vat = 0;  // the grid's supply amount and VAT
};

struct EstimateMoveInput {
    QString estimateCode;
    QString customerCode;
    qint64 siteCode = 0;
    QString deliveryDate;  // the order's delivery date
    EstimateVatKind vatKind = EstimateVatKind::Included;
    bool vatHide = false;  // "부가세 사용안함": the grid holds quantity x price and no VAT
    QString date;          // the deal or order date, "YYYY-MM-DD"
    int office = 1;
    QString userCode = QStringLiteral("00");
    int amountDecimals = 0;
    int vatRounding = 0;
    // The estimate's state as the window showed it; a move finding another one writes nothing.
    EstimateState shownState = EstimateState::Open;
    std::vector<EstimateMoveRow> rows;
};

struct SaleAmounts {
    double amount = 0, tax = 0, total = 0;
};

// The amounts of the sales line of a row: the grid's when VAT is used, else computed from the
// grid's amount (the line total) by the VAT choice.
SaleAmounts saleAmountsOf(const EstimateMoveRow& row, EstimateVatKind vatKind, bool vatHide,
                          int amountDecimals, int vatRounding);

struct EstimateMoveReport {
    bool ok = false;
    QString why;         // shown; empty when ok
    int failedRow = 0;   // the grid row that stopped the move, 0 for the move as a whole
    QStringList codes;   // the sales line codes, in row order
    qint64 orderNo = 0;  // the order's number
    // The estimate was moved elsewhere since the window showed it: nothing was written, and
    // foundState is its state now.
    bool movedElsewhere = false;
    EstimateState foundState = EstimateState::Open;
    explicit operator bool() const { return ok; }
};

// step() follows each written row (inside the transaction). A move to sales announces its new
// lines (slips added) and both announce the estimate, after the commit.
EstimateMoveReport moveEstimateToSale(Connection& db, const EstimateMoveInput& in,
                                      const std::function<void()>& step = {});
EstimateMoveReport moveEstimateToOrder(Connection& db, const EstimateMoveInput& in,
                                       const std::function<void()>& step = {});

// "정상적으로 처리되었습니다."
QString moveDoneText();
// The question before moving an estimate moved before, No preset.
QString moveAgainQuestion();
QString moveAgainTitle();

// A date typed into the move's date box ("2024-1-5", "2024-01-05", "20240105", "2024.1.5",
// "2024/1/5") as "YYYY-MM-DD"; empty when it is no date.
QString parseMoveDate(const QString& text);
