#include <gtest/gtest.h>

#include <QDir>
#include <optional>

#include "common/Dates.h"
#include "common/PicturePath.h"
#include "common/SqlSearch.h"
#include "common/Val.h"

namespace {

TEST(Val, LeadingNumberAsTheOldValReadsIt) {
    const std::pair<const char*, double> cases[] = {
        {"1,234", 1},       {"1234", 1234}, {"  12", 12}, {"\t\t7.5x", 7.5}, {"-3", -3},     {"+4", 4},
        {"abc", 0},         {"", 0},        {".5", 0.5},  {"5.", 5},         {"1.2.3", 1.2}, {"12abc", 12},
        {"- 5", 0},         {"-", 0},       {".", 0},     {"1e3", 1},        {"0x1A", 0},    {"007", 7},
        {" -0.25 ", -0.25}, {"\n3", 0},     {"3 4", 3},   {"1.5E2", 1.5},    {"-.5", -0.5},
    };
    for (auto [text, expected] : cases) EXPECT_DOUBLE_EQ(val(QString::fromLatin1(text)), expected) << text;
    EXPECT_DOUBLE_EQ(val(QStringLiteral("１２")), 0);  // full-width digits are not digits
}

TEST(Val, ValuesAndWholeNumbers) {
    EXPECT_DOUBLE_EQ(val(QVariant()), 0);
    EXPECT_DOUBLE_EQ(val(QVariant(12.5)), 12.5);
    EXPECT_DOUBLE_EQ(val(QVariant(QStringLiteral("3,5"))), 3);
    EXPECT_DOUBLE_EQ(val(QVariant(qint64(1234567))), 1234567);
    const std::pair<const char*, qint64> cases[] = {
        {"2.5", 3},         {"2.4", 2}, {"-2.5", -3},
        {"999999", 999999}, {"x", 0},   {"99999999999999999999999", 0x7fffffffffffffffLL}};
    for (auto [text, expected] : cases) EXPECT_EQ(valInt(QString::fromLatin1(text)), expected) << text;
}

TEST(Val, SheetNumberSkipsBlanksAnywhereAndReadsAnExponent) {
    struct Case {
        const char* text;
        double value;
        bool wholly;
    };
    const Case cases[] = {
        {"1,500", 1, false},
        {"1 500", 1500, true},
        {"- 5", -5, true},
        {" +4 ", 4, true},
        {"1E3", 1000, true},
        {"1.5e2", 150, true},
        {"2E-1", 0.2, true},
        {"1E", 1, false},
        {"1e+x", 1, false},
        {"", 0, true},
        {"   ", 0, true},
        {"abc", 0, false},
        {"12abc", 12, false},
        {"1.2.3", 1.2, false},
        {".5", 0.5, true},
        {"-", 0, false},
        {"\t7\r\n", 7, true},
        {"3 . 2 5", 3.25, true},
        {"1E999", 0, false},
        {"E3", 0, false},
        // a tab or line break inside ends the number; around it, it is skipped as a blank is
        {"10\n20", 10, false},
        {"1\t2", 1, false},
        {"1\r\n2", 1, false},
        {"\n1 500\t", 1500, true},
        {"1.\t5", 1, false},
        {"- \t5", 0, false},
    };
    for (const Case& c : cases) {
        bool wholly = !c.wholly;
        EXPECT_DOUBLE_EQ(sheetVal(QString::fromLatin1(c.text), &wholly), c.value) << c.text;
        EXPECT_EQ(wholly, c.wholly) << c.text;
    }
    // the nearest double, as the text stands: ties to even, the smallest numbers, long texts
    const std::pair<const char*, double> exact[] = {
        {"0.1", 0.1},
        {"9007199254740993", 9007199254740992.0},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9E-324", 4.9e-324},
        {"1e-400", 0.0},
        {"+1234567890123456789012345678901234567890123456789012345678901234567890.5",
         1234567890123456789012345678901234567890123456789012345678901234567890.5},
    };
    for (auto [text, value] : exact) {
        bool wholly = false;
        EXPECT_EQ(sheetVal(QString::fromLatin1(text), &wholly), value) << text;
        EXPECT_TRUE(wholly) << text;
    }
    // val keeps its own rule: no exponent, blanks only in front
    EXPECT_DOUBLE_EQ(val(QStringLiteral("1E3")), 1);
    EXPECT_DOUBLE_EQ(val(QStringLiteral("1 500")), 1);
}

// What the imports take as a number: wholly a number, blanks aside, or one with its thousands
// separated; nothing else.
TEST(Val, CellNumbersOfTheImports) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,000", 1000},
        {"123,567", 123567},
        {"-12,345,678.5", -12345678.5},
        {" 1 500 ", 1500},
        {"\t1,000\r\n", 1000},
        {"1\xc2\xa0"
         "500",
         1500},
        {"", 0},
        {"1234,567", std::nullopt},
        {"1,2,3", std::nullopt},
        {"10\n20", std::nullopt},
        {"1\t2", std::nullopt},
        {"1,\n000", std::nullopt},
        {"1,000\t5", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const auto& c : cases) {
        double v = -1;
        const bool number = cellNumber(QString::fromUtf8(c.text), v);
        EXPECT_EQ(number, c.value.has_value()) << c.text;
        if (c.value && number) EXPECT_DOUBLE_EQ(v, *c.value) << c.text;
    }
}

TEST(LikeWords, EscapedAndPatterned) {
    const std::pair<const char*, const char*> literal[] = {
        {"abc", "abc"}, {"50%", "50\\%"}, {"a_b", "a\\_b"}, {"c:\\x", "c:\\\\x"}, {"", ""}, {"'", "'"}};
    for (auto [in, out] : literal)
        EXPECT_EQ(likeLiteral(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    struct Case {
        MatchMode mode;
        const char* pattern;
    } patterns[] = {{MatchMode::Contains, "%5\\%%"},
                    {MatchMode::StartsWith, "5\\%%"},
                    {MatchMode::EndsWith, "%5\\%"},
                    {MatchMode::Equals, "5%"}};
    for (const Case& c : patterns) EXPECT_EQ(likePattern(QStringLiteral("5%"), c.mode), c.pattern);
}

TEST(LikeWords, ModesOfTheirCaptions) {
    const std::pair<const char*, std::optional<MatchMode>> cases[] = {
        {"*s*: 검색어를 포함", MatchMode::Contains},
        {"s* : 검색어로 시작", MatchMode::StartsWith},
        {"*s : 검색어로 끝남", MatchMode::EndsWith},
        {"=  : 검색어와 일치", MatchMode::Equals},
        {"*s*", MatchMode::Contains},
        {" = ", MatchMode::Equals},
        {"", std::nullopt},
        {"x", std::nullopt}};
    for (const auto& [text, mode] : cases) EXPECT_EQ(matchModeOf(QString::fromUtf8(text)), mode) << text;
}

TEST(SearchCondition, BoundWordsOverOneOrSeveralColumns) {
    struct Case {
        const char* columns;
        MatchMode mode;
        EqualsCase equals;
        const char* sql;
        int params;
    } cases[] = {
        {"p.name", MatchMode::Contains, EqualsCase::Caseless, "p.name LIKE ? ESCAPE '\\'", 1},
        {"p.name, p.norm", MatchMode::StartsWith, EqualsCase::Caseless,
         "(p.name LIKE ? ESCAPE '\\' OR p.norm LIKE ? ESCAPE '\\')", 2},
        {"code", MatchMode::Equals, EqualsCase::Caseless, "code = ? COLLATE NOCASE", 1},
        {"code,bcode", MatchMode::Equals, EqualsCase::Exact, "(code = ? OR bcode = ?)", 2},
        {"", MatchMode::Contains, EqualsCase::Caseless, "", 0},
        {" , ", MatchMode::Contains, EqualsCase::Caseless, "", 0},
    };
    for (const Case& c : cases) {
        const SqlCondition s =
            searchCondition(QString::fromLatin1(c.columns), QStringLiteral("a'_"), c.mode, c.equals);
        EXPECT_EQ(s.sql, QString::fromLatin1(c.sql)) << c.columns;
        ASSERT_EQ(s.params.size(), c.params) << c.columns;
        for (const QVariant& p : s.params)
            EXPECT_EQ(p.toString(),
                      c.mode == MatchMode::Equals ? QStringLiteral("a'_") : likePattern("a'_", c.mode));
    }
    EXPECT_TRUE(containsCondition("bigo", QString()).isEmpty());
    EXPECT_TRUE(startsWithCondition("fullpath", QString()).isEmpty());
    QString sql = QStringLiteral("SELECT 1 WHERE 1");
    QVariantList params;
    appendAnd(sql, params, startsWithCondition("fullpath", "01_"));
    appendAnd(sql, params, containsCondition("bigo", QString()));
    EXPECT_EQ(sql, "SELECT 1 WHERE 1 AND fullpath LIKE ? ESCAPE '\\'");
    EXPECT_EQ(params, QVariantList{QStringLiteral("01\\_%")});
}

TEST(PicturePath, SharedFolderTakesTheFileName) {
    const QString shared = QStringLiteral("/data/DBS/상품이미지/");
    struct Case {
        const char* path;
        QString folder;
        QString expected;
    } cases[] = {
        {"C:\\pics\\a.jpg", shared, shared + "a.jpg"},
        {"/home/u/b.png", shared, shared + "b.png"},
        {"/data/DBS/상품이미지/c.bmp", shared, "/data/DBS/상품이미지/c.bmp"},
        {"/data/DBS/상품이미지/./d.bmp", shared, "/data/DBS/상품이미지/./d.bmp"},
        {"/DATA/dbs/상품이미지/e.bmp", shared, "/DATA/dbs/상품이미지/e.bmp"},
        {"f.jpg", shared, "f.jpg"},
        {"", shared, ""},
        {"C:\\pics\\a.jpg", QString(), "C:\\pics\\a.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapPicturePath(QString::fromUtf8(c.path), c.folder), c.expected) << c.path;
}

TEST(DateParse, DashedAndWrittenForms) {
    struct Case {
        const char* text;
        const char* dashed;
        const char* any;
    } cases[] = {
        {"2024-03-05", "2024-03-05", "2024-03-05"},
        {" 2024-3-5 ", "2024-03-05", "2024-03-05"},
        {"2024/3/5", "", "2024-03-05"},
        {"2024.03.05", "", "2024-03-05"},
        {"20240305", "", "2024-03-05"},
        {"2024-03-05 14:20:00", "", "2024-03-05"},
        {"2024-03-05T14:20", "", "2024-03-05"},
        {"2024-02-30", "", ""},
        {"2023-02-29", "", ""},
        {"2024-02-29", "2024-02-29", "2024-02-29"},
        {"", "", ""},
        {"____-__-__", "", ""},
        {"tomorrow", "", ""},
        {"2024-003-05", "", ""},
    };
    auto shown = [](const std::optional<QDate>& d) { return d ? d->toString(Qt::ISODate) : QString(); };
    for (const Case& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(shown(parseDateText(t, DateForms::Dashed)), QString::fromLatin1(c.dashed)) << c.text;
        EXPECT_EQ(shown(parseDateText(t)), QString::fromLatin1(c.any)) << c.text;
    }
}

}  // namespace
