// The estimate window's copy and moves, and the search list, as a person uses them.
#include <QDate>
#include <QInputDialog>
#include <QPushButton>

#include "EstimateWindowFixture.h"
#include "controls/DateControls.h"
#include "controls/HCTerm.h"
#include "estimates/EstimateMove.h"
#include "estimates/FrmEsti_sel.h"
#include "slips/store/SlipCopy.h"
#include "support/ModalAnswer.h"

namespace {
// The yyyy-MM-dd form is what the window shows: the date field of a new copy and the first text
// proposed by a move's date box are both compared with it.
QString moveToday() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
// The notice that ends a successful move. The closed month test also checks that it is absent.
const QString kDone = QStringLiteral("정상적으로 처리되었습니다.");

// Compares whole messages, not parts of them, so an expected text must include its \r\n and the
// value quoted after it.
bool has(const RecordingPresenter& rec, const QString& text) { return rec.texts().contains(text); }
}  // namespace

// Each test starts with a stored estimate of three lines shown in the window. That is why one full
// move writes three rows and the input row of a copy is row 4.
struct EstimateMoveWindowTest : EstimateWindowTest {
    QString code;
    void SetUp() override {
        EstimateWindowTest::SetUp();
        code = stored(3);
        open();
        w->DispData(code);
        settle();
        // Cleared last, so that entries[0] is the first message caused by the test's own action
        // and not one left over from loading the estimate.
        rec.clear();
    }
    // Clicks the button and answers each date box in turn with the next text (nullptr: cancel).
    QStringList moveWith(int index, std::vector<const char*> answers) {
        QStringList proposed;
        // Shared by all the handlers and raised when a box opens, so the answers follow the order
        // of the boxes and not the order in which the handlers were made.
        size_t next = 0;
        std::vector<ModalAnswer> handles;
        // The handlers must be in place before the click, because the date boxes open while the
        // click is being handled.
        for (size_t i = 0; i < answers.size(); ++i)
            handles.push_back(answerNextModal<QInputDialog>([&](QInputDialog* d) {
                // Read before setTextValue(), so the list holds what the window proposed and not
                // what the test typed.
                proposed << d->textValue();
                EXPECT_EQ(d->windowTitle(), programTitle());
                const char* a = answers[next++];
                // Only nullptr cancels. An empty string is accepted as typed text, which lets a
                // test tell the two cases apart.
                if (!a) return d->reject();
                d->setTextValue(QString::fromUtf8(a));
                d->accept();
            }));
        QTest::mouseClick(w->btnMoveSale[index], Qt::LeftButton);
        // The handlers refer to local variables of this method, so all of them must have finished
        // before it returns.
        for (auto& h : handles) h.wait();
        settle();
        return proposed;
    }
};

TEST_F(EstimateMoveWindowTest, TheCopyShowsANewEstimateOfTodayWithTheTitleShown) {
    // The quote would end a string literal in SQL put together from plain text, so the title has
    // to come through the copy unchanged.
    w->htField[3]->setText(QStringLiteral("it's 복사본"));
    QTest::mouseClick(w->btnRecCopy, Qt::LeftButton);
    settle();
    // An assertion that stops the test, since the checks below would otherwise read the source
    // estimate and could pass without a copy.
    ASSERT_NE(w->code(), code);
    EXPECT_TRUE(has(rec, QStringLiteral("견적서 복사가 완료되었습니다.")));
    EXPECT_EQ(w->hdField[0]->text(), moveToday());
    EXPECT_EQ(w->htField[3]->text(), QStringLiteral("it's 복사본"));
    EXPECT_EQ(inputRow(), 4);
    EXPECT_EQ(seqs(w->code()), (QList<int>{1, 2, 3}));
    EXPECT_EQ(value(QStringLiteral("SELECT state FROM estimate_m WHERE code = ?"), {w->code()}).toInt(), 0);
}

TEST_F(EstimateMoveWindowTest, ACopyOfALinelessEstimateIsRefusedAndTheSourceStaysShown) {
    // Removes the lines behind the window's back: it still shows three, so the refusal has to come
    // from what is stored.
    mainDb().exec(QStringLiteral("DELETE FROM estimate_d"));
    const int heads = count("estimate_m");
    QTest::keyClick(w.get(), Qt::Key_F2, Qt::ControlModifier);
    settle();
    EXPECT_EQ(w->code(), code);
    // The refused copy must not leave a head without lines.
    EXPECT_EQ(count("estimate_m"), heads);
    EXPECT_EQ(rec.lastText(), QStringLiteral("자료 저장중 Detail에서 오류가 발생했습니다."));
}

TEST_F(EstimateMoveWindowTest, TheSaleMoveAsksForADateAgainUntilItIsOneAndThenWritesTheLines) {
    // Month 13 is no date, so the box comes back with the rejected text in it. 2024-4-10 is
    // accepted without its leading zero and is stored as 2024-04-10.
    const QStringList proposed = moveWith(0, {"2024-13-45", "2024-4-10"});
    ASSERT_EQ(proposed.size(), 2);
    EXPECT_EQ(proposed[0], moveToday());
    EXPECT_EQ(proposed[1], QStringLiteral("2024-13-45"));
    ASSERT_FALSE(rec.entries.empty());
    // No answer was scripted for this question, so the move goes on with its default, Yes.
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("ask"));
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("견적서->매출"));
    EXPECT_EQ(rec.entries[0].defaultAnswer, int(MsgYes));
    EXPECT_TRUE(has(rec, QStringLiteral("올바른 날짜 형식이 아닙니다.\r\n2024-13-45")));
    EXPECT_EQ(rec.lastText(), kDone);
    EXPECT_EQ(count("sale"), 3);
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate = '2024-04-10' AND input_type = 42"))
            .toInt(),
        3);
    // State 1 stands for an estimate moved to a sale, 2 for one moved to an order and 0 for one
    // not moved yet.
    EXPECT_EQ(w->estimateState(), 1);

    // the second time the question defaults to No, and No writes nothing
    rec.clear();
    // A plain click instead of moveWith(): the default No ends the move before a date box opens,
    // so a handler would wait for nothing.
    QTest::mouseClick(w->btnMoveSale[0], Qt::LeftButton);
    settle();
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("견적서->매출(주문)"));
    EXPECT_EQ(rec.entries[0].defaultAnswer, int(MsgNo));
    EXPECT_EQ(count("sale"), 3);
    // Yes moves every line again
    rec.clear();
    rec.answer(MsgYes);
    moveWith(0, {"2024-04-11"});
    // The second move adds its three rows to the first three and does not replace them.
    EXPECT_EQ(count("sale"), 6);
}

TEST_F(EstimateMoveWindowTest, AnEstimateMovedElsewhereMeanwhileIsAskedAboutAndMovedAgainOnlyOnYes) {
    // another window moves the shown estimate into an order after this one showed it open
    EstimateMoveInput other;
    other.estimateCode = code;
    other.customerCode = QStringLiteral("S00001");
    other.date = QStringLiteral("2024-04-09");
    // One default row is enough for the move to succeed. What matters here is that the stored
    // state becomes 2 while the window still holds 0.
    other.rows = {EstimateMoveRow{}};
    ASSERT_TRUE(moveEstimateToOrder(mainDb(), other).ok);
    const QString again = QStringLiteral(
        "이미 매출 또는 주문으로 넘긴 자료입니다. 정말로 다시 넘기겠습니까?\r\n중복처리될수 있음에 "
        "유의 바랍니다.");

    // Yes to the first question, the date, then No to the one about the move made meanwhile
    rec.answer(MsgYes);
    rec.answer(MsgNo);
    moveWith(0, {"2024-04-10"});
    // Exactly two entries: after the No there is neither a done notice nor an error.
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[1].text, again);
    EXPECT_EQ(rec.entries[1].title, QStringLiteral("견적서->매출(주문)"));
    EXPECT_EQ(rec.entries[1].defaultAnswer, int(MsgNo));
    EXPECT_EQ(count("sale"), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT state FROM estimate_m")).toInt(), 2);
    // Although nothing was written, the window has taken over the stored state. This is what makes
    // the next click start with the repeat question.
    EXPECT_EQ(w->estimateState(), 2);

    // Yes moves it: the window now knows it as moved and asks that question first
    rec.clear();
    rec.answer(MsgYes);
    moveWith(0, {"2024-04-10"});
    EXPECT_EQ(rec.entries[0].text, again);
    EXPECT_EQ(rec.lastText(), kDone);
    EXPECT_EQ(count("sale"), 3);
    // The latest move decides the state, so it goes from 2 to 1 although the order made before
    // still exists.
    EXPECT_EQ(value(QStringLiteral("SELECT state FROM estimate_m")).toInt(), 1);
}

TEST_F(EstimateMoveWindowTest, ACancelledDateOrAClosedMonthWritesNothing) {
    moveWith(0, {nullptr});
    EXPECT_EQ(count("sale"), 0);
    EXPECT_EQ(w->estimateState(), 0);
    // An empty text ends the move like a cancel. It is not asked for again, as a wrong date such
    // as 2024-13-45 is.
    moveWith(1, {""});
    EXPECT_EQ(count("ordbook_m"), 0);

    // The closed month is compared with the date typed: 2024-04-30 is the last day of 202404 and
    // still falls inside it.
    appState().closingMonth = QStringLiteral("202404");
    rec.clear();
    moveWith(0, {"2024-04-30"});
    // Put back right after the move, so that no check and no teardown runs with the month still
    // closed.
    appState().closingMonth = QStringLiteral("000000");
    EXPECT_EQ(count("sale"), 0);
    EXPECT_EQ(rec.lastText(), slipClosedMonthText());
    EXPECT_FALSE(has(rec, kDone));
    EXPECT_EQ(value(QStringLiteral("SELECT state FROM estimate_m")).toInt(), 0);
}

TEST_F(EstimateMoveWindowTest, TheOrderMoveWritesTheOrderAndMarksTheEstimate) {
    moveWith(1, {"2024-04-10"});
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("견적서->주문(수주)"));
    EXPECT_EQ(rec.lastText(), kDone);
    EXPECT_EQ(count("ordbook_m"), 1);
    // One order head carries the three lines, whereas a move to a sale writes a sale row per line
    // and has no head to count.
    EXPECT_EQ(count("ordbook_d"), 3);
    EXPECT_EQ(count("sale"), 0);
    EXPECT_EQ(w->estimateState(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT state FROM estimate_m")).toInt(), 2);
}

// The list passes a chosen code on through the opener registered as "OpenEstimate". The test
// registers its own, which notes the code and then shows the estimate in the window.
struct EstimateSearchWindowTest : EstimateWindowTest {
    std::unique_ptr<FrmEsti_sel> list;
    QStringList shown;  // the codes handed to the estimate window
    void SetUp() override {
        EstimateWindowTest::SetUp();
        // The first two estimates lie on the two ends of the searched period. '줄없음' has no lines
        // and '다른사업장' belongs to office 2, so both must stay out of the list. The row of 03-31 is
        // inserted before that of 03-15, so the expected order cannot come from the order of
        // insertion.
        mainDb().execScript(QStringLiteral(
            "INSERT INTO estimate_m (code, ocode, ccode, estidate, derivedate, title, amount, state, gcode) "
            "VALUES"
            " ('240301000107', 1, 'S00001', '2024-03-01', '2024-03-09', '첫', 1000, 0, 5),"
            " ('240331000107', 1, 'S00003', '2024-03-31', '', '끝날', 2000, 1, 6),"
            " ('240315000107', 1, 'S00001', '2024-03-15', '', '주문', 3000, 2, 0),"
            " ('240316000107', 1, 'S00001', '2024-03-16', '', '줄없음', 0, 0, 0),"
            " ('240317000107', 2, 'S00001', '2024-03-17', '', '다른사업장', 0, 0, 0);"
            "INSERT INTO estimate_d (mcode, Seq, pcode, pname) VALUES ('240301000107', 1, 'P00001', '볼펜'),"
            " ('240331000107', 1, 'P00001', '볼펜'), ('240331000107', 2, 'P00003', '공책'),"
            " ('240315000107', 1, 'P00003', '공책'), ('240317000107', 1, 'P00001', '볼펜');"
            "INSERT INTO constrt (code, ocode, ccode, constname, charge) VALUES (5, 1, 'S00001', '현장', "
            "'03'),"
            " (6, 1, 'S00003', '담당없음', '');"));
        EstimateWindowTest::open();
        windowRegistry().registerOpener(QStringLiteral("OpenEstimate"), [this](const QVariantList& a) {
            shown << a.value(0).toString();
            w->DispData(a.value(0).toString());
            return QVariant(true);
        });
    }
    void TearDown() override {
        // The list goes first, then the opener, which holds this fixture and uses its window, and
        // only then the window itself in the base class.
        list.reset();
        windowRegistry().unregister(QStringLiteral("OpenEstimate"));
        EstimateWindowTest::TearDown();
    }
    void openList() {
        list = std::make_unique<FrmEsti_sel>();
        list->htDate->setText1(QStringLiteral("2024-03-01"));
        list->htDate->setText2(QStringLiteral("2024-03-31"));
        list->show();
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        QTest::keyClick(list.get(), Qt::Key_F5);
        settle();
    }
    SpreadGrid& g() { return *list->spList; }
    QStringList column(int col) {
        QStringList l;
        // Grid rows count from 1, so an empty grid gives an empty list.
        for (int r = 1; r <= g().maxRows(); ++r) l << g().getText(col, r);
        return l;
    }
};

TEST_F(EstimateSearchWindowTest, TheListShowsThePeriodsEstimatesOfTheOfficeWithStatesAndCounts) {
    openList();
    EXPECT_EQ(column(9), (QStringList{"240301000107", "240315000107", "240331000107"}));
    // The states in date order are 0, 2 and 1, and 0 is shown as an empty cell.
    EXPECT_EQ(column(5), (QStringList{"", "주문", "매출"}));
    EXPECT_EQ(column(6), (QStringList{"1", "1", "2"}));
    EXPECT_EQ(column(2), (QStringList{"한빛상사", "한빛상사", "면세유통"}));
    EXPECT_TRUE(g().colHidden(3));

    // the customer narrows the list
    list->fbCust->setText(QStringLiteral("면세유통"));
    list->fbCust->setCode(QStringLiteral("S00003"));
    QTest::mouseClick(list->btnFind, Qt::LeftButton);
    settle();
    EXPECT_EQ(column(9), (QStringList{"240331000107"}));

    // nothing found: the notice, and choosing asks for a row
    list->fbCust->setCode(QString());
    list->htDate->setText1(QStringLiteral("2025-01-01"));
    list->htDate->setText2(QStringLiteral("2025-01-31"));
    rec.clear();
    QTest::keyClick(list.get(), Qt::Key_F5);
    settle();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
    QTest::mouseClick(list->btnSel, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("리스트에서 자료를 선택하세요."));
    EXPECT_TRUE(shown.isEmpty());

    QTest::keyClick(list.get(), Qt::Key_F3);
    settle();
    // The date control may pass the focus to an editor inside it, so either place counts.
    EXPECT_TRUE(list->htDate->isAncestorOf(QApplication::focusWidget()) || list->htDate->hasFocus());
}

TEST_F(EstimateSearchWindowTest, TheSitePersonColumnComesWithBusinessTypeTwo) {
    appState().options.businessType.set(2);
    openList();
    EXPECT_FALSE(g().colHidden(3));
    // Site 5 has a person in charge, whose name is shown. The estimate without a site shows its 0,
    // and site 6 has an empty charge, so its number stays.
    EXPECT_EQ(column(3), (QStringList{"이담당", "0", "6"}));
    EXPECT_EQ(list->GetChargeName2(5), QStringLiteral("이담당"));
}

TEST_F(EstimateSearchWindowTest, SeveralEstimatesAreChosenOneAfterAnotherWithTheListOpen) {
    openList();
    g().setFocus();
    // Row 3 is the estimate of 03-31, the last in date order. It has two lines, hence input row 3
    // below.
    g().setActiveCell(9, 3);
    settle();
    QTest::keyClick(&g(), Qt::Key_Return);
    settle();
    EXPECT_EQ(list->Result(), QStringLiteral("240331000107"));
    EXPECT_EQ(w->code(), QStringLiteral("240331000107"));
    EXPECT_EQ(inputRow(), 3);
    EXPECT_TRUE(list->isVisible());

    // The model counts from 0, so index (0, 0) lies in grid row 1, the estimate of 03-01.
    const QRect r = g().visualRect(g().model()->index(0, 0));
    QTest::mouseClick(g().viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(g().viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    settle();
    EXPECT_EQ(w->code(), QStringLiteral("240301000107"));
    // Exactly two codes: the single click before the double click only selected the row and handed
    // nothing over.
    EXPECT_EQ(shown, (QStringList{"240331000107", "240301000107"}));
    EXPECT_TRUE(list->isVisible());
}
