/*
 * Picks the Korean help text for a mark number and returns it as one string, its paragraphs
 * separated by blank lines.
 */
#include "master/products/ProductHelp.h"

#include <QStringList>

QString productHelpText(int mark) {
    const QString gap = QStringLiteral("\r\n\r\n");
    // Puts two line breaks between the pieces and none after the last. The pieces are narrow
    // literals decoded as UTF-8, so the compiler has to keep them in that encoding.
    auto lines = [&gap](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* s : l) out << QString::fromUtf8(s);
        return out.join(gap);
    };
    switch (mark) {
        case 0:
            return lines({"상품의 코드는 내부적으로 자동 생성됩니다.(6자이내)",
                          "사용자가 상품의 코드를 수동으로 부여할때 사용합니다.",
                          "상품의 코드로 상품을 검색하고자 할 때 사용됩니다."});
        case 1:
            return lines({"사용자가 상품에 관리코드를 부여할 수 있습니다.",
                          "부여된 관리코드로 상품 검색이 가능합니다.",
                          "\"무시\"에 체크하면 관리코드를 사용하지 않습니다.(권장)"});
        case 2:
            return lines({"상품에 바코드번호를 부여할 때 사용합니다(20자이내)",
                          "바코드번호를 부여하면 스캐너로 상품검색이 가능합니다."});
        case 3:
            return lines({"상품의 주매입처를 지정하는 곳입니다.",
                          "주매입처를 지정하면 주매입처에 해당하는 상품만 검색창에 띄워서",
                          "선택할 수 있어서 편리합니다."});
        case 4:
            return QStringLiteral("담당자를 지정해 두면 담당자별로 상품의 매출조회/집계가 가능합니다.");
        case 5:
            // The examples in this text belong together: at 10 a box, 35 pieces make 3 boxes (30)
            // and 5 loose pieces. Changing one number means changing the others.
            return lines({"상품의 박스당 포장수량을 입력합니다.",
                          "만약 한박스당 10개가 들어있는 상품이라면 10을 입력합니다.",
                          "낱개만 관리하고 박스관리를 하지 않을 때 는 입력하지 않습니다.",
                          "전표등록 시 수량에 35를 입력하면 3박스,낱개 5개로 자동 환산 등록됩니다."});
        case 6:
            return lines({"상품의 적정보유 수량을 입력합니다.",
                          "만약 1,000-1,200을 입력하면 상품의 재고가 1,000이하가 되거나",
                          "1,200이상이 될 경우 메세지로 알려줍니다."});
        case 7:
            return lines({"창고의 적재위치를 기록합니다.",
                          "창고가 넓은 경우 적재위치를 기록하면 상품을 쉽게 찾을 수 있습니다."});
        case 8:
            // Two blocks joined by hand: three line breaks, against two inside a block, set the
            // rules on VAT priority apart from the choice itself.
            return lines({"현재 상품만 면세로 적용할때 [O면세]를 선택합니다.",
                          "[O면세]로 설정된 상품의 경우 매출등록시 부가세가", "적용되지 않습니다.",
                          "기본값은 전부 [1과세]입니다."}) +
                   QStringLiteral("\r\n\r\n\r\n") +
                   lines({"-부가세설정 우선순위-", "*거래처관리의 부가세가 우선 적용됩니다.",
                          "즉 거래처관리에서 [면세]로 설정된 경우 상품에서 [1과세]로 설정해도",
                          "매출등록 시 부가세가 적용되지 않습니다.",
                          "즉 부가세는 특정 거래처와 특정 상품에 대하여 개별 설정됩니다."});
        default:
            // Any other mark, a negative one included, gives an empty string.
            return QString();
    }
}
