#pragma once
// What the window-manager tests of a run over the customer's open slip window share (a document
// window numbers or issues the lines the slip window shows, and stays the active one): the main
// window's quiet start, the slip window opened and maximised, a watch on the slip window's
// activations during the run, and the checks that the document window kept the front, the focus
// and the next key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QVariant>
#include <optional>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "shell/FrmMain.h"
#include "slips/FrmSlip_sale.h"

// The administrator's menu and a start without the personal menu, reminder, start screen, slip
// column notice or delivery cars.
inline void quietMainWindowDay() {
    appState().loginUserCode = QStringLiteral("00");  // every window of the menu
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림"), QStringLiteral("0"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("시작화면"), QStringLiteral("0"));
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    appState().options.useDeliveryCar.set(false);
}

// The sales slip window of customer C00001 (가나상사) on the date, opened as the other windows
// open it and maximised in the main window; null (with a failure) when it does not open.
inline FrmSlip_sale* openMaximisedSlip(FrmMain& m, const QString& date) {
    const std::optional<QVariant> opened =
        windowRegistry().open(QStringLiteral("OpenSlip"),
                              {QStringLiteral("C00001"), 1, date, QStringLiteral("가나상사"), QString()});
    EXPECT_EQ(opened, std::optional<QVariant>(QVariant(true)));
    auto* slip = qobject_cast<FrmSlip_sale*>(m.loadedWindow(QStringLiteral("FrmSlip_sale")));
    auto* frame = slip ? qobject_cast<QMdiSubWindow*>(slip->parentWidget()) : nullptr;
    EXPECT_NE(frame, nullptr) << "no slip window in the main window";
    if (!frame) return nullptr;
    frame->showMaximized();
    return slip;
}

// The slip row showing the sale of the number, 0 when none does.
inline int slipLineOf(FrmSlip_sale& slip, const QString& saleNo) {
    for (int r = 1; r < slip.spList->maxRows(); ++r)
        if (slip.spList->getText(FrmSlip_sale::COL_SALENO, r).trimmed() == saleNo) return r;
    return 0;
}

// Counts every time a window's MDI frame becomes the active one of its area while the watch is
// kept, and the focus entering that window.
class ActivationWatch : public QObject {
public:
    explicit ActivationWatch(QWidget* form)
        : m_form(form), m_frame(qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        if (m_frame && m_frame->mdiArea())
            connect(m_frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
                if (w && w == m_frame) ++m_activations;
            });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && m_form && (now == m_form || m_form->isAncestorOf(now))) ++m_focusIn;
        });
    }
    int activations() const { return m_activations; }
    int focusEntries() const { return m_focusIn; }

private:
    QPointer<QWidget> m_form;
    QPointer<QMdiSubWindow> m_frame;
    int m_activations = 0;
    int m_focusIn = 0;
};

// Once the main window is active again and every event of the run is handled: the document
// window in front and holding the focus, and its next F5 queries there, opening no receipt from
// the slip window.
inline void expectKeptInFront(FrmMain& m, QWidget* form) {
    QMdiArea* area = m.mdiArea();
    auto* own = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(area->activeSubWindow(), own)
        << (area->activeSubWindow() ? area->activeSubWindow()->windowTitle().toStdString() : "none");
    ASSERT_TRUE(focus && form->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "none");
    QTest::keyClick(focus, Qt::Key_F5);
    EXPECT_EQ(m.loadedWindow(QStringLiteral("FrmSlip_recv")), nullptr);
    EXPECT_EQ(area->activeSubWindow(), own);
}
