#pragma once
// What the find box needs beside its widget: the kinds it finds, the query of its
// multi-selection list and the quoted code lists it hands to the windows.
#include <QString>
#include <QStringList>

enum FindKind {
    FindCustomerKind = 0,
    FindProductKind = 1,
    FindUserKind = 2,
    FindCarKind = 5,
    FindSiteKind = 6
};

bool isFindKind(int findType);
// "거래처", "상품", "담당자", "운행차량", "현장"; empty for any other kind.
QString findKindWord(int findType);

// The multi-selection list of a kind (customers restricted by the box's filter fields and
// office, products); empty for kinds without a list. Only numbers reach the text.
QString multiSelectListSql(int findType, const QString& filterVal, int userOffice);
// Column of the name in the multi-selection grid (check column first).
int multiSelectNameColumn(int findType);

// Codes of a text of quoted codes separated by commas ("'a','b''c'" gives a and b'c);
// unquoted codes are taken trimmed.
QStringList parseQuotedCodes(const QString& text);
// Each code quoted for SQL, separated by commas.
QString joinQuotedCodes(const QStringList& codes);
