#pragma once
// The four bands a statement layout draws (page header, detail line, page footer, statement end)
// and the registry of band sets per layout kind. A kind without a band set is not offered and
// a run of it is refused.
#include <QString>
#include <functional>
#include <memory>

struct StatementRow;
struct StatementPrintState;

struct StatementHeaderTexts {
    QString prnDate, serial, recvTel, sendTel;
};

class StatementBandSet {
public:
    virtual ~StatementBandSet() = default;
    virtual void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) = 0;
    virtual void detailLine(StatementPrintState& s, const StatementRow& row) = 0;
    virtual void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) = 0;
    // Kinds without a statement end keep this.
    virtual void statementEnd(StatementPrintState&, const StatementRow&) {}
    // Kind 14's subtotal lines on pages before the last.
    virtual void pageSubtotals(StatementPrintState&) {}
    // Every page's end, before its footer (which not every page carries).
    virtual void pageClosing(StatementPrintState&) {}
};

using StatementBandFactory = std::function<std::unique_ptr<StatementBandSet>()>;
void registerStatementBands(int kind, StatementBandFactory factory);
// Removes the kind's band set (an empty factory does the same).
void unregisterStatementBands(int kind);
bool hasStatementBands(int kind);
// The kind's factory; empty for a kind without a band set.
StatementBandFactory statementBandFactory(int kind);
bool anyStatementBands();
// nullptr for a kind without a band set.
std::unique_ptr<StatementBandSet> makeStatementBands(int kind);
