/*
 * Turns the number of a help mark into its fixed Korean text. Each text is built on the call from
 * UTF-8 literals, and its paragraphs are joined by a blank line in CR LF form. Nothing is kept
 * between calls.
 */
#include "master/customers/CustomerHelp.h"

#include <QStringList>

QString customerHelpText(int mark) {
    // The separator goes between paragraphs only, so a single paragraph comes back unchanged, with
    // no line break at its end.
    auto paragraphs = [](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* s : l) out << QString::fromUtf8(s);
        return out.join(QStringLiteral("\r\n\r\n"));
    };
    switch (mark) {
        case 1:
            // The third paragraph holds its own single CR LF breaks: the numbered choices stay on
            // adjacent lines while the paragraphs around them are a blank line apart.
            return paragraphs(
                {"『미수금 인쇄』란?", "거래명세표 발행시 미수금란에 금액인쇄 여부를 설정합니다.",
                 "1. 기본설정: 인쇄시 옵션창에서 설정한 대로 적용합니다.\r\n"
                 "2. 항상인쇄: 인쇄시 옵션창의 설정과 상관없이 무조건 인쇄합니다.\r\n"
                 "3. 항상공란: 인쇄시 옵션창의 설정과 상관없이 무조건 인쇄하지 않고 비워둡니다."});
        case 4:
            return paragraphs({"전산관리 시작 시점에서 현재 거래처에 매입잔액(미불금)이 있으면 입력합니다.",
                               "입력된 잔액을 가지고 미불금 전산관리를 시작합니다."});
        case 5:
            return paragraphs({"전산관리 시작 시점에서 현재 거래처에 매출잔액(미수금)이 있으면 입력합니다.",
                               "입력된 잔액을 가지고 미수금 전산관리를 시작합니다."});
        case 6:
            return paragraphs({"미수조회시 결제일자를 확인 할 수 있습니다."});
        case 7:
            return paragraphs({"담당자를 지정해 두면 담당자별로 매출(매입)현황 조회/집계가 가능합니다."});
        case 8:
            return paragraphs(
                {"찾고자 하는 \"동이름\"을 입력 후 엔터치세요!", "(군단위는 [읍/면]입력 후 엔터치세요!)"});
        case 9:
            return paragraphs({"사용자가 거래처에 관리코드를 부여할 수 있습니다.",
                               "부여된 관리코드로 거래처 검색이 가능합니다.",
                               "\"무시\"에 체크하면 관리코드를 사용하지 않습니다.(권장)"});
        case 10:
            return paragraphs({"거래처에서 [온라인수발주]로 발주(주문)를 넣을 때 부여하는 ID입니다."});
        case 11:
            return paragraphs({"거래처에서 [온라인수발주]로 발주(주문)를 넣을 때 부여하는 암호입니다."});
        case 13:
            return paragraphs({"코드는 내부적으로 고유번호로 순차적 자동 생성됩니다.(권장)",
                               "사용자가 거래처에 코드를 수동으로 부여할때 사용합니다."});
        // Numbers inside the range without a text (2, 3 and 12) end here too, as does any other
        // number; the caller can test the result with isEmpty().
        default:
            return QString();
    }
}
