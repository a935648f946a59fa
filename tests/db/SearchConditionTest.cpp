/*
 * Checks how a search field, word and mode become a WHERE condition, and how checkInUse answers
 * whether a table still holds a value. Expected SQL texts are compared first; the same builder
 * then runs against inserted customer rows through found(), so escaping is proved by the rows
 * SQLite returns and not only by spelling. User messages land in rec, and an empty rec.entries
 * states that nothing was shown.
 */
#include "DbFixture.h"
#include "db/SearchCondition.h"

namespace {

const QString kContains = QStringLiteral("*s*: 검색어를 포함");
const QString kBegins = QStringLiteral("s* : 검색어로 시작");
const QString kEnds = QStringLiteral("*s : 검색어로 끝남");
const QString kEquals = QStringLiteral("=  : 검색어와 일치");

TEST(SearchCondition, BuildsTheConditionText) {
    RecordingPresenter rec;
    struct Case {
        QString field, word, mode;
        QString sql;
    };
    const Case cases[] = {
        {"code", "00", kBegins, "code LIKE '00%'"},
        {"telno1,telno2,hpno", "123", kContains,
         "(telno1 LIKE '%123%' OR telno2 LIKE '%123%' OR hpno LIKE '%123%')"},
        {"compname", "O'Neil", kEquals, "compname = 'O''Neil' COLLATE NOCASE"},
        {"compname", "a[1]", kEnds, "compname LIKE '%a[1]'"},
        {"compname", "a[1]", kEquals, "compname = 'a[1]' COLLATE NOCASE"},
        {"compname", "", kContains, "compname LIKE '%%'"},
        {"compname", "50%_off\\", kContains, "compname LIKE '%50\\%\\_off\\\\%' ESCAPE '\\'"},
        {"p.code", "1", kEquals, "p.code = '1' COLLATE NOCASE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildFindCondition(c.field, c.word, c.mode), c.sql) << c.sql.toStdString();
    // Must stay ahead of the unknown mode below, so that the count of one message belongs to that
    // call alone.
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(findModeToSql(QStringLiteral("?"), QStringLiteral("x")), QString());
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("fixme"));
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("plain"));
}

using SearchRows = DbFixture;

QStringList found(const QString& cond) {
    Recordset rs;
    openRecordset(
        rs, QStringLiteral("SELECT code FROM customer WHERE ") + cond + QStringLiteral(" ORDER BY code"));
    QStringList codes;
    for (int r = 0; r < rs.rowCount(); ++r) codes << rs.text(r, 0);
    return codes;
}

// Some names are near pairs: with an unescaped %, the word 50% would also match 500 할인점, and an
// unescaped _ would match every name here.
TEST_F(SearchRows, WordsFindTheRowsTheyName) {
    const char* rows[][3] = {{"000001", "Alpha[1] 상사", "02-123-4567"},
                             {"000002", "alpha 무역", "031-555-0000"},
                             {"000003", "50% 할인점", "010-1234-0000"},
                             {"000004", "500 할인점", nullptr},
                             {"000005", "a_b 상회", "1230"},
                             {"000006", "O'Neil", "777"}};
    for (auto& r : rows)
        executeParams(QStringLiteral("INSERT INTO customer (code, compname, telno1) VALUES (?, ?, ?)"),
                      {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]),
                       r[2] ? QVariant(QString::fromUtf8(r[2])) : QVariant()});
    // Row 000002 has no 123 in telno1, so the two-field search can reach it only through this
    // hpno.
    executeSQL(QStringLiteral("UPDATE customer SET hpno = '0101230' WHERE code = '000002'"));
    struct Case {
        QString field, word, mode;
        QStringList codes;
    };
    // Row 000004 drops out of the empty-word search because NULL LIKE '%%' yields NULL, which
    // WHERE does not accept.
    const Case cases[] = {
        {"compname", "ALPHA", kBegins, {"000001", "000002"}},  // without case
        {"compname", "[1]", kContains, {"000001"}},            // bracket is a plain character
        {"compname", "50%", kContains, {"000003"}},            // % is a plain character
        {"compname", "a_b", kBegins, {"000005"}},
        {"compname", "_", kContains, {"000005"}},
        {"compname", "o'neil", kEquals, {"000006"}},
        {"compname", "할인점", kEnds, {"000003", "000004"}},
        {"telno1,hpno", "123", kContains, {"000001", "000002", "000003", "000005"}},
        {"telno1", "", kContains, {"000001", "000002", "000003", "000005", "000006"}},  // nulls left out
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(buildFindCondition(c.field, c.word, c.mode)), c.codes) << c.word.toStdString();
    EXPECT_TRUE(rec.entries.empty());
}

using InUse = DbFixture;

TEST_F(InUse, AnswersAndTellsWhichTableHoldsTheRecord) {
    // The SQL text P''1 stores P'1, and the lookup below passes the raw P'1, so it finds the row
    // only if checkInUse doubles the apostrophe itself.
    executeSQL(QStringLiteral("INSERT INTO sale (code, pcode, total) VALUES ('2401010001', 'P''1', 3)"));
    executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (2, '지점')"));
    EXPECT_FALSE(checkInUse(QStringLiteral("sale"), QStringLiteral("pcode"), QStringLiteral("P2"), true,
                            QStringLiteral("매출전표"), true));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(checkInUse(QStringLiteral("sale"), QStringLiteral("pcode"), QStringLiteral("P'1"), true,
                           QStringLiteral("매출전표"), true));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("해당 데이터가 「매출전표」에서 사용중이기 때문에 삭제할 수 없습니다."));
    rec.clear();
    // The sixth argument decides whether a hit is told: with false the answer is still true, but
    // no message is recorded.
    EXPECT_TRUE(checkInUse(QStringLiteral("office"), QStringLiteral("code"), QStringLiteral("2"), false,
                           QStringLiteral("사업장"), false));
    // Messages are on here, yet none comes: the extra condition asks for 본사 while row 2 is named
    // 지점, so the answer is false.
    EXPECT_FALSE(checkInUse(QStringLiteral("office"), QStringLiteral("code"), QStringLiteral("2"), false,
                            QStringLiteral("사업장"), true, QStringLiteral("name = '본사'")));
    EXPECT_TRUE(rec.entries.empty());
    // an unquoted value must be a number: nothing else reaches the SQL text
    EXPECT_THROW(checkInUse(QStringLiteral("office"), QStringLiteral("code"), QStringLiteral("2 OR 1=1"),
                            false, QStringLiteral("사업장"), false),
                 DbError);
}

}  // namespace
