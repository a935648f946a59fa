#include "tools/import/ImportFields.h"

namespace dataimport {

namespace {

const char* const kProductCaptions[prod::FieldCount] = {"상품명:",
                                                        "규격:",
                                                        "바코드:",
                                                        "분류명:",
                                                        "매입가:",
                                                        "매출가:",
                                                        "기초재고:",
                                                        "비고:",
                                                        "단위:",
                                                        "부가세(0=면세,1=과세):",
                                                        "적정재고량(최소):",
                                                        "제품구분:",
                                                        "관리코드:",
                                                        "상품코드:",
                                                        "내품수량:",
                                                        "재고관리:",
                                                        "기준입고가:",
                                                        "다중단가1:",
                                                        "다중단가2:",
                                                        "다중단가3:",
                                                        "다중단가4:",
                                                        "다중단가5:",
                                                        "다중단가6:",
                                                        "다중단가7:",
                                                        "다중단가8:",
                                                        "다중단가9:",
                                                        "다중단가10:",
                                                        "적정재고량(최대):",
                                                        "주매입처코드:"};

const char* const kCustomerCaptions[cust::FieldCount] = {
    "상호:", "대표자:",   "사업자번호:", "전화:", "핸드폰:",   "팩스:",    "주소:",
    "번지:", "우편번호:", "업태:",       "종목:", "거래구분:", "이메일:",  "기초잔액:",
    "코드:", "비고:",     "그룹:",       "메모:", "약칭명:",   "관리번호:"};

QString noBlanks(QString t) {
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\t'));
    t.remove(QChar(0x3000));
    return t;
}

}  // namespace

int fieldCount(DataType type) {
    return type == DataType::Products ? int(prod::FieldCount) : int(cust::FieldCount);
}

QString fieldCaption(DataType type, int field) {
    if (field < 0 || field >= fieldCount(type)) return {};
    return QString::fromUtf8(type == DataType::Products ? kProductCaptions[field] : kCustomerCaptions[field]);
}

// Made once: the imports ask for a field's word for every cell they read.
const QString& fieldWord(DataType type, int field) {
    static const auto words = [](DataType t) {
        std::vector<QString> out;
        for (int f = 0; f < fieldCount(t); ++f) out.push_back(fieldCaption(t, f).chopped(1));
        return out;
    };
    static const std::vector<QString> products = words(DataType::Products);
    static const std::vector<QString> customers = words(DataType::Customers);
    const std::vector<QString>& w = type == DataType::Products ? products : customers;
    static const QString none;
    return field >= 0 && size_t(field) < w.size() ? w[size_t(field)] : none;
}

std::vector<int> autoMatch(DataType type, const QStringList& titles) {
    std::vector<int> out(size_t(fieldCount(type)), -1);
    for (int f = 0; f < fieldCount(type); ++f) {
        const QString key = noBlanks(fieldWord(type, f));
        for (int c = 0; c < titles.size(); ++c)
            if (noBlanks(titles[c]) == key) {
                out[size_t(f)] = c;
                break;
            }
    }
    return out;
}

}  // namespace dataimport
