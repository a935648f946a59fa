/*
 * Checks a login against local_user and turns the matching user into the login globals. A login
 * takes two steps: checkLogin yields a user code, then loadLoginUserInfo reads that user's row
 * into the shared AppState and ends with the purchase-price right, which is worked out from the
 * state just filled. Passwords are stored through credential::protect. The recent IDs are kept in
 * the settings and do not touch the database.
 */
#include "shell/LoginService.h"

#include "common/AppState.h"
#include "common/Credential.h"
#include "common/Settings.h"
#include "db/Connection.h"
#include "services/Authority.h"

QString LoginService::checkLogin(const QString& id, const QString& password) {
    const Recordset rs = m_db.query(
        QStringLiteral("SELECT code, loginpwd FROM local_user WHERE UPPER(loginid) = UPPER(?) AND hidden = 0 "
                       "ORDER BY code"),
        {id.trimmed()});
    // The ID is compared without case, so several rows can match. The first in code order whose
    // password fits wins, and a mismatch only moves on to the next row.
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString stored = rs.text(r, 1);
        if (!credential::matches(stored, password)) continue;
        QString code = rs.text(r, 0);
        if (!stored.isEmpty() && !credential::isProtected(stored)) setPassword(code, password);
        return code;
    }
    return QString();
}

bool LoginService::isPasswordEmpty(const QString& id) {
    // Looks only at the lowest code when users share an ID, while checkLogin tries each of them.
    const QVariant v = m_db.scalar(
        QStringLiteral("SELECT loginpwd FROM local_user WHERE UPPER(loginid) = UPPER(?) AND hidden = 0 "
                       "ORDER BY code LIMIT 1"),
        {id.trimmed()});
    return v.toString().isEmpty();
}

// Success means exactly one row changed, so an unknown code answers false.
bool LoginService::setPassword(const QString& userCode, const QString& password) {
    return m_db.exec(QStringLiteral("UPDATE local_user SET loginpwd = ? WHERE code = ?"),
                     {credential::protect(password), userCode}) == 1;
}

int LoginService::protectClearCredentials() {
    const Recordset rs = m_db.query(QStringLiteral(
        "SELECT code, loginpwd FROM local_user WHERE loginpwd IS NOT NULL AND loginpwd <> ''"));
    int n = 0;
    // The conversions are committed together after the loop. Values already protected are skipped
    // and not counted.
    Transaction t(m_db);
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString stored = rs.text(r, 1);
        if (credential::isProtected(stored)) continue;
        m_db.exec(QStringLiteral("UPDATE local_user SET loginpwd = ? WHERE code = ?"),
                  {credential::protect(stored), rs.text(r, 0)});
        ++n;
    }
    t.commit();
    return n;
}

bool LoginService::loadLoginUserInfo(const QString& userCode, const QString& loginId) {
    // The LEFT JOIN keeps a user whose office row is missing.
    const Recordset rs =
        m_db.query(QStringLiteral("SELECT u.code, u.ocode, u.name, b.compname, u.def_scode FROM local_user u "
                                  "LEFT JOIN office b ON u.ocode = b.code WHERE u.code = ? AND u.hidden = 0"),
                   {userCode});
    if (rs.rowCount() < 1) return false;
    AppState& s = appState();
    s.loginUserId = loginId.trimmed();
    s.loginUserCode = rs.text(0, 0);
    const qint64 office = rs.toInt(0, 1);
    // An office code of 0 or below becomes office 1.
    s.loginOffice = office > 0 ? int(office) : 1;
    s.loginUserName = rs.text(0, 2);
    s.companyName = rs.text(0, 3);
    s.loginStorehouse = int(rs.toInt(0, 4));
    loadBuyPriceHideRight();
    return true;
}

void LoginService::loadBuyPriceHideRight() {
    AppState& s = appState();
    s.options.hideBuyPrice.set(!s.isAdmin() && passAuthority(QStringLiteral("BuyPriceHide"),
                                                             QStringLiteral("매입가 숨김(특정화면)")));
}

QStringList LoginService::loadRecentIDs() {
    QStringList ids;
    // Reads keys 1, 2, 3 and so on up to the first empty one, so entries after a gap are not seen.
    for (int n = 1;; ++n) {
        const QString v = getSetting(QStringLiteral("RecentIDs"), QString::number(n));
        if (v.isEmpty()) break;
        ids << v;
    }
    return ids;
}

void LoginService::saveRecentID(const QString& id) {
    const QString section = QStringLiteral("RecentIDs");
    QStringList ids = loadRecentIDs();
    if (!ids.isEmpty() && ids.first() == id) return;
    // Moves a known ID to the front: with A, B, C stored, saving C writes C, A, B. The list never
    // gets shorter, so no old key is left behind. The comparison minds case.
    const int found = ids.indexOf(id);
    if (found >= 0) ids.removeAt(found);
    ids.prepend(id);
    for (int i = 0; i < ids.size(); ++i) saveSetting(section, QString::number(i + 1), ids.at(i));
}
