#pragma once
// The checks and rules a typed cell of the slip grid passes before it is stored: the start of
// an edit keeps the cell's text; the end runs the refusals in their fixed order (size,
// quantity limit, total, tax invoice, issued statement, this-month and other-month questions,
// closed month, credit limit), the rule of the column, and stores the line through the line
// store: a new line from the entry row once it has a product, a change of a stored line
// otherwise. A refused or failed change puts the cell's old text (or the stored line) back.
#include <QString>
#include <optional>

#include "slips/edit/SlipEditHost.h"
#include "slips/edit/SlipEditOptions.h"
#include "slips/store/SlipLineStore.h"

class Connection;

class SlipEditChain {
public:
    SlipEditChain(SlipEditHost& host, Connection& db);

    void setOptions(const SlipEditOptions& o) { m_opt = o; }
    const SlipEditOptions& options() const { return m_opt; }

    // The beginning of an edit of a cell.
    void begin(int col, int row);
    // The end of an edit; true when a line was stored.
    bool end(int col, int row, bool changed);

    // Enter was typed in the grid (cleared when an edit begins).
    void setEnterKey(bool on) { m_enterKey = on; }
    bool enterKey() const { return m_enterKey; }
    const QString& oldText() const { return m_old; }
    // True while the chain runs (its questions and pickers are open).
    bool busy() const { return m_busy; }

    // Deletes the stored line of a row with its effects; true when deleted.
    bool deleteRow(int row);
    // Stores a line again as a change of its unit price (the VAT recomputation).
    bool restorePrice(int row);

private:
    enum class Step { Go, End, Refuse };
    void refuse(int col, int row);
    bool checksBeforeRules(int col, int row, bool changed);
    bool creditLimitStops();
    Step inputRule(int& col, int row, QString& text);
    Step productRule(int row, QString& text);
    QString boxProductRecord(const QString& code);
    Step storedRule(int& col, int row, QString& text);
    Step boxPieceRule(int& col, int row, QString& text);
    Step priceRule(int row, QString& text);
    bool storeNew(int col, int row);
    bool storeChange(int col, int row, const QString& text);
    void afterStored(int col, int row);
    bool isClosed() const;
    bool fillNextEntry(int row);

    SlipEditHost& m_host;
    Connection& m_db;
    SlipLineStore m_store;
    SlipEditOptions m_opt;
    QString m_old;
    bool m_enterKey = false;
    bool m_busy = false;
    QString m_moreEntries;                // further products of the picker's record
    std::optional<double> m_pickedPrice;  // the multiple-price picker's choice
};

// Texts of the chain's messages that other commands share.
namespace slipmsg {
QString closedMonth();
}
