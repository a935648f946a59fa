// The stock adjustment window through its mode, fields and buttons, with the stock afterwards,
// and its per-office password gate.
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <string>

#include "MoneyWindowFixture.h"
#include "common/Credential.h"
#include "common/StoredNumber.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/InputDialogs.h"
#include "money/FrmSlip_invn.h"
#include "money/ReceiptStore.h"
#include "money/StockAdjustPassword.h"
#include "money/StockAdjustStore.h"
#include "services/MonthClosing.h"
#include "services/Options.h"
#include "support/BooksPeer.h"
#include "support/DepthRecorder.h"

namespace {
// Stands in for the window that opened the adjustment and notes what it is told after a save. Both
// lists grow together, so the same index belongs to the same call.
struct Opener : StockAdjustOpener {
    QList<StockAdjustValues> saved;
    QList<int> modes;
    void SyncUpdateInvnEdit(QWidget*, const StockAdjustValues& v, int mode) override {
        saved << v;
        modes << mode;
    }
};

// Starts the tests with 10 pieces of P00001 in storehouse 1, 20 in storehouse 2 and no stock row
// in storehouse 3. The opener is a member, so it outlives the windows that the test bodies create
// and hand it to.
struct StockAdjustTest : MoneyWindowTest {
    Opener opener;
    void SetUp() override {
        // The base set-up has to run first; the statements below write to the database it
        // prepares.
        MoneyWindowTest::SetUp();
        mainDb().execScript(QStringLiteral(
            "INSERT INTO storehouse (code, name, hidden) VALUES (2, '가나창고', 0), (3, '다라창고', 0);"
            "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, unit, bmanage, hidden, "
            "pic1)"
            " VALUES ('P00001', '', '', '볼펜', '흑색', 1, 0, 'EA', 0, 0, '');"
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00001', 10), (1, 2, 'P00001', "
            "20);"));
        appState().loginStorehouse = 1;
    }
    // Reads the stock of office 1, whoever is logged in. A missing stock row and a quantity of
    // zero both give 0.
    static double stock(int storehouse) {
        return num(QStringLiteral("SELECT COALESCE(SUM(qnt), 0) FROM invn_real WHERE ocode = 1 AND scode = ?"
                                  " AND pcode = 'P00001'"),
                   {storehouse});
    }
    // Records an adjustment through the store, so the stock moves too: recorded(5, 1) takes
    // storehouse 1 from 10 to 15. It returns the code of the new record, or 0 with a failed
    // expectation, since ASSERT cannot be used in a function that returns a value.
    static qint64 recorded(double qty, int storehouse, const QString& date = QStringLiteral("2026-03-10")) {
        StockAdjustRecord r;
        r.dealdate = date;
        r.scode = storehouse;
        r.pcode = QStringLiteral("P00001");
        r.qnt = qty;
        r.price = 300;
        const auto saved = StockAdjustStore(mainDb()).save(r, 1);
        EXPECT_TRUE(saved);
        return saved ? saved.saved->code : 0;
    }
    // Sets the month in the running state and in the stored option, so that both sources agree.
    static void setClosingMonth(const QString& month) {
        appState().closingMonth = month;
        setOption(kClosingMonthOption, month);
    }
    static void chooseStorehouse(FrmSlip_invn& w, int code) {
        w.hcmbSHouse->FindCODE(QString::number(code), true);
    }
    // A text picture of the adjustment table in order of code. Comparing it before and after shows
    // that a refused save neither added nor changed a row; with no rows it is empty.
    static QString invnEdit() {
        const Recordset rs = mainDb().query(QStringLiteral(
            "SELECT dealdate, ocode, scode, pcode, qnt, price, bigo FROM invn_edit ORDER BY code"));
        QStringList rows;
        for (int i = 0; i < rs.rowCount(); ++i) {
            QStringList c;
            for (int k = 0; k < rs.columnCount(); ++k) c << rs.text(i, k);
            rows << c.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }
};
}  // namespace

TEST_F(StockAdjustTest, NewAdjustmentIntoAStorehouseWithoutAStockRowMakesTheRow) {
    FrmSlip_invn w;
    // In mode 1 the third argument is the product to adjust; in mode 2 it is the code of the
    // record to change.
    w.SetFormMode(1, &opener, QStringLiteral("P00001"));
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("재고조정 - 『신규입력』"));
    EXPECT_EQ(w.lblPInfo[1]->text(), QStringLiteral("볼펜(흑색)"));
    EXPECT_EQ(w.hcmbSHouse->Text2(), QStringLiteral("1"));  // the user's storehouse
    w.hdDate->setText(QStringLiteral("2026-03-12"));
    chooseStorehouse(w, 3);
    // A negative quantity takes goods out. Storehouse 3 has no stock row yet, so the save has to
    // create one, which then stands at -3.
    typeInto(w.htQty, QStringLiteral("-3"));
    typeInto(w.htPrice, QStringLiteral("250"));
    typeInto(w.htReason, QStringLiteral("파손'분"));
    press(Qt::Key_F2);
    EXPECT_EQ(invnEdit(), QStringLiteral("2026-03-12|1|3|P00001|-3|250|파손'분"));
    EXPECT_DOUBLE_EQ(stock(3), -3);
    EXPECT_DOUBLE_EQ(stock(1), 10);
    // One save means one call to the opener, with the values as stored and the mode the window was
    // opened in.
    ASSERT_EQ(opener.saved.size(), 1);
    EXPECT_EQ(opener.saved[0].date, QStringLiteral("2026-03-12"));
    EXPECT_EQ(opener.saved[0].storehouse, 3);
    EXPECT_DOUBLE_EQ(opener.saved[0].qty, -3);
    EXPECT_DOUBLE_EQ(opener.saved[0].price, 250);
    EXPECT_EQ(opener.modes, QList<int>{1});
    EXPECT_EQ(rec.lastText(), QStringLiteral("자료가 저장되었습니다."));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(StockAdjustTest, ChangedAdjustmentMovesTheStockByWhatChanged) {
    // The stock columns are the expected end values. After the first record storehouse 1 holds 15
    // and storehouse 2 holds 20. From 5 to 3 gives 15 - 5 + 3 = 13; the move gives 15 - 5 = 10 and
    // 20 + 4 = 24.
    const struct {
        const char* what;
        int storehouse;
        const char* qty;
        double stock1, stock2;
    } cases[] = {{"5 to 3 in the same storehouse", 1, "3", 13, 20},
                 {"5 to 5: the row is written again, the stock stays", 1, "5", 15, 20},
                 {"5 moved to storehouse 2 as 4", 2, "4", 10, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings records and stock back to the start, so that a case does not build on the one
        // before.
        mainDb().exec(QStringLiteral("DELETE FROM invn_edit"));
        mainDb().exec(QStringLiteral("UPDATE invn_real SET qnt = CASE scode WHEN 1 THEN 10 ELSE 20 END"));
        const qint64 code = recorded(5, 1);
        ASSERT_DOUBLE_EQ(stock(1), 15);
        FrmSlip_invn w;
        // No opener is given here; the save has to work without anyone to notify.
        w.SetFormMode(2, nullptr, QString::number(code));
        ASSERT_TRUE(showActive(&w));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("재고조정 - 『수정』"));
        EXPECT_EQ(w.htQty->text(), QStringLiteral("5"));
        EXPECT_EQ(w.lblPInfo[0]->text(), QStringLiteral("P00001"));
        chooseStorehouse(w, c.storehouse);
        typeInto(w.htQty, QString::fromLatin1(c.qty));
        typeInto(w.htReason, QStringLiteral("재실사"));
        click(w.btnSave);
        EXPECT_DOUBLE_EQ(stock(1), c.stock1);
        EXPECT_DOUBLE_EQ(stock(2), c.stock2);
        EXPECT_EQ(value(QStringLiteral("SELECT bigo FROM invn_edit")).toString(), QStringLiteral("재실사"));
        // The table was emptied at the start of the case, so this reads the storehouse of the one
        // record and shows it was changed in place.
        EXPECT_EQ(count(QStringLiteral("SELECT scode FROM invn_edit")), c.storehouse);
    }
}

TEST_F(StockAdjustTest, ClosedMonthsZeroQuantitiesAndMissingProductsWriteNothing) {
    // Recorded before the closing month is set, because February is closed afterwards. It brings
    // the stock of storehouse 1 to 12.
    const qint64 february = recorded(2, 1, QStringLiteral("2026-02-10"));
    setClosingMonth(QStringLiteral("202602"));
    const QString before = invnEdit();
    const double stockBefore = stock(1);
    struct Case {
        const char* what;
        int mode;
        const char* product;
        const char* date;
        const char* qty;
        QString text;
    };
    // The first case uses the last day of the closing month, so the closed range includes it. In
    // the second the new date is open, but the record's old date is not, and that alone must stop
    // the change.
    const Case cases[] = {{"dated in the closing month", 1, "P00001", "2026-02-28", "4", closedMonthText()},
                          {"an edit of a record in a closed month, to an open month", 2, "", "2026-03-05",
                           "4", closedMonthText()},
                          {"no quantity", 1, "P00001", "2026-03-05", "0",
                           QStringLiteral("[조정수량]은(는) 필수입력 항목입니다.")},
                          {"no product", 1, "", "2026-03-05", "4", stockAdjustNoProductText()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrmSlip_invn w;
        // An edit is opened by the code of the February record, a new entry by the product text,
        // which is empty in the last case.
        w.SetFormMode(c.mode, nullptr,
                      c.mode == 2 ? QString::number(february) : QString::fromLatin1(c.product));
        ASSERT_TRUE(showActive(&w));
        w.hdDate->setText(QString::fromLatin1(c.date));
        typeInto(w.htQty, QString::fromLatin1(c.qty));
        // Messages from opening and filling in the window are dropped, so the one found afterwards
        // comes from the save.
        rec.clear();
        press(Qt::Key_F2);
        ASSERT_FALSE(rec.entries.empty());
        // The empty quantity is recognised by the title of its message box, the other refusals by
        // their text.
        if (c.mode == 1 && QString::fromLatin1(c.qty) == QLatin1String("0"))
            EXPECT_EQ(rec.entries.back().title, QStringLiteral("필수입력"));
        else
            EXPECT_EQ(rec.lastText(), c.text);
        // After a refusal the window stays open with the entry, and neither the records nor the
        // stock have moved.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(invnEdit(), before);
        EXPECT_DOUBLE_EQ(stock(1), stockBefore);
    }
    // the month after the closing month is open
    FrmSlip_invn w;
    w.SetFormMode(1, nullptr, QStringLiteral("P00001"));
    ASSERT_TRUE(showActive(&w));
    w.hdDate->setText(QStringLiteral("2026-03-01"));
    typeInto(w.htQty, QStringLiteral("1"));
    // March 1 is the first open day after closing month 202602, so the same key now saves and the
    // stock goes from 12 to 13.
    press(Qt::Key_F2);
    EXPECT_DOUBLE_EQ(stock(1), stockBefore + 1);
}

TEST_F(StockAdjustTest, NumbersNoColumnCanHoldAreRefusedAndTheStockStaysANumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Not-a-number, infinities and finite values that are too large, first as quantity and then as
    // price. The field name picks the text expected in the refusal.
    const struct {
        double qty, price;
        const char* field;
    } cases[] = {{nan, 0, "조정수량"},   {inf, 0, "조정수량"},  {-inf, 0, "조정수량"},
                 {1e300, 0, "조정수량"}, {1e15, 0, "조정수량"}, {5, nan, "단가"},
                 {5, inf, "단가"},       {5, -1e300, "단가"},   {1e12, 0, "조정수량"}};
    const qint64 code = recorded(2, 1);
    const QString before = invnEdit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + std::to_string(c.qty) + " " + std::to_string(c.price));
        // The cases go straight to the store, as a new record and as a change of an existing one,
        // so both ways of writing have to check the numbers themselves.
        for (int mode : {1, 2}) {
            StockAdjustRecord r;
            r.code = mode == 2 ? code : 0;
            r.dealdate = QStringLiteral("2026-03-10");
            r.scode = 1;
            r.pcode = QStringLiteral("P00001");
            r.qnt = c.qty;
            r.price = c.price;
            rec.clear();
            const auto saved = StockAdjustStore(mainDb()).save(r, mode);
            EXPECT_FALSE(saved);
            EXPECT_EQ(saved.refusal, unstorableNumberText(QString::fromUtf8(c.field)));
            // The refusal is returned to the caller and also shown, exactly once.
            EXPECT_EQ(rec.texts(), QStringList{unstorableNumberText(QString::fromUtf8(c.field))});
            EXPECT_EQ(invnEdit(), before);
            // SUM skips NULL, so stock() alone would not notice a quantity turned into NULL; it
            // needs its own count.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_real WHERE qnt IS NULL")), 0);
            // The starting 10 plus the 2 recorded above, the same after each refused save.
            EXPECT_DOUBLE_EQ(stock(1), 12);
        }
    }
}

TEST_F(StockAdjustTest, AFailedStockWriteTakesTheRowBackToo) {
    StockAdjustRecord r;
    r.dealdate = QStringLiteral("2026-03-10");
    r.scode = 9;  // no such storehouse: no stock row can be made
    r.pcode = QStringLiteral("P00001");
    r.qnt = 5;
    EXPECT_FALSE(StockAdjustStore(mainDb()).save(r, 1));
    // The adjustment and its stock are written together: when the stock part fails, the record
    // must be gone as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_edit")), 0);
    EXPECT_EQ(rec.lastText(), receiptNotSavedText());
    // the free-text product: the row, no stock
    r.scode = 1;
    // This product code is recorded without touching any stock, so the save succeeds and P00001
    // stays at 10.
    r.pcode = QStringLiteral("000000");
    EXPECT_TRUE(StockAdjustStore(mainDb()).save(r, 1));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_edit")), 1);
    EXPECT_DOUBLE_EQ(stock(1), 10);
}

namespace {
// Answers the password dialog with the text (OK), or closes it for an empty text.
[[nodiscard]] ModalAnswer answerPassword(const QString& text) {
    // The text is captured by copy, because the handler runs after this function has returned.
    // Callers keep the result until the dialog has been answered, and arm it before showing the
    // window.
    return answerNextModal<FrmInputPwd>([text](FrmInputPwd* d) {
        d->txtInput()->setText(text);
        QTest::mouseClick(text.isEmpty() ? d->cmdCancel() : d->cmdOK(), Qt::LeftButton);
    });
}
const QString kWrong = QStringLiteral("입력된 암호가 잘못되었습니다.\r\n(대소문자는 구분하지 않습니다.)");
}  // namespace

TEST_F(StockAdjustTest, OnlyTheAdministratorSetsThePasswordAndItIsKeptHashed) {
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM options WHERE optname = '재고수정암호_1'")).toInt(),
              0);
    {
        // The first opening leaves an empty option row for the office behind, where there was none
        // before. An empty value means that no password is asked for.
        FrmSlip_invn w;  // no password: no question
        w.SetFormMode(1, nullptr, QStringLiteral("P00001"));
        ASSERT_TRUE(showActive(&w));
        // Gives a question that comes up after the window is shown the time to appear, so its
        // absence means something.
        settle();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(openModalWindow(), nullptr);
        EXPECT_EQ(count(QStringLiteral(
                      "SELECT COUNT(*) FROM options WHERE optname = '재고수정암호_1' AND optvalue = ''")),
                  1);
        w.txtSTEditPwd->setText(QStringLiteral("Secret"));
        click(w.btnSavePwd);
        EXPECT_EQ(rec.lastText(), QStringLiteral("암호가 저장되었습니다."));
        EXPECT_TRUE(w.txtSTEditPwd->text().isEmpty());
    }
    const QString stored =
        value(QStringLiteral("SELECT optvalue FROM options WHERE optname = '재고수정암호_1'")).toString();
    EXPECT_TRUE(credential::isProtected(stored));
    // The typed word must not be readable in the stored value in any letter case.
    EXPECT_FALSE(stored.contains(QStringLiteral("SECRET"), Qt::CaseInsensitive));

    appState().loginUserCode = QStringLiteral("01");
    // An empty text would clear the password. For this user the call is turned down and the stored
    // value stays the same.
    EXPECT_EQ(saveStockPassword(1, QString()), StockPasswordSave::NotAdministrator);
    EXPECT_EQ(readStockPassword(1), stored);
    FrmSlip_invn w;
    w.SetFormMode(1, nullptr, QStringLiteral("P00001"));
    auto pwd = answerPassword(QStringLiteral("sECRET"));  // letter case aside
    w.show();
    // Waits until the dialog has been answered; settle() then lets the window act on the result
    // before it is checked.
    pwd.wait();
    settle();
    EXPECT_TRUE(w.isVisible());
    // Knowing the password opens the window but gives no right to change it, so the field and
    // button stay off for this user.
    EXPECT_FALSE(w.btnSavePwd->isEnabled());
    EXPECT_FALSE(w.txtSTEditPwd->isEnabled());
    EXPECT_TRUE(w.txtSTEditPwd->text().isEmpty());
}

TEST_F(StockAdjustTest, ThreeWrongTriesOrAnEmptyEntryCloseTheWindow) {
    ASSERT_EQ(saveStockPassword(1, QStringLiteral("abc")), StockPasswordSave::Saved);
    {
        FrmSlip_invn w;
        w.SetFormMode(1, nullptr, QStringLiteral("P00001"));
        // Three answers are armed in advance, one for each time the dialog comes back. After the
        // third wrong one the window closes instead of asking again.
        auto a1 = answerPassword(QStringLiteral("x"));
        auto a2 = answerPassword(QStringLiteral("y"));
        auto a3 = answerPassword(QStringLiteral("z"));
        w.show();
        a1.wait();
        a2.wait();
        a3.wait();
        settle();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(rec.texts(), (QStringList{kWrong, kWrong, kWrong}));
    }
    rec.clear();
    {
        FrmSlip_invn w;
        w.SetFormMode(1, nullptr, QStringLiteral("P00001"));
        auto a1 = answerPassword(QStringLiteral("x"));
        // An empty text presses Cancel. That closes the window at once and adds no message, so
        // just the first, wrong try is reported.
        auto a2 = answerPassword(QString());
        w.show();
        a1.wait();
        a2.wait();
        settle();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(rec.texts(), QStringList{kWrong});
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_edit")), 0);
    // another office's password does not lock this one
    appState().loginOffice = 2;
    FrmSlip_invn w;
    w.SetFormMode(1, nullptr, QString());
    ASSERT_TRUE(showActive(&w));
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(
        value(QStringLiteral("SELECT optvalue FROM options WHERE optname = '재고수정암호_2'")).toString(),
        QString());
}

TEST_F(StockAdjustTest, AnOldPlainPasswordIsStoredHashedAtItsFirstMatch) {
    // Writes the option directly as plain text, the way saveStockPassword() would not store it.
    setOption(stockPasswordOption(1), QStringLiteral("OLDPW"));
    FrmSlip_invn w;
    w.SetFormMode(1, nullptr, QStringLiteral("P00001"));
    auto pwd = answerPassword(QStringLiteral("oldpw"));
    w.show();
    pwd.wait();
    settle();
    EXPECT_TRUE(w.isVisible());
    const QString stored = readStockPassword(1);
    // The right entry, compared without regard to case, has replaced the plain text with the
    // protected form. The password itself must go on matching, and a longer one must not.
    EXPECT_TRUE(credential::isProtected(stored));
    EXPECT_TRUE(stockPasswordMatches(1, stored, QStringLiteral("OldPw")));
    EXPECT_FALSE(stockPasswordMatches(1, stored, QStringLiteral("oldpw2")));
}

TEST_F(StockAdjustTest, AChangeMovesTheStockOfTheRowsOwnOffice) {
    mainDb().exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점')"));
    mainDb().exec(
        QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (2, 1, 'P00001', 50)"));
    // Recorded while office 1 is logged in, so the record belongs to office 1 and its stock goes
    // from 10 to 15.
    const qint64 code = recorded(5, 1);
    appState().loginOffice = 2;  // a user of another office corrects it
    auto r = StockAdjustStore(mainDb()).load(code);
    ASSERT_TRUE(r);
    r->qnt = 2;
    // The changed record claims office 2, but the store has to go by the office of the saved row:
    // office 1 gets 15 - 5 + 2 = 12, office 2 keeps its 50, and the row's ocode stays 1.
    r->ocode = 2;
    ASSERT_TRUE(StockAdjustStore(mainDb()).save(*r, 2));
    EXPECT_DOUBLE_EQ(stock(1), 12);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT qnt FROM invn_real WHERE ocode = 2 AND scode = 1")), 50);
    EXPECT_EQ(count(QStringLiteral("SELECT ocode FROM invn_edit")), 1);
}

TEST_F(StockAdjustTest, TheStoreRefusesASaveThatDidNotPassTheOfficesPassword) {
    ASSERT_EQ(saveStockPassword(1, QStringLiteral("Secret")), StockPasswordSave::Saved);
    StockAdjustRecord r;
    r.dealdate = QStringLiteral("2026-03-10");
    r.pcode = QStringLiteral("P00001");
    r.qnt = 4;
    // No entry and a wrong entry are refused alike. A new store is made for each, so nothing
    // carries over from one try to the next.
    for (const char* entry : {"", "wrong"}) {
        StockAdjustStore store(mainDb());
        store.setGateEntry(QString::fromLatin1(entry));
        const auto saved = store.save(r, 1);
        EXPECT_FALSE(saved) << entry;
        EXPECT_EQ(saved.refusal, stockGateClosedText()) << entry;
    }
    EXPECT_EQ(invnEdit(), QString());
    EXPECT_EQ(stock(1), 10);
    // the window hands the password that opened it to its save
    FrmSlip_invn w;
    w.SetFormMode(1, &opener, QStringLiteral("P00001"));
    auto pwd = answerPassword(QStringLiteral("sECRET"));
    w.show();
    pwd.wait();
    settle();
    ASSERT_TRUE(w.isVisible());
    w.htQty->setText(QStringLiteral("4"));
    EXPECT_TRUE(w.saveCommand());
    // The window was opened with the right password in other letter case and passes it on to its
    // store, so 10 + 4 = 14 gets through the check that stopped the two saves above.
    EXPECT_EQ(stock(1), 14);
    // once the password is cleared a save needs none
    ASSERT_EQ(saveStockPassword(1, QString()), StockPasswordSave::Saved);
    // The record refused at the start goes through unchanged and without an entry, as the office
    // has no password now: 14 + 4 = 18.
    EXPECT_TRUE(StockAdjustStore(mainDb()).save(r, 1));
    EXPECT_EQ(stock(1), 18);
}

// The window's save of a product below its safety range: the stock alert and the saved notice
// come after the transaction, and another PC writes meanwhile.
TEST_F(StockAdjustTest, TheAlertOfASaveComesAfterItsTransaction) {
    appState().options.safetyStockAlert.set(3);
    // The product becomes stock-managed with a safety quantity of 100. The stock of 10 is below
    // that already, and the -3 leaves it at 7, so the save has reason to alert.
    mainDb().execScript(
        QStringLiteral("UPDATE product_m SET bmanage = 1 WHERE code = 'P00001';"
                       "INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt, safeqntmax) VALUES"
                       " ('P00001', 1, 0, 0, 100, 1000);"));
    FrmSlip_invn w;
    w.SetFormMode(1, &opener, QStringLiteral("P00001"));
    ASSERT_TRUE(showActive(&w));
    w.hdDate->setText(QStringLiteral("2026-03-12"));
    typeInto(w.htQty, QStringLiteral("-3"));
    // Declared before the watch and so destroyed after it; the watch hands the presenter role back
    // to this recorder when it ends.
    DepthRecorder boxes;
    QStringList otherPc;
    // each box as the user reads it: another PC writes meanwhile
    struct Watch : Presenter {
        // A struct inside a function cannot use the local variables around it, so it holds
        // references to the recorder and the result list.
        DepthRecorder& next;
        QStringList& other;
        Watch(DepthRecorder& n, QStringList& o) : next(n), other(o) { setPresenter(this); }
        ~Watch() override { setPresenter(&next); }
        void box(Icon i, const QString& t, const QString& text) override {
            // The write of the other PC is tried before the box is passed on, at the moment the
            // user would be reading it. It can succeed only if the save holds no lock on the
            // database by then.
            other << otherPcWrite(mainDb().path());
            next.box(i, t, text);
        }
        int ask(const QString& t, const QString& text, bool c, int d) override {
            return next.ask(t, text, c, d);
        }
        void floatNotice(const QString& text, int time) override { next.floatNotice(text, time); }
    } watch(boxes, otherPc);
    press(Qt::Key_F2);
    EXPECT_DOUBLE_EQ(stock(1), 7);
    ASSERT_FALSE(boxes.seen.empty());
    EXPECT_TRUE(boxes.noneInTransaction());
    EXPECT_TRUE(boxes.seen.front().text.contains(QStringLiteral("적정 보유량을 벗어납니다")))
        << boxes.seen.front().text.toStdString();
    EXPECT_EQ(boxes.seen.back().text, QStringLiteral("자료가 저장되었습니다."));
    // Makes sure at least one write was tried; with an empty list the loop below would pass
    // without checking a thing.
    EXPECT_FALSE(otherPc.isEmpty());
    for (const QString& o : otherPc) EXPECT_EQ(o, QStringLiteral("OK"));
    // The option lives in the shared application state, not in the window, so it is put back for
    // the tests that follow.
    appState().options.safetyStockAlert.set(0);
}
