// The drawn estimate and delivery note printed through the preview onto the CUPS PDF queue and
// read back: header, supplier, lines, pages, totals, the smaller sizes of long texts, the memo,
// the options that leave parts out, the seal, and nothing printed when the preview is closed.
#include <QPushButton>
#include <iostream>

#include "EstimatePrintFixture.h"
#include "common/NumberFormat.h"
#include "estimates/EstimatePrint.h"
#include "support/FailureSampling.h"

namespace {
// Points of centimetres on the page (the margins are 1.5 cm left and 1 cm top).
double xPt(double cm) { return (cm + 1.5) * 72 / 2.54; }
double yPt(double cm) { return (cm + 1) * 72 / 2.54; }
std::vector<const PdfWord*> all(const PdfText& t, const QString& text, int page = 0) {
    std::vector<const PdfWord*> v;
    for (const PdfWord& w : t.words)
        if (w.text == text && (page == 0 || w.page == page)) v.push_back(&w);
    return v;
}
// The row number of a line: the word in the number strip left of the first column.
const PdfWord* rowNumber(const PdfText& t, int row, int page) {
    for (const PdfWord* w : all(t, QString::number(row), page))
        if (w->box.center().x() < xPt(0.6)) return w;
    return nullptr;
}
}  // namespace

TEST_F(EstimatePrintTest, TheEstimateAndTheDeliveryNotePrintTheirHeadersSupplierAndLines) {
    SKIP_WITHOUT_QUEUE();
    const QString code = show(3);
    const QString pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    PdfText t = readPdfText(pdf);
    EXPECT_EQ(t.pages, 1);
    for (const char* word : {"견",           "적",
                             "서",           "No.",
                             "2024년",       "03월",
                             "05일",         "한빛상사",
                             "귀하",         "지불조건:",
                             "현금",         "유효기간:",
                             "1개월",        "납품예정일:2024-04-10",
                             "견적합니다.",  "본점상사",
                             "123-45-67890", "김대표",
                             "도소매",       "02-555-1234",
                             "(1/1)쪽",      "품목P00001",
                             "품목P00003",   "===="})
        EXPECT_NE(t.find(QString::fromUtf8(word)), nullptr) << word;
    EXPECT_NE(t.find(formatEstimateNumber(code)), nullptr);
    // the title centred at 9 cm, the customer name ending at 6.5 cm
    const PdfWord* title = t.find(QStringLiteral("적"));
    EXPECT_NEAR(title->box.center().x(), xPt(9.0), 3);
    EXPECT_NEAR(t.find(QStringLiteral("한빛상사"))->box.right(), xPt(6.5), 3);
    // lines: row numbers 1 to 3 at 0.8 cm steps, then the end mark on line 4
    for (int r = 1; r <= 3; ++r) {
        const PdfWord* n = rowNumber(t, r, 1);
        ASSERT_NE(n, nullptr) << r;
        EXPECT_NEAR(n->box.center().y(), yPt(8.2 + (r - 1) * 0.8), 3) << r;
    }
    EXPECT_NEAR(t.find(QStringLiteral("===="))->box.top(), yPt(8.05 + 3 * 0.8), 3);
    // totals: the amount in brackets, the quantity 6, the supply 10,500, the VAT 1,050
    const QString amount =
        QLatin1Char('(') + formatAmount(w->htField[4]->text().toDouble(), 0, true, true) + QLatin1Char(')');
    for (const QString& total : {amount, QStringLiteral("6"), QStringLiteral("10,500"),
                                 QStringLiteral("1,050"), QStringLiteral("11,550")}) {
        bool onTotals = false;
        for (const PdfWord* x : all(t, total)) onTotals |= std::abs(x->box.center().y() - yPt(24.2)) < 6;
        EXPECT_TRUE(onTotals) << total.toStdString();
    }

    const QString note = print(w->btnPrnSale);
    ASSERT_FALSE(note.isEmpty());
    t = readPdfText(note);
    for (const char* word : {"납", "품", "서", "2024년", "04월", "10일", "납품합니다.", "품목P00003"})
        EXPECT_NE(t.find(QString::fromUtf8(word)), nullptr) << word;
    for (const char* word : {"지불조건:", "유효기간:", "견적합니다.", "05일"})
        EXPECT_EQ(t.find(QString::fromUtf8(word)), nullptr) << word;
}

TEST_F(EstimatePrintTest, AnEstimateOfSeveralPagesNumbersItsPagesAndLinesAndTotalsOnlyTheLast) {
    SKIP_WITHOUT_QUEUE();
    show(45);
    const QString pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    ASSERT_EQ(t.pages, 3);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_NE(t.find(QStringLiteral("(%1/3)쪽").arg(p), p), nullptr) << p;
        EXPECT_NE(t.find(QStringLiteral("한빛상사"), p), nullptr) << p;
    }
    // numbering runs on: rows 21 and 41 open pages 2 and 3 on their first line
    for (const auto& [row, page] : {std::pair{21, 2}, std::pair{40, 2}, std::pair{41, 3}, std::pair{45, 3}}) {
        const PdfWord* n = rowNumber(t, row, page);
        ASSERT_NE(n, nullptr) << row;
        EXPECT_NEAR(n->box.center().y(), yPt(8.2 + (row - 1) % 20 * 0.8), 3) << row;
    }
    EXPECT_EQ(rowNumber(t, 21, 1), nullptr);
    // the end mark only after the last line, on line 6 of page 3
    EXPECT_TRUE(all(t, QStringLiteral("===="), 1).empty());
    EXPECT_TRUE(all(t, QStringLiteral("===="), 2).empty());
    ASSERT_EQ(all(t, QStringLiteral("===="), 3).size(), 2u);  // "==== 이 하 여 백 ===="
    EXPECT_NEAR(all(t, QStringLiteral("===="), 3)[0]->box.top(), yPt(8.05 + 5 * 0.8), 3);
    // the totals row on the last page only
    const QString amount =
        QLatin1Char('(') + formatAmount(w->htField[4]->text().toDouble(), 0, true, true) + QLatin1Char(')');
    EXPECT_TRUE(all(t, amount, 1).empty());
    EXPECT_TRUE(all(t, amount, 2).empty());
    EXPECT_EQ(all(t, amount, 3).size(), 1u);
    // the memo box only on page 1 (its text is empty here), the labels on every page
    for (int p = 1; p <= 3; ++p) EXPECT_NE(t.find(QStringLiteral("메"), p), nullptr) << p;
}

TEST_F(EstimatePrintTest, ALongCustomerNameAndALongAmountTextPrintSmaller) {
    SKIP_WITHOUT_QUEUE();
    // heights of the customer name and of the amount text against the 10-point "귀하"
    const auto heights = [&](const QString& customer, double& name, double& amount) {
        const QString pdf = print(w->btnPrint);
        ASSERT_FALSE(pdf.isEmpty());
        const PdfText t = readPdfText(pdf);
        const PdfWord* n = t.find(customer);
        const PdfWord* a = nullptr;
        for (const PdfWord& x : t.words)
            if (x.text.contains(QStringLiteral("₩"))) a = &x;
        const PdfWord* label = t.find(QStringLiteral("귀하"));
        ASSERT_NE(n, nullptr);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(label, nullptr);
        name = n->box.height() / label->box.height();
        amount = a->box.height() / label->box.height();
    };
    show(1);
    double name = 0, amount = 0;
    heights(QStringLiteral("한빛상사"), name, amount);
    EXPECT_NEAR(name, 1.6, 0.15);    // 16 points
    EXPECT_NEAR(amount, 1.4, 0.15);  // 14 points

    const QString longName = QStringLiteral("대한민국서울특별시종로구광화문상사");
    mainDb().exec(QStringLiteral("UPDATE customer SET compname = ? WHERE code = 'S00001'"), {longName});
    mainDb().exec(QStringLiteral("UPDATE estimate_m SET amount = 99999999999999"));
    w->DispData(w->code());
    settle();
    ASSERT_FALSE(w->lblHanKum->text().isEmpty());
    heights(longName, name, amount);
    EXPECT_NEAR(name, 1.1, 0.15);    // 11 points
    EXPECT_NEAR(amount, 1.2, 0.15);  // 12 points
}

TEST_F(EstimatePrintTest, AnEmptyManualAmountPrintsZeroWithoutWords) {
    SKIP_WITHOUT_QUEUE();
    show(1);
    w->chkMTot->setChecked(true);
    w->htField[4]->setText(QString());
    settle();
    const QString pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    EXPECT_NE(t.find(QStringLiteral("(₩0)")), nullptr);
    EXPECT_NE(t.find(QStringLiteral("(0)")), nullptr);
    for (const PdfWord& x : t.words)
        EXPECT_FALSE(x.text.startsWith(QStringLiteral("일금"))) << x.text.toStdString();
}

TEST_F(EstimatePrintTest, TheMemoIsWrappedAtNinetyTwoBytesAndCutAfterSixLines) {
    SKIP_WITHOUT_QUEUE();
    const QString longLine = QString(50, QChar(0xAC00));  // 100 bytes
    show(1, longLine + QStringLiteral("\n둘째\n셋째\n넷째\n다섯째\n여섯째\n일곱째"));
    const QString pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* first = t.find(QString(46, QChar(0xAC00)));
    const PdfWord* rest = t.find(QString(4, QChar(0xAC00)));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_NEAR(first->box.left(), xPt(0.8), 3);
    EXPECT_GT(rest->box.top(), first->box.top());
    for (const char* word : {"둘째", "셋째", "넷째", "다섯째"})
        EXPECT_NE(t.find(QString::fromUtf8(word)), nullptr) << word;
    EXPECT_EQ(t.find(QStringLiteral("여섯째")), nullptr);
    EXPECT_EQ(t.find(QStringLiteral("일곱째")), nullptr);
}

TEST_F(EstimatePrintTest, OptionsLeaveOutTheNumberSupplierTotalsAndDeliveryDate) {
    SKIP_WITHOUT_QUEUE();
    for (const char* key : {"견적번호인쇄", "견적서공급자인쇄", "견적서합계인쇄", "견적서납품예정일인쇄"})
        setConfig(key, QStringLiteral("0"));
    const QString code = show(3);
    const QString pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    for (const char* word :
         {"No.", "본점상사", "123-45-67890", "김대표", "02-555-1234", "10,500", "1,050", "11,550"})
        EXPECT_EQ(t.find(QString::fromUtf8(word)), nullptr) << word;
    EXPECT_EQ(t.find(formatEstimateNumber(code)), nullptr);
    for (const PdfWord& x : t.words) {
        EXPECT_FALSE(x.text.startsWith(QStringLiteral("납품예정일"))) << x.text.toStdString();
        EXPECT_FALSE(x.text.contains(QStringLiteral("₩"))) << x.text.toStdString();
    }
    // the labels stay
    for (const char* word : {"등록번호", "유효기간:", "1개월", "합", "계", "(1/1)쪽"})
        EXPECT_NE(t.find(QString::fromUtf8(word)), nullptr) << word;
}

TEST_F(EstimatePrintTest, ANarrowedColumnAndTheHiddenVatColumnsLeaveThePage) {
    SKIP_WITHOUT_QUEUE();
    mainDb().exec(QStringLiteral("UPDATE product_m SET bcode = '8801234' WHERE code = 'P00001'"));
    setForm("견적서바코드인쇄", QStringLiteral("1"));
    show(2);
    w->spList->setColWidth(esticol::Spec, 3.5);
    QString pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    PdfText t = readPdfText(pdf);
    EXPECT_EQ(t.find(QStringLiteral("규격")), nullptr);
    for (const char* head : {"상품명", "단위", "수량", "단가", "공급가액", "세액", "합계금액", "비고"})
        EXPECT_NE(t.find(QString::fromUtf8(head)), nullptr) << head;
    // the barcode before the name of the product that has one
    const PdfWord* code = t.find(QStringLiteral("8801234"));
    const PdfWord* name = t.find(QStringLiteral("품목P00001"));
    ASSERT_NE(code, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_LT(code->box.right(), name->box.left());
    EXPECT_NEAR(code->box.center().y(), name->box.center().y(), 1);

    w->spList->setColWidth(esticol::Spec, 18.87);
    w->chkVatHide->setChecked(true);
    settle();
    pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    t = readPdfText(pdf);
    for (const char* head : {"세액", "합계금액", "공급가액"})
        EXPECT_EQ(t.find(QString::fromUtf8(head)), nullptr) << head;
    for (const char* head : {"규격", "금액", "비고"})
        EXPECT_NE(t.find(QString::fromUtf8(head)), nullptr) << head;
    // the remark column ends at the frame's right edge
    EXPECT_GT(t.find(QStringLiteral("비고"))->box.left(), t.find(QStringLiteral("금액"))->box.right());
}

TEST_F(EstimatePrintTest, TheSealPrintsFromItsPathAndAMissingFileKeepsTheOneLoaded) {
    SKIP_WITHOUT_QUEUE();
    QImage seal(64, 64, QImage::Format_RGB32);
    seal.fill(Qt::red);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("seal.png"));
    ASSERT_TRUE(seal.save(path));
    saveStampImagePath(3, path);
    show(1);
    // the pictures of the queue's file and of the engine's
    const auto images = [&](int expected) {
        const QString pdf = print(w->btnPrint);
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(pdfImageCount(pdf), expected);
        EXPECT_EQ(pdfImageCount(queuePdf), expected);
    };
    images(1);
    saveStampImagePath(3, path + QStringLiteral(".missing"));
    images(1);
    setConfig("견적서_도장인쇄", QStringLiteral("0"));
    images(0);
    setConfig("견적서_도장인쇄", QStringLiteral("1"));
    saveStampImagePath(3, QString());
    images(0);
}

TEST_F(EstimatePrintTest, ClosingThePreviewPrintsNothing) {
    SKIP_WITHOUT_QUEUE();
    show(2);
    title = CupsQueue::uniqueTitle(QStringLiteral("estimate"));
    prnJob().docName = title;
    bool drawn = false;
    auto pv = answerNextModal<FrmPrintPreview>([&](FrmPrintPreview* p) {
        drawn = true;
        p->btnClose->click();
    });
    QTest::keyClick(w.get(), Qt::Key_F7);
    pv.wait();
    EXPECT_TRUE(drawn);
    // every job taken so far has finished (a later one is another test's)
    const int last = q.lastJob();
    ASSERT_GE(last, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.finishedUpTo(last); }, 60000));
    for (const QString& f : q.pdfFiles())
        EXPECT_FALSE(QFileInfo(f).fileName().contains(title + QStringLiteral("__"))) << f.toStdString();
}

TEST_F(EstimatePrintTest, NoEstimateShownSaysSoAndOpensNoPreview) {
    open();
    for (QPushButton* b : {w->btnPrint, w->btnPrnSale}) {
        rec.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].text,
                  QStringLiteral("등록된 견적 내역이 없습니다. 견적 내역을 등록하신 후 인쇄를 하세요."));
    }
}

// The supplier's office failing to read (another PC holding the books, a failing disk): F7 tells
// it, nothing escapes the command and no preview opens.
TEST_F(EstimatePrintTest, AFailedReadOfTheSupplierIsToldAndOpensNoPreview) {
    SKIP_WITHOUT_QUEUE();
    show(2);
    rec.clear();
    QString escaped;
    auto pv = answerModalIfShown<FrmPrintPreview>([](FrmPrintPreview* p) { p->btnClose->click(); });
    {
        FaultInjector fail(&mainDb(), 1, FaultInjector::Scope::Everything,
                           QStringLiteral("SELECT * FROM office WHERE code = ?"));
        try {
            QTest::keyClick(w.get(), Qt::Key_F7);
        } catch (const DbError& e) {
            escaped = e.message();
        }
        EXPECT_TRUE(fail.fired());
    }
    EXPECT_EQ(escaped, QString());
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(rec.lastText().contains(QStringLiteral("PrintEsti_Direct"))) << rec.lastText().toStdString();
    EXPECT_FALSE(pv.shown());
}

// Every statement of F7 failing in turn, in each way a statement fails: nothing escapes the
// command, the user is told and the books are as before; no preview opens, but for the reads of
// the preview's mail fields (the preview opens with them blank).
TEST_F(EstimatePrintTest, EveryFailingStatementOfAPrintIsToldAndOpensNoPreview) {
    SKIP_WITHOUT_QUEUE();
    show(2);
    const QString before = databaseDump(mainDb());
    QString escaped;
    bool previewed = false;
    const auto print = [&] {
        rec.clear();
        escaped.clear();
        w->activateWindow();  // as the user clicks it again
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        auto pv = answerModalIfShown<FrmPrintPreview>([](FrmPrintPreview* p) { p->btnClose->click(); });
        try {
            QTest::keyClick(w.get(), Qt::Key_F7);
        } catch (const DbError& e) {
            escaped = e.message();
        }
        pv.wait();
        previewed = pv.shown();
    };
    const QStringList seen = statementsSeen(&mainDb(), FaultInjector::Scope::Everything, print);
    ASSERT_TRUE(previewed);
    int previous = -1;
    for (const FailureModel& model : kFailureModels) {
        SCOPED_TRACE(model.word);
        const int statements = failEachStatementInTurn(
            &mainDb(), FaultInjector::Scope::Everything, print,
            [&](int n, const QString& statement) {
                const std::string at = std::to_string(n) + " " + statement.toStdString();
                EXPECT_EQ(escaped, QString()) << at;
                EXPECT_FALSE(rec.entries.empty()) << at << ": not told";
                if (!seen.value(n - 1).contains(QLatin1String("email"))) EXPECT_FALSE(previewed) << at;
                EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                EXPECT_EQ(databaseDump(mainDb()), before) << at;
            },
            3000, model.mode);
        EXPECT_TRUE(previewed);
        EXPECT_EQ(statements, int(seen.size()));
        EXPECT_GT(statements, 2);
        if (previous >= 0) EXPECT_EQ(statements, previous);
        previous = statements;
        std::cout << "[ statements ] estimate print, " << model.word << ": " << statements << " statements, "
                  << statements + 1 << " runs\n";
    }
}
