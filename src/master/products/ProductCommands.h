#pragma once
// Commands of the product list on the database: deleting a product with its dependent rows, and
// the values a product window hands back after a save for the list's row refresh.
#include <QString>
#include <array>

class Connection;

// What the list shows of a product just saved by the product window.
struct SavedProduct {
    QString classCode, className;
    QString code, code2, bcode, name, norm, unit, bigo, loadPlace;
    QString vatText;  // "면세" or "과세"
    double packQnt = 0, salePrice = 0, buyPrice = 0, safeQnt = 0, safeQntMax = 0;
    qint64 color = 16777215;  // red + 256 green + 65536 blue
    std::array<QString, 6> pics;
    bool noStock = false;     // "비재고" ticked
    bool onlineHidden = false;
    bool hidden = false;
};

class ProductCommands {
public:
    explicit ProductCommands(Connection& db) : m_db(db) {}

    // Deletes one product unless a slip, adjustment, move, estimate, after-sales record, set
    // making, set component, stock count or order line refers to it (the user is told which).
    // Its per-office, stock, opening and price rows go in the same transaction. True when deleted.
    bool remove(const QString& code);

private:
    Connection& m_db;
};
