#include "settings/PcOptions.h"

#include <QObject>
#include <QSettings>
#include <QVariant>
#include <cmath>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "services/Options.h"
#include "settings/CommonOptions.h"
#include "settings/SettingsLoaders.h"

namespace {

struct KeyDef {
    const char* key;
    const char* def;
};

// Indexed by PcRow.
const KeyDef kKeys[kPcRowCount] = {
    {"시작화면", "2"},
    {"거래처등록부가세기본값", "1"},
    {"특별단가MSGSKIP", "0"},
    {"규격수정MSGSKIP", "0"},
    {"소수이하0표시", "0"},
    {"전거래수량표시", "0"},
    {"한줄소계표시", "0"},
    {"주민번호체크", "1"},
    {"주매입처상품만검색", "0"},
    {"거래처별지정상품만검색", "0"},
    {"거래처별지정상품소분류만검색", "0"},
    {"전표수정묻지않기", "0"},
    {"첫거래상품알림", "1"},
    {"동일상품한건처리", "0"},
    {"전표_표시상품코드", "0"},
};

int pcNumber(const QString& text) { return int(std::llround(val(text))); }

}  // namespace

bool storeConfigValue(const QString& key, const QString& value) {
    auto store = openSettingsStore();
    store->setValue(kConfigSection + QLatin1Char('/') + key, value);
    store->sync();
    markSettingsChanged();
    return store->status() == QSettings::NoError;
}

QString PcOptions::key(PcRow r) { return QString::fromUtf8(kKeys[int(r)].key); }

QString PcOptions::defaultValue(PcRow r) { return QString::fromUtf8(kKeys[int(r)].def); }

bool PcOptions::productCodeShown(int value, int box) { return (value >> box) & 1; }

int PcOptions::productCodeValue(bool base, bool management, bool barcode) {
    return (base ? 1 : 0) + (management ? 2 : 0) + (barcode ? 4 : 0);
}

PcOptionState PcOptions::read() {
    PcOptionState s;
    s.sameProductLocked = readNow(appState().options.useBoxBarcode) == 1;
    readOptions();
    for (int i = 0; i < kPcRowCount; ++i) {
        const auto r = PcRow(i);
        s.at(r) = pcNumber(getSetting(kConfigSection, key(r), defaultValue(r)));
    }
    s.at(PcRow::OneLineSubtotal) = appState().options.showOneLineSubtotal();
    return s;
}

bool PcOptions::apply(const PcOptionState& s, QSet<PcRow>& marks, QObject* slipWindow) {
    bool allWritten = true;
    for (int i = 0; i < kPcRowCount; ++i) {
        const auto r = PcRow(i);
        if (!marks.contains(r)) continue;
        const int v = s.at(r);
        if (!storeConfigValue(key(r), QString::number(v))) {
            allWritten = false;
            continue;
        }
        marks.remove(r);
        switch (r) {
            case PcRow::TrailingZeros:
                setShowDecimalZeros(v == 1);
                appState().options.showTrailingZeros.set(v == 1);
                break;
            case PcRow::OneLineSubtotal:
                appState().options.showOneLineSubtotal.set(int(v));
                break;
            case PcRow::SlipEditNoAsk:
                if (slipWindow) slipWindow->setProperty("m_iNoLOCK", v);
                break;
            case PcRow::FirstTradeNotice:
                if (slipWindow) slipWindow->setProperty("m_iFirstProdMsg", v);
                break;
            case PcRow::SameProductOneLine:
                if (slipWindow)
                    msgInfo(
                        QStringLiteral("[동일상품 한건으로 처리]는 전표화면을 닫고 다시 열때적용됩니다."));
                break;
            case PcRow::ProductCodes:
                msgInfo(
                    QStringLiteral("설정한 상품코드를 제대로 보기 위해 전표화면을 닫고 다시 열기바랍니다."));
                break;
            default:
                break;
        }
    }
    if (!allWritten) {
        msgWarn(settingsNotSavedText());
        return false;
    }
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    return true;
}

QString PcOptions::startProgram() { return getSetting(kConfigSection, QStringLiteral("시작프로그램")); }

bool PcOptions::takeStartProgram(const QString& picked) {
    const QString stored = startProgram();
    if (picked == stored) return false;
    QString value = picked;
    if (!stored.isEmpty() && picked.isEmpty()) {
        if (msgAsk(QStringLiteral("시작프로그램을 비우겠습니까?"), QString(), true) == MsgNo) return false;
        value.clear();
    }
    if (!storeConfigValue(QStringLiteral("시작프로그램"), value)) {
        msgWarn(settingsNotSavedText());
        return false;
    }
    showFloatMsg(QStringLiteral("시작프로그램이 적용되었습니다."), 500);
    return true;
}
