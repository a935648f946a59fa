/*
 * Shows a pass's trapped database failures and lets passes read without handling exceptions:
 * readRows shows the DbError itself and returns a default Recordset, so no DbError reaches its
 * caller.
 */
#include "tools/repair/PassSupport.h"

#include "common/messages.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "services/ServiceSql.h"
#include "tools/repair/RepairPasses.h"

void repair::showPassError(const DbError& e, const char* pass) {
    showTrappedError(e, QString::fromLatin1(pass), QString::fromLatin1(kWhere));
}

Recordset repair::readRows(const char* pass, const QString& sql, const QVariantList& params) {
    try {
        return mainDb().query(sql, params);
    } catch (const DbError& e) {
        showPassError(e, pass);
        return {};
    }
}

QString repair::logNumber(double v) { return svc::plainNumber(v); }
