// "전자세금계산서(트러스빌)" as a person uses it, against the module and a stand-in connector:
// the list from answers in both encodings, a broken answer, each filter, ticking, sending to the
// tax office and querying again, sorting, print through the CUPS queue and export.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QXmlStreamReader>

#include "StandInConnector.h"
#include "common/AppState.h"
#include "common/Checks.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/windows/WindowRegistry.h"
#include "etax/relay/FrmTrusBill_Manage.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/SpreadTotals.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "support/GridMouse.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

using namespace relaycol;

namespace {
// Runs the relay invoice list from the user's side: a scripted connector answer goes in, a key
// press or click starts the query, and the test reads the grid, the recorded request and the
// messages. Answers are assembled from short rows by two helpers, so a test states just the values
// it cares about. The window finds its module through a global, so the fixture must install the
// module before a query and remove it after the window is gone. An answer has to be scripted
// before the action that triggers the request. A successful list ends with a total row, which is
// why expected columns have one entry more than there are invoices.
struct Row {
    const char *pubdate, *coname, *coregno, *supprice, *tax, *status, *nts, *pubcode;
};

// An empty encoding leaves out the XML declaration altogether. The encoding is merely named in the
// text; the string itself is not converted here. Values are inserted as they are, so an ampersand
// must be passed already escaped.
QString answer(const QString& encoding, std::initializer_list<Row> rows) {
    QString t = encoding.isEmpty()
                    ? QString()
                    : QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n").arg(encoding);
    t += QStringLiteral("<ebconnector_rule>\r\n<result>\r\n");
    // One arg() call fills all the markers, so a percent sign inside a value is not taken for a
    // marker. The status is used twice, the second time in the reason text.
    for (const Row& r : rows)
        t += QStringLiteral(
                 "<data pubdate=\"%1\" signdate=\"%1\" coname=\"%2\" coregno=\"%3\" itemname1=\"콜라 외\" "
                 "supprice=\"%4\" tax=\"%5\" status=\"%6\" reason=\"사유%6\" nts=\"%7\" pubcode=\"%8\"/>\r\n")
                 .arg(QString::fromUtf8(r.pubdate), QString::fromUtf8(r.coname), QString::fromUtf8(r.coregno),
                      QString::fromUtf8(r.supprice), QString::fromUtf8(r.tax), QString::fromUtf8(r.status),
                      QString::fromUtf8(r.nts), QString::fromUtf8(r.pubcode));
    // The data element outside result is a decoy: a reader that collected every data element would
    // show an extra row.
    return t + QStringLiteral("</result>\r\n<other><data coname=\"밖\"/></other>\r\n</ebconnector_rule>");
}

// The totals to expect are 10000 + 20000 - 5000 = 25000 supply, 2000 + 1000 - 500 = 2500 tax and
// 27500 together. The transmission states 10, 30 and 40 all differ, so a filter on one of them
// leaves a single invoice.
QString threeInvoices(const QString& encoding = QStringLiteral("euc-kr")) {
    return answer(encoding, {{"20260302", "가나상사", "1208147521", "10000", "1000", "65", "10", "P1"},
                             {"20260305", "다라마트", "2208162517", "20000", "2000", "25", "30", "P2"},
                             {"20260309", "마바&amp;사", "1234567890", "-5000", "-500", "70", "40", "P3"}});
}

// A valid resident registration number of 13 digits.
QString residentNumber() {
    const QString body = QStringLiteral("800101123456");
    const int w[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    int sum = 0;
    for (int i = 0; i < 12; ++i) sum += body[i].digitValue() * w[i];
    // The weighted sum is 122, which leaves 1 on division by 11, so the check digit starts as 10
    // and becomes 0: the number is 8001011234560. A remainder of 0 would give 11, which becomes 1.
    // Both cases keep the check to one digit.
    int check = 11 - sum % 11;
    if (check == 10) check = 0;
    if (check == 11) check = 1;
    return body + QString::number(check);
}

// The module is declared after the script and clock it is built on. The window is held by pointer
// so that TearDown can destroy it at a chosen moment.
struct RelayManageTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    StandInScript s;
    QDateTime clock{QDate(2026, 3, 17), QTime(10, 0, 0)};
    TrusBill bill{standInFactory(s), folder.path(), [this] { return clock; }};
    std::unique_ptr<FrmTrusBill_Manage> w;
    QStringList exported;

    // The module is installed before the window is made. The period is typed in afterwards, so the
    // requests have known dates. The export opener collects paths instead of opening files.
    void SetUp() override {
        setTrusBill(&bill);
        bill.setLoginWindow(
            [this](int flag) { bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), flag); });
        setExcelExportOpener([this](const QString& p) { exported << p; });
        w = std::make_unique<FrmTrusBill_Manage>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-17"));
    }
    // The window goes first, while the module it works with is still installed.
    void TearDown() override {
        closeOpenWindows();
        w.reset();
        setExcelExportOpener(nullptr);
        setTrusBill(nullptr);
    }
    SpreadGrid& g() { return *w->spList; }
    // Grid rows count from 1, and the total row is included as the last entry.
    QStringList column(int col) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) out << g().getText(col, r);
        return out;
    }
    // The grid's own numbering starts at 1 and the Qt model's at 0, hence the two subtractions.
    void clickCell(int col, int row) {
        QTest::mouseClick(g().viewport(), Qt::LeftButton, {},
                          g().visualRect(g().model()->index(row - 1, col - 1)).center());
    }
    // Scripts result 1, the success code, together with the answer, then presses F5. The script
    // must come first because the query runs inside the key press.
    void query(const QString& text) {
        s.script(QStringLiteral("SendStatusQuery"), 1, text);
        QTest::keyClick(w.get(), Qt::Key_F5);
    }
    QString lastRequest() const { return s.requests.isEmpty() ? QString() : s.requests.last(); }
    // a click on the box itself
    static void tick(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }
    // setCurrentIndex() does not emit activated, which Qt reserves for a user's choice, so the
    // signal is sent by hand. It is also sent when the index stays the same.
    static void choose(QComboBox* c, int index) {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
};
}  // namespace

TEST_F(RelayManageTest, TheListFromAnswersInEitherEncoding) {
    // The same three invoices must give the same grid whether the declaration names euc-kr or
    // UTF-8 or is absent.
    for (const QString& encoding : {QStringLiteral("euc-kr"), QStringLiteral("UTF-8"), QString()}) {
        query(threeInvoices(encoding));
        ASSERT_EQ(g().maxRows(), 4) << encoding.toStdString();
        EXPECT_EQ(column(PubDate), (QStringList{"2026-03-02", "2026-03-05", "2026-03-09", ""}));
        EXPECT_EQ(column(SignDate), (QStringList{"2026-03-02", "2026-03-05", "2026-03-09", "[합 계]"}));
        EXPECT_EQ(column(CoName), (QStringList{"가나상사", "다라마트", "마바&사", ""}));
        EXPECT_EQ(column(CoRegNo), (QStringList{"120-81-47521", "220-81-62517", "123-45-67890", ""}));
        // Status 70 has no name in the list and is shown as the bare code, in black. Status 65 is
        // named and red.
        EXPECT_EQ(column(Status), (QStringList{"취소요청(수신)", "미등록", "70", ""}));
        EXPECT_EQ(column(NtsName), (QStringList{"미전송", "전송성공", "전송실패", ""}));
        EXPECT_EQ(column(RowKey), (QStringList{"P1", "P2", "P3", ""}));
        EXPECT_EQ(column(Tick), (QStringList{"", "", "", ""}));
        EXPECT_EQ(g().foreColor(Status, 1), QColor(255, 0, 0));
        EXPECT_EQ(g().foreColor(Status, 2), QColor(0, 0, 0));
        EXPECT_EQ(g().foreColor(Status, 3), QColor(0, 0, 0));
        EXPECT_EQ(g().foreColor(NtsName, 1), QColor(0, 0, 0));
        EXPECT_EQ(g().foreColor(NtsName, 2), QColor(0, 0, 255));
        EXPECT_EQ(g().foreColor(NtsName, 3), QColor(255, 0, 0));
        // The total is not part of the answer; it is supply plus tax, 10000 + 1000 for the first
        // row.
        EXPECT_DOUBLE_EQ(g().getNumber(Total, 1), 11000);
        EXPECT_DOUBLE_EQ(g().getNumber(Supply, 4), 25000);
        EXPECT_DOUBLE_EQ(g().getNumber(Tax, 4), 2500);
        EXPECT_DOUBLE_EQ(g().getNumber(Total, 4), 27500);
        EXPECT_TRUE(g().fontBold(CoName, 4));
        EXPECT_TRUE(g().colHidden(Nts));
        EXPECT_TRUE(g().colHidden(RowKey));
    }
    // The dates lose their dashes on the way into the request. The S and the empty tax kind come
    // from the untouched filter boxes.
    EXPECT_EQ(
        lastRequest(),
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule>\r\n<info "
            "userid=\"member\"/>\r\n"
            "<condition spage=\"1\">\r\n<date from=\"20260301\" to=\"20260317\"/>\r\n<pubtype>S</pubtype>\r\n"
            "<docstatus>01</docstatus>\r\n<docspec>02</docspec>\r\n<coregno></coregno>\r\n"
            "<taxkind></taxkind>\r\n</condition>\r\n</ebconnector_rule>\r\n"));
    EXPECT_TRUE(rec.entries.empty());
}

// No invoices is a valid answer: the total row still appears, unlike after a broken answer, which
// leaves no rows at all.
TEST_F(RelayManageTest, AnAnswerWithoutInvoicesGivesOnlyTheTotalRow) {
    query(answer(QStringLiteral("euc-kr"), {}));
    EXPECT_EQ(column(SignDate), QStringList{"[합 계]"});
}

TEST_F(RelayManageTest, ABrokenAnswerShowsTheParsersCodeAndReasonAndLeavesTheListEmpty) {
    // Three ways to fail: tags that do not match, no text at all, and a document type with an
    // external entity. For the last, CustomError is the code Qt gives when the reading program
    // itself raises the error, so the document is refused rather than expanded.
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"<ebconnector_rule><result><data></result>", int(QXmlStreamReader::NotWellFormedError)},
        {"", int(QXmlStreamReader::PrematureEndOfDocumentError)},
        {"<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><ebconnector_rule>&x;</ebconnector_rule>",
         int(QXmlStreamReader::CustomError)}};
    for (const auto& c : cases) {
        // A good list is loaded first, so the empty grid afterwards proves that the old rows were
        // cleared.
        query(threeInvoices());
        ASSERT_EQ(g().maxRows(), 4);
        rec.clear();
        query(QString::fromUtf8(c.text));
        EXPECT_EQ(g().maxRows(), 0) << c.text;
        ASSERT_EQ(rec.entries.size(), 1u) << c.text;
        EXPECT_TRUE(rec.entries[0].text.startsWith(QString::number(c.code) + QLatin1Char(':')))
            << rec.entries[0].text.toStdString();
        // The code is one digit and the colon follows, so a longer text means that a reason is
        // given too.
        EXPECT_GT(rec.entries[0].text.size(), 3);
    }
}

TEST_F(RelayManageTest, EachFilterReachesTheRequestOrTheList) {
    // document state and tax kind: sent, and the query runs at once
    const struct {
        int status, vat;
        const char *docstatus, *taxkind;
    } sent[] = {{1, 0, "30", ""},  {2, 1, "35", "T"}, {3, 2, "50", "N"},
                {6, 3, "99", "Z"}, {4, 0, "60", ""},  {5, 0, "65", ""}};
    // Each choice sends its own request, hence two more per case and an answer scripted before
    // each. The first case picks tax kind 0, which is already selected, and still counts because
    // activated is emitted regardless.
    for (const auto& c : sent) {
        const int before = int(s.requests.size());
        s.script(QStringLiteral("SendStatusQuery"), 1, threeInvoices());
        choose(w->cmbStatus, c.status);
        s.script(QStringLiteral("SendStatusQuery"), 1, threeInvoices());
        choose(w->cmbVatType, c.vat);
        EXPECT_EQ(int(s.requests.size()), before + 2);
        EXPECT_TRUE(lastRequest().contains(
            QStringLiteral("<docstatus>%1</docstatus>").arg(QLatin1String(c.docstatus))))
            << c.docstatus;
        EXPECT_TRUE(
            lastRequest().contains(QStringLiteral("<taxkind>%1</taxkind>").arg(QLatin1String(c.taxkind))));
    }
    // the issue kind takes effect at the next query
    const char* pubTypes[] = {"TOT", "S", "R", "RS", "RR"};
    for (int i = 0; i < 5; ++i) {
        const int before = int(s.requests.size());
        w->cmbPubType->setCurrentIndex(i);
        // Changing the issue kind must not send anything by itself.
        EXPECT_EQ(int(s.requests.size()), before);
        query(threeInvoices());
        EXPECT_TRUE(
            lastRequest().contains(QStringLiteral("<pubtype>%1</pubtype>").arg(QLatin1String(pubTypes[i]))));
    }
    // the transmission state filters the answer
    const struct {
        int index;
        QStringList codes;
    } nts[] = {{0, {"P1", "P2", "P3", ""}}, {2, {"P1", ""}}, {5, {"P2", ""}}, {6, {"P3", ""}}, {1, {""}}};
    for (const auto& c : nts) {
        w->cmbNts->setCurrentIndex(c.index);
        query(threeInvoices());
        EXPECT_EQ(column(RowKey), c.codes) << c.index;
    }
    // the registration number: shown formatted, sent without dashes
    const struct {
        QString typed, shown, sentNo;
        bool refused;
    } numbers[] = {
        {"1208147521", "120-81-47521", "1208147521", false},
        {"120-81-47521", "120-81-47521", "1208147521", false},
        {residentNumber(), residentNumber().left(6) + "-" + residentNumber().mid(6), residentNumber(), false},
        {"1234", "", "", true},
        {"", "", "", false}};
    // The refused "1234" is cleared from the box, so the query after it goes out with an empty
    // number. A resident number is split after six digits, a business number as 3-2-5.
    for (const auto& c : numbers) {
        rec.clear();
        w->txtCompNo->setFocus();
        w->txtCompNo->clear();
        QTest::keyClicks(w->txtCompNo, c.typed);
        // Leaving the box with Tab is what triggers the check and the formatting.
        QTest::keyClick(w->txtCompNo, Qt::Key_Tab);
        EXPECT_EQ(w->txtCompNo->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(rec.texts(),
                  c.refused ? QStringList{"유효한 사업자/주민 등록번호가 아닙니다."} : QStringList());
        query(threeInvoices());
        EXPECT_TRUE(
            lastRequest().contains(QStringLiteral("<coregno>") + c.sentNo + QStringLiteral("</coregno>")));
    }
}

TEST_F(RelayManageTest, TickingByClickByBlockAndAll) {
    query(threeInvoices());
    // The first click turns an empty cell into "1", the next one into "0"; an untouched row stays
    // empty. Rows 1 and 3 are clicked to show that row 2 between them is not affected.
    clickCell(CoName, 1);
    clickCell(CoName, 3);
    EXPECT_EQ(column(Tick), (QStringList{"1", "", "1", ""}));
    clickCell(CoName, 1);
    EXPECT_EQ(column(Tick), (QStringList{"0", "", "1", ""}));
    // Before this the column holds "0", empty and "1", and the block ends with all three off. The
    // next block covers rows 2 and 3 with neither ticked, and both end on.
    emit g().blockSelected(CoName, 1, CoName, 3);
    EXPECT_EQ(column(Tick), (QStringList{"0", "0", "0", ""}));
    g().setText(Tick, 2, QString());
    emit g().blockSelected(CoName, 2, CoName, 3);
    EXPECT_EQ(column(Tick), (QStringList{"0", "1", "1", ""}));
    // Select-all also marks the total row, the fourth entry, so code that walks the ticked rows
    // has to cope with one that has no invoice code.
    tick(w->chkSelectAll);
    EXPECT_EQ(column(Tick), (QStringList{"1", "1", "1", "1"}));
    tick(w->chkSelectAll);
    EXPECT_EQ(column(Tick), (QStringList{"0", "0", "0", "0"}));
}

// After the clicks P1, P2 and P3 are ticked and P4 is not. P1 alone is both ticked and in state
// 10; P2 and P3 are already at 30, and P4 is at 10 but not chosen.
TEST_F(RelayManageTest, OnlyTickedUntransmittedInvoicesAreSentThenTheListIsQueriedAgain) {
    query(answer(QStringLiteral("euc-kr"), {{"20260302", "가", "1208147521", "1", "0", "30", "10", "P1"},
                                            {"20260302", "나", "1208147521", "1", "0", "30", "30", "P2"},
                                            {"20260302", "다", "1208147521", "1", "0", "30", "30", "P3"},
                                            {"20260302", "라", "1208147521", "1", "0", "30", "10", "P4"}}));
    for (int r : {1, 2, 3}) clickCell(CoName, r);
    tick(w->chkSelectAll);
    tick(w->chkSelectAll);  // all off again
    for (int r : {1, 2, 3}) clickCell(CoName, r);
    // Forgets the calls of the first query, so the list below starts at the button.
    s.calls.clear();
    s.requests.clear();
    s.script(QStringLiteral("SendNtsRequest"), 1,
             QStringLiteral("<?xml version=\"1.0\" encoding=\"euc-kr\"?><ok/>"));
    // Both answers are scripted in advance, because the second query runs within the same click.
    s.script(QStringLiteral("SendStatusQuery"), 1, threeInvoices());
    QTest::mouseClick(w->btnNtsSend, Qt::LeftButton);
    // Sending and querying are two separate sessions, each with its own log-in and close. The 0 is
    // the flag of a log-in that needs no certificate hint window opened first.
    EXPECT_EQ(s.calls,
              (QStringList{"Login(member,pw,0,1)", "SendNtsRequest(NTS_SND)", "Close", "Login(member,pw,0,1)",
                           "SendStatusQuery(SER_S2,0)", "EndQuery(" + threeInvoices() + ")", "Close"}));
    ASSERT_EQ(s.requests.size(), 2);
    EXPECT_TRUE(s.requests[0].contains(QStringLiteral("<data pubcode=\"P1\" />")));
    EXPECT_FALSE(s.requests[0].contains(QStringLiteral("P2")));
    EXPECT_FALSE(s.requests[0].contains(QStringLiteral("P4")));
    EXPECT_EQ(column(RowKey), (QStringList{"P1", "P2", "P3", ""}));  // the new answer
    EXPECT_TRUE(w->btnNtsSend->isEnabled());
    EXPECT_TRUE(rec.entries.empty());
}

// Rows 2 and 3 and the total row remain ticked, with states 30, 40 and none. A failed transmission
// (40) is thus not sendable here either. The message does not end the action: the list is still
// queried again.
TEST_F(RelayManageTest, NothingToSendSaysSoAndStillQueriesAgain) {
    query(threeInvoices());
    clickCell(CoName, 2);  // "30": transmitted already
    tick(w->chkSelectAll);
    clickCell(CoName, 1);  // the only "10" row off again; the total row is ticked
    s.calls.clear();
    s.script(QStringLiteral("SendStatusQuery"), 1, threeInvoices());
    QTest::mouseClick(w->btnNtsSend, Qt::LeftButton);
    EXPECT_EQ(
        rec.texts(),
        QStringList{
            "국세청 전송 가능한 내역이 없습니다.\r\n\r\n국세청전송상태가 [미전송]인 항목을 선택해주세요."});
    EXPECT_FALSE(s.calls.join(QLatin1Char('|')).contains(QStringLiteral("SendNtsRequest")));
    EXPECT_TRUE(s.calls.join(QLatin1Char('|')).contains(QStringLiteral("SendStatusQuery")));
    EXPECT_EQ(g().maxRows(), 4);
}

// The second, descending click is the telling one: sorted as an ordinary row, the total of 25000
// would come first, above 20000.
TEST_F(RelayManageTest, AHeaderClickSortsAndTheTotalStaysLastInBold) {
    query(threeInvoices());
    clickHeader(g(), Supply);
    EXPECT_EQ(column(RowKey), (QStringList{"P3", "P1", "P2", ""}));
    clickHeader(g(), Supply);
    EXPECT_EQ(column(RowKey), (QStringList{"P2", "P1", "P3", ""}));
    EXPECT_EQ(g().getText(SignDate, 4), "[합 계]");
    for (int c : {CoName, Supply, Total}) EXPECT_TRUE(g().fontBold(c, 4));
    EXPECT_DOUBLE_EQ(g().getNumber(Supply, 4), 25000);
}

TEST_F(RelayManageTest, ThePrintCarriesTheTitleAndThePeriod) {
    CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    resetPrintRun();
    fpPreviewInstance().SetAppName(appState().regAppName);
    appState().companyName = QStringLiteral("조림상사");
    query(threeInvoices());
    EXPECT_EQ(w->printHeading(), QStringLiteral("( 검색기간: 2026-03-01 ~ 2026-03-17 )"));
    const QString stem = QStringLiteral("FrmTrusBill_Manage__");
    // PDFs left by earlier runs match the same name and would be found in place of the new one.
    for (const QString& f : queue.pdfFiles())
        if (QFileInfo(f).fileName().contains(stem)) QFile::remove(f);
    spreadPrinter().setPrinterName(queue.name);
    // Two modal windows are nested: the preview's answer arms the print dialog's answer before
    // clicking print, because that click blocks until the dialog closes. The outer answer is armed
    // before F7 for the same reason.
    auto preview = answerNextModal<FrmSPPrint_Preview>([](FrmSPPrint_Preview* p) {
        auto dialog = answerNextModal<FrmSPPrint_PrintDlg>(
            [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
        QTest::mouseClick(p->btnPrint, Qt::LeftButton);
    });
    QTest::keyClick(w.get(), Qt::Key_F7);
    preview.wait();
    const QString pdf = queue.waitForPdf(stem);
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    QString all;
    for (const PdfWord& x : t.words) all += x.text + QLatin1Char('|');
    // the centre header: period words side by side around the page's middle
    const PdfWord* from = t.find(QStringLiteral("2026-03-01"));
    const PdfWord* to = nullptr;  // "~" and the date may stand as one word
    for (const PdfWord& x : t.words)
        if (x.text.endsWith(QStringLiteral("2026-03-17")) && x.page == from->page) to = &x;
    ASSERT_NE(from, nullptr) << all.toStdString();
    ASSERT_NE(to, nullptr) << all.toStdString();
    // On a turned page the words run along the vertical axis, so a date's box is taller than it is
    // wide and the centre has to be measured along y.
    const bool turned = from->box.height() > from->box.width();
    const double middle = turned ? t.pageSize.height() / 2 : t.pageSize.width() / 2;
    const double centre = turned ? (from->box.center().y() + to->box.center().y()) / 2
                                 : (from->box.center().x() + to->box.center().x()) / 2;
    // The tolerance leaves room for the label in front of the dates, which pushes the pair off the
    // exact middle of the centred line.
    EXPECT_LT(std::abs(centre - middle), 60) << all.toStdString();
    EXPECT_TRUE(std::any_of(t.words.begin(), t.words.end(), [](const PdfWord& x) {
        return x.text.startsWith(QStringLiteral("검색기간"));
    })) << all.toStdString();
    EXPECT_NE(t.find(QStringLiteral("조림상사")), nullptr) << all.toStdString();
    EXPECT_NE(t.find(QStringLiteral("가나상사")), nullptr) << all.toStdString();
}

TEST_F(RelayManageTest, TheExportHoldsTheListAndItsTotal) {
    query(threeInvoices());
    QTest::keyClick(w.get(), Qt::Key_F8);
    // The export lands in the ExpExcel folder below the module's own; exactly one file shows that
    // a single F8 writes once.
    const QStringList files =
        QDir(folder.path(QStringLiteral("ExpExcel"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(exported.size(), 1);
    const XlsxSheet x = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(files.front()));
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.sheetName, "Sheet1");
    // Row 1 of the sheet holds the headings, so grid row n is sheet row n + 1 and the total in
    // grid row 4 stands in row 5.
    EXPECT_EQ(x.value(QStringLiteral("D1")), "회사명");
    EXPECT_EQ(x.value(QStringLiteral("D2")), "가나상사");
    EXPECT_EQ(x.value(QStringLiteral("C5")), "[합 계]");
    EXPECT_DOUBLE_EQ(x.value(QStringLiteral("G5")).toDouble(), 25000);
    EXPECT_DOUBLE_EQ(x.value(QStringLiteral("I2")).toDouble(), 11000);
}

TEST_F(RelayManageTest, WithoutAConnectorTheQuerySaysSoAndTheListStaysEmpty) {
    TrusBill none({}, folder.path());
    // The window already exists and still meets the new module, so it looks the module up when
    // querying and not when it is created.
    setTrusBill(&none);
    none.setLoginWindow([&](int flag) {
        // The missing connector surfaces as an exception from the log-in. Caught here, it becomes
        // the one message expected below.
        try {
            none.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), flag);
        } catch (const ConnectorError& e) {
            msgInfo(connectorFailureText(e.description()));
        }
    });
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(rec.texts(), QStringList{connectorFailureText(connectorMissingText())});
    // Puts the fixture's module back before the local one is destroyed at the end of the test, so
    // the global does not point at a dead object while TearDown closes the window.
    setTrusBill(&bill);
}

TEST_F(RelayManageTest, TheRegisteredWindowOpensEmptyAtItsSize) {
    registerRelayWindows();
    QWidget* a = windowRegistry().create(QStringLiteral("FrmTrusBill_Manage"));
    ASSERT_NE(qobject_cast<FrmTrusBill_Manage*>(a), nullptr);
    EXPECT_EQ(a->windowTitle(), "전자세금계산서(트러스빌)");
    EXPECT_EQ(qobject_cast<FrmTrusBill_Manage*>(a)->spList->maxRows(), 0);  // opening does not query
    // 매출 is the entry that is sent as S in the requests above.
    EXPECT_EQ(qobject_cast<FrmTrusBill_Manage*>(a)->cmbPubType->currentText(), "매출");
    EXPECT_EQ(a->size(), QSize(1020, 613));
    // The registry hands over a window without a parent here, so the test has to delete it.
    delete a;
}
