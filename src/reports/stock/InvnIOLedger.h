#pragma once
// The in-and-out ledger as plain rows: per product its carried-forward row, its movement lines
// with the running stock and their detail texts, a subtotal; a total row closes the list.
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// One movement line as the line query reads it. Kinds 0-3 are receipts, 4-7 issues.
struct IOLine {
    QString pcode, pname, pnorm, dealdate;
    int sect = 0;
    double price = 0, qnt = 0;
    QString compalias;  // the customer's alias, the other storehouse's code, a remark or the made product
    int tcode = 1;      // sale type of purchases and sales
    QString code2, bcode;
    int otherOffice = 0;           // transfers between offices: the other office's code
    std::optional<double> setQnt;  // components: component quantity per set
    bool receipt() const { return sect <= 3; }
};

enum class IORowKind { Product, Line, Subtotal, Total };
enum class IOMark { None, Price, Row };

struct IORow {
    IORowKind kind = IORowKind::Line;
    QString pcode, code2, bcode, pname, pnorm;
    QString date;  // "[전기이월]", the line's date, "[소 계]", "이월계:"
    std::optional<double> price, in, out;
    double stock = 0;
    QString detail;
    IOMark mark = IOMark::None;
};

// Names looked up per line, loaded once.
struct IONames {
    QHash<int, QString> offices, storehouses, saleTypes;
};

// Products compared as the line query orders them (name, norm, code, without case).
int compareIOProducts(const IOLine& a, const IOLine& b);
// The detail column of a line.
QString ioDetail(const IOLine& l, const IONames& names);

// Date order: the lines in the query's order; inOnly marks a receipt's price only when its
// rounded price differs from the receipt before it.
std::vector<IORow> ledgerByDate(const std::vector<IOLine>& lines, const QHash<QString, double>& carried,
                                const IONames& names, bool inOnly, int priceDecimals);
// In-and-out order: per product, issues while the stock is above 0, otherwise the next receipt.
std::vector<IORow> ledgerInOut(const std::vector<IOLine>& receipts, const std::vector<IOLine>& issues,
                               const QHash<QString, double>& carried, const IONames& names);
