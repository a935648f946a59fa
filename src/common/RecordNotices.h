#pragma once
// Record-change notices: the stores queue a notice of every saved and removed record on their
// write transaction (Connection::noticeSaved), which sends it here after the commit; the windows
// that show records (lists, pickers) subscribe and refresh the rows concerned. Data travels as
// the record's kind and code; a subscriber reads the record itself. A notice without a code
// comes from batch work: many records of the kind changed, the subscriber reads them all again.
#include <QMetaType>
#include <QObject>
#include <QString>

enum class RecordKind {
    Product,
    ProductClass,
    Customer,
    CustomerClass,
    User,
    Office,
    Storehouse,
    Note,
    Slip,
    Estimate,
    TaxInvoice,
    StockAdjust,
    Receipt,  // money received (receive)
    Payment,  // money paid out (payment)
    CashBookEntry,
    Account,
};

// How a record changed: added (also a copy), edited, or removed.
enum class ChangeMode { Added = 1, Edited = 2, Removed = 3 };

struct RecordChange {
    RecordKind kind = RecordKind::Product;
    QString code;
    ChangeMode mode = ChangeMode::Added;
    // A set product saved by the set window (products only).
    bool setProduct = false;
};
Q_DECLARE_METATYPE(RecordChange)

class RecordNotices : public QObject {
    Q_OBJECT
public:
    explicit RecordNotices(QObject* parent = nullptr) : QObject(parent) {}

    // Sent when a transaction committed (tests may announce directly).
    void announceSaved(RecordKind kind, const QString& code, ChangeMode mode, bool setProduct = false);
    void announceRemoved(RecordKind kind, const QString& code);

signals:
    void saved(const RecordChange& change);
    void removed(const RecordChange& change);
};

// The program's one notices object.
RecordNotices& recordNotices();
