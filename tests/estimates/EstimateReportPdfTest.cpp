// The report way: each of the five layouts kept with the program printed through the preview
// onto the CUPS PDF queue with its named values read back, the direct print of "_SkipPreview",
// and a file that is no layout.
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include "EstimatePrintFixture.h"
#include "estimates/EstimateLayout.h"

namespace {
// Follows a layout from file to paper at two levels: the layout reader and parser are called
// directly on files and strings, and the fixture's tests click the window's print buttons and look
// at the PDF or at the recorded error text. The fixture points appState().rptFolder at a folder
// inside the test's temporary folder and fills it with writeEstimateLayouts, so a test may
// overwrite or delete a layout there. That path is shared state which the window reads while
// printing, so it has to be set before a click, and TearDown empties it again.
struct EstimateReportTest : EstimatePrintTest {
    void SetUp() override {
        EstimatePrintTest::SetUp();
        appState().rptFolder = QDir(folder.path()).filePath(QStringLiteral("RPT"));
        writeEstimateLayouts(appState().rptFolder);
        setForm("견적서양식종류", QStringLiteral("1"));
        // a person whose name holds an apostrophe prints as typed
        mainDb().exec(QStringLiteral("UPDATE local_user SET name = 'O''Neil' WHERE code = '07'"));
    }
    void TearDown() override {
        appState().rptFolder.clear();
        EstimatePrintTest::TearDown();
    }
};
}  // namespace

// Writer and reader are checked against each other: the files come from writeEstimateLayouts and
// are read back from disk by name, so a renamed file or a line the parser does not take shows up
// here.
TEST(EstimateLayoutFile, TheFiveLayoutsKeptWithTheProgramAreLayouts) {
    TestFolder f;
    writeEstimateLayouts(f.path());
    for (const char* name :
         {"견적서.rpt", "견적서규격무.rpt", "납품서.rpt", "납품서규격무.rpt", "견적서_BrenikCS.rpt"}) {
        QString why;
        const auto lay = readEstimateLayout(QDir(f.path()).filePath(QString::fromUtf8(name)), why);
        // Stops the test on a refused layout, since the next line dereferences the optional.
        ASSERT_TRUE(lay.has_value()) << name << " " << why.toStdString();
        EXPECT_EQ(lay->bandRows, 20) << name;
    }
}

TEST(EstimateLayoutFile, LinesThatAreNoItemsAreRefusedWithTheirLine) {
    // Some rows are well formed but wrong in context. "cell 1 9 - {no}" fails because no band line
    // came before it; the same kind of cell after a band is accepted at the end of this test.
    // {sale.amount} is refused while {estimate_m.title} is taken. nan needs a check of its own
    // kind, as it compares false with both limits, so "below the minimum or above the maximum"
    // would let it pass. 3000000000 and -2147483649 lie outside a 32-bit int, so the range must be
    // tested before any conversion.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "견적서 양식 파일이 아닙니다."},
        {"\x01\x02 binary", "견적서 양식 파일이 아닙니다."},
        {"ZORIM-LAYOUT 1\ntext 1 2 x - a", "견적서 양식의 2번째 줄을 읽을 수 없습니다."},
        {"ZORIM-LAYOUT 1\n# note\nbox 1 2 3", "견적서 양식의 3번째 줄을 읽을 수 없습니다."},
        {"ZORIM-LAYOUT 1\ncell 1 9 - {no}", "견적서 양식의 2번째 줄을 읽을 수 없습니다."},
        {"ZORIM-LAYOUT 1\ntext 1 1 9 - {sale.amount}", "견적서 양식의 2번째 줄을 읽을 수 없습니다."},
        {"ZORIM-LAYOUT 1\ntext 1 1 9 q x", "견적서 양식의 2번째 줄을 읽을 수 없습니다."},
        {"ZORIM-LAYOUT 1\nfoo 1 1", "견적서 양식의 2번째 줄을 읽을 수 없습니다."},
        // numbers out of their field's range, never cast
        {"ZORIM-LAYOUT 1\nband 8 0.5 3000000000",
         "견적서 양식의 2번째 줄을 읽을 수 없습니다. 행 수 3000000000은(는) 1 ~ 1000 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\nband 8 0.5 0",
         "견적서 양식의 2번째 줄을 읽을 수 없습니다. 행 수 0은(는) 1 ~ 1000 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\n\ntext 1 1 1e300 - a",
         "견적서 양식의 3번째 줄을 읽을 수 없습니다. 글자 크기 1e300은(는) 1 ~ 200 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\ntext inf 1 9 - a",
         "견적서 양식의 2번째 줄을 읽을 수 없습니다. 위치 inf은(는) -100 ~ 100 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\nmargins nan 1",
         "견적서 양식의 2번째 줄을 읽을 수 없습니다. 위치 nan은(는) -100 ~ 100 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\nlines 1 1 9 6 -84 {estimate_m.bigo}",
         "견적서 양식의 2번째 줄을 읽을 수 없습니다. 글자 수 -84은(는) 0 ~ 10000 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\nlines 1 1 9 1e10 84 x",
         "견적서 양식의 2번째 줄을 읽을 수 없습니다. 줄 수 1e10은(는) 0 ~ 1000 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\nbox 0 0 18 27 -2147483649",
         "견적서 양식의 2번째 줄을 읽을 수 없습니다. 선 굵기 -2147483649은(는) 0 ~ 100 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\nband 8 1e308 20",
         "견적서 양식의 2번째 줄을 읽을 수 없습니다. 줄 간격 1e308은(는) 0 ~ 100 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\nband 8 0.5 20\ncell 1 -9 - x",
         "견적서 양식의 3번째 줄을 읽을 수 없습니다. 글자 크기 -9은(는) 1 ~ 200 사이여야 합니다."},
        {"ZORIM-LAYOUT 1\nband 8 0.5 20\nend 1 9999999999 x",
         "견적서 양식의 3번째 줄을 읽을 수 없습니다. 글자 크기 9999999999은(는) 1 ~ 200 사이여야 합니다."},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so a message left by the row before cannot satisfy the
        // comparison.
        QString why;
        EXPECT_FALSE(parseEstimateLayout(QString::fromUtf8(c.text), why).has_value()) << c.text;
        EXPECT_EQ(why, QString::fromUtf8(c.why)) << c.text;
    }
    QString why;
    const auto ok = parseEstimateLayout(
        QStringLiteral(
            "ZORIM-LAYOUT 1\nmargins 2 3\ntext 1 1 9 rb {견적금액} {estimate_m.title}\nband 8 0.5 10\n"
            "cell 1 9 c {estimate_d.qnt:qty}\nend 1 9 끝"),
        why);
    ASSERT_TRUE(ok.has_value()) << why.toStdString();
    EXPECT_EQ(ok->marginTop, 2);
    EXPECT_EQ(ok->marginLeft, 3);
    // margins and band set fields of the layout and add no item, so the six lines give three
    // items: text, cell and end, in file order.
    ASSERT_EQ(ok->items.size(), 3u);
    // One word carries both marks: from "rb" come align 2 and bold.
    EXPECT_EQ(ok->items[0].align, 2);
    EXPECT_TRUE(ok->items[0].bold);
    // The text runs to the end of the line with its blanks, and names in braces stay unfilled in
    // the parsed layout.
    EXPECT_EQ(ok->items[0].text, QStringLiteral("{견적금액} {estimate_m.title}"));
    EXPECT_EQ(ok->bandRows, 10);
    // the ends of each range are taken
    const auto edges = parseEstimateLayout(
        QStringLiteral("ZORIM-LAYOUT 1\nmargins -100 100\ntext 0 0 200 - a\nlines 0 0 1 1000 10000 x\n"
                       "box 0 0 1 1 100\nband 0 0 1000\ncell 0 1 - {no}"),
        why);
    ASSERT_TRUE(edges.has_value()) << why.toStdString();
    EXPECT_EQ(edges->bandRows, 1000);
    // Index 1 is the lines item and index 2 the box, as they stand second and third among the
    // items of the text.
    EXPECT_EQ(edges->items[1].maxLines, 1000);
    EXPECT_EQ(edges->items[2].width, 100);
}

// One window stays open over all rows while the options change between prints, so business type
// and specification have to take effect at each print and not just when the window opens.
TEST_F(EstimateReportTest, EachLayoutPrintsItsNamedValuesAndTheEstimatesColumns) {
    SKIP_WITHOUT_QUEUE();
    const QString code = show(3, QStringLiteral("비고 첫 줄"));
    // The rows reach the five layouts in turn: 견적서.rpt, 견적서규격무.rpt, 납품서.rpt, 납품서규격무.rpt and, for
    // business type 2, 견적서_BrenikCS.rpt. Kind 0 is printed with btnPrint and carries the estimate
    // date; kind 1 is printed with btnPrnSale and carries the delivery date.
    const struct {
        int kind, businessType, spec;
        const char* title;
        const char* date;
        bool specColumn;
    } cases[] = {
        {0, 0, 1, "견", "견적일자:2024-03-05", true}, {0, 0, 0, "견", "견적일자:2024-03-05", false},
        {1, 0, 1, "납", "납품일자:2024-04-10", true}, {1, 0, 0, "납", "납품일자:2024-04-10", false},
        {0, 2, 1, "견", "견적일자:2024-03-05", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.businessType << c.spec);
        appState().options.businessType.set(c.businessType);
        setForm("견적서규격인쇄", QString::number(c.spec));
        const QString pdf = print(c.kind == 0 ? w->btnPrint : w->btnPrnSale);
        ASSERT_FALSE(pdf.isEmpty());
        const PdfText t = readPdfText(pdf);
        // The lines are matched without blanks, so the expected texts have none either: the remark
        // "비고 첫 줄" behind its label 비고 is looked for as "비고비고첫줄", and the total loses its blanks
        // before it is compared.
        const QStringList lines = pdfLineTexts(t);
        EXPECT_NE(t.find(QString::fromUtf8(c.title)), nullptr);
        EXPECT_TRUE(anyLineWith(lines, QString::fromUtf8(c.date)))
            << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(anyLineWith(lines, QStringLiteral("No.") + code));
        EXPECT_TRUE(anyLineWith(lines, QStringLiteral("담당자:O'Neil")));
        EXPECT_TRUE(
            anyLineWith(lines, QStringLiteral("합계금액:") + w->lblHanKum->text().remove(QLatin1Char(' '))));
        EXPECT_TRUE(anyLineWith(lines, QStringLiteral("한빛상사귀하")));
        EXPECT_TRUE(anyLineWith(lines, QStringLiteral("본점상사")));
        EXPECT_TRUE(anyLineWith(lines, QStringLiteral("비고비고첫줄")));
        EXPECT_TRUE(anyLineWith(lines, QStringLiteral("====이하여백====")));
        // Compared as an equality so that the layouts without the column are tested too: 규격 must
        // be missing there.
        EXPECT_EQ(t.find(QStringLiteral("규격")) != nullptr, c.specColumn);
        EXPECT_TRUE(anyLineWith(lines, QStringLiteral("품목P00003")));
        EXPECT_EQ(anyLineWith(lines, QStringLiteral("공사명:")), c.businessType == 2);
        // The payment terms are expected in two of the five rows, those of kind 0 with business
        // type 0.
        EXPECT_EQ(anyLineWith(lines, QStringLiteral("지불조건:현금")), c.kind == 0 && c.businessType != 2);
    }
}

TEST_F(EstimateReportTest, TheVatTextsAndTheSiteValuesReachTheSiteLayout) {
    SKIP_WITHOUT_QUEUE();
    appState().options.businessType.set(2);
    // The site values need this switch together with business type 2; with just one of them the
    // VAT text in parentheses is not among the values.
    appState().options.useConstructionSites.set(true);
    show(2);
    // Goes against its name: the VAT text and amounts are printed when this is checked, as with
    // vatHide in the table of values.
    w->chkVatHide->setChecked(true);
    w->OptVat[1]->setChecked(true);
    settle();
    const QString pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList lines = pdfLineTexts(readPdfText(pdf));
    EXPECT_TRUE(anyLineWith(lines, QStringLiteral("(VAT별도)")))
        << lines.join(QLatin1Char('\n')).toStdString();
    // Comes from the amount in words, not from the site value above. The built value has a
    // backslash before the figure, where the printed text is expected to show ₩.
    EXPECT_TRUE(anyLineWith(lines, QStringLiteral("VAT별도(₩")));
    EXPECT_TRUE(anyLineWith(lines, QStringLiteral("공사명:")));
    appState().options.useConstructionSites.set(false);
}

TEST_F(EstimateReportTest, SkipPreviewPrintsAtOnce) {
    SKIP_WITHOUT_QUEUE();
    saveSetting(QStringLiteral("Config_CRPTMargin"), QStringLiteral("FrmSlip_esti0_SkipPreview"),
                QStringLiteral("1"));
    show(1);
    // The finished PDF is found by its title, so the title must be unique and be set as the job's
    // name before the click.
    title = CupsQueue::uniqueTitle(QStringLiteral("estimate"));
    prnJob().docName = title;
    // Set up before the click, because a modal preview would hold the click until it is closed.
    // Should one appear within the 2000 ms, it is closed, and the test fails at shown() instead of
    // hanging.
    auto pv = answerModalIfShown<FrmPrintPreview>([](FrmPrintPreview* p) { p->btnClose->click(); }, 2000);
    QTest::mouseClick(w->btnPrint, Qt::LeftButton);
    pv.wait();
    EXPECT_FALSE(pv.shown());
    prnJob().docName = QStringLiteral("Zorim");
    EXPECT_FALSE(q.waitForPdf(title + QStringLiteral("__")).isEmpty());
}

// Needs no print queue, since both rows must end in an error before anything is printed.
TEST_F(EstimateReportTest, AFileThatIsNoLayoutGivesTheErrorTextAndPrintsNothing) {
    // The row of null pointers stands for a missing file; its message holds the path and so is put
    // together in the loop.
    const struct {
        const char* content;
        const char* text;
    } cases[] = {
        {"Crystal Reports binary",
         "Error 20525 (견적서 양식 파일이 아닙니다.) in procedure PrintEsti_Crysral of Form FrmSlip_esti"},
        {nullptr, nullptr},
    };
    show(1);
    const QString file = QDir(appState().rptFolder).filePath(QStringLiteral("견적서.rpt"));
    for (const auto& c : cases) {
        QFile::remove(file);
        QString expected;
        if (c.content) {
            // Closed by its destructor at the end of this block, so the content is on disk before
            // the button is clicked.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
            expected = QString::fromUtf8(c.text);
        } else {
            expected = QStringLiteral(
                           "Error 20504 (견적서 양식 파일을 열 수 없습니다: %1) in procedure "
                           "PrintEsti_Crysral of Form FrmSlip_esti")
                           .arg(QDir::toNativeSeparators(file));
        }
        // Empties the record so that the count of one below belongs to this row alone.
        rec.clear();
        auto pv = answerModalIfShown<FrmPrintPreview>([](FrmPrintPreview* p) { p->btnClose->click(); }, 2000);
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
        pv.wait();
        EXPECT_FALSE(pv.shown());
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].text, expected);
    }
}
