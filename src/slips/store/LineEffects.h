#pragma once
// What a stored slip line does to the running values, applied inside the caller's write
// transaction: the customer's running balance of the side, the stock of the line's office and
// storehouse (sales take, purchases add) and, for sales while set makings replace the stock of
// set products, the day's set making. A failure throws DbError (the caller rolls back).
#include <QString>

class Connection;
struct SlipLine;

namespace slipfx {

// Set makings follow sales lines: sales side, set goods on, set-goods handling 1.
bool setMakingOn(int side);
// Adds amount to curn_baln_sale (side 1) or curn_baln_buy (side 0); nothing for 0.
void addBalance(Connection& db, int side, const QString& custCode, double amount);
// Moves the stock of a line quantity change: sales -qty, purchases +qty; then the set making
// of a sales line by +qty on the deal date.
void moveStock(int side, const QString& prodCode, double qty, int storehouse, int office,
               const QString& dealDate);
// Effects of a stored line with the line's kind: kind 2 moves no money, kind 1 no stock.
// sign 1 applies the line, -1 takes it back (a delete).
void applyLine(Connection& db, int side, const SlipLine& line, int sign);
// Balance and stock moves of a kind change at the line's quantity and total.
void changeKind(Connection& db, int side, const SlipLine& line, int oldKind, int newKind);

}  // namespace slipfx
