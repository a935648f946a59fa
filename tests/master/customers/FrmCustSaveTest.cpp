// The customer window as a person uses it: typing, Enter, F2 and the buttons, against a real
// database, with the recording presenter answering its questions.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "CustomerWindowFixture.h"
#include "ZipcodeFixture.h"
#include "common/Settings.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "controls/windows/PickerProtocol.h"
#include "master/customers/CustomerCodes.h"
#include "master/customers/FrmCust_addTel.h"
#include "master/customers/ZipcodeDb.h"
#include "support/ModalAnswer.h"

using F = CustField;

namespace {
// Two cases expect this text at the save: a typed code left empty, and an automatic code that
// could not be drawn.
const QString kRequiredCode = QStringLiteral("[코드]은(는) 필수 입력 사항입니다.");
// Writes to the "Config" section. Settings that shape a new window, such as NewCust_AutoCode, are
// written before open(); the registration number check is switched off while the window is already
// open and still takes effect at the next Enter.
void setConfig(const char* key, const char* value) {
    saveSetting(QStringLiteral("Config"), QString::fromUtf8(key), QString::fromUtf8(value));
}
}  // namespace

using FrmCustSaveTest = CustomerWindowTest;

// Runs one sale customer through the whole path: opening by kind, leaving the name box, saving,
// and reading back what the database holds. Only the sale side gets a balance, so the buying
// balance has to stay 0.
TEST_F(FrmCustSaveTest, NewBuyerTypedAndSavedWithF2) {
    open(1, QString(), {{"customerType", 1}});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("거래처 - 『신규입력』"));
    EXPECT_EQ(w->cmbField->Text(), QStringLiteral("매출처"));
    EXPECT_FALSE(box(F::BaseBuy)->isEnabled());
    EXPECT_TRUE(box(F::BaseSale)->isEnabled());
    EXPECT_FALSE(w->chkOutMake->isEnabled());
    EXPECT_EQ(w->btnSave->property("shadowColor").toInt(), 0xB9DCB9);
    EXPECT_TRUE(box(F::Code)->locked()) << "the code is drawn at the save";
    typeInto(box(F::Name), QStringLiteral("(주)한빛상사"));
    enter();
    // Leaving the name box fills the alias with the name minus its company mark: "(주)한빛상사" gives
    // "한빛상사".
    EXPECT_EQ(text(F::Alias), QStringLiteral("한빛상사"));
    typeInto(box(F::Tel), QStringLiteral("02-123-4567"));
    typeInto(box(F::BaseSale), QStringLiteral("50000"));
    f2();
    // The whole list of messages is compared, here and in the other tests, so an unexpected extra
    // question fails the test as surely as a missing "saved".
    EXPECT_EQ(rec.texts(), QStringList{saved});
    EXPECT_FALSE(w->isVisible());
    // AddedRec() hands back the new code and the name as one joined record; other tests split it
    // and take value 0 to learn which code was given.
    EXPECT_EQ(w->AddedRec(), joinRecord({"000001", "(주)한빛상사"}));
    EXPECT_EQ(column("000001", "part").toInt(), 1);
    EXPECT_EQ(column("000001", "compalias").toString(), QStringLiteral("한빛상사"));
    EXPECT_EQ(column("000001", "telno1").toString(), QStringLiteral("02-123-4567"));
    EXPECT_EQ(column("000001", "curn_baln_sale").toDouble(), 50000);
    EXPECT_EQ(column("000001", "curn_baln_buy").toDouble(), 0);
    // One typed opening balance has to appear in three cust_base rows, each with the full 50000.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE ccode = '000001' AND baln_sale = 50000")),
        3);
}

// The kind decides which opening balance can be typed, whether outsourcing is offered and which
// shadow colour the buttons carry. Each kind is saved once as new and once as an edit, since
// either save could lose it.
TEST_F(FrmCustSaveTest, EachKindOpensShowsAndSavesItsKind) {
    struct Case {
        int kind;
        const char* caption;
        bool buy, sale, outsourcing;
        int shadow;
    } cases[] = {{0, "매입처", true, false, true, 0xC7E9FB},
                 {1, "매출처", false, true, false, 0xB9DCB9},
                 {2, "매입.매출처", true, true, true, 0xFBCFE9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        rec.clear();
        // The kind number goes into the search text, giving "종류0", "종류1" and "종류2", so the three
        // customers have different names and the duplicate name question does not come up.
        open(1, QStringLiteral("종류%1").arg(c.kind), {{"customerType", c.kind}});
        EXPECT_EQ(w->cmbField->Text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(box(F::BaseBuy)->isEnabled(), c.buy);
        EXPECT_EQ(box(F::BaseSale)->isEnabled(), c.sale);
        EXPECT_EQ(w->chkOutMake->isEnabled(), c.outsourcing);
        EXPECT_EQ(w->btnClose->property("shadowColor").toInt(), c.shadow);
        QTest::mouseClick(box(F::Name)->txtBox(), Qt::LeftButton);
        f2();
        // An ASSERT, because the code read from AddedRec() below means something only after a
        // successful save.
        ASSERT_EQ(rec.texts(), QStringList{saved});
        const QString code = splitRecord(w->AddedRec()).value(0);
        EXPECT_EQ(column(code, "part").toInt(), c.kind);
        // Opened again for editing, the kind is shown and kept.
        rec.clear();
        open(2, code);
        EXPECT_EQ(w->cmbField->Text(), QString::fromUtf8(c.caption));
        f2();
        EXPECT_EQ(rec.texts(), QStringList{saved});
        EXPECT_EQ(column(code, "part").toInt(), c.kind);
    }
}

TEST_F(FrmCustSaveTest, TypedAndCompletedCodes) {
    // With automatic codes off, the code box is unlocked and takes the focus at opening, which is
    // why the typing below needs no click first.
    setConfig("NewCust_AutoCode", "0");
    open(1);
    EXPECT_FALSE(box(F::Code)->locked());
    EXPECT_EQ(focused(), box(F::Code)->txtBox());
    // A short code is completed; another PC takes the shown code before the save.
    rec.answer(MsgYes);
    typeText(QStringLiteral("12"));
    enter();
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("코드는 6자리를 사용하길 권장합니다. 나머지를 자동으로 채울까요?"));
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
    // "12" is filled up to six characters with the first free tail: 12 + 0001 = 120001.
    EXPECT_EQ(text(F::Code), QStringLiteral("120001"));
    // The row goes in after the window has shown 120001, so the save meets a taken code. It has to
    // move on to 120002 without asking, and AddedRec() has to name the code really used.
    insertCustomer(QStringLiteral("120001"), QStringLiteral("다른PC"), QStringLiteral("다른PC"), 1, 1);
    typeInto(box(F::Name), QStringLiteral("코드상사"));
    rec.clear();
    f2();
    EXPECT_EQ(rec.texts(), QStringList{saved});
    EXPECT_EQ(splitRecord(w->AddedRec()).value(0), QStringLiteral("120002"));

    // A typed code that exists is refused on leaving the box; lower case becomes capitals.
    rec.clear();
    open(1);
    typeText(QStringLiteral("old001"));
    enter();
    // The message names OLD001 although old001 was typed, so the capitals are made before the
    // check for an existing code.
    EXPECT_EQ(rec.texts(), QStringList{customerCodeExistsText(QStringLiteral("OLD001"))});
    EXPECT_EQ(focused(), box(F::Code)->txtBox());
    // Any character may stand in a typed code.
    typeInto(box(F::Code), QStringLiteral("A'B_%9"));
    // The code just typed holds a quote and the LIKE wildcards _ and %. They have to reach the
    // database as plain characters, so that the row is found again under exactly this code.
    typeInto(box(F::Name), QStringLiteral("기호상사"));
    rec.clear();
    f2();
    EXPECT_EQ(rec.texts(), QStringList{saved});
    EXPECT_EQ(column(QStringLiteral("A'B_%9"), "compname").toString(), QStringLiteral("기호상사"));
    // An empty code asks nothing on leaving and is required at the save.
    rec.clear();
    open(1);
    // Enter leaves the empty code box with neither the completion question nor the "exists"
    // message; only the save insists on a code.
    enter();
    EXPECT_TRUE(rec.entries.empty());
    typeInto(box(F::Name), QStringLiteral("빈코드"));
    f2();
    EXPECT_EQ(rec.texts(), QStringList{kRequiredCode});
}

// Covers both ways of running out of codes: automatic numbering, and the tails behind a typed
// prefix.
TEST_F(FrmCustSaveTest, CodeFullMessages) {
    // 999999 ends automatic numbering even though lower numbers are free; 129999 in the next row
    // does the same for codes that begin with 12.
    insertCustomer(QStringLiteral("999999"), QStringLiteral("끝"), QStringLiteral("끝"), 1, 1);
    insertCustomer(QStringLiteral("129999"), QStringLiteral("끝2"), QStringLiteral("끝2"), 1, 1);
    open(1);
    typeInto(box(F::Name), QStringLiteral("넘침상사"));
    f2();
    // Two messages in this order: no code can be drawn, and the code box, still empty, then fails
    // the required check. Nothing is written and the window stays open.
    EXPECT_EQ(rec.texts(), (QStringList{customerCodeFullText(), kRequiredCode}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE compname = '넘침상사'")), 0);
    // Completing a prefix whose tails are used up empties the box.
    rec.clear();
    // Switches the open window from automatic to typed codes, so that the prefix can be entered.
    click(w->chkAutoCode);
    rec.answer(MsgYes);
    typeInto(box(F::Code), QStringLiteral("12"));
    enter();
    // Only the last message is compared, since the question whether to complete the code is
    // recorded before it.
    EXPECT_EQ(rec.texts().last(), customerCodeFullText());
    EXPECT_EQ(text(F::Code), QString());
}

// Valid numbers are rewritten with hyphens when the box is left; refused ones stay as typed and
// keep the focus. The last digit decides. For 880101-123456 the weights 2 to 9 and then 2 to 5 sum
// to 146, and 11 - 146 % 11 = 8, so an ending of 8 passes and 7 is refused. For 123-45-6789 the
// check digit works out as 1, so an ending of 0 is refused.
TEST_F(FrmCustSaveTest, RegistrationNumbersCheckedAndWrittenOnLeaving) {
    struct Case {
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {{"8801011234568", "880101-1234568", false}, {"880101-1234568", "880101-1234568", false},
                 {"1234567891", "123-45-67891", false},      {"123-45-67891", "123-45-67891", false},
                 {"8801011234567", "8801011234567", true},   {"1234567890", "1234567890", true}};
    // One window serves all the cases, so each number replaces the text left by the one before it.
    open(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        rec.clear();
        typeInto(box(F::RegNo), QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(text(F::RegNo), QString::fromLatin1(c.shown));
        if (c.refused) {
            EXPECT_EQ(rec.texts(),
                      QStringList{QStringLiteral("유효한 주민등록번호 또는 사업자등록 번호가 아닙니다.")});
            EXPECT_EQ(focused(), box(F::RegNo)->txtBox());
        } else {
            EXPECT_TRUE(rec.entries.empty());
        }
    }
    // Without the check any text is taken as typed.
    setConfig("주민번호체크", "0");
    // The same 1234567890 that was refused above now passes, and it is not given hyphens either.
    rec.clear();
    typeInto(box(F::RegNo), QStringLiteral("1234567890"));
    enter();
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(text(F::RegNo), QStringLiteral("1234567890"));
}

// Editing an opening balance moves every later balance of that side by the difference, not to the
// new value. From 100000 to 150000 is +50000, so the current balance goes from 230000 to 280000
// and the month rows go to 150000, 230000 and 260000. The sale side keeps its figures.
TEST_F(FrmCustSaveTest, EditShiftsTheOpeningBalanceOfOneSide) {
    insertCustomer(QStringLiteral("C00001"), QStringLiteral("대한상사"), QStringLiteral("대한"), 2, 1, 0,
                   QStringLiteral("cust_base_buy = 100000, curn_baln_buy = 230000, cust_base_sale = 7000,"
                                  " curn_baln_sale = 9000"));
    // The '000000' row repeats the opening balances 100000 and 7000. It sorts before the real
    // months, so it is row 0 of the ordered query below.
    mainDb().execScript(
        QStringLiteral("INSERT INTO cust_base VALUES ('000000', 'C00001', 100000, 7000),"
                       " ('202501', 'C00001', 180000, 8000), ('202502', 'C00001', 210000, 8500);"));
    open(2, QStringLiteral("C00001"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("거래처 - 『수정』"));
    EXPECT_TRUE(box(F::Code)->locked());
    EXPECT_EQ(text(F::BaseBuy), QStringLiteral("100000"));
    typeInto(box(F::BaseBuy), QStringLiteral("150000"));
    f2();
    EXPECT_EQ(rec.texts(), QStringList{saved});
    EXPECT_EQ(column("C00001", "curn_baln_buy").toDouble(), 280000);
    EXPECT_EQ(column("C00001", "curn_baln_sale").toDouble(), 9000);
    // The window stays readable after the save, and its current balance box already shows the
    // shifted figure.
    EXPECT_EQ(text(F::CurBuy), QStringLiteral("280000"));
    const Recordset b = mainDb().query(
        QStringLiteral("SELECT baln_buy, baln_sale FROM cust_base WHERE ccode = 'C00001' ORDER BY yyyymm"));
    EXPECT_EQ((std::vector<double>{b.toDouble(0, 0), b.toDouble(1, 0), b.toDouble(2, 0)}),
              (std::vector<double>{150000, 230000, 260000}));
    EXPECT_EQ((std::vector<double>{b.toDouble(0, 1), b.toDouble(1, 1), b.toDouble(2, 1)}),
              (std::vector<double>{7000, 8000, 8500}));
}

// Saving an edit must not reset columns the user did not touch. The row is given values other than
// the usual ones, one remark is changed, and all the others are read back.
TEST_F(FrmCustSaveTest, EditKeepsWhatTheWindowCannotShow) {
    insertCustomer(QStringLiteral("C00001"), QStringLiteral("가"), QStringLiteral("가"), 2, 1, 0,
                   QStringLiteral("gcode = 5, bankcode = 3, salestop = 2, loginpwd = 'secret',"
                                  " loginid = 'SHOP', taxmode = 2, whatcode = 2, prnmisu = 1"));
    // A second customer shares the login id SHOP. Neither opening nor saving C00001 may complain
    // about it while the id is unchanged.
    insertCustomer(QStringLiteral("C00002"), QStringLiteral("나"), QStringLiteral("나"), 1, 2, 0,
                   QStringLiteral("loginid = 'SHOP'"));
    open(2, QStringLiteral("C00001"));
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(text(F::LoginPwd), QString()) << "the order password is never shown";
    EXPECT_EQ(text(F::LoginId), QStringLiteral("SHOP"));
    EXPECT_EQ(w->cmbVATType->currentText(), QStringLiteral("2 부가세별도"));
    typeInto(box(F::Bigo), QStringLiteral("메모"));
    f2();
    EXPECT_EQ(rec.texts(), QStringList{saved});
    // The checks below read by position, so their second index follows the order of this column
    // list.
    const Recordset row = mainDb().query(QStringLiteral(
        "SELECT multypriceno, gcode, bankcode, salestop, loginpwd, loginid, part, taxmode, whatcode,"
        " prnmisu, bigo FROM customer WHERE code = 'C00001'"));
    EXPECT_EQ(row.toInt(0, 0), 0);
    EXPECT_EQ(row.toInt(0, 1), 5);
    EXPECT_EQ(row.toInt(0, 2), 3);
    EXPECT_EQ(row.toInt(0, 3), 2);
    // The password box was empty at the save, so an empty box has to mean "leave the stored
    // password", not "clear it".
    EXPECT_EQ(row.text(0, 4), QStringLiteral("secret"));
    EXPECT_EQ(row.text(0, 5), QStringLiteral("SHOP"));
    EXPECT_EQ(row.toInt(0, 6), 2);
    EXPECT_EQ(row.toInt(0, 7), 2);
    EXPECT_EQ(row.toInt(0, 8), 2);
    EXPECT_EQ(row.toInt(0, 9), 1);
    EXPECT_EQ(row.text(0, 10), QStringLiteral("메모"));
}

// A stored multiple price the list does not hold is told, shown as the base price and saved so.
TEST_F(FrmCustSaveTest, AMultiplePriceThatDoesNotExistIsToldAndShownAsTheBasePrice) {
    // An empty told list means that opening raises no message. The saved member is the price
    // number expected in the database, while the bare saved further down is the message text.
    const struct {
        int stored;
        QStringList told;
        int saved;
    } cases[] = {
        {0, {}, 0},
        {3,
         {QStringLiteral("존재하지 않는 다중단가가 설정되어 있습니다.\r\n\r\n기본단가로 표시하겠습니다. "
                         "확인후 수정하세요.\r\n\r\n현재 설정값: 3")},
         0},
        {-1,
         {QStringLiteral("존재하지 않는 다중단가가 설정되어 있습니다.\r\n\r\n기본단가로 표시하겠습니다. "
                         "확인후 수정하세요.\r\n\r\n현재 설정값: -1")},
         0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Gives C00001, C00002 and C00003. The code is also part of each name, so the customers do
        // not clash as duplicates.
        const QString code = QStringLiteral("C0000%1").arg(++n);
        insertCustomer(code, QStringLiteral("가") + code, QStringLiteral("가") + code, 1, 1, 0,
                       QStringLiteral("multypriceno = %1").arg(c.stored));
        rec.clear();
        open(2, code);
        EXPECT_EQ(rec.texts(), c.told) << c.stored;
        EXPECT_EQ(w->cmbMultyPrice->currentText(), QStringLiteral("기본단가")) << c.stored;
        // The list holds the base price alone, so 3 and -1 are both unknown, and neither may be
        // added to it as an entry.
        EXPECT_EQ(w->cmbMultyPrice->count(), 1) << c.stored;
        rec.clear();
        f2();
        EXPECT_EQ(rec.texts(), QStringList{saved}) << c.stored;
        EXPECT_EQ(column(code, "multypriceno").toInt(), c.saved) << c.stored;
        // Destroys the window before the next case opens its own.
        w.reset();
    }
}

// A name already in use is a question, not a refusal. No leaves the window open with nothing
// written; Yes carries on to the save, which is then made to fail.
TEST_F(FrmCustSaveTest, DuplicateNameAskedAndAFailedSaveSaysSo) {
    insertCustomer(QStringLiteral("C00001"), QStringLiteral("새상사"), QStringLiteral("새"), 1, 1);
    open(1);
    typeInto(box(F::Name), QStringLiteral("새상사"));
    rec.answer(MsgNo);
    f2();
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("동일 상호명 발견"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE compname = '새상사'")), 1);
    // Yes goes on; a month base that cannot be written undoes the row and says so.
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON cust_base"
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    rec.clear();
    rec.answer(MsgYes);
    f2();
    // Yes was given to the duplicate question, so the list is not empty here; what matters is that
    // "saved" is not in it and that the failure comes last.
    EXPECT_FALSE(rec.texts().contains(saved));
    EXPECT_EQ(rec.lastText(), QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."));
    EXPECT_TRUE(w->isVisible());
    // Still one row, the one inserted at the start, so the new customer row was rolled back
    // together with the refused month base.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE compname = '새상사'")), 1);
}

// With continueAdd the save leaves the window open for the next customer. Entries go back to their
// starting values, while the kind chosen at opening applies to the second customer too.
TEST_F(FrmCustSaveTest, ContinueAddingClearsTheEntriesAndKeepsTheKind) {
    open(1, QString(), {{"customerType", 0}, {"continueAdd", true}});
    typeInto(box(F::Name), QStringLiteral("첫째상사"));
    typeInto(box(F::BaseBuy), QStringLiteral("3000"));
    // The date and the long memo are set directly on their controls, as they are not among the
    // boxes that typeInto() fills here; the reset has to clear them as well.
    w->hdField[0]->setText(QStringLiteral("2024-05-06"));
    w->txtBigo->setPlainText(QStringLiteral("긴 메모"));
    f2();
    EXPECT_EQ(rec.texts(), QStringList{saved});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text(F::Name), QString());
    // Balance boxes go back to "0", not to empty text.
    EXPECT_EQ(text(F::BaseBuy), QStringLiteral("0"));
    EXPECT_EQ(w->hdField[0]->text(), QString());
    EXPECT_EQ(w->txtBigo->toPlainText(), QString());
    EXPECT_EQ(w->cmbField->Text(), QStringLiteral("매입처"));
    EXPECT_EQ(w->cmbVATType->currentIndex(), 1);
    EXPECT_EQ(column("000001", "opendate").toString(), QStringLiteral("2024-05-06"));
    // A closing date that was never entered is stored as '0000-00-00'.
    EXPECT_EQ(column("000001", "closedate").toString(), QStringLiteral("0000-00-00"));
    EXPECT_EQ(column("000001", "note").toString(), QStringLiteral("긴 메모"));
    typeInto(box(F::Name), QStringLiteral("둘째상사"));
    f2();
    EXPECT_EQ(column("000002", "part").toInt(), 0);
    // The 3000 typed for the first customer must not be carried into the second.
    EXPECT_EQ(column("000002", "cust_base_buy").toDouble(), 0);
}

TEST_F(FrmCustSaveTest, ExtraPhonesStayBetweenOpenings) {
    open(1);
    // The handler is prepared before the click, because the dialog opens during it. An ASSERT
    // inside the lambda leaves only the lambda, not the test.
    auto addTel = answerNextModal<QWidget>([](QWidget* m) {
        auto* t = qobject_cast<FrmCust_addTel*>(m);
        ASSERT_TRUE(t);
        t->htField2[1]->txtBox()->setFocus();
        // Only digits are typed; the box adds the hyphens, so 0312223333 is later read as
        // 031-222-3333.
        typeText(QStringLiteral("0312223333"));
        press(Qt::Key_Return);
        press(Qt::Key_C, Qt::AltModifier);
    });
    click(w->btnTelAdd);
    // The focus can be checked only once the customer window is active again after the dialog has
    // closed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(focused(), box(F::Fax)->txtBox());
    QString seen;
    auto shown = answerNextModal<QWidget>([&seen](QWidget* m) {
        // Reads the number in a second opening before any save, so it has to come from the
        // customer window and not from the database.
        seen = qobject_cast<FrmCust_addTel*>(m)->htField2[1]->text();
        m->close();
    });
    click(w->btnTelAdd);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(seen, QStringLiteral("031-222-3333"));
    typeInto(box(F::Name), QStringLiteral("전화상사"));
    f2();
    EXPECT_EQ(column("000001", "telno3").toString(), QStringLiteral("031-222-3333"));
}

TEST_F(FrmCustSaveTest, PostalCodeLookUpAndTheSearchText) {
    // The postal code file has to exist at the default path before the box looks anything up. It
    // holds a single row, so Enter can take the match at once.
    makePostDb(ZipcodeDb::defaultPath(), {{"135080", "서울", "강남구", "역삼동", "1"}});
    open(1, QStringLiteral("㈜바다(유)"), {{"customerType", 1}});
    EXPECT_EQ(text(F::Name), QStringLiteral("㈜바다(유)"));
    // Both company marks go, the one in front and the one behind: "㈜바다(유)" becomes "바다".
    EXPECT_EQ(text(F::Alias), QStringLiteral("바다"));
    // The old address is typed first, so that there is something for the new postal code to empty.
    typeInto(box(F::Addr1), QStringLiteral("옛 주소"));
    typeInto(box(F::Zip), QStringLiteral("역삼"));
    EXPECT_EQ(text(F::Addr1), QString()) << "a new postal code empties the address";
    enter();
    EXPECT_EQ(text(F::Zip), QStringLiteral("135-080"));
    // The address is put together from the first three place columns; the BUNJI value "1" is not
    // part of it. The focus then moves to the second address line, where the rest is typed.
    EXPECT_EQ(text(F::Addr1), QStringLiteral("서울 강남구 역삼동"));
    EXPECT_EQ(focused(), box(F::Addr2)->txtBox());
}

// A person's name counts only once Enter has turned it into a code. Saving with a bare "김" has to
// stop, put the focus back in that box and write nothing.
TEST_F(FrmCustSaveTest, PersonTypedWithoutEnterStopsTheSave) {
    open(1);
    typeInto(box(F::Name), QStringLiteral("담당상사"));
    QTest::mouseClick(w->fbUser->txtName(), Qt::LeftButton);
    typeText(QStringLiteral("김"));
    f2();
    EXPECT_EQ(rec.texts(),
              QStringList{QStringLiteral(
                  "담당자 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n담당자에서 엔터를 치세요.")});
    EXPECT_EQ(focused(), w->fbUser->txtName());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE compname = '담당상사'")), 0);
}

TEST_F(FrmCustSaveTest, CaptionsMemoBoxAndHelpMarks) {
    // The statement form setting changes a caption of the window, so it is written before open().
    setConfig("거래명세표_양식종류", "18");
    open(1);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("pnlLabel(1)"))->text(), QStringLiteral("*고 인 명"));
    // isVisibleTo() asks whether the box itself is hidden, apart from the state of the window
    // around it.
    EXPECT_FALSE(w->txtBigo->isVisibleTo(w.get()));
    click(w->btnMemo);
    EXPECT_TRUE(w->txtBigo->isVisible());
    // The shown state is stored as "-1", and the window opened next reads it.
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("거래처비고보기")), QStringLiteral("-1"));
    open(1);
    EXPECT_TRUE(w->txtBigo->isVisible()) << "the memo box state survives a new window";
    click(w->bntHelpmark[13]);
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("코드는 내부적으로 고유번호로 순차적 자동 생성됩니다.(권장)\r\n\r\n"
                             "사용자가 거래처에 코드를 수동으로 부여할때 사용합니다."));
}

// Each typeText() goes to whichever box has the focus, so the numbers land correctly only if Enter
// moves from the owner's name to the telephone, fax and mobile boxes in that order.
TEST_F(FrmCustSaveTest, EnterGoesFromTheNameDownThroughThePhoneNumbers) {
    open(1, QString(), {{"customerType", 1}});
    typeInto(box(F::Ceo), QStringLiteral("홍길동"));
    enter();
    typeText(QStringLiteral("02-123-4567"));
    enter();
    typeText(QStringLiteral("02-123-4568"));
    enter();
    typeText(QStringLiteral("010-1234-5678"));
    EXPECT_EQ(text(F::Tel), QStringLiteral("02-123-4567"));
    EXPECT_EQ(text(F::Fax), QStringLiteral("02-123-4568"));
    // Hyphens are removed before comparing, because the mobile box has not been left yet and only
    // the digits matter here. The empty registration number shows that nothing ran on into the
    // next box.
    EXPECT_EQ(text(F::Hp).remove(QLatin1Char('-')), QStringLiteral("01012345678"));
    EXPECT_EQ(text(F::RegNo), QString());
}
