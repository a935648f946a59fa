/*
 * Answers whether a right may be used by upper-casing the key and testing it in order against the
 * schedule key, the price-hiding keys and the administrator list. A key that matches none of them
 * is granted. The schedule key with mode 1 or 2 is a command too, as it sets the state before
 * answering.
 */
#include "services/Authority.h"

#include <QStringList>

#include "common/AppState.h"
#include "common/messages.h"
#include "services/SchedulePrivacy.h"

namespace {
// Held in upper case because both lookups upper-case the key first; a mixed-case entry would never
// match.
const QStringList& adminOnlyKeys() {
    static const QStringList keys = {
        QStringLiteral("FRMTOOL_LOCKMON"),
        QStringLiteral("FRMTOOL_CLEARALL"),
        QStringLiteral("FRMTOOL_CLEARPART"),
        QStringLiteral("FRMTOOL_REPAIR"),
        QStringLiteral("FRMTOOL_IMPDATA"),
        QStringLiteral("FRMOPTIONS"),
        QStringLiteral("FRMNTSETUP"),
        kRightBackup.toUpper(),
        kRightRestore.toUpper(),
        kRightUpdate.toUpper(),
    };
    return keys;
}
}  // namespace

QString adminOnlyRightText() { return QStringLiteral("관리자만 사용할 수 있는 기능입니다."); }

bool isAdminOnlyRight(const QString& key) { return adminOnlyKeys().contains(key.toUpper()); }

bool passAuthority(const QString& key, const QString& caption, int mode, const QString& text, bool, int,
                   bool) {
    Q_UNUSED(caption);
    const QString k = key.toUpper();
    if (k == QLatin1String("SCHEDULECLOSED")) {
        // mode 0 asks for the user in text; 1 opens and 2 closes the logged-in user's entries
        if (mode == 1 || mode == 2) {
            // The answer is the new state: mode 2 gives true, mode 1 gives false.
            setScheduleClosed(appState().loginUserCode, mode == 2);
            return mode == 2;
        }
        return scheduleClosedFor(text.isEmpty() ? appState().loginUserCode : text);
    }
    if (k == QLatin1String("BUYPRICEHIDE") || k == QLatin1String("SALESUMHIDE")) return false;
    if (adminOnlyKeys().contains(k) && !appState().isAdmin()) {
        msgWarn(adminOnlyRightText());
        return false;
    }
    return true;
}
