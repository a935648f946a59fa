/*
 * Holds the toolbar as a fixed table and turns a click on a button key into the key of a menu
 * entry. A plain button carries its entry itself, while a group button goes through a remembered
 * item number kept in the settings under the button's key. Writing that number changes both the
 * caption worked out for the group and the entry a click resolves to. Nothing is run here; the
 * caller gets only a key or an empty string.
 */
#include "shell/MainToolbar.h"

#include <array>
#include <cmath>

#include "common/Settings.h"
#include "common/Val.h"
#include "settings/SettingsLoaders.h"

namespace {

// The empty item list is what marks a button as plain for the caption and click lookups.
ToolbarButton plain(const char* key, const char* caption, const char* entry) {
    return {QString::fromUtf8(key), QString::fromUtf8(caption), QString::fromLatin1(entry), {}};
}
ToolbarButton group(const char* key, const char* caption,
                    std::initializer_list<std::array<const char*, 3>> items) {
    ToolbarButton b{QString::fromUtf8(key), QString::fromUtf8(caption), QString(), {}};
    for (const auto& i : items)
        b.items.push_back({QString::fromLatin1(i[0]), QString::fromUtf8(i[1]), QString::fromLatin1(i[2])});
    return b;
}
ToolbarButton separator() { return {}; }

QString settingKey(const QString& buttonKey) { return QStringLiteral("툴바_") + buttonKey; }

}  // namespace

// Built once on first use and constant afterwards, so pointers into it stay valid. Remembered
// numbers are positions in these lists: "3" for "ledger" means "ledgerSB". Inserting or reordering
// items changes what an already stored number selects, while appending does not.
const std::vector<ToolbarButton>& toolbarButtons() {
    static const std::vector<ToolbarButton> buttons = {
        plain("거래처", "거래처", "mnuBuyer"),
        plain("상품등록", "상품등록", "mnuProduct"),
        separator(),
        plain("매입등록", "매입등록", "mnuSlip1(1)"),
        plain("매출등록", "매출등록", "mnuSlip2"),
        plain("생산등록", "생산등록", "mnuMake_entry(20)"),
        plain("POS", "POS", "mnuPOS"),
        separator(),
        plain("경비관리", "경비관리", "mnuCash"),
        separator(),
        group("ledger", "매출원장",
              {{"ledgerS", "매출원장", "mnuSLedger"},
               {"ledgerB", "매입원장", "mnuBLedger"},
               {"ledgerSB", "거래원장", "mnuBusiLedgerDtl"},
               {"misu", "미수현황", "mnuNonDeposite"},
               {"mibul", "미불현황", "mnuNonPay"},
               {"ledgerS2", "매출약식", "mnuSLedger2"},
               {"ledgerB2", "매입약식", "mnuBLedger2"},
               {"bill", "청구서", "mnubill"}}),
        group("stock", "재고현황",
              {{"stock_date", "일별재고", "mnuStock"},
               {"stock_cur", "최종재고", "mnuStockCur"},
               {"stock_sale", "출고재고", "mnuTodayStock"},
               {"stock_io", "수불현황", "mnuSubulList"},
               {"stock_lack", "부족재고", "mnuShortageProduct"},
               {"stock_bl", "B/L현황", "mnuOrdbook(8)"},
               {"stock_check", "재고실사", "mnuInvnCheck"},
               {"stock_bom", "BOM", "mnuBomStock"}}),
        group("sumrpt", "일계표",
              {{"sumrpt_day", "일계표", "mnuDay"},
               {"sumrpt_fund", "자금현황", "mnuFund"},
               {"sumrptcash", "현금출납", "mnuCashBook"},
               {"sumrptbank", "통장명세", "mnuBankInOut"},
               {"sumrptprofit", "영업이익", "mnuProfit"}}),
        group("graph", "그래프", {{"graphA", "그래프A", "mnuGraphA"}, {"graphB", "그래프B", "mnuGraphB"}}),
        separator(),
        group("schedule", "스케줄",
              {{"monthlyplan", "스케줄", "mnuSchedule"}, {"weeklyplan", "주간계획", "mnuWeeklyPlan"}}),
        plain("문자팩스", "문자팩스", "mnuSMS"),
        separator(),
        plain("exit", "종료", "exit"),
    };
    return buttons;
}

const ToolbarButton* findToolbarButton(const QString& key) {
    // Separators have an empty key, so the check keeps an empty search key from matching one.
    // Drop-down items are not searched: "ledgerS" gives nullptr.
    for (const ToolbarButton& b : toolbarButtons())
        if (!b.key.isEmpty() && b.key == key) return &b;
    return nullptr;
}

QString rememberedToolbarItem(const QString& buttonKey) {
    return getSetting(QStringLiteral("Config_Form"), settingKey(buttonKey), QStringLiteral("1"));
}

// The number is stored without a range check; the functions that read it back compare it with the
// list size.
void rememberToolbarItem(const QString& buttonKey, int item) {
    saveSetting(QStringLiteral("Config_Form"), settingKey(buttonKey), QString::number(item));
}

QString toolbarGroupCaption(const ToolbarButton& b) {
    if (b.items.empty()) return b.caption;
    // With the eight items of "stock", "3" gives the text at index 2, "0" is raised to the first
    // item, and "9" falls back to the design caption.
    const long long n = std::llround(val(rememberedToolbarItem(b.key)));
    if (n > static_cast<long long>(b.items.size())) return b.caption;
    return b.items[size_t(std::max(1LL, n) - 1)].text;
}

QString toolbarClickEntry(const QString& buttonKey) {
    const ToolbarButton* b = findToolbarButton(buttonKey);
    if (!b) return QString();
    if (b->items.empty()) return b->entry;
    const double v = val(rememberedToolbarItem(buttonKey));
    // The whole-number test comes before the cast, which would otherwise cut 2.5 down to item 2.
    if (v != std::floor(v) || v < 1 || v > double(b->items.size())) return QString();
    return b->items[size_t(v) - 1].entry;
}
