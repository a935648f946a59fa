#pragma once
// VAT kinds (0 none, 1 included, 2 separate) and the split of an amount into supply and VAT.
#include <QString>

// Effective VAT kind of a customer and product: 0 for an exempt or unknown product, else the
// customer's kind ("000000" takes the customer's). A failure shows the box and gives 0.
int getVATType(const QString& custCode, const QString& prodCode);
// Splits quantity x unit price by kind; any other kind leaves supply and vat as they are.
void splitVATByKind(int kind, double qty, double price, double& supply, double& vat);
void splitVAT(const QString& custCode, const QString& prodCode, double qty, double price, double& supply,
              double& vat);
