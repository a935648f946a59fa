#pragma once
// This PC's tax invoice settings, each declared once: section, key and default. The issuing
// window keeps five of them (Config_Form); the making reads the run's choices (Config), which
// the print options dialog writes.
#include <QString>

struct TaxSettingKey {
    const char* section;  // Latin-1
    const char* key;      // UTF-8
    const char* def;
};

namespace taxset {
// the issuing window
inline constexpr TaxSettingKey autoSerial{"Config_Form", "세금계산서_일련번호자동", "1"};
inline constexpr TaxSettingKey vatOption{"Config_Form", "세금계산서_VAT옵션", "0"};
inline constexpr TaxSettingKey groupOption{"Config_Form", "세금계산서_그룹옵션", "0"};
inline constexpr TaxSettingKey bySite{"Config_Form", "세금계산서_현장별", "0"};
inline constexpr TaxSettingKey skipZero{"Config_Form", "세금계산서_금액0제외", "1"};
// the run
inline constexpr TaxSettingKey office{"Config", "세금계산서_처리사업장", ""};
inline constexpr TaxSettingKey issueDate{"Config", "세금계산서_발행일임의지정", ""};
inline constexpr TaxSettingKey receiptOrClaim{"Config", "세금계산서_영수청구", "영수"};
inline constexpr TaxSettingKey card{"Config", "세금계산서_신용카드분", "0"};
inline constexpr TaxSettingKey vatRecalc{"Config", "세금계산서_부가세포함", "0"};
// the relay service's site, opened after deleting an invoice it filed (https only)
inline constexpr TaxSettingKey relaySite{"Config", "세금계산서_트러스빌주소", ""};
}  // namespace taxset

QString taxSettingText(const TaxSettingKey& k);
// The whole number the text starts with; def for an empty or non-numeric text.
int taxSettingNumber(const TaxSettingKey& k);
void saveTaxSetting(const TaxSettingKey& k, const QString& value);

struct TaxMakeContext;
// The run's office, issue date (today when none is set), receipt or claim, card and VAT kind.
// The office falls back to the user's office when none or no number is stored.
void loadTaxRunSettings(TaxMakeContext& ctx);
