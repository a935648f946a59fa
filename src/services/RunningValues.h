#pragma once
// Running values kept by every write: customer balances and points, current stock, the
// opening rows of new customers and products, and the user log. Each change is one relative
// UPDATE. A failure shows the statement failure box and the routine answers false, so that the
// caller's transaction around a save can roll back. Routines writing several rows run in one
// transaction of their own (nested in the caller's).
#include <QString>
#include <functional>
#include <vector>

class Connection;

// Adds amount to curn_baln_buy (side 0) or curn_baln_sale (other sides).
bool addCustBalance(const QString& custCode, double amount, int side);
bool addCustPoint(const QString& custCode, double points);
// Adds qty to the product's stock row of the office (-1 = the user's) and storehouse, making
// the row when it is missing, then runs the stock alert when it is on. Nothing for qty 0, for
// "000000", and for set products while set makings replace their stock.
bool addStock(const QString& prodCode, double qty, int storehouse, int office = -1);
// An empty month is the current month.
bool insertCustBase(const QString& custCode, double buyBalance, double saleBalance,
                    const QString& month = QString());
// The opening row and one row for every base month already present.
bool initCustBase(const QString& custCode, double buyBalance, double saleBalance);
bool insertInvnBase(const QString& prodCode, int office, int storehouse, const QString& month,
                    const QString& inDate, double price, double qty);
bool insertInvnReal(const QString& prodCode, int office, int storehouse, double qty);
// Opening lots and stock rows for every office and storehouse; the opening quantity goes to
// storehouse 1 of the user's office. progress(done, total) is told at the start and the end.
// The same rows written on db inside the caller's transaction; a failure was shown and throws.
void insertProductStockRows(Connection& db, const QString& prodCode, double price, int office,
                            double openingQty);
// Every office and storehouse pair, by office then storehouse.
struct StockPlace {
    int office = 0, storehouse = 0;
};
std::vector<StockPlace> stockPlaces(Connection& db);
// The same rows for the pairs read in the caller's transaction: a row a statement, so that
// SQLite keeps no statement journal of pages the transaction already changed.
void insertProductStockRows(Connection& db, const QString& prodCode, double price, int office,
                            double openingQty, const std::vector<StockPlace>& places);
bool initProductStock(const QString& prodCode, double price, double openingQty,
                      const std::function<void(int done, int total)>& progress = {});
// One userlog line for the logged-in user while the user log is on (never for "00").
bool writeUserLog(const QString& text);

namespace svc {
// addStock without its own failure box: a failure throws DbError (for routines that run
// several writes in one transaction).
void applyStock(const QString& prodCode, double qty, int storehouse, int office);
}  // namespace svc
