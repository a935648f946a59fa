// The user list, dialog and picker as a person uses them, as the administrator and as another
// user, against a real database; the typed password then works at the login.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "OfficeFixture.h"
#include "common/Credential.h"
#include "common/Settings.h"
#include "common/TextEscape.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/PickerProtocol.h"
#include "db/LoggedStatement.h"
#include "db/SqlLog.h"
#include "grid/SpreadGrid.h"
#include "master/offices/FrmLUser_admin.h"
#include "master/offices/FrmLUser_save.h"
#include "master/offices/FrmLUser_sel.h"
#include "master/offices/OfficeWindows.h"
#include "master/offices/UserGrid.h"
#include "master/offices/UserStore.h"

using U = UserField;

namespace {
// Fixture for the user windows. After SetUp five rows stand in local_user: the placeholder with
// the empty code, the administrator 00, the active user 01, the hidden user 02, and 03 of office
// 9, which does not exist. The totals of 4 and 5 in the tests rest on these rows, and so does the
// first automatic code 04, so a user added here changes several expectations.
struct UserWindowTest : OfficeTest {
    std::unique_ptr<FrmLUser_admin> list;
    // The base set-up runs first because the script works on the database it prepares. 01 is given
    // a telephone, address, memo and registration number so that a test finding them blank or
    // masked shows they were withheld, not simply missing.
    void SetUp() override {
        OfficeTest::SetUp();
        mainDb().execScript(QStringLiteral(
            "UPDATE local_user SET telno = '02-111-2222', addr1 = '서울', addr2 = '1', bigo = '영업',"
            " serial = '800101-1234567' WHERE code = '01';"
            "INSERT INTO local_user (code, loginid, name, ocode, hidden, hpno, serial)"
            " VALUES ('02', 'LEE', '이숨김', 1, 1, '010-9', ''), ('03', 'PARK', '박지점', 9, 0, '', '');"));
    }
    // The window is destroyed while the base fixture is still in place. reset on an empty pointer
    // does nothing, which covers the tests that never call openList.
    void TearDown() override {
        list.reset();
        OfficeTest::TearDown();
    }
    // The fixture keeps the ownership: the returned pointer is valid until the next call or
    // TearDown. The tests press keys right afterwards, hence the check that the window became
    // active.
    FrmLUser_admin* openList() {
        list = std::make_unique<FrmLUser_admin>();
        EXPECT_TRUE(showActive(list.get()));
        return list.get();
    }
    // Codes in row order. Grid rows run from 1 to maxRows inclusive, so index i of the result is
    // row i + 1. Needs openList first, as list is null until then.
    QStringList codes() const {
        QStringList out;
        for (int r = 1; r <= list->spList->maxRows(); ++r)
            out << list->spList->getText(col(UserCol::Code), r);
        return out;
    }
    // Reads a column of one user straight from the table, past the windows and UserStore. The
    // column name is joined into the statement because a placeholder can stand for a value but not
    // for a name; the code is bound. NULL and empty text both come back as an empty string.
    static QString stored(const QString& code, const char* column) {
        return value(QStringLiteral("SELECT ") + QLatin1String(column) +
                         QStringLiteral(" FROM local_user WHERE code = ?"),
                     {code})
            .toString();
    }
};
}  // namespace

TEST_F(UserWindowTest, AdministratorSeesActiveUsersOfExistingOfficesButNotThePlaceholder) {
    openList();
    EXPECT_EQ(codes(), (QStringList{"00", "01"}))
        << "hidden 02, office-less 03 and the empty code are left out";
    EXPECT_EQ(list->lblRecCount->text(), "4") << "hidden and office-less users counted, the empty code not";
    // Row 2 is user 01, and the contact column shows the telno that SetUp gave him.
    EXPECT_EQ(list->spList->getText(col(UserCol::Contact), 2), QStringLiteral("02-111-2222"));
    EXPECT_EQ(list->cmbFindKey->currentText(), "ID");
}

TEST_F(UserWindowTest, AnotherUserSeesOnlyHimselfAndCannotAddOrDelete) {
    // The signed-in user is set before openList, so that the window is built with his rights.
    appState().loginUserCode = QStringLiteral("01");
    openList();
    EXPECT_EQ(codes(), QStringList{"01"});
    EXPECT_EQ(list->lblRecCount->text(), "1") << "the rows he is shown";
    EXPECT_FALSE(list->btnRecAdd->isEnabled());
    EXPECT_FALSE(list->btnRecDel->isEnabled());
    EXPECT_FALSE(list->htName->isEnabled());
    // Disabled buttons alone would leave the keys open. F4 is the delete key and his own row is
    // the one it could hit, so the five rows counted below show that nothing was deleted.
    press(Qt::Key_F4);
    press(Qt::Key_F5);
    EXPECT_EQ(codes(), QStringList{"01"});
    EXPECT_EQ(list->lblRecCount->text(), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM local_user"), 5);
}

TEST_F(UserWindowTest, AdministratorAddsTwoUsersInARowAndThePasswordWorksAtTheLogin) {
    openList();
    // The answer is prepared before F2 is pressed, because that key opens a modal dialog and the
    // test's own code goes on only after it closes. The steps in the lambda run while the dialog
    // is open.
    auto dialog = answerNextModal<FrmLUser_save>([](FrmLUser_save* d) {
        EXPECT_TRUE(d->chkContinueAdd->isChecked());
        // The code of a new user is not typed but assigned: the highest one in use is 03, so the
        // two users saved here become 04 and 05.
        EXPECT_TRUE(d->field(U::Code)->locked());
        typeInto(d->field(U::LoginId), QStringLiteral("choi"));
        typeInto(d->field(U::Password), QStringLiteral("secret1"));
        typeInto(d->field(U::Name), QStringLiteral("최신입"));
        press(Qt::Key_F2);
        EXPECT_TRUE(d->isVisible()) << "continue adding";
        // The emptied name shows that the first save went through and the form is ready for the
        // next user.
        EXPECT_TRUE(d->field(U::Name)->text().isEmpty());
        // The first ID was typed in small letters and stored in capitals, so CHOI is now taken.
        // The refusal leaves the name in its box: replacing the ID with JUNG is enough for the
        // next F2 to save.
        typeInto(d->field(U::LoginId), QStringLiteral("CHOI"));
        typeInto(d->field(U::Name), QStringLiteral("최중복"));
        press(Qt::Key_F2);
        EXPECT_TRUE(d->field(U::LoginId)->txtBox()->hasFocus()) << "the duplicate ID is refused";
        typeInto(d->field(U::LoginId), QStringLiteral("JUNG"));
        press(Qt::Key_F2);
        click(d->btnClose);
    });
    press(Qt::Key_F2);
    ASSERT_TRUE(dialog.wait());
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("『CHOI』는 이미 존재하는 아이디입니다.")));
    EXPECT_EQ(codes(), (QStringList{"00", "01", "04", "05"}));
    // Four counted users at the start plus two saved ones; the refused attempt adds none.
    EXPECT_EQ(list->lblRecCount->text(), "6");
    EXPECT_EQ(stored("04", "loginid"), "CHOI");
    EXPECT_EQ(stored("05", "loginid"), "JUNG");
    const QString pwd = stored("04", "loginpwd");
    EXPECT_TRUE(credential::isProtected(pwd)) << "never the password itself";
    EXPECT_TRUE(credential::matches(pwd, QStringLiteral("secret1"))) << "the login upper-cases as the dialog";
    // No password was typed for the second user. The empty column shows that the first user's
    // password did not stay behind in the form and that an empty password is not turned into a
    // protected value.
    EXPECT_TRUE(stored("05", "loginpwd").isEmpty());
}

// Tab goes from the ID to its password and on to the name, the boxes of the rows in order.
TEST_F(UserWindowTest, TabFromTheIdGoesToThePasswordAndThenToTheName) {
    openList();
    auto dialog = answerNextModal<FrmLUser_save>([](FrmLUser_save* d) {
        // With this box off, one successful F2 closes the dialog and the test can go on.
        d->chkContinueAdd->setChecked(false);
        typeInto(d->field(U::LoginId), QStringLiteral("tab"));
        press(Qt::Key_Tab);
        EXPECT_TRUE(d->field(U::Password)->txtBox()->hasFocus());
        typeText(QStringLiteral("pw77"));
        press(Qt::Key_Tab);
        EXPECT_TRUE(d->field(U::Name)->txtBox()->hasFocus());
        typeText(QStringLiteral("탭순서"));
        press(Qt::Key_Tab);
        EXPECT_TRUE(d->field(U::Serial)->txtBox()->hasFocus());
        press(Qt::Key_F2);
    });
    press(Qt::Key_F2);
    ASSERT_TRUE(dialog.wait());
    // The code is assigned by the program, so the row is looked up by its login ID, stored in
    // capitals although typed as "tab". If the save was refused there is no such row, and the
    // ASSERT below prints the recorded messages to tell why.
    const QString code =
        value(QStringLiteral("SELECT code FROM local_user WHERE loginid = 'TAB'")).toString();
    ASSERT_FALSE(code.isEmpty()) << rec.texts().join('|').toStdString();
    EXPECT_EQ(stored(code, "name"), QStringLiteral("탭순서"));
    EXPECT_TRUE(credential::matches(stored(code, "loginpwd"), QStringLiteral("PW77")));
}

// The two numbers reach the record in different ways: the telephone box has been left for the next
// one, while the mobile box still has the caret when F2 comes. Dashes added only on leaving a box
// would miss the second number.
TEST_F(UserWindowTest, PhoneNumbersAreStoredWithTheirDashesWhateverKeySaves) {
    openList();
    auto dialog = answerNextModal<FrmLUser_save>([](FrmLUser_save* d) {
        d->chkContinueAdd->setChecked(false);
        typeInto(d->field(U::LoginId), QStringLiteral("han"));
        typeInto(d->field(U::Name), QStringLiteral("한전화"));
        typeInto(d->field(U::Tel), QStringLiteral("010-1234-5678"));  // dashes typed, then the next box
        typeInto(d->field(U::Hp), QStringLiteral("0298765432"));
        press(Qt::Key_F2);  // the caret still in the mobile box
    });
    press(Qt::Key_F2);
    ASSERT_TRUE(dialog.wait());
    const QString code =
        value(QStringLiteral("SELECT code FROM local_user WHERE name = '한전화'")).toString();
    ASSERT_FALSE(code.isEmpty()) << rec.texts().join('|').toStdString();
    EXPECT_EQ(stored(code, "telno"), "010-1234-5678");
    // Ten digits beginning with 02 are split 2 + 4 + 4, so 0298765432 becomes 02-9876-5432,
    // whereas the 010 number above has a first group of three.
    EXPECT_EQ(stored(code, "hpno"), "02-9876-5432");
}

TEST_F(UserWindowTest, EditWithoutPasswordKeepsItAndTypedOneShowsTheReminder) {
    // Protected in capitals because the dialog upper-cases what is typed; in the same way "new9"
    // below is checked as NEW9.
    mainDb().exec("UPDATE local_user SET loginpwd = ? WHERE code = '01'", {credential::protect("OLD")});
    FrmLUser_save d;
    // Mode 2 edits the user whose code is given; mode 1 adds a new one.
    d.SetFormMode(2, nullptr, QStringLiteral("01"));
    ASSERT_TRUE(showActive(&d));
    EXPECT_TRUE(d.field(U::Password)->text().isEmpty()) << "the stored value is never shown";
    EXPECT_EQ(d.field(U::Serial)->text(), QStringLiteral("800101-1234567"))
        << "the administrator sees it whole";
    typeInto(d.field(U::Name), QStringLiteral("김부장"));
    press(Qt::Key_F2);
    EXPECT_EQ(stored("01", "name"), QStringLiteral("김부장"));
    EXPECT_TRUE(credential::matches(stored("01", "loginpwd"), "OLD"));
    // An empty password box means "no change": the old password still matches and the reminder to
    // write it down does not appear. Without this rule, correcting a name would wipe the password.
    EXPECT_FALSE(rec.texts().join(' ').contains(QStringLiteral("패스워드")));

    FrmLUser_save again;
    again.SetFormMode(2, nullptr, QStringLiteral("01"));
    ASSERT_TRUE(showActive(&again));
    typeInto(again.field(U::Password), QStringLiteral("new9"));
    press(Qt::Key_F2);
    EXPECT_TRUE(credential::matches(stored("01", "loginpwd"), "NEW9"));
    EXPECT_TRUE(
        rec.texts().contains(QStringLiteral("패스워드 분실시 제품 사용이 불가능 하므로\r\n반드시 메모하여 "
                                            "기억해 주시기 바랍니다.\r\n감사합니다.")));
}

TEST_F(UserWindowTest, AnotherUserChangesOnlyHisMobilePasswordAndPdaFlag) {
    appState().loginUserCode = QStringLiteral("01");
    FrmLUser_save d;
    d.SetFormMode(2, nullptr, QStringLiteral("01"));
    ASSERT_TRUE(showActive(&d));
    // These nine boxes and the hidden flag are closed to him, while the mobile number, password
    // and PDA flag stay open. The number printed on failure tells which field broke the rule.
    for (U f : {U::Code, U::LoginId, U::Name, U::Tel, U::Serial, U::Zip, U::Addr1, U::Addr2, U::Bigo})
        EXPECT_FALSE(d.field(f)->isEnabled()) << int(f);
    EXPECT_TRUE(d.field(U::Hp)->isEnabled());
    EXPECT_FALSE(d.chkHidden->isEnabled());
    // Of the seven digits after the dash the first stays readable and six are masked. As the box
    // holds this text when F2 saves, writing it back would destroy the real number.
    EXPECT_EQ(d.field(U::Serial)->text(), QStringLiteral("800101-1******"));
    typeInto(d.field(U::Hp), QStringLiteral("01055556666"));
    typeInto(d.field(U::Password), QStringLiteral("mine"));
    click(d.chkPDA);
    press(Qt::Key_F2);
    EXPECT_EQ(stored("01", "serial"), QStringLiteral("800101-1234567")) << "the masked text is not written";
    EXPECT_EQ(stored("01", "pdause"), "1");
    EXPECT_FALSE(stored("01", "hpno").isEmpty());
    EXPECT_TRUE(credential::matches(stored("01", "loginpwd"), "MINE"));
}

TEST_F(UserWindowTest, AnotherUserIsRefusedOtherRecordsAndAdding) {
    appState().loginUserCode = QStringLiteral("01");
    // Mode 1 tries to add a user and mode 2 to change the administrator's record; the third
    // argument is a name in the first case and a code in the second. The window opens both times:
    // the refusal comes with F2 and leaves it open.
    for (int mode : {1, 2}) {
        // Cleared in each round, so that the refusal from mode 1 cannot pass for the one expected
        // from mode 2.
        rec.clear();
        FrmLUser_save d;
        d.SetFormMode(mode, nullptr, mode == 2 ? QStringLiteral("00") : QStringLiteral("새사람"));
        ASSERT_TRUE(showActive(&d));
        press(Qt::Key_F2);
        EXPECT_EQ(rec.lastText(), userRightsText()) << mode;
        EXPECT_TRUE(d.isVisible());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM local_user"), 5);
}

TEST_F(UserWindowTest, DeleteIsRefusedWhileOrdersOrServiceRowsNameTheUser) {
    // The order matters for the customer, who is stored before the aslist row that names him. 06
    // is named by an order, 07 by a service row and 08 by a menu right, which does not block a
    // deletion. The three are visible users of office 1, so the list shows them and they can be
    // chosen.
    for (const char* sql :
         {"INSERT INTO local_user (code, loginid, name, ocode, hidden) VALUES ('06', 'SIX', '육', 1, 0),"
          " ('07', 'SEVEN', '칠', 1, 0), ('08', 'EIGHT', '팔', 1, 0)",
          "INSERT INTO ordbook_m (ucode, ccode) VALUES ('06', NULL)",
          "INSERT INTO customer (code, compname, compalias, part, ocode, custshare, hidden, gcode)"
          " VALUES ('C00001', '고객', '고객', 1, 1, 0, 0, 1)",
          "INSERT INTO aslist (regucode, ocode, ccode, pcode) VALUES ('07', 1, 'C00001', 'P00001')",
          "INSERT INTO priv_menu (ucode, menuid) VALUES ('08', 'mnuX')"})
        ASSERT_NO_THROW(mainDb().exec(QString::fromUtf8(sql))) << sql;
    openList();
    struct Case {
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"00", "시스템의 기본자료이므로 삭제할 수 없습니다.\r\n현재자료를 수정후 사용하세요."},
        {"06", "해당 데이터가 「주문서」에서 사용중이기 때문에 삭제할 수 없습니다."},
        {"07", "해당 데이터가 「AS관리」에서 사용중이기 때문에 삭제할 수 없습니다."}};
    for (const Case& c : cases) {
        rec.clear();
        // indexOf counts from 0 and grid rows from 1. The list reads 00, 01, 06, 07, 08, so 06 has
        // index 2 and stands in row 3.
        list->spList->setActiveCell(2, int(codes().indexOf(QLatin1String(c.code))) + 1);
        press(Qt::Key_F4);
        EXPECT_EQ(rec.lastText(), QString::fromUtf8(c.message)) << c.code;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM ordbook_m"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aslist"), 1);
    // The menu rights of 08 go together with the user; left behind, they would apply to a later
    // user given the same code.
    list->spList->setActiveCell(2, int(codes().indexOf("08")) + 1);
    press(Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), QStringLiteral("자료를 삭제하였습니다."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM local_user WHERE code = '08'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM priv_menu WHERE ucode = '08'"), 0);
    EXPECT_FALSE(codes().contains("08"));
    // The list does not show the empty code, so the store is called directly. It is called as the
    // administrator, which means the refusal comes from the code and not from missing rights.
    EXPECT_FALSE(UserStore(mainDb()).remove(QString(), QStringLiteral("00")))
        << "the placeholder user is protected";
    EXPECT_EQ(count("SELECT COUNT(*) FROM local_user WHERE code = ''"), 1);
}

// Below the window too: a user who is not the administrator deletes no one, himself neither.
TEST_F(UserWindowTest, TheStoreDeletesOnlyForTheAdministrator) {
    UserStore store(mainDb());
    // The second argument of remove is the acting user. 01 tries a hidden user, himself and a user
    // without an office; each time the rights message appears and the row stays.
    for (const char* code : {"02", "01", "03"}) {
        rec.clear();
        EXPECT_FALSE(store.remove(QString::fromLatin1(code), QStringLiteral("01"))) << code;
        EXPECT_EQ(rec.lastText(), userRightsText()) << code;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM local_user WHERE code = '%1'").arg(code)), 1);
    }
    rec.clear();
    // The same row that was refused to 01 is deleted for 00, so the refusal above depended on who
    // asked and not on the row.
    EXPECT_TRUE(store.remove(QStringLiteral("02"), QStringLiteral("00")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM local_user WHERE code = '02'"), 0);
}

TEST_F(UserWindowTest, SqlLogHidesPasswordAndRegistrationNumber) {
    appState().sqlLogEnabled = true;
    UserRecord r;
    r.code = QStringLiteral("09");
    r.name = QStringLiteral("구");
    r.newPassword = QStringLiteral("TOPSECRET");
    r.serial = QStringLiteral("900101-1234567");
    // The context holds the mode, 1 for adding, and the acting user. The log is read only if this
    // save succeeded, since a failed one might leave nothing to search.
    ASSERT_TRUE(UserStore(mainDb()).save(r, UserSaveContext{1, QStringLiteral("00")}).saved);
    QFile log(sqlLogFilePath(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log holds its lines escaped, so each is turned back into plain text before the search.
    // In the raw file a leaked value could go unnoticed and the test would pass for nothing.
    QString text;
    for (const QByteArray& line : log.readAll().split('\n'))
        text += hexUnescapeText(QString::fromLatin1(line.trimmed())) + QLatin1Char('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("INSERT INTO local_user"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("'***'")));
    const QString stored = value("SELECT loginpwd FROM local_user WHERE code = '09'").toString();
    // The protected form of the password counts as a secret too. An empty column would also fail
    // here, because every string contains the empty string.
    for (const QString& secret : {stored, QStringLiteral("900101-1234567")})
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
}

TEST_F(UserWindowTest, AutomaticCodesAndTheirLimit) {
    UserStore store(mainDb());
    // Codes have two characters. After 03 comes 04; behind the prefix A there is room for one
    // digit, and as no code begins with A the first is A1.
    EXPECT_EQ(store.nextCode(QString()), "04");
    EXPECT_EQ(store.nextCode("A"), "A1");
    // One row with 99 reaches the limit although 04 to 98 are free: the number follows the highest
    // one and gaps are not filled. The result is then an empty string together with a message.
    mainDb().exec("INSERT INTO local_user (code, name, ocode, hidden) VALUES ('99', 'x', 1, 0)");
    EXPECT_EQ(store.nextCode(QString()), QString());
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.(local_user.code)"));
    FrmLUser_save d;
    d.SetFormMode(1, nullptr, QStringLiteral("만원"));
    ASSERT_TRUE(showActive(&d));
    // Cleared after the window is shown, so that what remains comes from F2. With no automatic
    // code to be had the code stays empty, and the required-field check stops the save.
    rec.clear();
    press(Qt::Key_F2);
    EXPECT_EQ(rec.texts().last(), QStringLiteral("[코드]은(는) 필수 입력 사항입니다."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM local_user WHERE name = '만원'"), 0);
}

TEST_F(UserWindowTest, PickerSingleSeveralAndNoMatchThroughTheFindDriver) {
    // Registered before the first findUser, which needs the picker window as soon as several users
    // match.
    registerOfficeWindows();
    QString code;
    // A single match is returned at once with its code and no window to answer. No match gives an
    // empty name and a message.
    EXPECT_EQ(findUser(QStringLiteral("김영"), code, nullptr, 0, false, nullptr), QStringLiteral("김영업"));
    EXPECT_EQ(code, "01");
    rec.clear();
    EXPECT_EQ(findUser(QStringLiteral("없는"), code, nullptr, 0, false, nullptr), QString());
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색한 담당자이(가) 등록되어 있지 않습니다."));
    // An empty search text matches several users, so the picker opens and has to be answered. The
    // hidden 02 is missing, but 03 is offered although his office does not exist, unlike in the
    // list window.
    auto picker = answerNextModal<FrmLUser_sel>([](FrmLUser_sel* p) {
        EXPECT_EQ(p->spList->maxRows(), 3) << "관리자, 김영업, 박지점 by name";
        p->spList->setActiveCell(1, 2);
        click(p->btnSel);
    });
    const QString name = findUser(QString(), code, nullptr, 0, false, nullptr);
    ASSERT_TRUE(picker.wait());
    EXPECT_EQ(code, "01");
    EXPECT_EQ(name, QStringLiteral("김영업"));
}

TEST_F(UserWindowTest, PickerShowsOthersOnlyCodeAndNameToOtherUsers) {
    appState().loginUserCode = QStringLiteral("03");
    FrmLUser_sel p;
    // FindRecords fills the grid and returns the number of rows, so the content can be checked
    // without running the picker as a modal window.
    ASSERT_EQ(p.FindRecords(QString()), 3);
    for (int r = 1; r <= 3; ++r) {
        // Finds the row of 01 wherever the order puts it. His telephone, address and memo are in
        // the table, so blank cells mean they are withheld from user 03. trimmed also accepts a
        // cell that holds nothing but blanks.
        if (p.spList->getText(col(UserCol::Code), r) != "01") continue;
        EXPECT_TRUE(p.spList->getText(col(UserCol::Contact), r).isEmpty());
        EXPECT_TRUE(p.spList->getText(col(UserCol::Memo), r).trimmed().isEmpty());
        EXPECT_TRUE(p.spList->getText(col(UserCol::Address), r).trimmed().isEmpty());
    }
    appState().loginUserCode = QStringLiteral("00");
    FrmLUser_sel admin;
    ASSERT_EQ(admin.FindRecords(QStringLiteral("김영업")), 1);
    EXPECT_EQ(admin.spList->getText(col(UserCol::Contact), 1), QStringLiteral("02-111-2222"));
}

TEST_F(UserWindowTest, TheStoreTakesFromAnotherUserOnlyHisOwnMobilePasswordAndPdaFlag) {
    appState().loginUserCode = QStringLiteral("01");
    UserStore store(mainDb());
    const std::optional<UserRecord> own = store.load(QStringLiteral("01"));
    ASSERT_TRUE(own);
    const std::optional<UserRecord> admin = store.load(QStringLiteral("00"));
    ASSERT_TRUE(admin);
    // Each call starts from a new copy of his own record, so a case differs from the stored row in
    // the one field it sets and its refusal can be put down to that field.
    auto changed = [&](std::function<void(UserRecord&)> f) {
        UserRecord r = *own;
        f(r);
        return r;
    };
    UserRecord fresh;
    fresh.code = QStringLiteral("07");
    fresh.name = QStringLiteral("새사람");
    const struct {
        const char* what;
        UserRecord record;
        int mode;
    } refused[] = {
        {"adding", fresh, 1},
        {"another's row", *admin, 2},
        {"own name", changed([](UserRecord& r) { r.name = QStringLiteral("딴이름"); }), 2},
        {"own login id", changed([](UserRecord& r) { r.loginid = QStringLiteral("NEWID"); }), 2},
        {"own telephone", changed([](UserRecord& r) { r.telno = QStringLiteral("02-999-9999"); }), 2},
        {"own office", changed([](UserRecord& r) { r.ocode = 2; }), 2},
        {"own address", changed([](UserRecord& r) { r.addr1 = QStringLiteral("부산"); }), 2},
        {"own memo", changed([](UserRecord& r) { r.bigo = QStringLiteral("관리"); }), 2},
        {"own hidden flag", changed([](UserRecord& r) { r.hidden = 1; }), 2},
        {"own registration number", changed([](UserRecord& r) { r.serial = QStringLiteral("900101-2"); }), 2},
    };
    // Compared again after the refusals, which catches a store that reports a refusal but has
    // already written.
    const QString before = stored("01", "name") + stored("01", "telno") + stored("01", "hpno");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        rec.clear();
        EXPECT_FALSE(store.save(c.record, UserSaveContext{c.mode, QStringLiteral("01")}).saved);
        // The whole list is compared, so a second message would fail as well as a missing one.
        EXPECT_EQ(rec.texts(), QStringList{userRightsText()});
    }
    EXPECT_EQ(stored("01", "name") + stored("01", "telno") + stored("01", "hpno"), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM local_user"), 5);
    EXPECT_EQ(stored("00", "name"), admin->name);

    // his mobile phone, password and PDA flag, with the number as the dialog shows it masked
    UserRecord mine = changed([](UserRecord& r) {
        r.hpno = QStringLiteral("010-5555-6666");
        r.newPassword = QStringLiteral("MINE");
        r.pdause = 1;
        r.serial = maskedSerial(r.serial);
    });
    rec.clear();
    // The masked number is taken as unchanged, whereas 900101-2 above was refused as a change; the
    // full number stays in the table.
    EXPECT_TRUE(store.save(mine, UserSaveContext{2, QStringLiteral("01")}).saved);
    // Silent even with a new password: the reminder seen in the dialog test comes from the window,
    // not from the store.
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(stored("01", "hpno"), QStringLiteral("010-5555-6666"));
    EXPECT_EQ(stored("01", "pdause"), "1");
    EXPECT_TRUE(credential::matches(stored("01", "loginpwd"), "MINE"));
    EXPECT_EQ(stored("01", "serial"), QStringLiteral("800101-1234567"));
}
