#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>
#include <QSet>

#include "SchemaExpected.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "support/TempDir.h"

namespace {

struct SchemaFixture : ::testing::Test {
    TestFolder folder;
    Connection db;
    void SetUp() override {
        db.open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(db);
    }
};

QString declaredType(const QString& code) {
    if (code == "I" || code == "A") return "INTEGER";
    if (code == "S") return "SMALLINT";
    if (code == "T") return "TINYINT";
    if (code == "D") return "DOUBLE";
    if (code == "DT") return "DATETIME";
    if (code == "M") return "TEXT";
    if (code.startsWith('V') && code.size() > 1) return "VARCHAR(" + code.mid(1) + ")";
    return QString();  // "V": any width
}

std::string text(const QStringList& l) { return l.join(' ').toStdString(); }

struct ActualColumn {
    QString type;
    bool notNull = false;
    bool hasDefault = false;
    QString defaultSql;
    int pk = 0;
};

void checkTable(Connection& db, const ExpectedTable& e) {
    const QString table = QString::fromLatin1(e.name);
    SCOPED_TRACE(table.toStdString());

    QMap<QString, ActualColumn> actual;
    Recordset info = db.query("PRAGMA table_info(" + table + ")");
    for (int r = 0; r < info.rowCount(); ++r) {
        ActualColumn a;
        a.type = info.text(r, "type");
        a.notNull = info.toInt(r, "notnull") != 0;
        a.hasDefault = !info.isNull(r, info.columnIndex("dflt_value"));
        a.defaultSql = info.text(r, "dflt_value");
        a.pk = int(info.toInt(r, "pk"));
        actual.insert(info.text(r, "name"), a);
    }

    QStringList expectedNames;
    QStringList expectedKey;
    QStringList expectedAuto;
    for (const QString& token : QString::fromLatin1(e.columns).split(' ', Qt::SkipEmptyParts)) {
        const int colon = token.indexOf(':');
        QString name = token.left(colon);
        QString spec = token.mid(colon + 1);
        const bool key = name.endsWith('*');
        if (key) name.chop(1);
        const int eq = spec.indexOf('=');
        const bool hasEq = eq >= 0;
        const QString def = hasEq ? spec.mid(eq + 1) : QString();
        const QString code = hasEq ? spec.left(eq) : spec;
        expectedNames << name;
        if (key) expectedKey << name;
        if (code == "A") expectedAuto << name;

        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(actual.contains(name)) << "missing column";
        const ActualColumn& a = actual[name];
        const QString type = declaredType(code);
        if (type.isEmpty())
            EXPECT_TRUE(a.type.startsWith("VARCHAR(")) << a.type.toStdString();
        else
            EXPECT_EQ(a.type.toStdString(), type.toStdString());
        if (code == "A") continue;

        const bool isText = code.startsWith('V') || code == "M";
        const bool upgradeColumn = hasEq || e.madeByStep;
        if (!upgradeColumn) continue;
        EXPECT_TRUE(a.notNull) << "NOT NULL";
        if (def == "-") {
            EXPECT_FALSE(a.hasDefault);
        } else if (def == "now") {
            EXPECT_TRUE(a.defaultSql.contains("'now'")) << a.defaultSql.toStdString();
        } else if (isText) {
            EXPECT_EQ(a.defaultSql.toStdString(), ("'" + def + "'").toStdString());
        } else if (!key || hasEq) {
            ASSERT_TRUE(hasEq) << "number without a named default in the expectation";
            EXPECT_EQ(a.defaultSql.toStdString(), def.toStdString());
        }
    }
    QStringList actualNames = actual.keys();
    actualNames.sort(Qt::CaseInsensitive);
    expectedNames.sort(Qt::CaseInsensitive);
    EXPECT_EQ(text(actualNames), text(expectedNames));

    // Primary key in the key order the table declares; AUTOINCREMENT keys are the whole key.
    QMap<int, QString> keyByPos;
    for (auto it = actual.cbegin(); it != actual.cend(); ++it)
        if (it->pk) keyByPos.insert(it->pk, it.key());
    QStringList actualKey = keyByPos.values();
    QStringList wantKey = expectedAuto.isEmpty() ? expectedKey : expectedAuto;
    actualKey.sort();
    wantKey.sort();
    EXPECT_EQ(text(actualKey), text(wantKey));

    const bool autoinc =
        db.scalar("SELECT count(*) FROM sqlite_master WHERE name = ? AND sql LIKE '%AUTOINCREMENT%'", {table})
            .toInt() == 1;
    EXPECT_EQ(autoinc, !expectedAuto.isEmpty());

    QStringList fks;
    Recordset fk = db.query("PRAGMA foreign_key_list(" + table + ")");
    for (int r = 0; r < fk.rowCount(); ++r) {
        fks << fk.text(r, "from") + ">" + fk.text(r, "table") + "." + fk.text(r, "to") + " " +
                   fk.text(r, "on_delete") + "/" + fk.text(r, "on_update");
    }
    QStringList wantFks;
    for (const QString& f : QString::fromLatin1(e.foreignKeys).split(' ', Qt::SkipEmptyParts))
        wantFks << f + ".code CASCADE/CASCADE";
    fks.sort();
    wantFks.sort();
    EXPECT_EQ(text(fks), text(wantFks));
}

TEST_F(SchemaFixture, StructureMatchesTheExpectedTables) {
    QStringList want;
    for (const ExpectedTable& e : kExpectedTables) {
        want << QString::fromLatin1(e.name);
        checkTable(db, e);
    }
    Recordset rs =
        db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    QStringList have;
    for (int r = 0; r < rs.rowCount(); ++r) have << rs.text(r, 0);
    have.sort();
    want.sort();
    EXPECT_EQ(text(have), text(want));
    QStringList offered = mainTableNames();
    offered.sort();
    EXPECT_EQ(text(offered), text(want));
}

TEST_F(SchemaFixture, NewDatabaseHoldsExactlyTheDefaultRows) {
    EXPECT_EQ(db.scalar("SELECT ver FROM dbversion WHERE dbid='main'").toInt(), 69);
    EXPECT_EQ(CurrentDbVersion, 69);
    EXPECT_EQ(db.scalar("SELECT compname FROM office WHERE code = 1").toString(),
              QStringLiteral("상호를 입력하세요."));
    EXPECT_EQ(db.scalar("SELECT gcode FROM office WHERE code = 1").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM storehouse WHERE code = 1").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT loginid FROM local_user WHERE code = '00'").toString(), "ADMIN");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM local_user WHERE code = ''").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT qcode FROM product_m WHERE code = '000000'").toInt(), 1);

    Recordset g = db.query("SELECT code, name, bigo FROM custgroup");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.toInt(0, 0), 1);
    EXPECT_EQ(g.text(0, 1), "");
    EXPECT_EQ(g.text(0, 2), QStringLiteral("시스템 기본자료"));

    Recordset q = db.query("SELECT code, name, dcrate, dctype, bigo FROM qlty");
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.toInt(0, 0), 1);
    EXPECT_EQ(q.text(0, 1), "");
    EXPECT_EQ(q.toDouble(0, 2), 0);
    EXPECT_EQ(q.text(0, 4), QStringLiteral("시스템 기본자료"));

    EXPECT_EQ(db.scalar("SELECT name FROM officegroup WHERE code = 1").toString(), QStringLiteral("미지정"));
    EXPECT_EQ(db.scalar("SELECT group_concat(code || name, ',') FROM (SELECT * FROM saletype ORDER BY code)")
                  .toString(),
              QStringLiteral("1매출,2샘플,3파손,4기증,5자가소비"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM bonus_list WHERE code = 1").toInt(), 1);

    Recordset c = db.query("SELECT code, name, plevel, fullpath FROM pclass ORDER BY code");
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_EQ(c.text(0, 0), "0001");
    EXPECT_EQ(c.text(0, 1), QStringLiteral("기본 대분류"));
    EXPECT_EQ(c.toInt(0, 2), 0);
    EXPECT_EQ(c.text(0, 3), "01000000");
    EXPECT_EQ(c.text(1, 0), "0002");
    EXPECT_EQ(c.text(1, 1), QStringLiteral("기본 중분류"));
    EXPECT_EQ(c.toInt(1, 2), 1);
    EXPECT_EQ(c.text(1, 3), "01010000");

    // No business data: every other table is empty.
    const QMap<QString, int> rows = {{"office", 1},      {"storehouse", 1}, {"local_user", 2},
                                     {"product_m", 1},   {"custgroup", 1},  {"qlty", 1},
                                     {"officegroup", 1}, {"saletype", 5},   {"bonus_list", 1},
                                     {"pclass", 2},      {"dbversion", 1}};
    for (const QString& t : mainTableNames())
        EXPECT_EQ(db.scalar("SELECT count(*) FROM " + t).toInt(), rows.value(t, 0)) << t.toStdString();
}

TEST_F(SchemaFixture, ForeignKeysAreOnAndCascade) {
    EXPECT_EQ(db.scalar("PRAGMA foreign_keys").toInt(), 1);
    db.exec("INSERT INTO customer (code, compname) VALUES ('C00001', 'A')");
    db.exec("INSERT INTO customer (code, compname) VALUES ('C00002', 'B')");
    db.exec("INSERT INTO product_m (code, name) VALUES ('P00001', 'set')");
    db.exec("INSERT INTO product_m (code, name) VALUES ('P00002', 'part')");
    db.exec("INSERT INTO constrt (ccode, constname) VALUES ('C00001', 'site')");
    db.exec("INSERT INTO aslist (ccode, pcode, regucode) VALUES ('C00001', 'P00002', '00')");
    db.exec("INSERT INTO aslist (ccode, pcode, regucode) VALUES ('C00002', 'P00001', '00')");
    db.exec("INSERT INTO custprodmatch (ccode, pcode) VALUES ('C00001', 'P00002')");
    db.exec("INSERT INTO pclsdc (ccode, clscode) VALUES ('C00001', '0001')");
    db.exec("INSERT INTO ocustlink (ocode_from, ocode_to, ccode) VALUES (1, 1, 'C00001')");
    db.exec("INSERT INTO prodset (pcode, pscode, qnt) VALUES ('P00001', 'P00002', 2)");
    db.exec("INSERT INTO makelist_m (pcode, qnt) VALUES ('P00001', 1)");
    const qint64 make = db.lastInsertId();
    db.exec("INSERT INTO makelist_d (code, pcode, qnt) VALUES (?, 'P00002', 2)", {make});
    db.exec("INSERT INTO invn_chk (pcode, qnt) VALUES ('P00001', 3)");

    // A referring value must name an existing parent.
    try {
        db.exec("INSERT INTO constrt (ccode) VALUES ('NOSUCH')");
        FAIL() << "orphan accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
    }

    // A changed key follows into the referring rows.
    db.exec("UPDATE product_m SET code = 'P00009' WHERE code = 'P00002'");
    EXPECT_EQ(db.scalar("SELECT pscode FROM prodset").toString(), "P00009");
    EXPECT_EQ(db.scalar("SELECT pcode FROM makelist_d").toString(), "P00009");

    // Deleting a customer takes its sites, after-sales records, assignments, discounts and links.
    db.exec("DELETE FROM customer WHERE code = 'C00001'");
    const QMap<QString, int> afterCustomer = {{"constrt", 0},    {"aslist", 1},    {"custprodmatch", 0},
                                              {"pclsdc", 0},     {"ocustlink", 0}, {"prodset", 1},
                                              {"makelist_m", 1}, {"product_m", 3}};
    for (auto it = afterCustomer.cbegin(); it != afterCustomer.cend(); ++it)
        EXPECT_EQ(db.scalar("SELECT count(*) FROM " + it.key()).toInt(), it.value())
            << it.key().toStdString();

    // Deleting a product takes its set components, production rows (with their lines) and counts.
    db.exec("DELETE FROM product_m WHERE code = 'P00001'");
    for (const char* t : {"prodset", "makelist_m", "makelist_d", "invn_chk", "aslist"})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ") + t).toInt(), 0) << t;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM customer").toInt(), 1);
}

TEST_F(SchemaFixture, OmittedColumnsTakeTheirDefaults) {
    db.exec("INSERT INTO customer (code) VALUES ('C1')");
    db.exec("INSERT INTO product_m (code) VALUES ('P1')");
    db.exec("INSERT INTO sale (code) VALUES ('2401010001AA')");
    db.exec("INSERT INTO receive (ccode) VALUES ('C1')");
    db.exec("INSERT INTO office (code) VALUES (2)");
    struct Case {
        const char* sql;
        QVariant want;
    };
    const Case cases[] = {
        {"SELECT gcode FROM customer WHERE code = 'C1'", 1},
        {"SELECT whatcode FROM customer WHERE code = 'C1'", 1},
        {"SELECT code2 FROM customer WHERE code = 'C1'", ""},
        {"SELECT color FROM product_m WHERE code = 'P1'", 16777215},
        {"SELECT qcode FROM product_m WHERE code = 'P1'", 1},
        {"SELECT dealtime FROM sale", "0000"},
        {"SELECT tcode FROM sale", 1},
        {"SELECT gatype FROM sale", 0},
        {"SELECT dealtime FROM receive", "0000"},
        {"SELECT deallistno FROM receive", ""},
        {"SELECT gcode FROM office WHERE code = 2", 1},
        {"SELECT def_scode FROM local_user WHERE code = '00'", 1},
        {"SELECT plevel FROM pclass WHERE code = '0001'", 0},
    };
    for (const Case& c : cases) {
        const QVariant v = db.scalar(c.sql);
        EXPECT_EQ(v.toString(), c.want.toString()) << c.sql;
        EXPECT_FALSE(v.isNull()) << c.sql;
    }
    // Now() columns receive the local time as "YYYY-MM-DD HH:MM:SS".
    const QDateTime stamp = QDateTime::fromString(
        db.scalar("SELECT lastmodify FROM customer WHERE code = 'C1'").toString(), "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(stamp.isValid());
    EXPECT_LE(qAbs(stamp.secsTo(QDateTime::currentDateTime())), 120);
    // custpclassmatch.lastmodify has no default: every insert must write it.
    db.exec("INSERT INTO customer (code) VALUES ('C2')");
    EXPECT_THROW(db.exec("INSERT INTO custpclassmatch (ccode, pccode) VALUES ('C2', '0001')"), DbError);
    db.exec(
        "INSERT INTO custpclassmatch (ccode, pccode, lastmodify) VALUES ('C2', '0001', '2024-01-01 "
        "00:00:00')");
}

TEST_F(SchemaFixture, TextComparesWithoutCase) {
    EXPECT_EQ(db.scalar("SELECT code FROM local_user WHERE loginid = 'admin'").toString(), "00");
    db.exec("INSERT INTO customer (code) VALUES ('abc001')");
    EXPECT_THROW(db.exec("INSERT INTO customer (code) VALUES ('ABC001')"), DbError);
}

TEST_F(SchemaFixture, LookupsUseIndexes) {
    const char* lookups[] = {
        "SELECT * FROM sale WHERE dealdate BETWEEN '2024-01-01' AND '2024-01-31'",
        "SELECT * FROM sale WHERE ccode = 'C1' AND dealdate >= '2024-01-01'",
        "SELECT * FROM buy WHERE pcode = 'P1' AND dealdate <= '2024-01-31'",
        "SELECT * FROM sale WHERE deallistno = 'x'",
        "SELECT * FROM buy WHERE taxlistno = 'x'",
        "SELECT * FROM receive WHERE ccode = 'C1' AND dealdate < '2024-02-01'",
        "SELECT * FROM payment WHERE dealdate = '2024-01-01'",
        "SELECT * FROM invn_real WHERE pcode = 'P1' AND ocode = 1 AND scode = 1",
        "SELECT * FROM invn_base WHERE yyyymm = '202401' AND pcode = 'P1'",
        "SELECT * FROM cust_base WHERE ccode = 'C1' AND yyyymm <= '202401'",
        "SELECT * FROM product_m WHERE bcode = '880'",
        "SELECT * FROM product_m WHERE name = 'a' AND norm = 'b'",
        "SELECT * FROM customer WHERE compname = 'a'",
        "SELECT * FROM special_price WHERE ccode = 'C1' AND pcode = 'P1' AND part = 1",
        "SELECT * FROM taxlist_d WHERE code = 'x'",
        "SELECT * FROM estimate_d WHERE mcode = 'x'",
        "SELECT * FROM ordbook_d WHERE ordno = 1",
        "SELECT * FROM cashbook WHERE ocode = 1 AND sdate >= '2024-01-01'",
        "SELECT * FROM billnote WHERE expiredate <= '2024-01-01'",
        "SELECT * FROM local_user WHERE loginid = 'ADMIN'",
    };
    for (const char* sql : lookups) {
        Recordset plan = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        QString detail;
        for (int r = 0; r < plan.rowCount(); ++r) detail += plan.text(r, "detail") + "; ";
        EXPECT_TRUE(detail.contains("USING INDEX") || detail.contains("USING COVERING INDEX"))
            << sql << " -> " << detail.toStdString();
    }
}

TEST(SchemaVersions, OlderVersionLacksLaterStepsAndDescribesDifferently) {
    TestFolder folder;
    Connection v1, v69;
    v1.open(folder.path("v1.db"), Connection::Mode::Create);
    v69.open(folder.path("v69.db"), Connection::Mode::Create);
    createMainTables(v1, 1);
    createMainTables(v69, CurrentDbVersion);
    createMainIndexes(v69);

    EXPECT_FALSE(v1.tableExists("constrt"));
    EXPECT_FALSE(v1.tableExists("saletype"));
    EXPECT_TRUE(v1.tableExists("customer"));
    EXPECT_FALSE(v1.columnExists("customer", "gcode"));
    EXPECT_FALSE(v1.columnExists("sale", "boxqnt"));
    EXPECT_EQ(v1.scalar("SELECT type FROM pragma_table_info('customer') WHERE name = 'sale_dc'").toString(),
              "INTEGER");
    EXPECT_EQ(v1.scalar("SELECT count(*) FROM pragma_foreign_key_list('customer')").toInt(), 0);

    // Two new databases describe alike; a missing column shows.
    TestFolder other;
    Connection again;
    again.open(other.path("again.db"), Connection::Mode::Create);
    createMainSchema(again);
    const QString fresh = describeStructure(again);
    EXPECT_EQ(describeStructure(v69), fresh);
    EXPECT_TRUE(fresh.contains("  column dealtime VARCHAR(4) collate NOCASE notnull default '0000'\n"));
    EXPECT_TRUE(fresh.contains("  fk gcode -> custgroup.code on delete CASCADE on update CASCADE\n"));
    EXPECT_NE(describeStructure(v1), fresh);
}

TEST(SchemaVersions, CreationIsAllOrNothing) {
    TestFolder folder;
    Connection c;
    c.open(folder.path("x.db"), Connection::Mode::Create);
    c.execScript("CREATE TABLE sale (code TEXT)");
    EXPECT_THROW(createMainSchema(c), DbError);
    EXPECT_FALSE(c.tableExists("customer"));
    EXPECT_EQ(c.transactionDepth(), 0);
}

}  // namespace
