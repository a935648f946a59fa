#pragma once
// What the member windows of the maker's e-tax service share: the offices as "number name"
// entries, and the supplier gate before a remote action for one registration number.
#include <QString>

class QComboBox;

// Every office as its registration number, a blank and its company name (item data the office
// code), ordered by company name; the first entry chosen. where names the window in the error box.
void fillETaxOffices(QComboBox& box, const QString& where);
// The registration number and company name of the chosen entry.
QString chosenRegNo(const QComboBox& box);
QString chosenCompanyName(const QComboBox& box);

enum class NotJoined {
    Tell,       // "전자계산서에 가입되지 않은 사업장입니다." with the number
    OfferJoin,  // asks to join now and opens the join window on Yes
};

// The number passed the service password in this run, or passes it now: a member through the
// password window, a number without a member row as notJoined says. False when it did not pass.
bool passSupplierGate(const QString& regNo, const QString& companyName, NotJoined notJoined);
