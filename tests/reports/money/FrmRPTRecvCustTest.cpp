// The receipt and payment list used as a person uses it: filters, orders, groups, the edit
// through the receipt form.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "MoneyReportFixture.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "grid/SpreadTotals.h"
#include "money/FrmSlip_recv.h"
#include "reports/money/FrmRPT_recv_cust.h"
#include "reports/money/MoneyListRows.h"
#include "support/ComboKeyChecks.h"

namespace {

// Drives the receipt and payment list over the seeded books. The helpers find rows by their
// content, because subtotal rows shift the data rows: the fourth receipt stands in row 5.
struct RecvListTest : MoneyReportTest {
    std::unique_ptr<FrmRPT_recv_cust> w;
    // Side 1 lists receipts and side 0 payments. InitForm comes before the window is shown, and
    // the period is set afterwards to March 2026, which leaves out the seeded receipt of April 1.
    void open(int side = 1) {
        w = std::make_unique<FrmRPT_recv_cust>();
        w->InitForm(side);
        w->hcmbBPlace->setListIndex(0);  // every office, chosen before the window shows
        ASSERT_TRUE(showActive(w.get()));
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    // Returns the first row whose text is equal, or -1 if there is none. Row 0 holds the headings
    // and is not searched.
    int rowOf(int col, const QString& t) {
        for (int r = 1; r <= g().maxRows(); ++r)
            if (g().getText(col, r) == t) return r;
        return -1;
    }
    int rowOfCode(qint64 code) { return rowOf(recvcol::RowKey, QString::number(code)); }
    // Finds a receipt by its amount, which works because the seeded amounts all differ. A new
    // receipt with an amount already in use would make the answer ambiguous.
    qint64 codeOf(double amount) {
        return qint64(num(QStringLiteral("SELECT code FROM receive WHERE amount = ?"), {amount}));
    }
    // Selects the old content first, so that the typed text replaces it instead of being added to
    // it. It is static because the modal answers call it from lambdas that capture nothing.
    static void typeInto(HCText* f, const QString& text) {
        f->txtBox()->setFocus();
        f->txtBox()->selectAll();
        typeText(text);
    }
};

TEST_F(RecvListTest, EveryReceiptIsListedWithOrWithoutAPerson) {
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("입금현황"));
    EXPECT_EQ(g().maxRows(), 0);  // nothing before the query
    query();
    using namespace recvcol;
    // A0001 three rows and its subtotal, A0002, A0003 (no subtotal for one row), the total
    EXPECT_EQ(column(g(), Key2),
              (QStringList{"가나상사", "가나상사", "가나상사", "[소 계]", "다라유통", "마바공유", ""}));
    // The empty text in row 5 belongs to a receipt whose person code 09 has no user. The receipt
    // must be listed all the same, and so must the one without a person in row 3.
    EXPECT_EQ(column(g(), Charge), (QStringList{"김담당", "이실적", "", "", "", "김담당", ""}));
    EXPECT_EQ(g().getText(Key1, 7), QStringLiteral("[합 계]"));
    // 33000 + 7000 + 1000 = 41000. The subtotal in row 4 is not added again, and the 999 of April
    // lies outside the period.
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, 7), 41000);
    EXPECT_DOUBLE_EQ(g().getNumber(Dc, 7), 500);
    EXPECT_DOUBLE_EQ(g().getNumber(Fee, 7), 90);
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, 4), 33000);
    EXPECT_DOUBLE_EQ(g().getNumber(Sum, 1), 10500);  // amount + discount + points
    EXPECT_DOUBLE_EQ(g().getNumber(Sum, 7), 41500);
    // The receipt is stored with an empty due date. The date shown is that of the note whose code
    // equals the receipt's submemo.
    EXPECT_EQ(g().getText(PayInfo, 2), QStringLiteral("가100%, 만기:2026-06-30"));
    EXPECT_EQ(g().getText(PayKind, 6), QStringLiteral("상계"));
    EXPECT_EQ(g().getText(Key3, 1), QStringLiteral("2026-03-02"));
    EXPECT_FALSE(isSubTotalRow(g(), 1));
    EXPECT_TRUE(isSubTotalRow(g(), 4));
}

TEST_F(RecvListTest, EachFilterNarrowsTheList) {
    const struct Case {
        const char* what;
        std::function<void(FrmRPT_recv_cust&)> set;
        int rows;  // data rows
    } cases[] = {
        {"customer", [](FrmRPT_recv_cust& x) { x.fbCust->setCode(QStringLiteral("A0002")); }, 1},
        {"office 1 and shared customers",
         [](FrmRPT_recv_cust& x) { x.hcmbBPlace->FindCODE(QStringLiteral("1"), true); }, 4},
        {"customer's person", [](FrmRPT_recv_cust& x) { x.fbUser->setCode(QStringLiteral("01")); }, 3},
        {"receipt's person",
         [](FrmRPT_recv_cust& x) {
             x.fbUser->setCode(QStringLiteral("01"));
             x.cboChType->setCurrentIndex(1);
         },
         2},
        {"settlement kind cash", [](FrmRPT_recv_cust& x) { x.cboType->setCurrentIndex(1); }, 1},
        {"management kind",
         [](FrmRPT_recv_cust& x) { x.cmbUserType->setCurrentIndex(x.cmbUserType->findText("수시")); }, 1},
    };
    for (const Case& c : cases) {
        open();
        w->hcmbBPlace->setListIndex(0);
        c.set(*w);
        query();
        int data = 0;
        for (int r = 1; r <= g().maxRows(); ++r)
            if (g().getText(recvcol::RowKey, r).toLongLong() != 0) ++data;
        EXPECT_EQ(data, c.rows) << c.what;
    }
}

TEST_F(RecvListTest, PaymentsAndTheManagementKindsOfTheSide) {
    open(0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("출금현황"));
    EXPECT_EQ(w->cmbUserType->count(), 2);  // "[전체]" and the one empty kind of the payments
    query();
    // One payment and the total. A single group gets no subtotal.
    ASSERT_EQ(g().maxRows(), 2);
    EXPECT_EQ(g().getText(recvcol::Key2, 1), QStringLiteral("자차물산"));
    EXPECT_DOUBLE_EQ(g().getNumber(recvcol::Amount, 2), 40000);
    EXPECT_TRUE(g().colHidden(recvcol::SavePoint));
}

TEST_F(RecvListTest, TheDateOrderRotatesTheKeyColumnsAndGroupsByDay) {
    for (bool oneLine : {false, true}) {
        appState().options.showOneLineSubtotal.set(oneLine ? 1 : 0);
        open();
        // No query follows this click, so choosing the order must itself fill the list.
        click(w->optSort[2]);
        EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("업체별입금정렬방법")),
                  QStringLiteral("2"));
        EXPECT_EQ(g().getText(1, 0), QStringLiteral("일자"));
        EXPECT_EQ(g().getText(2, 0), QStringLiteral("코드"));
        EXPECT_EQ(g().getText(3, 0), QStringLiteral("거래처"));
        // March 5 has three receipts and the other two days one each. The subtotal rows are blank
        // in column 1, where only the total has its caption, so the one-line setting adds two
        // blank rows: 7 rows become 9.
        const QStringList expected =
            oneLine ? QStringList{"2026-03-02", "",           "2026-03-05", "2026-03-05", "2026-03-05",
                                  "",           "2026-03-09", "",           "[합 계]"}
                    : QStringList{"2026-03-02", "2026-03-05", "2026-03-05", "2026-03-05",
                                  "",           "2026-03-09", "[합 계]"};
        EXPECT_EQ(column(g(), 1), expected) << oneLine;
        // Destroys the window before the next one is made, so the order can only come back from
        // the saved setting.
        w.reset();
        // the order survives reopening
        open();
        EXPECT_TRUE(w->optSort[2]->isChecked());
        EXPECT_EQ(g().getText(1, 0), QStringLiteral("일자"));
        click(w->optSort[0]);
        EXPECT_EQ(g().getText(1, 0), QStringLiteral("코드"));
    }
}

TEST_F(RecvListTest, NothingFoundOrAFailingQueryLeavesNoTotalRow) {
    open();
    w->hmDate->setText1(QStringLiteral("2025-01-01"));
    w->hmDate->setText2(QStringLiteral("2025-01-31"));
    query();
    // Unlike the cash book report, this list shows no total when nothing is found.
    EXPECT_EQ(g().maxRows(), 0);
    w->hmDate->setText1(QStringLiteral("2026-03-01"));
    w->hmDate->setText2(QStringLiteral("2026-03-31"));
    query();
    ASSERT_GT(g().maxRows(), 0);
    exec(QStringLiteral("ALTER TABLE receive RENAME TO receive_gone"));
    // The earlier query may have left messages in the recorder, so the failure is measured as the
    // growth from this count.
    const int shown = int(rec.entries.size());
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_GT(int(rec.entries.size()), shown);  // the failure was told
    // once, in the failed statement's box ("Error n: ..."), not a trapped-error box
    ASSERT_EQ(int(rec.entries.size()), shown + 1);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("Error ")) &&
                !rec.lastText().contains(QStringLiteral(" in procedure ")))
        << rec.lastText().toStdString();
    exec(QStringLiteral("ALTER TABLE receive_gone RENAME TO receive"));
}

TEST_F(RecvListTest, AnEditThroughTheReceiptFormRewritesTheRowItsSubtotalAndTheTotal) {
    open();
    query();
    const qint64 code = codeOf(10000);
    const int row = rowOfCode(code);
    ASSERT_EQ(row, 1);
    QStringList asked;
    // Replaces the check of rights and notes what was asked. The expected list has a single entry,
    // so one edit must ask exactly once.
    w->rights = [&asked](const QString& key, const QString& caption) {
        asked << key + '/' + caption;
        return true;
    };
    // The answer has to be set up before the click, because a modal form holds the click until it
    // closes. F2 stores the typed values, and wait() comes before the grid is read.
    auto form = answerNextModal<FrmSlip_recv>([](FrmSlip_recv* f) {
        EXPECT_FALSE(f->btnNewRecv->isVisible());
        EXPECT_FALSE(f->btnListRecv->isVisible());
        typeInto(f->htAmount, QStringLiteral("12000"));
        typeInto(f->htDc, QStringLiteral("1000"));
        QTest::keyClick(f, Qt::Key_F2);
    });
    g().setActiveCell(recvcol::Key2, row);
    click(w->btnRecEdit);
    form.wait();
    EXPECT_EQ(asked, QStringList{"FrmSlip_recv_S/입금전표"});
    using namespace recvcol;
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, 1), 12000);
    EXPECT_DOUBLE_EQ(g().getNumber(Dc, 1), 1000);
    EXPECT_DOUBLE_EQ(g().getNumber(Sum, 1), 13000);
    // The amount rises by 2000 and the discount by 500. The subtotal goes from 33000 to 35000 and
    // the total from 41000 to 43000, while the sums rise by 2500, such as 41500 to 44000.
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, 4), 35000);  // the subtotal
    EXPECT_DOUBLE_EQ(g().getNumber(Dc, 4), 1000);
    EXPECT_DOUBLE_EQ(g().getNumber(Sum, 4), 36000);
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, 7), 43000);  // the total
    EXPECT_DOUBLE_EQ(g().getNumber(Sum, 7), 44000);
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, 5), 7000);  // the next group untouched
    // the balance in the database follows the receipt form's save
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = 'A0001'")),
                     100000 - 13000 - 20000 - 3000 - 999);
    // the row equals a fresh query
    query();
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, 4), 35000);
}

TEST_F(RecvListTest, AnEditOfAGroupOfOneCorrectsOnlyTheTotal) {
    open();
    query();
    const int row = rowOfCode(codeOf(7000));  // 다라유통 alone, no subtotal below it
    ASSERT_EQ(row, 5);
    auto form = answerNextModal<FrmSlip_recv>([](FrmSlip_recv* f) {
        typeInto(f->htAmount, QStringLiteral("7500"));
        QTest::keyClick(f, Qt::Key_F2);
    });
    g().setActiveCell(recvcol::Key2, row);
    // The Return key in the grid must open the same form as the edit button.
    QTest::keyClick(g().viewport(), Qt::Key_Return);
    form.wait();
    EXPECT_DOUBLE_EQ(g().getNumber(recvcol::Amount, row), 7500);
    // Row 6 is where a subtotal would stand if this group had one. Its 1000 must stay, and only
    // the total takes the difference: 41000 + 500 = 41500.
    EXPECT_DOUBLE_EQ(g().getNumber(recvcol::Amount, row + 1), 1000);  // the next data row
    EXPECT_DOUBLE_EQ(g().getNumber(recvcol::Amount, g().maxRows()), 41500);
}

TEST_F(RecvListTest, ARefusedRightAnOffsetAndASubtotalRowOpenNoForm) {
    open();
    query();
    // The right is refused, so the click must not bring up the form. The answer used here accepts
    // that no form appears, and shown() tells which case happened.
    w->rights = [](const QString&, const QString&) { return false; };
    {
        auto form = answerModalIfShown<FrmSlip_recv>([](FrmSlip_recv* f) { f->close(); });
        g().setActiveCell(recvcol::Key2, 1);
        click(w->btnRecEdit);
        form.wait();
        EXPECT_FALSE(form.shown());
    }
    w->rights = [](const QString&, const QString&) { return true; };
    {
        // the offset row is only read again
        exec(QStringLiteral("UPDATE receive SET bigo = '고침' WHERE type = 7"));
        auto form = answerModalIfShown<FrmSlip_recv>([](FrmSlip_recv* f) { f->close(); });
        const int row = rowOf(recvcol::PayCode, QStringLiteral("7"));
        g().setActiveCell(recvcol::Key2, row);
        click(w->btnRecEdit);
        form.wait();
        EXPECT_FALSE(form.shown());
        EXPECT_EQ(g().getText(recvcol::Bigo, row), QStringLiteral("고침"));
    }
    // Row 4 is the subtotal of A0001 and the last row is the total. Neither stands for a receipt,
    // so the user is told to choose one first.
    for (int row : {4, g().maxRows()}) {
        g().setActiveCell(recvcol::Key2, row);
        click(w->btnRecEdit);
        EXPECT_EQ(rec.lastText(), QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요.")) << row;
    }
}

TEST_F(RecvListTest, TheReceivablesOpenerSetsPeriodAndCustomerAndQueries) {
    FrmRPT_recv_cust* made = nullptr;
    // The opener keeps a reference to the local pointer, so it must not outlive this test.
    // TearDown unregisters the name.
    registerReceiptListOpener([&made] {
        made = new FrmRPT_recv_cust;
        return made;
    });
    // The arguments are the side, the period, and the customer's code and name. The test starts no
    // query itself, so the rows checked below come from the opening.
    ASSERT_TRUE(windowRegistry().open(QStringLiteral("FrmRPT_recv_cust"),
                                      {1, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"),
                                       QStringLiteral("A0001"), QStringLiteral("가나상사")}));
    ASSERT_TRUE(made);
    std::unique_ptr<FrmRPT_recv_cust> owned(made);
    EXPECT_EQ(made->spList->maxRows(), 4);  // three rows of one group (no subtotal), the total
    EXPECT_EQ(made->printCentre(), QStringLiteral("( 검색기간: 2026-03-01 ~ 2026-03-31, 거래처: 가나상사 )"));
}

// Checks the grouping without a window or database. Each row carries the number 1 in column 3, so
// a correct sum equals the count of rows it covers.
TEST(MoneyRowsTest, GroupsGetSubtotalsOnlyWhenThereAreSeveral) {
    auto rows = [](std::initializer_list<const char*> keys) {
        std::vector<MoneyRow> out;
        for (const char* k : keys) {
            MoneyRow r;
            r.cells = {QVariant(), QString::fromUtf8(k), QVariant(), 1.0};
            out.push_back(r);
        }
        return out;
    };
    const struct Case {
        std::initializer_list<const char*> keys;
        bool oneLine, totalWhenEmpty;
        const char* kinds;  // D data, S subtotal, T total
    } cases[] = {
        {{"a", "a"}, false, true, "DDT"},
        {{"a", "a", "b"}, false, true, "DDSDT"},
        {{"a", "a", "b"}, true, true, "DDSDST"},
        {{"a"}, true, true, "DT"},
        {{}, false, true, "T"},
        {{}, false, false, ""},
        {{"a", "b", "a"}, true, true, "DSDSDST"},
    };
    for (const Case& c : cases) {
        GroupSpec s;
        s.colCount = 3;
        s.keyCol = 1;
        s.captionCol = 2;
        s.sumCols = {3};
        s.showOneLine = c.oneLine;
        s.totalWhenEmpty = c.totalWhenEmpty;
        const auto out = groupRows(rows(c.keys), s);
        QString kinds;
        double subtotals = 0;
        for (const MoneyRow& r : out) {
            kinds += r.kind == MoneyRowKind::Data ? 'D' : r.kind == MoneyRowKind::Subtotal ? 'S' : 'T';
            if (r.kind == MoneyRowKind::Subtotal) subtotals += r.number(3);
        }
        EXPECT_EQ(kinds, QLatin1String(c.kinds));
        // For a, a, b the total must be 3. Adding the subtotal of 2 to it would give 5. The check
        // for an empty result is needed because back() must not be called on an empty vector.
        if (!out.empty()) EXPECT_DOUBLE_EQ(out.back().number(3), double(c.keys.size()));
        // Holds only with one-line subtotals, where every row is covered by one. Otherwise a group
        // of one has none: a, a, b gives subtotals of 2 for 3 rows.
        if (c.oneLine && kinds.contains('S')) EXPECT_DOUBLE_EQ(subtotals, double(c.keys.size()));
    }
}

}  // namespace

TEST_F(RecvListTest, TheKindListMovesOnWithItsKeysAndDropsOnEntry) {
    open();
    // Hands the settlement kind list and the person field to the shared key check. No query is
    // needed, since only the entry fields take part.
    expectComboKeys(w->cboType, w->fbUser, true);
}
