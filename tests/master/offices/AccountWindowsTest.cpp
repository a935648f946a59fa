// The account picker and manager and the account dialog as a person uses them.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "OfficeFixture.h"
#include "grid/SpreadGrid.h"
#include "master/offices/AccountStore.h"
#include "master/offices/FrmAcnt_save.h"
#include "master/offices/FrmAcnt_sel.h"
#include "support/ComboKeyChecks.h"
#include "support/HeardNotices.h"

namespace {
// Section 1 is an expense (지출) and section 0 an income (수입). The rows are inserted out of name
// order so that the list's sorting shows, and one name carries a quote and a blank to test both
// the search and the returned text.
struct AccountTest : OfficeTest {
    void SetUp() override {
        OfficeTest::SetUp();
        mainDb().execScript(QStringLiteral(
            "INSERT INTO accounts (code, name, section) VALUES (7, '교통비', 1), (12, '식대', 1),"
            " (20, '잡수입', 0), (21, '식권판매', 0), (30, 'O''Brien 회비', 1);"));
    }
    // Rows of the grid count from 1, so the loop includes maxRows(); an empty grid gives an empty
    // list.
    static QStringList column(const FrmAcnt_sel& p, int c) {
        QStringList out;
        for (int r = 1; r <= p.spList->maxRows(); ++r) out << p.spList->getText(c, r);
        return out;
    }
};
}  // namespace

TEST_F(AccountTest, FindRecordsByNameByCodeAndTheSectionFilterWithItsColours) {
    FrmAcnt_sel p;
    ASSERT_EQ(p.FindRecords(QString()), 5);
    // Within the expenses the Latin name comes before the Hangul ones. The two income rows follow
    // as rows 4 and 5, although 식권판매 would sort among the expenses if the name alone decided.
    EXPECT_EQ(column(p, FrmAcnt_sel::ColName),
              (QStringList{QStringLiteral("O'Brien 회비"), QStringLiteral("교통비"), QStringLiteral("식대"),
                           QStringLiteral("식권판매"), QStringLiteral("잡수입")}))
        << "expense items first, each by name";
    // Row 4 is the first income row and is drawn in blue; row 1, an expense, must not be.
    EXPECT_EQ(p.spList->foreColor(FrmAcnt_sel::ColName, 4), QColor(0, 80, 250));
    EXPECT_NE(p.spList->foreColor(FrmAcnt_sel::ColName, 1), QColor(0, 80, 250));
    EXPECT_EQ(p.FindRecords(QStringLiteral("12")), 1) << "a number is the code, not part of a name";
    // A single match sets the result at once, without a click: the code, a blank, then the name.
    // Only the first blank separates, which the next search shows with "30 O'Brien 회비".
    EXPECT_EQ(p.Result(), QStringLiteral("12 식대"));
    EXPECT_EQ(p.FindRecords(QStringLiteral("O'Brien")), 1);
    EXPECT_EQ(p.Result(), QStringLiteral("30 O'Brien 회비")) << "a name with blanks comes back whole";
    ASSERT_EQ(p.FindRecords(QStringLiteral("식")), 2);
    ASSERT_TRUE(showActive(&p));
    // The word 식 matched one expense and one income account; this button narrows the list to
    // income without dropping the word, so 식권판매 is left and 잡수입 does not come back.
    click(p.optGubun[1]);
    EXPECT_EQ(column(p, FrmAcnt_sel::ColName), QStringList{QStringLiteral("식권판매")}) << "the word stays";
    EXPECT_EQ(column(p, FrmAcnt_sel::ColSection), QStringList{QStringLiteral("수입")});
}

TEST_F(AccountTest, AddThreeInARowEditAndDelete) {
    FrmAcnt_sel p;
    ASSERT_EQ(p.FindRecords(QString()), 5);
    ASSERT_TRUE(showActive(&p));
    // The handler has to be set up before the key that opens the dialog, because a modal dialog
    // holds up the code after it. With the continue box checked, F2 saves and keeps the dialog
    // open, so three names go in before it is closed by its button.
    auto dialog = answerNextModal<FrmAcnt_save>([](FrmAcnt_save* d) {
        EXPECT_EQ(d->cboGubun->currentText(), QStringLiteral("지출"));
        EXPECT_TRUE(d->chkContinueAdd->isChecked());
        for (const char* name : {"통신비", "교통비", "주차비"}) {
            typeInto(d->htName, QString::fromUtf8(name));
            press(Qt::Key_F2);
        }
        click(d->btnClose);
    });
    rec.answer(MsgNo);  // the second 교통비
    press(Qt::Key_F2);
    ASSERT_TRUE(dialog.wait());
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("『교통비』는 이미 등록된 계정명입니다.\r\n\r\n그래도, 등록하시겠습니까?")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM accounts WHERE name = '교통비'"), 1) << "No inserts nothing";
    // Five rows plus two: the refused duplicate adds no row. The new ones stand at the end in the
    // order they were entered, not sorted in by name.
    ASSERT_EQ(p.spList->maxRows(), 7);
    EXPECT_EQ(p.spList->getText(FrmAcnt_sel::ColName, 6), QStringLiteral("통신비"));
    EXPECT_EQ(p.spList->getText(FrmAcnt_sel::ColName, 7), QStringLiteral("주차비"));
    EXPECT_EQ(p.spList->getText(FrmAcnt_sel::ColSection, 7), QStringLiteral("지출"));

    // Row 2 still is 교통비, since the additions went to the end of the list.
    p.spList->setActiveCell(2, 2);  // 교통비
    auto edit = answerNextModal<FrmAcnt_save>([](FrmAcnt_save* d) {
        EXPECT_FALSE(d->chkContinueAdd->isVisible());
        d->cboGubun->setCurrentIndex(0);
        press(Qt::Key_F2);
    });
    click(p.btnRecEdit);
    ASSERT_TRUE(edit.wait());
    EXPECT_EQ(value("SELECT section FROM accounts WHERE code = 7").toInt(), 0) << "its own name asks nothing";
    // The edited row is refreshed where it stands; it is now income but does not move behind the
    // expenses, and so the deletion below can address row 2 again.
    EXPECT_EQ(p.spList->getText(FrmAcnt_sel::ColSection, 2), QStringLiteral("수입"));

    // Earlier messages are dropped so that entries[0] is the question asked by the deletion.
    rec.clear();
    p.spList->setActiveCell(2, 2);
    click(p.btnRecDel);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("[교통비]를 정말로 삭제 하시겠습니까?"));
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("계정삭제"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM accounts WHERE code = 7"), 0);
    EXPECT_EQ(p.spList->maxRows(), 6);
}

TEST_F(AccountTest, AnAccountSavedIsToldAsAnAccountByItsCode) {
    HeardNotices notices;
    AccountRecord r;
    r.name = QStringLiteral("통신비");
    // Mode 1 inserts and mode 2 edits. The record goes in without a code, and the one returned
    // carries the code it was given, which the second save needs to reach the same row.
    const auto added = AccountStore(mainDb()).save(r, 1);
    ASSERT_TRUE(added);
    ASSERT_TRUE(AccountStore(mainDb()).save(*added, 2));
    EXPECT_EQ(notices.heard,
              (QStringList{HeardNotices::saved(RecordKind::Account, added->code, ChangeMode::Added),
                           HeardNotices::saved(RecordKind::Account, added->code, ChangeMode::Edited)}));
}

TEST_F(AccountTest, ChoosingWithoutRowsAndMovingPastTheEnds) {
    FrmAcnt_sel p;
    EXPECT_EQ(p.FindRecords(QStringLiteral("없음")), 0);
    ASSERT_TRUE(showActive(&p));
    click(p.btnSel);
    EXPECT_EQ(rec.lastText(), QStringLiteral("리스트에서 계정을 선택하세요."));
    // Changing the section searches again with the word last given, so neither button brings rows
    // back while 없음 still applies.
    click(p.optGubun[2]);
    click(p.optGubun[0]);
    EXPECT_EQ(p.spList->maxRows(), 0) << "the word still filters";
    EXPECT_EQ(p.FindRecords(QString()), 5);
    p.spList->setFocus();
    // Row 5 is the last one; Down wraps round to row 1 instead of stopping, and Enter then takes
    // that first row as the result.
    p.spList->setActiveCell(2, 5);
    press(Qt::Key_Down);
    EXPECT_EQ(p.spList->activeRow(), 1);
    press(Qt::Key_Return);
    EXPECT_EQ(p.Result(), QStringLiteral("30 O'Brien 회비"));
}

TEST_F(AccountTest, TheSectionComboMovesOnWithItsKeys) {
    FrmAcnt_save d;
    d.SetFormMode(1, nullptr, QString());
    ASSERT_TRUE(showActive(&d));
    expectComboKeys(d.cboGubun, d.htName, false);
}
