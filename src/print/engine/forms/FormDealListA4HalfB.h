#pragma once
// The blank half-page trading statement of the B type, in inches: always both copies (supplier's
// in red, recipient's in blue) with a black cut line; seven line rows, a totals row and an approval
// strip. The line under the frame names the user's office with its telephone and fax numbers.
#include <QString>

class Connection;

// left12: left margin in twelfths of an inch; top6: top margin in sixths of an inch. The footer
// line is the current office's (CurrentOfficeCode) in the business database.
void printFormDealListA4HalfB(double left12, double top6);
void printFormDealListA4HalfB(double left12, double top6, const QString& footer);
// One copy with its origin at (left, top) inches.
void printFormDealListA4HalfBSub(double left, double top, int colour, bool supplierCopy,
                                 const QString& footer);

// "name  TEL:tel  FAX:fax" of an office; an empty field leaves its part out.
QString statementFooterLine(const QString& name, const QString& tel, const QString& fax);
// The footer line of the office: its name (compname), TEL (telno1) and FAX (fax); "" without one.
QString officeFooterLine(Connection& db, int officeCode);
