// The month closing window as the administrator uses it.
#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/AppState.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "services/MonthClosing.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/FrmTool_LockMon.h"

namespace {

// Runs the month closing window against a new database file per test, with messages recorded
// instead of shown and questions answered from a queue. The tests type a month, press the close or
// reopen button, and then compare three things that must agree: the stored option, the closing
// month in the application state, and the rows of opening balances. Closing a month writes the
// balances of the month after it, so the newest balance row is one month ahead of the option.
struct LockMonTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        mainDb().open(folder.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(mainDb());
        appState().loginUserCode = QStringLiteral("00");
    }
    // Runs before the fixture's members are destroyed, so the database file is closed before its
    // folder goes.
    void TearDown() override { mainDb().close(); }

    // One customer starts at zero, buys for 100 in January 2009 and pays 40 in March. February has
    // no document, which shows that closing also covers a month without movement.
    void documents() {
        Connection& db = mainDb();
        db.exec(QStringLiteral("INSERT INTO customer (code, compname) VALUES ('K00001', 'k')"));
        db.exec(QStringLiteral(
            "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', 'K00001', 0, 0)"));
        db.exec(QStringLiteral(
            "INSERT INTO sale (code, ocode, ccode, scode, pcode, qnt, total, dealdate, gatype) "
            "VALUES ('1', 1, 'K00001', 1, '000000', 1, 100, '2009-01-15', 0)"));
        db.exec(
            QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, usepoint) "
                           "VALUES (1, '2009-03-02', 'K00001', 40, 0, 0)"));
    }
    static void show(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Types into the inner edit box key by key, so the window reacts as it does to a person;
    // selecting all first makes the text replace the proposed month.
    static void type(HCText* box, const QString& text) {
        box->txtBox()->setFocus();
        box->txtBox()->selectAll();
        QTest::keyClicks(box->txtBox(), text);
    }
    QString option() {
        return mainDb()
            .scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"), {kClosingMonthOption})
            .toString();
    }
    qint64 baseRows(const QString& month) {
        return mainDb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE yyyymm = ?"), {month})
            .toLongLong();
    }
};

TEST_F(LockMonTest, NothingToCloseWithoutDocuments) {
    FrmTool_LockMon form;
    // The message comes from constructing the form; it is never shown here.
    EXPECT_EQ(rec.texts(),
              QStringList{QStringLiteral("입력된 자료가 하나도 없어, 마감 할 필요가 없습니다.")});
    EXPECT_EQ(form.htYear->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));
    EXPECT_EQ(form.htMon->text(), QDate::currentDate().toString(QStringLiteral("MM")));
    EXPECT_FALSE(form.btnLock->isEnabled());
    EXPECT_FALSE(form.btnUnLock->isEnabled());
}

TEST_F(LockMonTest, ClosingUpToAMonthWritesTheBasesAndTheOption) {
    documents();
    {
        FrmTool_LockMon form;
        show(form);
        // With nothing closed yet the form proposes the month of the earliest document, the sale
        // of 2009-01-15.
        EXPECT_EQ(form.htYear->text(), QStringLiteral("2009"));
        EXPECT_EQ(form.htMon->text(), QStringLiteral("01"));
        // A single digit is enough: the month is still stored as 200903 below.
        type(form.htMon, QStringLiteral("3"));
        QTest::mouseClick(form.btnLock, Qt::LeftButton);
        EXPECT_EQ(rec.lastText(), QStringLiteral("마감작업이 완료 되었습니다."));
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_EQ(option(), QStringLiteral("200903"));
    EXPECT_EQ(appState().closingMonth, QStringLiteral("200903"));
    // Closing January, February and March writes the bases of 200902, 200903 and 200904, one row
    // each for the only customer.
    for (const char* m : {"200902", "200903", "200904"}) EXPECT_EQ(baseRows(QLatin1String(m)), 1) << m;
    EXPECT_EQ(baseRows(QStringLiteral("200905")), 0);
    // The opening balance of April is the sale of 100 less the receipt of 40, which is 60.
    EXPECT_DOUBLE_EQ(
        mainDb().scalar(QStringLiteral("SELECT baln_sale FROM cust_base WHERE yyyymm = '200904'")).toDouble(),
        60);

    FrmTool_LockMon again;
    show(again);
    EXPECT_EQ(again.htYear->text(), QStringLiteral("2009"));
    // A new form proposes the month after the last closed one. April is open, so there is nothing
    // to reopen until a closed month such as 03 is typed.
    EXPECT_EQ(again.htMon->text(), QStringLiteral("04"));
    EXPECT_FALSE(again.btnUnLock->isEnabled());
    type(again.htMon, QStringLiteral("03"));
    EXPECT_TRUE(again.btnUnLock->isEnabled());
}

TEST_F(LockMonTest, RefusedMonthsChangeNothing) {
    documents();
    // Closed through the service without a window, so that February is already closed for the
    // third case.
    MonthClosing(mainDb()).closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-02"));
    const QString now = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    const struct {
        QString year, month, message;
    } cases[] = {
        {QStringLiteral("2009"), QStringLiteral("13"), QStringLiteral("날짜입력이 잘못 되었습니다.")},
        {QString(), QStringLiteral("05"), QStringLiteral("날짜입력이 잘못 되었습니다.")},
        {QStringLiteral("2009"), QStringLiteral("02"),
         QStringLiteral("이미 마감된 년월입니다.\r\n해제후 마감이 가능합니다.")},
        {now.left(4), now.right(2),
         QStringLiteral("당월은 마감처리를 할 수 없습니다.\r\n전월까지만 가능합니다.")},
    };
    // Each case gets a new form, and the recorded messages are cleared after the form is filled,
    // so the list compared below holds only what the close button caused.
    for (const auto& c : cases) {
        FrmTool_LockMon form;
        show(form);
        form.htYear->setText(c.year);
        form.htMon->setText(c.month);
        rec.clear();
        QTest::mouseClick(form.btnLock, Qt::LeftButton);
        EXPECT_EQ(rec.texts(), QStringList{c.message}) << c.month.toStdString();
        // A refusal leaves the form open, whereas a successful closing accepts and ends it.
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_EQ(option(), QStringLiteral("200902"));
    // Closing February wrote the base of 200903 as the last one; a row for 200904 would mean that
    // a refused case had closed March after all.
    EXPECT_EQ(baseRows(QStringLiteral("200904")), 0);
}

TEST_F(LockMonTest, ReopeningAMonthKeepsTheWindowOpen) {
    documents();
    MonthClosing(mainDb()).closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-04"));
    FrmTool_LockMon form;
    show(form);
    type(form.htMon, QStringLiteral("3"));
    form.htYear->setFocus();  // leaving the month box writes it with two digits
    EXPECT_EQ(form.htMon->text(), QStringLiteral("03"));
    ASSERT_TRUE(form.btnUnLock->isEnabled());

    // With No the bases stay: April was closed, so the one for 200905 is still there.
    rec.answer(MsgNo);
    QTest::mouseClick(form.btnUnLock, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("2009-03월이후의 모든 마감을 정말로 해제 하시겠습니까?"));
    EXPECT_EQ(baseRows(QStringLiteral("200905")), 1);

    rec.answer(MsgYes);
    QTest::mouseClick(form.btnUnLock, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("마감해제가 완료 되었습니다."));
    // Reopening from March removes the bases that the closing of March and April wrote, 200904 and
    // 200905. The base of 200903 stays, since it came from closing February, and the option falls
    // back to 200902.
    EXPECT_EQ(baseRows(QStringLiteral("200904")), 0);
    EXPECT_EQ(baseRows(QStringLiteral("200905")), 0);
    EXPECT_EQ(baseRows(QStringLiteral("200903")), 1);
    EXPECT_EQ(option(), QStringLiteral("200902"));
    EXPECT_EQ(appState().closingMonth, QStringLiteral("200902"));
    // The month box still shows March, which is now open, so the button goes off without any
    // typing.
    EXPECT_FALSE(form.btnUnLock->isEnabled());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.firstOpenMonth(), QStringLiteral("2009-03"));

    // an open month disables reopening; closing March again in the same window works
    type(form.htMon, QStringLiteral("05"));
    EXPECT_FALSE(form.btnUnLock->isEnabled());
    form.htMon->setText(QStringLiteral("03"));
    QTest::mouseClick(form.btnLock, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("마감작업이 완료 되었습니다."));
    EXPECT_EQ(baseRows(QStringLiteral("200904")), 1);
}

}  // namespace
