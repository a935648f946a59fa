#include "print/engine/preview/PrepareMailView.h"

#include "common/AppState.h"
#include "db/Connection.h"
#include "print/engine/preview/FrmPrintPreview.h"

void PrepareMailView(Connection& db, FrmPrintPreview& preview, const QString& custCode,
                     const QString& subject) {
    const Recordset office = db.query(QStringLiteral("SELECT compname, email FROM office WHERE code = ?"),
                                      {appState().loginOffice});
    const Recordset cust =
        db.query(QStringLiteral("SELECT compname, email FROM customer WHERE code = ?"), {custCode});
    const bool o = office.rowCount() > 0, c = cust.rowCount() > 0;
    preview.SyncSendMailView(o ? office.text(0, 0) : QString(), o ? office.text(0, 1) : QString(),
                             c ? cust.text(0, 0) : QString(), c ? cust.text(0, 1) : QString(), subject, true);
}
