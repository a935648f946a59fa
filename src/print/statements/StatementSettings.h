#pragma once
// This PC's statement settings, each declared once: its key, section, default and how it is read.
// The options dialog writes them, the print run loads them into StatementRunSettings, the page
// loop and the layouts read that. The copies of the blank half-page form and their captions live
// under the shared application name, section "양식인쇄".
#include <QString>
#include <QStringList>

struct StatementSettingKey {
    enum class Kind {
        Flag,     // on when the stored number is 1
        NotZero,  // on unless the stored text is "0"
        Number,   // the number at the start of the text; with last, a choice of 0 to last
        Text,
    };
    const char* key;  // UTF-8
    const char* def;
    Kind kind;
    int last = -1;        // a Number outside 0 to last reads 0
    bool office = false;  // the login office's code follows the key
    const char* section = "Config";

    // The key as stored (with the office code when it carries one).
    QString name() const;
};

namespace stmtset {
using K = StatementSettingKey::Kind;
// layout, printer, seal
inline constexpr StatementSettingKey layout{"거래명세표_양식종류", "0", K::Number};
inline constexpr StatementSettingKey printSeal{"거래명세표_도장인쇄", "1", K::Flag};
inline constexpr StatementSettingKey printer{"거래명세표_Printer", "", K::Text};
inline constexpr StatementSettingKey marginTop{"거래명세표_Margin_T", "0", K::Number};
inline constexpr StatementSettingKey marginLeft{"거래명세표_Margin_L", "0", K::Number};
// general
inline constexpr StatementSettingKey siteCode{"거래명세표_공사코드인쇄", "0", K::Flag};
inline constexpr StatementSettingKey useNoticeBoard{"거래명세표_알림판사용", "0", K::Flag};
inline constexpr StatementSettingKey noticeBoard{"명세서_알림판", "", K::Text};
inline constexpr StatementSettingKey upperOnly{"거래명세표_윗면만인쇄", "0", K::Number, 2};
inline constexpr StatementSettingKey dailyNew{"거래명세표_일별새로발행", "0", K::Flag};
inline constexpr StatementSettingKey moneySign{"거래명세표_화폐기호", "￦", K::Text};
inline constexpr StatementSettingKey twoCopies{"거래명세표_2부인쇄", "0", K::Flag};
inline constexpr StatementSettingKey skipPreview{"거래명세표_미리보기생략", "0", K::NotZero};
inline constexpr StatementSettingKey vatIncluded{"거래명세표_부가세포함", "0", K::Flag};
inline constexpr StatementSettingKey accountNo{"거래명세표_계좌번호", "", K::Text, -1, true};
inline constexpr StatementSettingKey message1{"거래명세표_안내메세지_0", "", K::Text};
inline constexpr StatementSettingKey message2{"거래명세표_안내메세지_1", "", K::Text};
inline constexpr StatementSettingKey accountNo2{"거래명세표_계좌번호_1", "", K::Text, -1, true};
inline constexpr StatementSettingKey reference{"거래명세표_참조", "", K::Text};
// footer
inline constexpr StatementSettingKey receiptTotal{"거래명세표_영수증합계인쇄", "0", K::Flag};
inline constexpr StatementSettingKey printPoints{"거래명세표_포인트관련내용출력", "1", K::Flag};
inline constexpr StatementSettingKey todayReceipts{"거래명세표_금일입금인쇄", "1", K::Flag};
inline constexpr StatementSettingKey prevBalanceMethod{"거래명세표_전미수계산법", "0", K::Number, 2};
inline constexpr StatementSettingKey autoOffset{"거래명세표_자동상계", "1", K::Flag};
inline constexpr StatementSettingKey totalPage{"거래명세표_합계인쇄위치", "0", K::Number, 2};
inline constexpr StatementSettingKey printTotal{"거래명세표_합계금액인쇄", "1", K::Flag};
inline constexpr StatementSettingKey printBalance{"거래명세표_미수금인쇄", "0", K::Flag};
inline constexpr StatementSettingKey finalBalance{"거래명세표_최종미수표시", "0", K::Flag};
// lines
inline constexpr StatementSettingKey productRemark{"거래명세표_비고란상품비고인쇄", "0", K::Flag};
inline constexpr StatementSettingKey productRemarkKind{"거래명세표_비고란상품비고인쇄_내용", "상품비고",
                                                       K::Text};
inline constexpr StatementSettingKey consumerPriceInTax{"거래명세표_세액란소비자가출력", "0", K::Flag};
inline constexpr StatementSettingKey unitWithQty{"거래명세표_단위인쇄", "0", K::Flag};
inline constexpr StatementSettingKey remarkBesideSpec{"거래명세표_규격옆상품비고인쇄", "0", K::Flag};
inline constexpr StatementSettingKey twoLines{"거래명세표_2줄인쇄", "0", K::Flag};
inline constexpr StatementSettingKey nameFontSize{"거래명세표_상품명폰트크기", "10", K::Text};
inline constexpr StatementSettingKey vatInSupply{"거래명세표_부가세공급가에합산", "0", K::Flag};
inline constexpr StatementSettingKey boxPiece{"거래명세표_박스인쇄", "0", K::Flag};
inline constexpr StatementSettingKey noLineDates{"거래명세표_거래내역일자생략", "0", K::Flag};
inline constexpr StatementSettingKey codeKind{"거래명세표_바코드인쇄", "0", K::Number, 3};
inline constexpr StatementSettingKey lineNo{"거래명세표_거래순번인쇄", "0", K::Flag};
inline constexpr StatementSettingKey qtyTotal{"거래명세표_수량합계인쇄", "0", K::Flag};
inline constexpr StatementSettingKey dcMethod{"거래명세표_DC계산법", "0", K::Flag};
inline constexpr StatementSettingKey printReceipts{"거래명세표_입금인쇄", "0", K::Flag};
inline constexpr StatementSettingKey splitSpec{"거래명세표_규격분리", "0", K::Flag};
inline constexpr StatementSettingKey specWidth{"거래명세표_규격넓이", "20", K::Number};
inline constexpr StatementSettingKey specLimit{"거래명세표_규격제한", "99", K::Number};
inline constexpr StatementSettingKey printPrice{"거래명세표_단가인쇄", "1", K::Flag};
inline constexpr StatementSettingKey printAmount{"거래명세표_금액인쇄", "1", K::Flag};
inline constexpr StatementSettingKey sameProduct{"거래명세표_동일상품묶기", "0", K::Flag};
inline constexpr StatementSettingKey remarkInTax{"거래명세표_세액란비고인쇄", "0", K::Flag};
// header
inline constexpr StatementSettingKey personInCharge{"거래명세표_담당자인쇄", "1", K::Flag};
inline constexpr StatementSettingKey issueDate{"거래명세표_발행일임의지정", "", K::Text};
inline constexpr StatementSettingKey printSerial{"거래명세표_일련번호인쇄", "1", K::Flag};
inline constexpr StatementSettingKey printIssueDate{"거래명세표_발행일자인쇄", "1", K::Flag};
inline constexpr StatementSettingKey printSupplier{"거래명세표_공급자인쇄", "1", K::Flag};
inline constexpr StatementSettingKey phones{"거래명세표_전화번호", "0", K::Flag};
inline constexpr StatementSettingKey alwaysLoginOffice{"거래명세표_항상로그인사업장", "1", K::Flag};
inline constexpr StatementSettingKey supplierOffice{"거래명세표_처리사업장", "",
                                                    K::Number};  // "" = login office
inline constexpr StatementSettingKey receiptTitle{"거래명세표_영수증제목", "거래명세표", K::Text};
// the firm's own texts on the quarter-page and contract forms (empty: nothing printed)
inline constexpr StatementSettingKey quarterFirm{"명세표1/4_상호", "", K::Text, -1, false, "양식인쇄"};
inline constexpr StatementSettingKey quarterAddress{"명세표1/4_주소", "", K::Text, -1, false, "양식인쇄"};
inline constexpr StatementSettingKey quarterPhone{"명세표1/4_전화번호", "", K::Text, -1, false, "양식인쇄"};
inline constexpr StatementSettingKey quarterAccount{"명세표1/4_계좌번호", "", K::Text, -1, false, "양식인쇄"};
inline constexpr StatementSettingKey quarterBank{"명세표1/4_은행", "", K::Text, -1, false, "양식인쇄"};
inline constexpr StatementSettingKey contractSlogan{"계약서_문구", "", K::Text, -1, false, "양식인쇄"};
// owned by other windows, read by the run
inline constexpr StatementSettingKey skipOptions{"명세표인쇄옵션생략", "0", K::Flag};
inline constexpr StatementSettingKey firstTradeMark{"첫거래상품알림", "1", K::Flag};
}  // namespace stmtset

// The stored text, the default when none is stored.
QString statementSettingText(const StatementSettingKey& k);
// The stored value as the run reads it: a flag 0 or 1, a choice within its range, a number.
double statementSettingValue(const StatementSettingKey& k);
inline bool statementSettingOn(const StatementSettingKey& k) { return statementSettingValue(k) != 0; }
void saveStatementSetting(const StatementSettingKey& k, const QString& value);
// The office whose record is printed as supplier: the stored one, the login office when none.
int statementSupplierOffice();

// The settings of one print run, loaded at its start; the rules of the side, the sample mode and
// the layout kind applied.
struct StatementRunSettings {
    int layout = 0;
    int printBalance = 0;  // the setting; the page loop decides per statement
    int finalBalance = 0, printReceipts = 0, useNoticeBoard = 0, printSeal = 1, dcMethod = 0;
    int prevBalanceMethod = 0, autoOffset = 1;
    double marginLeft = 0, marginTop = 0;  // inches
    int vatIncluded = 0, phones = 0, qtyTotal = 0, printSerial = 1, lineNo = 0, codeKind = 0;
    QString issueDate;
    int printIssueDate = 1;
    QString accountNo;
    int boxPiece = 0, splitSpec = 0, specWidth = 20, specLimit = 99;
    int printSupplier = 1, printPrice = 1, printAmount = 1, printTotal = 1;
    int remarkInTax = 0, vatInSupply = 0;
    QString moneySign;
    int bothHalves = 1;  // both copies of a half-page sheet
    int upperOnly = 0;   // 0 both, 1 supplier's copy only, 2 recipient's copy only
    int totalPage = 0;
    int remarkKind = 0;  // 0 the line's remark, 1 the product remark, 2 the loading place
    bool consumerPriceInTax = false, receiptTotal = false;
    int supplierOffice = 1;
    bool toPrinter = false;  // no preview
    bool twoCopies = false, noLineDates = false, sameProduct = false, siteCode = false;
    QString printerName;
};

struct StatementRunSide {
    bool purchase = false;  // purchase returns: no balances, no receipts
    bool sample = false;    // no prices, amounts, totals, receipts or balances
    int businessType = 0;
};
StatementRunSettings loadStatementRunSettings(const StatementRunSide& side);

// The copies of the blank half-page form (layout 1) and the caption of each copy.
namespace statementcopies {
inline QString section() { return QStringLiteral("양식인쇄"); }
inline QString countKey() { return QStringLiteral("명세표A4반_인쇄부수"); }
inline QString captionKey(int n) { return QStringLiteral("명세표A4반_WHO_USE") + QString::number(n); }
inline constexpr int kMost = 99;
// The stored count (below 2: none stored).
int storedCount();
// The count to print: the stored one, 2 when below 2.
int count();
QString caption(int n);
void saveCount(int n);
void saveCaption(int n, const QString& text);
// Count 2 with the two built-in captions; captions above 2 stay.
void writeDefaults();
}  // namespace statementcopies
