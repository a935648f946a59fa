/*
 * Translates between a CustomerRecord and a row of table customer. Reading goes by column name
 * through customerFromRow(); writing gives a RowStatement with the SQL text, its values and the
 * positions of the values to mask. Insert and update share the column lists of headValues() and
 * tailValues() and add the columns they treat differently in between. Nothing here runs a
 * statement.
 */
#include "master/customers/CustomerRow.h"

#include "db/Connection.h"
#include "master/customers/CustomerRules.h"

namespace {

// Keeps a column name next to its value, so that the names and the bound values of a statement
// can't drift apart.
struct Assign {
    const char* column;
    QVariant value;
};

// Compares the characters, not the pointers. A further column whose value is to be masked must be
// named here; append() and the update both ask this function.
bool secret(const char* column) { return qstrcmp(column, "compsn") == 0 || qstrcmp(column, "loginpwd") == 0; }

// The values every statement writes, in the order of the INSERT; running balances apart.
QList<Assign> headValues(const CustomerRecord& r) {
    // A column added here or in tailValues() is written by insert and update at once. It must also
    // be in customerSelectColumns() and customerFromRow(), or saving a loaded record would
    // overwrite the stored value with the default of the struct.
    return {{"code2", r.code2},
            {"ocode", r.ocode},
            {"compname", r.compname},
            {"compalias", r.compalias},
            {"ceoname", r.ceoname},
            {"compsn", r.compsn},
            {"telno1", r.telno1},
            {"telno2", r.telno2},
            {"telno3", r.telno3},
            {"telno4", r.telno4},
            {"fax", r.fax},
            {"hpno", r.hpno},
            {"charge", r.charge},
            {"taxmode", r.taxmode},
            {"zipcode", storedZipcode(r.zipcode)},
            {"addr1", r.addr1},
            {"addr2", r.addr2},
            {"status", r.status},
            {"item", r.item}};
}

// bonuscode is left out on purpose of both lists, since the statements write it only when
// withBonus is set.
QList<Assign> tailValues(const CustomerRecord& r) {
    return {{"multypriceno", r.multypriceno},
            {"sale_dc", r.saleDc},
            {"salestop", r.salestop},
            {"limitbaln", r.limitbaln},
            {"loginid", r.loginid},
            {"bigo", r.bigo},
            {"gcode", r.gcode},
            {"note", r.note},
            {"endsalerate", r.endsalerate},
            {"whatcode", r.whatcode},
            {"maketype", r.maketype},
            {"hidden", r.hidden},
            {"email", r.email},
            {"prnmisu", r.prnmisu},
            {"billpriceedit", r.billpriceedit},
            {"bankcode", r.bankcode},
            {"billday", r.billday},
            {"custshare", r.custshare},
            {"etaxcharge", r.etaxcharge},
            {"etaxhp", r.etaxhp},
            {"etaxemail", r.etaxemail}};
}

void append(RowStatement& s, QStringList& names, const Assign& a) {
    // The position is taken before the value is appended, so it is the zero-based index of this
    // very value; the two steps can't be swapped.
    if (secret(a.column)) s.masked.insert(int(s.params.size()));
    names << QLatin1String(a.column);
    s.params << a.value;
}

// Gives def both for NULL and for a column the result doesn't have. A name misspelt here or left
// out of the SELECT therefore shows up as a default value, not as an error.
int intOr(const Recordset& rs, int row, const char* column, int def) {
    const int c = rs.columnIndex(QLatin1String(column));
    return c < 0 || rs.isNull(row, c) ? def : int(rs.toInt(row, c));
}

}  // namespace

// These names are the ones customerFromRow() looks up; their order is free. loginpwd is absent, so
// the stored password doesn't reach a CustomerRecord.
QString customerSelectColumns() {
    return QStringLiteral(
        "code, code2, ocode, custshare, part, compname, compalias, ceoname, compsn, status, item, telno1,"
        " telno2, telno3, telno4, fax, hpno, email, zipcode, addr1, addr2, bigo, note, charge, gcode,"
        " taxmode, multypriceno, bonuscode, sale_dc, limitbaln, salestop, prnmisu, billpriceedit, whatcode,"
        " endsalerate, maketype, bankcode, billday, hidden, opendate, closedate, regdate, lastmodify, "
        "loginid,"
        " etaxcharge, etaxhp, etaxemail, cust_base_buy, cust_base_sale, curn_baln_buy, curn_baln_sale");
}

CustomerRecord customerFromRow(const Recordset& rs, int row) {
    CustomerRecord r;
    // Both helpers look the column up by name in the row given; columns that need a default for
    // NULL go through intOr() instead.
    auto text = [&](const char* c) { return rs.text(row, QLatin1String(c)); };
    auto number = [&](const char* c) { return rs.toDouble(row, QLatin1String(c)); };
    r.code = text("code");
    r.code2 = text("code2");
    r.ocode = intOr(rs, row, "ocode", 1);
    r.custshare = intOr(rs, row, "custshare", 0);
    r.part = intOr(rs, row, "part", 0);
    r.compname = text("compname");
    r.compalias = text("compalias");
    r.ceoname = text("ceoname");
    r.compsn = text("compsn");
    r.status = text("status");
    r.item = text("item");
    r.telno1 = text("telno1");
    r.telno2 = text("telno2");
    r.telno3 = text("telno3");
    r.telno4 = text("telno4");
    r.fax = text("fax");
    r.hpno = text("hpno");
    r.email = text("email");
    r.zipcode = text("zipcode");
    r.addr1 = text("addr1");
    r.addr2 = text("addr2");
    r.bigo = text("bigo");
    r.note = text("note");
    r.charge = text("charge");
    r.gcode = intOr(rs, row, "gcode", 1);
    r.taxmode = intOr(rs, row, "taxmode", 0);
    r.multypriceno = intOr(rs, row, "multypriceno", 0);
    r.bonuscode = intOr(rs, row, "bonuscode", 1);
    r.saleDc = number("sale_dc");
    r.limitbaln = number("limitbaln");
    r.salestop = intOr(rs, row, "salestop", 0);
    r.prnmisu = intOr(rs, row, "prnmisu", 0);
    r.billpriceedit = intOr(rs, row, "billpriceedit", 0);
    r.whatcode = intOr(rs, row, "whatcode", 1);
    r.endsalerate = number("endsalerate");
    r.maketype = intOr(rs, row, "maketype", 0);
    r.bankcode = intOr(rs, row, "bankcode", 0);
    r.billday = intOr(rs, row, "billday", 0);
    r.hidden = intOr(rs, row, "hidden", 0);
    // Dates are converted on the way in here and back by storedDate() in both statements, so the
    // record holds the displayed form.
    r.opendate = shownDate(text("opendate"));
    r.closedate = shownDate(text("closedate"));
    r.regdate = text("regdate");
    r.lastmodify = text("lastmodify");
    // The record holds the order ID in upper case whatever the table has, and saving that record
    // writes it back that way.
    r.loginid = text("loginid").toUpper();
    r.etaxcharge = text("etaxcharge");
    r.etaxhp = text("etaxhp");
    r.etaxemail = text("etaxemail");
    r.custBaseBuy = number("cust_base_buy");
    r.custBaseSale = number("cust_base_sale");
    r.curnBalnBuy = number("curn_baln_buy");
    r.curnBalnSale = number("curn_baln_sale");
    return r;
}

// The names and values grow in step through append(), which keeps the column list and the
// placeholders equal in number. Without withBonus the column is not named, and the database gives
// bonuscode its default.
RowStatement customerInsert(const CustomerRecord& r, const QString& regdate, const QString& now,
                            bool withBonus) {
    RowStatement s;
    QStringList names;
    append(s, names, {"code", r.code});
    for (const Assign& a : headValues(r)) append(s, names, a);
    // A new customer has no movements yet, so both running balances start at the opening balances:
    // an opening purchase balance of 500 is written to cust_base_buy and to curn_baln_buy.
    const QList<Assign> middle = {{"regdate", regdate},
                                  {"lastmodify", now},
                                  {"opendate", storedDate(r.opendate)},
                                  {"closedate", storedDate(r.closedate)},
                                  {"part", r.part},
                                  {"cust_base_buy", r.custBaseBuy},
                                  {"cust_base_sale", r.custBaseSale},
                                  {"curn_baln_buy", r.custBaseBuy},
                                  {"curn_baln_sale", r.custBaseSale}};
    for (const Assign& a : middle) append(s, names, a);
    for (const Assign& a : tailValues(r)) {
        append(s, names, a);
        // The record has no password field, so the column gets an empty value right after the ID.
        // append() masks its position like that of compsn.
        if (qstrcmp(a.column, "loginid") == 0) append(s, names, {"loginpwd", QString()});
    }
    if (withBonus) append(s, names, {"bonuscode", r.bonuscode});
    // One "?, " fewer than there are names, then the closing "?": three names give "?, ?, ?".
    s.sql = QStringLiteral("INSERT INTO customer (") + names.join(QStringLiteral(", ")) +
            QStringLiteral(") VALUES (") + QStringLiteral("?, ").repeated(int(names.size()) - 1) +
            QStringLiteral("?)");
    return s;
}

// Leaves regdate, loginpwd and the code itself out of the SET list, so an edit keeps the
// registration date and the password. Without withBonus the stored bonuscode stays too.
RowStatement customerUpdate(const CustomerRecord& r, const QString& now, bool withBonus) {
    RowStatement s;
    QStringList sets;
    auto set = [&](const Assign& a) {
        // As in append(), the index has to be read before the value is added.
        if (secret(a.column)) s.masked.insert(int(s.params.size()));
        sets << QLatin1String(a.column) + QStringLiteral(" = ?");
        s.params << a.value;
    };
    for (const Assign& a : headValues(r)) set(a);
    set({"opendate", storedDate(r.opendate)});
    set({"closedate", storedDate(r.closedate)});
    set({"part", r.part});
    // The running balances keep their movements and take the change of the opening balances.
    sets << QStringLiteral("curn_baln_buy = COALESCE(curn_baln_buy, 0) - COALESCE(cust_base_buy, 0) + ?");
    // SQL evaluates the right-hand sides on the row as it was, so cust_base_buy there is the old
    // opening balance although this statement also sets it. With an old opening of 100, a running
    // balance of 130 and a new opening of 150, the result is 130 - 100 + 150 = 180; the movement
    // of 30 is kept.
    s.params << r.custBaseBuy;
    sets << QStringLiteral("curn_baln_sale = COALESCE(curn_baln_sale, 0) - COALESCE(cust_base_sale, 0) + ?");
    // These two values belong to the raw SET texts and are added by hand, each directly after its
    // text; moving one without the other would shift every later value.
    s.params << r.custBaseSale;
    set({"cust_base_buy", r.custBaseBuy});
    set({"cust_base_sale", r.custBaseSale});
    for (const Assign& a : tailValues(r)) {
        set(a);
        if (qstrcmp(a.column, "email") == 0) set({"lastmodify", now});
    }
    if (withBonus) set({"bonuscode", r.bonuscode});
    s.sql = QStringLiteral("UPDATE customer SET ") + sets.join(QStringLiteral(", ")) +
            QStringLiteral(" WHERE code = ?");
    // The code fills the "?" of WHERE and must therefore be the last value, after the optional
    // bonuscode.
    s.params << r.code;
    return s;
}
