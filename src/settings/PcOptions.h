#pragma once
// The settings of this PC alone (section Config of the per-PC store), as the per-PC settings
// window edits them: keys, defaults, the order of saving and what a saved key changes at once.
#include <QSet>
#include <QString>
#include <array>
#include <utility>
#include <vector>

class QObject;

// Keys in the order of saving.
enum class PcRow {
    StartForm,
    CustomerVat,
    SpecialPriceNoticeSkip,
    SpecNoticeSkip,
    TrailingZeros,
    PreviousQty,
    OneLineSubtotal,
    IdNumberCheck,
    MainSupplierOnly,
    CustomerProductsOnly,
    CustomerClassesOnly,
    SlipEditNoAsk,
    FirstTradeNotice,
    SameProductOneLine,
    ProductCodes,
    Count
};
constexpr int kPcRowCount = int(PcRow::Count);

// Per key: the check state (0/1), the index of the chosen option button, or for the product
// codes the sum of 1 (base code), 2 (management code) and 4 (barcode).
struct PcOptionState {
    std::array<int, kPcRowCount> n{};
    bool sameProductLocked = false;  // the shared box barcodes are on: one line per product

    int& at(PcRow r) { return n[size_t(r)]; }
    int at(PcRow r) const { return n[size_t(r)]; }
};

class PcOptions {
public:
    static QString key(PcRow r);
    static QString defaultValue(PcRow r);
    // Product-code boxes: box 0 base code, 1 management code, 2 barcode.
    static bool productCodeShown(int value, int box);
    static int productCodeValue(bool base, bool management, bool barcode);

    // Runs the loaders, then reads every key with its default; what it found is what a refused
    // save puts back.
    PcOptionState read();
    // Writes the marked keys at once, all or none; once written they lose their marks and take
    // effect in order (shared values, the open slip window's variables, notices). When the store
    // refuses them every key keeps its old value and its mark. Ends with "자료가 저장되었습니다." or,
    // after a refusal, a failure warning.
    bool apply(const PcOptionState& s, QSet<PcRow>& marks, QObject* slipWindow);

private:
    std::array<QString, kPcRowCount> m_read;  // the stored texts read() found (null: none)
    bool m_hasRead = false;

public:
    // The program started after login ("" none).
    static QString startProgram();
    // Takes the path picked in the file dialog ("" cancelled): stores it, or asks whether to
    // clear the stored one when the dialog was cancelled. True when the setting changed.
    static bool takeStartProgram(const QString& picked);
};

// Keys of section Config with their texts.
using ConfigTexts = std::vector<std::pair<QString, QString>>;
// Writes values in one write and tells whether the store took them. When it refused them every
// key reads as before: the keys of before (with the texts the caller read, null for none) are
// put back in this program's copy, and a written key not among them as the store held it.
bool storeConfigValues(const ConfigTexts& values, const ConfigTexts& before = {});
bool storeConfigValue(const QString& key, const QString& value);
