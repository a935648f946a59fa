/*
 * Checks the date rules without any window, by running tables of inputs through the text, preset
 * and shift functions. Presets build a period from today alone, and today is passed in, so results
 * do not depend on the day of the run. Shifts move the two ends of an existing period
 * independently. Each table row is named in its failure message or trace.
 */
#include <gtest/gtest.h>

#include "controls/DateRules.h"

namespace {

// A text that is no ISO date gives an invalid QDate without failing, so the literals in the tables
// must be real days.
QDate d(const char* s) { return QDate::fromString(QString::fromLatin1(s), Qt::ISODate); }

// 2024-1-05 is refused although it names a day: month and day need two digits each. The parser
// tested next is more lenient and reads 2024/3/5.
TEST(DateText, ValidOnlyWhenAllDigitsNameARealDay) {
    const std::pair<const char*, bool> cases[] = {
        {"2024-02-29", true},  {"2023-02-29", false}, {"2024-13-01", false}, {"2024-0_-__", false},
        {"____-__-__", false}, {"", false},           {"2024-1-05", false},  {"1999-12-31", true}};
    for (auto [t, ok] : cases) EXPECT_EQ(isValidDateText(QString::fromLatin1(t)), ok) << t;
}

TEST(DateText, WrittenFormsReadByCode) {
    const std::pair<const char*, const char*> cases[] = {{"2024-03-05", "2024-03-05"},
                                                         {"2024/3/5", "2024-03-05"},
                                                         {"2024.03.05", "2024-03-05"},
                                                         {"20240305", "2024-03-05"},
                                                         {"2024-03-05 14:20:00", "2024-03-05"},
                                                         {"2024-02-30", ""},
                                                         {"", ""},
                                                         {"____-__-__", ""},
                                                         {"tomorrow", ""}};
    for (auto [in, out] : cases) {
        auto r = parseDateText(QString::fromLatin1(in));
        EXPECT_EQ(r ? dateText(*r) : QString(), QString::fromLatin1(out)) << in;
    }
}

TEST(Presets, ComputedFromTodayAlone) {
    // Weeks run from Sunday to Saturday: from Monday 2024-01-15, index 4 goes back two weeks to
    // the one starting on 2023-12-31. Index 26 starts on the day after the same date a year
    // earlier, so 2024-03-01 gives 2023-03-02. Index 25 reaches back 180 days, not six calendar
    // months.
    struct {
        const char* today;
        int index;
        const char* from;
        const char* to;
    } cases[] = {
        {"2024-03-31", 6, "2024-03-31", "2024-04-06"},  // a Sunday: this week starts today
        {"2024-03-31", 5, "2024-03-24", "2024-03-30"},
        {"2024-03-30", 6, "2024-03-24", "2024-03-30"},  // a Saturday: the week ends today
        {"2024-01-15", 9, "2023-12-01", "2023-12-31"},
        {"2024-01-15", 4, "2023-12-31", "2024-01-06"},
        {"2024-01-15", 11, "2024-02-01", "2024-02-29"},
        {"2024-01-15", 8, "2023-11-01", "2023-11-30"},
        {"2024-03-31", 22, "2024-03-01", "2024-03-31"},
        {"2024-03-31", 26, "2023-04-01", "2024-03-31"},
        {"2024-03-01", 26, "2023-03-02", "2024-03-01"},
        {"2024-05-10", 0, "2024-05-08", "2024-05-08"},
        {"2024-05-10", 3, "2024-05-11", "2024-05-11"},
        {"2024-05-10", 12, "2022-01-01", "2022-12-31"},
        {"2024-05-10", 15, "2025-01-01", "2025-12-31"},
        {"2024-05-10", 18, "2024-07-01", "2024-09-30"},
        {"2024-05-10", 21, "2024-07-01", "2024-12-31"},
        {"2024-05-10", 25, "2023-11-12", "2024-05-10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.today) + " #" + std::to_string(c.index));
        EXPECT_EQ(presetPeriod(c.index, d(c.today)), (Period{d(c.from), d(c.to)}));
    }
}

TEST(Presets, BoldQuarterAndHalf) {
    // 1 July and 30 June lie on either side of a quarter and half-year border. Quarters are
    // numbered 16 to 19 and halves 20 and 21.
    EXPECT_EQ(quarterPreset(d("2024-07-01")), 18);
    EXPECT_EQ(halfYearPreset(d("2024-07-01")), 21);
    EXPECT_EQ(quarterPreset(d("2024-06-30")), 17);
    EXPECT_EQ(halfYearPreset(d("2024-06-30")), 20);
    EXPECT_EQ(quarterPreset(d("2024-01-01")), 16);
    EXPECT_EQ(quarterPreset(d("2024-12-31")), 19);
}

TEST(Shifts, MoveEachEndFromItsOwnDate) {
    // Month shifts widen to whole months: index 5 turns 2024-01-10 to 2024-02-10 into 1 February
    // to 31 March. Year shifts keep the day, so 2023-02-28 becomes 2024-02-28 and not the 29th; a
    // 29 February missing in the target year falls back to the 28th.
    struct {
        int index;
        const char* s;
        const char* e;
        const char* from;
        const char* to;
    } cases[] = {
        {4, "2024-03-31", "2024-03-31", "2024-02-01", "2024-02-29"},
        {5, "2024-01-10", "2024-02-10", "2024-02-01", "2024-03-31"},
        {10, "2024-01-10", "2024-02-10", "2023-07-01", "2023-08-31"},
        {9, "2024-11-15", "2024-12-20", "2025-02-01", "2025-03-31"},
        {0, "2024-03-01", "2024-03-31", "2024-02-29", "2024-03-30"},
        {3, "2024-12-28", "2024-12-31", "2025-01-04", "2025-01-07"},
        {7, "2024-02-29", "2024-02-29", "2025-02-28", "2025-02-28"},  // no 29 February in 2025
        {6, "2024-02-29", "2024-03-15", "2023-02-28", "2023-03-15"},
        {7, "2023-02-28", "2023-02-28", "2024-02-28", "2024-02-28"},
        {1, "2024-05-20", "2024-05-10", "2024-05-21", "2024-05-11"},  // a start after the end stays so
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(shiftPeriod(c.index, d(c.s), d(c.e)), (Period{d(c.from), d(c.to)}));
    }
}

}  // namespace
