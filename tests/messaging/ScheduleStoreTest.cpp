/*
 * Runs ScheduleStore against a database newly created in a test folder and checks which rows it
 * reads, what it writes and what it refuses. Most rows are put in with plain SQL, past the store's
 * own checks, so a test can set up closed rows and rows of other offices or users. Writes are read
 * back with plain SQL too, or through the store's own reads. The presenter is not handed to the
 * store, yet it collects the messages shown, and the tests compare these with the returned
 * results.
 */
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "messaging/ScheduleStore.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct StoreFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the connection goes before the folder holding its
    // database file.
    TestFolder folder;
    RecordingPresenter presenter;
    Connection db;
    void SetUp() override {
        db.open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(db);
    }
    // The stamp decides who sees a row: ocode 0 with no charge is for all offices, an ocode with
    // no charge is for that office, and a charge makes it that user's own. The defaults give an
    // open row without category or time. Returns the new row's seq.
    qint64 add(const char* sdate, const char* note, int cyclic, int ocode, const char* charge, int hidden = 0,
               const char* gubun = "", const char* stime = "") {
        db.exec(
            "INSERT INTO schedules (ocode, sdate, stime, note, hidden, cyclic, charge, gubun) VALUES (?, ?, "
            "?, "
            "?, ?, ?, ?, ?)",
            {ocode, sdate, stime, note, hidden, cyclic, charge, gubun});
        return db.lastInsertId();
    }
    // login and shown are separate because the store uses them differently: personal reads follow
    // the shown user, while inserting and clearing a day follow the logged-in one.
    static ShareScope scope(ShareType t, int office = 1, const char* login = "01", const char* shown = "01") {
        return ShareScope{t, office, login, shown};
    }
    // Keeps the order of the rows, so comparing the lists checks the sorting as well as the
    // selection.
    static QStringList notes(const std::vector<ScheduleRecord>& rows) {
        QStringList out;
        for (const auto& r : rows) out << r.note;
        return out;
    }
    // One row for each reason to be taken or left out, with the note naming the case. The monthly
    // row is dated 2030 and the last row lies outside the range that the month test reads.
    void seed() {
        add("2024-03-05", "전체", 0, 0, "");
        add("2024-03-06", "본사", 0, 1, "");
        add("2024-03-07", "지점", 0, 2, "");
        add("2024-03-08", "내것", 0, 1, "01");
        add("2024-03-09", "남의것", 0, 2, "02");
        add("2024-03-10", "종결", 0, 1, "", 1);
        add("2024-03-11", "분류", 0, 1, "", 0, "회의");
        add("2030-01-20", "매월", 1, 1, "");
        add("2024-05-01", "다른달", 0, 1, "");
    }
};

TEST_F(StoreFixture, MonthRowsByShareTypeAndFilters) {
    seed();
    // The 42 days of the March 2024 calendar: the 1st is a Friday, so the first cell is Sunday 25
    // February and the last, 41 days later, is 6 April.
    const QDate a(2024, 2, 25), b(2024, 4, 6);
    const CategoryFilter all;
    EXPECT_EQ(notes(ScheduleStore(db).monthRows(a, b, scope(ShareType::AllOffices), true, all)),
              QStringList{"전체"});
    // Office 1 gets neither the row for all offices nor the personal row stamped with its own
    // ocode. The monthly row comes along although its stored date is years after the range.
    EXPECT_EQ(notes(ScheduleStore(db).monthRows(a, b, scope(ShareType::Office), true, all)),
              (QStringList{"본사", "분류", "매월"}));
    EXPECT_EQ(notes(ScheduleStore(db).monthRows(a, b, scope(ShareType::Office), false, all)),
              (QStringList{"본사", "종결", "분류", "매월"}));
    EXPECT_EQ(notes(ScheduleStore(db).monthRows(a, b, scope(ShareType::Office, 2), true, all)),
              QStringList{"지점"});
    EXPECT_EQ(notes(ScheduleStore(db).monthRows(a, b, scope(ShareType::Personal), true, all)),
              QStringList{"내것"});
    // The row found has ocode 2 while the scope says office 1: a personal read goes by the charge
    // alone.
    EXPECT_EQ(notes(ScheduleStore(db).monthRows(a, b, scope(ShareType::Personal, 1, "01", "02"), true, all)),
              QStringList{"남의것"});
    EXPECT_EQ(notes(ScheduleStore(db).monthRows(a, b, scope(ShareType::Office), true, {false, "회의"})),
              QStringList{"분류"});
    // With the flag false, an empty category selects the rows that have none; it does not mean
    // every category.
    EXPECT_EQ(notes(ScheduleStore(db).monthRows(a, b, scope(ShareType::Office), true, {false, ""})),
              (QStringList{"본사", "매월"}));
    EXPECT_TRUE(presenter.entries.empty());
}

TEST_F(StoreFixture, DayRowsKeepClosedAndDueOnDayMatches) {
    add("2024-03-10", "당일", 0, 1, "", 1);
    add("2024-01-31", "31일", 1, 1, "");
    add("2020-03-10", "매년", 2, 1, "");
    add("2024-03-11", "다음날", 0, 1, "");
    ScheduleStore store(db);
    // dayRows gives candidates: the closed row of that day and every recurring row in scope, even
    // the monthly one of the 31st. dueOnDay then drops what does not fall on the day.
    const auto rows = store.dayRows(QDate(2024, 3, 10), scope(ShareType::Office), {});
    EXPECT_EQ(notes(rows), (QStringList{"당일", "31일", "매년"}));
    EXPECT_EQ(notes(dueOnDay(rows, QDate(2024, 3, 10))), (QStringList{"당일", "매년"}));
    // April has no 31st, and the monthly row is not moved to the 30th here; in May it is due
    // again.
    EXPECT_EQ(
        notes(dueOnDay(store.dayRows(QDate(2024, 4, 30), scope(ShareType::Office), {}), QDate(2024, 4, 30))),
        QStringList{});
    EXPECT_EQ(
        notes(dueOnDay(store.dayRows(QDate(2024, 5, 31), scope(ShareType::Office), {}), QDate(2024, 5, 31))),
        QStringList{"31일"});
}

TEST_F(StoreFixture, InsertStampsByShareTypeAndKeepsTextAsTyped) {
    ScheduleStore store(db);
    // Quotes and SQL inside the note must be stored as plain text; the row count at the end also
    // shows that the table still stands.
    const QString note = "O'Brien 방문\r\n'; DROP TABLE schedules; --";
    struct Case {
        ShareType type;
        int ocode;
        const char* charge;
    } cases[] = {{ShareType::AllOffices, 0, ""}, {ShareType::Office, 3, ""}, {ShareType::Personal, 3, "07"}};
    for (const Case& c : cases) {
        ScheduleRecord r;
        r.sdate = "2024-03-15";
        r.stime = "09:05";
        r.note = note;
        r.gubun = "고객'사";
        r.cyclic = 1;
        // This charge and the ocode below are decoys: insert must replace both from the scope. For
        // the personal case the charge becomes the login "07", not the shown "99".
        r.charge = "zz";
        r.ocode = 9;
        const auto saved = store.insert(r, scope(c.type, 3, "07", "99"));
        ASSERT_TRUE(saved);
        ASSERT_GT(saved.saved->seq, 0);
        const Recordset rs =
            db.query("SELECT ocode, charge, note, gubun, hidden, cyclic, stime FROM schedules WHERE seq = ?",
                     {saved.saved->seq});
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.toInt(0, 0), c.ocode);
        EXPECT_EQ(rs.text(0, 1), c.charge);
        EXPECT_EQ(rs.text(0, 2), note);
        EXPECT_EQ(rs.text(0, 3), "고객'사");
        EXPECT_EQ(rs.toInt(0, 4), 0);
        EXPECT_EQ(rs.toInt(0, 5), 1);
        EXPECT_EQ(rs.text(0, 6), "09:05");
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM schedules").toInt(), 3);
}

TEST_F(StoreFixture, RefusalsLeaveTheTableAsItWas) {
    ScheduleStore store(db);
    struct Case {
        const char* sdate;
        const char* stime;
        const char* note;
        int cyclic;
        const char* message;
    } cases[] = {
        {"2024-03-15", "", "  \r\n ", 0, "내용이 입력되지 않았습니다."},
        {"2024-03-15", "99:00", "메모", 0, "시간은 00~23, 분은 00~59 사이로 입력하세요."},
        {"2024-03-15", "23:60", "메모", 0, "시간은 00~23, 분은 00~59 사이로 입력하세요."},
        {"2024-03-15", "9:00", "메모", 0, "시간은 00~23, 분은 00~59 사이로 입력하세요."},
        {"2024-02-30", "", "메모", 0, "날짜가 올바르지 않습니다."},
        {"2024-03-15", "", "메모", 3, "반복주기가 올바르지 않습니다."},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a size of 1 below means exactly one message for this refusal,
        // with the same text as the returned one. Among the cases, "9:00" fails because the hour
        // needs two digits, and a note of only blanks and line breaks counts as empty.
        presenter.entries.clear();
        ScheduleRecord r;
        r.sdate = c.sdate;
        r.stime = c.stime;
        r.note = c.note;
        r.cyclic = c.cyclic;
        const auto res = store.insert(r, scope(ShareType::Office));
        EXPECT_FALSE(res);
        EXPECT_EQ(res.refusal, QString::fromUtf8(c.message));
        ASSERT_EQ(presenter.entries.size(), 1u);
        EXPECT_EQ(presenter.entries[0].text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM schedules").toInt(), 0);
}

TEST_F(StoreFixture, UpdateKeepsStampAndRefusesAGoneRow) {
    const qint64 seq = add("2024-03-15", "원래", 0, 2, "05", 1, "", "10:00");
    ScheduleStore store(db);
    // ocode, charge and hidden are left unset in this record; the row must keep its own 2, "05"
    // and 1. The empty time, in contrast, has to overwrite "10:00".
    ScheduleRecord r;
    r.seq = seq;
    r.sdate = "2024-03-20";
    r.stime = "";
    r.note = "바뀐\r\n내용's";
    // Each syllable counts as two bytes, so the limit of 50 leaves 25 of the 30.
    r.gubun = QString(30, QChar(0xD55C));  // 60 bytes: cut to 50
    r.cyclic = 2;
    ASSERT_TRUE(store.update(r));
    const Recordset rs =
        db.query("SELECT ocode, charge, hidden, sdate, stime, note, gubun, cyclic FROM schedules");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.toInt(0, 0), 2);
    EXPECT_EQ(rs.text(0, 1), "05");
    EXPECT_EQ(rs.toInt(0, 2), 1);
    EXPECT_EQ(rs.text(0, 3), "2024-03-20");
    EXPECT_EQ(rs.text(0, 4), "");
    EXPECT_EQ(rs.text(0, 5), "바뀐\r\n내용's");
    EXPECT_EQ(rs.text(0, 6), QString(25, QChar(0xD55C)));
    EXPECT_EQ(rs.toInt(0, 7), 2);

    db.exec("DELETE FROM schedules");
    presenter.entries.clear();
    // Updating a row that no longer exists fails with a message; the record is not inserted anew.
    EXPECT_FALSE(store.update(r));
    ASSERT_EQ(presenter.entries.size(), 1u);
    EXPECT_EQ(presenter.entries[0].text, scheduleNotSavedText());
}

TEST_F(StoreFixture, DeleteOneDayAndClosedFlag) {
    const qint64 mine = add("2024-03-15", "내것", 0, 1, "01", 1);
    add("2024-03-15", "남의것", 0, 1, "02");
    add("2024-03-15", "사업장", 0, 1, "");
    add("2024-03-15", "사업장 종결", 0, 1, "", 1);
    add("2024-03-15", "지점", 0, 2, "");
    add("2024-02-15", "매월", 1, 1, "");
    add("2024-03-16", "다음날", 0, 1, "");
    ScheduleStore store(db);
    // another user shown under 개인용: only the logged-in user's rows go
    EXPECT_EQ(store.removeDay(QDate(2024, 3, 15), scope(ShareType::Personal, 1, "01", "02")), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM schedules WHERE seq = ?", {mine}).toInt(), 0);
    // Two rows go, the open and the closed one of office 1. The other user's row, the row of
    // office 2 and the monthly row, which also falls on the 15th, are not counted.
    EXPECT_EQ(store.removeDay(QDate(2024, 3, 15), scope(ShareType::Office)), 2);
    EXPECT_EQ(store.removeDay(QDate(2024, 3, 15), scope(ShareType::Office)), 0);
    // The one-time row comes first although the monthly row has the earlier date and was added
    // before it.
    EXPECT_EQ(notes(store.monthRows(QDate(2024, 2, 1), QDate(2024, 3, 31),
                                    scope(ShareType::Office, 1, "01", "02"), false, {})),
              (QStringList{"다음날", "매월"}));
    const qint64 seq = add("2024-03-17", "닫을것", 0, 1, "");
    EXPECT_TRUE(store.setClosed(seq, true));
    EXPECT_EQ(db.scalar("SELECT hidden FROM schedules WHERE seq = ?", {seq}).toInt(), 1);
    EXPECT_TRUE(store.setClosed(seq, false));
    EXPECT_EQ(db.scalar("SELECT hidden FROM schedules WHERE seq = ?", {seq}).toInt(), 0);
    EXPECT_TRUE(store.remove(seq));
    // The row is already gone, so a second removal and a change of its closed flag both report
    // false.
    EXPECT_FALSE(store.remove(seq));
    EXPECT_FALSE(store.setClosed(seq, true));
    // Rows are still in the table here, but none has a category, and an empty one is not listed.
    // Below, the category used twice appears once and the names come sorted.
    EXPECT_EQ(store.categories(), QStringList{});
    add("2024-03-17", "a", 0, 1, "", 0, "회의");
    add("2024-03-17", "b", 0, 1, "", 0, "거래처");
    add("2024-03-17", "c", 0, 1, "", 0, "회의");
    EXPECT_EQ(store.categories(), (QStringList{"거래처", "회의"}));
}

TEST_F(StoreFixture, FailingQueryIsShownAndGivesNothing) {
    db.exec("DROP TABLE schedules");
    // An empty result alone could also mean that no row matched; this flag tells a failed query
    // apart.
    bool failed = false;
    EXPECT_TRUE(
        ScheduleStore(db)
            .monthRows(QDate(2024, 1, 1), QDate(2024, 2, 1), scope(ShareType::Office), true, {}, &failed)
            .empty());
    EXPECT_TRUE(failed);
    EXPECT_FALSE(presenter.entries.empty());
    // A failure gives -1, which keeps it distinct from 0 for a day with nothing to remove.
    EXPECT_EQ(ScheduleStore(db).removeDay(QDate(2024, 1, 1), scope(ShareType::Office)), -1);
}

}  // namespace
