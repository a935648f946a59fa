/*
 * Composes the printed title and filter line from texts already shown on screen, and picks default
 * page settings by tab number. Each filter piece carries its own leading comma and disappears with
 * its text, so the pieces can be joined in any combination.
 */
#include "reports/sales/SalesPrint.h"

namespace {
QString labelled(const char* label, const QString& text) {
    return text.isEmpty() ? QString() : QString::fromUtf8(label) + text;
}
QString period(const char* label, const SalesPrintPieces& p) {
    return QString::fromUtf8(label) + p.from + QStringLiteral(" ~ ") + p.to;
}
QString customerWithSite(const SalesPrintPieces& p) {
    QString s = labelled(", 거래처: ", p.customer);
    // A site is named only behind its customer, as "customer(site)"; without a customer it is left
    // out.
    if (!s.isEmpty() && !p.site.isEmpty()) s += QLatin1Char('(') + p.site + QLatin1Char(')');
    return s;
}
QString orElse(const QString& first, const QString& second) { return first.isEmpty() ? second : first; }
}  // namespace

QString salesPrintTitle(int tab, const QString& caption, int returns) {
    // Other tabs ignore the returns choice and keep their caption.
    if (tab != 0 && tab != 2) return caption;
    if (returns == 1) return caption + QStringLiteral(" (반품제외)");
    if (returns == 2) return QStringLiteral("반품 내역서");
    return caption;
}

// Where orElse joins two pieces, the first displaces the second: on tab 1 a chosen customer hides
// the person. Tab 6 chooses between customer and group instead and adds the person in either case.
std::optional<QString> salesConditionLine(int tab, const SalesPrintPieces& p) {
    const QString periodB = period("( 검색기간: ", p);
    const QString person = labelled(", 담당자: ", p.person);
    const QString product = labelled(", 상품: ", p.product);
    const QString storehouse = labelled(", 창고: ", p.storehouse);
    const QString end = QStringLiteral(" )");
    switch (tab) {
        case 0:
            return period("( 기간: ", p) + person + storehouse + end;
        case 1:
            return periodB + orElse(customerWithSite(p), person) + storehouse + end;
        case 2:
        case 3:
        case 4:
            return periodB + orElse(customerWithSite(p), person) + product + storehouse + end;
        case 5:
            return periodB + orElse(labelled(", 거래처: ", p.customer), person) + storehouse + end;
        case 6:
            return periodB + orElse(labelled(", 거래처: ", p.customer), labelled(", 그룹: ", p.group)) +
                   person + storehouse + end;
        case 7:
            return periodB + orElse(labelled(", ", p.product), labelled(", 상품분류: ", p.productClass)) +
                   person + end;
        default:
            return std::nullopt;
    }
}

std::optional<SalesPageSetup> salesPageSetup(int tab) {
    if (tab < 0 || tab > 7) return std::nullopt;
    if (tab <= 4) return SalesPageSetup{};
    // Among tabs 5 to 7 only 6 is landscape.
    return SalesPageSetup{tab == 6 ? 2 : 1, 0.2, 0.1, 0.5, 0.5};
}
