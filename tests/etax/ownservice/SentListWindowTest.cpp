// "전자계산서 관리" as a person uses it: the gate per office, each filter, the grid with its
// merges, subtotals and total, the delete with its local mark, the active row, print and export.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>

#include "SentListFixture.h"
#include "etax/ownservice/FrmETaxLogin.h"
#include "etax/ownservice/FrmETaxPwdCng.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/XlsxRead.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "shell/FrmMain.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/TaxInvoiceWindows.h"

namespace {
QString text(SpreadGrid& g, Col c, int row) { return g.getText(col(c), row); }
// A printed line without blanks and commas (the reader drops some commas of the fallback font).
QString solid(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char(',')); }
}  // namespace

TEST_F(SentListTest, TheGridShowsTheOfficesInvoicesWithMergesSubtotalsPerDateAndTheTotal) {
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("전자계산서 관리"));
    EXPECT_EQ(w->size(), QSize(1020, 613));
    ASSERT_EQ(w->cboBPlace->count(), 3);
    EXPECT_EQ(w->cboBPlace->itemText(0), kNo + QStringLiteral(" 가나상사"));
    EXPECT_EQ(w->cboBPlace->itemText(2), kNotJoined + QStringLiteral(" 다라상사"));
    EXPECT_EQ(w->cboBPlace->currentIndex(), 0);
    EXPECT_EQ(w->lblLeftCnt->text(), QStringLiteral("37"));
    query();
    // the first day's three (by buyer name, then number), its subtotal, the middle, the last day
    EXPECT_EQ(listed(), (QList<qint64>{n("a"), n("c"), n("b"), 0, n("d"), n("e"), 0}));
    SpreadGrid& grid = g();
    EXPECT_EQ(grid.maxCols(), 13);
    const int a = 1, c = 2, b = 3, sub = 4, d = 5, e = 6, total = 7;
    EXPECT_EQ(text(grid, Col::IssueDate, a), QStringLiteral("2026-03-01"));
    EXPECT_EQ(text(grid, Col::CompanyName, a), QStringLiteral("가게A"));
    EXPECT_EQ(text(grid, Col::CompanyNum, a), QStringLiteral("111-11-11111"));
    // items with their standards
    EXPECT_EQ(text(grid, Col::Items, a), QStringLiteral("콜라(1.5L), 사이다"));
    EXPECT_EQ(text(grid, Col::Items, b), QStringLiteral("우유, 빵(대)"));
    EXPECT_EQ(text(grid, Col::Items, e), QStringLiteral("라면(봉)"));
    EXPECT_EQ(grid.getNumber(col(Col::Qty), a), 5);
    EXPECT_EQ(grid.getNumber(col(Col::Qty), c), 0);
    EXPECT_EQ(grid.getNumber(col(Col::Sheets), c), 1);
    EXPECT_EQ(text(grid, Col::Offer, b), QStringLiteral("20,000"));
    EXPECT_EQ(text(grid, Col::Vat, b), QStringLiteral("2,000"));
    EXPECT_EQ(text(grid, Col::Total, b), QStringLiteral("22,000"));
    EXPECT_TRUE(grid.colHidden(col(Col::Admission)));
    EXPECT_TRUE(grid.colHidden(col(Col::RowKey)));
    // states and kinds with their colours; other values "?"
    const struct {
        int row;
        const char *state, *kind;
        QColor stateColour, kindColour;
    } marks[] = {
        {a, "비승인", "청구", QColor(0, 0, 0), QColor(0, 0, 255)},
        {b, "승인", "영수", QColor(0, 0, 255), QColor(0, 0, 0)},
        {c, "반송", "청구", QColor(255, 0, 0), QColor(0, 0, 255)},
        {d, "?", "?", QColor(128, 128, 128), QColor(128, 128, 128)},
        {e, "?", "영수", QColor(128, 128, 128), QColor(0, 0, 0)},
    };
    for (const auto& m : marks) {
        EXPECT_EQ(text(grid, Col::State, m.row), QString::fromUtf8(m.state)) << m.row;
        EXPECT_EQ(text(grid, Col::Kind, m.row), QString::fromUtf8(m.kind)) << m.row;
        EXPECT_EQ(grid.foreColor(col(Col::State), m.row), m.stateColour) << m.row;
        EXPECT_EQ(grid.foreColor(col(Col::Kind), m.row), m.kindColour) << m.row;
    }
    EXPECT_EQ(text(grid, Col::Admission, d), QStringLiteral("0"));
    // the date merges always; name and number only inside the merge on their left
    SpreadModel& m = *grid.sheet();
    EXPECT_TRUE(m.mergedWithAbove(col(Col::IssueDate), c));
    EXPECT_TRUE(m.mergedWithAbove(col(Col::IssueDate), b));
    EXPECT_TRUE(m.mergedWithAbove(col(Col::CompanyName), c));
    EXPECT_TRUE(m.mergedWithAbove(col(Col::CompanyNum), c));
    EXPECT_FALSE(m.mergedWithAbove(col(Col::CompanyName), b));
    EXPECT_FALSE(m.mergedWithAbove(col(Col::IssueDate), d));
    // the first day's subtotal; the single rows of the other days have none
    EXPECT_EQ(text(grid, Col::CompanyName, sub), QStringLiteral("[소 계]"));
    const struct {
        int row;
        double qty, sheets, offer, vat, all;
    } sums[] = {{sub, 10, 3, 35000, 3500, 38500}, {total, 27, 5, 42000, 4200, 46200}};
    for (const auto& s : sums) {
        EXPECT_EQ(grid.getNumber(col(Col::Qty), s.row), s.qty) << s.row;
        EXPECT_EQ(grid.getNumber(col(Col::Sheets), s.row), s.sheets) << s.row;
        EXPECT_EQ(grid.getNumber(col(Col::Offer), s.row), s.offer) << s.row;
        EXPECT_EQ(grid.getNumber(col(Col::Vat), s.row), s.vat) << s.row;
        EXPECT_EQ(grid.getNumber(col(Col::Total), s.row), s.all) << s.row;
    }
    EXPECT_EQ(text(grid, Col::IssueDate, total), QStringLiteral("[합 계]"));
    EXPECT_TRUE(grid.fontBold(col(Col::Offer), total));
    EXPECT_EQ(grid.backColor(col(Col::Items), total), QColor(224, 240, 224));
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(SentListTest, EachFilterNarrowsTheList) {
    open();
    const struct {
        const char *from, *to;
        int state;
        QString buyer;
        QList<const char*> rows;
    } cases[] = {
        // both ends of the period included
        {"2026-03-01", "2026-03-31", 0, QString(), {"a", "c", "b", "d", "e"}},
        {"2026-03-02", "2026-03-31", 0, QString(), {"d", "e"}},
        {"2026-02-28", "2026-02-28", 0, QString(), {"before"}},
        {"2026-04-01", "2026-04-30", 0, QString(), {"after"}},
        {"2026-03-01", "2026-03-31", 1, QString(), {"a"}},
        {"2026-03-01", "2026-03-31", 2, QString(), {"b"}},
        {"2026-03-01", "2026-03-31", 3, QString(), {"c"}},
        // the buyer's number as typed, dashes and all
        {"2026-03-01", "2026-03-31", 0, QStringLiteral("111-11-11111"), {"a", "c", "e"}},
        {"2026-03-01", "2026-03-31", 0, QStringLiteral("11111111111"), {}},
        {"2026-03-01", "2026-03-31", 0, QStringLiteral("111-11-11111' OR '1'='1"), {}},
        {"2026-03-01", "2026-03-31", 2, QStringLiteral("222-22-22222"), {"b"}},
    };
    for (const auto& f : cases) {
        rec.clear();
        w->hmDate->setText1(QString::fromLatin1(f.from));
        w->hmDate->setText2(QString::fromLatin1(f.to));
        w->cmbAdmission->setCurrentIndex(f.state);  // a choice queries by itself
        w->txtCompNo->setFocus();
        w->txtCompNo->selectAll();
        QTest::keyClick(w->txtCompNo, Qt::Key_Delete);
        QTest::keyClicks(w->txtCompNo, f.buyer);
        QTest::keyClick(w->txtCompNo, Qt::Key_Return);
        QList<qint64> want;
        for (const char* r : f.rows) want << n(r);
        QList<qint64> got = listed();
        got.removeAll(0);
        EXPECT_EQ(got, want) << f.from << " " << f.state << " " << f.buyer.toStdString();
        if (f.rows.isEmpty()) {
            EXPECT_EQ(g().maxRows(), 0);
            EXPECT_TRUE(floatShown());
        }
    }
}

TEST_F(SentListTest, TheNameMergesOnlyInsideTheDatesMerge) {
    open();
    QTest::keyClicks(w->txtCompNo, QStringLiteral("222-22-22222"));
    QTest::keyClick(w->txtCompNo, Qt::Key_Return);
    ASSERT_EQ(listed(), (QList<qint64>{n("b"), n("d"), 0}));
    EXPECT_EQ(text(g(), Col::CompanyName, 2), text(g(), Col::CompanyName, 1));
    EXPECT_FALSE(g().sheet()->mergedWithAbove(col(Col::CompanyName), 2));
    EXPECT_FALSE(g().sheet()->mergedWithAbove(col(Col::CompanyNum), 2));
}

TEST_F(SentListTest, TheGateListsAPassedOfficeAsksAJoinedOneAndTellsOfOneNotJoined) {
    open();
    // joined, not passed: the password window; closed without a password, nothing is listed
    {
        auto login = answerNextModal<FrmETaxLogin>([](FrmETaxLogin* l) { l->btnCancel->click(); });
        w->cboBPlace->setCurrentIndex(1);
        login.wait();
    }
    EXPECT_EQ(w->lblLeftCnt->text(), QStringLiteral("4"));
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
    // the right password lists its own invoice only; it is not asked again in the run
    {
        auto login = answerNextModal<FrmETaxLogin>([](FrmETaxLogin* l) {
            l->txtInput->setText(QStringLiteral("other pw"));
            l->btnOK->click();
        });
        query();
        login.wait();
    }
    EXPECT_EQ(listed(), (QList<qint64>{n("other"), 0}));
    EXPECT_TRUE(client->isPassMember(kJoined));
    query();
    EXPECT_EQ(listed(), (QList<qint64>{n("other"), 0}));
    // not joined: told with its number, nothing listed
    rec.clear();
    w->cboBPlace->setCurrentIndex(2);
    EXPECT_EQ(w->lblLeftCnt->text(), QStringLiteral("0"));
    EXPECT_EQ(g().maxRows(), 0);
    ASSERT_EQ(rec.entries.size(), 1u) << rec.texts().join("|").toStdString();
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("전자계산서에 가입되지 않은 사업장입니다.\r\n") + kNotJoined);
    // the passed one lists at once
    rec.clear();
    w->cboBPlace->setCurrentIndex(0);
    EXPECT_EQ(listed().size(), 7);
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
}

TEST_F(SentListTest, ADeleteRemovesTheRemoteRowClearsTheLocalMarkAndKeepsTheSums) {
    open();
    query();
    const struct {
        const char* name;
        int code;  // the local invoice holding its number
        QString question;
    } cases[] = {
        {"a", 1, QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?")},
        {"b", 2,
         QStringLiteral("상대방이 승인한 자료입니다.\r\n\r\n선택된 자료를 정말로 삭제 하시겠습니까?")},
    };
    for (const auto& c : cases) {
        rec.clear();
        const int rows = g().maxRows();
        g().setActiveCell(col(Col::CompanyName), rowOf(c.name));
        // No keeps everything
        rec.answer(MsgNo);
        QTest::keyClick(w.get(), Qt::Key_F4);
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].kind, "ask");
        EXPECT_EQ(rec.entries[0].text, c.question);
        EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
        EXPECT_EQ(remoteCount(c.name), "1");
        rec.clear();
        rec.answer(MsgYes);
        QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
        EXPECT_EQ(remoteCount(c.name), "0") << c.name;
        EXPECT_EQ(localMark(c.code), 0) << c.name;
        EXPECT_EQ(g().maxRows(), rows - 1);
        EXPECT_EQ(rowOf(c.name), 0);
        EXPECT_EQ(rec.lastText(), QStringLiteral("자료를 삭제하였습니다."));
    }
    // no new query: the total and the first day's subtotal keep the deleted rows' figures
    const int total = g().maxRows();
    EXPECT_EQ(text(g(), Col::IssueDate, total), QStringLiteral("[합 계]"));
    EXPECT_EQ(g().getNumber(col(Col::Offer), total), 42000);
    EXPECT_EQ(g().getNumber(col(Col::Offer), 2), 35000);
    EXPECT_EQ(text(g(), Col::CompanyName, 2), QStringLiteral("[소 계]"));
    EXPECT_EQ(localMark(3), n("other"));
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM bill_publish")), "6");
}

TEST_F(SentListTest, TheTotalAndSubtotalRowsAreRefusedWithoutAQuestion) {
    open();
    query();
    for (int row : {4, 7}) {
        rec.clear();
        g().setActiveCell(col(Col::CompanyName), row);
        QTest::keyClick(w.get(), Qt::Key_F4);
        ASSERT_EQ(rec.entries.size(), 1u) << row;
        EXPECT_EQ(rec.entries[0].kind, "info");
        EXPECT_EQ(rec.entries[0].text, QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
        EXPECT_TRUE(g().hasFocus());
    }
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM bill_publish")), "8");
}

TEST_F(SentListTest, AnotherSuppliersRowIsNeverDeleted) {
    open();
    query();
    // meanwhile the record went over to the other supplier: the listed office may not delete it
    server.admin->real_query(QStringLiteral("UPDATE bill_publish SET from_companynum = '%1' WHERE idx = %2")
                                 .arg(kJoined)
                                 .arg(n("a")));
    g().setActiveCell(col(Col::CompanyName), rowOf("a"));
    rec.answer(MsgYes);
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 "
                             "발생했습니다."));
    EXPECT_EQ(rec.entries.back().kind, "warn");
    EXPECT_EQ(remoteCount("a"), "1");
    EXPECT_EQ(localMark(1), n("a"));
    EXPECT_EQ(rowOf("a"), 1);
}

TEST_F(SentListTest, TheActiveRowStaysAfterAQueryUnlessTheListGotShorter) {
    open();
    query();
    g().setActiveCell(col(Col::Items), 5);
    query();
    EXPECT_EQ(g().activeRow(), 5);
    EXPECT_EQ(g().activeCol(), col(Col::CompanyName));
    w->cmbAdmission->setCurrentIndex(2);  // one row
    EXPECT_EQ(listed(), (QList<qint64>{n("b"), 0}));
    EXPECT_EQ(g().activeRow(), 1);
    EXPECT_EQ(g().activeCol(), col(Col::CompanyName));
}

TEST_F(SentListTest, ThePasswordChangeOpensForAMemberAndIsRefusedOtherwise) {
    open();
    {
        auto change = answerNextModal<FrmETaxPwdCng>([](FrmETaxPwdCng* p) {
            EXPECT_EQ(p->m_sCompSN, kNo);
            p->btnCancel->click();
        });
        QTest::mouseClick(w->btnETaxPwdChange, Qt::LeftButton);
        change.wait();
    }
    w->cboBPlace->setCurrentIndex(2);
    rec.clear();
    QTest::mouseClick(w->btnETaxPwdChange, Qt::LeftButton);
    EXPECT_EQ(
        rec.lastText(),
        QStringLiteral("전자계산서에 가입되지 않은 사업장이기 때문에 암호변경이 필요없습니다.\r\n\r\n") +
            kNotJoined);
}

TEST_F(SentListTest, KeysMoveTheFocusAndTheNumberBoxSelectsItsText) {
    open();
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_TRUE(w->hmDate->isAncestorOf(QApplication::focusWidget()));
    w->txtCompNo->setText(QStringLiteral("111-11-11111"));
    w->txtCompNo->setFocus();
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return w->txtCompNo->selectedText() == w->txtCompNo->text(); }, 2000));
    // closing ends the remote connection
    ASSERT_TRUE(client->isOpen());
    w->close();
    EXPECT_FALSE(client->isOpen());
}

TEST_F(SentListTest, ThePrintCarriesTheTitleHeadingsAndTotals) {
    CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    resetPrintRun();
    fpPreviewInstance().SetAppName(appState().regAppName);
    open();
    query();
    EXPECT_EQ(w->printHeading(), QStringLiteral("( 검색기간: 2026-03-01 ~ 2026-03-31 )"));
    const QString doc = QStringLiteral("FrmETax_manage__");
    for (const QString& f : queue.pdfFiles())
        if (QFileInfo(f).fileName().contains(doc)) QFile::remove(f);
    spreadPrinter().setPrinterName(queue.name);
    auto preview = answerNextModal<FrmSPPrint_Preview>([](FrmSPPrint_Preview* p) {
        auto dialog = answerNextModal<FrmSPPrint_PrintDlg>(
            [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
        QTest::mouseClick(p->btnPrint, Qt::LeftButton);
    });
    QTest::keyClick(w.get(), Qt::Key_F7);
    preview.wait();
    const QString pdf = queue.waitForPdf(doc);
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const QStringList lines = pdfLineTexts(t);
    const QString all = lines.join(QLatin1Char('|'));
    EXPECT_TRUE(lines.contains(QStringLiteral("전자계산서관리"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("가나상사"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("(검색기간:2026-03-01~2026-03-31)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(
        QStringLiteral("발행일자회사명사업자번호거래내용수량매수공급가액부가세합계금액상태구분")))
        << all.toStdString();
    // landscape
    const PdfWord* title = t.find(QStringLiteral("전자계산서"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->box.height() > title->box.width() || t.pageSize.width() > t.pageSize.height());
    bool total = false, subtotal = false;
    for (const QString& l : lines) {
        total = total || solid(l).contains(QStringLiteral("합계]27542000420046200"));
        subtotal = subtotal || solid(l).contains(QStringLiteral("소계]10335000350038500"));
    }
    EXPECT_TRUE(total) << all.toStdString();
    EXPECT_TRUE(subtotal) << all.toStdString();
}

TEST_F(SentListTest, TheExportWritesTheGridWithItsHeaderAndTotal) {
    open();
    query();
    QTest::keyClick(w.get(), Qt::Key_F8);
    const QDir out(folder.path(QStringLiteral("ExpExcel")));
    const QStringList files = out.entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet s = readXlsx(out.filePath(files.front()));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, "Sheet1");
    EXPECT_EQ(s.value(QStringLiteral("A1")), "발행일자");
    EXPECT_EQ(s.value(QStringLiteral("D1")), "거래내용");
    EXPECT_EQ(s.value(QStringLiteral("B2")), "가게A");
    EXPECT_EQ(s.value(QStringLiteral("D2")), "콜라(1.5L), 사이다");
    EXPECT_EQ(s.value(QStringLiteral("J4")), "승인");
    EXPECT_EQ(s.value(QStringLiteral("B5")), "[소 계]");
    EXPECT_EQ(s.value(QStringLiteral("A8")), "[합 계]");
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("G8")).toDouble(), 42000);
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("I8")).toDouble(), 46200);
}

TEST_F(SentListTest, TheMenuEntryAndTheIssuingWindowsButtonOpenOneList) {
    registerTaxInvoiceWindows();
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuETaxManage(20)"));
    QPointer<QWidget> list = m.loadedWindow(QStringLiteral("FrmETax_manage"));
    ASSERT_NE(qobject_cast<FrmETax_manage*>(list.data()), nullptr);
    m.runCommand(QStringLiteral("mnuTax(0)"));
    auto* tax = qobject_cast<FrmPrn_tax*>(m.loadedWindow(QStringLiteral("FrmPrn_tax")));
    ASSERT_NE(tax, nullptr);
    ASSERT_TRUE(tax->btnETaxManage->isVisible());
    // the open list comes to the front
    QTest::mouseClick(tax->btnETaxManage, Qt::LeftButton);
    EXPECT_EQ(m.mdiArea()->activeSubWindow()->widget(), list.data());
    int lists = 0;
    for (QMdiSubWindow* sub : m.mdiArea()->subWindowList())
        lists += qobject_cast<FrmETax_manage*>(sub->widget()) != nullptr;
    EXPECT_EQ(lists, 1);
    // closed, the button opens a new one in the same area
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(tax->btnETaxManage, Qt::LeftButton);
    QMdiSubWindow* active = m.mdiArea()->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_NE(qobject_cast<FrmETax_manage*>(active->widget()), nullptr);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    QApplication::processEvents();
    windowRegistry().unregister(QStringLiteral("FrmPrn_tax"));
}

TEST_F(SentListTest, AtTheDesignSizeNoControlOfTheTopStripOverlapsOrIsCut) {
    open();
    ASSERT_EQ(w->size(), QSize(1020, 613));
    const auto box = [this](const QWidget* c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
    QList<QWidget*> shown;
    for (QWidget* c : w->pnlTop->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible()) shown << c;
    ASSERT_GE(shown.size(), 15);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const std::string name = shown[i]->objectName().toStdString() + " " + std::to_string(i);
        EXPECT_LE(box(shown[i]).right(), w->width()) << name;
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(box(shown[i]).intersects(box(shown[j])))
                << name << " " << shown[j]->objectName().toStdString();
        if (qobject_cast<QLabel*>(shown[i]) || qobject_cast<QAbstractButton*>(shown[i]))
            EXPECT_GE(shown[i]->width(), shown[i]->sizeHint().width()) << name;
    }
    // the period's own controls stay inside it
    for (QWidget* c : w->hmDate->findChildren<QWidget*>())
        if (c->isVisible())
            EXPECT_TRUE(w->hmDate->rect().contains(QRect(c->mapTo(w->hmDate, QPoint(0, 0)), c->size())));
    // every column of the list fits beside the others
    int width = 0;
    for (int c = 0; c <= sentlist::kCols; ++c)
        if (!g().colHidden(c)) width += g().columnWidth(c);
    EXPECT_LE(width, g().viewport()->width());
}

TEST_F(SentListTest, TheLayoutFileKeepsTheSizeTheUserGaveTheWindow) {
    open();
    w->resize(900, 560);
    QTest::mouseClick(w->btnClose, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    w.reset();
    open();
    EXPECT_EQ(w->size(), QSize(900, 560));
}
