/*
 * Guides the user through the code, name, management code and price fields of a product. The
 * checks look in the database for a clash and answer with a message; a typed code can be rewritten
 * in place, while a repeated name or management code is just reported. When a product is being
 * edited, its own code is left out of the search for a clash, so that it does not collide with
 * itself. The two price functions are plain arithmetic.
 */
#include "master/products/ProductValidation.h"

#include <QStringList>
#include <cmath>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "master/products/ProductList.h"
#include "master/products/ProductStore.h"

namespace {
// The text is joined into a query, hence the quoting. It is empty for a new product, which has no
// row of its own to leave out.
QString otherThan(const QString& editCode) {
    return editCode.isEmpty() ? QString()
                              : QStringLiteral("code <> '") + sqlQuote(editCode) + QLatin1Char('\'');
}
}  // namespace

bool checkTypedCode(QString& code) {
    if (code.isEmpty()) return true;
    if (code.size() < 6) {
        if (msgAsk(QStringLiteral("코드는 ") + QString::number(6) +
                   QStringLiteral("자리를 사용하길 권장합니다. 나머지를 자동으로 채울까요?")) == MsgYes) {
            const QString next =
                getNextPrefixedCode(QStringLiteral("product_m"), QStringLiteral("code"), 6, code);
            // An empty answer leaves the short code as typed.
            if (!next.isEmpty()) code = next;
        }
        return true;
    }
    if (ProductStore(mainDb(), appState().options).codeExists(code)) {
        msgInfo(codeExistsText(code));
        return false;
    }
    return true;
}

bool showSameNameProducts(const QString& name, const QString& norm, const QString& editCode) {
    // the free-text product is never a duplicate of a real one
    QString cond = QStringLiteral("norm = '") + sqlQuote(norm) + QStringLiteral("' AND code <> '") +
                   kFreeTextProduct + QLatin1Char('\'');
    if (!editCode.isEmpty()) cond += QStringLiteral(" AND ") + otherThan(editCode);
    if (!confirmDuplicate(QStringLiteral("product_m"), QStringLiteral("name"), name, cond, false, QString()))
        return false;
    Recordset rs;
    // The edited product is not excluded here, so its own stored size can appear in the list too.
    if (openRecordset(
            rs,
            QStringLiteral(
                "SELECT norm FROM product_m WHERE name = ? COLLATE NOCASE AND code <> ? ORDER BY norm"),
            {name, kFreeTextProduct}) < 0)
        return false;
    QStringList lines = {
        appendParenthesized(name, norm) + QStringLiteral("는 이미 등록된 상품명(규격)입니다."), QString(),
        QStringLiteral("======================================"),
        QStringLiteral("       ◇ 동일 상품 규격 리스트 ◇"),
        QStringLiteral("--------------------------------------")};
    // With 12 sizes found, nine are listed and "..." follows.
    for (int r = 0; r < rs.rowCount() && r < 9; ++r) lines << rs.text(r, 0);
    if (rs.rowCount() > 9) lines << QStringLiteral("...");
    lines << QStringLiteral("======================================");
    msgInfo(lines.join(QStringLiteral("\r\n")));
    return true;
}

void warnRepeatedCode2(const QString& code2, const QString& editCode) {
    // Blank codes would match one another, so they are not compared.
    if (code2.trimmed().isEmpty()) return;
    if (confirmDuplicate(QStringLiteral("product_m"), QStringLiteral("code2"), code2, otherThan(editCode),
                         false, QString()))
        msgInfo(codeExistsText(code2));
}

// Rounds down: 700 of 900 is 77.7 percent and gives 77.
double buyRateOf(double buyPrice, double salePrice) { return std::floor(buyPrice * 100.0 / salePrice); }

// Not an exact inverse of buyRateOf: 77 percent of 900 gives 693, not the 700 the rate came from.
double buyPriceFromRate(double rate, double salePrice) { return std::floor(rate * salePrice / 100.0); }
