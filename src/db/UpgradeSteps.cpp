/*
 * Holds the structure upgrade as one switch of numbered cases and the rule that picks which of
 * them a database gets. runUpgradeSteps walks the numbers upwards, asks upgradeStepApplies with
 * the stored version, and hands each chosen number to a short-lived Steps object. The helpers of
 * Steps turn a case into column, key, table and row changes on the one connection in UpgradeRun.
 * The ascending order matters, because later cases change tables and columns that earlier ones
 * made. Failures leave as exceptions, which end the walk at that step.
 */
#include "db/UpgradeSteps.h"

#include <QStringList>

#include "db/Connection.h"
#include "db/NoteRepair.h"
#include "db/SchemaChange.h"

namespace {

// Fill arguments of the steps: every row, only null cells, none.
const QString FillAll = QStringLiteral("*all*");
// Unlike FillAll, this marker is not expanded by add but goes to dbAddColumn as it stands. The
// plain defaults of the steps from 54 on use it.
const QString FillNull = defUpdate();
const QString FillNone;

// Holds references only, so run and its connection must outlive it. runUpgradeStep makes a new one
// for each step, so nothing is kept here between steps.
struct Steps {
    UpgradeRun& run;
    Connection& db;

    // Adds one column and settles what existing rows hold. def is the column's default, fill the
    // treatment of old rows: a marker from above or a complete UPDATE statement. Old rows can so
    // differ from the default, as in step 45, where they get '00'.
    void add(const QString& table, const QString& column, int code, int size, const QVariant& def,
             const QString& fill) {
        QString f = fill;
        if (fill == FillAll) {
            const bool text = code == ColVarchar || code == ColText || code == ColDate;
            // Text and date columns are set to '' here, whatever def says, while numbers take def:
            // tcode in sale with def 1 gives UPDATE sale SET tcode = 1. There is no WHERE, so the
            // update reaches every row.
            f = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + column + QStringLiteral(" = ") +
                (text ? QStringLiteral("''") : def.toString());
        }
        dbAddColumn(db, table, column, code, size, def, f);
    }
    void addTo(const QString& table, const QStringList& columns, int code, int size, const QVariant& def,
               const QString& fill) {
        for (const QString& c : columns) add(table, c, code, size, def, fill);
    }
    void alter(const QString& table, const QString& column, int code, int size, const QVariant& def) {
        dbAlterColumn(db, table, column, code, size, def);
    }
    void fk(const QString& name, const QString& child, const QString& column, const QString& parent) {
        // dbAddForeignKey takes the parent before the child, the reverse of this helper's order. A
        // false answer becomes an exception that leaves the whole walk, so no later step builds on
        // a missing key.
        if (!dbAddForeignKey(db, name, parent, child, QStringLiteral("code"), column, CascadeBoth))
            throw UpgradeDeclined{};
    }
    // Also writes the table's first rows, when it has some. Columns added afterwards with default
    // 1 count on them: qcode, for example, points at the qlty row with code 1.
    void create(const QString& table) { createUpgradeTable(db, table); }

    // Step 16: the default major and middle class, each once.
    void insertDefaultClass(const QString& name, int level, const QString& path) {
        // Level and path identify a class here, not its name, so a renamed default class still
        // counts as present and a repeated run adds no second one.
        if (db.scalar(QStringLiteral("SELECT count(*) FROM pclass WHERE plevel = ? AND fullpath = ?"),
                      {level, path})
                .toLongLong() > 0)
            return;
        // The next code follows the highest one made of four digits. GLOB leaves out codes such as
        // 12AB, which CAST would read as 12. A highest code of 0123 gives 124; with no such code
        // IFNULL turns the null maximum into 0, which gives 1.
        const qint64 next =
            db.scalar(QStringLiteral("SELECT IFNULL(MAX(CAST(code AS INTEGER)), 0) + 1 FROM pclass "
                                     "WHERE length(code) = 4 AND code GLOB '[0-9][0-9][0-9][0-9]'"))
                .toLongLong();
        // Padded to four places: 124 becomes 0124 and 1 becomes 0001. Without the zeros the length
        // test above would pass over the new code at the next call.
        const QString code = QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
        db.exec(QStringLiteral("INSERT INTO pclass (code, name, plevel, fullpath) VALUES (?, ?, ?, ?)"),
                {code, name, level, path});
    }

    // Steps 66 and 67: new contact columns filled from older ones where still empty.
    void addFilledFrom(const QString& table, const QString& column, int size, const QString& source) {
        // The WHERE keeps contact data that is already there, and IFNULL stops a null source from
        // putting null into the new column.
        add(table, column, ColVarchar, size, QString(),
            QStringLiteral("UPDATE %1 SET %2 = IFNULL(%3, '') WHERE %2 = '' OR %2 IS NULL")
                .arg(bq(table), bq(column), bq(source)));
    }

    void step(int n);
};

// Cases do not look at the stored version, as the caller has chosen already. Where a case adds a
// key, it comes after the parent table, the column and its fill, because the column's values must
// be found in the parent.
void Steps::step(int n) {
    const QString E;  // empty text default
    switch (n) {
        case 2:
            addTo("sale", {"boxqnt", "piceqnt"}, ColDouble, 0, 0, FillAll);
            addTo("buy", {"boxqnt", "piceqnt"}, ColDouble, 0, 0, FillAll);
            break;
        case 3:
            add("sale_log", "regucode", ColVarchar, 2, E, FillAll);
            create("invn_move");
            break;
        case 4:
            add("billnote", "backsign", ColVarchar, 20, E, FillAll);
            break;
        case 5:
            add("payment", "deallistno", ColVarchar, 12, E, FillAll);
            add("receive", "deallistno", ColVarchar, 12, E, FillAll);
            break;
        case 6:
            create("delcar");
            create("pclsdc");
            create("qlty");
            create("qltydc");
            add("product_m", "qcode", ColLong, 0, 1, FillAll);
            fk("fk_pd_qlty", "product_m", "qcode", "qlty");
            break;
        case 7:
            create("saletype");
            add("sale", "tcode", ColLong, 0, 1, FillAll);
            add("buy", "tcode", ColLong, 0, 1, FillAll);
            fk("fk_sale_type", "sale", "tcode", "saletype");
            fk("fk_buy_type", "buy", "tcode", "saletype");
            break;
        case 8:
            addTo("product_m", {"pic1", "pic2", "pic3", "pic4", "pic5", "pic6"}, ColVarchar, 100, E, FillAll);
            create("custgroup");
            add("customer", "gcode", ColLong, 0, 1, FillAll);
            fk("fk_cust_group", "customer", "gcode", "custgroup");
            addTo("product_m", {"bcode2", "bcode3", "bcode4", "bcode5", "bcode6"}, ColVarchar, 20, E,
                  FillAll);
            create("userlog");
            fk("fk_user_log", "userlog", "ucode", "local_user");
            break;
        case 9:
            add("product_m", "color", ColLong, 0, 16777215,
                QStringLiteral("UPDATE product_m SET color =  16777215"));
            break;
        case 10:
            create("constrt");
            fk("fk_office_const", "constrt", "ocode", "office");
            fk("fk_cust_const", "constrt", "ccode", "customer");
            // gcode is 0 in these four tables and gets no key here, so 0 needs no parent row,
            // unlike the gcode of customer in step 8.
            for (const char* t : {"sale", "buy", "receive", "payment"})
                add(t, "gcode", ColLong, 0, 0, FillAll);
            break;
        case 11:
            add("estimate_m", "gcode", ColLong, 0, 0, FillAll);
            alter("estimate_m", "paytype", ColVarchar, 100, E);
            alter("estimate_m", "bigo", ColVarchar, 200, E);
            break;
        case 12:
            create("aslist");
            fk("fk_office_aslist", "aslist", "ocode", "office");
            fk("fk_cust_aslist", "aslist", "ccode", "customer");
            fk("fk_prod_aslist", "aslist", "pcode", "product_m");
            fk("fk_user_aslist2", "aslist", "regucode", "local_user");
            break;
        case 13:
            alter("aslist", "asmemo", ColText, 0, E);
            break;
        case 14:
            addTo("product_d", {"baseprice", "buypricepct", "salepricepct"}, ColDouble, 0, 0, FillAll);
            break;
        case 15:
            add("constrt", "startdate", ColVarchar, 10, E, FillAll);
            add("constrt", "charge", ColVarchar, 2, E, FillAll);
            break;
        case 16:
            add("pclass", "plevel", ColLong, 0, 2, FillAll);
            // Existing classes become level 2 under the default middle class: code 0007 gets the
            // path 01010007. The two default classes must be inserted after this update, which
            // would otherwise overwrite their own paths too.
            add("pclass", "fullpath", ColVarchar, 8, E,
                QStringLiteral("UPDATE pclass SET fullpath = '0101' || code"));
            insertDefaultClass(QStringLiteral("기본 대분류"), 0, QStringLiteral("01000000"));
            insertDefaultClass(QStringLiteral("기본 중분류"), 1, QStringLiteral("01010000"));
            break;
        case 17:
            add("sale", "gatype", ColLong, 0, 0, FillAll);
            add("buy", "gatype", ColLong, 0, 0, FillAll);
            break;
        case 18:
            create("weeklyplan");
            create("weeklyplanadd");
            break;
        case 19:
            add("schedules", "charge", ColVarchar, 2, E, FillAll);
            break;
        case 20:
            create("prodset");
            fk("fk_prod_prodset", "prodset", "pcode", "product_m");
            fk("fk_prod_prodset2", "prodset", "pscode", "product_m");
            break;
        case 21:
            add("customer", "endsalerate", ColDouble, 0, 0, FillAll);
            add("customer", "whatcode", ColLong, 0, 1, FillAll);
            add("product_d", "loadplace", ColVarchar, 50, E, FillAll);
            break;
        case 22:
            add("customer", "maketype", ColLong, 0, 0, FillAll);
            break;
        case 23:
            add("product_d", "makeprice", ColDouble, 0, 0, FillAll);
            break;
        case 24:
            addTo("customer", {"basepoint", "curnpoint"}, ColDouble, 0, 0, FillAll);
            addTo("receive", {"savepoint", "usepoint"}, ColDouble, 0, 0, FillAll);
            addTo("payment", {"savepoint", "usepoint"}, ColDouble, 0, 0, FillAll);
            break;
        case 25:
            create("salehold");
            break;
        case 26:
            add("ordbook_d", "dealdate", ColVarchar, 10, E, FillAll);
            // Old rows copy their own seq: a row with seq 3 gets parentseq 3, one with a null seq
            // gets 0.
            add("ordbook_d", "parentseq", ColLong, 0, 0,
                QStringLiteral("UPDATE ordbook_d SET parentseq = IFNULL(seq, 0)"));
            // Step 11 gave this column 200 characters. A database from before 11 passes through
            // both changes in one run, and this later one stands.
            alter("estimate_m", "bigo", ColText, 0, E);
            add("estimate_d", "vat", ColDouble, 0, 0, FillAll);
            add("estimate_d", "dtlbigo", ColVarchar, 100, E, FillAll);
            break;
        case 27:
            add("ordbook_m", "gcode", ColLong, 0, 0, FillAll);
            addTo("cashbook", {"uname", "cname"}, ColVarchar, 50, E, FillAll);
            break;
        case 28:
            create("makelist_m");
            create("makelist_d");
            break;
        case 29:
            alter("ordbook_m", "bigo", ColText, 0, E);
            alter("ordbook_d", "bigo", ColText, 0, E);
            break;
        case 30:
            create("ocustlink");
            break;
        case 31:
            create("prodmatch");
            add("ordbook_d", "unit", ColVarchar, 10, E, FillAll);
            break;
        case 32:
            // The statement is written out because FillAll would put '' into a text column and not
            // the default 0000.
            for (const char* t : {"sale", "buy", "receive", "payment"})
                add(t, "dealtime", ColVarchar, 4, QStringLiteral("0000"),
                    QStringLiteral("UPDATE %1 SET dealtime = '0000'").arg(QLatin1String(t)));
            create("posmoney");
            break;
        case 33:
            create("vanindata");
            create("vanoutdata");
            break;
        case 34:
            add("product_d", "safeqntmax", ColDouble, 0, 0, FillAll);
            add("special_price", "edate", ColVarchar, 10, E, FillAll);
            add("special_dc", "edate", ColVarchar, 10, E, FillAll);
            break;
        case 35:
            alter("customer", "sale_dc", ColDouble, 0, 0);
            break;
        case 36:
            addTo("constrt", {"charge2", "con_tel", "con_fax"}, ColVarchar, 20, E, FillAll);
            break;
        case 37:
            create("invn_chk");
            break;
        case 38:
            add("office", "email", ColVarchar, 40, E, FillAll);
            add("taxlist_m", "recved", ColLong, 0, 1, FillAll);
            add("taxlist_m", "etax", ColLong, 0, 0, FillAll);
            add("local_user", "pdause", ColLong, 0, 0, FillAll);
            add("local_user", "pdakey", ColVarchar, 10, E, FillAll);
            break;
        case 39:
            alter("product_m", "bigo", ColText, 0, E);
            break;
        case 40:
            add("product_d", "salecharge", ColVarchar, 2, E, FillAll);
            break;
        case 41:
            add("ordbook_m", "extradate", ColVarchar, 10, E, FillAll);
            break;
        case 42:
            add("sale", "weight", ColDouble, 0, 0, FillAll);
            add("buy", "weight", ColDouble, 0, 0, FillAll);
            break;
        case 43:
            add("product_m", "onlinehidden", ColSmallInt, 0, 0, FillAll);
            add("product_m", "colorname", ColVarchar, 50, E, FillAll);
            break;
        case 44:
            add("local_user", "def_scode", ColSmallInt, 0, 1, FillAll);
            break;
        case 45:
            add("cashbook", "regucode", ColVarchar, 2, E,
                QStringLiteral("UPDATE cashbook SET regucode = '00'"));
            add("cashbook", "transfer", ColSmallInt, 0, 0, FillAll);
            break;
        case 46:
            addTo("estimate_m", {"extra1", "extra2"}, ColVarchar, 50, E, FillAll);
            add("estimate_m", "extra3", ColVarchar, 100, E, FillAll);
            break;
        case 47:
            // No fill statement goes with these columns. FillAll would not do, as add counts
            // ColDate as text and would set each date to ''.
            for (const char* t : {"customer", "invn_real", "special_price"})
                add(t, "lastmodify", ColDate, 0, nowDefault(), FillNone);
            break;
        case 48:
            for (const char* t : {"multy_price", "special_dc"})
                add(t, "lastmodify", ColDate, 0, nowDefault(), FillNone);
            break;
        case 49:
            add("ordbook_m", "shop_uname", ColVarchar, 20, E, FillAll);
            add("ordbook_m", "shop_zipcode", ColVarchar, 7, E, FillAll);
            add("ordbook_m", "shop_address", ColVarchar, 100, E, FillAll);
            addTo("ordbook_m", {"shop_phone01", "shop_phone02", "shop_email"}, ColVarchar, 50, E, FillAll);
            add("ordbook_m", "shop_memo", ColVarchar, 255, E, FillAll);
            add("ordbook_m", "shop_receiver_uname", ColVarchar, 20, E, FillAll);
            add("ordbook_m", "shop_receiver_zipcode", ColVarchar, 7, E, FillAll);
            add("ordbook_m", "shop_receiver_address", ColVarchar, 100, E, FillAll);
            addTo("ordbook_m", {"shop_receiver_phone01", "shop_receiver_phone02"}, ColVarchar, 50, E,
                  FillAll);
            add("customer", "prnmisu", ColSmallInt, 0, 0, FillAll);
            break;
        case 50:
            add("ordbook_m", "ucode", ColVarchar, 2, E, FillAll);
            // Orders without a user name the placeholder user; without it the key would delete them.
            if (db.scalar(QStringLiteral("SELECT count(*) FROM local_user WHERE code = ''")).toLongLong() ==
                0)
                db.exec(QStringLiteral(
                    "INSERT INTO local_user (code, loginid, name, loginpwd, ocode, serial, zipcode, "
                    "addr1, addr2, telno, hpno, bigo, hidden) "
                    "VALUES ('', '', '', '', 1, '', '', '', '', '', '', '', 0)"));
            fk("ord_ucode_fk", "ordbook_m", "ucode", "local_user");
            break;
        case 51:
            create("custprodmatch");
            break;
        case 52:
            add("receive", "userstype", ColVarchar, 50, E, FillAll);
            add("payment", "userstype", ColVarchar, 50, E, FillAll);
            break;
        case 53:
            create("custusermatch");
            break;
        case 54:
            add("customer", "billpriceedit", ColTinyInt, 0, 0, FillNull);
            break;
        case 55:
            add("customer", "bankcode", ColSmallInt, 0, 0, FillNull);
            break;
        case 56: {
            // The repair belongs to the columns' arrival; a repeated run leaves the states alone.
            const bool fresh = !db.columnExists(QStringLiteral("billnote"), QStringLiteral("outtype"));
            // fresh has to be read before this line: once outtype exists, the test could not tell
            // a first run from a repeated one.
            add("billnote", "outtype", ColTinyInt, 0, 0, FillNull);
            add("billnote", "outdate", ColVarchar, 50, E, FillNull);
            add("billnote", "outamount", ColDouble, 0, 0, FillNull);
            add("billnote", "outbigo", ColVarchar, 100, E, FillNull);
            // Comes after all four columns, so the repair finds them in place. Its text is only
            // collected in run, because the transaction can still be rolled back.
            if (fresh) run.noteRepairLog += billNoteSubRtn(db);
            break;
        }
        case 57:
            addTo("customer", {"billday", "custshare"}, ColSmallInt, 0, 0, FillNull);
            break;
        case 58:
            create("officegroup");
            add("office", "gcode", ColLong, 0, 1, FillNull);
            fk("fk_office_group", "office", "gcode", "officegroup");
            break;
        case 59:
            add("customer", "code2", ColVarchar, 20, E, FillNull);
            break;
        case 60:
            add("sale", "input_type", ColTinyInt, 0, 0, FillNull);
            add("buy", "input_type", ColTinyInt, 0, 0, FillNull);
            add("product_m", "maker", ColVarchar, 50, E, FillNull);
            break;
        case 61:
            add("custprodmatch", "lastmodify", ColDate, 0, nowDefault(), FillNone);
            break;
        case 62:
            add("taxlist_m", "iscard", ColLong, 0, 0, FillNull);
            break;
        case 63:
            add("schedules", "gubun", ColVarchar, 50, E, FillNull);
            break;
        case 64:
            add("special_price", "bigo", ColVarchar, 100, E, FillNull);
            add("special_dc", "bigo", ColVarchar, 100, E, FillNull);
            break;
        case 65:
            add("taxlist_m", "etaxpubcode", ColVarchar, 50, E, FillNull);
            break;
        case 66:
        // Both steps do the same work, and n decides the table. Step 67 reads the email column of
        // office, which step 38 adds. The braces end the scope of t; without them the jump to the
        // labels below would cross its initialisation, which C++ rejects.
        case 67: {
            const QString t = n == 66 ? QStringLiteral("customer") : QStringLiteral("office");
            addFilledFrom(t, QStringLiteral("etaxcharge"), 30, QStringLiteral("ceoname"));
            addFilledFrom(t, QStringLiteral("etaxhp"), 20, QStringLiteral("hpno"));
            addFilledFrom(t, QStringLiteral("etaxemail"), 100, QStringLiteral("email"));
            break;
        }
        case 68:
            create("custpclassmatch");
            break;
        case 69:
            add("product_m", "attachedfile", ColVarchar, 255, E, FillNull);
            add("office", "subcompsn", ColVarchar, 15, E, FillNull);
            break;
        default:
            break;
    }
}

}  // namespace

// Apart from two steps, a step runs when the stored version is below its number: stored 60 gives
// 61 to 69, stored 69 gives none.
bool upgradeStepApplies(int step, int storedVersion) {
    // Step 13 alters aslist, which a database below 12 receives from step 12 in the same run; only
    // a stored 12 calls for the change.
    if (step == 13) return storedVersion == 12;
    // The lower bound is step 10, which creates constrt. A stored 9 gets 10, 11, 12 and 14 but
    // neither 13 nor 15; a stored 12 gets 13, 14 and 15.
    if (step == 15) return storedVersion >= 10 && storedVersion <= 14;
    return step >= 2 && step <= UpgradeTargetVersion && storedVersion < step;
}

// Does not ask upgradeStepApplies: a caller that names a step gets it, whatever version is stored.
// A number without a case changes nothing.
void runUpgradeStep(UpgradeRun& run, int step) {
    Steps s{run, run.db};
    s.step(step);
}

// storedVersion is not raised along the way, so each step is judged by the version the database
// had at the start. Steps 13 and 15 depend on this: with a version that moved along, they would
// run for older databases too.
void runUpgradeSteps(UpgradeRun& run) {
    for (int step = 2; step <= UpgradeTargetVersion; ++step)
        if (upgradeStepApplies(step, run.storedVersion)) runUpgradeStep(run, step);
}
