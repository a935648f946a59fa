/*
 * Checks which rows of the schedules table make up the reminder text for a given day, user and
 * office, and in what order. The day is passed in, so fixed dates can stand for month ends and
 * leap years without the system clock. The fixture works on its own connection, and the recorded
 * messages tell a quiet result from a failure shown to the user.
 */
#include <gtest/gtest.h>

#include "common/Settings.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "shell/ScheduleReminder.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// The connection is declared after the folder and is therefore destroyed before it, so the file is
// let go before its folder.
struct ScheduleFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    Connection db;
    void SetUp() override {
        db.open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(db);
    }
    void add(const char* sdate, const char* stime, const char* note, int cyclic, const char* charge,
             int ocode, int hidden = 0) {
        db.exec(
            "INSERT INTO schedules (ocode, sdate, stime, note, hidden, cyclic, charge) VALUES (?, ?, ?, ?, "
            "?, ?, ?)",
            {ocode, sdate, stime, note, hidden, cyclic, charge});
    }
    // The text expected for one entry. An entry without a time still gets its empty first line.
    static QString block(const char* time, const char* note) {
        return QString::fromUtf8(time) + "\r\n" + QString::fromUtf8(note) + "\r\n" + QString(87, '-') +
               "\r\n";
    }
};

TEST_F(ScheduleFixture, TodaysRowsOfTheUserAndTheOffice) {
    add("2024-03-15", "09:00", "오늘 내 일정", 0, "01", 1);
    add("2024-03-14", "09:00", "어제 일정", 0, "01", 1);
    add("2024-03-15", "10:00", "다른 사람", 0, "02", 1);
    add("2024-03-15", "11:00", "사무실 공통", 0, "", 1);
    add("2024-03-15", "12:00", "전체 공통", 0, "", 0);
    add("2024-03-15", "13:00", "다른 사무실", 0, "", 2);
    add("2024-03-15", "14:00", "숨김", 0, "01", 1, 1);
    add("2099-07-15", "08:00", "매월 15일", 1, "01", 1);
    add("2024-03-16", "08:30", "매월 16일", 1, "01", 1);
    add("2030-03-15", "07:00", "매년 3월 15일", 2, "01", 1);
    add("2024-04-15", "07:30", "매년 4월 15일", 2, "01", 1);
    // The office-wide row (ocode 0) comes first in spite of its 12:00, then the row without a
    // charge, then the user's own with cyclic 0, 1 and 2. That is why 07:00 stands last. Monthly
    // rows match on the day alone and yearly rows on month and day, so the start years 2099 and
    // 2030 do not matter.
    const QString text = scheduleReminderText(db, QDate(2024, 3, 15), "01", 1);
    // ordered by ocode, charge, cyclic, sdate, stime
    EXPECT_EQ(text, block("12:00", "전체 공통") + block("11:00", "사무실 공통") +
                        block("09:00", "오늘 내 일정") + block("08:00", "매월 15일") +
                        block("07:00", "매년 3월 15일"));
    EXPECT_TRUE(presenter.entries.empty());

    // a monthly row is listed on its day also in months before its start
    EXPECT_EQ(scheduleReminderText(db, QDate(2023, 11, 15), "01", 1), block("08:00", "매월 15일"));
    EXPECT_EQ(scheduleReminderText(db, QDate(2023, 11, 14), "09", 5), "");
}

TEST_F(ScheduleFixture, MonthEndsAndLeapDaysFollowTheDayRule) {
    add("2024-01-31", "", "말일", 1, "01", 1);
    add("2024-02-29", "", "윤일", 2, "01", 1);
    add("2024-03-15", "", "여러 줄\r\n둘째 줄", 0, "01", 1);
    // A monthly entry on the 31st is skipped in a month of 30 days, not moved to the 30th.
    // Likewise the yearly 29 February appears in 2028 but not on 28 February 2025.
    EXPECT_EQ(scheduleReminderText(db, QDate(2024, 4, 30), "01", 1), "");
    EXPECT_EQ(scheduleReminderText(db, QDate(2024, 5, 31), "01", 1), block("", "말일"));
    EXPECT_EQ(scheduleReminderText(db, QDate(2028, 2, 29), "01", 1), block("", "윤일"));
    EXPECT_EQ(scheduleReminderText(db, QDate(2025, 2, 28), "01", 1), "");
    EXPECT_EQ(scheduleReminderText(db, QDate(2024, 3, 15), "01", 1), block("", "여러 줄\r\n둘째 줄"));
}

TEST_F(ScheduleFixture, UnknownRepeatIsLeftOutQuietly) {
    add("2000-01-01", "06:00", "이상한 반복", 5, "01", 1);
    // This row is due but is inserted without time or note. It must come out as a block with two
    // empty lines, while the row with cyclic 5 is dropped without a message.
    db.exec(
        "INSERT INTO schedules (ocode, sdate, hidden, cyclic, charge) VALUES (1, '2024-03-15', 0, 0, '01')");
    EXPECT_EQ(scheduleReminderText(db, QDate(2024, 3, 15), "01", 1), block("", ""));
    EXPECT_TRUE(presenter.entries.empty());
}

TEST_F(ScheduleFixture, QuotesTheUserCodeAndHonoursTheSetting) {
    // The user code contains a quote, which would end the string early if it were pasted into the
    // SQL as it is.
    add("2024-03-15", "09:00", "내 일정", 0, "0'", 1);
    EXPECT_EQ(scheduleReminderText(db, QDate(2024, 3, 15), "0'", 1), block("09:00", "내 일정"));
    // With nothing stored the reminder is on; "0" turns it off.
    EXPECT_TRUE(scheduleReminderOn());
    saveSetting("Config", "스케줄알림", "0");
    EXPECT_FALSE(scheduleReminderOn());
}

TEST_F(ScheduleFixture, FailingQueryIsShownAndGivesNothing) {
    db.exec("DROP TABLE schedules");
    bool failed = false;
    // An empty text is also what a day without entries gives, so the flag is what tells a caller
    // that the query failed.
    EXPECT_EQ(scheduleReminderText(db, QDate(2024, 3, 15), "01", 1, &failed), "");
    EXPECT_TRUE(failed);
    EXPECT_FALSE(presenter.entries.empty());
}

}  // namespace
