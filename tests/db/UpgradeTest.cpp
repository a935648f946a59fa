/*
 * Tests upgradeDatabaseStructure, which brings an older database to version 69 in place. Databases
 * come from buildOldDatabase or createMainSchema, and the tests compare structure, rows, stored
 * version, lock, messages and the copies of the old file. The finished structure is measured
 * against a database made directly by createMainSchema, so the steps and the schema of new
 * databases cannot drift apart unnoticed. An upgrade goes ahead only when the counter reports this
 * PC alone; it keeps a copy of the old file, holds the system lock while the steps run, and lifts
 * it after success and failure alike.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Version1Fixture.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "db/Connection.h"
#include "db/OldVersionCopy.h"
#include "db/SchemaMain.h"
#include "db/SystemLock.h"
#include "db/Upgrade.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Records the lock as another PC would read it while a question is asked mid-run.
struct WatchingPresenter : RecordingPresenter {
    QString dbPath;
    QStringList locksSeen;
    int ask(const QString& title, const QString& text, bool withCancel, int def) override {
        // A second connection sees only what is committed, so a lock seen here was committed
        // before the changes of the steps, which are still open to being rolled back.
        Connection other;
        other.open(dbPath, Connection::Mode::ReadOnly);
        const SystemLockState st = readSystemLock(other);
        locksSeen << QString::number(st.reason) + "/" + st.holder;
        // The question still goes to the recorder, which gives the answer the test prepared with
        // rec.answer.
        return RecordingPresenter::ask(title, text, withCancel, def);
    }
};

struct UpgradeFixture : ::testing::Test {
    TestFolder folder;
    WatchingPresenter rec;
    Connection db;
    int connected = 1;
    // Shown as it stands in the refusal when other PCs are connected; each name ends with a line
    // break.
    QString connectedNames = "THIS-PC\r\n";
    ConnectedPcCounter counter = [this](QString& names) {
        names = connectedNames;
        return connected;
    };
    QString path() { return folder.path("dbMain.db"); }
    void SetUp() override {
        // Must be set before an upgrade can ask anything, since ask opens the file by this path.
        rec.dbPath = path();
        db.open(path(), Connection::Mode::Create);
    }
    // Describes a new database made beside the tested one, as the yardstick for an upgraded
    // structure.
    QString directStructure() {
        Connection direct;
        direct.open(folder.path("direct.db"), Connection::Mode::Create);
        createMainSchema(direct);
        return describeStructure(direct);
    }
    int version() { return db.scalar("SELECT ver FROM dbversion WHERE dbid = 'main'").toInt(); }
    QString text(const QString& sql) { return db.scalar(sql).toString(); }
    // Lists every folder there, half-made .part folders included, so a count of 1 also proves that
    // no remnant is left. It is empty while no copy has been made.
    QStringList oldCopies() {
        return QDir(oldVersionCopyFolder(path())).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QString lockReason() { return readSystemLock(db).reason == 0 ? "0" : "set"; }
};

TEST_F(UpgradeFixture, Version1FixtureHoldsTheOriginalTablesWithTheirOriginalColumns) {
    buildOldDatabase(db, 1);
    // SQLite's own tables, such as sqlite_sequence, are left out by the name pattern.
    Recordset tables =
        db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    QStringList names;
    for (int r = 0; r < tables.rowCount(); ++r) names << tables.text(r, 0);
    // The query gives no order, while the keys of a QMap come sorted.
    names.sort();
    EXPECT_EQ(names, version1Tables().keys());
    for (auto it = version1Tables().constBegin(); it != version1Tables().constEnd(); ++it) {
        Recordset cols = db.query("SELECT name FROM pragma_table_info(?)", {it.key()});
        QStringList have;
        for (int r = 0; r < cols.rowCount(); ++r) have << cols.text(r, 0);
        QStringList want = it.value();
        // Both lists are sorted alike because the order of columns does not matter here; the
        // comparison itself still minds case, as for Seq in estimate_d.
        have.sort(Qt::CaseInsensitive);
        want.sort(Qt::CaseInsensitive);
        EXPECT_EQ(have, want) << it.key().toStdString();
    }
    // The old customer table has no foreign keys; they come with the upgrade.
    EXPECT_EQ(db.query("PRAGMA foreign_key_list(customer)").rowCount(), 0);
}

TEST_F(UpgradeFixture, Version1UpgradesToTheDirectStructureKeepingRowsAndFillingColumns) {
    buildOldDatabase(db, 1);
    QMap<QString, int> before;
    for (const QString& t : version1Tables().keys())
        if (t != "options")
            before[t] = db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)).toInt();

    ASSERT_TRUE(upgradeDatabaseStructure(db, counter)) << rec.texts().join("\n").toStdString();
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("\n").toStdString();
    EXPECT_EQ(describeStructure(db), directStructure());
    EXPECT_EQ(version(), 69);

    // Every row kept; step 50 put the placeholder user in, step 16 the two default classes.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        // The sample has 2 users and 2 classes, so 3 and 4 are expected; each other counted table
        // must keep its number.
        const int extra = it.key() == "local_user" ? 1 : it.key() == "pclass" ? 2 : 0;
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(it.key())).toInt(),
                  it.value() + extra)
            << it.key().toStdString();
    }
    // The two old classes become level 2 under the new default classes: 01000000 is the top,
    // 01010000 lies below it, and 01010001 and 01010002 below that. The ordered subquery fixes the
    // order in which group_concat meets the rows.
    EXPECT_EQ(
        text("SELECT group_concat(code || ':' || plevel || ':' || fullpath || ':' || name, ',') FROM "
             "(SELECT * FROM pclass ORDER BY code)"),
        "0001:2:01010001:과일,0002:2:01010002:채소,0003:0:01000000:기본 대분류,0004:1:01010000:기본 중분류");
    // Fills of the steps.
    EXPECT_EQ(text("SELECT dealtime || tcode || gcode || gatype || boxqnt || input_type FROM sale"),
              "00001000.00");
    EXPECT_EQ(text("SELECT group_concat(dealtime) FROM payment"), "0000,0000,0000");
    // Joining with || gives NULL as soon as one part is NULL, so the text also proves that all
    // three columns are filled, uname with an empty string.
    EXPECT_EQ(text("SELECT regucode || '/' || transfer || '/' || uname FROM cashbook"), "00/0/");
    // The first line had a NULL note in the old data. Were it still NULL, group_concat would skip
    // that row and the result would be only the second entry.
    EXPECT_EQ(
        text(
            "SELECT group_concat(parentseq || ':' || bigo, ',') FROM (SELECT * FROM ordbook_d ORDER BY seq)"),
        "1:,2:덤");
    // quote tells an empty string from NULL, which a plain read through text would show alike.
    EXPECT_EQ(text("SELECT quote(ucode) FROM ordbook_m"), "''");
    EXPECT_EQ(text("SELECT color || '/' || qcode || '/' || bigo FROM product_m WHERE code = '000001'"),
              "16777215/1/빨간 사과");
    // Customer 000001 gets its tax contact from ceoname, hpno and email; for 000002 these were
    // NULL and must come out as empty strings, not as NULL.
    EXPECT_EQ(
        text("SELECT group_concat(code || ':' || etaxcharge || ':' || etaxhp || ':' || etaxemail || ':' || "
             "sale_dc || ':' || gcode || ':' || whatcode, ',') FROM (SELECT * FROM customer ORDER BY code)"),
        "000001:홍길동:010-2:a@b.kr:5.0:1:1,000002::::0.0:1:1");
    EXPECT_EQ(text("SELECT etaxcharge || '/' || etaxhp || '/' || gcode FROM office WHERE code = 1"),
              "김대표/010-1111-2222/1");
    EXPECT_EQ(text("SELECT quote(paytype) || '/' || bigo FROM estimate_m"), "''/메모");
    // The value is the time of the run, so only its length is compared: yyyy-MM-dd HH:mm:ss has 19
    // characters.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM invn_real WHERE length(lastmodify) = 19").toInt(), 1);
    EXPECT_EQ(text("SELECT name FROM officegroup WHERE code = 1"), "미지정");

    // Notes handed over in payments: receivable R-1 (its customer row exists), payable P-1.
    EXPECT_EQ(
        text("SELECT group_concat(code || ':' || outtype || ':' || outdate || ':' || outbigo, ',') FROM "
             "(SELECT * FROM billnote ORDER BY code)"),
        "P-1:2::,R-1:2:2024-01-07:O'Neil 상사,R-2:0::,R-3:0::");
    QFile log(folder.path("DB_UPDATE_LOG.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split("\r\n");
    // Ten line ends give 11 parts. Each of the two blocks has an empty line, a heading, a start,
    // one note code and an end, and the last part is the empty rest. R-2 and R-3 are not listed,
    // since they were not handed over.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "[받을어음update ]");
    EXPECT_TRUE(lines[2].startsWith("시작: "));
    EXPECT_EQ(lines[3], "R-1");
    EXPECT_TRUE(lines[4].startsWith("완료: "));
    EXPECT_EQ(lines[6], "[지급어음update ]");
    EXPECT_EQ(lines[8], "P-1");
    EXPECT_TRUE(lines[9].contains(QRegularExpression(": \\S+ \\d\\d:\\d\\d:\\d\\d$")));

    // The copy made before, the lock lifted after.
    ASSERT_EQ(oldCopies().size(), 1);
    Connection copy;
    copy.open(QDir(oldVersionCopyFolder(path())).filePath(oldCopies().first() + "/dbMain.db"));
    // Version 1 in the copy shows that it was taken before the steps changed the file.
    EXPECT_EQ(copy.scalar("SELECT ver FROM dbversion").toInt(), 1);
    EXPECT_EQ(lockReason(), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM options WHERE optname = ?", {lockTokenOption()}).toInt(), 0);

    // Foreign keys are on again and cascade.
    EXPECT_EQ(db.scalar("PRAGMA foreign_keys").toInt(), 1);
    db.exec("UPDATE customer SET code = '000009' WHERE code = '000001'");
    EXPECT_EQ(text("SELECT ccode FROM constrt"), QString());
    EXPECT_EQ(db.query("PRAGMA foreign_key_check").rowCount(), 0);
}

TEST_F(UpgradeFixture, IntermediateVersionsUpgradeToTheSameStructure) {
    // Made once ahead of the loop and compared with each version's result.
    const QString direct = directStructure();
    for (int v : {9, 12, 30, 49, 55, 68}) {
        // The connection lets go of the file before it is removed, since some platforms do not
        // delete an open file; buildOldDatabase then starts from an empty one.
        db.close();
        QFile::remove(path());
        db.open(path(), Connection::Mode::Create);
        buildOldDatabase(db, v);
        const int sales = db.scalar("SELECT count(*) FROM sale").toInt();
        rec.clear();
        ASSERT_TRUE(upgradeDatabaseStructure(db, counter)) << v << rec.texts().join("\n").toStdString();
        EXPECT_TRUE(rec.entries.empty()) << v;
        EXPECT_EQ(describeStructure(db), direct) << v;
        EXPECT_EQ(version(), 69) << v;
        EXPECT_EQ(db.scalar("SELECT count(*) FROM sale").toInt(), sales) << v;
        // Versions below 50 get the user with the empty code from step 50, while 55 and 68 already
        // have it from the sample rows. Either way there must be exactly one.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM local_user WHERE code = ''").toInt(), 1) << v;
    }
}

TEST_F(UpgradeFixture, FailingStepLeavesTheFileAsItWasAndTheNextStartTriesAgain) {
    buildOldDatabase(db, 1);
    db.execScript("DROP TABLE schedules");  // step 19 needs it
    // Taken after the table is dropped, because this is the state the failed upgrade has to
    // restore.
    const QString structure = describeStructure(db);
    const QString rows = dumpRows(db);

    EXPECT_FALSE(upgradeDatabaseStructure(db, counter));
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("Error 1 (no such table: schedules) in procedure DBpatch_MDB of "
                             "Module FrmDBUpdate"));
    EXPECT_EQ(rec.entries[1].kind, "warn");
    EXPECT_EQ(rec.entries[1].text,
              "DB업데이트를 완료하지 못하여 변경된 내용을 모두 되돌렸습니다.\r\n"
              "다음에 프로그램을 시작하면 DB업데이트를 다시 진행합니다.");
    EXPECT_EQ(describeStructure(db), structure);
    // dumpRows leaves out the options table, where the lifted lock leaves its rows; the comparison
    // would fail with it.
    EXPECT_EQ(dumpRows(db), rows);
    EXPECT_EQ(version(), 1);
    EXPECT_EQ(lockReason(), "0");
    // SQLite ignores this switch inside a transaction, so it has to be set outside the one that is
    // rolled back; the failing path must turn it on again too.
    EXPECT_EQ(db.scalar("PRAGMA foreign_keys").toInt(), 1);

    // Put back with the columns step 19 expects, so that the next start can run through.
    db.execScript(
        "CREATE TABLE schedules (seq INTEGER PRIMARY KEY AUTOINCREMENT, ocode INTEGER DEFAULT 0, "
        "sdate VARCHAR(10) COLLATE NOCASE DEFAULT '', stime VARCHAR(5) COLLATE NOCASE DEFAULT '', "
        "note TEXT COLLATE NOCASE DEFAULT '', hidden INTEGER DEFAULT 0, cyclic INTEGER DEFAULT 0)");
    rec.clear();
    EXPECT_TRUE(upgradeDatabaseStructure(db, counter)) << rec.texts().join("\n").toStdString();
    EXPECT_EQ(version(), 69);
    EXPECT_EQ(oldCopies().size(), 1);  // both runs started from version 1: one copy of it
}

// Two starts stopped during the upgrade (a step failing, a copy cut off half-way) and a third
// that completes: one complete copy of version 1 stays.
TEST_F(UpgradeFixture, InterruptedUpgradesLeaveOneCompleteCopyPerVersion) {
    buildOldDatabase(db, 1);
    // Renamed rather than dropped, so that the table can be put back later with its rows.
    db.execScript("ALTER TABLE schedules RENAME TO schedules_away");  // step 19 fails
    EXPECT_FALSE(upgradeDatabaseStructure(db, counter));
    EXPECT_FALSE(upgradeDatabaseStructure(db, counter));
    // Both failed runs started from version 1, yet a single copy remains.
    ASSERT_EQ(oldCopies().size(), 1);
    const QString first = oldCopies().first();
    // A start killed while copying leaves a half-made folder.
    const QDir base(oldVersionCopyFolder(path()));
    ASSERT_TRUE(base.mkpath(first + "_9.part"));
    QFile cut(base.filePath(first + "_9.part/dbMain.db"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // These 15 bytes are less than the 16-byte header of a database file, so this copy cannot be
    // opened as a complete one.
    cut.write("SQLite format 3", 15);
    cut.close();

    db.execScript("ALTER TABLE schedules_away RENAME TO schedules");
    rec.clear();
    EXPECT_TRUE(upgradeDatabaseStructure(db, counter)) << rec.texts().join("\n").toStdString();
    EXPECT_EQ(version(), 69);
    const QStringList copies = oldCopies();
    // The .part folder would be counted too, so 1 means that it was cleared away.
    ASSERT_EQ(copies.size(), 1) << copies.join(", ").toStdString();
    Connection copy;
    copy.open(base.filePath(copies.first() + "/dbMain.db"), Connection::Mode::ReadOnly);
    // Makes sure that the copy that stayed is the whole one and not the cut file.
    EXPECT_EQ(copy.scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(copy.scalar("SELECT ver FROM dbversion").toInt(), 1);
}

// A copy that cannot be completed keeps the earlier copy of the version.
TEST_F(UpgradeFixture, FailedCopyKeepsTheEarlierCopy) {
    buildOldDatabase(db, 60);
    db.close();
    ASSERT_TRUE(autoCopyOldVerDB(path(), 60));
    const QStringList before = oldCopies();
    ASSERT_EQ(before.size(), 1);
    // Two paths joined by a null character are passed, the second naming a file that does not
    // exist, so the copy fails although the first file is there.
    EXPECT_FALSE(autoCopyOldVerDB(path() + QChar(0) + folder.path("missing.db"), 60));
    EXPECT_EQ(rec.texts(), QStringList{"이전버전DB백업이 취소 되었습니다."});
    EXPECT_EQ(oldCopies(), before);
    // Another version gets a copy of its own beside it.
    ASSERT_TRUE(autoCopyOldVerDB(path(), 61));
    EXPECT_EQ(oldCopies().size(), 2);
    ASSERT_TRUE(autoCopyOldVerDB(path(), 60));
    const QStringList after = oldCopies();
    ASSERT_EQ(after.size(), 2);
    // A completed new copy of version 60 replaces the earlier one. The two that remain are this
    // one and the copy of version 61.
    EXPECT_FALSE(after.contains(before.first()));
}

TEST_F(UpgradeFixture, DeclinedRepairRollsBackAndTheLockIsHeldOnlyDuringTheRun) {
    buildOldDatabase(db, 49);
    // An order naming a user that does not exist: the key of step 50 finds it.
    db.exec("ALTER TABLE ordbook_m ADD COLUMN ucode VARCHAR(2) COLLATE NOCASE NOT NULL DEFAULT ''");
    db.exec("INSERT INTO ordbook_m (ordno, part, ocode, ccode, ucode) VALUES (2, 1, 1, '000001', 'ZZ')");
    const QString rows = dumpRows(db);

    // The answer is prepared before the run, because the question is asked in the middle of it.
    rec.answer(MsgNo);
    EXPECT_FALSE(upgradeDatabaseStructure(db, counter));
    // One entry means that one question was asked; reason 1 under this computer's name was in
    // force at that moment.
    EXPECT_EQ(rec.locksSeen, QStringList{"1/" + getMyComputerName()});
    // The question itself, the advice to back up first, and the notice that everything was rolled
    // back.
    ASSERT_EQ(rec.entries.size(), 3u);
    EXPECT_EQ(rec.entries[1].text, "데이터백업 후 다시 시작해 주세요.");
    EXPECT_TRUE(rec.entries[2].text.startsWith("DB업데이트를 완료하지 못하여"));
    EXPECT_EQ(dumpRows(db), rows);
    EXPECT_EQ(version(), 49);
    EXPECT_EQ(lockReason(), "0");

    rec.clear();
    rec.answer(MsgYes);
    EXPECT_TRUE(upgradeDatabaseStructure(db, counter));
    // With Yes the repair removes order 2, whose user ZZ does not exist, and order 1 stays.
    EXPECT_EQ(db.scalar("SELECT group_concat(ordno) FROM ordbook_m").toString(), "1");
    EXPECT_EQ(version(), 69);
    EXPECT_EQ(lockReason(), "0");
}

TEST_F(UpgradeFixture, CurrentVersionDoesNothing) {
    createMainSchema(db);
    const QString rows = dumpRows(db);
    // Would refuse a real upgrade; a current database must not be held up by it.
    connected = 3;
    EXPECT_TRUE(upgradeDatabaseStructure(db, counter));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(oldCopies().isEmpty());
    // No rows at all shows that the lock was not even set and cleared, since clearing leaves rows
    // behind.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM options").toInt(), 0);
    EXPECT_EQ(dumpRows(db), rows);
}

TEST_F(UpgradeFixture, CurrentVersionGetsTheIndexesOfThisProgram) {
    createMainSchema(db);
    // Seven indexes are taken away and three retired ones added. The start must mend both,
    // although the stored version is already 69 and no step is due.
    db.execScript(
        "DROP INDEX ix_sale_ocode_scode_dealdate_pcode_qnt_gatype;"
        "DROP INDEX ix_sale_ocode_deallistno_dealdate;"
        "DROP INDEX ix_invn_move_ocode_o_scode_o_dealdate_pcode_qnt;"
        "DROP INDEX ix_sale_dealdate_qnt_gatype_pcode_ocode_scode;"
        "DROP INDEX ix_invn_base_yyyymm_ocode_scode_pcode_qnt;"
        "DROP INDEX ix_product_m_hidden_classcode_code;"
        "DROP INDEX ix_buy_dealdate_gatype_ocode_scode_pcode_qnt_price_total_tax_code;"
        "CREATE INDEX ix_buy_dealdate ON buy (dealdate);"                                   // retired
        "CREATE INDEX ix_sale_dealdate ON sale (dealdate);"                                 // retired
        "CREATE INDEX ix_invn_base_pcode_ocode_scode ON invn_base (pcode, ocode, scode)");  // retired
    const QString rows = dumpRows(db);
    connected = 3;  // no copy, no lock, no question: other PCs may stay connected
    EXPECT_TRUE(upgradeDatabaseStructure(db, counter));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(oldCopies().isEmpty());
    EXPECT_EQ(describeStructure(db), directStructure());
    EXPECT_EQ(dumpRows(db), rows);
    // Equal structure shows only that the indexes exist; the query plans show that SQLite uses
    // them. COVERING INDEX means the query is answered from the index alone, without reading the
    // table's rows.
    Recordset plan = db.query(
        "EXPLAIN QUERY PLAN SELECT pcode, qnt FROM sale WHERE ocode = 1 AND scode = 1"
        " AND dealdate >= '2009-01-01' AND dealdate <= '2009-01-31'");
    EXPECT_TRUE(plan.text(0, "detail").contains("COVERING INDEX")) << plan.text(0, "detail").toStdString();
    // the month closing's sales of a month, summed per product
    plan = db.query(
        "EXPLAIN QUERY PLAN SELECT pcode, ocode, scode, SUM(qnt) FROM sale WHERE dealdate >= '2009-01-01'"
        " AND dealdate <= '2009-01-31' AND pcode <> '000000' AND gatype <> 1 AND qnt >= 0"
        " GROUP BY pcode, ocode, scode");
    EXPECT_TRUE(plan.text(0, "detail").contains("COVERING INDEX ix_sale_dealdate_"))
        << plan.text(0, "detail").toStdString();
    // a month's lots of one office and storehouse
    plan = db.query(
        "EXPLAIN QUERY PLAN SELECT pcode, qnt FROM invn_base WHERE yyyymm = '200902' AND ocode = 1"
        " AND scode = 1 AND qnt <> 0");
    EXPECT_TRUE(plan.text(0, "detail").contains("COVERING INDEX ix_invn_base_yyyymm_ocode_scode_pcode_qnt"))
        << plan.text(0, "detail").toStdString();
    // the first-in-first-out build's read of the purchases of a period
    plan = db.query(
        "EXPLAIN QUERY PLAN SELECT s.pcode, s.ocode, s.scode, s.qnt, s.price, s.total - s.tax, s.dealdate,"
        " s.code FROM buy s WHERE s.dealdate >= '2009-01-01' AND s.dealdate <= '2009-01-31' AND s.gatype <> "
        "1");
    EXPECT_TRUE(plan.text(0, "detail").contains("COVERING INDEX ix_buy_dealdate_"))
        << plan.text(0, "detail").toStdString();
    // the stock reports' list of shown products with a class, in either join order
    for (const char* sql : {"SELECT p.code FROM product_m p JOIN pclass pc ON pc.code = p.classcode"
                            " WHERE p.hidden = 0",
                            "SELECT p.code FROM pclass pc CROSS JOIN product_m p ON pc.code = p.classcode"
                            " WHERE p.hidden = 0"}) {
        plan = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        // A join has a plan line for each table, so all lines are put together before searching.
        // CROSS JOIN makes SQLite keep the written order, which forces the second case.
        QString detail;
        for (int r = 0; r < plan.rowCount(); ++r) detail += plan.text(r, "detail") + "; ";
        EXPECT_TRUE(detail.contains("COVERING INDEX ix_product_m_hidden_classcode_code"))
            << detail.toStdString();
        // AUTOMATIC would mean that SQLite builds a temporary index for this one query, because no
        // stored one fits the join.
        EXPECT_FALSE(detail.contains("AUTOMATIC")) << detail.toStdString();
    }
}

TEST_F(UpgradeFixture, NewerDatabaseAsksForAReinstallAndStaysUntouched) {
    createMainSchema(db);
    // One above the 69 that the upgrade knows.
    db.exec("UPDATE dbversion SET ver = 70");
    saveSetting("Config", "문의전화", "02-123-4567");
    EXPECT_FALSE(upgradeDatabaseStructure(db, counter));
    EXPECT_TRUE(appState().reinstallNeeded);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "warn");
    EXPECT_EQ(rec.entries[0].text,
              "데이터베이스 구조가 업그레이드 되었습니다.\r\n\r\n프로그램을 재설치하시기 "
              "바랍니다.\r\n\r\n문의전화: 02-123-4567\r\n\r\nZorimSoft");
    EXPECT_TRUE(oldCopies().isEmpty());
    EXPECT_EQ(version(), 70);
}

TEST_F(UpgradeFixture, OtherPcsOrAnUnknownCountRefuseTheUpgradeWithoutALock) {
    buildOldDatabase(db, 60);
    // The start is refused by the count, and the names are shown below it so that the user can see
    // whom to disconnect.
    connected = 2;
    connectedNames = "THIS-PC\r\nOTHER-PC\r\n";
    EXPECT_FALSE(upgradeDatabaseStructure(db, counter));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(
        rec.entries[0].text,
        "다른 접속자가 있기 때문에 DB업데이트를 진행할 수 없습니다.\r\n다른 유저의 접속을 끊고 이 컴퓨터 "
        "혼자서 접속하셔야 합니다.\r\n\r\n----------------------------\r\n  현재 접속자 "
        "목록(컴퓨터명)\r\n----------------------------\r\nTHIS-PC\r\nOTHER-PC\r\n---------------------------"
        "-");
    connected = -1;
    rec.clear();
    EXPECT_FALSE(upgradeDatabaseStructure(db, counter));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, "동시 접속자 수를 구할 수 없어 DB업데이트를 할 수 없습니다.");
    // The count is checked before the lock is written, so a refused start leaves no lock rows
    // behind.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM options").toInt(), 0);
    EXPECT_EQ(version(), 60);
}

TEST_F(UpgradeFixture, MissingVersionRowIsWrittenOnceAndNothingIsAddedTwice) {
    createMainSchema(db);
    // Without the row the start no longer knows that the database is current, so it runs the
    // upgrade over a structure that is already complete.
    db.exec("DELETE FROM dbversion");
    const QString structure = describeStructure(db);
    ASSERT_TRUE(upgradeDatabaseStructure(db, counter)) << rec.texts().join("\n").toStdString();
    EXPECT_EQ(version(), 69);
    EXPECT_EQ(describeStructure(db), structure);
    // The default classes and users are already there; inserting them again would raise these
    // counts above 2.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM pclass").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM local_user").toInt(), 2);
    rec.clear();
    EXPECT_TRUE(upgradeDatabaseStructure(db, counter));
    EXPECT_EQ(oldCopies().size(), 1);  // the second start finds version 69
}

TEST_F(UpgradeFixture, UnreadableVersionStopsTheStart) {
    // SetUp creates the file without any table, so reading the version is the first thing to fail.
    EXPECT_FALSE(upgradeDatabaseStructure(db, counter));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text,
              "Error 1 (no such table: dbversion) in procedure ChkDBpatch of Module modMain_dbPatch");
}

TEST_F(UpgradeFixture, StoredVersionIsTheRoundedLeadingNumber) {
    // The column holds text here so that odd values can be stored as they are.
    db.execScript("CREATE TABLE dbversion (dbid VARCHAR(10), ver VARCHAR(10))");
    struct Case {
        const char* stored;
        int version;
    } cases[] = {{"12", 12}, {"12.5", 12}, {"13.5", 14}, {"7abc", 7}, {"", 0}, {"x", 0}};
    for (const Case& c : cases) {
        db.exec("DELETE FROM dbversion");
        db.exec("INSERT INTO dbversion VALUES ('main', ?)", {QString(c.stored)});
        EXPECT_EQ(storedDatabaseVersion(db), c.version) << c.stored;
    }
    db.exec("DELETE FROM dbversion");
    // Starts as true so that the test proves it is cleared. A stored 0 and a missing row both give
    // 0, and only this flag tells them apart.
    bool hasRow = true;
    EXPECT_EQ(storedDatabaseVersion(db, &hasRow), 0);
    EXPECT_FALSE(hasRow);
}

}  // namespace
