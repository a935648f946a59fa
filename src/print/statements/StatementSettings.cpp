/*
 * Turns the stored text of each declared setting into the value its kind allows, and gathers those
 * values for one print run. A read goes from the key's stored name to its text and then to a flag,
 * a choice or a number. loadStatementRunSettings lays the rules of side, sample mode and layout
 * over that, so a loaded value can differ from the stored one. The statementcopies functions read
 * and write separately, under the shared application name.
 */
#include "print/statements/StatementSettings.h"

#include <algorithm>
#include <cmath>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"

// Reading and saving both take the name from here, so an office key follows whoever is logged in:
// at office 3 the account number is kept under "거래명세표_계좌번호3".
QString StatementSettingKey::name() const {
    const QString k = QString::fromUtf8(key);
    return office ? k + QString::number(appState().loginOffice) : k;
}

QString statementSettingText(const StatementSettingKey& k) {
    return getSetting(QString::fromUtf8(k.section), k.name(), QString::fromUtf8(k.def));
}

double statementSettingValue(const StatementSettingKey& k) {
    const QString text = statementSettingText(k);
    const double v = val(text);
    switch (k.kind) {
        case StatementSettingKey::Kind::Flag:
            return v == 1 ? 1 : 0;
        case StatementSettingKey::Kind::NotZero:
            // The text is compared, not its number: "00" reads 1, while " 0 " is trimmed and reads
            // 0.
            return text.trimmed() != QLatin1String("0") ? 1 : 0;
        case StatementSettingKey::Kind::Number:
            if (k.last >= 0) {
                // The fraction is cut off before the range is tested: with last 2, a value of 2.9
                // gives 2, while 3 gives 0, not the nearest choice.
                const int i = int(v);
                return i >= 0 && i <= k.last ? i : 0;
            }
            // number() casts this result to int, so infinity and NaN must become 0 here.
            return std::isfinite(v) ? v : 0;
        case StatementSettingKey::Kind::Text:
            break;
    }
    return v;
}

void saveStatementSetting(const StatementSettingKey& k, const QString& value) {
    saveSetting(QString::fromUtf8(k.section), k.name(), value);
}

int statementSupplierOffice() {
    const QString text = statementSettingText(stmtset::supplierOffice).trimmed();
    const int office = text.isEmpty() ? 0 : int(val(text));
    // An empty text, 0 and a negative number all lead to the login office.
    return office > 0 ? office : appState().loginOffice;
}

namespace {
int flag(const StatementSettingKey& k) { return statementSettingOn(k) ? 1 : 0; }
int number(const StatementSettingKey& k) { return int(statementSettingValue(k)); }
bool oneOf(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}
}  // namespace

StatementRunSettings loadStatementRunSettings(const StatementRunSide& side) {
    using namespace stmtset;
    StatementRunSettings s;
    // Read first, because the box, supplier and half-page rules below test s.layout.
    s.layout = number(layout);
    s.printBalance = side.purchase || side.sample ? 0 : flag(printBalance);
    s.finalBalance = side.purchase ? 0 : flag(finalBalance);
    s.printReceipts = side.purchase || side.sample ? 0 : flag(printReceipts);
    s.useNoticeBoard = flag(useNoticeBoard);
    s.printSeal = flag(printSeal);
    s.dcMethod = flag(dcMethod);
    s.prevBalanceMethod = number(prevBalanceMethod);
    s.autoOffset = flag(autoOffset);
    // The margins are stored in centimetres and kept in inches: 1.27 becomes 0.5.
    s.marginLeft = statementSettingValue(marginLeft) / 2.54;
    s.marginTop = statementSettingValue(marginTop) / 2.54;
    s.vatIncluded = flag(vatIncluded);
    s.phones = flag(phones);
    s.qtyTotal = flag(qtyTotal);
    s.printSerial = flag(printSerial);
    s.lineNo = flag(lineNo);
    s.codeKind = number(codeKind);
    s.issueDate = statementSettingText(issueDate).trimmed();
    s.printIssueDate = flag(printIssueDate);
    s.accountNo = statementSettingText(accountNo);
    // These layouts turn the box setting off whatever is stored.
    s.boxPiece = oneOf(s.layout, {15, 16, 22, 23, 30}) ? 0 : flag(boxPiece);
    s.splitSpec = flag(splitSpec);
    s.specWidth = number(specWidth);
    s.specLimit = number(specLimit);
    s.printSupplier = s.layout == 30 ? 0 : flag(printSupplier);
    s.printPrice = side.sample ? 0 : flag(printPrice);
    s.printAmount = side.sample ? 0 : flag(printAmount);
    s.printTotal = side.sample ? 0 : flag(printTotal);
    s.remarkInTax = flag(remarkInTax);
    s.vatInSupply = flag(vatInSupply);
    s.moneySign = statementSettingText(moneySign).trimmed();
    s.upperOnly = number(upperOnly);
    // Relies on upperOnly from the line before; choosing a single copy, or layout 30, gives 0.
    s.bothHalves = s.layout == 30 || s.upperOnly != 0 ? 0 : 1;
    s.totalPage = number(totalPage);
    // remarkKind stays 0 when the flag is off or the stored text is neither of the two below.
    if (flag(productRemark) != 0) {
        const QString what = statementSettingText(productRemarkKind);
        if (what == QStringLiteral("상품비고")) s.remarkKind = 1;
        if (what == QStringLiteral("적재위치")) s.remarkKind = 2;
    }
    s.consumerPriceInTax = side.businessType == 16 && flag(consumerPriceInTax) != 0;
    s.receiptTotal = statementSettingText(receiptTotal) == QLatin1String("1");
    s.supplierOffice = statementSupplierOffice();
    s.toPrinter = statementSettingOn(skipPreview);
    s.twoCopies = flag(twoCopies) != 0;
    s.noLineDates = flag(noLineDates) != 0;
    s.sameProduct = flag(sameProduct) != 0;
    s.siteCode = flag(siteCode) != 0;
    s.printerName = statementSettingText(printer).trimmed();
    return s;
}

namespace statementcopies {
namespace {
QString read(const QString& key) { return getSetting(section(), key, QString(), sharedAppName()); }
void write(const QString& key, const QString& v) { saveSetting(section(), key, v, sharedAppName()); }
}  // namespace

int storedCount() {
    const double n = val(read(countKey()));
    // The cap is applied while n is still a double, so a huge stored number cannot overflow the
    // int: 500 gives 99, 1.5 gives 0.
    return std::isfinite(n) && n >= 2 ? int(std::min(n, double(kMost))) : 0;
}
int count() { return std::max(2, storedCount()); }
QString caption(int n) { return read(captionKey(n)); }
// Out-of-range counts are moved to the nearest limit before they are stored: 0 becomes 2 and 150
// becomes 99.
void saveCount(int n) { write(countKey(), QString::number(std::clamp(n, 2, kMost))); }
void saveCaption(int n, const QString& text) { write(captionKey(n), text); }
void writeDefaults() {
    write(countKey(), QStringLiteral("2"));
    write(captionKey(1), QStringLiteral("(공급자 보관용)"));
    write(captionKey(2), QStringLiteral("(공급받는자 보관용)"));
}
}  // namespace statementcopies
