// The batch issue window over real workbooks: the sheet of the remembered file loaded and
// mapped, the required fields, the import with its bold rows and log, a bad date that stops
// the pass with the earlier rows kept, and its opening from the issuing window.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include <optional>

#include "TaxFixture.h"
#include "common/Settings.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerWindows.h"
#include "support/BooksDump.h"
#include "support/BooksPeer.h"
#include "support/CustomerChoice.h"
#include "support/FailureSampling.h"
#include "support/ModalAnswer.h"
#include "support/WorkbookFiles.h"
#include "taxinvoice/batch/BatchTaxWindows.h"
#include "taxinvoice/batch/FrmTool_BatchTax.h"
#include "taxinvoice/issue/FrmPrn_tax.h"

using namespace batchtax;

namespace {
using Writer = bool (*)(const QString&, const std::vector<SheetSpec>&);

// Drives the batch window over small workbooks and compares what the user sees with the rows that
// reach the invoice tables. A test calls book() before open(), because the window loads the
// remembered path while it opens. It then picks a customer, queues the answers to the message
// boxes in rec and clicks the import button. The click returns only when the import is over, so
// the checks follow it directly. Messages pile up in rec, which is why a test clears it before a
// click whose messages it examines.
struct BatchWindow : TaxTest {
    std::unique_ptr<FrmTool_BatchTax> w;
    void SetUp() override {
        TaxTest::SetUp();
        registerCustomerWindows();
    }
    // The window is destroyed before the base fixture is taken down. A test may already have reset
    // w, and reset() on an empty pointer does nothing.
    void TearDown() override {
        closeOpenWindows();
        w.reset();
        TaxTest::TearDown();
    }
    // A workbook of three invoices (the second row's issue date as given) remembered as the file.
    QString book(Writer write, const char* file, const SheetCell& secondDate) {
        const QString path = folder.path(QString::fromLatin1(file));
        // The first header is spelled with blanks so that the column mapping has to ignore them.
        // The second row has a tax of 0, and its date cell is the one a test can spoil.
        std::vector<std::vector<SheetCell>> rows = {
            {"발 행 일 자", "상품코드", "수량", "공급가액", "부가세", "비고"},
            {QDate(2026, 3, 2), "P00001", 2, 2000, 200, "첫째"},
            {secondDate, "P00002", 1, 1000, 0, "둘째"},
            {QDate(2026, 3, 4), "P00003", 3, 3000, 300, "셋째"},
        };
        // The second sheet has a single cell and only gives the sheet box a second entry; the
        // invoices are on the first.
        EXPECT_TRUE(write(path, {{QStringLiteral("계산서"), rows}, {QStringLiteral("빈시트"), {{"x"}}}}));
        saveSetting(QStringLiteral("TaxDataImp"), QStringLiteral("ExcelFilePath"), path);
        return path;
    }
    // The ASSERT inside returns from open() alone, so a window that never becomes active is
    // reported as a failure while the calling test carries on.
    void open() {
        w = std::make_unique<FrmTool_BatchTax>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
    }
    void chooseCustomer(const QString& word) { chooseCustomerIn(*w->fbCust, word); }
    // The grid takes the column first and then the row. Row 0 holds the headers, so the first
    // invoice is row 1.
    bool bold(int row) { return w->spList->fontBold(1, row); }
    // Only heads with immd = 1 are counted, which is how the import stores them.
    static int invoices() {
        return int(
            mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE immd = 1")).toLongLong());
    }
};

struct FormatCase {
    const char* name;
    const char* file;
    Writer write;
};
// Lets GoogleTest print the case by its name in messages instead of dumping the bytes of the
// struct.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
// A fixture of its own, so the tests written on BatchWindow run once and not once for each format.
struct BatchWindowFormats : BatchWindow, ::testing::WithParamInterface<FormatCase> {};

TEST_P(BatchWindowFormats, TheRememberedFileIsLoadedMappedAndImportedWithBoldRows) {
    book(GetParam().write, GetParam().file, SheetCell(QDate(2026, 3, 3)));
    open();
    EXPECT_EQ(w->windowTitle(), "매출 입의계산서 일괄처리");
    ASSERT_EQ(w->cmbSheet->count(), 2);
    EXPECT_EQ(w->cmbSheet->itemText(0), "계산서");
    EXPECT_EQ(w->lblDataCnt->text(), "3");
    // The sheet has four rows, but the header row is not counted as data.
    EXPECT_EQ(w->spList->maxRows(), 3);
    EXPECT_EQ(w->spList->getText(2, 0), "상품코드");  // the header row became the column headers
    EXPECT_EQ(w->spList->getText(2, 1), "P00001");
    EXPECT_EQ(w->cmbColumn[IssueDate]->currentText(), "발 행 일 자");  // blanks do not matter
    EXPECT_EQ(w->cmbColumn[ProductCode]->currentText(), "상품코드");
    EXPECT_EQ(w->cmbColumn[Remark]->currentText(), "비고");
    // No header fits the item name, and a field without a column shows "*".
    EXPECT_EQ(w->cmbColumn[ItemName]->currentText(), "*");
    // without a customer the import does not start
    rec.clear();
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    // The list holds exactly this message, so the customer is checked before the backup question
    // is asked.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("거래처는 필수입니다. 필드를 지정하세요.")});
    EXPECT_EQ(invoices(), 0);
    chooseCustomer(QStringLiteral("가나"));
    ASSERT_EQ(w->fbCust->code(), "C00001");
    rec.clear();
    // One answer is enough here: the check finds nothing wrong, so there is no second question as
    // in the bad date test.
    rec.answer(MsgYes);
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("백업필수!!")));
    EXPECT_EQ(rec.lastText(), "작업이 완료되었습니다.");
    EXPECT_EQ(invoices(), 3);
    for (int r = 1; r <= 3; ++r) EXPECT_TRUE(bold(r)) << r;
    const QString log = w->txtLog->toPlainText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("자료검사중...")));
    EXPECT_TRUE(log.contains(QStringLiteral("3건의 자료를 가져오기 하였습니다.")));
    EXPECT_TRUE(log.contains(QStringLiteral("가져오기작업 종료 ")));
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT bigo FROM taxlist_m WHERE issuedate = '2026-03-04'"))
                  .toString(),
              "셋째");
    // the job log holds one line per invoice
    const QStringList logs = QDir(jobLogFolder()).entryList({QStringLiteral("1_*.log")}, QDir::Files);
    // Must hold before logs[0] is read below.
    ASSERT_EQ(logs.size(), 1);
    QFile f(QDir(jobLogFolder()).filePath(logs[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // trimmed() takes off the final line break; otherwise split() would return an empty fourth
    // part.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed().split(QLatin1Char('\n')).size(), 3);
}

TEST_P(BatchWindowFormats, ABadDateStopsThePassAndKeepsTheRowsBefore) {
    book(GetParam().write, GetParam().file, SheetCell("3월3일"));
    open();
    chooseCustomer(QStringLiteral("가나"));
    rec.clear();
    rec.answer(MsgYes);  // backup question
    rec.answer(MsgNo);   // import in spite of the check: no
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    // The check runs over the rows before anything is written, so answering no leaves the books
    // without even the good first row.
    EXPECT_EQ(invoices(), 0);
    EXPECT_TRUE(
        w->txtLog->toPlainText().contains(QStringLiteral("Row:2 일자형식이 잘못되었습니다.(3월3일)")));
    EXPECT_TRUE(w->txtLog->toPlainText().trimmed().endsWith(QStringLiteral("작업중단!")));
    rec.clear();
    rec.answer(MsgYes);
    rec.answer(MsgYes);
    // The same window is used again without loading the file anew; this time the import goes ahead
    // in spite of the finding.
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    // Row 1 is stored, row 2 fails on its date, and row 3 is not tried although its date is good.
    // The bold rows show the same split.
    EXPECT_EQ(invoices(), 1);
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(2));
    EXPECT_FALSE(bold(3));
    EXPECT_EQ(rec.lastText(), "작업도중 오류가 발생했습니다.");
}

// The name becomes the suffix of the test name, so it may contain only letters, digits and
// underscores. Each file ending has to match its writer.
INSTANTIATE_TEST_SUITE_P(Files, BatchWindowFormats,
                         ::testing::Values(FormatCase{"xlsx", "batch.xlsx", &writeXlsxWorkbook},
                                           FormatCase{"xls", "batch.xls", &writeXlsWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchWindow, IndustryKind12LetsPendingEventsThroughBetweenRows) {
    for (const int kind : {0, 12}) {
        SCOPED_TRACE(kind);
        appState().options.businessType.set(kind);
        // Empties the heads left by the previous pass, so that the count of 3 below belongs to
        // this one.
        mainDb().exec(QStringLiteral("DELETE FROM taxlist_m"));
        book(&writeXlsxWorkbook, "kind.xlsx", SheetCell(QDate(2026, 3, 3)));
        open();
        chooseCustomer(QStringLiteral("가나"));
        rec.clear();
        rec.answer(MsgYes);
        // an event waiting when the import starts: the log it saw tells when it was let through
        std::optional<QString> seen;
        // A queued call runs only when the event loop gets a turn. It stores the log as it stands
        // at that moment, and with w as its context it is dropped if the window is destroyed
        // first.
        QMetaObject::invokeMethod(
            w.get(), [&] { seen = w->txtLog->toPlainText(); }, Qt::QueuedConnection);
        QTest::mouseClick(w->btnImport, Qt::LeftButton);
        EXPECT_EQ(rec.lastText(), "작업이 완료되었습니다.");
        EXPECT_EQ(invoices(), 3);
        // For kind 12 the call must have run before the closing line was logged, that is during
        // the import and not after it. For kind 0 it must still be waiting when the click returns.
        if (kind == 12) {
            ASSERT_TRUE(seen.has_value());
            EXPECT_FALSE(seen->contains(QStringLiteral("가져오기작업 종료 "))) << seen->toStdString();
        } else {
            EXPECT_FALSE(seen.has_value());
        }
        // Delivers the call still pending for kind 0, which proves it was held back and not lost.
        QApplication::processEvents();
        EXPECT_TRUE(seen.has_value());
        w.reset();
    }
    // The loop ends with 12 in the shared application state, so the kind is put back for the tests
    // that follow.
    appState().options.businessType.set(0);
}

TEST_F(BatchWindow, AFileThatIsNoWorkbookIsToldAndLoadsNothing) {
    const QString path = folder.path(QStringLiteral("note.xls"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just text");
    // Closing flushes the text to disk before the window reads the file.
    f.close();
    saveSetting(QStringLiteral("TaxDataImp"), QStringLiteral("ExcelFilePath"), path);
    open();
    // Nothing was clicked: the message already comes from loading the remembered file while the
    // window opens.
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(
        rec.entries[0].text.startsWith(QStringLiteral("엑셀파일이 아니거나, 지원되지 않는 버전입니다.")));
    EXPECT_EQ(w->cmbSheet->count(), 0);
    EXPECT_EQ(w->lblDataCnt->text(), "0");
}

TEST_F(BatchWindow, TheIssuingWindowInDirectModeOpensIt) {
    QWidget* made = nullptr;
    // The fixture's w owns the window, while made only observes it and shows whether the opener
    // was called.
    registerBatchTaxOpener([&] {
        w = std::make_unique<FrmTool_BatchTax>();
        made = w.get();
        return made;
    });
    FrmPrn_tax prn;
    // isHidden() is used because isVisible() would be false for any button of a window not yet
    // shown.
    EXPECT_TRUE(prn.btnDataImp->isHidden());
    prn.openDirect(1, 1);
    prn.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prn));
    ASSERT_TRUE(prn.btnDataImp->isVisible());
    QTest::mouseClick(prn.btnDataImp, Qt::LeftButton);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isVisible());
    w.reset();
    // The registered opener refers to the local variable made, so it must not stay behind when
    // this test ends.
    windowRegistry().unregister(QStringLiteral("FrmTool_BatchTax"));
}

// "가져오기" with each statement failing in turn (the reads of the check and between the batches
// included), then with another PC holding the books: nothing escapes the click, the user is told,
// each invoice is whole (its head with its line) or not there, and the window imports afterwards.
TEST_F(BatchWindow, EveryFailingStatementIsCaughtAndTold) {
    book(&writeXlsxWorkbook, "fail.xlsx", SheetCell(QDate(2026, 3, 3)));
    open();
    chooseCustomer(QStringLiteral("가나"));
    // Taken with the file loaded and the customer chosen but nothing imported, so each restore
    // brings back books without invoices.
    BooksSnapshot books(mainDb());
    // Returns the message of a database error that got out of the click, or an empty string when
    // the window dealt with it itself.
    const auto click = [&]() -> QString {
        rec.clear();
        rec.answer(MsgYes);  // the backup
        rec.answer(MsgYes);  // the check's findings
        try {
            QTest::mouseClick(w->btnImport, Qt::LeftButton);
        } catch (const DbError& e) {
            return e.message();
        }
        return QString();
    };
    // Counts invoice heads without a single line, the trace a half-written invoice would leave.
    const auto broken = [] {
        return mainDb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM taxlist_m m WHERE m.immd = 1 AND NOT EXISTS"
                                   " (SELECT 1 FROM taxlist_d d WHERE d.code = m.code)"))
            .toLongLong();
    };
    QString escaped;
    // the loop of a row's issue runs every statement (BatchTaxInjectedFailure): the window's runs
    // take both ends and a fixed-seed sample between
    FailureRuns chosen;
    // A run without failures counts the statements. It also imports the three invoices, which the
    // restore at the start of each model removes.
    chosen.total = countStatements(&mainDb(), FaultInjector::Scope::Everything, [&] { escaped = click(); });
    EXPECT_EQ(escaped, QString());
    int previous = -1;
    for (const FailureModel& model : kFailureModels) {
        SCOPED_TRACE(model.word);
        books.restore();
        const int statements = chosen.run(
            &mainDb(), FaultInjector::Scope::Everything, [&] { escaped = click(); },
            [&](int n, const QString& statement) {
                const std::string at = std::to_string(n) + " " + statement.toStdString();
                EXPECT_EQ(escaped, QString()) << at;
                // A failure must not leave a transaction open, or the restore and the next run
                // would work inside it.
                EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                EXPECT_FALSE(rec.entries.empty()) << at;
                EXPECT_NE(rec.lastText(), "작업이 완료되었습니다.") << at;
                EXPECT_EQ(broken(), 0) << at;
                EXPECT_TRUE(w->btnImport->isEnabled()) << at;
                // Each failing run starts from the same books, so statement number n is the same
                // statement every time.
                books.restore();
            },
            model.mode);
        EXPECT_GT(statements, 10);
        EXPECT_EQ(statements, chosen.total);
        // The callback restores the books after every failure, so these three invoices come from
        // the last run, in which nothing failed.
        EXPECT_EQ(invoices(), 3);
        if (previous >= 0) EXPECT_EQ(statements, previous);
        previous = statements;
        std::cout << "[ statements ] batch tax window, " << model.word << ": " << statements
                  << " statements, " << chosen.runs(statements) << " runs (sampled)\n";
    }
    books.restore();
    // Shortens SQLite's wait for a lock to 300 milliseconds, so the click against the held books
    // gives up soon.
    sqlite3_busy_timeout(mainDb().handle(), 300);
    {
        OtherPcHolding other(mainDb().path());
        ASSERT_TRUE(other.held());
        EXPECT_EQ(click(), QString());
        EXPECT_TRUE(other.release());
    }
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("다른 PC에서 작업 중이라 자료를 읽지 못했습니다.\r\n잠시 후 다시 하세요.")))
        << rec.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rec.lastText(), "작업도중 오류가 발생했습니다.");
    EXPECT_EQ(invoices(), 0);
    // With the lock released, the same window must import everything without being reopened.
    EXPECT_EQ(click(), QString());
    EXPECT_EQ(rec.lastText(), "작업이 완료되었습니다.");
    EXPECT_EQ(invoices(), 3);
}

}  // namespace
