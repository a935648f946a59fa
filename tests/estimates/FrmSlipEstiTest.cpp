// The estimate window as a person uses it: the customer, the input row, products chosen and
// lines written as they are typed, the grand total, the head written at once, the deletes.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "EstimateWindowFixture.h"
#include "controls/DateControls.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "services/Options.h"

using namespace esticol;

TEST_F(EstimateWindowTest, ANewWindowWaitsForTheCustomerThenOffersTheInputRow) {
    open();
    // The window goes from Empty to New when a customer is chosen, and to Saved once the first
    // line is stored.
    EXPECT_EQ(w->state(), FrmSlip_esti::State::Empty);
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_FALSE(w->btnRecDel->isEnabled());
    EXPECT_TRUE(w->pnlHighLight->isVisible());
    chooseCustomer(QStringLiteral("한빛"));
    EXPECT_FALSE(w->pnlHighLight->isVisible());  // a key in the customer box hides the tip
    EXPECT_EQ(w->fbCust->code(), "S00001");
    EXPECT_EQ(w->state(), FrmSlip_esti::State::New);
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().activeCol(), int(Name));
    EXPECT_EQ(grid().activeRow(), 1);
    EXPECT_EQ(w->pnlInfo[0]->text(), "02-111-2222");
    EXPECT_EQ(w->pnlInfo[1]->text(), "02-111-3333");
    EXPECT_TRUE(w->OptVat[1]->isChecked());  // tax mode 2: VAT added
    // Choosing a customer writes nothing. The head is stored together with the first line, so a
    // window closed at this point leaves no empty estimate.
    EXPECT_EQ(count("estimate_m"), 0);
}

TEST_F(EstimateWindowTest, AProductFoundByThePickerBecomesALineAtTheCustomersPrice) {
    open();
    chooseCustomer(QStringLiteral("면세"));  // 10 % discount, exempt
    addProduct(QStringLiteral("공책"));
    ASSERT_EQ(count("estimate_d"), 1);
    EXPECT_EQ(cell(Name, 1), "공책");
    EXPECT_EQ(cell(Spec, 1), "A4");
    EXPECT_EQ(cell(Unit, 1), "권");
    EXPECT_EQ(grid().getNumber(Qty, 1), 1);
    // The product's price is 2000, and less 10 % that makes 1800.
    EXPECT_EQ(grid().getNumber(Price, 1), 1800);
    EXPECT_EQ(value(QStringLiteral("SELECT pcode FROM estimate_d")).toString(), "P00003");
    // The price in the table is checked as well as the one in the grid, because a line is written
    // without a save step.
    EXPECT_EQ(value(QStringLiteral("SELECT price FROM estimate_d")).toDouble(), 1800);
    // Enter in the name of the line just entered went on to its quantity
    EXPECT_EQ(grid().activeRow(), 1);
    EXPECT_EQ(grid().activeCol(), int(Qty));
}

TEST_F(EstimateWindowTest, AMultipleChoiceBecomesLinesInOrder) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    // A picker answer is the product code, a NUL and a record holding the name, specification,
    // price, unit and quantity in that order, with unused fields left empty. moreProducts() stands
    // between two products.
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}) + moreProducts() +
                 productRecord("P00003", "공책", "A4", "권", 5) + moreProducts() +
                 productRecord("P00002", "볼펜", "적색", "EA", 1));
    // The typed text only starts the search. What becomes a line is decided by the scripted
    // answer.
    addProduct(QStringLiteral("볼"));
    const Recordset rs =
        mainDb().query(QStringLiteral("SELECT Seq, pcode, qnt, amount FROM estimate_d ORDER BY Seq"));
    ASSERT_EQ(rs.rowCount(), 3);
    // P00003 comes before P00002, so the lines must follow the order of choice and not that of the
    // codes.
    const char* codes[3] = {"P00001", "P00003", "P00002"};
    const double qty[3] = {2, 5, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rs.toInt(i, 0), i + 1);
        EXPECT_EQ(rs.text(i, 1), QString::fromLatin1(codes[i]));
        EXPECT_EQ(rs.toDouble(i, 2), qty[i]);
        EXPECT_EQ(cell(PCode, i + 1), QString::fromLatin1(codes[i]));
    }
    // Three lines and the empty input row below them.
    EXPECT_EQ(grid().maxRows(), 4);
    EXPECT_TRUE(cell(Name, 4).isEmpty());
    // the picker was asked for several products on the input row
    ASSERT_FALSE(ScriptedPicker::params.isEmpty());
    // The picker gets its filter as one string parted by NULs. Field 1 is the customer, and field
    // 3 is 1 where several products may be chosen.
    const QStringList filter = ScriptedPicker::params.last().split(QChar(0));
    EXPECT_EQ(filter.value(1), "S00001");
    EXPECT_EQ(filter.value(3), "1");
    // 1000 + 10000 + 600, plus 10 % VAT
    EXPECT_EQ(head("amount").toDouble(), 12760);
}

TEST_F(EstimateWindowTest, AQuantityBeforeAProductIsRefused) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    rec.clear();
    edit(Qty, 1, QStringLiteral("5"));
    // Comparing the whole list also shows that no second message follows the refusal.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("품목을 먼저 입력하세요.")});
    EXPECT_TRUE(cell(Qty, 1).isEmpty());
    // The cursor is sent back to the name, the cell that has to be filled first.
    EXPECT_EQ(grid().activeCol(), int(Name));
    EXPECT_EQ(count("estimate_m"), 0);
}

TEST_F(EstimateWindowTest, EnterOnAnEmptyNameOpensThePickerAndNothingChosenWritesNothing) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    // An empty answer means that nothing was chosen in the picker.
    scriptPicker(QString());
    // Cancel gives up the line altogether. No to the same question would make a free-text line, as
    // the next test shows.
    rec.answer(MsgCancel);
    grid().setFocus();
    grid().setActiveCell(Name, 1);
    settle();
    key(Qt::Key_Return);
    EXPECT_EQ(ScriptedPicker::params.size(), 1);
    EXPECT_EQ(count("estimate_m"), 0);
    EXPECT_TRUE(cell(Name, 1).isEmpty());
}

TEST_F(EstimateWindowTest, ADeclinedRegistrationMakesAFreeTextLine) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QString());
    rec.answer(MsgNo);  // "상품 검색": not registered
    addProduct(QStringLiteral("zz"));
    ASSERT_EQ(count("estimate_d"), 1);
    // 000000 is the code of a line without a product. Its name is the text typed, its quantity
    // starts at 1 and its price at 0.
    EXPECT_EQ(value(QStringLiteral("SELECT pcode FROM estimate_d")).toString(), "000000");
    EXPECT_EQ(value(QStringLiteral("SELECT pname FROM estimate_d")).toString(), "zz");
    EXPECT_EQ(value(QStringLiteral("SELECT qnt FROM estimate_d")).toDouble(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT price FROM estimate_d")).toDouble(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT amount FROM estimate_d")).toDouble(), 0);
}

TEST_F(EstimateWindowTest, LinesAreWrittenAsTheyAreTypedAndTheAmountFollows) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}));
    addProduct(QStringLiteral("x"));
    edit(Qty, 1, QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT qnt FROM estimate_d")).toDouble(), 3);
    // 3 x 500 gives 1500, the VAT is 150 and the line total 1650. The head has to follow at once.
    EXPECT_EQ(value(QStringLiteral("SELECT amount FROM estimate_d")).toDouble(), 1500);
    EXPECT_EQ(value(QStringLiteral("SELECT vat FROM estimate_d")).toDouble(), 150);
    EXPECT_EQ(grid().getNumber(Total, 1), 1650);
    EXPECT_EQ(head("amount").toDouble(), 1650);
    EXPECT_EQ(w->htField[4]->text().toDouble(), 1650);
    EXPECT_FALSE(w->lblHanKum->text().isEmpty());
    edit(Remark, 1, QStringLiteral("it's"));
    EXPECT_EQ(value(QStringLiteral("SELECT dtlbigo FROM estimate_d")).toString(), "it's");
    // Writing the remark must leave the other columns of the stored line as they were.
    EXPECT_EQ(value(QStringLiteral("SELECT qnt FROM estimate_d")).toDouble(), 3);
    edit(Vat, 1, QStringLiteral("0"));
    // A VAT typed by hand stays as typed and is not worked out again from the amount, so the grand
    // total falls from 1650 to 1500.
    EXPECT_EQ(value(QStringLiteral("SELECT vat FROM estimate_d")).toDouble(), 0);
    EXPECT_EQ(head("amount").toDouble(), 1500);
}

TEST_F(EstimateWindowTest, AQuantityAboveTheLimitIsAskedAndNoPutsItBack) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}));
    addProduct(QStringLiteral("x"));
    rec.clear();
    edit(Qty, 1, QStringLiteral("999999"));  // the limit itself passes
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(value(QStringLiteral("SELECT qnt FROM estimate_d")).toDouble(), 999999);
    // Scripted only now, because the edit to 999999 must not ask anything and so must not use up
    // an answer.
    rec.answer(MsgNo);
    edit(Qty, 1, QStringLiteral("1000000"));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.texts()[0].startsWith(QStringLiteral("입력한 수량이 너무 큽니다.(1,000,000)")));
    EXPECT_EQ(rec.entries[0].defaultAnswer, int(MsgNo));
    // No brings back the last accepted quantity, 999999, and not the 2 the line started with.
    EXPECT_EQ(grid().getNumber(Qty, 1), 999999);
    EXPECT_EQ(value(QStringLiteral("SELECT qnt FROM estimate_d")).toDouble(), 999999);
}

TEST_F(EstimateWindowTest, ATypedPriceUpdatesTheBasePriceAndOffersTheSpecialPrice) {
    // Both options are set before the window opens, so they hold from its first moment on.
    appState().options.basePriceUpdate1.set(1);
    appState().options.useSpecialPrice.set(1);
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}));
    addProduct(QStringLiteral("x"));
    rec.clear();
    rec.answer(MsgYes);
    edit(Price, 1, QStringLiteral("450"));
    EXPECT_EQ(value(QStringLiteral("SELECT price FROM estimate_d")).toDouble(), 450);
    // The quantity of 2 stays, and 2 x 450 gives 900.
    EXPECT_EQ(value(QStringLiteral("SELECT amount FROM estimate_d")).toDouble(), 900);
    // The typed price becomes the product's selling price too, looked up here for office 1.
    EXPECT_EQ(value(QStringLiteral("SELECT saleprice FROM product_d WHERE pcode = 'P00001' AND ocode = 1"))
                  .toDouble(),
              450);
    // The question about the special price comes last. The Yes scripted above stores 450 for this
    // product and this customer only.
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.back().title, "특별단가");
    EXPECT_EQ(
        value(QStringLiteral("SELECT amount FROM special_price WHERE pcode = 'P00001' AND ccode = 'S00001'"))
            .toDouble(),
        450);
}

TEST_F(EstimateWindowTest, APriceOnAFreeTextLineChangesNoProduct) {
    // The same two options as in the test before, so the only difference is that the line has no
    // product whose prices could change.
    appState().options.basePriceUpdate1.set(1);
    appState().options.useSpecialPrice.set(1);
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QString());
    rec.answer(MsgNo);
    addProduct(QStringLiteral("zz"));
    rec.clear();
    edit(Price, 1, QStringLiteral("300"));
    // No message at all, which means that the special price was not even offered.
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(value(QStringLiteral("SELECT price FROM estimate_d")).toDouble(), 300);
    EXPECT_EQ(count("special_price"), 0);
}

TEST_F(EstimateWindowTest, F4AndTheButtonsDeleteLinesAndTheEstimate) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}) + moreProducts() +
                 productRecord("P00003", "공책", "A4", "권", 1));
    addProduct(QStringLiteral("x"));
    ASSERT_EQ(count("estimate_d"), 2);
    // F4 on the input row
    rec.clear();
    grid().setFocus();
    // The input row is not a stored line yet, so F4 has nothing to delete there and says so.
    grid().setActiveCell(Name, inputRow());
    key(Qt::Key_F4);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("삭제할 행을 먼저 선택하세요.")});
    // F4 on line 1, No, then Yes
    grid().setActiveCell(Remark, 1);
    rec.clear();
    rec.answer(MsgNo);
    key(Qt::Key_F4);
    EXPECT_EQ(count("estimate_d"), 2);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, "견적내역 삭제");
    rec.answer(MsgYes);
    key(Qt::Key_F4);
    EXPECT_EQ(count("estimate_d"), 1);
    EXPECT_EQ(grid().maxRows(), 2);
    // The second line has moved up into row 1.
    EXPECT_EQ(cell(PCode, 1), "P00003");
    // 1 x 2000 plus 200 VAT is left.
    EXPECT_EQ(head("amount").toDouble(), 2200);
    // the last line takes the estimate with it; customer and head stay
    grid().setActiveCell(Remark, 1);
    rec.answer(MsgYes);
    key(Qt::Key_F4);
    EXPECT_EQ(count("estimate_m"), 0);
    EXPECT_TRUE(w->lblCode->text().isEmpty());
    // New and not Empty: the customer is still chosen and the input row is ready, only the stored
    // estimate and its code are gone.
    EXPECT_EQ(w->state(), FrmSlip_esti::State::New);
    EXPECT_EQ(w->fbCust->code(), "S00001");
    EXPECT_EQ(grid().maxRows(), 1);
    // the next line makes a new estimate
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "1", ""}));
    addProduct(QStringLiteral("x"));
    EXPECT_EQ(count("estimate_m"), 1);
    // The code shown has to be that of the head just made and not the one deleted before.
    EXPECT_EQ(w->lblCode->text(), head("code").toString());
    EXPECT_EQ(w->state(), FrmSlip_esti::State::Saved);
    // "전체삭제"
    rec.clear();
    rec.answer(MsgYes);
    QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
    settle();
    EXPECT_EQ(rec.entries.at(0).title, "견적서 삭제");
    EXPECT_EQ(count("estimate_m"), 0);
    EXPECT_EQ(count("estimate_d"), 0);
    // Unlike deleting the last line with F4, this clears the customer's state as well: there is no
    // input row, and the delete button is off.
    EXPECT_EQ(w->state(), FrmSlip_esti::State::Empty);
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_FALSE(w->btnRecDel->isEnabled());
}

TEST_F(EstimateWindowTest, UpOnTheInputRowGoesToTheQuantityOfTheLineAbove) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}));
    addProduct(QStringLiteral("x"));
    grid().setFocus();
    grid().setActiveCell(Name, inputRow());
    settle();
    key(Qt::Key_Up);
    EXPECT_EQ(grid().activeRow(), 1);
    // Up changes the column too, from the name to the quantity, so the line just entered can be
    // corrected at once.
    EXPECT_EQ(grid().activeCol(), int(Qty));
}

TEST_F(EstimateWindowTest, EnterWalksTheLineJustEnteredBackToTheInputRow) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "1", ""}));
    addProduct(QStringLiteral("x"));
    // from the name to the quantity
    EXPECT_EQ(grid().activeRow(), 1);
    // The line is complete when the product is chosen, so the cursor stays on it for the quantity
    // and does not go down to the new input row.
    EXPECT_EQ(grid().activeCol(), int(Qty));
    // the quantity goes on to the price (the next position is off), the price to the next line
    edit(Qty, 1, QStringLiteral("2"));
    EXPECT_EQ(grid().activeRow(), 1);
    EXPECT_EQ(grid().activeCol(), int(Price));
    edit(Price, 1, QStringLiteral("600"));
    EXPECT_EQ(grid().activeRow(), inputRow());
    EXPECT_EQ(grid().activeCol(), int(Name));
    // The new quantity and the new price are both in the stored amount: 2 x 600.
    EXPECT_EQ(value(QStringLiteral("SELECT amount FROM estimate_d")).toDouble(), 1200);
}

TEST_F(EstimateWindowTest, ASpecificationEditWarnsOnProductLinesOnly) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "1", ""}) + moreProducts() +
                 productRecord("000000", "임의품목", "", "", 1));
    addProduct(QStringLiteral("x"));
    ASSERT_EQ(count("estimate_d"), 2);
    // No keeps the 규격
    rec.clear();
    rec.answer(MsgNo);
    edit(Spec, 1, QStringLiteral("x1"));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.texts()[0].startsWith(QStringLiteral("규격을 직접 수정할 경우")));
    EXPECT_EQ(cell(Spec, 1), "흑색");
    // After No the grid and the table must agree on the old specification.
    EXPECT_EQ(value(QStringLiteral("SELECT pnorm FROM estimate_d WHERE Seq = 1")).toString(), "흑색");
    // Yes to a specification of another product of the name: its code goes with it
    rec.answer(MsgYes);
    edit(Spec, 1, QStringLiteral("x2"));
    mainDb().exec(QStringLiteral("UPDATE product_m SET norm = 'x3' WHERE code = 'P00002'"));
    rec.answer(MsgYes);
    edit(Spec, 1, QStringLiteral("x3"));
    // A matching name and specification change the product behind the line, and the new code has
    // to reach the table as well as the grid.
    EXPECT_EQ(cell(PCode, 1), "P00002");
    EXPECT_EQ(value(QStringLiteral("SELECT pcode FROM estimate_d WHERE Seq = 1")).toString(), "P00002");
    // a free-text line never warns
    rec.clear();
    edit(Spec, 2, QStringLiteral("y"));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(value(QStringLiteral("SELECT pnorm FROM estimate_d WHERE Seq = 2")).toString(), "y");
    // nor any line once the warning is switched off
    saveSetting(QStringLiteral("Config"), QStringLiteral("규격수정MSGSKIP"), QStringLiteral("1"));
    edit(Spec, 1, QStringLiteral("z"));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(value(QStringLiteral("SELECT pnorm FROM estimate_d WHERE Seq = 1")).toString(), "z");
}

TEST_F(EstimateWindowTest, AnotherProductOnALineKeepsItsQuantity) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "4", ""}));
    addProduct(QStringLiteral("x"));
    // The picker returns a quantity of 9, which must not replace the 4 already on the line.
    scriptPicker(QStringLiteral("P00003") + QChar(0) + joinRecord({"공책", "A4", "", "2000", "권", "9", ""}));
    edit(Name, 1, QStringLiteral("y"));
    const QStringList filter = ScriptedPicker::params.last().split(QChar(0));
    EXPECT_EQ(filter.value(3), "0");  // one product only on a line
    EXPECT_EQ(filter.value(6), "1");  // and no set
    const Recordset rs =
        mainDb().query(QStringLiteral("SELECT pcode, pname, pnorm, unit, qnt, price, amount, vat"
                                      " FROM estimate_d"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0, 0), "P00003");
    EXPECT_EQ(rs.text(0, 1), "공책");
    EXPECT_EQ(rs.text(0, 3), "권");
    // 4 is kept, so the amount is 4 x 2000 = 8000, the VAT 800 and the total 8800.
    EXPECT_EQ(rs.toDouble(0, 4), 4);
    EXPECT_EQ(rs.toDouble(0, 5), 2000);
    EXPECT_EQ(rs.toDouble(0, 6), 8000);
    EXPECT_EQ(rs.toDouble(0, 7), 800);
    EXPECT_EQ(head("amount").toDouble(), 8800);
}

TEST_F(EstimateWindowTest, TheExportNumbersTheLinesAndHidesTheNumbersAgain) {
    QStringList opened;
    // Takes the place of opening the finished file, and only notes its path so that it can be read
    // back below.
    setExcelExportOpener([&](const QString& p) { opened << p; });
    const QString code = stored(2);
    open();
    w->DispData(code);
    rec.clear();
    rec.answer(MsgYes);
    QTest::keyClick(w.get(), Qt::Key_F8);
    settle();
    // The opener refers to the local list, so it is removed before the first ASSERT, which could
    // leave the test early.
    setExcelExportOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet s = readXlsx(opened[0]);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, "Sheet1");
    EXPECT_EQ(s.value("A1"), "No");
    EXPECT_EQ(s.value("A2"), "1");
    EXPECT_EQ(s.value("A3"), "2");
    EXPECT_EQ(s.value("B3"), "품목P00003");
    // The number column is shown only for the export and must be hidden again afterwards.
    EXPECT_TRUE(grid().colHidden(No));
}

TEST_F(EstimateWindowTest, TheCustomersSpecialPriceComesFirst) {
    // A special price of 450 against the 500 that the picker returns below, so the stored price
    // tells which of the two was used.
    mainDb().exec(
        QStringLiteral("INSERT INTO special_price (pcode, ccode, part, amount, sdate, edate, bigo)"
                       " VALUES ('P00001', 'S00001', 1, 450, '2020-01-01', '', '')"));
    for (int use : {1, 0}) {
        SCOPED_TRACE(use);
        // Set before open(), so each pass gets a new window with the option already in place.
        appState().options.useSpecialPrice.set(use);
        open();
        chooseCustomer(QStringLiteral("한빛"));
        scriptPicker(QStringLiteral("P00001") + QChar(0) +
                     joinRecord({"볼펜", "흑색", "", "500", "EA", "1", ""}));
        addProduct(QStringLiteral("x"));
        EXPECT_EQ(value(QStringLiteral("SELECT price FROM estimate_d")).toDouble(), use == 1 ? 450 : 500);
        // The query above has no condition, so the second pass must not find the line of the
        // first.
        mainDb().execScript(QStringLiteral("DELETE FROM estimate_d; DELETE FROM estimate_m;"));
    }
}

TEST_F(EstimateWindowTest, WithTheQuantityNextPositionTheQuantityGoesToTheNextLine) {
    // Stored before the window opens. Without it the cursor would go from the quantity to the
    // price.
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표_수량NextPos"), QStringLiteral("1"));
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "1", ""}));
    addProduct(QStringLiteral("x"));
    ASSERT_EQ(grid().activeCol(), int(Qty));
    edit(Qty, 1, QStringLiteral("2"));
    // The price is passed over, and the cursor lands in the name of the input row, ready for the
    // next product.
    EXPECT_EQ(grid().activeRow(), inputRow());
    EXPECT_EQ(grid().activeCol(), int(Name));
}
