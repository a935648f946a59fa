#pragma once
// The print run: from the chosen rows of the statement list to printed statements. The options
// question, the window's own commands and the preview stand behind StatementRunUi, so the run
// itself needs no window. Numbers are given only when the stored layout has its bands and a
// printer (or the PDF printer) can take the job.
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "print/statements/StatementList.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementNumbering.h"

class Connection;
class PrnOutput;

class StatementRunUi {
public:
    virtual ~StatementRunUi() = default;
    // The options dialog prepared for the run; its Result (0 cancel, 1 print, 2 number only, 9 delete).
    virtual int askOptions(bool issuedView, bool sample, bool transfer, bool purchase) = 0;
    // The window's delete command of issued numbers.
    virtual void deleteIssued() = 0;
    virtual void requery() = 0;
    virtual void focusList() = 0;
    // Shows the preview of what draw puts on its paper; true when its print command was chosen.
    // mailCustomer not empty: the preview offers the statement by e-mail to that customer.
    virtual bool preview(const std::function<void(PrnOutput*)>& draw, const QString& mailCustomer,
                         const QString& mailSubject) = 0;
};

struct StatementRunRequest {
    std::vector<StatementRow>* rows = nullptr;  // the list model; numbering writes its numbers
    int chosen = 0;                             // the ticked-row count
    bool issuedView = false;
    bool sample = false;
    bool purchase = false;
    TransferCodes transfer;
    QString periodFrom, periodTo;
    NumberingContext numbering;
};

class StatementRun {
public:
    StatementRun(Connection& db, StatementRunUi& ui) : m_db(db), m_ui(ui) {}
    // False when nothing was chosen or the dialog was cancelled (or the run refused), else true.
    bool runDealListPrint(StatementRunRequest& req);

    // Where the printing goes: nullptr the printer; tests and measuring lend a recording printer.
    PrnOutput* printerTarget = nullptr;
    // Kept between runs of one window; a transfer's sending storehouse is set by its caller.
    QString sealPath;
    QImage seal;
    int supplierOffice = 0;
    QVariantMap supplier;
    QVariantMap transferSupplier, transferRecipient;
    // The window's "매출가변동인쇄", read when it opened.
    int priceChangeMark = 0;
    // The window's "POS영수증BOLD", read when it opened.
    bool receiptBold = false;
    // What the last run printed (statements and documents on the printer).
    StatementLoopResult printed;

    // The seal picture of the path (QImageReader); a missing file keeps the picture before.
    void LoadSealImg();
    // A printer or the PDF printer can take a job with the statement printer setting.
    static bool printerCanTakeJob(const QString& printerSetting);

private:
    StatementPrintState stateFor(const StatementRunRequest& req, const StatementRunSettings& set) const;
    Connection& m_db;
    StatementRunUi& m_ui;
};
