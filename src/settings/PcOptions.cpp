/*
 * Reads, writes and puts into effect the settings that belong to this PC alone. PcOptions::read()
 * turns the stored texts into numbers and remembers the texts; apply() writes the marked rows
 * through storeConfigValues() and then updates the running program row by row. The remembered
 * texts are what a refused write restores, so apply() renews them after each success. The start
 * program is stored on its own path, outside the rows.
 */
#include "settings/PcOptions.h"

#include <QObject>
#include <QSettings>
#include <QVariant>
#include <algorithm>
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

// key() and defaultValue() index kKeys by the enum value, so its entries must follow the order of
// PcRow; swapping two would make each setting read and write the other's key.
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

// Rounds to the nearest whole number with halves away from zero, so 1.5 gives 2.
int pcNumber(const QString& text) { return int(std::llround(val(text))); }

}  // namespace

bool storeConfigValues(const ConfigTexts& values, const ConfigTexts& before) {
    auto store = openSettingsStore();
    const auto path = [](const QString& key) { return kConfigSection + QLatin1Char('/') + key; };
    // what the keys held, to put back in this program's copy when the file refuses them (a file
    // that cannot be read leaves no copy of the keys either)
    ConfigTexts back = before;
    for (const auto& v : values) {
        // The old text must be fetched before setValue() replaces it. A missing key gives a null
        // string, which later leads to remove() and not to an empty entry.
        if (std::none_of(before.begin(), before.end(), [&v](const auto& b) { return b.first == v.first; }))
            back.emplace_back(v.first, store->value(path(v.first)).toString());
        store->setValue(path(v.first), v.second);
    }
    // QSettings holds writes back; sync() forces them out so that status() can tell how this write
    // went.
    store->sync();
    if (store->status() == QSettings::NoError) {
        markSettingsChanged();
        return true;
    }
    for (const auto& [key, old] : back)
        if (old.isNull())
            store->remove(path(key));
        else
            store->setValue(path(key), old);
    return false;
}

bool storeConfigValue(const QString& key, const QString& value) { return storeConfigValues({{key, value}}); }

QString PcOptions::key(PcRow r) { return QString::fromUtf8(kKeys[int(r)].key); }

QString PcOptions::defaultValue(PcRow r) { return QString::fromUtf8(kKeys[int(r)].def); }

// Box n is bit n: with value 5, boxes 0 and 2 are shown, and box 1 is not, as 5 >> 1 is 2 and its
// lowest bit is 0.
bool PcOptions::productCodeShown(int value, int box) { return (value >> box) & 1; }

int PcOptions::productCodeValue(bool base, bool management, bool barcode) {
    return (base ? 1 : 0) + (management ? 2 : 0) + (barcode ? 4 : 0);
}

PcOptionState PcOptions::read() {
    PcOptionState s;
    s.sameProductLocked = readNow(appState().options.useBoxBarcode) == 1;
    // Must run before the loop: with box barcodes on, it stores "1" under the key of
    // SameProductOneLine, which the loop then reads.
    readOptions();
    for (int i = 0; i < kPcRowCount; ++i) {
        const auto r = PcRow(i);
        m_read[size_t(i)] = getSetting(kConfigSection, key(r));
        // Null means no entry and takes the default; an entry with empty text is converted as it
        // stands.
        s.at(r) = pcNumber(m_read[size_t(i)].isNull() ? defaultValue(r) : m_read[size_t(i)]);
    }
    m_hasRead = true;
    // The subtotal row shows the value the program is working with, in place of the one just
    // converted.
    s.at(PcRow::OneLineSubtotal) = appState().options.showOneLineSubtotal();
    return s;
}

bool PcOptions::apply(const PcOptionState& s, QSet<PcRow>& marks, QObject* slipWindow) {
    // every marked key in one write of the store: all of them or none
    // a refusal puts back every key as read() found it
    ConfigTexts values, before;
    for (int i = 0; i < kPcRowCount; ++i) {
        if (marks.contains(PcRow(i))) values.emplace_back(key(PcRow(i)), QString::number(s.at(PcRow(i))));
        // Every row goes in, marked or not, because a store that cannot be read may lose the
        // unmarked keys from its copy as well.
        if (m_hasRead) before.emplace_back(key(PcRow(i)), m_read[size_t(i)]);
    }
    if (!storeConfigValues(values, before)) {
        msgWarn(settingsNotSavedText());
        return false;
    }
    for (int i = 0; i < kPcRowCount; ++i) {
        const auto r = PcRow(i);
        if (!marks.contains(r)) continue;
        const int v = s.at(r);
        marks.remove(r);
        // From now on this is the text a later refused save has to restore.
        m_read[size_t(i)] = QString::number(v);
        switch (r) {
            case PcRow::TrailingZeros:
                setShowDecimalZeros(v == 1);
                appState().options.showTrailingZeros.set(v == 1);
                break;
            case PcRow::OneLineSubtotal:
                appState().options.showOneLineSubtotal.set(int(v));
                break;
            case PcRow::SlipEditNoAsk:
                // An open slip window takes the new value at once through a property; without one,
                // the stored key is all that changes.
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
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    return true;
}

QString PcOptions::startProgram() { return getSetting(kConfigSection, QStringLiteral("시작프로그램")); }

bool PcOptions::takeStartProgram(const QString& picked) {
    const QString stored = startProgram();
    // Also covers a cancelled dialog when nothing is stored, as both texts are empty then.
    if (picked == stored) return false;
    QString value = picked;
    if (!stored.isEmpty() && picked.isEmpty()) {
        // Only a cancelled dialog with a program stored gets here; picking another path replaces
        // the stored one without a question.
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
