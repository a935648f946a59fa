#pragma once
// The customer's data on the cover of a bank book, at the cover's fixed places, on the bank-book
// printer of this PC (settings "Config": "통장프린터_Printer", "_Margin_L", "_Margin_T" in cm).
#include <QString>
#include <optional>

class Connection;

struct BankbookCoverData {
    QString compname, compsn, addr1, addr2, telno1, fax, ceoname, chargeName;
};

// The stored customer with its person in charge; nothing without a known person in charge.
std::optional<BankbookCoverData> bankbookCoverData(Connection& db, const QString& code);
// Prints the cover of the stored customer; false (and nothing printed) when there is no row.
bool printBankbookCover(Connection& db, const QString& code);
