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
// the print options dialog
inline constexpr TaxSettingKey layout{"Config", "세금계산서_양식종류", "0"};
inline constexpr TaxSettingKey printIssueDate{"Config", "세금계산서_발행일자인쇄", "1"};
inline constexpr TaxSettingKey printDealDate{"Config", "세금계산서_거래일자인쇄", "1"};
inline constexpr TaxSettingKey alwaysLoginOffice{"Config", "세금계산서_항상로그인사업장", "1"};
inline constexpr TaxSettingKey zeroRate{"Config", "세금계산서_영세발행", "0"};
inline constexpr TaxSettingKey subOffice{"Config", "세금계산서_종사업장코드", ""};
inline constexpr TaxSettingKey sms{"Config", "세금계산서_SMS", "1"};
inline constexpr TaxSettingKey printCharge{"Config", "세금계산서_담당자인쇄", "0"};
inline constexpr TaxSettingKey printSeal{"Config", "세금계산서_도장인쇄", "1"};
inline constexpr TaxSettingKey printSerial{"Config", "세금계산서_일련번호인쇄", "1"};
inline constexpr TaxSettingKey printBookNo{"Config", "세금계산서_책번호인쇄", "1"};
inline constexpr TaxSettingKey printSupplier{"Config", "세금계산서_공급자인쇄", "1"};
inline constexpr TaxSettingKey exemptForm{"Config", "세금계산서_면세양식인쇄", "0"};
inline constexpr TaxSettingKey printPhones{"Config", "세금계산서_전화번호", "0"};
inline constexpr TaxSettingKey skipPreview{"Config", "세금계산서_미리보기생략", "0"};
inline constexpr TaxSettingKey itemFontSize{"Config", "세금계산서_상품명폰트크기", "10"};
inline constexpr TaxSettingKey printer{"Config", "세금계산서_Printer", ""};
inline constexpr TaxSettingKey upperOnly{"Config", "세금계산서_윗면만인쇄", "0"};
// the relay service's site, opened after deleting an invoice it filed (https only)
inline constexpr TaxSettingKey relaySite{"Config", "세금계산서_트러스빌주소", ""};
// the maker's paper-order page behind "용지 견본 보기" (https only)
inline constexpr TaxSettingKey paperSampleSite{"Config", "세금계산서_용지견본주소", ""};
}  // namespace taxset

QString taxSettingText(const TaxSettingKey& k);
// The caption of a paper kind of the issue options (0 the half-page preprinted paper, 1 the
// blank paper the form is printed on, 2 continuous paper).
QString taxPaperCaption(int layout);
// The whole number the text starts with; def for an empty or non-numeric text.
int taxSettingNumber(const TaxSettingKey& k);
void saveTaxSetting(const TaxSettingKey& k, const QString& value);

struct TaxMakeContext;
// The run's office, issue date (today when none is set), receipt or claim, card and VAT kind.
// The office falls back to the user's office when none or no number is stored.
void loadTaxRunSettings(TaxMakeContext& ctx);
