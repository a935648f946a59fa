// The detail list as a person uses it: each filter, subtotals and totals, the card toggle, the
// source windows, the office filter per user and option, print and export.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "TaxListFixture.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "shell/FrmMain.h"
#include "support/GridMouse.h"
#include "support/ModalAnswer.h"
#include "taxinvoice/detail/FrmTax_list.h"
#include "taxinvoice/detail/TaxDetailWindows.h"
#include "taxinvoice/direct/DirectTaxWindows.h"
#include "taxinvoice/direct/FrmTax_immd.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/TaxInvoiceWindows.h"
#include "taxinvoice/purchase/FrmTax_buy.h"
#include "taxinvoice/purchase/PurchaseTaxGrid.h"
#include "taxinvoice/purchase/PurchaseTaxWindows.h"

using namespace listcol;

namespace {
// Runs FrmTax_list against the invoices of the shared fixture, mostly through keys, double clicks
// and filter changes, and reads the results from grid, database, PDF or workbook. open() sets
// March 2026 but does not query; query() presses F5, and changing a filter combo also reloads the
// list. Grid rows are invoice lines, with subtotal and total rows between and after them, so
// codes() reduces them to invoices and rowOf() finds an invoice's first line. Registry, login
// data, options and export hooks are shared by the program, so what a test changes there can reach
// the next one.
struct TaxListWindowTest : TaxListTest {
    std::unique_ptr<FrmTax_list> w;
    QStringList opened;
    void SetUp() override {
        TaxListTest::SetUp();
        invoices();
        setExcelExportOpener([this](const QString& f) { opened << f; });
        // Each call returns a time one second later than the last, starting at 12:00:00, so
        // repeated exports in one test see different times. The counter lives in the lambda, hence
        // mutable.
        setExcelExportClock(
            [n = 0]() mutable { return QDateTime(QDate(2026, 3, 31), QTime(12, 0)).addSecs(n++); });
    }
    void TearDown() override {
        // Windows are closed before the preview and print state are released, and the export hooks
        // are reset because the opener holds this.
        closeOpenWindows();
        w.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        setExcelExportOpener(nullptr);
        setExcelExportClock(nullptr);
        TaxListTest::TearDown();
    }
    // The window is made active first and the period filled in afterwards. The grid is still empty
    // on return; a test has to query itself.
    void open() {
        w = std::make_unique<FrmTax_list>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    // The invoice codes listed, each once, in order.
    QStringList codes() {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) {
            const QString c = g().getText(RowKey1, r);
            // Rows with no key are skipped, and an invoice with several lines is listed once, at
            // the place of its first line.
            if (!c.isEmpty() && !out.contains(c)) out << c;
        }
        return out;
    }
    QStringList column(int c) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) out << g().getText(c, r);
        return out;
    }
    // indexOf counts from 0 and grid rows from 1. An unknown code gives -1 + 1 = 0, which is not a
    // grid row.
    int rowOf(const QString& code) { return int(column(RowKey1).indexOf(code)) + 1; }
    void dblClickCell(int c, int row) {
        QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, gridCellRect(g(), c, row).center());
    }
};
}  // namespace

TEST_F(TaxListWindowTest, EachFilterNarrowsTheList) {
    open();
    EXPECT_EQ(g().maxRows(), 0);  // no query at loading
    EXPECT_EQ(w->cboTaxType->currentText(), "과세만");
    EXPECT_EQ(w->cboBMode->currentText(), "매출");
    query();
    // The order is by customer, not by code: 260312000307, once exempt invoices are included,
    // stands before 260311000207 because C00001 comes before C00002.
    EXPECT_EQ(codes(), QStringList({"260310000107", "260311000207", "260316000707"}));
    struct Case {
        QComboBox* box;
        int index;
        QStringList codes;
    } cases[] = {
        {w->cboTaxType, 0, {"260310000107", "260312000307", "260311000207", "260316000707"}},
        {w->cboTaxType, 1, {"260312000307"}},
        {w->cboRoot, 1, {"260310000107", "260312000307"}},
        {w->cboRoot, 2, {"260311000207", "260316000707"}},
        {w->cmbCard, 2, {"260311000207"}},
        {w->cmbCard, 1, {"260310000107", "260312000307", "260316000707"}},
        {w->cboYoung, 1, {"260311000207"}},
        {w->cboYoung, 2, {"260310000107", "260312000307", "260316000707"}},
        {w->cboBMode, 0, {"260314000507", "260315000607"}},
    };
    for (const Case& c : cases) {
        // Every case starts from the same base: filters at their first entry, all tax types, sales
        // side. Without it the filter of the previous case would still narrow the list.
        for (QComboBox* b : {w->cboRoot, w->cmbCard, w->cboYoung}) b->setCurrentIndex(0);
        w->cboTaxType->setCurrentIndex(0);
        w->cboBMode->setCurrentIndex(1);
        // In the first case index 0 is already set by the base above, so the list checked there
        // comes from that change.
        c.box->setCurrentIndex(c.index);  // queries again
        EXPECT_EQ(codes(), c.codes) << c.box->objectName().toStdString() << " " << c.index;
    }
    // The last case left the purchase side selected, and the checks below expect sales invoices.
    w->cboBMode->setCurrentIndex(1);
    // the person in charge of the customers, one customer
    w->fbUser->setText(QStringLiteral("이영희"));
    w->fbUser->setCode(QStringLiteral("02"));
    query();
    EXPECT_EQ(codes(), QStringList({"260311000207"}));
    // Emptying the text is enough to drop the person: the next list shows C00001, whose invoices
    // were not in the list of person 02.
    w->fbUser->setText(QString());
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("C00001"));
    query();
    EXPECT_EQ(codes(), QStringList({"260310000107", "260312000307"}));
    // the period: issue dates
    w->hmDate->setText1(QStringLiteral("2026-03-11"));
    query();
    // The start date is included in the period but the invoice of March 10 now lies before it, so
    // the one of March 12 remains.
    EXPECT_EQ(codes(), QStringList({"260312000307"}));
}

// Calls listTaxDetailLines directly, without the window, because the filter takes a list of
// customer codes.
TEST_F(TaxListWindowTest, SeveralCustomersAreBoundCodesEvenWithAQuote) {
    TaxDetailFilter f;
    f.fromDate = QStringLiteral("2026-03-01");
    f.toDate = QStringLiteral("2026-03-31");
    f.custCodes =
        QStringList{QStringLiteral("C00002"), QStringLiteral("C00003"), QStringLiteral("X') OR ('1'='1")};
    QSet<QString> got;
    // A set, since an invoice gives one entry per line. No office is set in the filter, so
    // 260313000407 is found too, which the window hides while it shows office 1.
    for (const TaxDetailLine& l : listTaxDetailLines(mainDb(), f)) got << l.code;
    EXPECT_EQ(got, QSet<QString>({"260311000207", "260316000707", "260313000407"}));
    // By itself the code with quotes must find nothing: it is compared as a whole with the
    // customer codes and never read as part of the condition.
    f.custCodes = QStringList{QStringLiteral("X' OR '1'='1")};
    EXPECT_TRUE(listTaxDetailLines(mainDb(), f).empty());
}

TEST_F(TaxListWindowTest, SubtotalsPerCustomerAndTheTotalLast) {
    open();
    // All tax types, so the exempt invoice of 가나상사 is listed as well and the sums are larger than
    // in the print and export tests.
    w->cboTaxType->setCurrentIndex(0);
    query();
    // 가나상사 three lines and its subtotal, 다라마트 one line (none), 마바건설 three and its subtotal
    EXPECT_EQ(column(CustCode), QStringList({"C00001", "C00001", "C00001", "", "C00002", "C00003", "C00003",
                                             "C00003", "", "[합 계]"}));
    EXPECT_EQ(g().getText(listcol::IssueDate, 4), "[소 계]");
    // The exempt invoice adds 3,000 supply without VAT to the taxed 3,000, so the subtotal has
    // 6,000 supply but only 300 VAT, together 6,300.
    EXPECT_EQ(g().getNumber(Amount, 4), 6000);
    EXPECT_EQ(g().getNumber(listcol::Vat, 4), 300);
    EXPECT_EQ(g().getNumber(listcol::Total, 4), 6300);
    // The total adds the lines of the three customers, not the subtotal rows: 6,000 + 5,000 + 600
    // = 11,600. Counting row 4 again would give 17,600.
    EXPECT_EQ(g().getNumber(Amount, 10), 6000 + 5000 + 600);
    EXPECT_EQ(g().getNumber(listcol::Total, 10), 6300 + 5500 + 660);
    // 36 pieces from 가나상사 and 3 from 마바건설; the 다라마트 line has no quantity and adds nothing.
    EXPECT_EQ(g().getNumber(listcol::Qnt, 10), 36 + 3);
    // the line without quantity and price shows empty cells, the head values and colours
    const int r = rowOf(QStringLiteral("260311000207"));
    EXPECT_EQ(g().getText(listcol::Qnt, r), "");
    EXPECT_EQ(g().getText(listcol::Price, r), "");
    EXPECT_EQ(g().getText(Recved, r), "청구");
    EXPECT_EQ(g().foreColor(Recved, r), QColor(0, 0, 255));
    EXPECT_EQ(g().getText(listcol::Card, r), "카드");
    EXPECT_EQ(g().foreColor(listcol::Card, r), QColor(255, 0, 0));
    EXPECT_EQ(g().getText(Immd, r), "임의");
    EXPECT_EQ(g().getText(listcol::Serial, 1), "000001");
    EXPECT_EQ(g().getText(ETax, 1), "○");
    EXPECT_EQ(g().getText(listcol::Remark, 1), "첫 계산서");
    // Walks the column numbers from ETaxNo to CardValue, so it relies on these columns standing
    // next to each other in the enum.
    for (int c = ETaxNo; c <= CardValue; ++c) EXPECT_TRUE(g().colHidden(c)) << c;
    // one customer: the total and no subtotal
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("C00001"));
    query();
    // With a single customer a subtotal would only repeat the total, so the total row stands
    // alone.
    EXPECT_EQ(column(listcol::IssueDate).count(QStringLiteral("[소 계]")), 0);
    EXPECT_EQ(g().getText(CustCode, g().maxRows()), "[합 계]");
    // nothing found: the notice, no total
    w->hmDate->setText1(QStringLiteral("2025-01-01"));
    w->hmDate->setText2(QStringLiteral("2025-01-31"));
    query();
    // An empty result leaves the grid without any row; a total row of zeros would count as one
    // here.
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
}

TEST_F(TaxListWindowTest, TheCardToggleAsksAndFlipsTheInvoicesFlag) {
    open();
    query();
    const int r = rowOf(QStringLiteral("260310000107"));
    // The answer is queued before the double click, because the question comes up during it. No
    // must leave iscard at 0.
    rec.answer(MsgNo);
    dblClickCell(listcol::Card, r);
    EXPECT_EQ(rec.entries.back().text,
              QStringLiteral("해당 계산서의 카드 구분값(일반/카드)을 변경하시겠습니까?"));
    // No is the preset button, so pressing Enter without reading changes nothing.
    EXPECT_EQ(rec.entries.back().defaultAnswer, MsgNo);
    EXPECT_EQ(count(QStringLiteral("SELECT iscard FROM taxlist_m WHERE code = '260310000107'")), 0);
    rec.answer(MsgYes);
    dblClickCell(listcol::Card, r);
    EXPECT_EQ(rec.lastText(), QStringLiteral("카드 구분값을 변경하였습니다."));
    EXPECT_EQ(count(QStringLiteral("SELECT iscard FROM taxlist_m WHERE code = '260310000107'")), 1);
    EXPECT_EQ(g().getText(listcol::Card, r), "카드");
    EXPECT_EQ(g().getText(listcol::Card, r + 1), "일반");  // the other line until the next query
    rec.answer(MsgYes);
    // The second toggle starts from the value the first one left in the clicked row, and brings
    // the flag back to 0.
    dblClickCell(listcol::Card, r);
    EXPECT_EQ(count(QStringLiteral("SELECT iscard FROM taxlist_m WHERE code = '260310000107'")), 0);
    // a sum row does nothing
    rec.clear();
    // The last row is the total and belongs to no invoice, so not even the question may appear.
    dblClickCell(listcol::Card, g().maxRows());
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(TaxListWindowTest, ADoubleClickOpensTheWindowTheInvoiceWasMadeIn) {
    // Owns the windows that the openers create. The openers return plain pointers and hold
    // references to this local list, so they are unregistered before the test ends.
    std::vector<std::unique_ptr<QWidget>> windows;
    auto keep = [&](QWidget* x) {
        windows.emplace_back(x);
        return x;
    };
    registerTaxInvoiceOpener([&] {
        auto* t = static_cast<FrmPrn_tax*>(keep(new FrmPrn_tax));
        t->show();
        return t;
    });
    registerBuyTaxOpener([&] { return static_cast<FrmTax_buy*>(keep(new FrmTax_buy)); });
    registerDirectTaxOpener([&] { return static_cast<FrmTax_immd*>(keep(new FrmTax_immd)); });
    open();
    query();
    // This invoice was made from slip lines, so it opens the issuing window, with its issue date
    // as both ends of the period and its customer filled in.
    dblClickCell(CustName, rowOf(QStringLiteral("260310000107")));
    ASSERT_EQ(windows.size(), 1u);
    auto* issuing = qobject_cast<FrmPrn_tax*>(windows.back().get());
    ASSERT_NE(issuing, nullptr);
    EXPECT_EQ(issuing->m_sParentForm, "frmtax_list");
    EXPECT_EQ(issuing->hmDate->Text1() + issuing->hmDate->Text2(), "2026-03-102026-03-10");
    EXPECT_EQ(issuing->fbCust->code(), "C00001");
    // The issuing window finishes loading after it is activated. The wait lets events run, for up
    // to ten seconds, before its list is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !issuing->activationPending(); }, 10000));
    EXPECT_TRUE(issuing->chkRePrn->isChecked());  // its issued list, nothing ticked to issue
    EXPECT_EQ(issuing->tickedCount(), 0);

    // A directly entered invoice goes to the direct entry window instead, already loaded by its
    // code and on the sales side.
    dblClickCell(listcol::Item, rowOf(QStringLiteral("260316000707")));
    ASSERT_EQ(windows.size(), 2u);
    auto* direct = qobject_cast<FrmTax_immd*>(windows.back().get());
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->code(), "260316000707");
    EXPECT_EQ(direct->side(), 1);

    // the purchase invoice: its processed list, marked, and no offer to make invoices
    w->activateWindow();
    w->cboBMode->setCurrentIndex(0);
    rec.clear();
    dblClickCell(listcol::Item, rowOf(QStringLiteral("260314000507")));
    ASSERT_EQ(windows.size(), 3u);
    auto* buy = qobject_cast<FrmTax_buy*>(windows.back().get());
    ASSERT_NE(buy, nullptr);
    // The purchase window also marks its rows some time after opening, so the test waits for the
    // first mark before it counts them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return buy->markCount() > 0; }, 10000));
    EXPECT_TRUE(buy->chkRePrn->isChecked());
    EXPECT_EQ(buy->markCount(), 1);
    EXPECT_EQ(buy->spList->getText(buycol::TaxNo, 1), "260314000507");
    for (const auto& e : rec.entries) EXPECT_NE(e.kind, "ask") << e.text.toStdString();
    // The number of stored invoices is unchanged: opening an invoice from the list must not make a
    // new one.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 8);

    windows.clear();
    for (const char* n : {"FrmPrn_tax", "FrmTax_buy", "FrmTax_immd"})
        windowRegistry().unregister(QString::fromLatin1(n));
}

TEST_F(TaxListWindowTest, TheOfficeFilterIsOpenToTheAdministratorOrWithTheSharingOption) {
    open();
    EXPECT_FALSE(w->hcmbBPlace->isEnabled());
    w->cboTaxType->setCurrentIndex(0);
    query();
    // 260313000407 belongs to another office, so a user without the right does not see it even
    // with all tax types listed.
    EXPECT_FALSE(codes().contains("260313000407"));
    w.reset();
    struct Case {
        QString user;
        int share;
        bool open;
    } cases[] = {{"00", 0, true}, {"07", 1, true}, {"07", 0, false}};
    for (const Case& c : cases) {
        // User and option are set before open(), and a new window is made for each case, since the
        // rights are applied when the window starts.
        appState().loginUserCode = c.user;
        appState().options.shareTaxInvoices.set(c.share);
        open();
        EXPECT_EQ(w->hcmbBPlace->isEnabled(), c.open) << c.user.toStdString();
        EXPECT_EQ(w->hcmbBPlace->Text2(), "1");
        w->cboTaxType->setCurrentIndex(0);
        // In the last case the combo is disabled but the code still sets it to all offices. The
        // invoice must stay hidden, so the limit has to hold in the query and not just in the
        // control.
        w->hcmbBPlace->setListIndex(0);  // [전체 사업장]: queried again
        EXPECT_EQ(codes().contains("260313000407"), c.open) << c.user.toStdString();
        EXPECT_EQ(codes().contains("260310000107"), true);
        w.reset();
    }
    // The option is part of the shared application state and is put back to 0 for the tests that
    // follow.
    appState().options.shareTaxInvoices.set(0);
}

TEST_F(TaxListWindowTest, ThePrintShowsTheHeadingAndTheTotals) {
    CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    resetPrintRun();
    fpPreviewInstance().SetAppName(appState().regAppName);
    open();
    query();
    EXPECT_EQ(w->printHeading(), QStringLiteral("( 기간: 2026-03-01 ~ 2026-03-31, 본점, 매출 과세만 )"));
    // Old PDFs of this list are removed first, as the file is later found by its name.
    for (const QString& f : queue.pdfFiles())
        if (QFileInfo(f).fileName().contains(QStringLiteral("FrmTax_list"))) QFile::remove(f);
    spreadPrinter().setPrinterName(queue.name);
    // Prepared before F7, because the preview is modal. The dialog behind its print button is
    // modal as well and gets its own answer inside this handler.
    auto preview = answerNextModal<FrmSPPrint_Preview>([](FrmSPPrint_Preview* p) {
        auto dialog = answerNextModal<FrmSPPrint_PrintDlg>(
            [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
        QTest::mouseClick(p->btnPrint, Qt::LeftButton);
    });
    QTest::keyClick(w.get(), Qt::Key_F7);
    preview.wait();
    const QString pdf = queue.waitForPdf(QStringLiteral("FrmTax_list"));
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    QString all;
    for (const PdfWord& x : t.words) all += x.text + QLatin1Char('|');
    ASSERT_NE(t.find(QStringLiteral("세금계산서")), nullptr) << all.toStdString();
    EXPECT_NE(t.find(QStringLiteral("2026-03-01")), nullptr) << all.toStdString();
    EXPECT_NE(t.find(QStringLiteral("과세만")), nullptr) << all.toStdString();
    // landscape: the page's lines run along its long side, the words turned on the portrait sheet
    const PdfWord* title = t.find(QStringLiteral("상세내역"));
    ASSERT_NE(title, nullptr);
    // A word taller than it is wide has been turned by 90 degrees, which is how a landscape page
    // can look on a portrait sheet. Either that or a wide page is accepted.
    const bool turned = title->box.height() > title->box.width();
    EXPECT_TRUE(turned || t.pageSize.width() > t.pageSize.height());
    // the total row: its caption and, on its line, the sums of supply, VAT and total
    const PdfWord* total = t.find(QStringLiteral("합"));
    ASSERT_NE(total, nullptr) << all.toStdString();
    // Two words are on one line when they share a page and their centres differ by less than 4
    // across the line: in x if the text is turned, otherwise in y.
    auto onLine = [&](const QString& text) {
        for (const PdfWord& x : t.words)
            if (x.text == text && x.page == total->page &&
                std::abs(turned ? x.box.center().x() - total->box.center().x()
                                : x.box.center().y() - total->box.center().y()) < 4)
                return true;
        return false;
    };
    // Taxed invoices only: 3,000 + 5,000 + 600 = 8,600 supply and 300 + 500 + 60 = 860 VAT,
    // together 9,460.
    for (const char* v : {"8,600", "860", "9,460"})
        EXPECT_TRUE(onLine(QString::fromLatin1(v))) << v << all.toStdString();
}

TEST_F(TaxListWindowTest, TheExportWritesTheGridWithItsHeaderAndTotal) {
    open();
    query();
    QTest::keyClick(w.get(), Qt::Key_F8);
    const QStringList files =
        QDir(folder.path(QStringLiteral("ExpExcel"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The opener was called once, for the one file written.
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(files.front()));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, "Sheet1");
    EXPECT_EQ(s.value(QStringLiteral("A1")), "코드");
    EXPECT_EQ(s.value(QStringLiteral("C2")), "가나상사");
    // The header is sheet row 1, so grid row 1 is sheet row 2 and the total, the grid's last row,
    // is one further down than maxRows().
    const QString last = QString::number(g().maxRows() + 1);
    EXPECT_EQ(s.value(QStringLiteral("A") + last), "[합 계]");
    // The number is read back as a number, equal to the supply total of the printed list.
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("L") + last).toDouble(), 8600);
}

TEST_F(TaxListWindowTest, TheMenuEntriesOpenTheDetailListAndThePurchaseWindow) {
    registerTaxDetailWindows();
    registerPurchaseTaxWindows();
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuTax(2)"));
    QWidget* list = m.loadedWindow(QStringLiteral("FrmTax_list"));
    ASSERT_NE(qobject_cast<FrmTax_list*>(list), nullptr);
    EXPECT_EQ(list->windowTitle(), "세금계산서 상세내역");
    m.runCommand(QStringLiteral("mnuTax(2)"));
    // The same pointer both times: a second run of the entry reuses the open window and does not
    // create another.
    EXPECT_EQ(m.loadedWindow(QStringLiteral("FrmTax_list")), list);  // brought to the front
    m.runCommand(QStringLiteral("mnuBuyTax"));
    QWidget* buy = m.loadedWindow(QStringLiteral("FrmTax_buy"));
    ASSERT_NE(qobject_cast<FrmTax_buy*>(buy), nullptr);
    EXPECT_EQ(buy->windowTitle(), "매입 세금계산서 관리");
    EXPECT_EQ(qobject_cast<FrmTax_buy*>(buy)->spList->maxRows(), 0);  // nothing until the first query
    // Closes the child windows before the names are unregistered and before the main window itself
    // is destroyed.
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    QApplication::processEvents();
    for (const char* n :
         {"FrmPrn_tax", "FrmTax_immd", "FrmTool_BatchTax", "FrmTax_buy", "FrmTax_list", "FrmTax_immd_sel"})
        windowRegistry().unregister(QString::fromLatin1(n));
}
