// Enter moves on as Tab does, in the windows the menu opens as a person meets them: from a
// check box (in windows on the window base and in plain ones), from the label size's boxes,
// and along the new-customer dialog's and the receipt window's fields in their order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <memory>

#include "AdminDay.h"
#include "FrontWindow.h"
#include "master/customers/FrmCust_DM.h"
#include "print/engine/setup/LabelSizeBoxes.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/StaysActiveDay.h"

namespace {

// The named control holding the focus: the own control a box is part of, else the box itself.
QString focusName(QWidget* window) {
    QString name;
    for (QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget()) {
        for (const char* own : {"HCText", "ucFindBox", "HCCombo", "DateControlBase", "HCTerm", "HCLimit"})
            if (w->inherits(own)) return w->objectName();
        if (name.isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) name = w->objectName();
    }
    return QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget())
               ? name
               : QStringLiteral("(outside the window)");
}

QWidget* checkBox(QWidget* window, const char* caption) {
    for (QCheckBox* c : window->findChildren<QCheckBox*>())
        if (c->text().remove(QLatin1Char('&')) == QString::fromUtf8(caption)) return c;
    return nullptr;
}

// The names the focus goes through, key by key, from the control.
QStringList walk(QWidget* window, QWidget* from, Qt::Key key, int steps) {
    QStringList names;
    from->setFocus(Qt::OtherFocusReason);
    if (!QTest::qWaitFor(
            [from] { return from->hasFocus() || from->isAncestorOf(QApplication::focusWidget()); },
            kModalTimeoutMs))
        return {QStringLiteral("(the start takes no focus: %1)").arg(focusName(window))};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
        // a list that drops as its combo is reached
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        names << focusName(window);
    }
    return names;
}

struct Case {
    const char* what;
    const char* menu;  // the entry that opens the window; empty: the window made by open
    std::function<QWidget*(QWidget*)> start;
    int steps = 1;
    // the order the window gives (object names); empty: as Tab goes
    QStringList order = {};
    bool asTab = true;  // Enter goes where Tab goes
};

}  // namespace

struct EnterMovesOnTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override {
        openAdminDay(folder);
        quietMainWindowDay();
    }
    void TearDown() override { mainDb().close(); }

    // The walk by Enter equals the walk by Tab (and the window's order where one is given).
    void compareWalks(QWidget* window, const Case& c) {
        QWidget* from = c.start(window);
        ASSERT_NE(from, nullptr) << "no start control";
        const QStringList byTab = walk(window, from, Qt::Key_Tab, c.steps);
        const QStringList byEnter = walk(window, from, Qt::Key_Return, c.steps);
        if (c.asTab)
            EXPECT_EQ(byEnter.join(QLatin1Char(' ')).toStdString(),
                      byTab.join(QLatin1Char(' ')).toStdString());
        if (!c.order.isEmpty())
            EXPECT_EQ(byEnter.join(QLatin1Char(' ')).toStdString(),
                      c.order.join(QLatin1Char(' ')).toStdString());
        EXPECT_NE(byTab.value(0), from->objectName()) << "Tab moves nowhere";
    }
};

TEST_F(EnterMovesOnTest, EnterOnACheckBoxMovesOnAsTabInEveryWindow) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    auto box = [](const char* caption) { return [caption](QWidget* w) { return checkBox(w, caption); }; };
    const Case cases[] = {
        {"기초재고 관리 현재고 보기", "mnuInvnBase", box("현재고 보기")},
        {"기초재고 관리 수정시 묻기", "mnuInvnBase", box("수정시 묻기")},
        {"기초재고 관리 검색제한", "mnuInvnBase", box("검색제한(TOP행수):")},
        {"미수금 현황 연락처 숨김", "mnuNonDeposite", box("연락처 숨김")},
        {"미불금 현황 연락처 숨김", "mnuNonPay", box("연락처 숨김")},
        {"최종 재고현황 비재고 포함", "mnuStockCur", box("비재고 포함(B)")},
        {"수불 현황 매입단가 부가세 제외", "mnuSubulList", box("매입단가 부가세 제외")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // a notice a window shows as it opens, closed
            auto opening = answerModalIfShown<QWidget>([](QWidget*) { closeOpenWindows(); });
            m.runCommand(QString::fromLatin1(c.menu));
        }
        QWidget* w = frontOf(m);
        ASSERT_NE(w, nullptr);
        compareWalks(w, c);
        m.runCommand(QStringLiteral("mnuAllWinClose"));
        QApplication::processEvents();
    }
}

// "거래처 DM발송": Enter in the label's width box saves it and moves on to the height, so that
// the height typed next does not overwrite the width.
TEST_F(EnterMovesOnTest, EnterInTheLabelSizeSavesItAndMovesOn) {
    auto dm = std::make_unique<FrmCust_DM>();
    dm->show();
    dm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dm.get()));
    QLineEdit* width = dm->labelSize->txtLabelW;
    compareWalks(dm.get(),
                 {"가로", "", [width](QWidget*) { return width; }, 1, {QStringLiteral("txtLabelH")}});
    width->setFocus(Qt::MouseFocusReason);
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("75"));
    QTest::keyClick(width, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("44"));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("바코드라벨_가로")).toStdString(), "75");
    EXPECT_EQ(width->text().toStdString(), "75");
    EXPECT_EQ(dm->labelSize->txtLabelH->text().toStdString(), "44");
}

TEST_F(EnterMovesOnTest, TheNewCustomerDialogAndTheReceiptWindowGoInTheirOrder) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    auto named = [](const char* name) {
        return [name](QWidget* w) -> QWidget* {
            QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
            // a text control: its box
            auto* box = c && c->inherits("HCText") ? c->findChild<QLineEdit*>() : nullptr;
            return box ? box : c;
        };
    };
    bool shown = false;
    {
        auto opening = answerModalIfShown<QWidget>([](QWidget*) { closeOpenWindows(); });
        m.runCommand(QStringLiteral("mnuBuyer"));
    }
    {
        // 추가 F2 of the customer list
        auto dialog = answerModalIfShown<QWidget>([&](QWidget* d) {
            shown = true;
            // by the columns, top to bottom; Enter in the empty postal code goes to the person in
            // charge, and in the invoice's mobile number to 저장
            compareWalks(
                d, {"거래처 신규입력", "", named("cmbField"), 21,
                    QStringList{"htField(1)", "htField(16)", "htField(2)",  "htField(3)",  "htField(4)",
                                "htField(5)", "cmbVATType",  "htField(6)",  "htField(23)", "htField(13)",
                                "htField(7)", "htField(8)",  "htField(10)", "fbUser",      "htField(18)",
                                "hdField(0)", "cmbMiSu",     "htField(24)", "htField(26)", "htField(27)",
                                "btnSave"},
                    false});
            closeOpenWindows();
        });
        QTest::keyClick(m.windowHandle(), Qt::Key_F2);
    }
    EXPECT_TRUE(shown);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    m.runCommand(QStringLiteral("mnuDeposite"));
    QWidget* recv = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (recv = frontOf(m)) && recv->objectName() == QLatin1String("FrmSlip_recv"); },
        kModalTimeoutMs));
    auto* kind = recv->findChild<QComboBox*>(QStringLiteral("cmbCashType"));
    ASSERT_NE(kind, nullptr);
    kind->setFocus(Qt::OtherFocusReason);
    kind->setCurrentIndex(kind->findData(2));
    QTest::keyClick(kind, Qt::Key_Return);
    // the window laid out for the note, once the list is left
    auto* note = recv->findChild<QWidget*>(QStringLiteral("htField(6)"));
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([note] { return note->isVisible(); }, kModalTimeoutMs));
    QApplication::processEvents();
    // from the amount by the fields and their "건너뜀" to the note number (its Enter looks the note up)
    compareWalks(recv, {"입금전표 어음", "", named("htField(2)"), 5,
                        QStringList{"chkSkip(0)", "chkSkip(1)", "htField(13)", "chkSkip(2)", "htField(6)"}});
}
