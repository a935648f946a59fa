#pragma once
// The store of directly entered tax invoices (immd 1): a head in taxlist_m and its lines in
// taxlist_d, written as the user types. The head is made together with its first line in one
// transaction (BEGIN IMMEDIATE, the code drawn inside it), so a head never stays without a line
// from here; deleting the last line deletes the head in the same transaction.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class Connection;

namespace directtax {

struct Head {
    QString code;
    int serial = 0, book = 0, issue = 0;
    int office = 1;
    int part = 1;  // 1 sales, 0 purchases
    bool exempt = false;
    QString customer;
    QString issueDate;  // "YYYY-MM-DD"
    QString remark;
    int receipt = 0;  // 0 청구, 1 영수
    bool card = false;
};

struct Line {
    int seq = -1;
    QString dealDate, item, unit;
    double quantity = 0, price = 0, supply = 0, vat = 0;
};

// The columns of a head or a line that a change may write.
enum class HeadColumn { IssueDate, Remark, Serial, Book, Issue, Card, TaxType, Receipt, Office, Customer };
enum class LineColumn { DealDate, Item, Unit, Quantity, Price, Supply, Vat };

class Store {
public:
    explicit Store(Connection& db) : m_db(db) {}

    std::optional<Head> head(const QString& code) const;
    std::vector<Line> lines(const QString& code) const;

    // Makes the head with its first line (seq 1): answers the new code, empty when nothing was
    // written (the reason in error()).
    QString createWithFirstLine(const Head& head, const Line& first, const QString& userCode);
    // Appends a line to a stored invoice: answers its seq, -1 when nothing was written.
    int addLine(const QString& code, const Line& line);
    // Writes the given columns of one line in one statement; false when nothing was written.
    bool updateLine(const QString& code, int seq, const std::vector<std::pair<LineColumn, QVariant>>& values);
    // Writes the given head columns in one statement; false when nothing was written.
    bool updateHead(const QString& code, const std::vector<std::pair<HeadColumn, QVariant>>& values);
    // Deletes one line; answers whether the head went with it (its last line). nullopt: nothing deleted.
    std::optional<bool> deleteLine(const QString& code, int seq);
    // Deletes the head and its lines; false when there was none.
    bool deleteInvoice(const QString& code);

    QString error() const { return m_error; }
    // The Korean text the window shows when the last write was refused for a number no column
    // can hold; empty otherwise.
    QString refusal() const { return m_refusal; }

private:
    Connection& m_db;
    QString m_error;
    QString m_refusal;
};

}  // namespace directtax
