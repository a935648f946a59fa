/*
 * Checks who may use a function and how program options are read, defaulted and stored. Both sides
 * meet in the options table: getOption() and setOption() work on its rows, and a user's schedule
 * flag is expected to leave no row there until it is changed. The tests set the logged-in user in
 * appState() before asking. Message boxes land in rec, so a test can check the answer, the stored
 * row and the number of boxes together. Some tests break the table on purpose, with a trigger, a
 * read-only connection or a DROP, to see what callers get back.
 */
#include "ServicesFixture.h"
#include "services/Authority.h"
#include "services/Options.h"

namespace {

const QString kAdminOnly = QStringLiteral("관리자만 사용할 수 있는 기능입니다.");

TEST_F(ServicesTest, RightsAnswerByKeyAndUser) {
    // The expected answers for user "00", the administrator, and for another user.
    struct Case {
        const char* key;
        bool admin;
        bool other;
    };
    // Keys are matched without case, as "buypricehide" and "FRMTOOL_CLEARALL" show, and as whole
    // names: "frmOptions" is for the administrator, while "frmOptions2" is open to both. The empty
    // key passes too. The two Hide keys answer false even for the administrator.
    const Case cases[] = {
        {"FrmSlip_sale_S", true, true},    {"", true, true},
        {"BuyPriceHide", false, false},    {"buypricehide", false, false},
        {"SaleSumHide", false, false},     {"FrmTool_LockMon", true, false},
        {"FRMTOOL_CLEARALL", true, false}, {"frmtool_clearpart", true, false},
        {"FrmTool_Repair", true, false},   {"FrmTool_ImpData", true, false},
        {"FrmLUser_admin", true, true},    {"FrmLUser_save", true, true},
        {"frmOptions", true, false},       {"FrmNTSetup", true, false},
        {"FrmTool_Backup", true, false},   {"FrmTool_Restore", true, false},
        {"FrmTool_Update", true, false},   {"frmOptions2", true, true},
    };
    for (const Case& c : cases) {
        for (bool admin : {true, false}) {
            appState().loginUserCode = admin ? QStringLiteral("00") : QStringLiteral("01");
            rec.clear();
            const bool expected = admin ? c.admin : c.other;
            EXPECT_EQ(passAuthority(QString::fromLatin1(c.key), QStringLiteral("캡션")), expected)
                << c.key << " admin=" << admin;
            // The warning belongs to keys the administrator would pass. "BuyPriceHide" is false
            // for both users, so its refusal stays silent.
            const bool refusedAsAdminOnly = !admin && c.admin && !c.other;
            // An ASSERT, because the lines below read entries[0].
            ASSERT_EQ(rec.entries.size(), refusedAsAdminOnly ? 1u : 0u) << c.key;
            if (refusedAsAdminOnly) {
                EXPECT_EQ(rec.entries[0].kind, "warn");
                EXPECT_EQ(rec.entries[0].text, kAdminOnly);
            }
        }
    }
}

TEST_F(ServicesTest, ScheduleClosedAnswersEachUsersOwnFlag) {
    appState().loginUserCode = QStringLiteral("01");
    // In these calls the third argument 0 asks, 1 opens and 2 closes, and the fourth names the
    // user asked about, empty for the logged-in one. True means closed.
    const QString key = QStringLiteral("ScheduleClosed"), caption = QStringLiteral("스케줄 비공개");
    // closed until opened, and no row is written by asking
    EXPECT_TRUE(passAuthority(key, caption, 0, QStringLiteral("01")));
    EXPECT_TRUE(passAuthority(key, caption, 0, QStringLiteral("02")));
    // Unlike getOption(), asking here must not store a default.
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM options WHERE optname LIKE 'ScheduleClosed%'"))
                  .toInt(),
              0);
    passAuthority(key, caption, 1, QString());  // the logged-in user opens
    EXPECT_FALSE(passAuthority(key, caption, 0, QStringLiteral("01")));
    EXPECT_TRUE(passAuthority(key, caption, 0, QStringLiteral("02")));
    appState().loginUserCode = QStringLiteral("02");
    EXPECT_FALSE(passAuthority(key, caption, 0, QStringLiteral("01")));  // what another user is told
    passAuthority(key, caption, 1, QString());
    passAuthority(key, caption, 2, QString());  // and closes again
    // Opening and then closing leaves user 02 closed again, and the flag of user 01 stays as it
    // was.
    EXPECT_TRUE(passAuthority(key, caption, 0, QString()));
    EXPECT_FALSE(passAuthority(key, caption, 0, QStringLiteral("01")));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(ServicesTest, GetOptionInsertsTheDefaultOnce) {
    EXPECT_EQ(getOption(QStringLiteral("마감년월"), QStringLiteral("000000")), "000000");
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM options WHERE optname = '마감년월'").toInt(), 1);
    // The row from the first call exists now, so a different default no longer matters.
    EXPECT_EQ(getOption(QStringLiteral("마감년월"), QStringLiteral("999999")), "000000");
    // The apostrophe must survive both the write and the read back.
    EXPECT_EQ(getOption(QStringLiteral("따옴표"), QStringLiteral("it's")), "it's");
    EXPECT_EQ(mainDb().scalar("SELECT optvalue FROM options WHERE optname = '따옴표'").toString(), "it's");
    // A row holding NULL or an empty text counts as set: both read as empty and the default is not
    // used.
    mainDb().exec("INSERT INTO options (optname, optvalue) VALUES ('널값', NULL), ('빈값', '')");
    EXPECT_EQ(getOption(QStringLiteral("널값"), QStringLiteral("x")), "");
    EXPECT_EQ(getOption(QStringLiteral("빈값"), QStringLiteral("x")), "");
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(ServicesTest, OptionDefaultsAreWrittenTogetherOrNotAtAll) {
    mainDb().exec("INSERT INTO options (optname, optvalue) VALUES ('SpreadHeadColor', '5')");
    {
        // While this object lives, defaults are remembered and answered from memory, and no row is
        // inserted for them. They are written when it goes out of scope.
        OptionDefaults defaults;
        EXPECT_EQ(getOption(QStringLiteral("spreadheadcolor"), QStringLiteral("0")),
                  "5");  // names without case
        EXPECT_EQ(getOption(QStringLiteral("적정재고부족알림"), QStringLiteral("3")), "3");
        EXPECT_EQ(getOption(QStringLiteral("적정재고부족알림"), QStringLiteral("9")),
                  "3");  // the first default stays
        EXPECT_EQ(getOption(QStringLiteral("마감년월"), QStringLiteral("000000")), "000000");
        EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM options").toInt(), 1);  // nothing written yet
        // A value set meanwhile replaces the remembered default, so the later write must not bring
        // "000000" back.
        EXPECT_TRUE(setOption(QStringLiteral("마감년월"), QStringLiteral("200901")));
        EXPECT_EQ(getOption(QStringLiteral("마감년월"), QStringLiteral("000000")), "200901");
        OptionDefaults inner;  // does nothing while the first one lives
    }
    EXPECT_EQ(getOption(QStringLiteral("적정재고부족알림"), QStringLiteral("x")), "3");
    EXPECT_EQ(getOption(QStringLiteral("마감년월"), QStringLiteral("x")), "200901");
    // The row from the start and the two new names.
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM options").toInt(), 3);
    EXPECT_TRUE(rec.entries.empty());

    // Makes only the insert of 'b' fail, so that 'a' may already be in when the error comes.
    mainDb().exec(
        "CREATE TRIGGER t_fail BEFORE INSERT ON options WHEN NEW.optname = 'b' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    {
        OptionDefaults defaults;
        EXPECT_EQ(getOption(QStringLiteral("a"), QStringLiteral("1")), "1");
        EXPECT_EQ(getOption(QStringLiteral("b"), QStringLiteral("2")), "2");
        EXPECT_EQ(getOption(QStringLiteral("c"), QStringLiteral("3")), "3");
        // Called directly to see its result. The object's end a line later must not try again, or
        // a second box would be counted below.
        EXPECT_FALSE(defaults.write());
    }
    EXPECT_EQ(rec.entries.size(), 1u);
    // 'a' is gone as well: one refused row undoes the whole group.
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM options WHERE optname IN ('a', 'b', 'c')").toInt(), 0);
}

TEST_F(ServicesTest, SetOptionInsertsThenUpdates) {
    EXPECT_TRUE(setOption(QStringLiteral("특별단가사용"), QStringLiteral("0")));
    EXPECT_TRUE(setOption(QStringLiteral("특별단가사용"), QStringLiteral("1")));
    Recordset rs = mainDb().query("SELECT optvalue FROM options WHERE optname = '특별단가사용'");
    // Two calls leave one row, so the second one updated it.
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0, 0), "1");
    EXPECT_EQ(getOption(QStringLiteral("특별단가사용"), QStringLiteral("9")), "1");
}

// A window reads the option as stored now, so a change made on another PC counts; a store
// keeps the option and the row together, and a refused write leaves both as they were.
TEST_F(ServicesTest, OptionsReadNowAndStoredTogether) {
    ProgramOptions o;
    EXPECT_EQ(readNow(o.productNameLength), 40);  // the default, inserted
    EXPECT_EQ(mainDb().scalar("SELECT optvalue FROM options WHERE optname = '상품명길이'").toString(), "40");
    // Changes the row behind the object's back, as another program on the same database would.
    mainDb().exec("UPDATE options SET optvalue = '25.9' WHERE optname = '상품명길이'");
    EXPECT_EQ(o.productNameLength(), 40);         // unchanged until read
    EXPECT_EQ(readNow(o.productNameLength), 25);  // decimals dropped, as the field length reads it
    EXPECT_EQ(o.productNameLength(), 25);

    // The value is kept as text in the row, a number as its digits and a true flag as "1".
    ASSERT_TRUE(storeOption(o.productEntryIme, 1));
    EXPECT_EQ(o.productEntryIme(), 1);
    EXPECT_EQ(mainDb().scalar("SELECT optvalue FROM options WHERE optname = 'prod_IME'").toString(), "1");
    ASSERT_TRUE(storeOption(o.incentivePickerInSlips, true));
    EXPECT_EQ(mainDb().scalar("SELECT optvalue FROM options WHERE optname = '다중상여금선택창'").toString(),
              "1");

    // Refuses updates but not inserts. The prod_IME row exists from the store above, so storing it
    // again is an update and fails.
    mainDb().exec(
        "CREATE TRIGGER t_fail BEFORE UPDATE ON options BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(storeOption(o.productEntryIme, 0));
    // The value in memory must not run ahead of the refused row.
    EXPECT_EQ(o.productEntryIme(), 1);
    EXPECT_EQ(mainDb().scalar("SELECT optvalue FROM options WHERE optname = 'prod_IME'").toString(), "1");
    EXPECT_EQ(rec.entries.size(), 1u);
}

TEST_F(ServicesTest, OptionWritesRefusedOnAReadOnlyDatabase) {
    // Stored while the database can still be written, so that an existing option is there to be
    // read and refused later.
    setOption(QStringLiteral("있는키"), QStringLiteral("5"));
    mainDb().close();
    mainDb().open(folder.path("dbMain.db"), Connection::Mode::ReadOnly);
    // Set by hand, as the test reopens the connection itself.
    appState().dbReadOnly = true;
    rec.clear();
    // Reading an absent option tries to insert its default. The insert is refused with a box, yet
    // the caller still gets the default.
    EXPECT_EQ(getOption(QStringLiteral("없는키"), QStringLiteral("7")), "7");
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, "읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다.");
    rec.clear();
    EXPECT_FALSE(setOption(QStringLiteral("있는키"), QStringLiteral("6")));
    EXPECT_FALSE(setOption(QStringLiteral("새키"), QStringLiteral("6")));
    // One box for the refused update and one for the refused insert.
    EXPECT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(getOption(QStringLiteral("있는키"), QStringLiteral("0")), "5");
}

TEST_F(ServicesTest, OptionFailuresShowTheErrorBox) {
    // Without the table both reading and writing fail.
    mainDb().exec("DROP TABLE options");
    // A failed read still answers with the default, so the caller can go on after the box.
    EXPECT_EQ(getOption(QStringLiteral("키"), QStringLiteral("기본")), "기본");
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, "오류");
    // Only the beginning is compared; the error number follows it.
    EXPECT_TRUE(rec.entries[0].text.startsWith("프로그램 수행도중 오류가 발생했습니다.\r\n오류번호 : "));
    rec.clear();
    // A failed write is told to the caller by false as well as by the box.
    EXPECT_FALSE(setOption(QStringLiteral("키"), QStringLiteral("값")));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.startsWith("프로그램 수행도중 오류가 발생했습니다."));
}

}  // namespace
