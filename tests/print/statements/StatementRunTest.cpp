// The print run through the window with the tests' band set registered: the skipped dialog,
// answers 2 and 9, the preview of a first issue closed and of a reprint, printing every statement
// as a job of its own (also on the CUPS PDF queue), AutoPrint on both sides, and the refusals.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "../engine/CupsQueue.h"
#include "RecordingBands.h"
#include "RegisteredBands.h"
#include "StatementWindowFixture.h"
#include "controls/ucFindBox.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnSurfaces.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "print/statements/FrmPrn_saleopt.h"
#include "print/statements/StatementRun.h"

namespace {
QStringList marchNumbers() {
    const Recordset rs =
        mainDb().query(QStringLiteral("SELECT code, deallistno FROM sale WHERE dealdate BETWEEN '2026-03-01' "
                                      "AND '2026-03-31' ORDER BY code"));
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << rs.text(i, 0) + QLatin1Char('=') + rs.text(i, 1);
    return out;
}
int unissuedInMarch() {
    return mainDb()
        .scalar(
            QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate BETWEEN '2026-03-01' AND '2026-03-31'"
                           " AND deallistno = ''"))
        .toInt();
}
}  // namespace

struct RunTest : StatementWindowTest {
    RegisteredBands bands{RegisteredBands::all(), recordingBands()};
    RecordingOutput printer{true};
    void SetUp() override {
        StatementWindowTest::SetUp();
        bandLog().clear();
        saveStatementSetting(stmtset::skipPreview, QStringLiteral("1"));
    }
    void openListed(bool buyMode = false) {
        open(buyMode);
        w->printRun().printerTarget = &printer;
        w->rightsCheck = [](const QString&, const QString&) { return true; };
        query();
        click(w->chkAllSel);
    }
    void issued() {
        click(w->chkRePrn);
        click(w->chkAllSel);
    }
    static auto answer(std::function<void(FrmPrn_saleopt*)> a) { return answerNextModal<FrmPrn_saleopt>(a); }
};

TEST_F(RunTest, PrintOffersFollowTheBandSets) {
    open();
    EXPECT_TRUE(w->btnPrint->isVisible());
    EXPECT_TRUE(w->btnSetupPrint->isVisible());
    for (int k : RegisteredBands::all()) unregisterStatementBands(k);
    FrmPrn_sale bare;
    EXPECT_TRUE(bare.btnPrint->isHidden());
    EXPECT_TRUE(bare.btnSetupPrint->isHidden());
}

TEST_F(RunTest, SkippedDialogNumbersAndPrintsEachStatementAsADocument) {
    saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
    openListed();
    ASSERT_GT(unissuedInMarch(), 0);
    int balanceRows = 0;
    for (const StatementRow& r : w->rows()) balanceRows += r.isBalance() && r.ticked;
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_EQ(unissuedInMarch(), 0);
    const int statements =
        mainDb()
            .scalar(QStringLiteral(
                "SELECT COUNT(DISTINCT deallistno) FROM sale WHERE dealdate BETWEEN "
                "'2026-03-01' AND '2026-03-31' AND code NOT IN ('260303000107', '260320000107')"))
            .toInt();
    EXPECT_EQ(w->printRun().printed.statements, statements + balanceRows);
    EXPECT_EQ(w->printRun().printed.documents, statements + balanceRows);
    EXPECT_EQ(w->lblCountRec->text(), "0");  // listed again: nothing left unissued
}

TEST_F(RunTest, AnswerTwoNumbersWithoutPrintingAndAnswerNineDeletes) {
    openListed();
    {
        auto a = answer([](FrmPrn_saleopt* d) { QTest::mouseClick(d->btnIgnorePrint, Qt::LeftButton); });
        click(w->btnPrint);
    }
    EXPECT_EQ(unissuedInMarch(), 0);
    EXPECT_EQ(w->printRun().printed.statements, 0);
    issued();
    rec.answer(MsgYes);
    {
        auto a = answer([](FrmPrn_saleopt* d) {
            EXPECT_FALSE(d->btnIgnorePrint->isVisible());
            EXPECT_TRUE(d->btnRecDel->isVisible());
            QTest::keyClick(d, Qt::Key_F4);
        });
        click(w->btnPrint);
    }
    // every March line of the issued view again: also the one issued before, not the one whose
    // number is dated in April
    EXPECT_EQ(unissuedInMarch(), 5);
}

TEST_F(RunTest, ClosingThePreviewOfAFirstIssueTakesTheNumbersBack) {
    saveStatementSetting(stmtset::skipPreview, QStringLiteral("0"));
    saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
    const QStringList before = marchNumbers();
    openListed();
    {
        auto a = answerNextModal<FrmPrintPreview>([](FrmPrintPreview* p) { p->btnClose->click(); });
        click(w->btnPrint);
    }
    EXPECT_EQ(marchNumbers(), before);
    EXPECT_EQ(w->printRun().printed.statements, 0);
    // a reprint's preview closed changes nothing
    issued();
    const QStringList issuedNumbers = marchNumbers();
    {
        auto a = answerNextModal<FrmPrintPreview>([](FrmPrintPreview* p) { p->btnClose->click(); });
        click(w->btnPrint);
    }
    EXPECT_EQ(marchNumbers(), issuedNumbers);
}

TEST_F(RunTest, ThePreviewsPrintCommandPrintsEveryStatement) {
    saveStatementSetting(stmtset::skipPreview, QStringLiteral("0"));
    saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
    openListed();
    QStringList previewed;
    {
        auto a = answerNextModal<FrmPrintPreview>([&](FrmPrintPreview* p) {
            previewed = bandLog().calls;
            p->btnPrint->click();
        });
        click(w->btnPrint);
    }
    EXPECT_EQ(unissuedInMarch(), 0);
    const int statements = w->printRun().printed.statements;
    EXPECT_GT(statements, 1);
    EXPECT_EQ(w->printRun().printed.documents, statements);
    int previewHeaders = 0;
    for (const QString& c : previewed) previewHeaders += c.startsWith("H ");
    EXPECT_EQ(previewHeaders, 1);  // the preview drew the first statement only
}

TEST_F(RunTest, AStoredLayoutWithoutBandsRefusesBeforeNumbering) {
    saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
    saveStatementSetting(stmtset::layout, QStringLiteral("4"));
    unregisterStatementBands(4);
    openListed();
    const int before = unissuedInMarch();
    click(w->btnPrint);
    EXPECT_EQ(unissuedInMarch(), before);
    EXPECT_TRUE(rec.lastText().startsWith("선택된 명세표 양식은")) << rec.lastText().toStdString();
}

TEST_F(RunTest, AutoPrintForTheSlipsDayOnBothSides) {
    saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
    // sales: the unissued lines of one customer and day become a statement; the window stays
    open();
    w->printRun().printerTarget = &printer;
    w->hmDate->setText1("2026-03-02");
    w->hmDate->setText2("2026-03-02");
    w->fbCust->setText("다라마트");
    w->fbCust->setCode("C00002");
    EXPECT_TRUE(w->AutoPrint(QString(), false));
    const QString no = dealNoOf("sale", "260302000207");
    EXPECT_FALSE(no.isEmpty());
    EXPECT_EQ(w->printRun().printed.statements, 1);
    EXPECT_TRUE(dealNoOf("sale", "260302000107").isEmpty());  // another customer's line of that day
    // a reprint asks for the right; refused: nothing happens and the window closes
    int asked = 0;
    w->rightsCheck = [&](const QString& key, const QString&) {
        ++asked;
        return key != QLatin1String("RePrnSale");
    };
    EXPECT_FALSE(w->AutoPrint(no, false));
    EXPECT_EQ(asked, 1);
    // granted: the statement is printed again and the window closes (false after a print)
    w->rightsCheck = [](const QString&, const QString&) { return true; };
    w->printRun().printed = {};
    EXPECT_FALSE(w->AutoPrint(no, false));
    EXPECT_EQ(w->printRun().printed.statements, 1);
    EXPECT_EQ(dealNoOf("sale", "260302000207"), no);
    w.reset();
    // purchases: returns only
    open(true);
    w->printRun().printerTarget = &printer;
    w->hmDate->setText1("2026-03-05");
    w->hmDate->setText2("2026-03-05");
    w->fbCust->setText("공급상사");
    w->fbCust->setCode("S00001");
    EXPECT_TRUE(w->AutoPrint(QString(), false));
    EXPECT_FALSE(dealNoOf("buy", "260305000107").isEmpty());  // the return
    EXPECT_TRUE(dealNoOf("buy", "260305000207").isEmpty());   // not a return
    rec.clear();
    w->hmDate->setText1("2026-03-06");
    w->hmDate->setText2("2026-03-06");
    EXPECT_TRUE(w->AutoPrint(QString(), false));
    EXPECT_EQ(rec.lastText(), "매입일 경우는 반품(환출)만 명세서 인쇄가 가능합니다.");
}

TEST_F(RunTest, EveryStatementIsAJobOfItsOwnOnTheCupsQueue) {
    const CupsQueue q;
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
    saveStatementSetting(stmtset::printer, q.name);
    openListed();
    w->printRun().printerTarget = nullptr;
    const QString title = CupsQueue::uniqueTitle(QStringLiteral("stmt"));
    prnJob().docName = title;
    click(w->btnPrint);
    prnJob().docName = QStringLiteral("Zorim");
    const int statements = w->printRun().printed.statements;
    ASSERT_GT(statements, 1);
    // one job a statement, each finished
    int files = 0;
    const auto countFinished = [&] {
        files = 0;
        for (const QString& f : q.pdfFiles())
            files += QFileInfo(f).fileName().contains(title) && q.finished(f);
        return files >= statements;
    };
    (void)QTest::qWaitFor(countFinished, 120000);
    // (a second look: no further job came)
    const int last = q.lastJob();
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.finishedUpTo(last); }, 60000));
    countFinished();
    EXPECT_EQ(files, statements);
}
