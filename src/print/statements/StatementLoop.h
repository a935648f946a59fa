#pragma once
// The page loop: walks the ticked rows of the statement list, one statement per statement number,
// breaks pages after the kind's lines, and calls the four bands of the kind's band set with the
// state they share (sums, page sums, carried totals, header texts, the line record). On the
// printer every statement is a print document of its own; in the preview only the first is drawn.
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "print/statements/StatementRow.h"
#include "print/statements/StatementSettings.h"

class Connection;
class PrnOutput;
class StatementBandSet;

struct StatementLineRecord {
    QString lineNoText, dateText, codeText, name, spec, unit, qtyText, remark, loadPlace;
    double qty = 0, weight = 0, price = 0, amount = 0, tax = 0, sellPrice = 0, dc = 0, total = 0, box = 0,
           piece = 0;
    int lineKind = 0;
};

// The program options the loop reads, fixed for a run.
struct StatementLoopOptions {
    int businessType = 0, customLayoutNo = 0, useBoxes = 0, qtyDecimals = 0, weightDecimals = 1;
    int priceDecimals = 0, amountDecimals = 0;
    bool useSellingPrice = false, constructionSites = false, usePoints = false, provisionalSales = false;
    static StatementLoopOptions fromProgram();
};

struct StatementPrintState {
    // the run
    Connection* db = nullptr;  // the loop's connection, for the layouts' look-ups
    int priceChangeMark = 0;   // the window's "매출가변동인쇄"
    bool receiptBold = false;  // the window's "POS영수증BOLD"
    StatementRunSettings set;
    StatementLoopOptions opt;
    int layout = 0;
    bool toPrinter = false;
    bool purchase = false, sample = false, transfer = false;
    QString table = QStringLiteral("sale"), moneyTable = QStringLiteral("receive");
    QString periodFrom, periodTo, today;
    QVariantMap supplier, customer;  // the office (or sending storehouse) and the recipient
    QImage seal;
    // per statement
    QString dealNo;
    int printBalance = 0;
    bool billPriceEdit = false;
    QString dateFrom, dateTo;
    int pageCount = 0;
    double sumQty = 0, sumWeight = 0, sumBox = 0, sumPiece = 0, sumAmount = 0, sumTax = 0, sumDc = 0,
           sumTotal = 0, sumTaxed = 0, sumFree = 0, sumRecv = 0, periodRecv = 0;
    // page
    int linesPerPage = 0, pageLine = 0, lineNo = 0, docPage = 1;
    QString prevDate;
    int slot = 0, slotMax = 0;
    double offsetX = 0, offsetY = 0;
    double pageAmount = 0, pageTax = 0, pageDc = 0;
    double runAmount = 0, runTax = 0, runDc = 0, runTotal = 0;
    // the footer's point sums and the receipts' discount (0 when not read)
    double savedPoints = 0, usedPoints = 0, pointBalance = 0, periodDc = 0;
    // page footer, next slot or new page, page header: for statement ends that need a page
    std::function<void(const StatementRow&)> pageBreak;
    // header texts and the line record
    QString siteText, custGroup, chargeName;
    StatementLineRecord line;
};

// VAT and supply amount of a line by the VAT-included and discount settings.
void adjustLineVat(const StatementRunSettings& set, double& amount, double& tax, double dc, double total);
// The quantity text of the line record.
QString statementQtyText(const StatementPrintState& s, double qty, double weight, double box, double piece);
// What the balances of the current statement are computed from.
struct BalanceInputs;
BalanceInputs statementBalanceInputs(const StatementPrintState& s);
// The consumer price of a line from the customer's selling rate.
double statementSellPrice(double price, double rate);

struct StatementLoopResult {
    int statements = 0;  // statements drawn
    int documents = 0;   // print documents ended on the printer
};

// Draws the ticked statements of rows with the band set, on target (the preview's paper, a
// recording surface) or, when target is nullptr, on the printer. Throws DbError from look-ups.
StatementLoopResult printStatements(Connection& db, StatementPrintState& s, StatementBandSet& bands,
                                    const std::vector<StatementRow>& rows, PrnOutput* target);
