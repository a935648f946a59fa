// Saves pictures of the receipt window and the receipt list to the files named by
// ZORIM_SCREENSHOT_RECV and ZORIM_SCREENSHOT_RECVLIST, of the cash book window to the file named
// by ZORIM_SCREENSHOT_CASHBOOK and of the note discount window to ZORIM_SCREENSHOT_BILLDC (run
// under Xvfb with QT_QPA_PLATFORM=xcb); skipped without them.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "MoneyWindowFixture.h"
#include "NoteWindowFixture.h"
#include "common/widgets/MdiChild.h"
#include "controls/DateControls.h"
#include "controls/HCTerm.h"
#include "money/CashBookStore.h"
#include "money/FrmRecv_sel.h"
#include "money/FrmSlip_bill_dc.h"
#include "money/FrmSlip_inout.h"
#include "money/FrmSlip_recv.h"
#include "money/ReceiptStore.h"
#include "shell/Fonts.h"

namespace {
// Puts a window in the screen's corner, waits until it is exposed and saves that part of the
// screen as a PNG, frame included; the answer is false if the window does not appear or the file
// cannot be written. The tests below take their file names from the environment and skip without
// one. They fill the books first, then open a window on them and take the picture; the last test
// renders an MDI area itself instead of reading the screen.
bool grab(QWidget* w, const QString& file) {
    w->move(0, 0);
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return false;
    w->repaint();  // painted and sent to the screen before the picture is taken
    const QRect f = w->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, f.x(), f.y(), f.width(), f.height())
        .save(file, "PNG");
}
}  // namespace

TEST_F(MoneyWindowTest, ScreenshotOfTheReceiptWindowAndList) {
    const QString slipFile = qEnvironmentVariable("ZORIM_SCREENSHOT_RECV");
    const QString listFile = qEnvironmentVariable("ZORIM_SCREENSHOT_RECVLIST");
    // Skips only when both names are missing; with one of them set, just that picture is taken.
    if (slipFile.isEmpty() && listFile.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_RECV not set";
    installKoreanFontSubstitutes();
    addNote(QStringLiteral("가나12345678"), 1, 120000);
    // The receipts and the list's range use the same day, so all three rows fall within the list.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The amounts are written as 50000.0 because the tuples of a braced list must all have the
    // same type; a plain 50000 would make an int tuple and not compile.
    for (const auto& [cust, amount, type, note] :
         {std::tuple{"B00001", 50000.0, 1, ""}, std::tuple{"B00002", 30000.0, 1, ""},
          std::tuple{"B00001", 120000.0, 2, "가나12345678"}}) {
        ReceiptRecord r = entry(1, QString::fromLatin1(cust), amount, type, QString::fromUtf8(note), today);
        r.bigo = QStringLiteral("3월분 결제");
        ASSERT_TRUE(ReceiptStore(mainDb()).save(r, 1));
    }
    if (!slipFile.isEmpty()) {
        FrmSlip_recv w;
        // The highest code is the receipt saved last, the one of 120000 paid with the note.
        w.SetFormMode(2, 1, QString::number(count(QStringLiteral("SELECT MAX(code) FROM receive"))));
        ASSERT_TRUE(grab(&w, slipFile));
    }
    if (!listFile.isEmpty()) {
        FrmRecv_sel list;
        list.FindRecords(1, today, today, QString(), QString(), false);
        ASSERT_TRUE(grab(&list, listFile));
    }
}

TEST_F(MoneyWindowTest, ScreenshotOfTheCashBook) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT_CASHBOOK");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_CASHBOOK not set";
    installKoreanFontSubstitutes();
    mainDb().exec(QStringLiteral("UPDATE office SET compname = '본점' WHERE code = 1"));
    mainDb().exec(
        QStringLiteral("INSERT INTO bankbook (code, ocode, bkname, name, number, hidden)"
                       " VALUES (1, 1, '국민', '운영자금', '123-45-678', 0)"));
    // The first row is dated before the range queried below, 2026-03-01 to 2026-03-31; the other
    // six lie within it.
    const struct {
        const char* date;
        const char* account;
        const char* detail;
        int kind;
        double income, outlay;
    } rows[] = {{"2026-02-27", "잡수입", "이월분", 1, 350000, 0},
                {"2026-03-02", "식대", "점심 (영업부 4명)", 1, 0, 36000},
                {"2026-03-02", "교통비", "거래처 방문 택시", 1, 0, 12800},
                {"2026-03-03", "이자수입", "보통예금 이자", 2, 4210, 0},
                {"2026-03-05", "소모품비", "복사용지 10박스", 2, 0, 42000},
                {"2026-03-05", "식대", "야근 식대", 1, 0, 24000},
                {"2026-03-09", "잡수입", "고철 매각", 1, 18000, 0}};
    for (const auto& r : rows) {
        CashBookRecord c;
        c.sdate = QString::fromLatin1(r.date);
        // The Korean texts are UTF-8 and would be garbled by fromLatin1, which is enough for the
        // plain ASCII dates.
        c.acntname = QString::fromUtf8(r.account);
        c.detail = QString::fromUtf8(r.detail);
        c.ctype = r.kind;
        c.subcode = 1;
        c.income = r.income;
        c.outlay = r.outlay;
        c.regucode = QStringLiteral("00");
        ASSERT_TRUE(CashBookStore(mainDb()).insert(c));
    }
    // Drops the messages gathered while the rows were stored, before the window opens.
    rec.clear();
    FrmSlip_inout w;
    w.resize(1020, 560);
    w.move(0, 0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // QuerySheet takes no arguments, so the range has to be in the date fields before it is
    // called.
    w.hmDate->setText1(QStringLiteral("2026-03-01"));
    w.hmDate->setText2(QStringLiteral("2026-03-31"));
    w.QuerySheet();
    ASSERT_TRUE(grab(&w, file));
}

TEST_F(NoteWindowTest, ScreenshotOfTheDiscountWindow) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT_BILLDC");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_BILLDC not set";
    installKoreanFontSubstitutes();
    // The dates of the three notes lie within the June range set in the window below.
    addHeld(QStringLiteral("가나12345678"), 10000000, QStringLiteral("2026-06-30"));
    addHeld(QStringLiteral("다라55501234"), 3500000, QStringLiteral("2026-06-20"));
    addHeld(QStringLiteral("마바00077"), 1200000, QStringLiteral("2026-06-25"));
    // Stored before the window is built, so that the rate and the bank are in place whenever it
    // reads them.
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("어음할인_할인율"), QStringLiteral("12"));
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("어음할인_할인은행"),
                QStringLiteral("국민은행 역삼지점"));
    FrmSlip_bill_dc w;
    w.hmDate->setText1(QStringLiteral("2026-06-01"));
    w.hmDate->setText2(QStringLiteral("2026-06-30"));
    w.hdField[0]->setText(QStringLiteral("2026-05-31"));
    ASSERT_TRUE(grab(&w, file));  // shown first, so that the query fills a visible grid
    click(w.btnQuery);
    clickCell(*w.spList, 1, 1);
    clickCell(*w.spList, 1, 3);
    // Writes to the same file as the first grab, so the picture that remains is the one with the
    // queried grid.
    ASSERT_TRUE(grab(&w, file));
}

// The receipt window in the main window's area at its own size, with a note chosen, to the file
// named by ZORIM_SCREENSHOT_RECVNOTE.
TEST_F(MoneyWindowTest, ScreenshotOfTheReceiptWindowWithANote) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT_RECVNOTE");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_RECVNOTE not set";
    installKoreanFontSubstitutes();
    QMdiArea area;
    area.resize(900, 600);
    // Made with new because the MDI sub-window takes ownership of the widget inside it; a window
    // on the stack would be destroyed twice.
    auto* w = new FrmSlip_recv;
    w->SetFormMode(1, 1, QStringLiteral("B00001"));
    QMdiSubWindow* frame = addMdiChild(&area, w);
    frame->move(0, 0);
    area.show();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Lets pending layout and show events run before the key press, so that the combo box is in
    // its final state.
    QApplication::processEvents();
    w->cmbCashType->setFocus();
    // One step down from the first entry, cash, selects the note entry just as a user would, so
    // the window reacts to the choice.
    QTest::keyClick(w->cmbCashType, Qt::Key_Down);  // 어음
    QApplication::processEvents();
    area.repaint();
    // QWidget::grab paints the area and its children into a pixmap, so other windows on the screen
    // cannot get into the picture.
    ASSERT_TRUE(area.grab().save(file, "PNG"));
}
