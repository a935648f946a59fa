#pragma once
// A band set of the tests: logs each band call with the loop state it sees, and draws a text per
// call so that the print engine has something on each page.
#include <QStringList>
#include <memory>
#include <vector>

#include "print/engine/PrintEngine.h"
#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"

struct BandLog {
    QStringList calls;
    std::vector<StatementLineRecord> lines;
    std::vector<double> sums;  // sumTotal at each header
    void clear() {
        calls.clear();
        lines.clear();
        sums.clear();
    }
};

inline BandLog& bandLog() {
    static BandLog log;
    return log;
}

class RecordingBands : public StatementBandSet {
public:
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override {
        bandLog().calls << QStringLiteral("H %1 pages%2 slot%3 x%4 y%5%6%7")
                               .arg(s.dealNo)
                               .arg(s.pageCount)
                               .arg(s.slot)
                               .arg(s.offsetX)
                               .arg(s.offsetY)
                               .arg(t.serial, s.layout == 1
                                                  ? QStringLiteral(" cap:") + prnJob().supplierCopyCaption +
                                                        QLatin1Char('/') + prnJob().recipientCopyCaption
                                                  : QString());
        bandLog().sums.push_back(s.sumTotal);
        prnText(1, 1, QStringLiteral("H ") + s.dealNo);
    }
    void detailLine(StatementPrintState& s, const StatementRow& row) override {
        bandLog().calls << QStringLiteral("D %1 line%2 no%3").arg(row.slipCode).arg(s.pageLine).arg(s.lineNo);
        bandLog().lines.push_back(s.line);
        prnText(2 + s.pageLine, 1, s.line.name);
    }
    void pageFooter(StatementPrintState& s, double cur, double prev) override {
        bandLog().calls << QStringLiteral("F %1 page%2 line%3 run%4 cur%5 prev%6")
                               .arg(s.dealNo)
                               .arg(s.docPage)
                               .arg(s.pageLine)
                               .arg(s.runTotal, 0, 'f', 0)
                               .arg(cur, 0, 'f', 0)
                               .arg(prev, 0, 'f', 0);
    }
    void statementEnd(StatementPrintState& s, const StatementRow&) override {
        bandLog().calls << QStringLiteral("E %1").arg(s.dealNo);
    }
    void pageSubtotals(StatementPrintState& s) override {
        bandLog().calls << QStringLiteral("S ") + s.dealNo;
    }
};

inline StatementBandFactory recordingBands() {
    return [] { return std::make_unique<RecordingBands>(); };
}
