// The tax invoice window's electronic issue: the maker's service ("전자발행(구)") or the relay
// ("전자발행(신) F8"), with the checks before making, the making, the sending and the take-back.
#include "common/messages.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "etax/ETaxDB.h"
#include "etax/ETaxRelay.h"
#include "etax/ETaxServer.h"
#include "grid/SpreadGrid.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"
#include "taxinvoice/issue/TaxIssueGrid.h"
#include "taxinvoice/sending/MakersServiceSending.h"
#include "taxinvoice/sending/RelaySending.h"

using tax::Col;
using tax::col;

namespace {
// The questions as message boxes; the service windows through the window registry.
class SendQuestions : public ETaxQuestions {
public:
    void info(const QString& text, const QString& title) override { msgInfo(text, title); }
    void warn(const QString& text) override { msgWarn(text); }
    bool ask(const QString& text, const QString& title, bool defaultYes) override {
        return msgAsk(text, title, defaultYes) == MsgYes;
    }
    // Picks the window by membership: sign-in for an office that has joined, joining for one that
    // has not. Both get the registration number and the name.
    void signIn(bool joined, const QString& regNo, const QString& name) override {
        windowRegistry().open(joined ? QStringLiteral("FrmETaxLogin") : QStringLiteral("FrmETaxJoin"),
                              {regNo, name});
    }
    void showRelayManage() override {
        // If the registry does not open the window itself, it is created here and brought to the
        // front by hand. A null from create ends the attempt quietly.
        if (!windowRegistry().open(QStringLiteral("FrmTrusBill_Manage"))) {
            if (QWidget* w = windowRegistry().create(QStringLiteral("FrmTrusBill_Manage"))) {
                w->show();
                w->activateWindow();
            }
        }
    }
};
}  // namespace

// Relies on sent having come from rows(), so that sent[r - 1] belongs to grid row r. The state and
// both numbers go into the cells and into m_rows, or the two would differ at the next read.
void FrmPrn_tax::writeSentCells(const std::vector<TaxIssueRow>& sent) {
    for (int r = 1; r <= spList->maxRows() && size_t(r) <= sent.size(); ++r) {
        const TaxIssueRow& row = sent[size_t(r - 1)];
        if (row.kind != TaxIssueRow::Kind::Line) continue;
        spList->setText(col(Col::State), r, row.state);
        spList->setText(col(Col::ETaxNo1), r, row.etaxNo1);
        spList->setText(col(Col::ETaxNo2), r, row.etaxNo2);
        const int i = taxIssueRowIndex(*spList, r, m_rows);
        if (i >= 0) {
            m_rows[size_t(i)].state = row.state;
            m_rows[size_t(i)].etaxNo1 = row.etaxNo1;
            m_rows[size_t(i)].etaxNo2 = row.etaxNo2;
        }
    }
}

// Checks, makes, sends and, on failure, takes back, through either service. True means that the
// sending succeeded; the caller then looks at m_bPrnSupplierCopy to decide about the paper.
bool FrmPrn_tax::IssueElectronically(int result, int office, bool issued) {
    ETaxRunSettings settings = loadETaxRunSettings(office, issued);
    settings.helpDeskTel = etaxHelpDeskTel();
    SendQuestions q;
    // Either service may be null. Just the one that result asks for has to exist, and its absence
    // ends the run before anything is made.
    ETaxDB* remote = etaxDb();
    ETaxRelay* relay = relayService();
    if ((result == FrmPrn_taxopt::MakersService && !remote) || (result == FrmPrn_taxopt::Relay && !relay))
        return false;
    std::vector<TaxIssueRow> list = rows();
    if (result == FrmPrn_taxopt::MakersService) {
        // The checks run on the rows as listed, before the making, so a refusal here has no
        // invoices to undo.
        MakersServiceSending before(mainDb(), *remote, list, settings, q);
        if (!before.ETax_ST2_Validate()) return false;
    } else {
        RelaySending before(mainDb(), *relay, list, settings, q);
        if (!before.ETax2_ST2_Validate()) return false;
    }
    // A reissue skips the making, as its rows already carry their codes.
    if (!issued && !MakeTaxInvoices(result)) {
        CancelTaxListNo();
        return false;
    }
    // Read again because MakeTaxInvoices has put the new codes into the grid; the earlier copy
    // still shows those rows as unissued.
    list = rows();
    bool ok = false;
    if (result == FrmPrn_taxopt::MakersService) {
        MakersServiceSending send(mainDb(), *remote, list, settings, q);
        ok = send.ETax_ST1_Main();
        // Written before ok is looked at, so rows sent ahead of a failure show their state.
        // CancelTaxListNo reads its rows from the grid and needs these marks there.
        writeSentCells(list);
        m_bETaxSent = send.sent();
        m_bPrnSupplierCopy = send.supplierCopy();
        if (!ok) {
            // an invoice already sent keeps its record and marks
            if (!issued) CancelTaxListNo();
            Refresh();
            return false;
        }
    } else {
        // A new run uses the count left by MakeTaxInvoices. A reissue made nothing, so its ticked
        // invoices are counted instead.
        const int count = issued ? tickedInvoiceCount(list) : m_iTaxCount;
        if (msgAsk(QStringLiteral("총 [ ") + QString::number(count) +
                       QStringLiteral(" ]건 의 전자계산서가 발행됩니다. 계속하시겠습니까?"),
                   QString(), true) != MsgYes) {
            // The invoices were made before this question, so a no has to take them back; for a
            // reissue there is nothing to undo.
            if (!issued) CancelTaxListNo();
            return false;
        }
        RelaySending send(mainDb(), *relay, list, settings, q);
        ok = send.ETax2_ST1_Main();
        // As with the other service, the marks have to be in the grid before any take-back.
        writeSentCells(list);
        m_bETaxSent = send.sent();
        m_bPrnSupplierCopy = send.supplierCopy();
        if (!ok) {
            if (!issued) CancelTaxListNo();
            return false;
        }
    }
    // With a supplier copy to come, the reload is left to PrintTaxInvoices, which still reads the
    // run's rows from the grid.
    if (!m_bPrnSupplierCopy) Refresh();
    return true;
}
