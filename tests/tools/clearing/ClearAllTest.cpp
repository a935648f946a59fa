// Clearing all data through its window, as the administrator uses it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include <optional>

#include "common/AppState.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "support/BooksDump.h"
#include "support/BooksPeer.h"
#include "support/FailureSampling.h"
#include "support/HeardNotices.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/clearing/ClearAll.h"
#include "tools/clearing/FrmTool_ClearAll.h"

namespace {

// The apostrophe would end a quoted SQL text early if the password were pasted into a statement,
// so each run that types it also shows that it is compared as plain text.
const QString kPassword = QStringLiteral("AB'C1");
const QString kDone = QStringLiteral("삭제가 완료되었습니다.");

// Each test gets its own folder, a new main database with seeded books and the administrator
// logged in. Message boxes go to the recorder, which supplies the answers queued beforehand and
// keeps the texts for checking.
struct ClearAllTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    int dbNumber = 0;

    void SetUp() override { newDb(); }
    // Closed here, before the fixture's members are destroyed, so the folder is not removed with
    // the database file still open in it.
    void TearDown() override { mainDb().close(); }

    // Also called in the middle of a test to start again from full books. The order counts: the
    // tables must exist before the administrator's password is stored and the rows are seeded.
    void newDb() {
        mainDb().close();
        // The number rises before use, giving dbMain1.db, dbMain2.db and so on, so Create meets a
        // new file name at each call.
        mainDb().open(folder.path(QStringLiteral("dbMain%1.db").arg(++dbNumber)), Connection::Mode::Create);
        createMainSchema(mainDb());
        logInAsAdministrator(kPassword);
        seed();
    }
    static void exec(const char* sql) {
        // A failing statement is reported with its text and the test goes on, so a seed that no
        // longer fits the schema shows each bad statement in one run.
        try {
            mainDb().exec(QString::fromUtf8(sql));
        } catch (const DbError& e) {
            ADD_FAILURE() << sql << ": " << e.what();
        }
    }
    static qint64 count(const QString& sql) { return mainDb().scalar(sql).toLongLong(); }
    static qint64 rows(const char* table) {
        return count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
    }

    // Slips of every kind, opening balances and stock, and masters beyond the kept ones.
    static void seed() {
        // The nonzero balances 5 and 7 let a test see that a customer who is kept still has his
        // figures set to zero.
        exec(
            "INSERT INTO customer (code, compname, cust_base_sale, curn_baln_sale) VALUES ('B00001', 'a', 5, "
            "7)");
        exec("INSERT INTO customer (code, compname) VALUES ('B00002', 'b')");
        // Two digits of the path stand for one level: A0 (10) holds A1 (1010), which holds A2
        // (101010) and A3 (101020). The product below sits in A2, so clearing classes while
        // keeping products must leave A0, A1 and A2 and take A3 and the whole B branch.
        exec(
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES "
            "('A0', 'a', 0, 0, '10000000'), ('A1', 'a', 0, 1, '10100000'), ('A2', 'a', 0, 2, '10101000'),"
            "('A3', 'a', 0, 2, '10102000'), ('B0', 'b', 0, 0, '20000000'), ('B1', 'b', 0, 1, '20200000'),"
            "('B2', 'b', 0, 2, '20202000')");
        exec("INSERT INTO product_m (code, name, classcode) VALUES ('P00001', 'p', 'A2')");
        exec(
            "INSERT INTO sale (code, ocode, ccode, scode, pcode, qnt, total, dealdate, gatype) "
            "VALUES ('1', 1, 'B00001', 1, 'P00001', 1, 100, '2024-01-15', 0)");
        exec("INSERT INTO buy (code, ocode, ccode) VALUES (1, 1, 'B00001')");
        exec(
            "INSERT INTO aslist (code, ocode, ccode, pcode, regucode) VALUES (1, 1, 'B00001', 'P00001', "
            "'00')");
        exec("INSERT INTO payment (code, ocode, ccode) VALUES (1, 1, 'B00001')");
        exec("INSERT INTO receive (code, ocode, ccode) VALUES (1, 1, 'B00001')");
        exec("INSERT INTO billnote (code, ocode, ccode) VALUES (1, 1, 'B00001')");
        exec("INSERT INTO billnote_cash (notecode, cashcode) VALUES ('1', 1)");
        exec("INSERT INTO cashbook (ocode) VALUES (1)");
        // The 000000 row may survive a clearing with its amounts at zero, while the 202401 row
        // must go. The stock bases below are seeded in the same pair.
        exec(
            "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', 'B00001', 3, 4), "
            "('202401', 'B00001', 3, 4)");
        exec(
            "INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) VALUES "
            "('000000', 1, 1, 'P00001', 10, '0000-00-00', 5), ('202401', 1, 1, 'P00001', 10, '2024-01-01', "
            "5)");
        exec("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00001', 9)");
        exec("INSERT INTO estimate_m (code, ocode, ccode) VALUES (1, 1, 'B00001')");
        exec("INSERT INTO estimate_d (mcode, pcode) VALUES ('1', 'P00001')");
        exec("INSERT INTO ordbook_m (ordno, ccode) VALUES (1, 'B00001')");
        exec("INSERT INTO ordbook_d (ordno, pcode) VALUES (1, 'P00001')");
        exec(
            "INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES ('2024-01-02', 1, 1, "
            "'P00001', 1, 0)");
        exec("INSERT INTO sale_log (saleno, pcode) VALUES ('1', 'P00001')");
        exec("INSERT INTO taxlist_m (code, ocode, ccode) VALUES (1, 1, 'B00001')");
        exec("INSERT INTO taxlist_d (code, seq) VALUES ('1', 1)");
        exec("INSERT INTO makelist_m (code, pcode) VALUES (1, 'P00001')");
        exec("INSERT INTO makelist_d (code, pcode, unitqnt, qnt, price) VALUES (1, 'P00001', 0, 1, 0)");
        exec("INSERT INTO invn_move (dealdate, pcode) VALUES ('2024-01-03', 'P00001')");
        // Office 2, storehouse 2 and user 01 are the rows that clearing everything takes away,
        // beside the ones a new database already has and keeps.
        exec("INSERT INTO office (code, compname) VALUES (2, 'o')");
        exec("INSERT INTO storehouse (code, name, hidden) VALUES (2, 's', 0)");
        exec("INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'KIM', 'k', 1)");
        // The right belongs to user 00, who is kept, so its disappearance under the everything
        // choice cannot come from the deletion of its user.
        exec("INSERT INTO priv_menu (ucode, menuid) VALUES ('00', 'mnuX')");
    }

    // The window has to be active, not just visible, for typed keys and the focus checks to work.
    // A failed assertion here leaves this helper but does not stop the calling test.
    static void show(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    static void typePassword(FrmTool_ClearAll& form, const QString& text) {
        form.htPwd->txtBox()->setFocus();
        // Selecting the old text makes the new password replace it, so the helper can be used
        // repeatedly on one window.
        form.htPwd->txtBox()->selectAll();
        QTest::keyClicks(form.htPwd->txtBox(), text);
    }
    // Ticks the boxes as clicks, types the password, answers Yes and starts the run.
    void run(FrmTool_ClearAll& form, std::initializer_list<int> boxes, bool all) {
        // The single boxes are clicked before the everything box, because that one disables them
        // and a click on a disabled box does nothing.
        for (int b : boxes) QTest::mouseClick(form.chkDelItem[b], Qt::LeftButton);
        if (all) QTest::mouseClick(form.chkAll, Qt::LeftButton);
        typePassword(form, kPassword);
        // The answer must be queued before the click: the question is asked while the click is
        // being handled, and there is no chance to answer it afterwards.
        rec.answer(MsgYes);
        QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    }
};

TEST_F(ClearAllTest, EachChoiceLeavesTheTablesAsItShould) {
    // The numbers are the rows expected to remain after the run, and steps is the progress bar's
    // maximum. The bar has 20 steps with no box and one more for each ticked box, so products and
    // classes together give 22; everything gives 27.
    struct Case {
        const char* name;
        std::initializer_list<int> boxes;
        bool all;
        qint64 customers, products, offices, storehouses, users, menuRights;
        QStringList classes;
        int steps;
    };
    // The seven seeded classes and the two that a new database brings with it. Listed in code
    // order, as the query at the end of the loop returns them.
    const QStringList everyClass = {"0001", "0002", "A0", "A1", "A2", "A3", "B0", "B1", "B2"};
    const Case cases[] = {
        {"no box", {}, false, 2, 2, 2, 2, 3, 1, everyClass, 20},
        {"customers", {0}, false, 0, 2, 2, 2, 3, 1, everyClass, 21},
        {"products", {1}, false, 2, 1, 2, 2, 3, 1, everyClass, 21},
        {"classes", {2}, false, 2, 2, 2, 2, 3, 1, {"A0", "A1", "A2"}, 21},
        {"products and classes", {1, 2}, false, 2, 1, 2, 2, 3, 1, {}, 22},
        {"everything", {}, true, 0, 1, 1, 1, 2, 0, {}, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each choice needs full books again, since the run before has emptied them.
        newDb();
        rec.clear();
        FrmTool_ClearAll form;
        show(form);
        run(form, c.boxes, c.all);
        EXPECT_EQ(rec.texts(), QStringList({QStringLiteral("정말로 삭제할까요?"), kDone}));
        // The question must propose No, so that a careless Enter does not delete the books.
        EXPECT_EQ(rec.entries.front().defaultAnswer, MsgNo);
        EXPECT_EQ(form.ProgressBar1->maximum(), c.steps);
        EXPECT_EQ(form.ProgressBar1->value(), c.steps);
        EXPECT_TRUE(form.isVisible());
        // These tables are emptied whatever is ticked, even with no box at all; the boxes decide
        // just about the masters.
        for (const char* t : {"sale", "buy", "aslist", "payment", "receive", "billnote", "billnote_cash",
                              "cashbook", "estimate_m", "estimate_d", "ordbook_m", "ordbook_d", "invn_edit",
                              "sale_log", "taxlist_m", "taxlist_d", "makelist_m", "makelist_d", "invn_move"})
            EXPECT_EQ(rows(t), 0) << t;
        // A remaining 000000 row is accepted as long as both amounts are zero, and so is a table
        // with no rows.
        EXPECT_EQ(
            count(
                "SELECT COUNT(*) FROM cust_base WHERE yyyymm <> '000000' OR baln_buy <> 0 OR baln_sale <> 0"),
            0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM invn_base WHERE yyyymm <> '000000' OR qnt <> 0"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM invn_real WHERE qnt <> 0"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM customer WHERE cust_base_sale <> 0 OR curn_baln_sale <> 0"), 0);
        EXPECT_EQ(rows("customer"), c.customers);
        EXPECT_EQ(rows("product_m"), c.products);
        // Product 000000 survives even the clearing of products, which is why one product is
        // expected to remain there rather than none.
        EXPECT_EQ(count("SELECT COUNT(*) FROM product_m WHERE code = '000000'"), 1);
        EXPECT_EQ(rows("office"), c.offices);
        EXPECT_EQ(count("SELECT COUNT(*) FROM office WHERE code = 1"), 1);
        EXPECT_EQ(rows("storehouse"), c.storehouses);
        EXPECT_EQ(rows("local_user"), c.users);
        EXPECT_EQ(count("SELECT COUNT(*) FROM local_user WHERE code IN ('00', '')"), 2);
        EXPECT_EQ(rows("priv_menu"), c.menuRights);
        QStringList classes;
        const Recordset rs = mainDb().query(QStringLiteral("SELECT code FROM pclass ORDER BY code"));
        for (int r = 0; r < rs.rowCount(); ++r) classes << rs.text(r, 0);
        // With products kept, the path down to A2 stays because P00001 uses it. With products
        // cleared as well, nothing holds a class any more and the list is empty.
        EXPECT_EQ(classes, c.classes);
    }
}

TEST_F(ClearAllTest, EverythingLocksTheThreeBoxesTicked) {
    FrmTool_ClearAll form;
    show(form);
    QTest::mouseClick(form.chkAll, Qt::LeftButton);
    for (QCheckBox* b : form.chkDelItem) {
        EXPECT_TRUE(b->isChecked());
        EXPECT_FALSE(b->isEnabled());
    }
    QTest::mouseClick(form.chkAll, Qt::LeftButton);
    for (QCheckBox* b : form.chkDelItem) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isEnabled());
    }
}

// A wrong password is typed on purpose: one refusal about the user and a wrong-password count of 0
// show that the user is checked first and the password is not looked at.
TEST_F(ClearAllTest, AnotherUserIsRefusedBeforeThePassword) {
    appState().loginUserCode = QStringLiteral("01");
    FrmTool_ClearAll form;
    show(form);
    typePassword(form, QStringLiteral("wrong"));
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    EXPECT_EQ(rec.texts(),
              QStringList{QStringLiteral("이 기능은 관리자(ADMIN)로 로그인한 경우만 "
                                         "처리가능합니다.\r\n관리자로 로그인후 다시 시도 하세요.")});
    EXPECT_EQ(form.wrongPasswords(), 0);
    EXPECT_EQ(rows("sale"), 1);
}

TEST_F(ClearAllTest, TheThirdWrongPasswordClosesTheWindowAndReopeningGivesThreeMore) {
    // The second round opens a new window, whose count must start again at 1 instead of going on
    // from 3.
    for (int opening = 0; opening < 2; ++opening) {
        FrmTool_ClearAll form;
        show(form);
        for (int i = 1; i <= 3; ++i) {
            rec.clear();
            // the stored password with an apostrophe is no SQL text: its prefix, a quote trick
            typePassword(form, i == 1 ? QStringLiteral("AB'") : QStringLiteral("' OR '1'='1"));
            QTest::mouseClick(form.btnDelete, Qt::LeftButton);
            EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("관리자암호가 일치하지 않습니다.")});
            EXPECT_EQ(form.wrongPasswords(), i);
            // The window stays after the first and second wrong password and closes at the third;
            // while it stays, the cursor goes back to the password box for another try.
            EXPECT_EQ(form.isVisible(), i < 3);
            if (i < 3) EXPECT_TRUE(form.htPwd->txtBox()->hasFocus());
        }
    }
    EXPECT_EQ(rows("sale"), 1);
}

TEST_F(ClearAllTest, NoToTheQuestionDeletesNothing) {
    FrmTool_ClearAll form;
    show(form);
    typePassword(form, kPassword);
    rec.answer(MsgNo);
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("정말로 삭제할까요?")});
    EXPECT_EQ(rows("sale"), 1);
}

// The trigger is temporary, so it belongs to this connection and is not stored in the database
// file.
TEST_F(ClearAllTest, AStatementFailingHalfWayLeavesEverythingAsItWas) {
    // the stock adjustments (the 16th statement) refuse to go
    exec("CREATE TEMP TRIGGER refuse BEFORE DELETE ON invn_edit BEGIN SELECT RAISE(ABORT, 'refused'); END");
    FrmTool_ClearAll form;
    show(form);
    run(form, {}, true);
    // The three texts are the question, the database's own error and the closing notice that the
    // clearing failed. The count is asserted because the next lines index into the list.
    ASSERT_EQ(rec.texts().size(), 3);
    EXPECT_TRUE(rec.texts()[1].contains(QStringLiteral("refused"))) << rec.texts()[1].toStdString();
    EXPECT_EQ(rec.texts()[2], clearAllFailedText());
    EXPECT_FALSE(rec.texts().contains(kDone));
    // A depth of 0 shows that the failed run ended its transaction; left open, it would keep other
    // PCs from writing and take in later work.
    EXPECT_EQ(mainDb().transactionDepth(), 0);
    for (const char* t : {"sale", "receive", "estimate_m", "estimate_d", "invn_edit", "taxlist_d", "office"})
        EXPECT_GT(rows(t), 0) << t;
    EXPECT_EQ(count("SELECT SUM(qnt) FROM invn_real"), 9);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cust_base"), 2);
}

TEST_F(ClearAllTest, RowsTiedToDeletedRowsGoWithThemAndOldOrphansStay) {
    // These three tables are not in the common seed. The customer, the product and user 01 named
    // here are deleted by the run, and their rows must go too; user 00 stays and keeps his log
    // row.
    exec("INSERT INTO constrt (ocode, ccode, constname) VALUES (1, 'B00001', 'site')");
    exec("INSERT INTO prodset (pcode, pscode, qnt) VALUES ('P00001', '000000', 1)");
    exec("INSERT INTO userlog (ucode, logdate) VALUES ('01', '2024-01-01'), ('00', '2024-01-01')");
    // a row of an old file whose customer was already gone
    mainDb().execScript(QStringLiteral("PRAGMA foreign_keys = OFF;"));
    // With the relations' checks on, SQLite would refuse this row for its missing customer, hence
    // the switch around it.
    exec("INSERT INTO constrt (ocode, ccode, constname) VALUES (1, 'GONE00', 'old')");
    mainDb().execScript(QStringLiteral("PRAGMA foreign_keys = ON;"));
    FrmTool_ClearAll form;
    show(form);
    run(form, {}, true);
    EXPECT_EQ(rec.lastText(), kDone);
    EXPECT_EQ(count("SELECT COUNT(*) FROM constrt WHERE ccode = 'B00001'"), 0);
    // An orphan from before the run must neither make the check of the relations fail the clearing
    // nor be swept away by it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM constrt WHERE ccode = 'GONE00'"), 1);
    EXPECT_EQ(rows("prodset"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM userlog WHERE ucode = '01'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM userlog WHERE ucode = '00'"), 1);
    EXPECT_EQ(count("PRAGMA foreign_keys"), 1);  // the relations' checks are on again
}

TEST_F(ClearAllTest, AFailedBeginReadOrCommitIsToldAndDeletesNothing) {
    // the statements no runner shows: the transaction's beginning and end, the relations' check
    for (const char* statement : {"BEGIN IMMEDIATE", "PRAGMA foreign_key_check", "COMMIT"}) {
        SCOPED_TRACE(statement);
        // One database serves all three rounds, which works because a failed run must leave it
        // exactly as it was.
        const QString before = databaseDump(mainDb());
        rec.clear();
        FrmTool_ClearAll form;
        show(form);
        {
            // The injector lives just in this block, so it is gone before the dump below reads the
            // database.
            FaultInjector fail(&mainDb(), 1, FaultInjector::Scope::Everything,
                               QString::fromLatin1(statement));
            run(form, {}, true);
            // Without this, the test could pass its round although the run no longer uses the
            // named statement.
            EXPECT_TRUE(fail.fired());
        }
        ASSERT_GE(rec.texts().size(), 3);
        EXPECT_EQ(rec.texts().last(), clearAllFailedText());
        EXPECT_FALSE(rec.texts().contains(kDone));
        EXPECT_EQ(mainDb().transactionDepth(), 0);
        EXPECT_EQ(databaseDump(mainDb()), before);
        EXPECT_TRUE(form.btnDelete->isEnabled());
    }
}

TEST_F(ClearAllTest, AnotherPcHoldingTheBooksIsToldAndNothingIsDeleted) {
    const QString before = databaseDump(mainDb());
    // Waiting at most 300 milliseconds for the lock keeps the test short.
    sqlite3_busy_timeout(mainDb().handle(), 300);
    FrmTool_ClearAll form;
    show(form);
    {
        OtherPcHolding other(mainDb().path());
        ASSERT_TRUE(other.held());
        run(form, {}, true);
        // The other PC lets go before the books are dumped and the second run starts.
        EXPECT_TRUE(other.release());
    }
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("다른 PC에서 작업 중이라 자료를 읽지 못했습니다.\r\n잠시 후 다시 하세요.")))
        << rec.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rec.texts().last(), clearAllFailedText());
    EXPECT_EQ(databaseDump(mainDb()), before);
    // the books free again: the same click clears
    rec.clear();
    run(form, {}, true);
    EXPECT_EQ(rec.lastText(), kDone);
    EXPECT_EQ(rows("sale"), 0);
}

// Any statement of the run failing, in each way a statement fails (interrupted, refused with the
// transaction left open, every statement from the n-th on refused as on a full disk, the
// relations' check switched back on at the end among them): the run is told, deletes nothing and
// the window stays usable.
TEST_F(ClearAllTest, AnyFailingStatementIsToldAndDeletesNothing) {
    // The snapshot is taken once and put back for each way of failing, since the last run of each
    // way succeeds and empties the books.
    BooksSnapshot books(mainDb());
    const QString before = books.dump();
    FrmTool_ClearAll form;
    show(form);
    int previous = -1;
    for (const FailureModel& model : kFailureModels) {
        SCOPED_TRACE(model.word);
        books.restore();
        std::optional<HeardNotices> notices;
        // The first function makes one run with a statement failing, the second checks what that
        // run left. The failing place moves on by one until a run gets through whole, so there is
        // one run more than there are statements.
        const int statements = failEachStatementInTurn(
            &mainDb(), FaultInjector::Scope::Everything,
            [&] {
                rec.clear();
                // Starting a new listener for each run keeps notices of an earlier run out of this
                // one's check.
                notices.emplace();
                run(form, {}, true);
            },
            [&](int n, const QString& statement) {
                const std::string at = std::to_string(n) + " " + statement.toStdString();
                EXPECT_FALSE(rec.texts().contains(kDone)) << at;
                EXPECT_FALSE(rec.texts().isEmpty()) << at;
                EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                const QString after = databaseDump(mainDb());
                EXPECT_EQ(after, before) << at;
                // A run that changed nothing must not announce a change either.
                EXPECT_EQ(notices->heard, QStringList()) << at;
                EXPECT_TRUE(form.isVisible()) << at;
                EXPECT_TRUE(form.btnDelete->isEnabled()) << at;
                // The setting belongs to the connection, not to the file. When the statement that
                // switches it back on is the one that failed, it would stay off and the following
                // runs would start from a different state.
                mainDb().execScript(
                    QStringLiteral("PRAGMA foreign_keys = ON;"));  // as a new start of the program
                books.restore(after);
            },
            3000, model.mode);
        // The clearing alone has 20 steps with no box ticked, so a smaller count would mean that
        // the runs ended early and most failures were never tried.
        EXPECT_GT(statements, 20);
        // The way a statement fails must not alter how many a run has; the first way has nothing
        // to compare with, which the -1 marks.
        if (previous >= 0) EXPECT_EQ(statements, previous);
        previous = statements;
        std::cout << "[ statements ] clear all, " << model.word << ": " << statements << " statements, "
                  << statements + 1 << " runs\n";
        // This looks at the last run, the one without a failure: after all the failed ones the
        // same window still clears the books.
        EXPECT_EQ(rec.lastText(), kDone);
        EXPECT_EQ(rows("sale"), 0);
    }
}

}  // namespace
