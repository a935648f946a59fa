// The program's shortcuts with the focus in each kind of box, under a real X server with a window
// manager (whose key bindings give a box keys of its own, Ctrl+E the end of the line): the menu's
// Ctrl keys and the slip's F-keys open their window, as they do from a control that is no box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "AdminDayWm.h"
#include "FrontWindow.h"
#include "controls/DateBox.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "shell/FrmMain.h"
#include "support/GridTyping.h"
#include "support/ModalAnswer.h"
#include "support/StaysActiveDay.h"

namespace {

QString windowText(QWidget* w) {
    return w ? w->objectName() + QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"')
             : QStringLiteral("(none)");
}

QString boxText(QWidget* box) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) return memo->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
    return box->property("text").toString();
}

struct Key {
    const char* name;
    QKeySequence keys;
    bool slipKey;  // a key of the slip window: only its own boxes
};

struct Box {
    const char* kind;
    bool inSlip;
    // opens the box's window over the slip window and returns the box, the focus in it
    std::function<QWidget*(FrmMain&, FrmSlip_sale*)> focus;
};

QWidget* focusedBox(QWidget* box) {
    if (!box) return nullptr;
    box->setFocus(Qt::OtherFocusReason);  // as a click: no list dropped
    return QTest::qWaitFor([box] { return box->hasFocus(); }, 5000) ? box : nullptr;
}

// A window of the slip's customer beside the slip: the customer's memo.
QWidget* memoBox(FrmMain& m, FrmSlip_sale* slip) {
    QTest::mouseClick(slip->btnMemo, Qt::LeftButton);
    QWidget* memo = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            memo = frontOf(m);
            return memo && memo->objectName() == QLatin1String("FrmCust_memo");
        },
        5000);
    return memo ? focusedBox(memo->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))) : nullptr;
}

// The period of the customer ledger, opened from the menu.
QWidget* dateBox(FrmMain& m, FrmSlip_sale*) {
    m.runCommand(QStringLiteral("mnuSLedger"));
    QWidget* ledger = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            ledger = frontOf(m);
            return ledger && ledger->objectName() == QLatin1String("FrmRPT_ledger");
        },
        5000);
    return ledger ? focusedBox(ledger->findChild<DateBox*>()) : nullptr;
}

// A cell of the new line, its editor open.
QWidget* gridEditor(FrmMain&, FrmSlip_sale* slip) {
    SpreadGrid& g = *slip->spList;
    g.setFocus();
    g.setActiveCell(slipcol::Memo, g.maxRows());
    g.startEdit();
    QWidget* editor = nullptr;
    (void)QTest::qWaitFor([&] { return (editor = lineEditorOf(g)) != nullptr; }, 5000);
    return editor ? focusedBox(editor) : nullptr;
}

}  // namespace

struct ShortcutsOverBoxesWmTest : AdminDayWmTest<> {
    void SetUp() override {
        AdminDayWmTest<>::SetUp();
        quietMainWindowDay();
        mainDb().exec(
            "INSERT INTO customer (code, compname, compalias, ocode, part, hidden) VALUES "
            "('C00001', '가나상사', '가나', 1, 1, 0)");
    }
    // Over the customer's slip window, the focus in the box (on a button of the slip when none):
    // the keys typed, then the window in front once it is another than the box's (a dialog
    // answered by closing it); empty with failed saying why when none came.
    QString press(FrmMain& m, const Key& k, const Box* box, std::string& failed) {
        FrmSlip_sale* slip = openMaximisedSlip(m, QStringLiteral("2026-03-10"));
        if (!slip) return failed = "no slip window", QString();
        QPointer<QWidget> target = box ? box->focus(m, slip) : focusedBox(slip->btnRefresh);
        if (!target) return failed = "the box takes no focus", QString();
        QPointer<QWidget> before = frontOf(m);
        QString front;
        {
            ModalAnswer dialog = answerModalIfShown<QWidget>([&](QWidget* d) {
                front = windowText(d);
                closeOpenWindows();
            });
            QTest::keySequence(m.windowHandle(), k.keys);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        if (front.isEmpty() && QTest::qWaitFor(
                                   [&] {
                                       QWidget* now = frontOf(m);
                                       return now && (before.isNull() || now != before);
                                   },
                                   5000))
            front = windowText(frontOf(m));
        if (front.isEmpty()) failed = "the box's window stayed in front";
        // typed on after the key: for the window in front, not the box
        for (int i = 0; i < 2; ++i) QTest::keyClick(m.windowHandle(), Qt::Key_7);
        if (target && boxText(target).contains(QStringLiteral("77"))) failed += "; 77 went to the box";
        m.runCommand(QStringLiteral("mnuAllWinClose"));
        QApplication::processEvents();
        return front;
    }
};

TEST_F(ShortcutsOverBoxesWmTest, TheProgramsShortcutsOpenTheirWindowFromEveryKindOfBox) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    const Key keys[] = {
        {"Ctrl+B 매입전표", QKeySequence(Qt::CTRL | Qt::Key_B), false},
        {"Ctrl+S 매출전표", QKeySequence(Qt::CTRL | Qt::Key_S), false},
        {"Ctrl+E 견적서", QKeySequence(Qt::CTRL | Qt::Key_E), false},
        {"Ctrl+R 입금전표", QKeySequence(Qt::CTRL | Qt::Key_R), false},
        {"Ctrl+P 출금전표", QKeySequence(Qt::CTRL | Qt::Key_P), false},
        {"Ctrl+G 거래명세표", QKeySequence(Qt::CTRL | Qt::Key_G), false},
        {"Ctrl+T 세금계산서", QKeySequence(Qt::CTRL | Qt::Key_T), false},
        {"F8 거래 내역", QKeySequence(Qt::Key_F8), true},
        {"F6 반품 내역", QKeySequence(Qt::Key_F6), true},
    };
    const Box boxes[] = {
        {"line edit (비고)", true, [](FrmMain&, FrmSlip_sale* s) { return focusedBox(s->txtMemo); }},
        {"code box (거래처)", true,
         [](FrmMain&, FrmSlip_sale* s) { return focusedBox(s->fbCust->txtName()); }},
        {"combo (창고)", true,
         [](FrmMain&, FrmSlip_sale* s) { return focusedBox(s->hcmbSHouse->cmbMain()); }},
        {"grid editor (적요)", true, gridEditor},
        {"date box (원장 기간)", false, dateBox},
        {"memo (거래처 메모)", false, memoBox},
    };
    int rows = 0;
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        std::string failed;
        // what the key opens from a button of the slip, which takes no keys of its own
        const QString opens = press(m, k, nullptr, failed);
        ASSERT_EQ(failed, std::string()) << "from a button";
        for (const Box& b : boxes) {
            if (k.slipKey && !b.inSlip) continue;
            SCOPED_TRACE(b.kind);
            failed.clear();
            const QString front = press(m, k, &b, failed);
            EXPECT_EQ(failed, std::string());
            EXPECT_EQ(front.toStdString(), opens.toStdString());
            ++rows;
        }
    }
    EXPECT_EQ(rows, 7 * 6 + 2 * 4);
}
