#pragma once
// The ledger of one customer's archived slips: the archive's opening balance (its month base row
// "000000"), its slips (+ total) and receipts or payments (- (amount + dc + usepoint)) by date,
// slips before money on one date, then by line code, with a running balance. Every value is bound.
#include <QString>
#include <optional>
#include <vector>

class Connection;

// A bare archive file name "dbDelete_*.db": no folder, no "..", no drive or network path.
bool isArchiveName(const QString& name);

struct ArchiveMove {
    int kind = 0;  // 0 slip, 1 receipt or payment
    QString dealdate, pcode, name;
    double qnt = 0, total = 0;
    double balance = 0;  // after this row
};

struct ArchiveLedger {
    std::optional<double> opening;  // none without a row of month "000000"
    std::vector<ArchiveMove> moves;
};

// side 1 sales (sale, receive, baln_sale), 0 purchases (buy, payment, baln_buy). Throws DbError.
ArchiveLedger readArchiveLedger(Connection& archive, int side, const QString& ccode);
// The running balance from the opening (0 without one) over the moves in their order.
void runArchiveBalance(ArchiveLedger& l);
