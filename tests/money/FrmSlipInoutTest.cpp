// The cash book window as a person uses it: rows typed into the entry row and stored cell by
// cell, the running balance and totals, changes, deletions and the filters.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "CashBookWindowFixture.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "grid/SpreadDesign.h"
#include "master/offices/FrmAcnt_sel.h"
#include "shell/FrmMain.h"

namespace {
using C = FrmSlip_inout;

// Dumps the cash book as text, cells joined by '|' and rows by line breaks, so one comparison
// covers the whole table. Rows come in order of code, not of date, and an empty table gives an
// empty string.
QString rowsOfTable() {
    QStringList out;
    const Recordset rs =
        mainDb().query(QStringLiteral("SELECT sdate, acntname, detail, income, outlay, ocode, ctype, "
                                      "subcode, regucode FROM cashbook ORDER BY code"));
    for (int i = 0; i < rs.rowCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c) cells << rs.text(i, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char('\n'));
}
}  // namespace

TEST_F(CashBookWindowTest, MenuEntryOpensOneWindow) {
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuCash"));
    // The pointer is kept so that the second run of the command can be compared with it: the open
    // window has to be found again, not built anew.
    QWidget* first = m.loadedWindow(QStringLiteral("FrmSlip_inout"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("경비 입출 관리"));
    EXPECT_TRUE(first->isVisible());
    m.runCommand(QStringLiteral("mnuCash"));
    EXPECT_EQ(m.loadedWindow(QStringLiteral("FrmSlip_inout")), first);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    // Lets events posted by the closing run while the main window still exists.
    QApplication::processEvents();
}

TEST_F(CashBookWindowTest, RowsTypedIntoTheEntryRowAreStoredWithTheirRunningBalance) {
    // The two February rows are not listed but make up the carried-forward line: 100000 - 30000 =
    // 70000. The 999 of office 2 must show up neither there nor in the list.
    addRow(QStringLiteral("2026-02-20"), QStringLiteral("잡수입"), 100000, 0);
    addRow(QStringLiteral("2026-02-21"), QStringLiteral("식대"), 0, 30000);
    addRow(QStringLiteral("2026-03-01"), QStringLiteral("식대"), 0, 999, 2);  // another office
    open();
    EXPECT_EQ(text(C::ColDate, 1), QStringLiteral("[전기이월]"));
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 1), 70000);
    EXPECT_TRUE(grid().isLocked(C::ColBalance, 1));
    // Row 1 is the carried-forward line, so with nothing listed the entry row is row 2. With n
    // rows listed it is row n + 2, which the later checks of entryRow() count on.
    ASSERT_EQ(entryRow(), 2);
    EXPECT_TRUE(at(C::ColAccount, 2));
    EXPECT_EQ(text(C::ColKindText, 2), QStringLiteral("현금"));

    // an expense: its date, its account (one match: no picker), the detail, then the amount
    // with Enter, which starts the next row at its account
    clickCell(C::ColDate, 2);
    // The date is typed as eight digits without separators; the cell turns it into the dashed form
    // that is also stored.
    type(QStringLiteral("20260305"));
    enter();
    EXPECT_EQ(text(C::ColDate, 2), QStringLiteral("2026-03-05"));
    EXPECT_TRUE(at(C::ColAccount, 2));
    type(QStringLiteral("식대"));
    enter();
    // Entering the account already inserts the record, before there is a detail or an amount. From
    // here on the row has a key, and later cells are written to that record.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook WHERE sdate = '2026-03-05'")), 1);
    EXPECT_GT(number(C::ColKey, 2), 0);
    EXPECT_TRUE(grid().isLocked(C::ColIncome, 2));
    EXPECT_EQ(grid().backColor(C::ColIncome, 2), lockedBackColor());
    EXPECT_FALSE(grid().isLocked(C::ColOutlay, 2));
    EXPECT_EQ(text(C::ColBalance, 2), QString());  // no balance before the first amount
    // Storing the account also appended a fresh entry row below, while the focus stays in row 2 to
    // go on with the detail.
    ASSERT_EQ(entryRow(), 3);
    EXPECT_EQ(text(C::ColDate, 3), QStringLiteral("2026-03-05"));  // the last date typed
    EXPECT_TRUE(at(C::ColDetail, 2));
    // The apostrophes check that quotes in typed text reach the table unchanged; the dump further
    // down compares them.
    type(QStringLiteral("점심 '김밥'"));
    enter();
    EXPECT_TRUE(at(C::ColOutlay, 2));
    type(QStringLiteral("15000"));
    enter();
    EXPECT_TRUE(at(C::ColAccount, 3));
    // The carried-forward 70000 less 15000 gives 55000.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 2), 55000);

    // an income: the picker is not needed either; 수입 opens, 지출 locks
    type(QStringLiteral("잡수입"));
    enter();
    EXPECT_TRUE(grid().isLocked(C::ColOutlay, 3));
    EXPECT_FALSE(grid().isLocked(C::ColIncome, 3));
    clickCell(C::ColIncome, 3);
    type(QStringLiteral("20000"));
    enter();
    // Continues from the row above: 55000 + 20000 = 75000.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 3), 75000);

    // an expense of 0 with Enter goes on to 수입
    clickCell(C::ColAccount, 4);
    // This row ends with 0 on both sides. It still counts as a stored row and must leave the
    // running balance as it was.
    type(QStringLiteral("교통비"));
    enter();
    enter();  // empty detail
    EXPECT_TRUE(at(C::ColOutlay, 4));
    type(QStringLiteral("0"));
    enter();
    EXPECT_TRUE(at(C::ColIncome, 4));

    // The last four cells are ocode, ctype, subcode and regucode. Rows entered in the window got
    // 1, 1, 1 and 00 without being asked for them, and the row of office 2 is unchanged.
    EXPECT_EQ(rowsOfTable(), QStringLiteral("2026-02-20|잡수입||100000|0|1|1|1|00\n"
                                            "2026-02-21|식대||0|30000|1|1|1|00\n"
                                            "2026-03-01|식대||0|999|2|1|1|00\n"
                                            "2026-03-05|식대|점심 '김밥'|0|15000|1|1|1|00\n"
                                            "2026-03-05|잡수입||20000|0|1|1|1|00\n"
                                            "2026-03-05|교통비||0|0|1|1|1|00"));
    // The totals cover the listed rows alone; the carried-forward 70000 is part of neither side.
    EXPECT_DOUBLE_EQ(w->spTotal->getNumber(C::ColIncome, 1), 20000);
    EXPECT_DOUBLE_EQ(w->spTotal->getNumber(C::ColOutlay, 1), 15000);
    EXPECT_EQ(w->spTotal->getText(C::ColDate, 1), QStringLiteral("[합 계]"));

    // read again: the same rows, the income row in blue
    click(w->btnQuery);
    ASSERT_EQ(entryRow(), 5);
    EXPECT_EQ(text(C::ColDetail, 2), QStringLiteral("점심 '김밥'"));
    // Row 4 is the one with zero amounts, so it repeats the 75000 of row 3.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 4), 75000);
    EXPECT_EQ(grid().foreColor(C::ColAccount, 3), QColor(0, 80, 250));
    EXPECT_TRUE(rec.entries.empty() || rec.lastText() != QStringLiteral("계정을 먼저 입력하세요."));
}

TEST_F(CashBookWindowTest, EntryRowTakesItsAccountFirst) {
    open();
    // Snapshot of the table before anything is typed. The refused and cancelled entries below must
    // leave it exactly like this.
    const QString empty = rowsOfTable();
    // Enter on the empty account lists every account; closing the picker keeps the cell
    {
        // The answer is armed before Enter, because the picker opens while that key is being
        // handled. The inner block ends its life before the next picker is expected.
        auto picker = answerNextModal<FrmAcnt_sel>([](FrmAcnt_sel* p) {
            EXPECT_EQ(p->spList->maxRows(), 4);
            QTest::mouseClick(p->btnClose, Qt::LeftButton);
        });
        enter();
    }
    EXPECT_TRUE(at(C::ColAccount, 2));
    EXPECT_EQ(rowsOfTable(), empty);
    // a detail typed before the account is refused
    clickCell(C::ColDetail, 2);
    type(QStringLiteral("미리"));

    enter();
    // The refusal does three things besides the message: it moves the focus back to the account,
    // empties the detail cell and stores nothing.
    EXPECT_EQ(rec.lastText(), QStringLiteral("계정을 먼저 입력하세요."));
    EXPECT_TRUE(at(C::ColAccount, 2));
    EXPECT_EQ(text(C::ColDetail, 2), QString());
    EXPECT_EQ(rowsOfTable(), empty);
    // a word of several accounts: the one chosen in the picker
    type(QStringLiteral("수입"));
    {
        auto picker = answerNextModal<FrmAcnt_sel>([](FrmAcnt_sel* p) {
            // The word is part of both 잡수입 and 이자수입, hence two rows instead of a direct match. An
            // ASSERT inside the lambda leaves just the lambda, not the test.
            ASSERT_EQ(p->spList->maxRows(), 2);
            const int row = p->spList->searchCol(FrmAcnt_sel::ColName, 0, p->spList->maxRows(),
                                                 QStringLiteral("이자수입"), true);
            ASSERT_GT(row, 0);
            p->spList->setActiveCell(FrmAcnt_sel::ColName, row);
            QTest::mouseClick(p->btnSel, Qt::LeftButton);
        });
        enter();
    }
    EXPECT_EQ(text(C::ColAccount, 2), QStringLiteral("이자수입"));
    EXPECT_EQ(value(QStringLiteral("SELECT acntname FROM cashbook")).toString(), QStringLiteral("이자수입"));
    // No date was typed before the account, so the record takes today's date.
    EXPECT_EQ(value(QStringLiteral("SELECT sdate FROM cashbook")).toString(),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // a click into the new entry row away from its account lands on the account
    clickCell(C::ColIncome, 3);
    EXPECT_TRUE(at(C::ColAccount, 3));
}

TEST_F(CashBookWindowTest, ChangesOfAMiddleRowRunTheBalanceDownAndADeletionTakesTheRowOut) {
    addRow(QStringLiteral("2026-03-02"), QStringLiteral("잡수입"), 50000, 0);
    // The key of the middle row is kept so that the table can be checked for this record, whatever
    // happens to its row in the grid.
    const qint64 middle = addRow(QStringLiteral("2026-03-03"), QStringLiteral("식대"), 0, 10000);
    addRow(QStringLiteral("2026-03-04"), QStringLiteral("교통비"), 0, 5000);
    open();
    ASSERT_EQ(entryRow(), 5);
    // 50000 - 10000 - 5000 = 35000.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 4), 35000);
    EXPECT_TRUE(grid().isLocked(C::ColIncome, 3));  // an expense read: 수입 locked
    EXPECT_TRUE(grid().isLocked(C::ColOutlay, 2));
    clickCell(C::ColOutlay, 3);
    type(QStringLiteral("12500"));
    enter();
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT outlay FROM cashbook WHERE code = ?"), {middle}), 12500);
    // The change has to run on below the edited row: 50000 - 12500 = 37500 in row 3, then 37500 -
    // 5000 = 32500 in row 4. The outlay total becomes 12500 + 5000 = 17500.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 3), 37500);
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 4), 32500);
    EXPECT_DOUBLE_EQ(w->spTotal->getNumber(C::ColOutlay, 1), 17500);
    // a new date is stored but does not re-sort the list
    clickCell(C::ColDate, 3);
    type(QStringLiteral("20260310"));
    enter();
    EXPECT_EQ(value(QStringLiteral("SELECT sdate FROM cashbook WHERE code = ?"), {middle}).toString(),
              QStringLiteral("2026-03-10"));
    // March 10 is later than the March 4 of the row below, yet 식대 is still in row 3. The order by
    // date comes back with the next query.
    EXPECT_EQ(text(C::ColAccount, 3), QStringLiteral("식대"));
    // a bad date is refused and the cell gets its text back
    clickCell(C::ColDate, 4);
    // Seven digits that make no yyyyMMdd date.
    type(QStringLiteral("2026139"));
    enter();
    EXPECT_EQ(text(C::ColDate, 4), QStringLiteral("2026-03-04"));

    // deleting: the carried-forward row and the entry row are no rows to delete
    clickCell(C::ColDetail, 1);
    key(Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), QStringLiteral("삭제할 줄을 선택하세요."));
    clickCell(C::ColDetail, 3);
    // The answer is set before the key, since the question is asked while F4 is handled. With No
    // the three records stay.
    rec.answer(MsgNo);
    key(Qt::Key_F4);
    EXPECT_EQ(rec.entries.back().title, QStringLiteral("삭제"));
    EXPECT_EQ(rec.entries.back().defaultAnswer, int(MsgYes));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook")), 3);
    rec.answer(MsgYes);
    // The active cell has not moved since the refused deletion, so the button works on the same
    // row 3 as F4 did.
    click(w->btnRecDel);
    EXPECT_EQ(rec.lastText(), QStringLiteral("자료를 삭제하였습니다."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook WHERE code = ?"), {middle}), 0);
    ASSERT_EQ(entryRow(), 4);
    // The row below moved up into row 3, and its balance is worked out anew without the deleted
    // expense: 50000 - 5000 = 45000.
    EXPECT_EQ(text(C::ColAccount, 3), QStringLiteral("교통비"));
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 3), 45000);
    EXPECT_DOUBLE_EQ(w->spTotal->getNumber(C::ColOutlay, 1), 5000);
    // a row another PC deleted meanwhile
    mainDb().exec(QStringLiteral("DELETE FROM cashbook WHERE acntname = '교통비'"));
    clickCell(C::ColOutlay, 3);
    type(QStringLiteral("7000"));
    enter();
    EXPECT_EQ(rec.lastText(), cashBookNotSavedText());
    // A failed save puts the old amount back into the cell, so the grid does not show a 7000 that
    // was not stored.
    EXPECT_DOUBLE_EQ(number(C::ColOutlay, 3), 5000);
    rec.answer(MsgYes);
    clickCell(C::ColDetail, 3);
    key(Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), cashBookNotDeletedText());
    // A deletion that finds no record leaves the list as it is: carried-forward line, two rows,
    // entry row 4.
    EXPECT_EQ(entryRow(), 4);
}

TEST_F(CashBookWindowTest, FiltersOfficeSideAccountAndDetail) {
    addRow(QStringLiteral("2026-02-10"), QStringLiteral("식대"), 0, 3000);
    addRow(QStringLiteral("2026-02-10"), QStringLiteral("식대"), 0, 4000, 2);
    addRow(QStringLiteral("2026-02-11"), QStringLiteral("잡수입"), 9000, 0);
    addRow(QStringLiteral("2026-03-05"), QStringLiteral("식대"), 0, 1000, 1, QStringLiteral("100% 현금"));
    addRow(QStringLiteral("2026-03-06"), QStringLiteral("잡수입"), 2000, 0, 1, QStringLiteral("1000 현금"));
    addRow(QStringLiteral("2026-03-07"), QStringLiteral("식대"), 0, 500, 2);
    open();
    // Gives account and amount of the rows between the carried-forward line and the entry row. A
    // zero amount shows as empty text, so joining both sides yields the one that is filled. It
    // reads through the fixture and therefore also works on the window opened later.
    auto listed = [this] {
        QStringList out;
        for (int r = 2; r < entryRow(); ++r)
            out << text(C::ColAccount, r) + QLatin1Char('/') + text(C::ColOutlay, r) + text(C::ColIncome, r);
        return out;
    };
    EXPECT_TRUE(w->hcmbBPlace->isEnabled());
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("식대/1,000"), QStringLiteral("잡수입/2,000")}));
    // Office 1 before March: 9000 - 3000 = 6000.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 1), 6000);
    w->cmbGubun->setCurrentIndex(0);  // 수입만, read at once
    EXPECT_EQ(listed(), QStringList{QStringLiteral("잡수입/2,000")});
    // The side filter narrows the list but not the carried-forward balance, which still subtracts
    // the February expense.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 1), 6000);
    w->cmbGubun->setCurrentIndex(2);
    w->hcmbBPlace->setListIndex(0);  // [전체 사업장]
    EXPECT_EQ(listed().size(), 3);
    // With both offices together the 4000 of office 2 comes off as well: 6000 - 4000 = 2000.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 1), 2000);
    // In the detail filter the percent sign is plain text. As a wildcard it would also find "1000
    // 현금".
    w->HCTxtDetail->setText(QStringLiteral("100%"));
    click(w->btnQuery);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("식대/1,000")});
    w->HCTxtDetail->setText(QString());
    // In the account filter the percent sign does work as a wildcard, so 잡% finds 잡수입. The
    // carried-forward sum takes the same text as an exact name and leaves out the 9000 of
    // February.
    w->cmbAcnt->setEditText(QStringLiteral("잡%"));
    click(w->btnQuery);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("잡수입/2,000")});
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 1), 0);  // the pattern is no account name
    // an administrator's rows under "[전체 사업장]" go to his own office
    w->cmbAcnt->setEditText(QString());
    w->hmDate->setText1(QStringLiteral("2026-04-01"));
    w->hmDate->setText2(QStringLiteral("2026-04-30"));
    // Drops earlier messages, so the notice checked next must come from this query.
    rec.clear();
    click(w->btnQuery);
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
    ASSERT_EQ(entryRow(), 2);
    type(QStringLiteral("식대"));
    enter();
    EXPECT_EQ(
        count(QStringLiteral("SELECT ocode FROM cashbook WHERE code = (SELECT MAX(code) FROM cashbook)")), 1);

    // anyone else keeps to his office
    w.reset();
    appState().loginUserCode = QStringLiteral("01");
    appState().loginOffice = 2;
    open();
    EXPECT_FALSE(w->hcmbBPlace->isEnabled());
    EXPECT_EQ(w->hcmbBPlace->Text(), QStringLiteral("지점"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("식대/500")});
    // Office 2 has one earlier row, an expense of 4000, so its carried-forward balance is
    // negative.
    EXPECT_DOUBLE_EQ(number(C::ColBalance, 1), -4000);
}

TEST_F(CashBookWindowTest, OptionalColumnsFollowTheirSettings) {
    // The setting is written before open(), because the window takes its columns from the settings
    // when it opens.
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("경비관리_대체입력"), QStringLiteral("1"));
    addRow(QStringLiteral("2026-03-02"), QStringLiteral("식대"), 0, 1000);
    open();
    EXPECT_FALSE(grid().colHidden(C::ColTransfer));
    EXPECT_TRUE(grid().colHidden(C::ColUser));
    EXPECT_FALSE(w->chkUseDetail->isChecked());
    // The width before the two columns appear. They take their space from the detail column, so
    // the grid keeps its overall width, and the totals grid has to follow.
    const double detail = grid().colWidth(C::ColDetail);
    click(w->chkUseDetail);
    EXPECT_FALSE(grid().colHidden(C::ColUser));
    EXPECT_FALSE(grid().colHidden(C::ColPlace));
    EXPECT_NEAR(grid().colWidth(C::ColDetail),
                detail - grid().colWidth(C::ColUser) - grid().colWidth(C::ColPlace), 0.01);
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("경비관리_사용자사용처입력")),
              QStringLiteral("1"));
    EXPECT_FALSE(w->spTotal->colHidden(C::ColUser));
    EXPECT_NEAR(w->spTotal->colWidth(C::ColDetail), grid().colWidth(C::ColDetail), 0.01);
    clickCell(C::ColUser, 2);
    type(QStringLiteral("홍길동"));
    enter();
    EXPECT_EQ(value(QStringLiteral("SELECT uname FROM cashbook")).toString(), QStringLiteral("홍길동"));
    clickCell(C::ColTransfer, 2);
    // A click on the transfer cell toggles it and stores it at once, without Enter. count() serves
    // here to read the single stored value.
    EXPECT_EQ(count(QStringLiteral("SELECT transfer FROM cashbook")), 1);
    clickCell(C::ColTransfer, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT transfer FROM cashbook")), 0);
    // A second window must show the columns and the stored user name without the box being clicked
    // again.
    w.reset();
    open();
    EXPECT_TRUE(w->chkUseDetail->isChecked());
    EXPECT_FALSE(grid().colHidden(C::ColPlace));
    EXPECT_EQ(text(C::ColUser, 2), QStringLiteral("홍길동"));
    click(w->bntHelpmark);
    EXPECT_EQ(
        rec.lastText(),
        QStringLiteral("대체는 수입과 지출 등의 변동이 없는 거래(대체거래)를 기입하는 전표입니다.\r\n\r\n"
                       "예를 들어 통장간 이체, 어음만기입금, 카드대금 입금등입니다.\r\n\r\n"
                       "각 줄의 대체칸에 체크해 두면 일계표등의 관련 보고서 조회시 제외됩니다."));
}

TEST_F(CashBookWindowTest, BankBookRowsNameTheirBookAndPassItsMeansToTheNextRow) {
    mainDb().exec(
        QStringLiteral("INSERT INTO bankbook (code, ocode, bkname, name, number, hidden)"
                       " VALUES (7, 1, '국민', '운영', '123', 0)"));
    // Two bank book rows: code 9 on March 2, which has no entry in bankbook, and code 7 on March
    // 3, which was inserted above. The dates put code 7 last in the list.
    for (const auto& [sub, detail] : {std::pair{9, "옛 통장"}, std::pair{7, "가나1234"}}) {
        CashBookRecord r;
        r.sdate = QStringLiteral("2026-03-0") + QString::number(sub == 9 ? 2 : 3);
        r.ctype = CashBankBook;
        r.subcode = sub;
        r.acntname = QStringLiteral("잡수입");
        r.detail = QString::fromUtf8(detail);
        r.income = 70000;
        r.regucode = QStringLiteral("00");
        ASSERT_TRUE(CashBookStore(mainDb()).insert(r));
    }
    open();
    ASSERT_EQ(entryRow(), 4);
    EXPECT_EQ(text(C::ColSubName, 2), QString());  // a bank book no longer there
    EXPECT_EQ(text(C::ColSubName, 3), QStringLiteral("국민 운영"));
    // The entry row copies means and book from the last listed row, here code 7.
    EXPECT_EQ(text(C::ColKindText, 4), QStringLiteral("통장"));
    EXPECT_EQ(text(C::ColSubName, 4), QStringLiteral("국민 운영"));
    type(QStringLiteral("식대"));
    enter();
    // Packs two columns into one number: 207 is ctype 2 with subcode 7, so the new row was stored
    // with the copied bank book.
    EXPECT_EQ(count(QStringLiteral("SELECT ctype * 100 + subcode FROM cashbook WHERE acntname = '식대'")),
              207);

    // another account for a listed row: the amount locks follow its section
    EXPECT_TRUE(grid().isLocked(C::ColOutlay, 3));
    clickCell(C::ColAccount, 3);
    // Part of a name is enough when it fits a single account; 교통 becomes 교통비 without a picker.
    type(QStringLiteral("교통"));
    enter();
    EXPECT_EQ(text(C::ColAccount, 3), QStringLiteral("교통비"));
    EXPECT_EQ(value(QStringLiteral("SELECT acntname FROM cashbook WHERE detail = '가나1234'")).toString(),
              QStringLiteral("교통비"));
    // The row went from an income to an expense account, so the two locks swap. The 70000 stays in
    // the income cell, which is now locked.
    EXPECT_FALSE(grid().isLocked(C::ColOutlay, 3));
    EXPECT_TRUE(grid().isLocked(C::ColIncome, 3));
    EXPECT_DOUBLE_EQ(number(C::ColIncome, 3), 70000);  // amounts stay where they are
}
