/*
 * Checks and writes user records, and finds free codes for new ones. A save goes from the rights
 * check to the choice between insert, limited update and full update, then to the change notice
 * and the commit. Refusals inside the transaction are thrown as UserRefused, so they leave before
 * the commit and still tell the caller which box to focus. Deleting first looks for rows in other
 * tables that name the user.
 */
#include "master/offices/UserStore.h"

#include "common/Credential.h"
#include "common/RecordNotices.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/LoggedStatement.h"
#include "master/offices/OfficeStore.h"
#include "services/ServiceSql.h"

namespace {
// Thrown within save's transaction to leave it without a commit; focus goes into the result.
struct UserRefused {
    UserFocus focus;
};

// A place where another table may hold a user's code; label is the name shown in the refusal.
struct Probe {
    const char* table;
    const char* column;
    const char* label;
};
// The order decides which use is reported first. The table aslist appears twice because two of its
// columns hold a user code.
const Probe kProbes[] = {
    {"customer", "charge", "거래처담당자"}, {"sale", "charge", "매출전표"},
    {"buy", "charge", "매입전표"},          {"receive", "charge", "입금전표"},
    {"payment", "charge", "출금전표"},      {"ordbook_m", "ucode", "주문서"},
    {"aslist", "regucode", "AS관리"},       {"aslist", "charge", "AS관리"},
};

// Lets telephone numbers compare without their punctuation, so "02-123-4567" equals "021234567".
QString digits(const QString& s) {
    QString d;
    for (QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

// Whether a user's own record as typed differs from the stored one only where he may change
// it (mobile phone, password, PDA flag); his registration number may come back masked.
bool onlyOwnFieldsChanged(const UserRecord& t, const UserRecord& s) {
    auto same = [](const QString& a, const QString& b) { return a.trimmed() == b.trimmed(); };
    // The login ID compares without regard to case because save has already turned the typed one
    // into capitals, while the stored one may differ.
    return same(t.name, s.name) && t.loginid.compare(s.loginid.trimmed(), Qt::CaseInsensitive) == 0 &&
           t.ocode == s.ocode && t.defScode == s.defScode &&
           (same(t.serial, s.serial) || same(t.serial, maskedSerial(s.serial))) &&
           same(t.zipcode, s.zipcode) && same(t.addr1, s.addr1) && same(t.addr2, s.addr2) &&
           digits(t.telno) == digits(s.telno) && same(t.bigo, s.bigo) && t.hidden == s.hidden;
}

// load reads these columns by position, so a change in their order must be made there too.
const QString kSelect = QStringLiteral(
    "SELECT code, loginid, name, ocode, def_scode, serial, zipcode, addr1, addr2, telno, hpno, bigo, pdause, "
    "hidden"
    " FROM local_user");
}  // namespace

QString maskedSerial(const QString& serial) {
    const int dash = serial.indexOf(QLatin1Char('-'));
    // With a dash, everything up to the first digit after it stays: in "800101-1234567" the dash
    // is at 6, so 8 characters stay and 6 become stars. Without a dash the first 7 stay. A shorter
    // number comes back unchanged.
    const int keep = dash >= 0 ? dash + 2 : qMin(7, int(serial.size()));
    if (serial.size() <= keep) return serial;
    return serial.left(keep) + QString(serial.size() - keep, QLatin1Char('*'));
}

QString userRightsText() {
    return QStringLiteral(
        "사용자의 추가는 관리자만 가능하며, 사용자 정보 수정은 로그인한 사용자 본인의 정보만 수정 "
        "가능합니다.");
}

std::optional<UserRecord> UserStore::load(const QString& code) {
    const Recordset rs = m_db.query(kSelect + QStringLiteral(" WHERE code = ?"), {code});
    if (rs.rowCount() == 0) return std::nullopt;
    UserRecord r;
    r.code = rs.text(0, 0);
    r.loginid = rs.text(0, 1);
    r.name = rs.text(0, 2);
    // A NULL office or storehouse becomes 1, the same default as in a new UserRecord.
    r.ocode = rs.isNull(0, 3) ? 1 : int(rs.toInt(0, 3));
    r.defScode = rs.isNull(0, 4) ? 1 : int(rs.toInt(0, 4));
    r.serial = rs.text(0, 5);
    r.zipcode = rs.text(0, 6);
    r.addr1 = rs.text(0, 7);
    r.addr2 = rs.text(0, 8);
    r.telno = rs.text(0, 9);
    r.hpno = rs.text(0, 10);
    r.bigo = rs.text(0, 11);
    r.pdause = int(rs.toInt(0, 12));
    r.hidden = int(rs.toInt(0, 13));
    return r;
}

bool UserStore::codeExists(const QString& code) {
    // NOCASE makes "a1" and "A1" the same code.
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM local_user WHERE code = ? COLLATE NOCASE"),
                       {code})
               .toLongLong() > 0;
}

// The row with the empty code is a schema default that holds old orders' keys, no user.
int UserStore::count() {
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM local_user WHERE code <> ''")).toInt();
}

QString UserStore::nextCode(const QString& prefix) {
    int next = 0;
    if (prefix.isEmpty()) {
        // Takes the highest two-digit code plus one, so gaps are not filled: 00, 01 and 05 give
        // "06". The pattern keeps codes with letters out of the maximum. With no such code the
        // result is "01", and after 99 it falls through to the message.
        next = m_db.scalar(QStringLiteral("SELECT COALESCE(MAX(CAST(code AS INTEGER)), 0) + 1 FROM local_user"
                                          " WHERE code GLOB '[0-9][0-9]'"))
                   .toInt();
        if (next <= 99) return QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
    } else {
        // Works the same way on the digit after the prefix: with A1 and A3 stored, "A" gives "A4".
        // After A9 no code is left, because the number would need a third character.
        next = m_db.scalar(QStringLiteral("SELECT COALESCE(MAX(CAST(substr(code, 2, 1) AS INTEGER)), 0) + 1"
                                          " FROM local_user WHERE length(code) = 2 AND substr(code, 1, 1) = ?"
                                          " AND substr(code, 2, 1) GLOB '[0-9]'"),
                           {prefix.left(1)})
                   .toInt();
        if (next <= 9) return prefix.left(1) + QString::number(next);
    }
    msgInfo(QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.(local_user.code)"));
    return QString();
}

UserSaveResult UserStore::save(const UserRecord& input, const UserSaveContext& ctx) {
    const bool edit = ctx.mode == 2;
    const bool admin = isAdminCode(ctx.loginUserCode);
    UserSaveResult out;
    UserRecord r = input;
    // The trimmed, capital form is what gets compared and stored, and the result hands it back to
    // the caller even when the save is refused.
    r.loginid = r.loginid.trimmed().toUpper();
    out.record = r;
    // Someone other than the administrator gets past here only when editing his own code. An empty
    // code is refused for everyone.
    if ((!admin && (!edit || r.code != ctx.loginUserCode)) || r.code.isEmpty()) {
        msgInfo(userRightsText());
        return out;
    }
    // the administrator's row, and any row of someone else than the administrator, changes
    // only in the mobile phone, the password and the PDA flag
    const bool limited = edit && (!admin || isAdminCode(r.code));
    // The updates use this only when a password was typed; the insert stores it in any case.
    const QString pwd = credential::protect(r.newPassword);
    try {
        Transaction t(m_db);
        // The administrator's own row is not compared: his edits to other fields are not refused,
        // but the limited update does not write them.
        if (limited && !admin) {
            const std::optional<UserRecord> stored = load(r.code);
            if (!stored || !onlyOwnFieldsChanged(r, *stored)) {
                msgInfo(userRightsText());
                throw UserRefused{UserFocus::None};
            }
        }
        // Blank login IDs may repeat. A limited update does not write the ID and needs no check.
        // An edit leaves its own row out of the count; a new record passes U+0000 instead of a
        // code, so that no user is left out.
        if (!limited && !r.loginid.isEmpty() &&
            m_db.scalar(
                    QStringLiteral("SELECT COUNT(*) FROM local_user WHERE UPPER(loginid) = ? AND code <> ?"),
                    {r.loginid, edit ? r.code : QString(QChar(0))})
                    .toLongLong() > 0) {
            msgInfo(QStringLiteral("『") + r.loginid + QStringLiteral("』는 이미 존재하는 아이디입니다."));
            throw UserRefused{UserFocus::LoginId};
        }
        // Only a new record can collide; in an edit the code is the key of the row to update.
        if (!edit && codeExists(r.code)) {
            msgInfo(existingCodeText(r.code));
            throw UserRefused{UserFocus::Code};
        }
        int n = 0;
        if (!edit) {
            // The last argument gives the zero-based positions of the values to hide in the log: 3
            // is the password and 6 the registration number. It must follow any change in the
            // value list.
            n = execLogged(
                m_db,
                QStringLiteral("INSERT INTO local_user (code, loginid, name, loginpwd, ocode, def_scode,"
                               " serial, zipcode, addr1, addr2, telno, hpno, bigo, pdause, hidden)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {r.code, r.loginid, r.name, pwd, r.ocode, r.defScode, r.serial, r.zipcode, r.addr1, r.addr2,
                 r.telno, r.hpno, r.bigo, r.pdause, r.hidden},
                {3, 6});
        } else if (limited) {
            QString sql = QStringLiteral("UPDATE local_user SET hpno = ?, pdause = ?");
            QVariantList params{r.hpno, r.pdause};
            // An empty password box leaves the stored password as it is.
            if (!r.newPassword.isEmpty()) {
                sql += QStringLiteral(", loginpwd = ?");
                params << pwd;
            }
            n = execLogged(m_db, sql + QStringLiteral(" WHERE code = ?"), params << r.code, {2});
        } else {
            QString sql = QStringLiteral(
                "UPDATE local_user SET name = ?, loginid = ?, ocode = ?, def_scode = ?, serial = ?, zipcode "
                "= ?,"
                " addr1 = ?, addr2 = ?, telno = ?, hpno = ?, bigo = ?, pdause = ?, hidden = ?");
            QVariantList params{r.name,  r.loginid, r.ocode, r.defScode, r.serial, r.zipcode, r.addr1,
                                r.addr2, r.telno,   r.hpno,  r.bigo,     r.pdause, r.hidden};
            // Position 4 is the registration number in the list above.
            QSet<int> secret{4};
            if (!r.newPassword.isEmpty()) {
                sql += QStringLiteral(", loginpwd = ?");
                // The size before the append is the index the password is about to get: 13, after
                // the thirteen values 0 to 12.
                secret << int(params.size());
                params << pwd;
            }
            n = execLogged(m_db, sql + QStringLiteral(" WHERE code = ?"), params << r.code, secret);
        }
        // No row changed, for example because the user was deleted after the dialog loaded him.
        if (n == 0) {
            msgInfo(notSavedText());
            throw UserRefused{UserFocus::None};
        }
        // The change is noted before the commit, while the transaction is still open.
        t.saved(RecordKind::User, r.code, edit ? ChangeMode::Edited : ChangeMode::Added);
        t.commit();
    } catch (const UserRefused& e) {
        out.focus = e.focus;
        return out;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgInfo(notSavedText());
        return out;
    }
    out.saved = true;
    return out;
}

bool UserStore::remove(const QString& code, const QString& loginUserCode) {
    if (!isAdminCode(loginUserCode)) {
        msgInfo(userRightsText());
        return false;
    }
    // Not even the administrator can delete his own row or the one with the empty code.
    if (isAdminCode(code) || code.isEmpty()) {
        msgInfo(systemRecordText());
        return false;
    }
    try {
        Transaction t(m_db);
        for (const Probe& p : kProbes) {
            // A table or column that this database does not have cannot name the user, so it is
            // passed over.
            if (!m_db.columnExists(QLatin1String(p.table), QLatin1String(p.column))) continue;
            // One row is enough, hence LIMIT 1; the scalar is valid only when a row was found.
            // Table and column names cannot be bound and come from kProbes, while the code is
            // bound.
            if (m_db.scalar(QStringLiteral("SELECT 1 FROM ") + QLatin1String(p.table) +
                                QStringLiteral(" WHERE ") + QLatin1String(p.column) +
                                QStringLiteral(" = ? LIMIT 1"),
                            {code})
                    .isValid()) {
                msgInfo(inUseRefusalText(QString::fromUtf8(p.label)));
                return false;
            }
        }
        // When no user row was deleted, the method returns before the menu rights are touched.
        if (execLogged(m_db, QStringLiteral("DELETE FROM local_user WHERE code = ?"), {code}) == 0) {
            msgWarn(notDeletedText());
            return false;
        }
        // The count is not looked at, since a user may have no menu rights at all.
        execLogged(m_db, QStringLiteral("DELETE FROM priv_menu WHERE ucode = ?"), {code});
        t.removed(RecordKind::User, code);
        t.commit();
    } catch (const DbError& e) {
        showErrorInfo(notDeletedText(), e);
        return false;
    }
    return true;
}
