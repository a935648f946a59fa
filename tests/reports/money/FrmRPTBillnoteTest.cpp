// The two note lists: date kinds, states, kinds, the note-number prefix, the payables' states
// around today, the discount text, sorting and the processing buttons.
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>

#include "MoneyReportFixture.h"
#include "common/widgets/ComboHelpers.h"
#include "controls/HCText.h"
#include "money/NoteProcessWindow.h"
#include "reports/money/FrmRPT_billnote.h"
#include "reports/money/MoneyListRows.h"
#include "support/ComboKeyChecks.h"

namespace {

// Puts a fixed set of receivables (R) and payables (P) in place of the base fixture's notes and
// opens either list over them. The tests compare whole lists of codes, so a note added here
// changes expected lists and the receivables total of 15000.
struct NoteListTest : MoneyReportTest {
    std::unique_ptr<FrmRPT_billnote> w;
    void SetUp() override {
        MoneyReportTest::SetUp();
        // Starts from an empty table, so that the expected lists depend on the notes below alone.
        exec(QStringLiteral("DELETE FROM billnote"));
        const QString a = QStringLiteral("A0001"), s = QStringLiteral("S0001");
        // receivable: held, matured, handed over, discounted, dishonoured; other kinds
        note(QStringLiteral("R-01"), 1, 1, a, "2026-03-01", "2026-04-10", 1000, 0);
        note(QStringLiteral("R-02"), 1, 2, a, "2026-03-02", "2026-04-11", 2000, 1, "2026-04-11");
        note(QStringLiteral("R-03"), 1, 3, a, "2026-03-03", "2026-04-12", 3000, 2, "2026-03-20", 0,
             QStringLiteral("자차물산 지급"));
        // The underscore in the number is deliberate test data: in an SQL LIKE pattern it would
        // stand for any one character. The 3950 is the processing amount, shown later as "3,950원"
        // before the text.
        note(QStringLiteral("R_04"), 1, 1, a, "2026-03-04", "2026-04-13", 4000, 3, "2026-03-21", 3950,
             QStringLiteral("국민 할인"));
        note(QStringLiteral("R-05"), 1, 1, a, "2026-03-05", "2026-04-14", 5000, 4, "2026-04-14", 0,
             QStringLiteral("부도"));
        // R-06, R-07 and R-08 appear in none of the expected lists. They differ from the listed
        // notes by the 2 after the text, by the extra 1 at the end, and by the customer code ZZZZ.
        note(QStringLiteral("R-06"), 1, 1, a, "2026-03-06", "2026-04-15", 6000, 0, QString(), 0, QString(),
             2);
        note(QStringLiteral("R-07"), 1, 1, a, "2026-03-07", "2026-04-16", 7000, 0, QString(), 0, QString(), 1,
             1);
        note(QStringLiteral("R-08"), 1, 1, QStringLiteral("ZZZZ"), "2026-03-08", "2026-04-17", 8000, 0);
        // payable around today (2026-04-12)
        note(QStringLiteral("P-01"), 0, 1, s, "2026-03-10", "2026-04-12", 100, 0);
        note(QStringLiteral("P-02"), 0, 1, s, "2026-03-11", "2026-04-11", 200, 2);
        note(QStringLiteral("P-03"), 0, 2, s, "2026-03-12", "2026-04-13", 300, 2);
        // Has no due date, so a period of due dates cannot match it; the payables list counts it
        // as matured.
        note(QStringLiteral("P-04"), 0, 1, s, "2026-03-13", "", 400, 0);
    }
    void open(int side) {
        w = side == 1 ? std::make_unique<FrmRPT_billnote>()
                      : std::unique_ptr<FrmRPT_billnote>(new FrmRPT_billnote_pay);
        // Fixes today before the window is shown, so the payables' states do not change with the
        // clock.
        w->today = [] { return QDate(2026, 4, 12); };
        ASSERT_TRUE(showActive(w.get()));
        // All of 2026 covers each due date seeded, so the period hides only notes that have none.
        w->hmDate->setText1(QStringLiteral("2026-01-01"));
        w->hmDate->setText2(QStringLiteral("2026-12-31"));
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    QStringList codes() {
        QStringList out = column(g(), notecol::Code);
        // An empty column is left alone, because removeLast needs an element. A query that finds
        // nothing still leaves the total row, and the result is then an empty list.
        if (!out.isEmpty()) out.removeLast();  // the total row
        return out;
    }
};

TEST_F(NoteListTest, ReceivablesByDateKindStateAndKind) {
    open(1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("받을어음 현황"));
    EXPECT_EQ(w->cboDateType->currentText(), QStringLiteral("만기일자:"));
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(g().maxCols(), 13);
    // Index 0 in the state and kind combos means no limit. A state index is the note's stored
    // state plus one, so 4 finds R_04, stored with 3; a kind index equals the stored kind. Both
    // ends of a period count: due dates from 04-11 to 04-13 find R-02, R-03 and R_04.
    const struct Case {
        const char* what;
        int dateKind;
        const char *from, *to;
        int state, kind;
        QStringList codes;
    } cases[] = {
        {"due dates", 1, "2026-04-11", "2026-04-13", 0, 0, {"R-02", "R-03", "R_04"}},
        {"deal dates", 2, "2026-03-01", "2026-03-02", 0, 0, {"R-01", "R-02"}},
        {"issue dates", 3, "2026-03-05", "2026-03-31", 0, 0, {"R-05"}},
        {"processing dates", 4, "2026-03-20", "2026-03-21", 0, 0, {"R-03", "R_04"}},
        {"no period", 0, "2030-01-01", "2030-01-01", 0, 0, {"R-01", "R-02", "R-03", "R_04", "R-05"}},
        {"held", 0, "", "", 1, 0, {"R-01"}},
        {"discounted", 0, "", "", 4, 0, {"R_04"}},
        {"dishonoured", 0, "", "", 5, 0, {"R-05"}},
        {"current-account cheques", 0, "", "", 0, 2, {"R-02"}},
        {"household cheques", 0, "", "", 0, 3, {"R-03"}},
    };
    for (const Case& c : cases) {
        w->cboDateType->setCurrentIndex(c.dateKind);
        EXPECT_EQ(w->hmDate->isVisible(), c.dateKind > 0) << c.what;
        // With date kind 0 the boxes are hidden and keep the period of the case before, 2026-03-20
        // to 2026-03-21. Finding all five notes there shows that the period is ignored.
        if (c.dateKind > 0) {
            w->hmDate->setText1(QLatin1String(c.from));
            w->hmDate->setText2(QLatin1String(c.to));
        }
        w->cboStatus->setCurrentIndex(c.state);
        w->cboType->setCurrentIndex(c.kind);
        query();
        EXPECT_EQ(codes(), c.codes) << c.what;
    }
    // the states and the processing texts
    w->cboDateType->setCurrentIndex(0);
    w->cboStatus->setCurrentIndex(0);
    w->cboType->setCurrentIndex(0);
    query();
    // The last, empty text in these columns belongs to the total row.
    EXPECT_EQ(column(g(), notecol::State), (QStringList{"보관", "만기", "지불", "할인", "부도", ""}));
    EXPECT_EQ(column(g(), 8), (QStringList{"", "", "자차물산 지급", "3,950원, 국민 할인", "부도", ""}));
    EXPECT_EQ(g().getText(7, 4), QStringLiteral("2026-03-21"));
    EXPECT_EQ(g().getText(9, 1), QStringLiteral("가나상사"));
    EXPECT_EQ(g().getText(1, 6), QStringLiteral("[합 계]"));
    // Row 6 follows the five notes: 1000 + 2000 + 3000 + 4000 + 5000.
    EXPECT_DOUBLE_EQ(g().getNumber(notecol::Amount, 6), 15000);
    EXPECT_EQ(w->printCentre(), QStringLiteral("( 기간무시, 받을어음 )"));
    w->cboDateType->setCurrentIndex(1);
    w->hmDate->setText1(QStringLiteral("2026-01-01"));
    w->hmDate->setText2(QStringLiteral("2026-12-31"));
    EXPECT_EQ(w->printCentre(), QStringLiteral("( 만기일자:: 2026-01-01 ~ 2026-12-31, 받을어음 )"));
}

TEST_F(NoteListTest, TheNumberIsALiteralPrefixThatOverridesDatesStatesAndSide) {
    // Gives the typed "R%" one note to find; read as a wildcard it would bring up the other R
    // notes too.
    note(QStringLiteral("R%9"), 1, 1, QStringLiteral("A0001"), "2026-03-09", "2026-04-18", 900, 0);
    open(1);
    // State 5 is dishonoured, yet the discounted R_04 must be found, so the number overrides the
    // state. P-04 does the same for the dates, as it has no due date to fall into the period.
    w->cboStatus->setCurrentIndex(5);
    const struct Case {
        const char* typed;
        QStringList codes;
    } cases[] = {
        {"R_", {"R_04"}},                           // not any one character
        {"R%", {"R%9"}},                            // not any characters
        {"P-0", {"P-01", "P-02", "P-03", "P-04"}},  // the other side too
        {"R'", {}},
    };
    for (const Case& c : cases) {
        w->htNoteNo->setText(QString::fromUtf8(c.typed));
        w->htNoteNo->setFocus();
        // The key goes to the widget that holds the focus, which may be a box inside htNoteNo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter queries
        QStringList got = codes();
        // Sorted because this test checks which notes are found, not their order.
        got.sort();
        EXPECT_EQ(got, c.codes) << c.typed;
    }
    // a payable found by its number shows the state of its outtype in the receivables list
    w->htNoteNo->setText(QStringLiteral("P-02"));
    query();
    EXPECT_EQ(g().getText(notecol::State, 1), QStringLiteral("지불"));
}

TEST_F(NoteListTest, PayablesStatesFollowTheDueDateAgainstToday) {
    open(0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("지급어음 현황"));
    EXPECT_EQ(g().maxCols(), 11);
    EXPECT_EQ(w->cboDateType->count(), 4);
    w->cboDateType->setCurrentIndex(0);
    query();
    EXPECT_EQ(codes(), (QStringList{"P-01", "P-02", "P-03", "P-04"}));
    // due today: waiting; yesterday: matured although handed over; tomorrow and handed over:
    // paid; no due date: matured
    EXPECT_EQ(column(g(), notecol::State), (QStringList{"대기", "만기", "지급", "만기", ""}));
    EXPECT_EQ(g().getText(7, 1), QStringLiteral("자차물산"));
    w->cboStatus->setCurrentIndex(1);
    query();
    // State 1 takes the notes that are not yet past due, the paid P-03 as well as the waiting
    // P-01; state 2 takes the matured ones, P-04 without a date included.
    EXPECT_EQ(codes(), (QStringList{"P-01", "P-03"}));
    w->cboStatus->setCurrentIndex(2);
    query();
    EXPECT_EQ(codes(), (QStringList{"P-02", "P-04"}));
    EXPECT_EQ(w->printCentre(), QStringLiteral("( 기간무시, 지급어음 )"));
    // leaving a typed number disables the state and the date kind
    w->htNoteNo->setText(QStringLiteral("P"));
    // Setting the text does not move the focus, so the signal is sent by hand to run what leaving
    // the box would.
    emit w->htNoteNo->lostFocus();
    EXPECT_FALSE(w->cboStatus->isEnabled());
    EXPECT_FALSE(w->cboDateType->isEnabled());
}

TEST_F(NoteListTest, SortingKeepsTheTotalRowLastAndNothingFoundLeavesItAlone) {
    open(1);
    w->cboDateType->setCurrentIndex(0);
    query();
    const int last = g().maxRows();
    // Sorts descending. The total of 15000 is the largest amount and would come first if its row
    // took part, so R-05 in row 1 shows that it is held back.
    g().sortByCol(notecol::Amount, false);
    EXPECT_EQ(g().getText(notecol::Code, 1), QStringLiteral("R-05"));
    EXPECT_EQ(g().getText(1, last), QStringLiteral("[합 계]"));
    EXPECT_DOUBLE_EQ(g().getNumber(notecol::Amount, last), 15000);
    w->htNoteNo->setText(QStringLiteral("없음"));
    query();
    EXPECT_EQ(column(g(), 1), QStringList{"[합 계]"});
}

TEST_F(NoteListTest, TheThreeButtonsBringUpTheProcessingWindows) {
    open(1);
    EXPECT_EQ(w->btnProc[0]->text().trimmed(), QStringLiteral("만기입금"));
    const char* names[] = {"FrmSlip_bill_due", "FrmSlip_bill_dc", "FrmSlip_bill_budo"};
    for (int i = 0; i < 3; ++i) {
        click(w->btnProc[i]);
        // Stays null when no loaded form has the expected object name, and the assertion below
        // then names the missing window.
        QWidget* found = nullptr;
        for (QWidget* x : loadedForms())
            if (x->objectName() == QLatin1String(names[i])) found = x;
        ASSERT_TRUE(found) << names[i];
        EXPECT_TRUE(qobject_cast<NoteProcessWindow*>(found)) << names[i];
        // a second click brings up the same window
        click(w->btnProc[i]);
        // Counts the forms again after the second click: 2 would mean that the button had built
        // another window instead of raising the first.
        int n = 0;
        for (QWidget* x : loadedForms())
            if (x->objectName() == QLatin1String(names[i])) ++n;
        EXPECT_EQ(n, 1) << names[i];
        found->close();
    }
    // The payables window has no processing buttons, and its pointers stay null, so code shared by
    // both sides has to check them.
    std::unique_ptr<FrmRPT_billnote> pay(new FrmRPT_billnote_pay);
    EXPECT_EQ(pay->btnProc[0], nullptr);
}

}  // namespace

TEST_F(NoteListTest, TheStateAndKindListsMoveOnWithTheirKeys) {
    open(1);  // receivables: state and kind move on, the kind does not drop its list
    expectComboKeys(w->cboStatus, w->hmDate, false);
    expectComboKeys(w->cboType, w->cboStatus, false);
    // Replaces the receivables window, so the combos are fetched anew from w.
    open(0);  // payables: the kind drops its list on entry
    expectComboKeys(w->cboType, w->cboStatus, true);
}

namespace {

// The focus frame a style draws: the focus, reached with the keys.
bool showsFocusFrame(QWidget* w) {
    QStyleOption o;
    // initFrom copies the widget's focus and, from its window, whether the focus was last moved by
    // keys. A combo focused by the mouse alone would have the first flag without the second.
    o.initFrom(w);
    return (o.state & QStyle::State_HasFocus) && (o.state & QStyle::State_KeyboardFocusChange);
}

TEST_F(NoteListTest, AChoiceWithTheKeysQueriesAndTheComboKeepsTheKeys) {
    open(1);
    // The grid starts empty and the test sends no F5 before the first choice, so rows found after
    // it come from the choice itself.
    ASSERT_EQ(g().maxRows(), 0);
    // Tab from the period into the state; Down chooses 보관 and queries
    QWidget* last = w->hmDate->findChildren<QLineEdit*>().constLast();
    last->setFocus();
    // The focus can arrive late under a window manager, and Tab must not be sent before the box
    // has it.
    ASSERT_TRUE(QTest::qWaitFor([last] { return last->hasFocus(); }, kModalTimeoutMs));
    QTest::keyClick(last, Qt::Key_Tab);
    ASSERT_TRUE(w->cboStatus->hasFocus());
    QTest::keyClick(w->cboStatus, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(w->cboStatus->currentText(), QStringLiteral("보관"));
    EXPECT_GT(g().maxRows(), 0) << "the choice queried";
    EXPECT_TRUE(w->cboStatus->hasFocus());
    EXPECT_TRUE(showsFocusFrame(w->cboStatus));
    // Enter moves on to the kind, whose Down queries again and keeps it; Left goes back
    QTest::keyClick(w->cboStatus, Qt::Key_Return);
    ASSERT_TRUE(w->cboType->hasFocus());
    // Here the held notes of every kind are listed, which is R-01 alone. Two steps down reach kind
    // 2, whose one receivable, R-02, is matured and not held, so the next list is empty and
    // differs.
    const QStringList before = codes();
    for (int i = 0; i < 2; ++i) QTest::keyClick(w->cboType, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(w->cboType->currentText(), QStringLiteral("당좌"));
    const QStringList shown = codes();
    EXPECT_NE(shown, before) << "the choice queried";
    EXPECT_TRUE(w->cboType->hasFocus());
    EXPECT_TRUE(showsFocusFrame(w->cboType));
    QTest::keyClick(w->cboType, Qt::Key_Left);
    EXPECT_TRUE(w->cboStatus->hasFocus());
    // Queries once more after Left: the same list shows that moving back changed neither the state
    // nor the kind.
    query();
    EXPECT_EQ(codes(), shown) << "the list of the chosen state and kind";
}

}  // namespace
