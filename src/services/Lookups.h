#pragma once
// Single-record reads by code. A code without a row is no error: each lookup has its answer
// for that case. The name family and the balance, point and price reads let a failing query
// (DbError) go to the caller; the others show the failure box and give their failure value.
#include <QString>

QString getLUserName(const QString& userCode);
QString getCustName(const QString& custCode, bool useAlias);
QString getStorehouseName(int storehouseCode);
// Vehicle and site codes arrive as text; a text that is not a whole number finds nothing.
QString getCarNo(const QString& carCode);
QString getSiteName(const QString& siteCode);

// The product name, with withNorm followed by "(" + size + ")" when it has one.
QString getName_Prod(const QString& prodCode, bool withNorm);
// Code of the product with exactly this name and size; "000000" when none.
QString getPCodeByName(const QString& name, const QString& norm);
// Line text of a sales (side 1) or purchase (side 0) line; other sides leave lineText alone.
void getPnameInSale(int side, const QString& lineCode, QString& lineText);
double getCustPoint(const QString& custCode);
// Kind 1 the sales balance, 0 the purchase balance, other kinds sales minus purchase.
double getCustBalance(const QString& custCode, int kind);
// Kind 1 the sale price, other kinds the purchase price; kind 2 also fills salePrice and
// basePrice. Office -1 is the user's office. No row: 0 and the out values untouched.
double getProdPrices(const QString& prodCode, int kind, double& salePrice, double& basePrice,
                     int office = -1);
// Code of the set-off receipt (side 1) or payment of the customer on that date in the user's office.
int getRecvPayCode(const QString& dealDate, const QString& custCode, int side);
// User code in charge of the product in the office, and that user's name.
QString getProdCharge(const QString& prodCode, int office, QString& userName);
