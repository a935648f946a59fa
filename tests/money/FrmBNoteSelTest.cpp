// The note picker: one match, several, and none.
#include <QPushButton>

#include "MoneyWindowFixture.h"
#include "controls/windows/FindDriver.h"
#include "grid/SpreadGrid.h"
#include "money/FrmBNote_sel.h"
#include "services/ServiceSql.h"

// Drives the note picker against real rows: FindRecords returns the number of matches, and Result
// gives the chosen note as a delimited record that splitRecord cuts up. Notes still held are
// searched first, and a question offers the wider search when none matches. Each answer is queued
// on rec before the call that asks.
TEST_F(MoneyWindowTest, OneHeldNoteIsAnsweredAtOnce) {
    addNote(QStringLiteral("A-1"), 1, 1500);
    addNote(QStringLiteral("B-1"), 1, 2500, 2);
    FrmBNote_sel p;
    EXPECT_EQ(p.FindRecords(QStringLiteral("-1"), QStringLiteral("1")), 1);
    const QStringList f = splitRecord(p.Result());
    ASSERT_EQ(f.size(), 6);
    EXPECT_EQ(f[0], QStringLiteral("A-1"));
    EXPECT_EQ(svc::textValue(QString(f[1]).remove(QLatin1Char(','))), 1500);
    EXPECT_EQ(f[5], QStringLiteral("1"));
    EXPECT_TRUE(rec.entries.empty());  // no question while a held note matches
}

TEST_F(MoneyWindowTest, SeveralNotesShowThePickerAndTheChosenOneIsAnswered) {
    addNote(QStringLiteral("A-1"), 1, 1500);
    addNote(QStringLiteral("A-2"), 0, 2500);
    QWidget owner;
    ASSERT_TRUE(showActive(&owner));
    // The handler must be armed before findBill, which blocks in the picker's modal loop until the
    // handler has chosen row 2.
    auto picker = answerNextModal<FrmBNote_sel>([](FrmBNote_sel* p) {
        EXPECT_EQ(p->spList->maxRows(), 2);
        p->spList->setActiveCell(1, 2);
        QTest::mouseClick(p->btnSel, Qt::LeftButton);
    });
    QString code;
    const QString rest = findBill(QStringLiteral("A-"), code, &owner, 2, &owner, 0);
    picker.wait();
    EXPECT_EQ(code, QStringLiteral("A-2"));
    // findBill hands the note number back through code, so the rest is one field shorter: index 4
    // here is index 5 of the full record checked in the first test.
    EXPECT_EQ(splitRecord(rest).value(4), QStringLiteral("0"));
}

TEST_F(MoneyWindowTest, NoHeldNoteAsksToSearchAllNotes) {
    addNote(QStringLiteral("Z-1"), 1, 1500, 2);
    const QString question = QStringLiteral(
        "회사에 보관중인 어음중에는 해당어음이 존재하지 않습니다.\r\n"
        "전체 어음내역을 대상으로 검색하시겠습니까?");
    {
        FrmBNote_sel p;
        rec.answer(MsgNo);
        EXPECT_EQ(p.FindRecords(QStringLiteral("Z-"), QStringLiteral("0")), 0);
        EXPECT_EQ(rec.lastText(), question);
        EXPECT_EQ(p.Result(), QString());
    }
    FrmBNote_sel p;
    rec.answer(MsgYes);
    EXPECT_EQ(p.FindRecords(QStringLiteral("Z-"), QStringLiteral("0")), 1);
    EXPECT_EQ(splitRecord(p.Result()).value(0), QStringLiteral("Z-1"));
    // Agreeing to the wider search does not guarantee a match, so the count can still be 0.
    FrmBNote_sel none;
    rec.answer(MsgYes);
    EXPECT_EQ(none.FindRecords(QStringLiteral("없음"), QStringLiteral("0")), 0);
    EXPECT_EQ(none.Result(), QString());
}
