/*
 * Carries one print request from the user's answer to the printed statements. The form and the
 * printer are checked first, then numbers are issued or a reprint's receipts stamped, then seal
 * and supplier are refreshed, and only then does an optional preview and the paper run follow.
 * Seal and supplier are kept in the object between runs, and stateFor copies them into the print
 * state, so they must be up to date before it is called. Once numbers are given, a clash with
 * another issue or a refused preview has to give them back.
 */
#include "print/statements/StatementRun.h"

#include <QDate>
#include <QDir>

#include "common/AppState.h"
#include "common/Dates.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/PrnSeal.h"
#include "print/statements/StatementBands.h"
#include "print/statements/StatementKinds.h"

namespace {
// Column names are lower-cased because the map's keys are case-sensitive and the layouts ask for
// names like "compname". An unknown office gives an empty map, which the caller tests for.
QVariantMap officeRow(Connection& db, int office) {
    const Recordset rs = db.query(QStringLiteral("SELECT * FROM office WHERE code = ?"), {office});
    QVariantMap m;
    if (rs.rowCount() == 0) return m;
    for (int c = 0; c < rs.columnCount(); ++c) m.insert(rs.columns().at(c).toLower(), rs.value(0, c));
    return m;
}
}  // namespace

bool StatementRun::printerCanTakeJob(const QString& printerSetting) {
    return prnPrinterCanTakeJob(printerSetting);
}

// Works from the sealPath member, so the path has to be stored before the call.
void StatementRun::LoadSealImg() { prnLoadSealImage(sealPath, seal, QStringLiteral("FrmPrn_sale")); }

StatementPrintState StatementRun::stateFor(const StatementRunRequest& req,
                                           const StatementRunSettings& set) const {
    StatementPrintState s;
    s.set = set;
    s.opt = StatementLoopOptions::fromProgram();
    s.layout = set.layout;
    s.purchase = req.purchase;
    s.sample = req.sample;
    s.transfer = req.transfer.active();
    s.table = req.numbering.table;
    s.moneyTable = req.numbering.moneyTable;
    s.periodFrom = req.periodFrom;
    s.periodTo = req.periodTo;
    s.today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    s.supplier = s.transfer ? transferSupplier : supplier;
    // Only a transfer has its recipient fixed for the whole run; otherwise the customer is left
    // unset here.
    if (s.transfer) s.customer = transferRecipient;
    // With the seal switched off the state gets a null image, while the loaded one is kept for a
    // later run.
    s.seal = set.printSeal ? seal : QImage();
    s.priceChangeMark = priceChangeMark;
    s.receiptBold = receiptBold;
    return s;
}

// False means the run stopped at the choice of rows, options or form. True does not mean that
// paper came out: it is also returned after a deletion, a missing printer, a number clash or a
// refused preview.
bool StatementRun::runDealListPrint(StatementRunRequest& req) {
    if (req.chosen == 0) {
        msgInfo(QStringLiteral("발행할 자료가 선택되지 않았습니다."));
        m_ui.focusList();
        return false;
    }
    // Printing is the answer when the options dialog is skipped by setting.
    int answer = 1;
    if (!statementSettingOn(stmtset::skipOptions))
        answer = m_ui.askOptions(req.issuedView, req.sample, req.transfer.active(), req.purchase);
    if (answer == 0) return false;
    if (answer == 9) {
        m_ui.deleteIssued();
        return true;
    }
    const StatementRunSide side{req.purchase, req.sample, appState().options.businessType()};
    StatementRunSettings set = loadStatementRunSettings(side);
    std::unique_ptr<StatementBandSet> bands = makeStatementBands(set.layout);
    if (answer == 1) {
        // checked before any number is given
        if (!bands) {
            msgInfo(
                QStringLiteral("선택된 명세표 양식은 이 프로그램에서 인쇄할 수 없습니다.\r\n"
                               "[인쇄설정]에서 다른 용지를 선택하세요."));
            return false;
        }
        // The installed printer matters only when no output target has been set.
        if (printerTarget == nullptr && !printerCanTakeJob(set.printerName)) {
            msgInfo(QStringLiteral("시스템에 설치된 프린터를 찾을 수 없습니다."));
            return true;
        }
    }
    StatementNumbering numbering(m_db, req.numbering);
    // Rows from the issued view already have numbers, so only their receipts are stamped; other
    // rows get their numbers here.
    if (req.issuedView) {
        numbering.stampReprintReceipts(*req.rows);
    } else if (numbering.issue(*req.rows).takenElsewhere) {
        // the list is stale: this run's numbers go back and the list is read again, nothing printed
        numbering.cancel(*req.rows);
        m_ui.requery();
        return true;
    }
    // Answer 2 issues without printing; the list is read again so that it shows the new numbers.
    if (answer == 2) {
        m_ui.requery();
        return true;
    }
    // seal and supplier, reloaded only when their setting changed
    const QString path = getStampImagePath(1);
    if (path != sealPath) {
        sealPath = path;
        LoadSealImg();
    }
    // A transfer takes its own supplier record and leaves the kept office untouched. If the office
    // is not found, the message appears and the run goes on with an empty supplier.
    if (!req.transfer.active() && set.supplierOffice != supplierOffice) {
        supplierOffice = set.supplierOffice;
        supplier = officeRow(m_db, supplierOffice);
        if (supplier.isEmpty()) msgInfo(QStringLiteral("공급자정보를 구할수 없습니다."));
    }
    const bool previewed = !set.toPrinter && statementKind(set.layout).preview;
    StatementPrintState state = stateFor(req, set);
    if (previewed) {
        QString mailCustomer;
        // For these layouts the mail customer is that of the first ticked slip line; balance rows
        // are passed over. Other layouts hand the preview an empty code.
        if (set.layout == 2 || set.layout == 3 || set.layout == 7 || set.layout == 8) {
            for (const StatementRow& r : *req.rows)
                if (r.ticked && r.kind == StatementRow::Kind::Line) {
                    mailCustomer = r.ccode;
                    break;
                }
        }
        const QString subject = QStringLiteral("[") + appState().companyName + QStringLiteral("]거래명세서");
        const bool ok =
            m_ui.preview([&](PrnOutput* paper) { printStatements(m_db, state, *bands, *req.rows, paper); },
                         mailCustomer, subject);
        if (!ok) {
            // Only numbers given in this run are taken back; a reprint keeps those it had.
            if (!req.issuedView) numbering.cancel(*req.rows);  // a first issue taken back
            return true;
        }
        // The preview has already printed through this state, and the bands change it as they go,
        // pageLine and the line record among them. A new one lets the paper run start clean.
        state = stateFor(req, set);
    }
    printed = printStatements(m_db, state, *bands, *req.rows, printerTarget);
    m_ui.requery();
    return true;
}
