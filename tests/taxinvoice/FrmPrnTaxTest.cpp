// The tax invoice issuing window as a person uses it: lists, groupings, filters, sites, ticks,
// number boxes, the first activation and the making.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/InputDialogs.h"
#include "controls/ucFindBox.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

using tax::Col;

namespace {
// Works the issuing window through the fixture's clicks and keys and compares grid text, stored
// options and table contents. Most tests open the window, query and then act; sum rows count as
// grid rows, so row numbers depend on the grouping and filters in force. Options are saved on the
// click and read back by the next window, which is why several tests open twice. The helper here
// answers "-" for a setting that was never stored, which tells it apart from a stored "0". Making
// invoices is called directly, without the options dialog.
QString formSetting(const char* key) {
    return getSetting(QStringLiteral("Config_Form"), QString::fromUtf8(key), QStringLiteral("-"));
}
}  // namespace

TEST_F(TaxWindowTest, ListsEachCustomersClassesWithSubtotalAndTotal) {
    open();
    EXPECT_EQ(g().maxRows(), 0);  // nothing until asked
    query();
    // A subtotal follows a customer with more than one row, so 다라마트 and 마바건설 have none.
    EXPECT_EQ(column(Col::CustName),
              (QStringList{"가나상사", "가나상사", "[소 계]", "다라마트", "마바건설", "[합 계]"}));
    EXPECT_EQ(column(Col::Item),
              (QStringList{"생수(2L)", "콜라(500ml) 외 1건", "", "콜라(500ml)", "콜라(500ml) 외 1건", ""}));
    EXPECT_EQ(column(Col::Key), (QStringList{"1", "1", "", "1", "1", ""}));
    // The total adds the customers' rows and not the subtotal: 2,000 + 12,500 + 2,727 + 6,000 =
    // 23,227.
    EXPECT_EQ(column(Col::Supply), (QStringList{"2,000", "12,500", "14,500", "2,727", "6,000", "23,227"}));
    EXPECT_EQ(column(Col::Vat), (QStringList{"0", "1,250", "1,250", "273", "600", "2,123"}));
    EXPECT_EQ(text(Col::Total, 6), "25,350");
    EXPECT_EQ(text(Col::Qnt, 1), "");  // no quantity per customer
    // A row that sums a customer's sales over a longer period shows the month instead of a day.
    EXPECT_EQ(text(Col::DealDate, 1), "2026-03");
    for (Col c : {Col::IssueDate, Col::Serial, Col::InvoiceCode}) EXPECT_EQ(text(c, 1), "미발행");
    EXPECT_EQ(tickCount(), "0");
    // the editable cells light green, the sums coloured and bold, the making's columns hidden
    EXPECT_EQ(g().backColor(tax::col(Col::Item), 1), QColor(224, 255, 224));
    EXPECT_FALSE(g().isLocked(tax::col(Col::Remark), 1));
    EXPECT_TRUE(g().isLocked(tax::col(Col::CustName), 1));
    EXPECT_EQ(g().backColor(tax::col(Col::CustName), 6), QColor(224, 240, 224));
    EXPECT_TRUE(g().fontBold(tax::col(Col::CustName), 6));
    EXPECT_TRUE(g().colHidden(tax::col(Col::Key)));
    EXPECT_FALSE(g().colHidden(tax::col(Col::InvoiceCode)));
    // the issued list is a switch away
    EXPECT_TRUE(w->btnPrint->isVisible());
    EXPECT_TRUE(w->chkRePrn->isVisible());
    EXPECT_FALSE(w->btnRecDel->isEnabled());
    // one day shows that day
    w->hmDate->setText1(QStringLiteral("2026-03-05"));
    w->hmDate->setText2(QStringLiteral("2026-03-05"));
    query();
    EXPECT_EQ(column(Col::DealDate), (QStringList{"2026-03-05", ""}));
}

TEST_F(TaxWindowTest, EachGroupingListsItsRowsAndIsKeptForTheNextWindow) {
    open();
    click(w->optPrnType[1]);  // 상세: a query of its own
    EXPECT_EQ(formSetting("세금계산서_그룹옵션"), "1");
    // In this grouping the key is the code of the sale line itself; sum rows have an empty key.
    // 마바건설 now has two lines, so its subtotal stands right before the total.
    EXPECT_EQ(column(Col::Key), (QStringList{"260302000107", "260305000107", "260310000107", "",
                                             "260311000107", "260315000107", "260316000107", "", ""}));
    EXPECT_EQ(text(Col::Item, 2), "생수(2L)");
    EXPECT_EQ(text(Col::Unit, 2), "EA");
    EXPECT_EQ(text(Col::Qnt, 2), "5");
    EXPECT_EQ(text(Col::Price, 2), "500");
    EXPECT_EQ(text(Col::DealDate, 2), "2026-03-05");
    // 10 + 5 + 4 = 19, across taxed and exempt lines alike.
    EXPECT_EQ(text(Col::Qnt, 4), "19");  // the subtotal sums quantities too
    click(w->optPrnType[2]);             // 상품별: exempt before taxed, one row per product and price
    EXPECT_EQ(column(Col::Item),
              (QStringList{"생수(2L)", "생수(2L)", "콜라(500ml)", "", "콜라(500ml)", "콜라(500ml)", ""}));
    // The two sales of 마바건설 share product and price and fall into one row, so the customer has no
    // subtotal here.
    EXPECT_EQ(column(Col::CustName), (QStringList{"가나상사", "가나상사", "가나상사", "[소 계]", "다라마트",
                                                  "마바건설", "[합 계]"}));
    // 생수 stays in two rows, 4 exempt and 5 taxed, although the product is the same. The total is
    // 19 + 3 + 3 = 25.
    EXPECT_EQ(column(Col::Qnt), (QStringList{"4", "5", "10", "19", "3", "3", "25"}));
    EXPECT_EQ(column(Col::Vat), (QStringList{"0", "250", "1,000", "1,250", "273", "600", "2,123"}));
    EXPECT_EQ(text(Col::PName, 1), "생수");
    EXPECT_EQ(text(Col::PNorm, 1), "2L");
    // The key no longer names a sale line once rows are summed.
    EXPECT_EQ(text(Col::Key, 1), "1");
    EXPECT_EQ(formSetting("세금계산서_그룹옵션"), "2");
    // Opening again shows that the grouping comes from the stored setting.
    open();
    EXPECT_TRUE(w->optPrnType[2]->isChecked());
}

TEST_F(TaxWindowTest, TheFiltersOfCustomerPersonSiteAndVat) {
    struct Case {
        const char *user, *cust, *site;
        int vat;
        QStringList names;
        const char* total;
    };
    // The totals follow from the full list: person 01 has 2,000 + 13,750 + 6,600 = 22,350, and the
    // taxed rows give 13,750 + 3,000 + 6,600 = 23,350. With one VAT class 가나상사 has a single row
    // and therefore no subtotal.
    const Case cases[] = {
        {"02", "", "", 0, {"다라마트", "[합 계]"}, "3,000"},
        {"01", "", "", 0, {"가나상사", "가나상사", "[소 계]", "마바건설", "[합 계]"}, "22,350"},
        // a customer overrides the person in charge
        {"02", "C00003", "", 0, {"마바건설", "[합 계]"}, "6,600"},
        {"", "C00003", "2", 0, {"마바건설", "[합 계]"}, "4,400"},
        {"", "", "", 1, {"가나상사", "다라마트", "마바건설", "[합 계]"}, "23,350"},
        {"", "", "", 2, {"가나상사", "[합 계]"}, "2,000"},
    };
    open();
    for (const Case& c : cases) {
        // Names the failing case in the message, since all cases run through the same
        // expectations.
        const std::string what =
            std::string(c.user) + "/" + c.cust + "/" + c.site + "/" + std::to_string(c.vat);
        // All three boxes are set in every round, empty ones too, so that no filter of the case
        // before stays in force.
        w->fbUser->setCode(QString::fromLatin1(c.user));
        w->fbCust->setCode(QString::fromLatin1(c.cust));
        w->fbConst->setCode(QString::fromLatin1(c.site));
        click(w->optVat[c.vat]);
        query();
        EXPECT_EQ(column(Col::CustName), c.names) << what;
        // The last row is the total, whatever the number of rows above it.
        EXPECT_EQ(text(Col::Total, g().maxRows()), QString::fromUtf8(c.total)) << what;
        EXPECT_EQ(formSetting("세금계산서_VAT옵션"), QString::number(c.vat)) << what;
    }
}

TEST_F(TaxWindowTest, ZeroTotalsAreListedOnlyWhenAskedAndCountAsTaxed) {
    open();
    click(w->optPrnType[1]);
    // With the switch in its initial state the sale of total 0 is left out.
    EXPECT_FALSE(column(Col::Key).contains("260306000107"));
    click(w->chk0Skip);
    EXPECT_EQ(formSetting("세금계산서_금액0제외"), "0");
    EXPECT_TRUE(column(Col::Key).contains("260306000107"));
    click(w->optVat[1]);
    EXPECT_TRUE(column(Col::Key).contains("260306000107"));
    click(w->optVat[2]);
    // A total of 0 has no VAT to tell its class by; it shows under 전체 and 과세 but not under 면세.
    EXPECT_EQ(column(Col::Key), (QStringList{"260310000107", ""}));
    // Both the zero switch and the VAT option are restored from the settings.
    open();
    EXPECT_FALSE(w->chk0Skip->isChecked());
    EXPECT_TRUE(w->optVat[2]->isChecked());
}

TEST_F(TaxWindowTest, SiteGroupingGivesEachSiteARowWithItsNameAsRemark) {
    // The option is set before open(), so that the window is built with the site controls.
    appState().options.useConstructionSites.set(true);
    open();
    EXPECT_TRUE(w->fbConst->isVisible());
    EXPECT_TRUE(w->chkGroupConst->isVisible());
    click(w->chkGroupConst);
    EXPECT_EQ(formSetting("세금계산서_현장별"), "1");
    // 마바건설 splits into 2,200 for the first site and 4,400 for the second, and having two rows now
    // it gets a subtotal.
    EXPECT_EQ(column(Col::CustName),
              (QStringList{"가나상사", "가나상사", "[소 계]", "다라마트", "마바건설 - 강남현장",
                           "마바건설 - 분당현장", "[소 계]", "[합 계]"}));
    EXPECT_EQ(text(Col::Remark, 5), "강남현장");
    EXPECT_EQ(text(Col::SiteCode, 6), "2");
    // A customer without a site keeps an empty remark.
    EXPECT_EQ(text(Col::Remark, 4), "");
    EXPECT_EQ(text(Col::Total, 6), "4,400");
    // without the feature the switch is hidden and its stored setting has no effect
    appState().options.useConstructionSites.set(false);
    // The stored 세금계산서_현장별 is still "1" at this point, yet 마바건설 comes back as one row.
    open();
    EXPECT_FALSE(w->fbConst->isVisible());
    EXPECT_FALSE(w->chkGroupConst->isVisible());
    EXPECT_TRUE(w->fbCust->codeShow());
    query();
    EXPECT_EQ(column(Col::CustName),
              (QStringList{"가나상사", "가나상사", "[소 계]", "다라마트", "마바건설", "[합 계]"}));
}

TEST_F(TaxWindowTest, TickingGesturesKeepTheCountInTheHeaderCell) {
    open();
    query();  // 1 가나, 2 가나, 3 소계, 4 다라, 5 마바, 6 합계
    clickCell(Col::Mark, 1);
    // ticked() gives row numbers as text, so the lists below depend on the row order noted above.
    EXPECT_EQ(ticked(), QStringList{"1"});
    EXPECT_EQ(tickCount(), "1");
    EXPECT_EQ(g().backColor(tax::col(Col::Item), 1), QColor(254, 254, 186));
    clickCell(Col::Mark, 3);  // sums take no tick
    clickCell(Col::Mark, 6);
    EXPECT_EQ(ticked(), QStringList{"1"});
    click(w->chkAllSel);
    EXPECT_EQ(ticked(), (QStringList{"1", "2", "4", "5"}));
    EXPECT_EQ(tickCount(), "4");
    click(w->chkAllSel);
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(tickCount(), "0");
    // unticked rows get their own colours back
    EXPECT_EQ(g().backColor(tax::col(Col::Item), 1), QColor(224, 255, 224));
    EXPECT_EQ(g().backColor(tax::col(Col::CustName), 1), QColor(Qt::white));
    // a block flips each of its rows
    clickCell(Col::Mark, 2);
    // Row 2 was ticked and loses its tick, 1 and 4 gain one, and the subtotal in row 3 is passed
    // over: the count is 2.
    drag(Col::CustName, 1, 4);
    EXPECT_EQ(ticked(), (QStringList{"1", "4"}));
    EXPECT_EQ(tickCount(), "2");
    // a double-click on the customer code sets its run to the opposite of the row clicked
    dblClickCell(Col::CustCode, 2);
    EXPECT_EQ(ticked(), (QStringList{"1", "2", "4"}));
    // Now the clicked row is ticked, so the same run is cleared and row 4 stays as it was.
    dblClickCell(Col::CustCode, 1);
    EXPECT_EQ(ticked(), QStringList{"4"});
    dblClickCell(Col::Supply, 5);  // further columns: the row alone
    EXPECT_EQ(ticked(), (QStringList{"4", "5"}));
    dblClickCell(Col::Supply, 6);  // the total row: nothing
    EXPECT_EQ(ticked(), (QStringList{"4", "5"}));
    // Space and Enter flip the active row, not on a sum row
    g().setActiveCell(tax::col(Col::CustName), 1);
    QTest::keyClick(&g(), Qt::Key_Space);
    EXPECT_EQ(ticked(), (QStringList{"1", "4", "5"}));
    QTest::keyClick(&g(), Qt::Key_Return);
    EXPECT_EQ(ticked(), (QStringList{"4", "5"}));
    g().setActiveCell(tax::col(Col::CustName), 3);
    QTest::keyClick(&g(), Qt::Key_Space);
    EXPECT_EQ(ticked(), (QStringList{"4", "5"}));
    // Delete deletes nothing in the unissued list
    g().setActiveCell(tax::col(Col::CustName), 4);
    QTest::keyClick(&g(), Qt::Key_Delete);
    EXPECT_EQ(g().maxRows(), 6);
    EXPECT_EQ(tickCount(), "2");
    // A new query builds the rows afresh and drops the ticks along with the count.
    query();
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(tickCount(), "0");
}

TEST_F(TaxWindowTest, NumberBoxesFollowTheAutomaticNumberingSwitch) {
    // An existing invoice with serial 5, book 1 and issue 5 gives the boxes something to count on
    // from.
    mainDb().exec(QStringLiteral(
        "INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, taxtype, ccode, issuedate)"
        " VALUES ('260201000100', 5, 1, 5, 1, 1, 0, 1, 'C00001', '2026-02-01')"));
    open();
    EXPECT_TRUE(w->chkAutoSn->isChecked());
    EXPECT_EQ(w->htTaxSn->text(), "0");
    EXPECT_FALSE(w->htTaxSn->isEnabled());
    click(w->chkAutoSn);
    EXPECT_EQ(formSetting("세금계산서_일련번호자동"), "0");
    EXPECT_TRUE(w->htTaxSn->isEnabled());
    // The three boxes read together: serial 000006, book 001, issue 006, each in its own padded
    // width.
    EXPECT_EQ(w->htTaxSn->text() + w->htBookNo->text() + w->htisueNo->text(), "000006001006");
    // A number typed before a query is lost, so manual numbers have to be entered after the list
    // is shown.
    w->htTaxSn->setText(QStringLiteral("50"));
    query();  // a refresh shows the next numbers again
    EXPECT_EQ(w->htTaxSn->text(), "000006");
    click(w->chkAutoSn);
    EXPECT_EQ(formSetting("세금계산서_일련번호자동"), "1");
    // Under automatic numbering each box shows a plain "0", three of them in a row here.
    EXPECT_EQ(w->htTaxSn->text() + w->htBookNo->text() + w->htisueNo->text(), "000");
    EXPECT_FALSE(w->htisueNo->isEnabled());
}

TEST_F(TaxWindowTest, TheMakingTakesTheCellsAsEditedAndWritesTheNumbersBack) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_발행일임의지정"),
                QStringLiteral("2026-03-31"));
    open();
    query();
    clickCell(Col::Mark, 2);
    clickCell(Col::Mark, 4);
    // The edits follow the ticks: the making has to read the cells as they stand when it runs, not
    // as they were listed.
    typeInto(Col::Item, 2, QStringLiteral("음료 외"));
    typeInto(Col::Supply, 4, QStringLiteral("2800"));
    typeInto(Col::Vat, 4, QStringLiteral("200"));
    EXPECT_EQ(text(Col::Supply, 4), "2,800");
    EXPECT_EQ(ticked(), (QStringList{"2", "4"}));  // Enter ending an entry keeps the ticks
    ASSERT_TRUE(w->MakeTaxInvoices(1));
    EXPECT_EQ(w->invoiceCount(), 2);
    EXPECT_EQ(w->madeCodes(), (QStringList{"260301000107", "260301000207"}));
    // Rows 1 and 5 were not ticked and stay 미발행; the sum rows stay empty.
    EXPECT_EQ(column(Col::InvoiceCode),
              (QStringList{"미발행", "260301000107", "", "260301000207", "미발행", ""}));
    EXPECT_EQ(text(Col::IssueDate, 4), "2026-03-31");
    // Serial 000002, book 001 and issue 002 joined together.
    EXPECT_EQ(text(Col::Serial, 4) + text(Col::Book, 4) + text(Col::Issue, 4), "000002001002");
    EXPECT_EQ(text(Col::IssueDate, 1), "미발행");
    EXPECT_EQ(w->htTaxSn->text(), "000002");
    // receipts (영수) unless told otherwise
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE recved = 1 AND iscard = 0")), 2);
    const Recordset d =
        mainDb().query(QStringLiteral("SELECT code, pname, amount, tax FROM taxlist_d ORDER BY code, seq"));
    // One detail line per ticked row, even though row 2 stands for two products. The assertion
    // also guards the cell reads that follow.
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.text(0, 1), "음료 외");
    EXPECT_EQ(d.toDouble(1, 2), 2800);
    EXPECT_EQ(d.toDouble(1, 3), 200);
    // the customer's lines of total 0 go with its taxed row
    EXPECT_EQ(markOf(QStringLiteral("260306000107")), "260301000107");
    EXPECT_EQ(markOf(QStringLiteral("260311000107")), "260301000207");
    // The exempt sale of the same customer belongs to row 1, which was not ticked, so it carries
    // no mark.
    EXPECT_EQ(markOf(QStringLiteral("260310000107")), "");
}

TEST_F(TaxWindowTest, ManualNumbersStartAtTheBoxesAndGoOnFromTheHighest) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_발행일임의지정"),
                QStringLiteral("2026-03-31"));
    open();
    click(w->chkAutoSn);
    query();
    // The boxes are filled after query(), because a query resets them.
    w->htTaxSn->setText(QStringLiteral("50"));
    w->htisueNo->setText(QStringLiteral("50"));
    clickCell(Col::Mark, 1);
    clickCell(Col::Mark, 2);
    ASSERT_TRUE(w->MakeTaxInvoices(1));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE taxsn = 50 AND issueno = 50")), 1);
    // The second invoice goes on from the typed number in both counts: serial 51 and issue 51.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE taxsn = 51 AND issueno = 51")), 1);
    EXPECT_EQ(text(Col::Serial, 2), "000051");
}

TEST_F(TaxWindowTest, AMakingStoppedByALineCoveredMeanwhileSaysSoAndKeepsWhatItMade) {
    open();
    query();
    for (int r : {1, 2, 4}) clickCell(Col::Mark, r);
    // Marks the sale behind row 4 after it was listed, as another workstation could; the grid
    // still offers it as unissued.
    mainDb().exec(QStringLiteral("UPDATE sale SET taxlistno = 'X' WHERE code = '260311000107'"));
    EXPECT_FALSE(w->MakeTaxInvoices(1));
    EXPECT_EQ(rec.lastText(), "계산서 번호 부여중 오류가 발생했습니다.");
    // Rows 1 and 2 were made before the stop and are not rolled back; their codes remain available
    // through madeCodes().
    EXPECT_EQ(w->madeCodes().size(), 2);
    EXPECT_EQ(text(Col::InvoiceCode, 4), "미발행");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 2);
}

TEST_F(TaxWindowTest, AWrongPeriodIsRefusedAndAnEmptyOneSaysNothingWasFound) {
    open();
    // February 30 has the right form but does not exist, so no list is built and the grid stays
    // empty.
    w->hmDate->setText1(QStringLiteral("2026-02-30"));
    query();
    EXPECT_EQ(rec.lastText(), "날짜 입력형식이 잘못되었거나, 존재하지 않는 날짜입니다.");
    EXPECT_EQ(g().maxRows(), 0);
    w->hmDate->setText1(QStringLiteral("2025-01-01"));
    w->hmDate->setText2(QStringLiteral("2025-01-31"));
    query();
    EXPECT_EQ(rec.entries.back().kind, "float");
    EXPECT_EQ(rec.lastText(), "검색된 결과가 없습니다.");
}

TEST_F(TaxWindowTest, TheFirstActivationListsTicksOnceForTheSlipWindowAndOnlyListsForTheDetailList) {
    // Both openers preset the same customer and period; what differs is what the window does after
    // listing.
    for (const char* parent : {"frmslip_sale", "frmtax_list"}) {
        w = std::make_unique<FrmPrn_tax>();
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
        w->fbCust->setText(QStringLiteral("가나상사"));
        w->fbCust->setCode(QStringLiteral("C00001"));
        w->m_sParentForm = QString::fromLatin1(parent);
        // from the slip window the issuing command starts at once: its options dialog is cancelled
        const bool fromSlip = QLatin1String(parent) == QLatin1String("frmslip_sale");
        // Declared outside the condition so that the pending answer is still there when it is
        // waited for below.
        ModalAnswer options;
        // Has to be armed before show(): a modal dialog runs its own event loop and would
        // otherwise wait for a user.
        if (fromSlip)
            options = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) { d->btnClose->click(); });
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(!w->activationPending(), 5000);
        if (fromSlip) EXPECT_TRUE(options.wait());
        // With a single customer listed there is no subtotal, although it has two rows.
        EXPECT_EQ(column(Col::CustName), (QStringList{"가나상사", "가나상사", "[합 계]"})) << parent;
        EXPECT_FALSE(w->chkRePrn->isChecked());
        EXPECT_EQ(ticked(), fromSlip ? QStringList({"1", "2"}) : QStringList()) << parent;
        EXPECT_EQ(tickCount(), fromSlip ? "2" : "0") << parent;
    }
    // later activations leave the list alone
    clickCell(Col::Mark, 1);
    w->hide();
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    // Had the hide and show run the first activation again, the tick set above would be lost or
    // both rows ticked.
    EXPECT_EQ(ticked(), QStringList{"1"});
    // opened from the menu: nothing is listed
    w = std::make_unique<FrmPrn_tax>();
    w->show();
    // Gives work deferred to the event loop a chance to run, so that an unwanted listing would
    // show up.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(w->property("m_iImmdMode").toInt(), 0);
}

TEST_F(TaxWindowTest, ADoubleClickOnTheRemarkOpensItsEntry) {
    open();
    query();
    // Armed before the double-click, since the entry dialog is modal and the click does not return
    // until it closes.
    auto answer = answerNextModal<FrmMLnInput>([](FrmMLnInput* d) {
        EXPECT_EQ(d->windowTitle(), "세금계산서 비고입력");
        d->text1()->setPlainText(QStringLiteral("3월분"));
        d->btnOK()->click();
    });
    dblClickCell(Col::Remark, 4);
    answer.wait();
    EXPECT_EQ(text(Col::Remark, 4), "3월분");
    // A double-click elsewhere in the row flips its tick; on the remark it opens the entry and
    // leaves the tick alone.
    EXPECT_TRUE(ticked().isEmpty());
}

TEST_F(TaxWindowTest, RowOperationsOfTheLaterSteps) {
    open();
    // Nothing has been queried, and a row beyond the grid gives an empty key.
    EXPECT_EQ(w->GetRowKey(1), "");
    click(w->optPrnType[1]);
    EXPECT_EQ(w->GetRowKey(1), "260302000107");
    EXPECT_EQ(w->GetRowKey(4), "");  // a subtotal
    // Two taxed lines of 가나상사 and the one line of 다라마트; the exempt line in row 3 stays out.
    for (int r : {1, 2, 5}) clickCell(Col::Mark, r);
    saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_발행일임의지정"),
                QStringLiteral("2026-03-31"));
    ASSERT_TRUE(w->MakeTaxInvoices(1));
    // rows 1 and 2 share an invoice; the next invoice starts at row 5
    EXPECT_EQ(text(Col::InvoiceCode, 1), text(Col::InvoiceCode, 2));
    // The search from row 1 passes row 2 with the same code, row 3 still unissued and the subtotal
    // in row 4.
    EXPECT_EQ(w->FindNextInvoiceRow(1), 5);
    // 0 means that no further invoice follows, which works because rows count from 1.
    EXPECT_EQ(w->FindNextInvoiceRow(5), 0);
}

TEST_F(TaxWindowTest, TheButtonsTakeTheShadeOfTheListShown) {
    open();
    // the button colour the style draws the face with (the style shades it)
    auto shade = [](QPushButton* b) {
        // Polishing first makes sure the style has been applied before the palette is read.
        b->ensurePolished();
        return b->palette().color(QPalette::Button);
    };
    const QColor toIssue(177, 200, 251), issued(251, 233, 199);
    for (QPushButton* b : {w->btnPrint, w->btnRecDel})
        EXPECT_EQ(shade(b), toIssue) << b->objectName().toStdString();
    click(w->chkRePrn);
    for (QPushButton* b : {w->btnPrint, w->btnRecDel})
        EXPECT_EQ(shade(b), issued) << b->objectName().toStdString();
    click(w->chkRePrn);
    EXPECT_EQ(shade(w->btnPrint), toIssue);
}
