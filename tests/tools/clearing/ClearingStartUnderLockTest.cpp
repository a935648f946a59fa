// 삭제시작 of the partial clearing while another PC holds the books tells the user and the program
// goes on.
//
// The administrator opens "작업전표 부분삭제", types the administrator password, a cut-off and the
// slips, and clicks 삭제시작 while another PC holds the books in a long write (BEGIN EXCLUSIVE, as
// another PC's closing, import or clearing does) past the busy time-out, cut here to 300 ms so that
// the run waits a moment, not thirty seconds. The click must tell the user (in Korean) that the books
// are busy and leave them as they were. An exception out of the click leaves the window's modal loop
// and ends the program; here it is caught around the click.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ClearPartFixture.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "controls/windows/CommandGuard.h"
#include "support/HeldBooks.h"
#include "tools/clearing/FrmTool_ClearPart.h"

namespace {

struct ClearingStartUnderLock : ClearPartFixture {};

TEST_F(ClearingStartUnderLock, TheStartTellsTheUserAndTheProgramGoesOn) {
    customer(QStringLiteral("C00001"), 1, 0, 0, 0, 0);
    product(QStringLiteral("P00001"));
    line("sale", QStringLiteral("1"), QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 100, 0, 1, 1,
         QStringLiteral("2009-01-01"));
    line("sale", QStringLiteral("2"), QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 100, 0, 1, 1,
         QStringLiteral("2009-05-01"));
    FrmTool_ClearPart f;
    f.setConnectedPcCounter([](QString& names) {
        names = QStringLiteral("THISPC\r\n");
        return 1;
    });
    f.show();
    const qint64 before = qint64(num(QStringLiteral("SELECT COUNT(*) FROM sale")));
    f.htPwd->txtBox()->setFocus();
    f.htPwd->txtBox()->selectAll();
    QTest::keyClicks(f.htPwd->txtBox(), kAdminPassword);
    f.hdDate->setText(QStringLiteral("2009-04-01"));
    for (int i = 0; i < f.List1->count(); ++i) {
        QListWidgetItem* item = f.List1->item(i);
        if (item->data(Qt::UserRole).toInt() == clearpart::Slips)
            QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {},
                              f.List1->visualItemRect(item).center());
    }

    BooksHeldHere other(300);  // another PC's long write
    rec.clear();
    QString escaped;
    const int lastBoundary = GuardedApplication::caught();
    try {
        QTest::mouseClick(f.btnDelete, Qt::LeftButton);
    } catch (const DbError& e) {
        escaped = e.message();
    }
    // the click's own command told it: it did not cross Qt's widget code to the event loop's boundary
    EXPECT_EQ(GuardedApplication::caught(), lastBoundary);
    other.release();
    const qint64 after = qint64(num(QStringLiteral("SELECT COUNT(*) FROM sale")));
    const QString said =
        rec.texts().join(QStringLiteral(" | ")).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const bool pass = escaped.isEmpty() && !said.isEmpty() && after == before;
    std::printf("%s clearing-start-under-lock: %s; the user was told: %s; sale lines %lld (before %lld)\n",
                pass ? "PASS" : "FAIL",
                escaped.isEmpty() ? "nothing escaped the click"
                                  : qPrintable(QStringLiteral("DbError escaped the click of 삭제시작 "
                                                              "(in the program: terminate): ") +
                                               escaped.left(60)),
                said.isEmpty() ? "nothing" : qPrintable(said.left(140)), (long long)after, (long long)before);
    EXPECT_TRUE(pass);
}

}  // namespace
