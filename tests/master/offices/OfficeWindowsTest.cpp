// The office list, dialog and picker as a person uses them, against a real database.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <memory>

#include "OfficeFixture.h"
#include "common/Settings.h"
#include "controls/windows/PickerProtocol.h"
#include "grid/SpreadGrid.h"
#include "master/offices/FrmOffice_admin.h"
#include "master/offices/FrmOffice_save.h"
#include "master/offices/FrmOffice_sel.h"
#include "master/offices/OfficeGrid.h"
#include "master/offices/OfficeStore.h"
#include "support/ComboKeyChecks.h"

using F = OfficeField;

namespace {
const QString kSaved = QStringLiteral("자료가 저장되었습니다.");

// Owns the office list window. cell() reads through that pointer, so openList() has to be called
// before it; tests that need just the dialog or the picker leave it empty.
struct OfficeWindowTest : OfficeTest {
    std::unique_ptr<FrmOffice_admin> list;
    FrmOffice_admin* openList() {
        list = std::make_unique<FrmOffice_admin>();
        // EXPECT is used here because a fatal ASSERT contains a bare return and does not compile
        // in a function that returns a value.
        EXPECT_TRUE(showActive(list.get()));
        return list.get();
    }
    QString cell(OfficeCol c, int row) const { return list->spList->getText(col(c), row); }
    void TearDown() override {
        // The list is destroyed while the database is still open; the base TearDown closes it.
        list.reset();
        OfficeTest::TearDown();
    }
};
}  // namespace

TEST_F(OfficeWindowTest, ListShowsEveryOfficeWithItsContactAndCount) {
    openList();
    ASSERT_EQ(list->spList->maxRows(), 2);
    EXPECT_EQ(list->lblRecCount->text(), "2");
    EXPECT_EQ(cell(OfficeCol::Name, 2), QStringLiteral("부산지점"));
    EXPECT_EQ(cell(OfficeCol::Contact, 2), QStringLiteral("051-222-3333"))
        << "the second phone when the first is empty";
    EXPECT_EQ(cell(OfficeCol::Address, 2), QStringLiteral("부산시 1번지"));
    EXPECT_EQ(list->cmbFindKey->currentText(), QStringLiteral("상호"));
}

TEST_F(OfficeWindowTest, SearchByPhoneFindsAnyOfTheThreeColumnsWithTheWordBound) {
    openList();
    list->cmbFindKey->setCurrentIndex(list->cmbFindKey->findText(QStringLiteral("Tel,HP")));
    typeInto(list->htName, QStringLiteral("1111"));
    // Return in the search box and F5 further down both start the search. "1111" occurs in the
    // mobile number 010-1111-2222 of office 2 and in neither of its other two phone columns.
    press(Qt::Key_Return);
    ASSERT_EQ(list->spList->maxRows(), 1);
    EXPECT_EQ(cell(OfficeCol::Code, 1), "2");
    list->cmbFindKey->setCurrentIndex(list->cmbFindKey->findText(QStringLiteral("상호")));
    // Pasted into the SQL text, this word would make the condition true for all rows; as a bound
    // value it is an ordinary name that no office has.
    typeInto(list->htName, QStringLiteral("x' OR '1'='1"));
    press(Qt::Key_F5);
    EXPECT_EQ(list->spList->maxRows(), 0);
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
}

// Creating an office also creates its product and stock rows from those of an existing office.
// Prices come along, while quantities start at zero and closed months stay behind.
TEST_F(OfficeWindowTest, AddWithAutomaticCodeCopiesOpeningRowsOnly) {
    // The setting is written before the dialog opens, which then locks the code box; with offices
    // 1 and 2 present the new one gets code 3.
    saveSetting(QStringLiteral("Config"), QStringLiteral("FrmOffice_save_AutoCode"), QStringLiteral("1"));
    openList();
    auto dialog = answerNextModal<FrmOffice_save>([](FrmOffice_save* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("사업장(지점) - 『신규입력』"));
        EXPECT_TRUE(d->chkContinueAdd->isVisible());
        EXPECT_TRUE(d->field(F::Code)->locked());
        typeInto(d->field(F::Name), QStringLiteral("대전지점"));
        typeInto(d->field(F::Zip), QStringLiteral("123-4567"));
        press(Qt::Key_F2);
    });
    // F2 opens the dialog from the list, and the handler above, set up beforehand, fills it in and
    // saves.
    press(Qt::Key_F2);
    ASSERT_TRUE(dialog.wait());
    // Counts the saved message, so a second notice for the same save would fail the test.
    EXPECT_EQ(rec.texts().filter(kSaved).size(), 1);
    EXPECT_EQ(value("SELECT compname FROM office WHERE code = 3").toString(), QStringLiteral("대전지점"));
    EXPECT_EQ(value("SELECT zipcode FROM office WHERE code = 3").toString(), "123-456") << "cut to 7 bytes";
    ASSERT_EQ(list->spList->maxRows(), 3);
    EXPECT_EQ(cell(OfficeCol::Code, 3), "3");
    EXPECT_EQ(cell(OfficeCol::Material, 3), QStringLiteral("보기"));
    EXPECT_EQ(list->lblRecCount->text(), "3");
    EXPECT_TRUE(list->btnSpecCCode->isVisibleTo(list.get()));
    // The sale price 200 is carried over, but the sale charge '01' of the source row is blanked.
    EXPECT_EQ(count("SELECT COUNT(*) FROM product_d WHERE ocode = 3 AND saleprice = 200 AND salecharge = ''"),
              1);
    // The source has three rows: opening rows of storehouses 1 and 2, and month 202501. Two copies
    // mean that the closed month was left out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM invn_base WHERE ocode = 3"), 2) << "one opening row per storehouse";
    // Quantities 7 and 3 become 0 and the date is reset, so the new office does not start with
    // stock that belongs to another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM invn_base WHERE ocode = 3 AND yyyymm = '000000' AND qnt = 0"
                    " AND indate = '0000-00-00'"),
              2);
    // The current stock row is made as well, with 0 instead of the source's 9.
    EXPECT_EQ(count("SELECT COUNT(*) FROM invn_real WHERE ocode = 3 AND qnt = 0"), 1);
}

TEST_F(OfficeWindowTest, TypedCodeThatExistsIsRefusedOnLeavingAndAtTheSave) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("FrmOffice_save_AutoCode"), QStringLiteral("0"));
    FrmOffice_save d;
    d.SetFormMode(1, nullptr, QStringLiteral("광주지점"));
    ASSERT_TRUE(showActive(&d));
    EXPECT_FALSE(d.field(F::Code)->locked());
    typeInto(d.field(F::Code), QStringLiteral("2"));
    // Leaving the box triggers the check, and the focus returns to the code so that it can be
    // corrected.
    press(Qt::Key_Tab);
    EXPECT_EQ(rec.lastText(), QStringLiteral("『2』는 이미 존재하는 코드입니다."));
    EXPECT_TRUE(d.field(F::Code)->txtBox()->hasFocus());
    rec.clear();
    // The save checks the code again. The whole list of messages is compared, so the refusal must
    // come exactly once and no saved notice may follow it.
    press(Qt::Key_F2);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("『2』는 이미 존재하는 코드입니다.")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM office"), 2);
    EXPECT_EQ(value("SELECT compname FROM office WHERE code = 2").toString(), QStringLiteral("부산지점"));
}

TEST_F(OfficeWindowTest, SameNameAsksAndNoKeepsTheDialogOpen) {
    FrmOffice_save d;
    d.SetFormMode(1, nullptr, QStringLiteral("부산지점"));
    ASSERT_TRUE(showActive(&d));
    // The answer is placed before the key that raises the question, since the question is answered
    // while F2 is still being handled.
    rec.answer(MsgNo);
    press(Qt::Key_F2);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("『부산지점』는 이미 등록된 상호입니다.\r\n\r\n그래도, 등록하시겠습니까?"));
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("동일 상호 발견"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM office"), 2);
    rec.answer(MsgYes);
    press(Qt::Key_F2);
    // Two rows now have this name: the fixture's office 2 and the new one. A repeated name is
    // allowed after a Yes, unlike a repeated code, which is refused outright.
    EXPECT_EQ(count("SELECT COUNT(*) FROM office WHERE compname = '부산지점'"), 2);
}

TEST_F(OfficeWindowTest, RegistrationNumberGetsItsDashesOrKeepsTheFocus) {
    FrmOffice_save d;
    d.SetFormMode(1, nullptr, QString());
    ASSERT_TRUE(showActive(&d));
    // The last digit is a check digit. With the weights 1 3 7 1 3 7 1 3 5 the digits 123456789 sum
    // to 165, plus 4 for the tens of 9 x 5 gives 169, and 1 more reaches the next ten. So ...91 is
    // accepted and gets its dashes, while ...90 below is refused and keeps the focus.
    typeInto(d.field(F::RegNo), QStringLiteral("1234567891"));
    press(Qt::Key_Tab);
    EXPECT_EQ(d.field(F::RegNo)->text(), QStringLiteral("123-45-67891"));
    typeInto(d.field(F::RegNo), QStringLiteral("1234567890"));
    press(Qt::Key_Tab);
    EXPECT_EQ(rec.lastText(), QStringLiteral("유효한 주민등록번호 또는 사업자등록 번호가 아닙니다."));
    EXPECT_TRUE(d.field(F::RegNo)->txtBox()->hasFocus());
}

TEST_F(OfficeWindowTest, EditRewritesTheRowAndRenamesTheOwnCompany) {
    openList();
    // Row 1 is office 1, the office signed in by the fixture; that is why the company name held in
    // appState() has to follow the edit.
    list->spList->setActiveCell(2, 1);
    list->spList->setFocus();
    auto dialog = answerNextModal<FrmOffice_save>([](FrmOffice_save* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("사업장(지점) - 『수정』"));
        EXPECT_EQ(d->field(F::Code)->text(), "1");
        EXPECT_FALSE(d->chkAutoCode->isEnabled());
        typeInto(d->field(F::Name), QStringLiteral("본사 & 공장"));
        typeInto(d->field(F::Tel1), QStringLiteral("0212345678"));
        press(Qt::Key_F2);
    });
    press(Qt::Key_Return);
    ASSERT_TRUE(dialog.wait());
    EXPECT_EQ(value("SELECT compname FROM office WHERE code = 1").toString(), QStringLiteral("본사 & 공장"));
    EXPECT_EQ(appState().companyName, QStringLiteral("본사 & 공장"));
    EXPECT_EQ(list->spList->maxRows(), 2);
    EXPECT_EQ(cell(OfficeCol::Name, 1), QStringLiteral("본사 & 공장"));
    // Compared with the stored value, not with the typed digits, so the check holds however the
    // box writes the number.
    EXPECT_EQ(cell(OfficeCol::Contact, 1), value("SELECT telno1 FROM office WHERE code = 1").toString());
    // The fixture has one product row; a second one would mean that the copying done for new
    // offices had run for an edit.
    EXPECT_EQ(count("SELECT COUNT(*) FROM product_d"), 1) << "an edit copies nothing";
}

TEST_F(OfficeWindowTest, DeleteProbesInOrderAndProtectsOffice1) {
    // Office 3 is used by both a sale and a user, and the message names the sale, which shows that
    // sales are looked at first. Office 4 has just cash book and schedule rows, which do not block
    // the deletion but are removed with it.
    mainDb().execScript(QStringLiteral(
        "INSERT INTO office (code, compname) VALUES (3, '삼호'), (4, '사호');"
        "INSERT INTO sale (code, ocode, tcode) VALUES ('S1', 3, 1);"
        "INSERT INTO local_user (code, loginid, name, ocode, hidden) VALUES ('02', 'LEE', '이', 3, 0);"
        "INSERT INTO cashbook (ocode) VALUES (4);"
        "INSERT INTO schedules (ocode) VALUES (4);"));
    openList();
    struct Case {
        int row;
        const char* message;
    };
    const Case cases[] = {
        {1, "시스템의 기본자료이므로 삭제할 수 없습니다.\r\n현재자료를 수정후 사용하세요."},
        {3, "해당 데이터가 「매출전표」에서 사용중이기 때문에 삭제할 수 없습니다."},
    };
    for (const Case& c : cases) {
        rec.clear();
        list->spList->setActiveCell(2, c.row);
        press(Qt::Key_F4);
        // The question comes first and the refusal second, even for office 1, so the checks run
        // after the confirmation. Nothing may leave the list in either case.
        ASSERT_EQ(rec.entries.size(), 2u) << c.row;
        EXPECT_EQ(rec.entries[0].text, QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"));
        EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
        EXPECT_EQ(rec.entries[1].text, QString::fromUtf8(c.message));
        EXPECT_EQ(list->spList->maxRows(), 4);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM office"), 4);
    // The rows stand in code order, so row 4 is office 4. Its dependent rows must go too, or they
    // would point to an office that no longer exists.
    list->spList->setActiveCell(2, 4);
    press(Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), QStringLiteral("자료를 삭제하였습니다."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM office WHERE code = 4"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cashbook WHERE ocode = 4"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM schedules WHERE ocode = 4"), 0);
    EXPECT_EQ(list->spList->maxRows(), 3);
    EXPECT_EQ(list->lblRecCount->text(), "3");
}

TEST_F(OfficeWindowTest, FailedCopyLeavesNoOfficeRow) {
    // The trigger makes the copy of the current stock fail for code 3, the next free code. The
    // office row, its products and its opening rows must then all be absent, which requires the
    // whole save to be one transaction.
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER no_real BEFORE INSERT ON invn_real WHEN NEW.ocode = 3"
                       " BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    OfficeSaveContext ctx;
    ctx.mode = 1;
    ctx.autoCode = true;
    OfficeRecord r;
    r.compname = QStringLiteral("대전지점");
    const OfficeSaveResult res = OfficeStore(mainDb()).save(r, ctx);
    EXPECT_FALSE(res.saved);
    EXPECT_EQ(rec.lastText(), notSavedText());
    EXPECT_EQ(count("SELECT COUNT(*) FROM office"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM product_d WHERE ocode = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM invn_base WHERE ocode = 3"), 0);
}

TEST_F(OfficeWindowTest, EditOfAMissingOfficeSaysNothingWasSaved) {
    FrmOffice_save d;
    // Mode 2 edits, but no office 9 exists, so the update reaches no row. That has to be reported
    // instead of passing for a save, and the dialog stays open with what was typed.
    d.SetFormMode(2, nullptr, QStringLiteral("9"));
    ASSERT_TRUE(showActive(&d));
    typeInto(d.field(F::Name), QStringLiteral("없는곳"));
    press(Qt::Key_F2);
    EXPECT_EQ(rec.lastText(), QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."));
    EXPECT_TRUE(d.isVisible());
}

// One match sets the result at once, so a caller need not show the window; none or several leave
// it empty.
TEST_F(OfficeWindowTest, PickerAnswersOneMatchAtOnceAndListsSeveralByName) {
    struct Case {
        const char* word;
        int rows;
        QString result;
    };
    const Case cases[] = {{"부산", 1, joinRecord({"2", QStringLiteral("부산지점")})},
                          {"", 2, QString()},
                          {"없음", 0, QString()}};
    for (const Case& c : cases) {
        // A new picker for each word, so no result can be left over from the case before.
        FrmOffice_sel p;
        EXPECT_EQ(p.FindRecords(QString::fromUtf8(c.word)), c.rows) << c.word;
        EXPECT_EQ(p.Result(), c.result) << c.word;
        EXPECT_TRUE(rec.entries.empty()) << "no message while the picker is not shown";
    }
    FrmOffice_sel p;
    ASSERT_EQ(p.FindRecords(QString()), 2);
    // 본 sorts before 부, so office 1 is row 1 and office 2 is row 2, the row chosen below.
    EXPECT_EQ(p.spList->getText(2, 1), QStringLiteral("본사")) << "ordered by name";
    EXPECT_EQ(p.spList->getText(4, 2), QStringLiteral("051-222-3333"));
    ASSERT_TRUE(showActive(&p));
    p.spList->setActiveCell(1, 2);
    p.spList->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(p.Result(), joinRecord({"2", QStringLiteral("부산지점")}));
    EXPECT_FALSE(p.isVisible());
}

TEST_F(OfficeWindowTest, PickerAddsAnOfficeAtTheEndAndChoosesIt) {
    FrmOffice_sel p;
    ASSERT_EQ(p.FindRecords(QString()), 2);
    ASSERT_TRUE(showActive(&p));
    auto dialog = answerNextModal<FrmOffice_save>([](FrmOffice_save* d) {
        typeInto(d->field(F::Name), QStringLiteral("가나지점"));
        press(Qt::Key_F2);
    });
    // F2 in the picker opens the dialog for a new office. No code is typed, and the result below
    // shows that it was given 3.
    press(Qt::Key_F2);
    ASSERT_TRUE(dialog.wait());
    ASSERT_EQ(p.spList->maxRows(), 3);
    // 가나지점 would be first in name order, so row 3 shows that it was put at the end.
    EXPECT_EQ(p.spList->getText(2, 3), QStringLiteral("가나지점")) << "appended, not sorted";
    // No row is selected in between: the added row is already the active one when the button is
    // clicked.
    click(p.btnSel);
    EXPECT_EQ(p.Result(), joinRecord({"3", QStringLiteral("가나지점")}));
}

TEST_F(OfficeWindowTest, EnterGoesAlongTheRowsToThePhoneNumbers) {
    FrmOffice_save d;
    d.SetFormMode(1, nullptr, QString());
    ASSERT_TRUE(showActive(&d));
    typeInto(d.field(F::Ceo), QStringLiteral("홍길동"));
    // each Enter lands in the box of the next caption, as the rows stand
    const F after[] = {F::RegNo, F::SubNo, F::Status, F::Item, F::Tel1, F::Fax, F::Tel2, F::Hp};
    // The loop presses Enter once per box, starting from the box typed into above, so a single box
    // out of order fails its own step and prints its number.
    for (F f : after) {
        press(Qt::Key_Return);
        EXPECT_TRUE(d.field(f)->txtBox()->hasFocus()) << int(f);
    }
}

TEST_F(OfficeWindowTest, TheGroupComboMovesOnWithItsKeysAndDropsItsListOnEntry) {
    appState().options.businessType.set(12);  // the industry kind that groups offices
    FrmOffice_save d;
    d.SetFormMode(1, nullptr, QStringLiteral("광주지점"));
    ASSERT_TRUE(showActive(&d));
    // The expected neighbour is the automatic-code check box, looked up by its object name.
    expectComboKeys(d.cboGroup, d.findChild<QCheckBox*>(QStringLiteral("chkAutoCode")), true);
    // appState() outlives the test, so the changed option is set back for the tests that follow.
    appState().options.businessType.set(0);
}

// The office dialog keeps its size (no resize handle of the window manager along its bottom), and
// holds its rows and buttons also with the continue box shown.
TEST_F(OfficeWindowTest, TheOfficeDialogHasAFixedSizeThatHoldsIt) {
    for (bool continueBox : {false, true}) {
        FrmOffice_save d;
        d.SetFormMode(1, nullptr, QString(),
                      continueBox ? QVariantMap{{QStringLiteral("continueAdd"), true}} : QVariantMap{});
        ASSERT_TRUE(showActive(&d));
        // Equal minimum and maximum sizes are what makes a window impossible to resize. The next
        // two checks ensure that this fixed size is not below what the layout needs, which would
        // cut off rows or buttons.
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << continueBox;
        EXPECT_GE(d.width(), d.layout()->minimumSize().width()) << continueBox;
        EXPECT_GE(d.height(), d.layout()->minimumSize().height()) << continueBox;
        EXPECT_EQ(d.chkContinueAdd->isVisible(), continueBox);
    }
}

TEST_F(OfficeWindowTest, TheShowHideButtonSaysItIsNotOffered) {
    openList();
    // The codes are noted before the click, because the button must do nothing to the list besides
    // showing its message.
    const QStringList before = {cell(OfficeCol::Code, 1), cell(OfficeCol::Code, 2)};
    rec.clear();
    QTest::mouseClick(list->btnHideSoJe, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("이 프로그램에서는 제공하지 않는 기능입니다.")});
    EXPECT_EQ((QStringList{cell(OfficeCol::Code, 1), cell(OfficeCol::Code, 2)}), before);
}
