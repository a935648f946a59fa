/*
 * Returns without touching the combo when there is one office or passAuthority grants the right;
 * otherwise it shows the notice, then selects the login office in the combo and disables it.
 */
#include "reports/stock/StockOfficeRight.h"

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "services/Authority.h"

void applyOtherOfficeStockRight(HCCombo& office) {
    const AppState& a = appState();
    if (a.options.officeCount() <= 1 ||
        passAuthority(QStringLiteral("AllOfficeStockView"), QStringLiteral("타사업장 재고조회")))
        return;
    const QString skip = QStringLiteral("재고조회 권한설명");
    // A stored "1" skips the question altogether; otherwise only the answer 6 stores it, and after
    // another answer the notice comes again next time.
    if (getSetting(QStringLiteral("MSGSKIP"), skip) != QLatin1String("1") &&
        msgAsk(QStringLiteral("현재 로그인한 사용자(") + a.loginUserName +
                   QStringLiteral(")는 다른 사업장의 재고조회권한이 없습니다.\r\n"
                                  "권한설정은 관리자로 로그인 후 메뉴 [기초등록]-[사용자(직원)관리]에서\r\n"
                                  "권한항목중 [타사업장 재고조회]에 체크하세요.\r\n\r\n"
                                  "다음부터 이메시지를 숨길까요?"),
               QStringLiteral("조회권한 알림")) == 6)
        saveSetting(QStringLiteral("MSGSKIP"), skip, QStringLiteral("1"));
    office.FindCODE(QString::number(a.loginOffice), true);
    office.setEnabled(false);
}
