// The slip window's commands on stored lines as a person uses them: the date change of ticked
// lines, the look-up by statement number, the VAT kind change, the storehouse move, the product
// entry box and the multiple-price picker.
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>

#include "SlipEditWindowFixture.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "master/products/FrmProd_MBonusSel.h"
#include "slips/edit/SlipEditHost.h"
#include "support/ModalAnswer.h"

namespace {
using namespace slipcol;

// Types the answer into the input box and confirms it.
ModalAnswer answerInput(const QString& text) {
    // The text is captured by value because the handler runs later, when the dialog appears, after
    // this function has returned. Callers set the answer up before the click, since a modal dialog
    // holds the click until it is closed.
    return answerNextModal<QInputDialog>([text](QInputDialog* d) {
        d->setTextValue(text);
        d->accept();
    });
}

// Stands in for the price dialog: it returns the preset price and notes each request. An empty
// price plays the part of a user who leaves the dialog without choosing.
struct FixedPicker : MultiPricePicker {
    std::optional<double> price;
    QStringList asked;
    std::optional<double> pickPrice(const QString& code, int side) override {
        // A request is kept as code and side, for example "P00001/1", so one list comparison
        // checks the product, the side and the number of requests.
        asked << code + QLatin1Char('/') + QString::number(side);
        return price;
    }
};

TEST_F(SlipEditTest, DateChangeOfTickedLines) {
    openMarch();
    const int a = rowOf(QStringLiteral("240320000102")), b = rowOf(QStringLiteral("240320000202"));
    tick(a);
    tick(b);
    ASSERT_EQ(w->chosenCount(), 2);
    {
        // February 2024 has 29 days, so the first answer is refused and the window asks again. The
        // second answer serves that repeated question, and both must be waiting before the click.
        auto first = answerInput(QStringLiteral("2024-02-30"));
        auto second = answerInput(QStringLiteral("2024-03-21"));
        QTest::mouseClick(w->btnEditDate, Qt::LeftButton);
    }
    settle();
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("2024-02-30: 날짜 형식이 잘못되었거나, 존재하지 않는 날짜입니다.")));
    // A line's code starts with its date as yymmdd, so a date change must renumber the line as
    // well: 240320000102 becomes 240321000101. No sale may be left under the old prefix.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM sale WHERE code LIKE '240320%'")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT group_concat(code) FROM (SELECT code FROM sale WHERE dealdate = '2024-03-21'"
                        " ORDER BY code)"))
                  .toString(),
              "240321000101,240321000201");
    EXPECT_EQ(rec.lastText(), "거래일자 변경을 완료하였습니다.");
}

TEST_F(SlipEditTest, DateChangeRefusesLinesOnAStatementOrAClosedMonth) {
    openMarch();
    tick(rowOf(QStringLiteral("240315000101")));  // on a statement
    rec.clear();
    // No date is prepared here, because the refusal has to come before the window asks for one.
    QTest::mouseClick(w->btnEditDate, Qt::LeftButton);
    EXPECT_TRUE(rec.lastText().startsWith(
        QStringLiteral("선택된 전표자료는 명세표가 발행이 되어 일자를 수정할 수 없습니다.")));
    // Ticking the same line a second time takes its mark off. If it stayed chosen, the statement
    // refusal would come up again and hide the closed month check.
    tick(rowOf(QStringLiteral("240315000101")));
    tick(rowOf(QStringLiteral("240320000102")));
    appState().closingMonth = QStringLiteral("202402");
    {
        // The line itself lies in March, which is open; the new date falls in the closed February.
        // The check therefore has to look at the target date, and the stored date must stay
        // 2024-03-20.
        auto ask = answerInput(QStringLiteral("2024-02-10"));
        QTest::mouseClick(w->btnEditDate, Qt::LeftButton);
    }
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("마감된 월이기 때문에")));
    EXPECT_EQ(stored("dealdate", QStringLiteral("240320000102")).toString(), "2024-03-20");
}

TEST_F(SlipEditTest, StatementNumberLookUpShowsThatStatement) {
    // The window opens on January 2023, away from the statement, so the customer and the month
    // 2024-03 checked below can only come from the look-up.
    open(1, QStringLiteral("2023-01"));
    {
        auto unknown = answerInput(QStringLiteral("999999-00-0001"));
        auto known = answerInput(QStringLiteral("240315-0001-01"));
        QTest::mouseClick(w->btnFindDealNo, Qt::LeftButton);
    }
    settle();
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("『999999-00-0001』은 존재하지 않는 거래번호 입니다.")));
    EXPECT_EQ(w->fbCust->code(), "S00001");
    EXPECT_EQ(w->btnDate->text(), "2024-03");
    ASSERT_EQ(grid().maxRows(), 2);  // that statement's line and the entry row
    EXPECT_EQ(text(SaleNo, 1), "240315000101");
}

TEST_F(SlipEditTest, VatKindChangeRecomputesTickedLines) {
    openMarch();
    const QString code = QStringLiteral("240315000101");
    // Taken before the change, to compare with afterwards. With VAT on top the line came to 15000
    // + 1500 = 16500; with VAT included it is 15000, so the customer's balance must drop by 1500.
    const double bal = balance();
    tick(rowOf(code));
    // The reply is queued first because the key press below brings up the question.
    rec.answer(MsgYes);
    w->cmbVatType->setFocus();
    QTest::keyClick(w->cmbVatType, Qt::Key_Up);  // 별도 -> 포함
    settle();
    EXPECT_EQ(value(QStringLiteral("SELECT taxmode FROM customer WHERE code = 'S00001'")).toInt(), 1);
    // 30 x 500 with VAT included: 13636 + 1364
    EXPECT_EQ(stored("amount", code).toDouble() + stored("tax", code).toDouble(), 15000);
    EXPECT_EQ(stored("total", code).toDouble(), 15000);
    EXPECT_EQ(balance(), bal - 1500);
    // The tick is cleared once the line has been recomputed, so a second change does not take it
    // along unnoticed.
    EXPECT_EQ(text(Choose, rowOf(code)), "");
    EXPECT_EQ(rec.lastText(), "재계산이 완료되었습니다.");
}

TEST_F(SlipEditTest, VatRecomputationStopsAtATaxInvoiceLine) {
    openMarch();
    tick(rowOf(QStringLiteral("240315000101")));
    // This second line is the one with a tax invoice. It holds back the whole selection:
    // 240315000101, which can be recomputed on its own, keeps its total too.
    tick(rowOf(QStringLiteral("240315000201")));
    const double total = stored("total", QStringLiteral("240315000101")).toDouble();
    rec.answer(MsgYes);
    w->cmbVatType->setFocus();
    QTest::keyClick(w->cmbVatType, Qt::Key_Up);
    settle();
    EXPECT_EQ(rec.lastText(), "(세금)계산서가 발행된 자료는 재계산이 불가합니다. (계산서 삭제후 처리가능)");
    EXPECT_EQ(stored("total", QStringLiteral("240315000101")).toDouble(), total);
    // The customer's VAT kind is stored even though the lines are refused, so the two are not
    // undone together.
    EXPECT_EQ(value(QStringLiteral("SELECT taxmode FROM customer WHERE code = 'S00001'")).toInt(), 1);
}

TEST_F(SlipEditTest, StorehouseMoveOfTheCurrentLine) {
    openMarch();
    const QString code = QStringLiteral("240315000101");
    const int r = rowOf(code);
    // No line is ticked, so the move applies to the line of the active cell.
    grid().setActiveCell(PName, r);
    settle();
    const double s1 = stock("P00001", 1), s2 = stock("P00001", 2);
    rec.answer(MsgYes);
    w->hcmbSHouse->cmbMain()->setFocus();
    w->hcmbSHouse->FindCODE(QStringLiteral("2"), true);
    settle();
    // The question must be the first message recorded, so nothing before this point may put up a
    // message of its own.
    EXPECT_EQ(rec.entries.front().text, "현재라인의 거래창고를 변경하시겠습니까?");
    EXPECT_EQ(stored("scode", code).toInt(), 2);
    // The sale of 30 is given back to storehouse 1 and taken from storehouse 2, leaving the sum of
    // both as it was.
    EXPECT_EQ(stock("P00001", 1), s1 + 30);
    EXPECT_EQ(stock("P00001", 2), s2 - 30);
    EXPECT_EQ(text(SCode, r), "2");
    EXPECT_EQ(rec.lastText(), "창고를 변경하였습니다.");
    // No keeps the line where it is
    rec.clear();
    // No Yes is queued after the clear, so the line has to stay in storehouse 2 although the box
    // was set to 1.
    w->hcmbSHouse->FindCODE(QStringLiteral("1"), true);
    settle();
    EXPECT_EQ(stored("scode", code).toInt(), 2);
}

TEST_F(SlipEditTest, TheProductBoxRaisesTheDaysLineOrStartsANewOne) {
    // The setting is saved before the window opens, and the product box is then expected to be
    // visible.
    saveSetting(QStringLiteral("Config"), QStringLiteral("동일상품한건처리"), QStringLiteral("1"));
    openMarch(QStringLiteral("2024-03-15"));
    ASSERT_TRUE(w->fraProduct->isVisible());
    const QString pen = QStringLiteral("240315000101");
    QLineEdit* box = w->fbProdInput->txtName();
    const auto scan = [&](const QString& t) {
        QTest::mouseClick(box, Qt::LeftButton);
        // Selecting everything lets the next product name replace the last one instead of being
        // added to it.
        box->selectAll();
        typeText(t);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    };
    rec.clear();
    scan(QStringLiteral("볼펜"));
    // The day already has this product with quantity 30, so the scan raises it to 31 and turns the
    // quantity blue.
    EXPECT_EQ(stored("qnt", pen).toDouble(), 31);
    EXPECT_EQ(grid().foreColor(Qnt, rowOf(pen)), QColor(0, 0, 255));
    const int lines = lineCount();
    scan(QStringLiteral("철판"));  // not on the day: a new line
    EXPECT_EQ(lineCount(), lines + 1);
    // The last row is the empty entry row, so the newest stored line is the one above it.
    EXPECT_EQ(text(PCode, grid().maxRows() - 1), "P00003");
    // The blue marks only the line raised last; the next scan turns it black again.
    EXPECT_EQ(grid().foreColor(Qnt, rowOf(pen)), QColor(0, 0, 0));
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(SlipEditTest, TheMultiplePriceTakesThePlaceOfTheOfficePrice) {
    FixedPicker picker;
    picker.price = 420;
    for (const char* on : {"0", "1"}) {
        SCOPED_TRACE(on);
        setOption(QStringLiteral("다중상여금선택창"), QString::fromLatin1(on));
        openMarch();
        w->setMultiPricePicker(&picker);
        // One picker serves both rounds, so requests from the first must not count in the second.
        picker.asked.clear();
        const int row = entryRow();
        edit(PName, row, QStringLiteral("볼펜"));
        const QString code = text(SaleNo, row);
        ASSERT_FALSE(code.isEmpty());
        const bool pickerOn = QLatin1String(on) == QLatin1String("1");
        // With the option off the picker is not consulted and the usual 500 stands. With it on,
        // one request is made and its 420 is stored.
        EXPECT_EQ(picker.asked, pickerOn ? QStringList{QStringLiteral("P00001/1")} : QStringList());
        EXPECT_EQ(stored("price", code).toDouble(), pickerOn ? 420 : 500);
    }
    // Esc in the picker keeps the usual price
    picker.price.reset();
    // The option is still 1 from the last round of the loop, so the picker is in use and its empty
    // answer leaves the price at 500.
    openMarch();
    w->setMultiPricePicker(&picker);
    const int row = entryRow();
    edit(PName, row, QStringLiteral("볼펜"));
    EXPECT_EQ(stored("price", text(SaleNo, row)).toDouble(), 500);
}

TEST_F(SlipEditTest, TheMultiplePricePickerOpensForASalesProduct) {
    setOption(QStringLiteral("다중상여금선택창"), QStringLiteral("1"));
    // The second row has pricetype 1, which makes its 50 an addition to the buy price of 300
    // rather than a price by itself.
    mainDb().exec(
        QStringLiteral("INSERT INTO multy_price (ocode, part, pcode, pseq, price, pricetype) VALUES"
                       " (1, 1, 'P00001', 1, 700, 0), (1, 1, 'P00001', 2, 50, 1)"));
    // No picker is handed to the window here, so its own dialog opens and is worked by key and
    // mouse.
    openMarch();
    int row = entryRow();
    {
        auto pick = answerNextModal<FrmProd_MBonusSel>([](FrmProd_MBonusSel* d) {
            QTest::keyClick(d->spList, Qt::Key_Down);  // price 2: the base price plus 50
            QTest::mouseClick(d->btnSel, Qt::LeftButton);
        });
        edit(PName, row, QStringLiteral("볼펜"));
    }
    const QString code = text(SaleNo, row);
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(stored("price", code).toDouble(), 350);  // buy price 300 + 50
    // The first entry has become a stored line, so the entry row has moved and must be asked for
    // again.
    row = entryRow();
    {
        auto esc = answerNextModal<FrmProd_MBonusSel>(
            [](FrmProd_MBonusSel* d) { QTest::keyClick(d, Qt::Key_Escape); });
        edit(PName, row, QStringLiteral("볼펜"));
    }
    EXPECT_EQ(stored("price", text(SaleNo, row)).toDouble(), 500);
}

TEST_F(SlipEditTest, ASpecialPriceStillWinsOverTheMultiplePrice) {
    appState().options.useSpecialPrice.set(1);
    mainDb().exec(
        QStringLiteral("INSERT INTO special_price (ccode, pcode, part, amount, sdate) VALUES"
                       " ('S00001', 'P00001', 1, 333, '2024-01-01')"));
    setOption(QStringLiteral("다중상여금선택창"), QStringLiteral("1"));
    // The three possible prices differ, 500 usual, 420 picked and 333 special, so the stored
    // figure tells which one won. Whether the picker was asked is not checked.
    FixedPicker picker;
    picker.price = 420;
    openMarch();
    w->setMultiPricePicker(&picker);
    const int row = entryRow();
    edit(PName, row, QStringLiteral("볼펜"));
    EXPECT_EQ(stored("price", text(SaleNo, row)).toDouble(), 333);
}

}  // namespace
