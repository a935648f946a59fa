// The control the keys move the focus to is marked, as one reached with Tab: the check boxes,
// combos and buttons of the receipt window and of the received notes' list, drawn before and
// after, by Enter and arrows and after the note look-up and the receipt list the keys open.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "MoneyReportFixture.h"
#include "controls/DateBox.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "money/FrmRecv_sel.h"
#include "money/FrmSlip_recv.h"
#include "reports/money/FrmRPT_billnote.h"
#include "support/ModalAnswer.h"

namespace {
struct Case {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    // the box the key leaves and the control it reaches, after what the path needs
    std::function<std::pair<QWidget*, QWidget*>(QWidget*)> path;
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    bool opensReceiptList = false;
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
        {"입금전표 a note found by Enter to 저장", receiptWindow,
         [](QWidget* f) {
             auto* w = static_cast<FrmSlip_recv*>(f);
             // a note chosen in the settlement list, which lays the window out as it is left
             w->cmbCashType->setFocus(Qt::TabFocusReason);
             (void)QTest::qWaitFor([w] { return w->cmbCashType->hasFocus(); }, kModalTimeoutMs);
             w->cmbCashType->setCurrentIndex(w->cmbCashType->findData(2));
             QTest::keyClick(w->cmbCashType, Qt::Key_Return);
             (void)QTest::qWaitFor([w] { return w->htNote->isVisible(); }, kModalTimeoutMs);
             w->htNote->setText(QStringLiteral("가100%"));
             return std::pair<QWidget*, QWidget*>{w->htNote->txtBox(), w->btnSave};
         },
         Qt::Key_Return},
        {"입금전표 입금검색 closed to its button", receiptWindow,
         [](QWidget* f) {
             auto* w = static_cast<FrmSlip_recv*>(f);
             return std::pair<QWidget*, QWidget*>{w->fbCust->txtName(), w->btnListRecv};
         },
         Qt::Key_F, Qt::AltModifier, true},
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
        if (c.opensReceiptList) {
            // closed without a choice
            ModalAnswer list = answerNextModal<FrmRecv_sel>([](FrmRecv_sel* d) { d->reject(); });
            QTest::keyClick(from, c.key, c.mods);
            list.wait();
            // the window manager gives the window back its activation
            ASSERT_TRUE(showActive(w.get()));
        } else {
            QTest::keyClick(from, c.key, c.mods);
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [to = to] { return to->hasFocus() || to->isAncestorOf(QApplication::focusWidget()); },
            kModalTimeoutMs));
        EXPECT_NE(to->grab().toImage(), unmarked) << "no focus mark";
        w.reset();
    }
}
