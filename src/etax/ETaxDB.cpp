#include "etax/ETaxDB.h"

namespace {
ETaxDB* g_client = nullptr;
}

ETaxDB* etaxDb() { return g_client; }

void setETaxDb(ETaxDB* client) { g_client = client; }

bool deleteSentInvoice(qint64 idx, const QString& supplierRegNo) {
    if (!g_client || idx <= 0) return false;
    // only the sender's own record: the registration number is kept without dashes there
    return g_client->execute(QStringLiteral("DELETE FROM bill_publish WHERE idx = ? AND from_companynum = ?"),
                             {idx, QString(supplierRegNo).remove(QLatin1Char('-')).trimmed()}) > 0;
}
