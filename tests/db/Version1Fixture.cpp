/*
 * Builds a database of an older version with a small set of sample rows, and turns the rows of a
 * database into text so that two states can be compared. buildOldDatabase has createMainTables
 * make the tables of the wanted version, fills them through sampleRows and writes the version row
 * last. version1Tables is a separate list of names, against which the tables made for version 1
 * can be checked. The expected values in the upgrade tests rest on these sample rows, so a changed
 * value here needs the matching change there.
 */
#include "Version1Fixture.h"

#include "db/Connection.h"
#include "db/SchemaMain.h"

// Hands out a reference to one map that lives until the program ends. Callers rely on this when
// they take constBegin and constEnd from two separate calls, which must belong to the same map.
// The keys come out sorted by table name.
const QMap<QString, QStringList>& version1Tables() {
    // The names are split at single spaces, so each piece of a long text except the last has to
    // end in one: "charge " followed by "taxmode " gives two names, while a missing space would
    // fuse them and a doubled one would add an empty name.
    static const QMap<QString, QStringList> t = {
        {"customer",
         QString(
             "code ocode compname compalias ceoname compsn telno1 telno2 telno3 telno4 fax hpno charge "
             "taxmode "
             "zipcode addr1 addr2 status item regdate opendate closedate part cust_base_buy cust_base_sale "
             "curn_baln_buy curn_baln_sale multypriceno sale_dc salestop limitbaln loginid loginpwd bigo "
             "note "
             "hidden email bonuscode rename1 rename2 rename3 rename4 retel1 retel2 retel3 retel4 rehp1 rehp2 "
             "rehp3 rehp4 rezip1 rezip2 rezip3 rezip4 readdr11 readdr12 readdr21 readdr22 readdr31 readdr32 "
             "readdr41 readdr42")
             .split(' ')},
        {"product_m",
         QString("code code2 bcode name norm taxmode packqnt classcode unit bmanage regdate lastmodify "
                 "bigo ccode hidden colortext sellingprice")
             .split(' ')},
        {"product_d", QString("pcode ocode buyprice saleprice safeqnt").split(' ')},
        {"pclass", QString("code name listview").split(' ')},
        {"office",
         QString("code compname ceoname compsn zipcode addr1 addr2 status item telno1 telno2 fax hpno bigo")
             .split(' ')},
        {"storehouse", QString("code name hidden").split(' ')},
        {"local_user",
         QString("code loginid name loginpwd ocode serial zipcode addr1 addr2 telno hpno bigo hidden")
             .split(' ')},
        {"priv_menu", QString("ucode menuid").split(' ')},
        {"accounts", QString("code name section").split(' ')},
        {"bankbook", QString("code ocode bkname name number hidden").split(' ')},
        {"crcard", QString("code name fee setday hidden").split(' ')},
        {"bonus_list", QString("code ocode name").split(' ')},
        {"multy_price", QString("code ocode part pcode pseq price pricetype bigo").split(' ')},
        {"multy_bonus", QString("code ocode part pcode pseq price pricetype bigo lastmodify").split(' ')},
        {"special_price", QString("code pcode ccode part amount sdate").split(' ')},
        {"special_dc", QString("code pcode ccode part amount sdate").split(' ')},
        {"options", QString("optname optvalue").split(' ')},
        {"dbversion", QString("dbid ver").split(' ')},
        {"schedules", QString("seq ocode sdate stime note hidden cyclic").split(' ')},
        {"sale",
         QString("code ocode ccode scode pcode pname pnorm qnt price amount tax dc total dealdate charge "
                 "regucode delcarcode cartage prnbigo cost bonus_amount receipttype message delivertype "
                 "dename denick dezip deaddr1 deaddr2 detel dehp deallistno taxlistno print_ox")
             .split(' ')},
        {"buy",
         QString("code ocode ccode scode pcode pname pnorm qnt price amount tax dc total dealdate charge "
                 "regucode delcarcode cartage prnbigo deallistno taxlistno")
             .split(' ')},
        {"sale_log",
         QString("logno part saleno ocode scode ccode pcode qnt price amount tax dc total dealdate logtime")
             .split(' ')},
        {"receive",
         QString("code ocode dealdate ccode amount dc type expiredate fee subcode submemo charge bigo "
                 "regucode")
             .split(' ')},
        {"payment",
         QString("code ocode dealdate ccode amount dc type expiredate fee subcode submemo charge bigo "
                 "regucode")
             .split(' ')},
        {"billnote",
         QString("code ocode part type bkname amount publisher expiredate issuedate ccode dealdate bigo "
                 "hidden")
             .split(' ')},
        {"cashbook", QString("code ocode sdate ctype subcode acntname detail income outlay").split(' ')},
        {"invn_real", QString("code ocode scode pcode qnt").split(' ')},
        {"invn_base", QString("code yyyymm ocode scode pcode price indate qnt").split(' ')},
        {"cust_base", QString("yyyymm ccode baln_buy baln_sale").split(' ')},
        {"invn_edit", QString("code dealdate ocode scode pcode qnt price bigo").split(' ')},
        {"taxlist_m",
         QString("code taxsn bookno issueno ocode part immd taxtype ccode issuedate blank bigo").split(' ')},
        {"taxlist_d", QString("code seq dealdate pname unit qnt price amount tax").split(' ')},
        {"estimate_m",
         QString("code ocode ccode estidate derivedate title amount vattype refer validate paytype bigo "
                 "state")
             .split(' ')},
        {"estimate_d", QString("mcode Seq pcode pname pnorm unit qnt price amount").split(' ')},
        {"ordbook_m", QString("ordno part ocode ccode orddate deldate ordtime bigo").split(' ')},
        {"ordbook_d", QString("ordno seq pcode pname pnorm ordqnt price bigo delqnt deltype").split(' ')},
    };
    return t;
}

namespace {

// Expects the tables of the given version to exist without sample rows; the fixed codes would
// collide on a second call. What a later version adds is decided in two ways: by asking whether a
// table exists, or by the version number where the table is there in old versions too.
void sampleRows(Connection& db, int version) {
    // Tables that later steps bring are missing in an older database, and an insert into them
    // would fail.
    auto has = [&](const char* table) { return db.tableExists(table); };
    // Default rows of the tables the steps up to `version` made.
    if (has("qlty")) db.exec("INSERT INTO qlty (code, name, dcrate, dctype, bigo) VALUES (1, '', 0, 0, '')");
    if (has("saletype"))
        for (int i = 1; i <= 5; ++i)
            db.exec("INSERT INTO saletype (code, name) VALUES (?, ?)", {i, QString::number(i)});
    if (has("custgroup")) db.exec("INSERT INTO custgroup (code, name, bigo) VALUES (1, '', '')");
    if (has("officegroup")) db.exec("INSERT INTO officegroup (code, name) VALUES (1, '미지정')");
    // local_user exists from version 1 on, so its presence says nothing and the number has to
    // decide. From 50 on the database already holds the user with the empty code that step 50 puts
    // in; without this row, versions 55 and 68 would end up with none.
    if (version >= 50)
        db.exec(
            "INSERT INTO local_user (code, loginid, name, loginpwd, ocode, hidden) VALUES ('', '', '', '', "
            "1, 0)");
    // The notes cover the cases of the hand-over. R-1 is paid to customer 000002, whose alias
    // O'Neil also tries the quoting; R-2 is paid to 000009, who does not exist; R-3 has no
    // payment; P-1 is a payable. The upgrade marks R-1 and P-1 only. The two placeholders follow
    // the version: 9 puts NULL in both, 12 an empty string in paytype and NULL in the order line's
    // note, 30 an empty string in both. A percent sign followed by a digit elsewhere in the script
    // would be taken for a placeholder.
    db.execScript(
        QString(
            "INSERT INTO office (code, compname, ceoname, hpno) VALUES (1, '본사', '김대표', "
            "'010-1111-2222');"
            "INSERT INTO office (code, compname) VALUES (2, '지점');"
            "INSERT INTO storehouse (code, name, hidden) VALUES (1, '기본창고', 0);"
            "INSERT INTO local_user (code, loginid, name, loginpwd, ocode, hidden) VALUES ('00', 'ADMIN', "
            "'관리자', '', 1, 0);"
            "INSERT INTO local_user (code, loginid, name, loginpwd, ocode, hidden) VALUES ('01', 'kim', "
            "'김', '', 1, 0);"
            "INSERT INTO bonus_list (code, ocode, name) VALUES (1, 1, '');"
            "INSERT INTO pclass (code, name, listview) VALUES ('0001', '과일', 0), ('0002', '채소', 0);"
            "INSERT INTO customer (code, ocode, compname, compalias, ceoname, hpno, email, part, sale_dc) "
            "VALUES "
            " ('000001', 1, '가나상사', '가나', '홍길동', '010-2', 'a@b.kr', 1, 5),"
            " ('000002', 1, '다라상회', 'O''Neil 상사', NULL, NULL, NULL, 0, 0);"
            "INSERT INTO product_m (code, name, norm, classcode, bmanage, bigo) VALUES "
            " ('000000', '', '', '', 0, ''), ('000001', '사과', '10kg', '0001', 1, '빨간 사과');"
            "INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt) VALUES ('000001', 1, 900, "
            "1200, 3);"
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, '000001', 7);"
            "INSERT INTO special_price (pcode, ccode, part, amount, sdate) VALUES ('000001', '000001', 1, "
            "1100, '2024-01-01');"
            "INSERT INTO multy_price (ocode, part, pcode, pseq, price, pricetype, bigo) VALUES (1, 1, "
            "'000001', 1, 90, 2, '');"
            "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, qnt, price, amount, tax, dc, total, "
            "dealdate) VALUES "
            " ('240105000100', 1, '000001', 1, '000001', '사과', 2, 1200, 2400, 240, 0, 2640, '2024-01-05');"
            "INSERT INTO buy (code, ocode, ccode, scode, pcode, pname, qnt, price, amount, tax, dc, total, "
            "dealdate) VALUES "
            " ('240104000100', 1, '000002', 1, '000001', '사과', 9, 900, 8100, 810, 0, 8910, '2024-01-04');"
            "INSERT INTO receive (ocode, dealdate, ccode, amount, dc, type, subcode) VALUES (1, "
            "'2024-01-06', '000001', 1000, 0, 2, 'R-1');"
            "INSERT INTO payment (ocode, dealdate, ccode, amount, dc, type, subcode) VALUES "
            " (1, '2024-01-07', '000002', 500, 0, 2, 'R-1'), (1, '2024-01-08', '000002', 800, 0, 2, 'P-1'),"
            " (1, '2024-01-09', '000009', 100, 0, 2, 'R-2');"
            "INSERT INTO billnote (code, ocode, part, type, amount, ccode, dealdate) VALUES "
            " ('R-1', 1, 1, 2, 500, '000001', '2024-01-06'), ('R-2', 1, 1, 2, 100, '000001', '2024-01-06'),"
            " ('P-1', 1, 0, 2, 800, '000002', '2024-01-08'), ('R-3', 1, 1, 2, 50, '000001', '2024-01-06');"
            "INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, detail, income, outlay) VALUES "
            " (1, '2024-01-02', 1, 0, '식대', '점심', 0, 9000);"
            "INSERT INTO estimate_m (code, ocode, ccode, estidate, title, amount, vattype, paytype, bigo, "
            "state) VALUES "
            " ('240103000100', 1, '000001', '2024-01-03', '견적', 2640, 0, %1, '메모', 0);"
            "INSERT INTO estimate_d (mcode, Seq, pcode, pname, qnt, price, amount) VALUES ('240103000100', "
            "1, '000001', '사과', 2, 1200, 2400);"
            "INSERT INTO ordbook_m (ordno, part, ocode, ccode, orddate, bigo) VALUES (1, 1, 1, '000001', "
            "'2024-01-03', '수주');"
            "INSERT INTO ordbook_d (ordno, seq, pcode, pname, ordqnt, price, bigo, delqnt, deltype) VALUES "
            " (1, 1, '000001', '사과', 5, 1200, %2, 0, 0), (1, 2, '000001', '사과', 1, 1200, '덤', 0, 0);"
            "INSERT INTO schedules (ocode, sdate, stime, note, hidden, cyclic) VALUES (1, '2024-02-01', "
            "'09:00', '회의', 0, 0);")
            // Columns whose type a step changed are NOT NULL from that step on.
            .arg(version < 11 ? "NULL" : "''", version < 29 ? "NULL" : "''"));
    // Comes after the script because the row names customer 000001, which is inserted there.
    // Version 1 has no such table and so gets no row.
    if (has("constrt")) db.exec("INSERT INTO constrt (ocode, ccode, constname) VALUES (1, '000001', '현장')");
}

}  // namespace

// Needs an open database without tables, so a caller that builds several versions in turn removes
// the file in between.
void buildOldDatabase(Connection& db, int version) {
    createMainTables(db, version);
    // One transaction for all the rows saves SQLite a separate write to disk for each statement.
    // The tables are made before it begins.
    Transaction t(db);
    sampleRows(db, version);
    // Written here for every version, since the upgrade decides by this row which steps are still
    // due.
    db.exec("INSERT INTO dbversion (dbid, ver) VALUES ('main', ?)", {version});
    t.commit();
}

// Gives each table's name on a line of its own, followed by one indented line per row with the
// cells parted by a bar. Two dumps are equal when the tables and their rows are, whatever order
// the rows were stored in, as far as the sorting below settles it.
QString dumpRows(Connection& db) {
    QString out;
    // The options table is left out because setting and lifting the lock writes there, even in an
    // upgrade that is rolled back. A change in that table therefore goes unseen here and has to be
    // checked apart.
    Recordset tables = db.query(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
        "AND name <> 'options' ORDER BY name");
    for (int t = 0; t < tables.rowCount(); ++t) {
        const QString name = tables.text(t, 0);
        // Sorting by the first two columns needs at least two in every table, as SQLite rejects a
        // column number that is out of range. Rows alike in both may come in any order.
        Recordset rs = db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, 2").arg(name));
        out += name + '\n';
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells;
            // NULL gets a mark of its own so that it differs from an empty string: a row with 1,
            // NULL and an empty text reads 1|<null>| in the dump. Without it, a step that turned
            // NULL into an empty string would leave the dump unchanged.
            for (int c = 0; c < rs.columnCount(); ++c)
                cells << (rs.isNull(r, c) ? QString("<null>") : rs.text(r, c));
            out += "  " + cells.join('|') + '\n';
        }
    }
    return out;
}
