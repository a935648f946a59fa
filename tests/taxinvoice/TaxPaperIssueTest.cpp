// The paper issue through the window: "종이발행 F7" in the options dialog, the preview closed
// (the run's invoices taken back) or confirmed (one printer job per invoice, read back from the
// CUPS PDF queue within 0.5 mm), the dot form without preview, the reprint from the issued list,
// and the blank form.
#include <QPushButton>
#include <algorithm>
#include <iostream>
#include <optional>

#include "../print/engine/CupsQueue.h"
#include "../print/engine/PdfRead.h"
#include "TaxPrintFixture.h"
#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/DateControls.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "support/FailureSampling.h"
#include "support/HeardNotices.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

using tax::Col;

namespace {
constexpr double kMm = 0.5 / 25.4;  // inches
void setConfig(const char* key, const QString& value) {
    saveSetting(QStringLiteral("Config"), QString::fromUtf8(key), value);
}
std::vector<const PdfWord*> words(const PdfText& t, const QString& w) {
    std::vector<const PdfWord*> v;
    for (const PdfWord& x : t.words)
        if (x.text == w) v.push_back(&x);
    return v;
}

struct TaxPaperIssueTest : TaxWindowTest {
    DocRecording printer{true};
    void SetUp() override {
        TaxWindowTest::SetUp();
        mainDb().exec(QStringLiteral("UPDATE customer SET compsn = '111-22-33333' WHERE code = 'C00001'"));
        mainDb().exec(QStringLiteral("UPDATE customer SET compsn = '444-55-66666' WHERE code = 'C00002'"));
        setConfig("세금계산서_양식종류", QStringLiteral("0"));
    }
    // Ticks rows, presses "발행 F7" and answers "종이발행 F7", then the preview by preview (when it comes).
    void issueOnPaper(std::initializer_list<int> rows, std::function<void(FrmPrintPreview*)> preview) {
        for (int r : rows) clickCell(Col::Mark, r);
        auto opt = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) { d->btnPrint[0]->click(); });
        auto pv = preview ? answerNextModal<FrmPrintPreview>(preview) : ModalAnswer();
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
        opt.wait();
        if (preview) pv.wait();
    }
    int invoices() { return count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")); }
};
}  // namespace

TEST_F(TaxPaperIssueTest, ClosingThePreviewTakesTheInvoicesBack) {
    open();
    query();
    issueOnPaper({1, 2}, [](FrmPrintPreview* p) { p->btnClose->click(); });
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")), 0);
    EXPECT_EQ(markOf(QStringLiteral("260302000107")), "");
    EXPECT_EQ(markOf(QStringLiteral("260311000107")), "");
    EXPECT_EQ(text(Col::InvoiceCode, 1), "미발행");
    EXPECT_EQ(text(Col::InvoiceCode, 2), "미발행");
    EXPECT_EQ(w->htTaxSn->text(), "0");
    EXPECT_EQ(w->htBookNo->text(), "0");
    EXPECT_EQ(w->htisueNo->text(), "0");
}

TEST_F(TaxPaperIssueTest, ConfirmingThePreviewPrintsEachInvoiceAsAJobOnTheQueue) {
    CupsQueue q;
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    setConfig("세금계산서_Printer", q.name);
    const QString title = CupsQueue::uniqueTitle(QStringLiteral("taxbill"));
    prnJob().docName = title;
    open();
    query();
    issueOnPaper({1, 2}, [](FrmPrintPreview* p) { QTest::keyClick(p, Qt::Key_F7); });
    prnJob().docName = QStringLiteral("Zorim");
    EXPECT_EQ(invoices(), 2);
    EXPECT_EQ(tickCount(), "0");
    // two jobs, one per invoice
    QStringList files;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            files.clear();
            for (const QString& f : q.pdfFiles())
                if (QFileInfo(f).fileName().contains(title) && QFileInfo(f).size() > 0 && q.finished(f))
                    files << f;
            return files.size() == 2;
        },
        120000))
        << q.pdfFiles().join(QLatin1Char(' ')).toStdString();
    // both invoices are 가나상사's, its exempt line's first and then its taxed lines': taken by
    // their jobs' order (the queue's file names sort job 10 before job 9)
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return CupsQueue::jobOf(a) < CupsQueue::jobOf(b); });
    const PdfText first = readPdfText(files[1]);
    for (const QString& f : files) EXPECT_EQ(readPdfText(f).pages, 1);
    // the recipient's and supplier's registration numbers on both halves, 35 lines apart
    const auto reg = words(first, QStringLiteral("111-22-33333"));
    ASSERT_EQ(reg.size(), 2u);
    EXPECT_NEAR(reg[0]->box.left() / 72, 82.5 / 15, kMm);
    EXPECT_NEAR((reg[1]->box.top() - reg[0]->box.top()) / 72, 35.0 / 6, kMm);
    const auto sup = words(first, QStringLiteral("123-45-67890"));
    ASSERT_EQ(sup.size(), 2u);
    EXPECT_NEAR(sup[0]->box.left() / 72, 32.0 / 15, kMm);
    EXPECT_NEAR(sup[0]->box.top(), reg[0]->box.top(), kMm * 72);
    // 가나상사: 10 x 1000 + 5 x 500 = 12500 supply, VAT 1250; the closing mark after two lines
    // the line's item and the closing mark below it, two lines apart, on both halves
    const auto item = words(first, QStringLiteral("콜라"));
    const auto mark = words(first, QStringLiteral("이"));
    ASSERT_EQ(item.size(), 2u);
    ASSERT_EQ(mark.size(), 2u);
    EXPECT_NEAR(item[0]->box.left() / 72, 17.0 / 15, kMm);
    EXPECT_NEAR((mark[0]->box.top() - item[0]->box.top()) / 72, 2.0 / 6, kMm);
    EXPECT_NEAR((mark[1]->box.top() - mark[0]->box.top()) / 72, 35.0 / 6, kMm);
    const auto total = words(first, QStringLiteral("￦13,750"));
    ASSERT_EQ(total.size(), 2u);
    const auto word = words(first, QStringLiteral("영수"));
    ASSERT_EQ(word.size(), 2u);
    EXPECT_NEAR(word[0]->box.left() / 72, 101.0 / 15, kMm);
    // the supply digits one per box: the blank-box count 6, then 1 2 5 0 0 from box 7
    const auto one = words(first, QStringLiteral("1"));
    bool inBox = false;
    for (const PdfWord* x : one) inBox |= std::abs(x->box.left() / 72 - (33 + 6 * 2.47) / 15) < kMm;
    EXPECT_TRUE(inBox);
}

TEST_F(TaxPaperIssueTest, TheDotFormPrintsWithoutPreview) {
    setConfig("세금계산서_양식종류", QStringLiteral("2"));
    open();
    w->printerTarget = &printer;
    query();
    auto pv = answerModalIfShown<FrmPrintPreview>([](FrmPrintPreview* p) { p->btnClose->click(); }, 2000);
    issueOnPaper({1, 2}, nullptr);
    pv.wait();
    EXPECT_FALSE(pv.shown());
    EXPECT_EQ(printer.docs, 2);
    EXPECT_EQ(invoices(), 2);
}

TEST_F(TaxPaperIssueTest, AReprintFromTheIssuedListPrintsTheStoredInvoice) {
    open();
    w->printerTarget = &printer;
    query();
    clickCell(Col::Mark, 1);
    auto opt = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) {
        d->chkPrnDateCust->setChecked(true);
        d->hdDate->setText(QStringLiteral("2026-03-31"));
        d->optBillType[0]->click();  // 청구
        d->btnIgnorePrint->click();
    });
    QTest::keyClick(w.get(), Qt::Key_F7);
    opt.wait();
    ASSERT_EQ(invoices(), 1);
    setConfig("세금계산서_영수청구", QStringLiteral("영수"));
    click(w->chkRePrn);
    query();
    ASSERT_EQ(text(Col::CustName, 1), "가나상사") << rec.texts().join(QLatin1Char('|')).toStdString();
    clickCell(Col::Mark, 1);
    ASSERT_EQ(tickCount(), "1") << rec.texts().join(QLatin1Char('|')).toStdString();
    issueOnPaper({}, [](FrmPrintPreview* p) { QTest::keyClick(p, Qt::Key_F7); });
    EXPECT_EQ(printer.docs, 1) << rec.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(invoices(), 1);
    int claim = 0, registration = 0;
    for (const PrnRecord& r : printer.records) {
        if (r.kind != PrnRecord::Text) continue;
        claim += r.text.text == QStringLiteral("청구");
        registration += r.text.text == QStringLiteral("111-22-33333");
    }
    EXPECT_EQ(claim, 2);  // the stored word on both halves, whatever the setting says
    EXPECT_EQ(registration, 2);
}

TEST_F(TaxPaperIssueTest, TheBlankFormOfTheA4KindsAndTheRefusalForTheDotForm) {
    open();
    w->printerTarget = &printer;
    for (const char* kind : {"0", "1"}) {
        printer.records.clear();
        printer.docs = 0;
        setConfig("세금계산서_양식종류", QString::fromLatin1(kind));
        click(w->btnPrnForm);
        EXPECT_EQ(printer.docs, 1) << kind;
        int strokes = 0;
        for (const PrnRecord& r : printer.records) strokes += r.kind == PrnRecord::Stroke;
        EXPECT_GT(strokes, 0) << kind;
    }
    printer.records.clear();
    printer.docs = 0;
    setConfig("세금계산서_양식종류", QStringLiteral("2"));
    click(w->btnPrnForm);
    EXPECT_EQ(rec.lastText(),
              "해당양식은 빈양식인쇄를 지원하지 않습니다.\r\n\r\nA4반장과 A4전체양식만 지원됩니다.");
    EXPECT_TRUE(printer.records.empty());
    EXPECT_EQ(printer.docs, 0);
    rec.answer(MsgNo);
    setConfig("세금계산서_양식종류", QStringLiteral("0"));
    click(w->btnPrnForm);
    EXPECT_TRUE(printer.records.empty());
}

// The supplier's office failing to read when the invoices go to paper (another PC holding the
// books, a failing disk): nothing escapes the command, the user is told and the run's invoices
// are taken back, as when the preview is closed.
TEST_F(TaxPaperIssueTest, AFailedReadOfTheSuppliersOfficeIsToldAndTakesTheInvoicesBack) {
    open();
    query();
    rec.clear();
    QString escaped;
    {
        FaultInjector fail(&mainDb(), 1, FaultInjector::Scope::Everything,
                           QStringLiteral("SELECT * FROM office WHERE code = ?"));
        try {
            issueOnPaper({1, 2}, nullptr);
        } catch (const DbError& e) {
            escaped = e.message();
        }
        EXPECT_TRUE(fail.fired());
    }
    EXPECT_EQ(escaped, QString());
    EXPECT_FALSE(rec.entries.empty());
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(text(Col::InvoiceCode, 1), "미발행");
}

// Whether every invoice the notices heard as added was heard taken back after it.
bool eachAddedTakenBack(const QStringList& heard) {
    QStringList open;
    for (const QString& h : heard) {
        if (h.endsWith(QLatin1String(":1")))
            open << h.chopped(2);
        else if (h.endsWith(QLatin1String(":3")) && !open.removeOne(h.chopped(2)))
            return false;
        else if (!h.endsWith(QLatin1String(":3")))
            return false;
    }
    return open.isEmpty();
}

// The paper issue (the invoices written, then printed: the dot form without preview, the A4 half
// form after its preview) with a statement failing, in each way a statement fails: nothing escapes the
// command and the user is told; the books are as before, every invoice a notice told of was told taken back
// and the window still shows the rows unissued, or (a failed read of the list after the print)
// the invoices stand, each printed.
TEST_F(TaxPaperIssueTest, EveryFailingStatementOfAPaperIssueLeavesTheBooksAndTheWindowAsBefore) {
    open();
    w->printerTarget = &printer;
    query();
    const auto shown = [&] {
        return column(Col::InvoiceCode) +
               QStringList{w->htTaxSn->text(), w->htBookNo->text(), w->htisueNo->text()};
    };
    // the books put back (by their dump taken since their last change, when there is one) and
    // listed again, the window clicked on first
    const auto again = [&](BooksSnapshot& books, const QString& current = QString()) {
        if (current.isNull())
            books.restore();
        else
            books.restore(current);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        query();
    };
    // the invoice codes the rows show, and those of the books
    const auto shownInvoices = [&] {
        QStringList codes = column(Col::InvoiceCode).filter(QRegularExpression(QStringLiteral("^\\d+$")));
        codes.removeDuplicates();
        codes.sort();
        return codes;
    };
    const auto issuedInvoices = [&] {
        QStringList codes;
        const Recordset rs = mainDb().query(QStringLiteral("SELECT code FROM taxlist_m ORDER BY code"));
        for (int i = 0; i < rs.rowCount(); ++i) codes << rs.text(i, 0);
        return codes;
    };
    const QStringList before = shown();
    BooksSnapshot books(mainDb());
    std::optional<HeardNotices> notices;
    QString escaped;
    // rows 1 and 2 ticked, "종이발행 F7" chosen, the preview (when it comes) confirmed with F7
    const auto issue = [&] {
        rec.clear();
        notices.emplace();
        escaped.clear();
        printer.docs = 0;
        try {
            for (int r : {1, 2})
                if (text(Col::Mark, r) != QLatin1String("1")) clickCell(Col::Mark, r);
            auto opt = answerModalIfShown<FrmPrn_taxopt>([](FrmPrn_taxopt* d) { d->btnPrint[0]->click(); });
            auto pv = answerModalIfShown<FrmPrintPreview>(
                [](FrmPrintPreview* p) { QTest::keyClick(p, Qt::Key_F7); });
            QTest::mouseClick(w->btnPrint, Qt::LeftButton);
        } catch (const DbError& e) {
            escaped = e.message();
        }
    };
    // the dot form every statement; the A4 half form (its preview and then the printer) at both
    // ends and by a fixed-seed sample between
    const struct {
        const char* name;
        const char* layout;
        bool every;
    } forms[] = {{"dot form", "2", true}, {"A4 half form with its preview", "0", false}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        setConfig("세금계산서_양식종류", QString::fromLatin1(form.layout));
        FailureRuns chosen;
        if (!form.every) {
            again(books);
            chosen.total = countStatements(&mainDb(), FaultInjector::Scope::Everything, issue);
            ASSERT_EQ(invoices(), 2);
        }
        int previous = -1;
        for (const FailureModel& model : kFailureModels) {
            SCOPED_TRACE(model.word);
            again(books);
            ASSERT_EQ(shown(), before);
            int stood = 0;
            const int statements = chosen.run(
                &mainDb(), FaultInjector::Scope::Everything, issue,
                [&](int n, const QString& statement) {
                    const std::string at = std::to_string(n) + " " + statement.toStdString();
                    EXPECT_EQ(escaped, QString()) << at;
                    EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                    EXPECT_FALSE(rec.entries.empty()) << at << ": not told";
                    const QString after = databaseDump(mainDb());
                    if (after != books.dump()) {
                        // the invoices stand: printed (the list's read after the print failed), or
                        // their taking back failed on the full disk and was told; the rows show them
                        ++stood;
                        if (printer.docs != 2) {
                            EXPECT_TRUE(model.mode == FaultInjector::Mode::Persistent &&
                                        rec.texts().contains(taxDeleteFailedText()))
                                << at << ": issued, not printed";
                            EXPECT_EQ(shownInvoices(), issuedInvoices()) << at;
                        }
                        again(books, after);
                        return;
                    }
                    EXPECT_TRUE(eachAddedTakenBack(notices->heard))
                        << at << " " << notices->heard.join(QLatin1Char(' ')).toStdString();
                    EXPECT_EQ(shown(), before) << at;
                    books.restore(after);
                },
                model.mode);
            EXPECT_EQ(escaped, QString());
            EXPECT_EQ(invoices(), 2);
            EXPECT_EQ(printer.docs, 2);
            QStringList issued;  // the two invoices, as the lists hear of them
            for (const QString& code : issuedInvoices())
                issued << HeardNotices::saved(RecordKind::TaxInvoice, code, ChangeMode::Added);
            EXPECT_EQ(notices->heard, issued);
            EXPECT_GT(statements, 10);
            if (model.mode != FaultInjector::Mode::Persistent) EXPECT_LT(stood, 4);  // the list's reads
            if (previous >= 0) EXPECT_EQ(statements, previous);
            previous = statements;
            std::cout << "[ statements ] paper issue, " << form.name << ", " << model.word << ": "
                      << statements << " statements, " << chosen.runs(statements) << " runs, " << stood
                      << " after the print\n";
        }
    }
}
