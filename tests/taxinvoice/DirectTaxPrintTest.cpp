// The direct invoice window in the main window as the menu opens it: its place, the cursor after
// the customer, and F7 bringing up the issuing window in the direct mode, which lists the day's
// direct invoices of the customer and starts printing them, once however often F7 is pressed.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "DirectTaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "shell/FrmMain.h"
#include "taxinvoice/TaxIssueRow.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

namespace {
struct DirectTaxMainWindowTest : DirectTaxWindowTest {
    std::unique_ptr<FrmMain> m;
    FrmTax_immd* form = nullptr;

    void SetUp() override {
        DirectTaxWindowTest::SetUp();
        saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
        saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_양식종류"), QStringLiteral("0"));
        m = std::make_unique<FrmMain>();
        // the main window registers the program's pickers: the fixture's product picker again
        windowRegistry().registerWindow(wn::ProductPicker, [] { return new DirectProductPicker; });
        m->show();
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
        m->runCommand(QStringLiteral("mnuTax(1)"));
        form = qobject_cast<FrmTax_immd*>(m->loadedWindow(QStringLiteral("FrmTax_immd")));
        ASSERT_NE(form, nullptr);
        settle();
    }
    void TearDown() override {
        closeOpenWindows();
        if (m) m->runCommand(QStringLiteral("mnuAllWinClose"));
        QApplication::processEvents();
        m.reset();
        DirectTaxWindowTest::TearDown();
    }
    QList<QMdiSubWindow*> issuingWindows() const {
        QList<QMdiSubWindow*> out;
        for (QMdiSubWindow* s : m->mdiArea()->subWindowList())
            if (qobject_cast<FrmPrn_tax*>(s->widget())) out << s;
        return out;
    }
};
}  // namespace

TEST_F(DirectTaxMainWindowTest, TheWindowOpensCentredAtTheTopOfTheMainWindowsArea) {
    const QWidget* frame = form->parentWidget();
    const int area = m->mdiArea()->viewport()->width();
    ASSERT_LT(frame->width(), area);
    EXPECT_EQ(frame->y(), 0);
    EXPECT_LE(std::abs(frame->x() + frame->width() / 2 - area / 2), 2) << frame->x() << " of " << area;
}

TEST_F(DirectTaxMainWindowTest, AfterTheCustomerTheCursorIsInTheItemColumn) {
    QLineEdit* name = form->fbCust->txtName();
    QTest::mouseClick(name, Qt::LeftButton);
    typeText(QStringLiteral("가나"));
    QTest::keyClick(name, Qt::Key_Return);
    settle();
    ASSERT_EQ(form->fbCust->code(), "C00001");
    ASSERT_EQ(form->spList->maxRows(), 1);
    EXPECT_EQ(form->spList->activeCol(), int(immdcol::Item));
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == form->spList || form->spList->isAncestorOf(focus))
        << (focus ? focus->objectName().toStdString() : "none");
}

TEST_F(DirectTaxMainWindowTest, F7ShowsTheIssuingWindowWithTheDaysDirectInvoicesAndStartsPrinting) {
    QLineEdit* name = form->fbCust->txtName();
    QTest::mouseClick(name, Qt::LeftButton);
    typeText(QStringLiteral("가나"));
    QTest::keyClick(name, Qt::Key_Return);
    settle();
    ASSERT_EQ(form->fbCust->code(), "C00001");
    // the first line stores the invoice
    SpreadGrid& g = *form->spList;
    g.setActiveCell(immdcol::Item, g.maxRows());
    settle();
    if (!g.isEditing()) g.startEdit();
    auto* editor = qobject_cast<QLineEdit*>(g.indexWidget(g.currentIndex()));
    ASSERT_NE(editor, nullptr);
    for (QChar c : QStringLiteral("콜라")) {
        QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    const QString code = form->code();
    ASSERT_FALSE(code.isEmpty());
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        // the print starts with the options dialog, closed here without printing
        bool listed = false;
        auto options = answerNextModal<FrmPrn_taxopt>([&](FrmPrn_taxopt* d) {
            auto* prn = qobject_cast<FrmPrn_tax*>(m->loadedWindow(QStringLiteral("FrmPrn_tax")));
            listed = prn && prn->isVisible() && prn->spList->maxRows() >= 1 &&
                     prn->spList->getText(tax::col(tax::Col::InvoiceCode), 1) == code;
            d->btnClose->click();
        });
        // back in the direct invoice window, as the user clicks it
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
        m->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        form->spList->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->spList->hasFocus(); }, kModalTimeoutMs));
        QTest::keyClick(form->spList, Qt::Key_F7);
        ASSERT_TRUE(options.wait());
        EXPECT_TRUE(listed);
        auto* prn = qobject_cast<FrmPrn_tax*>(m->loadedWindow(QStringLiteral("FrmPrn_tax")));
        ASSERT_NE(prn, nullptr);
        EXPECT_TRUE(prn->isVisible());
        EXPECT_EQ(prn->immdMode(), 1);
        EXPECT_TRUE(prn->chkRePrn->isChecked());
        EXPECT_EQ(prn->fbCust->code(), "C00001");
        EXPECT_EQ(prn->hmDate->Text1(), form->hdIssue->text());
        // one issuing window in the window list, however often F7 was pressed
        EXPECT_EQ(issuingWindows().size(), 1);
        settle();
    }
}
