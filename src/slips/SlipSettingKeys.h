#pragma once
// This PC's settings of the slip window, each declared once: its key, section, default and how
// the slip window reads the stored text. The loader, the slip window and the settings dialog read
// and write them only through these.
#include <QString>

struct SlipSettingKey {
    enum class Kind {
        Flag,         // on when the stored number is 1
        FlagNotZero,  // on unless the stored number is 0
        Number,       // the number at the start of the text; with last, a choice of 0 to last
        Text,
    };
    const char* key;  // UTF-8
    const char* section;
    const char* def;
    Kind kind;
    int last = -1;  // a Number outside 0 to last reads 0; -1: any number

    QString name() const { return QString::fromUtf8(key); }
};

namespace slipset {
using K = SlipSettingKey::Kind;
inline constexpr SlipSettingKey cursorStops{"전표커서탭설정", "Config", "pname;qnt;price", K::Text};
inline constexpr SlipSettingKey autoToday{"전표오늘일자자동입력", "Config", "0", K::Flag};
inline constexpr SlipSettingKey showStock{"전표에재고량보기", "Config", "1", K::FlagNotZero};
inline constexpr SlipSettingKey skipPrintOptions{"명세표인쇄옵션생략", "Config", "0", K::Flag};
inline constexpr SlipSettingKey houseAfterCust{"기본창고변경", "Config", "0", K::Number, 2};
inline constexpr SlipSettingKey skipAllCustomerSums{"전체거래처집계생략", "Config", "1", K::Flag};
inline constexpr SlipSettingKey barcodeFirst{"바코드우선검색사용", "Config", "1", K::FlagNotZero};
inline constexpr SlipSettingKey monthCheck{"이달자료등록확인", "Config", "0", K::Flag};
inline constexpr SlipSettingKey splitPrice{"단가자동계산", "Config", "0", K::Flag};
inline constexpr SlipSettingKey sameProductOnce{"동일상품한건처리", "Config", "0", K::Flag};
inline constexpr SlipSettingKey dayMonthView{"전표일월설정", "Config", "1", K::FlagNotZero};  // 0 day
inline constexpr SlipSettingKey autoMoveCol{"전표_수량NextPos", "Config", "0", K::Number};
inline constexpr SlipSettingKey firstProdMsg{"첫거래상품알림", "Config", "1", K::Number};
inline constexpr SlipSettingKey noLock{"전표수정묻지않기", "Config", "0", K::Number};
inline constexpr SlipSettingKey blockMode{"전표블럭설정모드", "Config", "0", K::Flag};
inline constexpr SlipSettingKey productCodeBits{"전표_표시상품코드", "Config", "0", K::Number};
inline constexpr SlipSettingKey hideSum{"전표_HideSum", "Config", "0", K::Number, 3};
inline constexpr SlipSettingKey sortIndex{"전표_정렬기준", "Config_Form", "0", K::Number, 1};
inline constexpr SlipSettingKey imeIndex{"전표상품IME모드", "Config_Form", "0", K::Number, 2};
}  // namespace slipset

// The stored text, the default when none is stored.
QString slipSettingText(const SlipSettingKey& k);
// The stored number as the slip window reads it: a flag as 0 or 1, a choice within its range.
double slipSettingValue(const SlipSettingKey& k);
inline bool slipSettingOn(const SlipSettingKey& k) { return slipSettingValue(k) != 0; }
// A flag's stored text: "1" or "0".
inline QString slipFlagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
void saveSlipSetting(const SlipSettingKey& k, const QString& value);
