/*
 * Loads one customer with the name of its person in charge and prints the fields at fixed places
 * on the bank-book printer. The query comes first, so a missing row ends the call before a print
 * job is begun; the job then runs from prnInit through the texts to prnEndDoc and prnEnd.
 */
#include "master/customers/BankbookCover.h"

#include "common/Settings.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/setup/PrnKinds.h"

namespace {
// Both the printer kind's name and the start of its margin setting keys.
const QString kKind = QStringLiteral("통장프린터");

// The setting is in centimetres and the job in inches: 2.54 becomes 1. Text that cannot be parsed
// counts as no margin.
double marginInches(const char* suffix) {
    bool ok = false;
    const double cm = parseMargin(getSetting(kPrnConfigSection, kKind + QLatin1String(suffix)), &ok);
    return ok ? cm / 2.54 : 0;
}
}  // namespace

std::optional<BankbookCoverData> bankbookCoverData(Connection& db, const QString& code) {
    const Recordset rs = db.query(
        QStringLiteral("SELECT c.compname, c.compsn, c.addr1, c.addr2, c.telno1, c.fax, c.ceoname, u.name"
                       " FROM customer AS c INNER JOIN local_user AS u ON c.charge = u.code"
                       " WHERE c.code = ?"),
        {code});
    if (rs.rowCount() == 0) return std::nullopt;
    // Filled by position, so the SELECT list and the struct's fields must keep the same order.
    return BankbookCoverData{rs.text(0, 0), rs.text(0, 1), rs.text(0, 2), rs.text(0, 3),
                             rs.text(0, 4), rs.text(0, 5), rs.text(0, 6), rs.text(0, 7)};
}

bool printBankbookCover(Connection& db, const QString& code) {
    const std::optional<BankbookCoverData> d = bankbookCoverData(db, code);
    if (!d) return false;
    prnInit(nullptr, prnKindPrinter(PrnKindNamed, kKind), marginInches("_Margin_L"),
            marginInches("_Margin_T"), 1, kScaleInches);
    prnSetFontEx(QStringLiteral("굴림체"), 11, -1);
    // compsn to ceoname: four equal steps from line 14 to line 26.5
    constexpr double step = (26.5 - 14) / 4;
    prnText(7.8, 45, d->compname);
    prnText(14, 45, d->compsn);
    // One step is 3.125, so the lines are 14, 17.125, 20.25, 23.375 and 26.5.
    prnText(14 + step, 45, d->addr1 + QLatin1Char(' ') + d->addr2);
    prnText(14 + 2 * step, 45, d->telno1);
    prnText(14 + 3 * step, 45, d->fax);
    prnText(26.5, 45, d->ceoname);
    prnText(41.1, 26, d->chargeName);
    prnEndDoc();
    prnEnd();
    return true;
}
