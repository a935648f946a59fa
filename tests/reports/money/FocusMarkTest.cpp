// The control the keys move the focus to is marked, as one reached with Tab: the check boxes and
// combos of the receipt window and of the received notes' list, drawn before and after.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "MoneyReportFixture.h"
#include "controls/DateBox.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "money/FrmSlip_recv.h"
#include "reports/money/FrmRPT_billnote.h"

namespace {
struct Case {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    // the box the key leaves and the control it reaches
    std::function<std::pair<QWidget*, QWidget*>(QWidget*)> path;
    Qt::Key key;
};

std::unique_ptr<QWidget> receiptWindow() {
    auto w = std::make_unique<FrmSlip_recv>();
    initReceiptWindow(w.get(), 1, 1, QString());
    return w;
}
}  // namespace

TEST_F(MoneyReportTest, TheControlTheKeysMoveToIsMarked) {
    const Case cases[] = {
        {"입금전표 date to the check box", receiptWindow,
         [](QWidget* f) {
             auto* w = static_cast<FrmSlip_recv*>(f);
             return std::pair<QWidget*, QWidget*>{w->hdDate->meDate(), w->chkBaseDay};
         },
         Qt::Key_Return},
        {"받을어음 현황 note number to the date kind", [] { return std::make_unique<FrmRPT_billnote>(); },
         [](QWidget* f) {
             auto* w = static_cast<FrmRPT_billnote*>(f);
             return std::pair<QWidget*, QWidget*>{w->htNoteNo->txtBox(), w->cboDateType};
         },
         Qt::Key_Return},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QWidget> w = c.make();
        ASSERT_TRUE(showActive(w.get()));
        const auto [from, to] = c.path(w.get());
        from->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([from = from] { return from->hasFocus(); }, kModalTimeoutMs));
        const QImage unmarked = to->grab().toImage();
        QTest::keyClick(from, c.key);
        ASSERT_TRUE(to->hasFocus() || to->isAncestorOf(QApplication::focusWidget()));
        EXPECT_NE(to->grab().toImage(), unmarked) << "no focus mark";
        w.reset();
    }
}
