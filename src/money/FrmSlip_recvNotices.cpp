// How the receipt window follows receipts and payments saved or deleted while it is open.
#include "common/AppState.h"
#include "common/RecordNotices.h"
#include "controls/HCText.h"
#include "controls/NoticeFollower.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "money/FrmSlip_recv.h"
#include "money/ReceiptStore.h"
#include "services/ServiceSql.h"

void FrmSlip_recv::followNotices() {
    auto heard = [this](const RecordChange&) { rereadShown(); };
    new NoticeFollower(this, {RecordKind::Receipt, RecordKind::Payment},
                       {heard, heard, [this] { rereadShown(); }});
}

void FrmSlip_recv::rereadShown() {
    try {
        // the row being changed was deleted: the window starts a new one
        if (m_mode == 2 && m_code != 0 && !ReceiptStore(mainDb()).load(m_side, m_code)) {
            SetRecvMode(1, QString());
            return;
        }
        const QString code = fbCust->code();
        if (code.isEmpty()) return;
        const Recordset rs = mainDb().query(
            QStringLiteral("SELECT curn_baln_buy, curn_baln_sale FROM customer WHERE code = ?"), {code});
        if (rs.rowCount() == 0) return;
        const double buy = rs.toDouble(0, 0);
        const double sale = rs.toDouble(0, 1);
        // an amount the user typed stays; the proposed one follows the balance
        const QString amount = htAmount->text();
        const bool proposed = amount == svc::plainNumber(panelValue(pnlPrevBaln));
        ShowPrevBalance(m_side == 1 ? sale - buy : buy - sale);
        if (m_mode == 1 && !proposed) htAmount->setText(amount);
        updateTotals();
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}
