// The bank-book cover from the customer window: the stored customer and its person in charge
// printed at the cover's places on the bank-book printer, read back from the PDF file.
#include <QFile>
#include <QPushButton>

#include "CustomerWindowFixture.h"
#include "common/Settings.h"
#include "print/engine/PdfRead.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"

namespace {
// Compared whole with the recorded question in the tests below, so a change in its wording or
// spacing in the window makes them fail.
const QString kAsk = QStringLiteral("고객정보를 통장표지에 인쇄하시겠습니까?");

// Every test starts with the ledger and bank-book option on, the bank-book printer set to the PDF
// printer and customer B00001 stored. The tests open the window themselves, because some change
// the row or the option first.
struct BankbookCoverTest : CustomerWindowTest {
    QString pdfFile;
    void SetUp() override {
        CustomerWindowTest::SetUp();
        appState().options.printLedgerBankbook.set(true);
        prnResetCurrentPrinter();
        const QString config = QStringLiteral("Config");
        saveSetting(config, QStringLiteral("통장프린터_Printer"), kPdfPrinterName);
        // The margins are in centimetres: 1.27 is half an inch, which the first test adds to every
        // column.
        saveSetting(config, QStringLiteral("통장프린터_Margin_L"), QStringLiteral("1.27"));
        saveSetting(config, QStringLiteral("통장프린터_Margin_T"), QStringLiteral("0.5"));
        pdfFile = folder.path(QStringLiteral("cover.pdf"));
        // The person in charge '01' is the user 김영업 of CustomerFixture.h, whose name is looked for
        // on the page.
        insertCustomer(QStringLiteral("B00001"), QStringLiteral("가나상사"), QStringLiteral("가나"), 1, 1, 0,
                       QStringLiteral("compsn = '123-45-67890', addr1 = '서울시', addr2 = '1번지',"
                                      " telno1 = '02-100-1000', fax = '02-100-2000', ceoname = '홍길동',"
                                      " charge = '01'"));
    }
    void TearDown() override {
        // The option and the current printer live outside the fixture object, so what SetUp
        // changed is undone here before the base tears down.
        appState().options.printLedgerBankbook.reset();
        prnEnd();
        prnResetCurrentPrinter();
        CustomerWindowTest::TearDown();
    }
    void clickCover() {
        // The file must be named before the click, since the printing happens inside it.
        prnSetPdfFile(pdfFile);
        click(w->btnAccount);
    }
};
}  // namespace

TEST_F(BankbookCoverTest, StoredCustomerLandsAtTheCoversPlaces) {
    open(2, QStringLiteral("B00001"));
    ASSERT_TRUE(w->btnAccount->isVisible());
    EXPECT_EQ(w->btnAccount->text(), "표지인쇄");
    // what the boxes show now is not what is printed
    typeInto(box(CustField::Name), QStringLiteral("바뀐이름"));
    // The answer is queued before the click, because the question comes up while the click is
    // still running.
    rec.answer(MsgYes);
    clickCover();
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.front().text, kAsk);
    // No is the default, so confirming the box without reading it prints nothing.
    EXPECT_EQ(rec.entries.front().defaultAnswer, MsgNo);
    const PdfText pdf = readPdfText(pdfFile);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_EQ(pdf.find(QStringLiteral("바뀐이름")), nullptr);
    const double left = 1.27 / 2.54, top = 0.5 / 2.54;  // inches
    const struct {
        const char* word;
        double line, column;
    } places[] = {{"가나상사", 7.8, 45},      {"123-45-67890", 14, 45},    {"서울시", 17.125, 45},
                  {"02-100-1000", 20.25, 45}, {"02-100-2000", 23.375, 45}, {"홍길동", 26.5, 45},
                  {"김영업", 41.1, 26}};
    for (const auto& p : places) {
        const PdfWord* word = pdf.find(QString::fromUtf8(p.word));
        ASSERT_NE(word, nullptr) << p.word;
        // The PDF boxes are in points, 72 to the inch; the tolerance is half a millimetre turned
        // into inches.
        EXPECT_NEAR(word->box.left() / 72, p.column / 15 + left, 0.5 / 25.4) << p.word;
        EXPECT_NEAR(word->box.top() / 72, p.line / 6 + top, 0.5 / 25.4) << p.word;
    }
    // the address's second line follows the first after a blank, on the same line
    const PdfWord* a1 = pdf.find(QStringLiteral("서울시"));
    const PdfWord* a2 = pdf.find(QStringLiteral("1번지"));
    ASSERT_TRUE(a1 && a2);
    // Here the tolerance is half a point, as both tops are compared without conversion.
    EXPECT_NEAR(a2->box.top(), a1->box.top(), 0.5);
    EXPECT_GT(a2->box.left(), a1->box.right());
}

TEST_F(BankbookCoverTest, NothingIsPrintedWithoutAPersonInChargeOrWhenDeclined) {
    // The fixture adds no user '99'. The question still comes and is answered Yes, yet no file may
    // appear.
    mainDb().exec(QStringLiteral("UPDATE customer SET charge = '99' WHERE code = 'B00001'"));
    open(2, QStringLiteral("B00001"));
    rec.answer(MsgYes);
    clickCover();
    EXPECT_EQ(rec.texts(), QStringList{kAsk});  // and nothing said after it
    EXPECT_FALSE(QFile::exists(pdfFile));
    // With a valid person in charge again, the answer No is what keeps the file from being made.
    mainDb().exec(QStringLiteral("UPDATE customer SET charge = '01' WHERE code = 'B00001'"));
    rec.clear();
    rec.answer(MsgNo);
    clickCover();
    EXPECT_EQ(rec.texts(), QStringList{kAsk});
    EXPECT_FALSE(QFile::exists(pdfFile));
}

TEST_F(BankbookCoverTest, ANewCustomerAsksNothingAndTheSwitchHidesTheButton) {
    open(1);
    click(w->btnAccount);
    EXPECT_TRUE(rec.entries.empty());
    // The first window is dropped before the option changes, so the button is checked on a window
    // opened with the option off.
    w.reset();
    appState().options.printLedgerBankbook.set(false);
    open(2, QStringLiteral("B00001"));
    EXPECT_FALSE(w->btnAccount->isVisible());
}
