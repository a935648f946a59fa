// Copying an estimate and the search list's query on a real database.
#include <QDate>
#include <thread>

#include "EstimateFixture.h"
#include "estimates/EstimateList.h"

namespace {
// Expected both when writing the lines fails and when the source has no lines to copy.
const QString kDetailFailed = QStringLiteral("자료 저장중 Detail에서 오류가 발생했습니다.");
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
// The six digits a code made today begins with, such as 240305 for 2024-03-05.
QString todayPrefix() { return QDate::currentDate().toString(QStringLiteral("yyMMdd")); }

// The lines of one estimate as text in Seq order. The estimate's own code is left out of the
// columns, so a copy and its source compare equal when their seqs and contents agree.
QString lines(const QString& code) {
    QString s;
    const Recordset rs = mainDb().query(
        QStringLiteral(
            "SELECT Seq, pcode, pname, pnorm, unit, qnt, price, amount, vat, dtlbigo FROM estimate_d"
            " WHERE mcode = ? ORDER BY Seq"),
        {code});
    for (int r = 0; r < rs.rowCount(); ++r) {
        for (int c = 0; c < rs.columnCount(); ++c) s += rs.text(r, c) + QLatin1Char('|');
        s += QLatin1Char('\n');
    }
    return s;
}
}  // namespace

// The copy's head comes from the values passed in, its lines from the stored source, and its date
// and state from neither. The shown head is therefore made to differ from the stored one in title,
// remark, VAT choice and site.
TEST_F(EstimateTest, ACopyIsDatedTodayOpenWithEqualLinesAndTheHeadAsShown) {
    const QString source = stored(3);
    // a gap in the seqs stays a gap
    ASSERT_TRUE(store.deleteLine(source, 2));
    // Puts the source in the state a move to sales leaves, so a copy that took over the source's
    // state would not pass the check for 0.
    mainDb().exec(QStringLiteral("UPDATE estimate_m SET state = 1 WHERE code = ?"), {source});
    EstimateHead shown = head();
    // The quote marks check that the texts are stored as they are: one pasted into a statement
    // unescaped would end the SQL string early.
    shown.title = QStringLiteral("it's 새 제목");
    shown.remark = QStringLiteral("비고 'quoted'");
    shown.vatKind = EstimateVatKind::Exempt;
    shown.siteCode = 4;
    const EstimateWriteResult r = store.copy(source, shown, QStringLiteral("07"), today());
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.code.startsWith(todayPrefix()));
    EXPECT_TRUE(r.code.endsWith(QStringLiteral("07")));
    const auto copy = store.load(r.code);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->head.estimateDate, today());
    EXPECT_EQ(copy->head.state, 0);
    EXPECT_EQ(copy->head.title, shown.title);
    EXPECT_EQ(copy->head.remark, shown.remark);
    EXPECT_EQ(copy->head.vatKind, EstimateVatKind::Exempt);
    EXPECT_EQ(copy->head.siteCode, 4);
    EXPECT_EQ(seqs(r.code), (QList<int>{1, 3}));
    EXPECT_EQ(lines(r.code), lines(source));
    // the source is as it was
    EXPECT_EQ(store.load(source)->head.state, 1);
    EXPECT_EQ(store.load(source)->head.estimateDate, QStringLiteral("2024-03-05"));
}

// After the date a code has a four-digit serial and the two-digit user. The inserted 000503 is
// serial 5 of user 03, so the copies by user 07 get 000607 and 000707: the serial runs on across
// users and does not start again for each.
TEST_F(EstimateTest, CopiesOfOneDayFollowTheDaysOtherSerials) {
    const QString source = stored(2);
    mainDb().exec(
        QStringLiteral("INSERT INTO estimate_m (code, ccode, estidate, state) VALUES (?, 'S00001', ?, 0)"),
        {todayPrefix() + QStringLiteral("000503"), today()});
    const EstimateWriteResult a = store.copy(source, head(), QStringLiteral("07"), today());
    const EstimateWriteResult b = store.copy(source, head(), QStringLiteral("07"), today());
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.code, todayPrefix() + QStringLiteral("000607"));
    EXPECT_EQ(b.code, todayPrefix() + QStringLiteral("000707"));
}

// The copy has to undo its own earlier writes: when the line insert is refused, the head has
// already gone in, and the snapshot would show it if it stayed.
TEST_F(EstimateTest, ACopyOfALinelessSourceOrAFailedOneWritesNothing) {
    struct Case {
        const char* name;
        bool lineless;
        const char* trigger;  // a table whose inserts fail
        QString message;
    } cases[] = {
        {"no stored line", true, nullptr, kDetailFailed},
        {"head insert fails", false, "estimate_m",
         QStringLiteral("자료 저장중 Master에서 오류가 발생했습니다.")},
        {"line copy fails", false, "estimate_d", kDetailFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left, so the later delete without a condition and the
        // snapshot concern this case's estimate alone.
        mainDb().execScript(QStringLiteral("DELETE FROM estimate_m; DELETE FROM estimate_d;"));
        // Has to come before the trigger is made, which would refuse these inserts as well.
        const QString source = stored(2);
        if (c.lineless) mainDb().exec(QStringLiteral("DELETE FROM estimate_d"));
        if (c.trigger) refuse("INSERT", c.trigger);
        const QString before = snapshot();
        // Drops earlier messages, so the last one found below was shown by this copy.
        rec.entries.clear();
        const EstimateWriteResult r = store.copy(source, head(), QStringLiteral("07"), today());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(snapshot(), before);
        ASSERT_FALSE(rec.texts().isEmpty());
        EXPECT_EQ(rec.texts().last(), c.message);
        // The trigger would otherwise stay in the database and make the next case's stored() fail.
        if (c.trigger)
            mainDb().exec(QStringLiteral("DROP TRIGGER refuse_INSERT_") + QLatin1String(c.trigger));
    }
}

// Each thread has its own connection and store on the same file, so the two meet only in the
// database, where choosing the next serial and inserting it must not interleave.
TEST_F(EstimateTest, TwoConnectionsCopyingOnOneDayNeverShareACode) {
    const QString source = stored(2);
    constexpr int kEach = 10;
    QStringList codes[2];
    auto writer = [&](int which) {
        Connection c;
        c.open(mainDb().path());
        EstimateStore s(c);
        for (int i = 0; i < kEach; ++i) {
            const EstimateWriteResult r = s.copy(source, head(), QStringLiteral("07"), today());
            // Each thread appends only to its own list, which needs no lock because the lists are
            // read after both joins. A failed copy adds nothing and shows up as a count that is
            // too small.
            if (r.ok) codes[which] << r.code;
        }
    };
    std::thread a(writer, 0), b(writer, 1);
    a.join();
    b.join();
    QStringList all = codes[0] + codes[1];
    all.removeDuplicates();
    // Twenty different codes mean both that no copy failed and that no code was given twice.
    EXPECT_EQ(all.size(), 2 * kEach);
    // The source's 2 lines and 2 more for each of the 20 copies, 42 in all.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_d")).toInt(), 2 + 2 * 2 * kEach);
}

// Adds estimates that each differ in one respect: 240316 has no lines, 240317 belongs to office 2,
// 240318 names a customer that is not stored, and 240401 lies after March. Site 5 has a person in
// charge and site 6 has none.
struct EstimateListTest : EstimateTest {
    void SetUp() override {
        EstimateTest::SetUp();
        mainDb().execScript(QStringLiteral(
            "INSERT INTO estimate_m (code, ocode, ccode, estidate, derivedate, title, amount, state, gcode) "
            "VALUES"
            " ('240301000107', 1, 'S00001', '2024-03-01', '2024-03-09', '첫', 1000, 0, 0),"
            " ('240331000107', 1, 'S00003', '2024-03-31', '', '끝날', 2000, 1, 5),"
            " ('240315000107', 1, 'S00001', '2024-03-15', '', '주문', 3000, 2, 6),"
            " ('240316000107', 1, 'S00001', '2024-03-16', '', '줄없음', 0, 0, 0),"
            " ('240317000107', 2, 'S00001', '2024-03-17', '', '다른사업장', 0, 0, 0),"
            " ('240318000107', 1, 'X00009', '2024-03-18', '', '거래처없음', 0, 9, 0),"
            " ('240401000107', 1, 'S00001', '2024-04-01', '', '다음달', 0, 0, 0);"
            "INSERT INTO estimate_d (mcode, Seq, pcode) VALUES ('240301000107', 1, 'P00001'),"
            " ('240331000107', 1, 'P00001'), ('240331000107', 2, 'P00001'), ('240331000107', 3, 'P00001'),"
            " ('240331000107', 4, 'P00001'), ('240331000107', 5, 'P00001'), ('240315000107', 1, 'P00001'),"
            " ('240317000107', 1, 'P00001'), ('240318000107', 1, 'P00001'), ('240401000107', 1, 'P00001');"
            "INSERT INTO constrt (code, ocode, ccode, constname, charge) VALUES (5, 1, 'S00003', '현장', "
            "'03'),"
            " (6, 1, 'S00001', '담당없음', '');"));
    }
    // Keeps the order of the rows, so comparing the result with a list checks the sorting too.
    static QStringList codes(const std::vector<EstimateListRow>& rows) {
        QStringList l;
        for (const auto& r : rows) l << r.code;
        return l;
    }
};

// Both ends of the period count: the estimate of 03-31 is found up to 03-31 and not up to 03-30.
// An empty customer means no restriction, yet the estimate without lines and the one whose
// customer is not stored stay out. The rows were inserted in another order than that of their
// codes.
TEST_F(EstimateListTest, ThePeriodOfficeAndCustomerChooseTheEstimatesWithLinesInCodeOrder) {
    struct Case {
        int office;
        const char* from;
        const char* to;
        const char* cust;
        QStringList codes;
    } cases[] = {
        {1, "2024-03-01", "2024-03-31", "", {"240301000107", "240315000107", "240331000107"}},
        {1, "2024-03-01", "2024-03-30", "", {"240301000107", "240315000107"}},
        {1, "2024-03-01", "2024-03-31", "S00001", {"240301000107", "240315000107"}},
        {2, "2024-03-01", "2024-03-31", "", {"240317000107"}},
        {1, "2024-05-01", "2024-05-31", "", {}},
    };
    for (const Case& c : cases) {
        EstimateFilter f{c.office, QLatin1String(c.from), QLatin1String(c.to), QLatin1String(c.cust)};
        EXPECT_EQ(codes(EstimateList(mainDb()).query(f)), c.codes) << c.from << c.to << c.cust;
    }
}

TEST_F(EstimateListTest, RowsCountTheirLinesAndTheSitesNameTheirPersons) {
    EstimateFilter f{1, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"), QString()};
    EstimateList list(mainDb());
    const auto rows = list.query(f);
    // Guards the indexes below. In code order row 0 is 240301 with one line and row 2 is 240331
    // with five.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].lineCount, 5);
    EXPECT_EQ(rows[2].customerName, QStringLiteral("면세유통"));
    EXPECT_EQ(rows[2].state, 1);
    EXPECT_EQ(rows[0].lineCount, 1);
    // Maps a site's code to the name of its person, so site 6, which has no person, is absent
    // rather than present with an empty name.
    const auto names = list.siteCharges(f);
    EXPECT_EQ(names.value(5), QStringLiteral("이담당"));
    EXPECT_FALSE(names.contains(6));
    for (auto [state, text] : {std::pair{0, ""}, {1, "매출"}, {2, "주문"}, {9, ""}})
        EXPECT_EQ(estimateStateText(state), QString::fromUtf8(text));
}
