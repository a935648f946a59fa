/*
 * Moves the shared settings between the options table, the control states of the settings window
 * and the program options in memory. One table, kRows, describes each row, and read, rowValue and
 * apply walk or look it up by CommonRow, so its order and the enum's must agree. read refreshes
 * the shared values first, fills the states and keeps the stored numbers in m_stored. apply later
 * turns the marked states back into texts, commits them together, and only then updates shared
 * values, an open slip window and the marks. It should follow a read on the same object, since a
 * list without selection falls back on m_stored.
 */
#include "settings/CommonOptions.h"

#include <QObject>
#include <QVariant>
#include <cmath>
#include <vector>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "services/Authority.h"
#include "services/Options.h"
#include "services/ServiceSql.h"
#include "settings/SettingsLoaders.h"

namespace {

// The fixed facts of one row. Entries are matched to CommonRow by position alone, so a new row
// must be added at the same place in both; the compiler accepts a table that is too short and
// leaves the last keys null.
struct RowDef {
    const char* key;
    const char* def;
    Option<int> ProgramOptions::*global;  // program option set after a successful write
    bool throughGlobal;                   // the control shows the shared value the loaders just read
    const char* slipVar;                  // variable of an open sales slip window
    char message;                         // message after saving, 0 none
};

// Indexed by CommonRow.
const RowDef kRows[kCommonRowCount] = {
    {"수량소수점수", "0", &ProgramOptions::qtyDecimals, true, nullptr, 0},
    {"단가소수점수", "0", &ProgramOptions::priceDecimals, true, nullptr, 0},
    {"금액소수점수", "0", &ProgramOptions::amountDecimals, true, nullptr, 0},
    {"부가세소수처리", "0", &ProgramOptions::vatRoundingSetting, true, nullptr, 0},
    {"특별단가사용", "1", &ProgramOptions::useSpecialPrice, false, nullptr, 0},
    {"특별단가적용방식", "0", &ProgramOptions::specialPriceMethod, false, nullptr, 0},
    {"특별DC사용", "0", nullptr, false, "m_iUseSpecDC", 0},
    {"원단위처리", "0", &ProgramOptions::wonRounding, true, nullptr, 0},
    {"원단위자리수", "0", &ProgramOptions::wonRoundingDigits, true, nullptr, 0},
    {"바코드자동생성길이", "6", nullptr, false, nullptr, 0},
    {"박스직접입력", "0", &ProgramOptions::boxDirectInput, false, nullptr, 'A'},
    {"박스바코드사용", "0", &ProgramOptions::useBoxBarcode, false, nullptr, 0},
    {"전표수정로그기록", "0", nullptr, false, "m_iEditLog", 0},
    {"기능제한_전표수정", "0", nullptr, false, "m_iAllowEditSale", 0},
    {"기능제한_거래중지", "0", nullptr, false, "m_iAllowTStop", 0},
    {"기능제한_거래중지설정", "0", nullptr, false, nullptr, 0},
    {"기능제한_계산서공유", "0", nullptr, false, nullptr, 0},
    {"서버만쓰기가능", "0", nullptr, false, nullptr, 'B'},
    {"기초단가변경_0", "0", &ProgramOptions::basePriceUpdate0, true, nullptr, 0},
    {"기초단가변경_1", "0", &ProgramOptions::basePriceUpdate1, true, nullptr, 0},
    {"주문수량재고반영_0", "0", &ProgramOptions::orderQtyInStock0, true, nullptr, 0},
    {"주문수량재고반영_1", "0", &ProgramOptions::orderQtyInStock1, true, nullptr, 0},
    {"폐기창고자동등록", "0", nullptr, false, nullptr, 0},
    {"폐기창고코드", "1", nullptr, false, nullptr, 0},
    {"액자최소", "115", nullptr, false, nullptr, 'C'},
    {"액자최대", "700", nullptr, false, nullptr, 'C'},
    {"액자가산", "15", nullptr, false, nullptr, 'C'},
    {"매입전표현장사용", "0", nullptr, false, nullptr, 'D'},
    {"세트상품처리방식", "0", &ProgramOptions::setGoodsMode, true, nullptr, 0},
    {"선수금주문방식", "0", nullptr, false, nullptr, 0},
    {"상품별영업담당자적용", "0", nullptr, false, nullptr, 'E'},
    {"전표수량한도", "999999", nullptr, false, nullptr, 'F'},
    {"일괄완납매입자동", "0", nullptr, false, nullptr, 0},
    {"주문한도숨김", "0", nullptr, false, nullptr, 0},
    {"ON특별단가적용", "0", nullptr, false, nullptr, 'G'},
    {"ON라인신규고객등록", "0", nullptr, false, nullptr, 0},
    {"ON주문시금액숨김", "0", nullptr, false, nullptr, 0},
    {"ON주문시공지알림", "1", nullptr, false, nullptr, 0},
    {"ON주문시박스관리", "0", nullptr, false, nullptr, 0},
    {"ON지정상품분류", "0", nullptr, false, nullptr, 0},
    {"적정재고부족알림", "3", &ProgramOptions::safetyStockAlert, true, nullptr, 0},
    {"자기전표만보기", "0", nullptr, false, "m_iViewOnlyMine", 0},
    {"주문서미수숨김", "0", nullptr, false, nullptr, 'H'},
    {"사용자기본창고고정", "0", nullptr, false, nullptr, 0},
    {"사업장재고공유", "0", &ProgramOptions::shareOfficeStock, true, nullptr, 0},
    {"일괄DC적용방식", "0", nullptr, false, "m_iTypeBatchDC", 0},
    {"전표단가입력방식", "0", nullptr, false, "m_iInputTypePri", 0},
    {"단가퍼센트적용방식", "0", nullptr, false, "m_iInputTypePriSub", 0},
    {"전표DC입력방식", "0", &ProgramOptions::slipDcInputMode, true, nullptr, 0},
};

const RowDef& def(CommonRow r) { return kRows[int(r)]; }

// Rounds to the nearest whole number, halves away from zero, so fractions do not survive here;
// rows that may carry them work from the text instead.
qint64 number(const QString& text) { return qint64(std::llround(val(text))); }

QString messageText(char m) {
    switch (m) {
        case 'A':
            return QStringLiteral("프로그램을 다시 시작하셔야 박스관리가 제대로 적용됩니다.");
        case 'B':
            return QStringLiteral("읽기전용설정은 다른자리(클라이언트) 재시작시 적용됩니다.");
        case 'C':
            return QStringLiteral(
                "설정한 액자계산법이 제대로 적용될려면 전표화면을 닫고 다시 열어야 합니다.");
        case 'D':
            return QStringLiteral("매입전표를 닫고 다시 열어야 현장설정이 적용됩니다.");
        case 'E':
            return QStringLiteral(
                "설정한 [상품별 담당자 적용]이 제대로 적용 될려면 전표화면을 닫고 다시 열어야 합니다.");
        case 'F':
            return QStringLiteral(
                "설정한 [전표 입력수량 체크]가 제대로 적용 될려면 전표화면을 닫고 다시 열어야 합니다.");
        case 'G':
            return QStringLiteral(
                "온라인주문서에 특별단가를 적용하기 위해선\r\n특별단가 적용방식이 [최종단가 적용]인 경우만 "
                "사용가능합니다.");
        case 'H':
            return QStringLiteral("주문등록창을 다시 열어야 [주문서에 미수 숨김]이 제대로 적용됩니다.");
        default:
            return {};
    }
}

// Whether the row's message is due once the row was written.
bool messageDue(const CommonOptionState& s, CommonRow r, bool slipOpen) {
    switch (def(r).message) {
        case 'C':
        case 'E':
        case 'F':
            return slipOpen;
        case 'G':
            // Due only when the row was switched on while the special price method is not 0. The
            // method's row comes earlier in CommonRow, so a method saved in the same apply is
            // already in the shared value when this is asked.
            return s.at(r) != 0 && appState().options.specialPriceMethod() != 0;
        case 0:
            return false;
        default:
            return true;
    }
}

// A stored number outside the list becomes -1, no selection, instead of an index that the list
// does not have.
int indexIn(int value, int count) { return value >= 0 && value < count ? value : -1; }

}  // namespace

const std::array<const char*, 5>& decimalPlaceItems() {
    static const std::array<const char*, 5> items = {"적용안함(정수)", "한자리(1.0)", "두자리(1.00)",
                                                     "세자리(1.000)", "네자리(1.0000)"};
    return items;
}

const std::array<const char*, 3>& specialPriceMethodItems() {
    static const std::array<const char*, 3> items = {"최종 입력단가 적용", "거래내역 보며 선택",
                                                     "유효기간 내 최종단가 적용"};
    return items;
}

const std::array<const char*, 4>& wonDigitItems() {
    static const std::array<const char*, 4> items = {"일원 단위", "십원 단위", "백원 단위", "천원 단위"};
    return items;
}

const std::array<const char*, 3>& barcodeLengthItems() {
    static const std::array<const char*, 3> items = {" 6자리 (000001~999999)", " 8자리 (00000001~99999999)",
                                                     "10자리 (0000000001~9999999999)"};
    return items;
}

// Runs parallel to barcodeLengthItems: the index chosen in that list picks the length here, so
// both must be changed together.
const std::array<int, 3>& barcodeLengths() {
    static const std::array<int, 3> lengths = {6, 8, 10};
    return lengths;
}

QString settingsNotSavedText() {
    return QStringLiteral("저장하지 못한 설정이 있습니다. 확인 후 다시 적용하십시오.");
}

QString CommonOptions::key(CommonRow r, int office) {
    QString k = QString::fromUtf8(def(r).key);
    // Only this option is kept per office: office 2 reads and writes "특별단가적용방식2".
    if (r == CommonRow::SpecialPriceMethod) k += QString::number(office);
    return k;
}

CommonRow CommonOptions::group(CommonRow r) {
    return r == CommonRow::PriceDecimals || r == CommonRow::AmountDecimals ? CommonRow::QtyDecimals : r;
}

QString CommonOptions::rowValue(const CommonOptionState& s, CommonRow r) {
    switch (r) {
        case CommonRow::WonRoundingDigits:
            // The digits are stored negated: list index 2 is written as "-2", and read turns it
            // back to 2. No selection gives "0" here, which apply then replaces.
            return QString::number(-qMax(0, s.at(r)));
        case CommonRow::BarcodeLength: {
            const int i = s.at(r);
            // An index outside the three lengths falls back to 6; index 1 gives "8".
            return QString::number(i >= 0 && i < 3 ? barcodeLengths()[size_t(i)] : 6);
        }
        case CommonRow::JunkStorehouse:
            return s.junkStorehouse;
        case CommonRow::FrameMin:
        case CommonRow::FrameMax:
        case CommonRow::FrameAdd:
            return svc::plainNumber(val(s.frame[size_t(int(r) - int(CommonRow::FrameMin))]));
        case CommonRow::QtyLimit:
            return s.qtyLimit;
        case CommonRow::SafetyStockAlert:
            // The two boxes are packed as 1 and 2, so both ticked give "3" and only the second
            // gives "2".
            return QString::number((s.stockAlert[0] ? 1 : 0) + (s.stockAlert[1] ? 2 : 0));
        default:
            // Raises -1, nothing chosen, to 0, so a negative index is never written as such.
            return QString::number(qMax(0, s.at(r)));
    }
}

CommonOptionState CommonOptions::read(int office, int businessType) {
    // Must come before the loop, because the rows marked throughGlobal take their value from the
    // shared options and not from a query of their own.
    readOptions();
    CommonOptionState s;
    s.framesShown = businessType == 1;
    for (int i = 0; i < kCommonRowCount; ++i) {
        const auto r = CommonRow(i);
        const RowDef& d = def(r);
        const bool frame = r == CommonRow::FrameMin || r == CommonRow::FrameMax || r == CommonRow::FrameAdd;
        // The frame rows are neither queried nor given texts for other business types; their
        // fields in the state stay as constructed.
        if (frame && !s.framesShown) continue;
        if (r == CommonRow::AmountDecimals) {
            m_stored[size_t(i)] = 0;  // amounts never take decimals
            continue;
        }
        QString text;
        if (d.throughGlobal)
            text = QString::number((appState().options.*d.global)());
        else
            text = getOption(key(r, office), QString::fromUtf8(d.def));
        const qint64 v = number(text);
        // Kept with its sign and before any range check, so that apply can write back a number the
        // list cannot show.
        m_stored[size_t(i)] = v;
        switch (r) {
            case CommonRow::QtyDecimals:
            case CommonRow::PriceDecimals:
                // With five items, a stored 7 gives -1 while m_stored keeps the 7.
                s.at(r) = indexIn(int(v), 5);
                break;
            case CommonRow::WonRoundingDigits:
                s.at(r) = indexIn(int(-v), 4);
                break;
            case CommonRow::BarcodeLength: {
                // A stored length that matches none of the three shows the first item, 6 digits.
                s.at(r) = 0;
                for (size_t k = 0; k < barcodeLengths().size(); ++k)
                    if (barcodeLengths()[k] == v) s.at(r) = int(k);
                break;
            }
            case CommonRow::SpecialPriceMethod:
                // Here a number outside the list is replaced in the database at once, unlike the
                // decimal places, which only lose their selection. With three items, 3 is already
                // outside. Reading can therefore write.
                if (v < 0 || v >= qint64(specialPriceMethodItems().size())) {
                    setOption(key(r, office), QStringLiteral("0"));
                    s.at(r) = 0;
                    appState().options.specialPriceMethod.set(0);
                } else {
                    s.at(r) = int(v);
                    // The option belongs to one office, so the shared value follows the office
                    // that was passed to read.
                    appState().options.specialPriceMethod.set(int(v));
                }
                break;
            case CommonRow::JunkStorehouse:
                // Goes through the number, so leading zeros of a stored code are not kept.
                s.junkStorehouse = QString::number(v);
                break;
            case CommonRow::FrameMin:
            case CommonRow::FrameMax:
            case CommonRow::FrameAdd:
                // Built from text and not from the rounded v.
                s.frame[size_t(i - int(CommonRow::FrameMin))] = svc::plainNumber(val(text));
                break;
            case CommonRow::QtyLimit:
                s.qtyLimit = svc::plainNumber(val(text));
                break;
            case CommonRow::SafetyStockAlert:
                // Undoes the packing of rowValue: 3 ticks both boxes, 1 the first only, 2 the
                // second only.
                s.stockAlert[0] = v % 2 != 0;
                s.stockAlert[1] = v / 2 != 0;
                break;
            default:
                s.at(r) = int(v);
                break;
        }
    }
    return s;
}

bool CommonOptions::apply(const CommonOptionState& s, QSet<CommonRow>& marks, int office, QObject* slipWindow,
                          const QString& loginUserCode) {
    if (!isAdministratorCode(loginUserCode)) {
        msgWarn(adminOnlyRightText());
        return false;
    }
    // every marked option in one transaction: all of them or none
    struct Write {
        int row;
        QString value;
    };
    std::vector<Write> writes;
    for (int i = 0; i < kCommonRowCount; ++i) {
        const auto r = CommonRow(i);
        // Asking for the group's mark makes one mark on the decimal places write all three rows.
        if (!marks.contains(group(r))) continue;
        QString value = rowValue(s, r);
        const bool isList =
            r == CommonRow::QtyDecimals || r == CommonRow::PriceDecimals || r == CommonRow::WonRoundingDigits;
        // rowValue has made "0" of the missing selection, which would overwrite a stored number
        // the user never touched. The number from read goes back instead: a stored 7 is written as
        // "7". The digits row needs no negation here, as m_stored already holds the signed number.
        if (isList && s.at(r) < 0) value = QString::number(m_stored[size_t(i)]);  // a list without selection
        // Whatever the state holds for this row, the table gets 0, matching what read puts in
        // m_stored.
        if (r == CommonRow::AmountDecimals) value = QStringLiteral("0");
        writes.push_back({i, value});
    }
    try {
        Transaction t(mainDb());
        // With no marks this loop does nothing and apply still ends with the saved notice and
        // true.
        for (const Write& w : writes)
            // one statement a row: a row another PC inserts meanwhile is updated, not inserted twice
            mainDb().exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, ?)"
                                         " ON CONFLICT (optname) DO UPDATE SET optvalue = excluded.optvalue"),
                          {key(CommonRow(w.row), office), w.value});
        t.commit();
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgWarn(settingsNotSavedText());
        // Leaves before the second loop, so marks, m_stored and shared values are as they were and
        // the same apply can be repeated.
        return false;
    }
    // Runs after the commit, so the program never works with a value that the database refused.
    // The rows come from the collected list and no longer from the marks, which this loop removes.
    for (const Write& w : writes) {
        const auto r = CommonRow(w.row);
        const RowDef& d = def(r);
        // Switching box barcodes on also sets this separate setting; switching them off leaves it
        // alone.
        if (r == CommonRow::UseBoxBarcode && s.at(r) != 0)
            saveSetting(QStringLiteral("Config"), QStringLiteral("동일상품한건처리"), QStringLiteral("1"));
        // Keeps the fallback current, so a second apply without a new read does not bring back an
        // older number.
        m_stored[size_t(w.row)] = number(w.value);
        // The shared value takes the written form, so the won digits arrive negative, as read
        // expects them.
        if (d.global) (appState().options.*d.global).set(int(number(w.value)));
        if (d.slipVar && slipWindow) slipWindow->setProperty(d.slipVar, int(number(w.value)));
        // Comes after the shared value is set, since messageDue looks at the shared options.
        if (messageDue(s, r, slipWindow != nullptr)) msgInfo(messageText(d.message));
        // The first decimal row already removes the mark of all three; removing it again for the
        // others has no effect.
        marks.remove(group(r));
    }
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    return true;
}
