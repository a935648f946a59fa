// Saves pictures of the receipt window and the receipt list to the files named by
// ZORIM_SCREENSHOT_RECV and ZORIM_SCREENSHOT_RECVLIST (run under Xvfb with QT_QPA_PLATFORM=xcb);
// skipped without them.
#include <QScreen>

#include "MoneyWindowFixture.h"
#include "money/FrmRecv_sel.h"
#include "money/FrmSlip_recv.h"
#include "money/ReceiptStore.h"
#include "shell/Fonts.h"

namespace {
bool grab(QWidget* w, const QString& file) {
    w->move(0, 0);
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return false;
    w->repaint();  // painted and sent to the screen before the picture is taken
    const QRect f = w->frameGeometry();
    return QGuiApplication::primaryScreen()->grabWindow(0, f.x(), f.y(), f.width(), f.height()).save(file, "PNG");
}
}  // namespace

TEST_F(MoneyWindowTest, ScreenshotOfTheReceiptWindowAndList) {
    const QString slipFile = qEnvironmentVariable("ZORIM_SCREENSHOT_RECV");
    const QString listFile = qEnvironmentVariable("ZORIM_SCREENSHOT_RECVLIST");
    if (slipFile.isEmpty() && listFile.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_RECV not set";
    installKoreanFontSubstitutes();
    addNote(QStringLiteral("가나12345678"), 1, 120000);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    for (const auto& [cust, amount, type, note] :
         {std::tuple{"B00001", 50000.0, 1, ""}, std::tuple{"B00002", 30000.0, 1, ""},
          std::tuple{"B00001", 120000.0, 2, "가나12345678"}}) {
        ReceiptRecord r = entry(1, QString::fromLatin1(cust), amount, type, QString::fromUtf8(note), today);
        r.bigo = QStringLiteral("3월분 결제");
        ASSERT_TRUE(ReceiptStore(mainDb()).save(r, 1));
    }
    if (!slipFile.isEmpty()) {
        FrmSlip_recv w;
        w.SetFormMode(2, 1, QString::number(count(QStringLiteral("SELECT MAX(code) FROM receive"))));
        ASSERT_TRUE(grab(&w, slipFile));
    }
    if (!listFile.isEmpty()) {
        FrmRecv_sel list;
        list.FindRecords(1, today, today, QString(), QString(), false);
        ASSERT_TRUE(grab(&list, listFile));
    }
}
