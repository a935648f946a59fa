/*
 * Lists the offices for a selector and lets a registration number through to a remote action once
 * it has passed the service password. Each entry is one text, number first, and the chosen number
 * and name are cut out of it again at the first word. The gate reads the member state, opens the
 * password or join window when needed and then reads the state again.
 */
#include "etax/ownservice/MemberGate.h"

#include <QComboBox>

#include "common/KoreanText.h"
#include "common/messages.h"
#include "controls/windows/WindowRegistry.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "etax/ETaxDB.h"

void fillETaxOffices(QComboBox& box, const QString& where) {
    box.clear();
    try {
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT code, compname, compsn FROM office ORDER BY compname"));
        for (int r = 0; r < rs.rowCount(); ++r)
            box.addItem(rs.text(r, 2) + QLatin1Char(' ') + rs.text(r, 1), rs.value(r, 0));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("FillBPlaceLocal"), QStringLiteral("Form ") + where);
    }
    if (box.count() > 0) box.setCurrentIndex(0);
}

QString chosenRegNo(const QComboBox& box) { return firstWord(box.currentText()); }

QString chosenCompanyName(const QComboBox& box) { return afterFirstWord(box.currentText()); }

bool passSupplierGate(const QString& regNo, const QString& companyName, NotJoined notJoined) {
    ETaxDB* db = etaxDb();
    if (!db) return false;
    if (db->isPassMember(regNo)) return true;
    if (db->isJoinedMember(regNo)) {
        windowRegistry().open(QStringLiteral("FrmETaxLogin"), {regNo, companyName});
    } else if (notJoined == NotJoined::Tell) {
        msgInfo(QStringLiteral("전자계산서에 가입되지 않은 사업장입니다.") + QStringLiteral("\r\n") + regNo);
        return false;
    } else {
        if (msgAsk(QStringLiteral("아직 전자계산서에 가입되지 않은 사업장입니다.") +
                       QStringLiteral("\r\n\r\n") + QStringLiteral("지금 가입하시겠습니까?"),
                   QString(), false) != MsgYes)
            return false;
        windowRegistry().open(QStringLiteral("FrmETaxJoin"), {regNo, companyName});
    }
    // The opener's result is not used: the state is asked again, so a window closed without
    // success gives false.
    return db->isPassMember(regNo);
}
