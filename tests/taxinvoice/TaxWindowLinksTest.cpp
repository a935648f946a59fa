// The issuing window in the program: its menu entry, its strips at the design size, and the open
// slip window that shows the marks of invoices made or deleted.
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/DateControls.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "shell/FrmMain.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"
#include "slips/edit/SlipColumns.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"
#include "taxinvoice/issue/TaxInvoiceWindows.h"

using tax::Col;

namespace {
// Checks the issuing window together with the windows around it: the main window's menu, the
// layout of its own strips, and a slip window that is open at the same time. The slip tests open
// the slip first, find its row by sale number, and then expect the tax columns to change without
// reloading the slip by hand. Window registrations are global to the program, so the tests that
// register the issuing window take it out again at the end.
int slipRowOf(SpreadGrid& g, const QString& code) {
    // The last row of the grid is left out of the search. Rows count from 1, so 0 can mean not
    // found, and callers assert a row above 0 before using it.
    for (int r = 1; r < g.maxRows(); ++r)
        if (g.getText(FrmSlip_sale::COL_SALENO, r).trimmed() == code) return r;
    return 0;
}
}  // namespace

TEST_F(TaxWindowTest, TheMenuEntryOpensTheWindowAndReopensItWhenItServesDirectInvoices) {
    registerTaxInvoiceWindows();
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuTax(0)"));
    // QPointer turns null when the window is destroyed, which lets the test see later that the
    // first window is really gone and not just hidden.
    QPointer<QWidget> first = m.loadedWindow(QStringLiteral("FrmPrn_tax"));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(qobject_cast<FrmPrn_tax*>(first.data()), nullptr);
    EXPECT_EQ(first->windowTitle(), "세금계산서 발행");
    m.runCommand(QStringLiteral("mnuTax(0)"));
    EXPECT_EQ(m.loadedWindow(QStringLiteral("FrmPrn_tax")), first.data());  // brought to the front
    // The mode is set through the Qt property by name, and the next line reads it back through the
    // typed accessor to show that both reach the same value.
    first->setProperty("m_iImmdMode", 1);
    EXPECT_EQ(qobject_cast<FrmPrn_tax*>(first.data())->immdMode(), 1);
    m.runCommand(QStringLiteral("mnuTax(0)"));
    // A window released with deleteLater() lives until its deferred delete event is delivered;
    // without this line the check for null could come too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(m.loadedWindow(QStringLiteral("FrmPrn_tax")), nullptr);
    // The window opened in its place starts in mode 0, so the direct mode does not carry over.
    EXPECT_EQ(m.loadedWindow(QStringLiteral("FrmPrn_tax"))->property("m_iImmdMode").toInt(), 0);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    QApplication::processEvents();
    windowRegistry().unregister(QStringLiteral("FrmPrn_tax"));
}

TEST_F(TaxWindowTest, AtTheDesignSizeNoControlOfTheStripsOverlapsOrIsCut) {
    appState().options.useConstructionSites.set(true);
    open();
    // A strip that needs more than 1020 pixels would push the window wider than its design size,
    // so this is checked before the size itself.
    for (QFrame* strip : {w->pnlTop, w->pnlOptions, w->pnlTop2})
        EXPECT_LE(strip->minimumSizeHint().width(), 1020) << strip->objectName().toStdString();
    ASSERT_EQ(w->size(), QSize(1020, 613));
    // Gives a control's rectangle in window coordinates, so that its right edge can be held
    // against the window's width.
    const auto box = [this](const QWidget* c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
    for (QFrame* strip : {w->pnlTop, w->pnlOptions, w->pnlTop2}) {
        QList<QWidget*> shown;
        for (QWidget* c : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible()) shown << c;
        // Once sorted by left edge, neighbours on screen are neighbours in the list, and comparing
        // each control with the one before it is enough to find an overlap in a single row.
        std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        ASSERT_FALSE(shown.isEmpty());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const std::string name = shown[i]->objectName().toStdString() + " " + std::to_string(i);
            EXPECT_LE(box(shown[i]).right(), w->width()) << name;
            if (i > 0) EXPECT_FALSE(box(shown[i - 1]).intersects(box(shown[i]))) << name;
            // Labels and buttons have a text that is cut when they are narrower than their size
            // hint; other controls are only checked for place and overlap.
            if (qobject_cast<QLabel*>(shown[i]) || qobject_cast<QAbstractButton*>(shown[i]))
                EXPECT_GE(shown[i]->width(), shown[i]->sizeHint().width()) << name;
        }
    }
    // These are checked by name as well, because the loop above looks only at direct children of
    // the strips.
    for (QRadioButton* b : w->optPrnType) EXPECT_GE(b->width(), b->sizeHint().width());
    EXPECT_GE(w->chk0Skip->width(), w->chk0Skip->sizeHint().width());
}

TEST_F(TaxWindowTest, TheOpenSlipWindowShowsTheMarksOfInvoicesMadeAndDeleted) {
    registerCustomerWindows();
    registerOfficeWindows();
    registerSlipWindows();
    appState().options.useDeliveryCar.set(false);
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_발행일임의지정"),
                QStringLiteral("2026-03-31"));
    auto slip = std::make_unique<FrmSlip_sale>();
    slip->InitForm(1, QStringLiteral("C00001"), QStringLiteral("가나상사"), QStringLiteral("2026-03-02"),
                   QString());
    slip->show();
    SpreadGrid& sg = *slip->spList;
    const int row = slipRowOf(sg, QStringLiteral("260302000107"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(sg.getText(slipcol::V, row), "");
    open();
    query();
    clickCell(Col::Mark, 2);  // the taxed row of 가나상사
    // The invoices are made by a direct call, so no options dialog appears and no handler is
    // needed.
    ASSERT_TRUE(w->MakeTaxInvoices(1));
    EXPECT_EQ(sg.getText(slipcol::TaxNo, row), "260301000107");
    EXPECT_EQ(sg.getText(slipcol::V, row), "○");
    // The invoice is removed through the store and not through a window, yet the open slip must
    // still clear its number and mark.
    TaxInvoiceStore(mainDb()).remove(QStringLiteral("260301000107"));
    EXPECT_EQ(sg.getText(slipcol::TaxNo, row), "");
    EXPECT_EQ(sg.getText(slipcol::V, row), "");
    slip.reset();
}

TEST_F(TaxWindowTest, TheSlipWindowsLinkOpensTheWindowForItsDayTicksAndIssues) {
    registerCustomerWindows();
    registerOfficeWindows();
    registerSlipWindows();
    appState().options.useDeliveryCar.set(false);
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    std::vector<std::unique_ptr<FrmPrn_tax>> opened;
    // The opener replaces the main window's part: it makes the issuing window, shows it and
    // returns a plain pointer, while the vector keeps ownership.
    registerTaxInvoiceOpener([&] {
        opened.push_back(std::make_unique<FrmPrn_tax>());
        opened.back()->show();
        return opened.back().get();
    });
    auto slip = std::make_unique<FrmSlip_sale>();
    slip->InitForm(1, QStringLiteral("C00001"), QStringLiteral("가나상사"), QStringLiteral("2026-03-02"),
                   QString());
    slip->show();
    ASSERT_TRUE(slip->btnPrnTax->isVisible());
    const int row = slipRowOf(*slip->spList, QStringLiteral("260302000107"));
    ASSERT_GT(row, 0);
    // The active row tells the link which slip is meant, so it is set before the button is
    // clicked.
    slip->spList->setActiveCell(FrmSlip_sale::COL_SALENO, row);
    // The dialog is answered with a fixed issue date and closed by the button that goes on without
    // printing, so no printer is involved.
    auto answer = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) {
        d->chkPrnDateCust->setChecked(true);
        d->hdDate->setText(QStringLiteral("2026-03-31"));
        d->btnIgnorePrint->click();
    });
    QTest::mouseClick(slip->btnPrnTax, Qt::LeftButton);
    // The window must exist as soon as the click returns; the dialog may be answered later, hence
    // the wait only after this check.
    ASSERT_EQ(opened.size(), 1u);
    answer.wait();
    FrmPrn_tax& t = *opened.back();
    // Both ends of the period are joined into one text: from 2026-03-02 to 2026-03-02, the slip's
    // single day.
    EXPECT_EQ(t.hmDate->Text1() + t.hmDate->Text2(), "2026-03-022026-03-02");
    EXPECT_EQ(t.fbCust->code(), "C00001");
    EXPECT_EQ(t.m_sParentForm, "frmslip_sale");
    // the day's one line was ticked and issued; the slip window shows its mark
    EXPECT_EQ(markOf(QStringLiteral("260302000107")), "260302000107");
    EXPECT_EQ(slip->spList->getText(slipcol::V, row), "○");
    slip.reset();
    // The registered opener holds the local vector by reference, so it must not outlive this test.
    windowRegistry().unregister(QStringLiteral("FrmPrn_tax"));
}
