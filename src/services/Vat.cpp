/*
 * Splits a line amount into supply and VAT by the kind that the product and customer rows of the
 * main database give. splitVAT looks the kind up and hands it to splitVATByKind, which reads no
 * table and rounds by the shared options.
 */
#include "services/Vat.h"

#include "common/AppState.h"
#include "common/Rounding.h"
#include "db/MainDb.h"
#include "services/ServiceSql.h"

int getVATType(const QString& custCode, const QString& prodCode) {
    try {
        if (prodCode != QLatin1String("000000")) {
            const QVariant t =
                mainDb().scalar(QStringLiteral("SELECT taxmode FROM product_m WHERE code = ?"), {prodCode});
            // A product with taxmode 0 decides alone; for any other value the product's own number
            // is dropped and the customer's is returned.
            if (svc::textValue(t) == 0) return 0;
        }
        const QVariant c =
            mainDb().scalar(QStringLiteral("SELECT taxmode FROM customer WHERE code = ?"), {custCode});
        return int(svc::textValue(c));
    } catch (const DbError& e) {
        svc::showModuleError(e, QStringLiteral("GetVATType"), QStringLiteral("modMain"));
        return 0;
    }
}

void splitVATByKind(int kind, double qty, double price, double& supply, double& vat) {
    const double amount = roundHalfUp(qty * price, appState().options.amountDecimals());
    switch (kind) {
        case 0:
            supply = amount;
            vat = 0;
            break;
        case 1:
            supply = roundHalfUp(amount / 1.1, 0);
            // Taking the difference keeps supply plus VAT equal to amount: 10000 gives 9091 and
            // 909.
            vat = amount - supply;
            break;
        case 2: {
            supply = amount;
            const double raw = amount * 0.1;
            switch (appState().options.vatRoundingSetting()) {
                case 1:
                    vat = roundHalfUp(raw, 0);
                    break;
                case 2:
                    vat = roundUpNine(raw, 0);
                    break;
                default:
                    // Any other setting cuts the fraction off: amount 1238 has raw 123.8 and gives
                    // 123, where case 1 gives 124.
                    vat = truncate(raw, 0);
                    break;
            }
            break;
        }
        default:
            break;
    }
}

void splitVAT(const QString& custCode, const QString& prodCode, double qty, double price, double& supply,
              double& vat) {
    splitVATByKind(getVATType(custCode, prodCode), qty, price, supply, vat);
}
