/*
 * Keeps one stock adjustment password for each office in the options and compares entries with it.
 * stockGateOpen only compares, stockPasswordMatches also replaces an old plain value by a hash,
 * and saveStockPassword sets or clears it. Entries are put in capitals before hashing and
 * comparing, so both sides must do so.
 */
#include "money/StockAdjustPassword.h"

#include "common/AppState.h"
#include "common/Credential.h"
#include "common/messages.h"
#include "services/Options.h"

QString stockPasswordOption(int office) { return QStringLiteral("재고수정암호_") + QString::number(office); }

QString readStockPassword(int office) { return getOption(stockPasswordOption(office), QString()); }

bool stockGateOpen(const QString& stored, const QString& entry) {
    if (stored.isEmpty()) return true;
    if (entry.isEmpty()) return false;
    if (credential::isProtected(stored)) return credential::matches(stored, entry.toUpper());
    // an old plain value: compared through a throw-away hash, so in constant time
    return credential::matches(credential::protect(stored.toUpper(), 1000), entry.toUpper());
}

bool stockPasswordMatches(int office, const QString& stored, const QString& entry) {
    // An office without a password yields false here, though stockGateOpen lets it pass; callers
    // must treat that case themselves.
    if (stored.isEmpty() || entry.isEmpty() || !stockGateOpen(stored, entry)) return false;
    // Only a matching entry gets here, so hashing it keeps the same password.
    if (!credential::isProtected(stored))
        setOption(stockPasswordOption(office), credential::protect(entry.toUpper()));
    return true;
}

StockPasswordSave saveStockPassword(int office, const QString& password) {
    if (!appState().isAdmin()) {
        msgInfo(QStringLiteral("재고조정 암호는 관리자만 지정할 수 있습니다."));
        return StockPasswordSave::NotAdministrator;
    }
    // Clearing stores an empty value, which stockGateOpen takes as not locked.
    const QString value = password.isEmpty() ? QString() : credential::protect(password.toUpper());
    return setOption(stockPasswordOption(office), value) ? StockPasswordSave::Saved
                                                         : StockPasswordSave::Failed;
}
