// The customer store against a real database: codes drawn inside the save, the duplicate
// questions of the office scope, the opening balances and month bases, and one transaction.
#include <QDate>
#include <QDir>
#include <QFile>

#include "CustomerFixture.h"
#include "common/StoredNumber.h"
#include "common/TextEscape.h"
#include "db/Connection.h"
#include "db/SqlLog.h"
#include "master/customers/CustomerCodes.h"
#include "master/customers/CustomerStore.h"

namespace {

// The last box shown after a save that failed in the database; the database's own error comes
// before it.
const QString kFailed = QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.");

// The least a save needs here. Code and alias stay empty, so the store has to supply them, and
// office 1 matches the office in options().
CustomerRecord sample(const QString& name, int part = 1) {
    CustomerRecord r;
    r.compname = name;
    r.part = part;
    r.ocode = 1;
    r.taxmode = 1;
    return r;
}

// Mode 1 saves a new customer, and the rule decides where its code comes from.
CustomerSaveContext added(CustomerCodeRule rule) {
    CustomerSaveContext c;
    c.mode = 1;
    c.codeRule = rule;
    return c;
}

// Mode 2 saves an existing customer. Pass the record as it was loaded and not the changed copy:
// the store measures the balance shift, the change of side and a new order ID against these
// values, and the changed copy would show no difference.
CustomerSaveContext edited(const CustomerRecord& loaded) {
    CustomerSaveContext c;
    c.mode = 2;
    c.loadedBaseBuy = loaded.custBaseBuy;
    c.loadedBaseSale = loaded.custBaseSale;
    c.loadedPart = loaded.part;
    c.loadedLoginId = loaded.loginid;
    return c;
}

}  // namespace

// The member is initialised before SetUp runs, so the store receives mainDb() before this test's
// database is opened. Its first query has to wait for SetUp.
struct CustomerStoreTest : CustomerTest {
    CustomerStore store{mainDb(), options()};
};

// One way of getting a code: the rule, the codes already in the table and the outcome.
struct CodeCase {
    const char* title;
    CustomerCodeRule rule;
    // The whole code for Typed, the first characters for Completed, and empty for Automatic.
    const char* typed;
    std::vector<const char*> existing;
    const char* expected;  // "" = refused
    const char* message;   // the box of a refusal
};

TEST_F(CustomerStoreTest, NewCustomerCodes) {
    const QString full = customerCodeFullText();
    // Automatic takes the highest six-digit code plus one: with 000041, A00099, 12345 and 0000500
    // present the next is 000042. Completed does the same for the four digits after the typed
    // start: 120007 leads to 120008, while 12A999 and 129X99 do not count. For "1%" the codes
    // 1A0009 and 1_0010 must not count either; with % as a wildcard the result would be 1%0011
    // instead of 1%0004.
    const CodeCase cases[] = {
        {"first automatic", CustomerCodeRule::Automatic, "", {}, "000001", ""},
        {"letters and other lengths do not count",
         CustomerCodeRule::Automatic,
         "",
         {"000041", "A00099", "12345", "0000500"},
         "000042",
         ""},
        {"automatic numbers exhausted", CustomerCodeRule::Automatic, "", {"999999"}, "", "full"},
        {"completed first tail", CustomerCodeRule::Completed, "12", {"130005"}, "120001", ""},
        {"completed next tail",
         CustomerCodeRule::Completed,
         "12",
         {"120007", "12A999", "129X99"},
         "120008",
         ""},
        {"completed tail exhausted", CustomerCodeRule::Completed, "12", {"129999"}, "", "full"},
        {"completed prefix with LIKE characters",
         CustomerCodeRule::Completed,
         "1%",
         {"1%0003", "1A0009", "1_0010"},
         "1%0004",
         ""},
        {"typed code taken, other case", CustomerCodeRule::Typed, "old001", {}, "", "exists"},
        {"typed code with a quote", CustomerCodeRule::Typed, "A'B", {}, "A'B", ""},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.title);
        // OLD001 stays in every case, as the typed code old001 must be refused because of it. The
        // store writes month bases too, so those of the case before are cleared along with its
        // customer.
        mainDb().exec(QStringLiteral("DELETE FROM customer WHERE code <> 'OLD001'"));
        mainDb().exec(QStringLiteral("DELETE FROM cust_base WHERE ccode <> 'OLD001'"));
        // The existing customers belong to office 2, yet their codes count: a code is unique over
        // all offices. Their names differ from the new one, so no duplicate question gets in the
        // way.
        for (const char* e : c.existing)
            insertCustomer(QString::fromLatin1(e), QStringLiteral("다른") + QString::fromLatin1(e), QString(),
                           1, 2);
        rec.clear();
        CustomerRecord r = sample(QStringLiteral("새상사"));
        r.code = QString::fromLatin1(c.typed);
        const CustomerSaveResult out = store.save(r, added(c.rule));
        const QString expected = QString::fromLatin1(c.expected);
        EXPECT_EQ(out.saved, !expected.isEmpty());
        if (expected.isEmpty()) {
            // The text names the code as it was typed, old001, and not as it is stored.
            const QString msg =
                QLatin1String(c.message) == QLatin1String("full") ? full : customerCodeExistsText(r.code);
            EXPECT_EQ(rec.texts(), QStringList{msg});
            // The result tells the window which field to go back to.
            EXPECT_EQ(out.focus, CustomerField::Code);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE compname = '새상사'")), 0);
            continue;
        }
        // A code drawn or accepted without trouble is saved without any box.
        EXPECT_TRUE(rec.entries.empty());
        EXPECT_EQ(out.record.code, expected);
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = ? AND compname = '새상사'"),
                  {expected}),
            1);
    }
}

TEST_F(CustomerStoreTest, NewCustomerRowAndMonthBases) {
    // The name begins with "(주)" and no alias is given, so the alias has to be made from the name
    // without it.
    CustomerRecord r = sample(QStringLiteral("(주)한빛상사"), 2);
    r.custBaseBuy = 30000;
    r.custBaseSale = 50000;
    // The first seven characters take one byte each and fill the column's seven bytes; the Korean
    // character after them is cut off.
    r.zipcode = QStringLiteral("123-456가");
    r.compsn = QStringLiteral("123-45-67890");
    const CustomerSaveResult out = store.save(r, added(CustomerCodeRule::Automatic));
    ASSERT_TRUE(out.saved);
    const QString code = out.record.code;
    EXPECT_EQ(out.record.compalias, QStringLiteral("한빛상사"));
    const Recordset row = mainDb().query(
        QStringLiteral(
            "SELECT compalias, curn_baln_buy, curn_baln_sale, zipcode, opendate, closedate, regdate,"
            " loginpwd, loginid, gcode, whatcode, part FROM customer WHERE code = ?"),
        {code});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text(0, 0), QStringLiteral("한빛상사"));
    // A new customer has no slips yet, so its current balances start at the opening balances.
    EXPECT_EQ(row.toDouble(0, 1), 30000);
    EXPECT_EQ(row.toDouble(0, 2), 50000);
    EXPECT_EQ(row.text(0, 3), QStringLiteral("123-456"));  // 7 bytes
    // Dates left empty are stored as 0000-00-00.
    EXPECT_EQ(row.text(0, 4), QStringLiteral("0000-00-00"));
    EXPECT_EQ(row.text(0, 5), QStringLiteral("0000-00-00"));
    EXPECT_EQ(row.text(0, 6), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_FALSE(row.isNull(0, 7));
    EXPECT_EQ(row.text(0, 7), QString());
    EXPECT_EQ(row.text(0, 8), QString());
    // sample() sets neither the group nor whatcode, yet both arrive in the table as 1.
    EXPECT_EQ(row.toInt(0, 9), 1);
    EXPECT_EQ(row.toInt(0, 10), 1);
    EXPECT_EQ(row.toInt(0, 11), 2);
    const Recordset bases = mainDb().query(
        QStringLiteral("SELECT yyyymm, baln_buy, baln_sale FROM cust_base WHERE ccode = ? ORDER BY yyyymm"),
        {code});
    // One base for each month that OLD001 already has, 000000 included. All three hold the opening
    // balances, because nothing was traded in between.
    ASSERT_EQ(bases.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bases.text(i, 0), (QStringList{"000000", "202501", "202502"}).at(i));
        EXPECT_EQ(bases.toDouble(i, 1), 30000);
        EXPECT_EQ(bases.toDouble(i, 2), 50000);
    }
}

// Describes the customer already in the table. The new one is the same in each case: name 새상사,
// alias 새상, first phone 02-123-4567.
struct DupCase {
    const char* title;
    const char* otherName;
    const char* otherAlias;
    int otherOffice;
    // With 1 a customer of another office is compared too; with 0 it is passed over.
    int otherShare;
    const char* otherPhones;  // "column=value" of the other customer, or ""
    int answer;               // to the question, when one comes
    const char* question;     // "" when none is asked
};

TEST_F(CustomerStoreTest, DuplicateQuestionsInTheOfficeScope) {
    const QString nameQ =
        QStringLiteral("『새상사』는 이미 등록된 상호명입니다.\r\n\r\n그래도, 등록하시겠습니까?");
    const QString aliasQ =
        QStringLiteral("『새상』는 이미 등록된 약칭입니다.\r\n\r\n그래도, 등록하시겠습니까?");
    const QString phoneQ =
        QStringLiteral("『02-123-4567』는 이미 등록된 전화번호 입니다.\r\n\r\n그래도, 등록하시겠습니까?");
    // Each case makes at most one of name, alias and phone collide, so at most one question may
    // come. The new customer's first phone is compared with telno3 and hpno of the other, not just
    // with its first phone.
    const DupCase cases[] = {
        {"same name, same office, No", "새상사", "딴이름", 1, 0, "", MsgNo, "name"},
        {"same name, same office, Yes", "새상사", "딴이름", 1, 0, "", MsgYes, "name"},
        {"same name, other office not shared", "새상사", "딴이름", 2, 0, "", MsgNo, ""},
        {"same name, other office shared", "새상사", "딴이름", 2, 1, "", MsgNo, "name"},
        {"same alias", "딴상사", "새상", 1, 0, "", MsgNo, "alias"},
        {"first phone equals another's telno3", "딴상사", "딴", 1, 0, "telno3 = '02-123-4567'", MsgNo,
         "phone"},
        {"first phone equals another's hpno", "딴상사", "딴", 2, 1, "hpno = '02-123-4567'", MsgYes, "phone"},
        {"phone of another office", "딴상사", "딴", 2, 0, "hpno = '02-123-4567'", MsgNo, ""},
    };
    for (const DupCase& c : cases) {
        SCOPED_TRACE(c.title);
        mainDb().exec(QStringLiteral("DELETE FROM customer WHERE code <> 'OLD001'"));
        insertCustomer(QStringLiteral("D00001"), QString::fromUtf8(c.otherName),
                       QString::fromUtf8(c.otherAlias), 1, c.otherOffice, c.otherShare,
                       QString::fromUtf8(c.otherPhones));
        rec.clear();
        const QString q = QString::fromLatin1(c.question);
        const bool asked = !q.isEmpty();
        // An answer is queued just where a question is expected.
        if (asked) rec.answer(c.answer);
        CustomerRecord r = sample(QStringLiteral("새상사"));
        r.compalias = QStringLiteral("새상");
        r.telno1 = QStringLiteral("02-123-4567");
        const CustomerSaveResult out = store.save(r, added(CustomerCodeRule::Automatic));
        // An ASSERT, because the lines below read entries[0], which does not exist when nothing
        // was asked.
        ASSERT_EQ(rec.entries.size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_EQ(rec.entries[0].kind, QStringLiteral("ask"));
            // Confirming without a choice does not create the duplicate.
            EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
            EXPECT_EQ(rec.entries[0].text, q == QLatin1String("name")    ? nameQ
                                           : q == QLatin1String("alias") ? aliasQ
                                                                         : phoneQ);
            if (q == QLatin1String("name")) {
                EXPECT_EQ(rec.entries[0].title, QStringLiteral("동일 상호명 발견"));
            }
        }
        // The save goes through unless a question was asked and answered No.
        const bool saved = !asked || c.answer == MsgYes;
        EXPECT_EQ(out.saved, saved) << rec.texts().join(QStringLiteral(" | ")).toStdString();
        // D00001 is left out of the count because it bears the same name in some cases.
        EXPECT_EQ(count(QStringLiteral(
                      "SELECT COUNT(*) FROM customer WHERE compname = '새상사' AND code <> 'D00001'")),
                  saved ? 1 : 0);
    }
}

// The opening purchase balance goes from 100000 to 150000, a shift of 50000. The current balance
// follows from 230000 to 280000, and the month bases 100000, 180000 and 210000 become 150000,
// 230000 and 260000. The sales side is not touched and keeps its figures.
TEST_F(CustomerStoreTest, EditShiftsOpeningBalancesAndEveryMonthBase) {
    insertCustomer(QStringLiteral("C00001"), QStringLiteral("대한상사"), QStringLiteral("대한"), 2, 1, 0,
                   QStringLiteral("cust_base_buy = 100000, curn_baln_buy = 230000, cust_base_sale = 7000,"
                                  " curn_baln_sale = 9000"));
    mainDb().execScript(QStringLiteral(
        "INSERT INTO cust_base VALUES ('000000', 'C00001', 100000, 7000), ('202501', 'C00001', 180000, 8000),"
        " ('202502', 'C00001', 210000, 8500);"));
    // Kept unchanged beside the copy that is edited, since the shift is the difference between the
    // two.
    const CustomerRecord loaded = *store.load(QStringLiteral("C00001"));
    CustomerRecord r = loaded;
    r.custBaseBuy = 150000;
    const CustomerSaveResult out = store.save(r, edited(loaded));
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(out.shiftBuy, 50000);
    EXPECT_EQ(out.shiftSale, 0);
    // The returned record already carries the shifted balance, so it can serve as the loaded
    // record of the next edit.
    EXPECT_EQ(out.record.curnBalnBuy, 280000);
    EXPECT_EQ(value(QStringLiteral("SELECT curn_baln_buy FROM customer WHERE code = 'C00001'")).toDouble(),
              280000);
    EXPECT_EQ(value(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = 'C00001'")).toDouble(),
              9000);
    EXPECT_EQ(value(QStringLiteral("SELECT cust_base_buy FROM customer WHERE code = 'C00001'")).toDouble(),
              150000);
    const Recordset bases = mainDb().query(
        QStringLiteral("SELECT baln_buy, baln_sale FROM cust_base WHERE ccode = 'C00001' ORDER BY yyyymm"));
    const double buys[] = {150000, 230000, 260000}, sales[] = {7000, 8000, 8500};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bases.toDouble(i, 0), buys[i]);
        EXPECT_EQ(bases.toDouble(i, 1), sales[i]);
    }
    // The shift stays with the edited customer; the bases of others keep their values.
    EXPECT_EQ(
        value(QStringLiteral("SELECT baln_buy FROM cust_base WHERE ccode = 'OLD001' AND yyyymm = '202501'"))
            .toDouble(),
        0);
    // A second edit without touching the balances moves nothing.
    const CustomerSaveResult again = store.save(out.record, edited(out.record));
    ASSERT_TRUE(again.saved);
    EXPECT_EQ(value(QStringLiteral("SELECT curn_baln_buy FROM customer WHERE code = 'C00001'")).toDouble(),
              280000);
    // 150000 + 230000 + 260000 = 640000, the sum after the first edit. Had the second save
    // measured against the old opening balance, the 50000 would have been added again.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(baln_buy) FROM cust_base WHERE ccode = 'C00001'")).toDouble(),
              640000);
}

TEST_F(CustomerStoreTest, AFailedMonthBaseUndoesTheWholeSave) {
    // The trigger refuses one month alone, so whatever the same save wrote before it has to be
    // rolled back.
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER refuse_base BEFORE INSERT ON cust_base WHEN NEW.yyyymm = '202502'"
                       " BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    const CustomerSaveResult out =
        store.save(sample(QStringLiteral("새상사")), added(CustomerCodeRule::Automatic));
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(rec.lastText(), kFailed);
    // Two kinds of box come up: first the database error, then the general failure text checked
    // above.
    EXPECT_TRUE(rec.texts().first().startsWith(QStringLiteral("Error ")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE compname = '새상사'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE ccode <> 'OLD001'")), 0);
    // An edit whose balance shift fails leaves the row as it was.
    mainDb().execScript(QStringLiteral(
        "CREATE TRIGGER refuse_shift BEFORE UPDATE ON cust_base BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
    // OLD001 has month bases, so the changed sales balance must update cust_base and meets the
    // second trigger. The name is changed as well, to see that the update of the customer row is
    // undone with it.
    const CustomerRecord loaded = *store.load(QStringLiteral("OLD001"));
    CustomerRecord r = loaded;
    r.custBaseSale = 500;
    r.compname = QStringLiteral("바뀐상사");
    EXPECT_FALSE(store.save(r, edited(loaded)).saved);
    EXPECT_EQ(value(QStringLiteral("SELECT compname FROM customer WHERE code = 'OLD001'")).toString(),
              QStringLiteral("기존상사"));
    EXPECT_EQ(value(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = 'OLD001'")).toDouble(),
              0);
}

// Each case puts one number into an otherwise valid record through a pointer to the field: a
// finite number far too large, one that is not a number, an infinity and a large negative one. The
// size is therefore judged on both sides of zero.
TEST_F(CustomerStoreTest, NumbersNoColumnCanHoldAreRefusedBeforeAnythingIsWritten) {
    const struct {
        double CustomerRecord::*field;
        double value;
        const char* caption;
    } cases[] = {{&CustomerRecord::custBaseSale, 1e300, "기초매출잔액"},
                 {&CustomerRecord::custBaseBuy, std::nan(""), "기초매입잔액"},
                 {&CustomerRecord::limitbaln, HUGE_VAL, "여신한도"},
                 {&CustomerRecord::saleDc, -1e13, "할인율"}};
    for (const auto& c : cases) {
        rec.clear();
        CustomerRecord r = sample(QStringLiteral("큰수상사"));
        r.*c.field = c.value;
        EXPECT_FALSE(store.save(r, added(CustomerCodeRule::Automatic)).saved) << c.caption;
        // Exactly one box, naming the field by its caption. A database error beside it would mean
        // that the number had got as far as a statement.
        EXPECT_EQ(rec.texts(), QStringList{unstorableNumberText(QString::fromUtf8(c.caption))});
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE compname = '큰수상사'")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE ccode <> 'OLD001'")), 0);
    }
}

TEST_F(CustomerStoreTest, OrderIdIsUniqueOverAllOfficesUnlessItWasLoaded) {
    // Both rows go straight into the table and past the store's check; saving the second as a new
    // customer would be refused.
    insertCustomer(QStringLiteral("C00001"), QStringLiteral("가"), QStringLiteral("가"), 1, 1, 0,
                   QStringLiteral("loginid = 'SHOP'"));
    insertCustomer(QStringLiteral("C00002"), QStringLiteral("나"), QStringLiteral("나"), 1, 2, 0,
                   QStringLiteral("loginid = 'SHOP'"));
    // The pair sharing an ID can still be edited.
    const CustomerRecord loaded = *store.load(QStringLiteral("C00001"));
    // Only the memo changes. The order ID equals the loaded one, so it is not checked against
    // C00002.
    CustomerRecord r = loaded;
    r.bigo = QStringLiteral("메모");
    EXPECT_TRUE(store.save(r, edited(loaded)).saved);
    EXPECT_TRUE(rec.entries.empty());
    // A new ID held by a customer of another office is refused.
    CustomerRecord n = sample(QStringLiteral("다"));
    n.loginid = QStringLiteral("SHOP");
    const CustomerSaveResult out = store.save(n, added(CustomerCodeRule::Automatic));
    EXPECT_FALSE(out.saved);
    // The focus goes to the order ID, the field that has to be changed before saving again.
    EXPECT_EQ(out.focus, CustomerField::LoginId);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("주문ID『SHOP』은(는) 이미 존재합니다.")});
}

TEST_F(CustomerStoreTest, EditKeepsWhatTheWindowCannotShowAndThePassword) {
    // The values differ from those a new customer gets, such as group 5 instead of 1 and a
    // password that is not empty, so a column reset by the save would be noticed.
    insertCustomer(
        QStringLiteral("C00001"), QStringLiteral("가"), QStringLiteral("가"), 2, 1, 0,
        QStringLiteral("multypriceno = 3, gcode = 5, bankcode = 3, salestop = 2, loginpwd = 'secret',"
                       " regdate = '2020-01-02', curnpoint = 12"));
    const CustomerRecord loaded = *store.load(QStringLiteral("C00001"));
    // The record goes back just as it was loaded, so each column read below must come out as it
    // was inserted.
    ASSERT_TRUE(store.save(loaded, edited(loaded)).saved);
    const Recordset row =
        mainDb().query(QStringLiteral("SELECT multypriceno, gcode, bankcode, salestop, loginpwd, regdate, "
                                      "curnpoint, part FROM customer WHERE code = 'C00001'"));
    EXPECT_EQ(row.toInt(0, 0), 3);
    EXPECT_EQ(row.toInt(0, 1), 5);
    EXPECT_EQ(row.toInt(0, 2), 3);
    EXPECT_EQ(row.toInt(0, 3), 2);
    EXPECT_EQ(row.text(0, 4), QStringLiteral("secret"));
    EXPECT_EQ(row.text(0, 5), QStringLiteral("2020-01-02"));
    EXPECT_EQ(row.toDouble(0, 6), 12);
    EXPECT_EQ(row.toInt(0, 7), 2);
}

TEST_F(CustomerStoreTest, SqlLogMasksTheRegistrationNumberAndThePassword) {
    appState().sqlLogEnabled = true;
    CustomerRecord r = sample(QStringLiteral("로그상사"));
    r.compsn = QStringLiteral("880101-1234567");
    ASSERT_TRUE(store.save(r, added(CustomerCodeRule::Automatic)).saved);
    QFile f(sqlLogFilePath(QDate::currentDate()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString log;
    // Each line of the log is escaped on its own, so the lines are trimmed and turned back one by
    // one before the text is searched.
    for (const QByteArray& line : f.readAll().split('\n'))
        log += hexUnescapeText(QString::fromLatin1(line.trimmed()));
    EXPECT_TRUE(log.contains(QStringLiteral("INSERT INTO customer")));
    // Ordinary values stay readable in the log; this guards against masking everything.
    EXPECT_TRUE(log.contains(QStringLiteral("'로그상사'")));
    EXPECT_FALSE(log.contains(QStringLiteral("880101")));
    // Accepts the two masked values side by side or apart, as long as there are two, so the order
    // of the columns in the statement does not matter.
    EXPECT_TRUE(log.contains(QStringLiteral("'***', '***'")) || log.count(QStringLiteral("'***'")) == 2);
    EXPECT_TRUE(log.contains(QStringLiteral("INSERT INTO cust_base")));
}

// The slip in receive belongs to the sales side. Going from 1 to 0 gives that side up and brings
// the notice, while 1 to 2 keeps it. From 0 to 1 the side given up is purchases, where this
// customer has no slips.
TEST_F(CustomerStoreTest, KindChangeTellsAboutSlipsOfTheOldSide) {
    insertCustomer(QStringLiteral("C00001"), QStringLiteral("가"), QStringLiteral("가"), 1, 1);
    mainDb().exec(QStringLiteral("INSERT INTO receive (ccode, ocode) VALUES ('C00001', 1)"));
    const QString notice = QStringLiteral(
        "이전 거래구분으로 등록한 매출/입금전표자료가 존재합니다.\r\n"
        "삭제하지 않을 경우 잔액이 맞지 않습니다.");
    struct Case {
        int from, to;
        bool told;
    } cases[] = {{1, 0, true}, {1, 1, false}, {1, 2, false}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::number(c.from) + QStringLiteral("->") + QString::number(c.to)).toStdString());
        // The case before has saved another side, so the starting side is written directly each
        // time.
        mainDb().exec(QStringLiteral("UPDATE customer SET part = ? WHERE code = 'C00001'"), {c.from});
        rec.clear();
        const CustomerRecord loaded = *store.load(QStringLiteral("C00001"));
        CustomerRecord r = loaded;
        r.part = c.to;
        // The notice does not hold up the save; the new side is stored in the told case as well.
        EXPECT_TRUE(store.save(r, edited(loaded)).saved);
        EXPECT_EQ(rec.texts(), c.told ? QStringList{notice} : QStringList{});
    }
}
