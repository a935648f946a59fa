// A list whose read is refused under another PC's lock is told as a refused read: never as a
// failed save, in English, or as an empty list.
//
// Two customers with balances in the books. The customer ledger (매출처별 원장) and the customer
// list (거래처 등록 관리) are opened from the menu; then another connection holds the books in a long
// write (BEGIN EXCLUSIVE, as another PC's closing, clearing or import does) past the busy time-out,
// cut here to 300 ms, and the ledger's 조회 (F5) and the list's 조회 are clicked. The read did not run: the
// user must be told so in Korean. Each of these is wrong: a box in English ("database is locked"),
// a box that says to save again (nothing was being saved), or "검색된 결과가 없습니다." / "... 등록되어
// 있지 않습니다." after the failed read (the list is not empty).
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AdminDay.h"
#include "controls/ucFindBox.h"
#include "master/customers/FrmCust_admin.h"
#include "reports/ReportFrame.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "shell/FrmMain.h"
#include "support/HeldBooks.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

TEST(BusyReadToldAsRead, AFailedReadIsToldAsAFailedRead) {
    TestFolder folder;
    RecordingPresenter rec;
    openAdminDay(folder);
    for (const char* code : {"A0001", "A0002"}) {
        mainDb().exec(
            QStringLiteral("INSERT INTO customer (code, compname, compalias, ocode, part, curn_baln_sale)"
                           " VALUES (?, ?, ?, 1, 1, 10000)"),
            {QLatin1String(code), QStringLiteral("가나상사") + QLatin1String(code),
             QStringLiteral("가나") + QLatin1String(code)});
        mainDb().exec(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_sale, baln_buy) VALUES ('000000', ?,"
                           " 10000, 0)"),
            {QLatin1String(code)});
    }
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuBuyer"));
    m.runCommand(QStringLiteral("mnuSLedger"));  // the active window: it takes the F5
    auto* ledger = qobject_cast<FrmRPT_ledger*>(m.loadedWindow(QStringLiteral("FrmRPT_ledger")));
    auto* list = qobject_cast<FrmCust_admin*>(m.loadedWindow(QStringLiteral("FrmCust_admin")));
    ASSERT_TRUE(ledger && list);

    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"매출처별 원장 조회 (F5)", [&] { QTest::mouseClick(ledger->btnQuery, Qt::LeftButton); }},
        {"거래처 등록 관리 조회", [&] { QTest::mouseClick(list->btnQuery, Qt::LeftButton); }},
        {"매출처별 원장 거래처 검색 (Enter)",
         [&] {
             QLineEdit* name = ledger->fbCust->txtName();
             name->setFocus();
             QInputMethodEvent typed;  // Hangul arrives from the input method
             typed.setCommitString(QStringLiteral("가나"));
             QApplication::sendEvent(name, &typed);
             QTest::keyClick(name, Qt::Key_Return);
         }},
    };
    BooksHeldHere other(300);  // another PC's long write
    bool pass = true;
    QStringList seen;
    for (const Step& s : steps) {
        rec.clear();
        QString escaped;
        try {
            s.run();
            QCoreApplication::processEvents();  // a notice the read queued
        } catch (const DbError& e) {
            escaped = e.message().left(40);
        }
        QStringList told, wrong;
        for (const auto& e : rec.entries) {
            const QString t = QString(e.text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            told << t.left(60);
            if (t.contains(QStringLiteral("database is locked"), Qt::CaseInsensitive))
                wrong << QStringLiteral("English");
            if (t.contains(QStringLiteral("저장하세요")) || t.contains(QStringLiteral("저장하고 있습니다")))
                wrong << QStringLiteral("save again");
            if (t.contains(QStringLiteral("검색된 결과가 없습니다")) ||
                t.contains(QStringLiteral("등록되어 있지 않습니다")))
                wrong << QStringLiteral("nothing found");
        }
        if (!escaped.isEmpty()) wrong << QStringLiteral("DbError escaped: ") + escaped;
        if (told.isEmpty() && escaped.isEmpty()) wrong << QStringLiteral("not told");
        wrong.removeDuplicates();
        pass = pass && wrong.isEmpty();
        seen << QStringLiteral("%1: %2%3")
                    .arg(QString::fromUtf8(s.name),
                         wrong.isEmpty() ? QStringLiteral("ok")
                                         : QStringLiteral("wrong (") + wrong.join(QStringLiteral(", ")) +
                                               QLatin1Char(')'),
                         told.isEmpty() ? QString()
                                        : QStringLiteral(", told: ") + told.join(QStringLiteral(" | ")));
    }
    other.release();
    std::printf("%s busy-read-told-as-read: %s\n", pass ? "PASS" : "FAIL",
                qPrintable(seen.join(QStringLiteral("; "))));
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    EXPECT_TRUE(pass);
}

}  // namespace
