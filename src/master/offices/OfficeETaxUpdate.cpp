/*
 * Carries a saved office's company data over to its e-tax member row. It passes a chain of early
 * exits, from set-up through membership and the user's consent to the password, and only then
 * sends the update, with the registration number as the key throughout.
 */
#include "master/offices/OfficeETaxUpdate.h"

#include "common/messages.h"
#include "controls/windows/WindowRegistry.h"
#include "etax/ETaxDB.h"
#include "etax/ETaxMembers.h"
#include "etax/ETaxServer.h"

void updateETaxMember(const OfficeRecord& saved) {
    ETaxDB* db = etaxDb();
    // a PC without the service's server asks nothing
    if (!db || loadETaxServerSettings().host.isEmpty()) return;
    const QString number = saved.compsn;
    if (!db->isJoinedMember(number)) return;
    if (msgAsk(QStringLiteral("전자계산서 구형의 사업장 정보도 방금 수정한 정보로 변경하시겠습니까?") +
               QStringLiteral("\r\n\r\n") +
               QStringLiteral(
                   "(국세청과 연동되는 전자계산서 신형은 트러스빌 홈페이지에서 직접수정해야 합니다.)")) !=
        MsgYes)
        return;
    // The password window's own answer is not used: the number is tested again after it, so
    // closing the window without passing ends the update here.
    if (!db->isPassMember(number)) {
        windowRegistry().open(QStringLiteral("FrmETaxLogin"), {number, saved.compname});
        if (!db->isPassMember(number)) return;
    }
    ETaxMemberCompany c;
    c.name = saved.compname;
    c.chief = saved.ceoname;
    c.addr1 = saved.addr1;
    c.addr2 = saved.addr2;
    c.status = saved.status;
    c.item = saved.item;
    c.email = saved.email;
    c.tel = saved.telno1;
    // Zero covers both unchanged data and a failed update, so the message names both.
    if (updateMemberCompany(*db, number, c) == 0)
        msgInfo(QStringLiteral("수정된 내용이 없거나, 수정도중 오류가 발생했습니다."));
}
