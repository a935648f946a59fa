#pragma once
// The login check against local_user, the remembered IDs of this PC and the
// login globals.
#include <QString>
#include <QStringList>

class Connection;

class LoginService {
public:
    explicit LoginService(Connection& db) : m_db(db) {}

    // Code of the active user whose login ID (any case) and password match, or an empty
    // text. A match of an old clear credential replaces it by its protected form.
    QString checkLogin(const QString& id, const QString& password);
    // True when the active user with this ID has no password yet, or there is no such user.
    bool isPasswordEmpty(const QString& id);
    // Stores a new password (protected) for the user with this code.
    bool setPassword(const QString& userCode, const QString& password);
    // Converts every clear loginpwd into the protected form; answers how many.
    int protectClearCredentials();
    // Fills the login globals of AppState from the user's row (joined with its office).
    // False when the row cannot be read: nothing falls back to the administrator.
    bool loadLoginUserInfo(const QString& userCode, const QString& loginId);
    // Whether the logged-in user may not see purchase prices: never the administrator,
    // otherwise the answer of the rights hook for "BuyPriceHide".
    static void loadBuyPriceHideRight();

    // Remembered IDs of this PC (section RecentIDs), most recent first.
    static QStringList loadRecentIDs();
    static void saveRecentID(const QString& id);

    // Key of the remembered password in the secret store.
    static QString savedPasswordKey() { return QStringLiteral("login-password"); }

private:
    Connection& m_db;
};
