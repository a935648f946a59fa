// The NOCASE folding of codes outside a statement against SQLite's own collation: equal and
// ordered exactly as a COLLATE NOCASE comparison says, whatever the letters around A-Z, as
// bytes and as UTF-16 texts (surrogates included).
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/NoCase.h"
#include "support/TempDir.h"

namespace {

int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST(NoCase, FoldsAndOrdersAsSqliteNoCase) {
    TestFolder folder;
    Connection db;
    db.open(folder.path(QStringLiteral("nocase.db")), Connection::Mode::Create);
    struct Case {
        const char* a;
        const char* b;
        int order;  // the sign of a against b
    } cases[] = {
        {"A00001", "a00001", 0}, {"ABCXYZ", "abcxyz", 0}, {"P0001a", "P0001B", -1},
        {"A", "_", 1},                            // '_' lies between 'Z' and 'a': folded, 'a' comes after it
        {"Z", "[", 1},           {"@", "a", -1},  // the bytes just outside A-Z stay as they are
        {"[", "{", -1},          {"ab", "AB1", -1},      // the shorter first on a tie
        {"", "a", -1},           {"상품A", "상품a", 0},  // letters beyond ASCII are not folded
        {"Äb", "äb", -1},        {"코드", "코드", 0},     {"가", "A", 1},
        {"😀", "！", 1},  // a code point past the plane against one near its end
        {"Z😀", "zï¿½", 1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        const int want = db.scalar(QStringLiteral("SELECT CASE WHEN ?1 = ?2 COLLATE NOCASE THEN 0"
                                                  " WHEN ?1 < ?2 COLLATE NOCASE THEN -1 ELSE 1 END"),
                                   {a, b})
                             .toInt();
        ASSERT_EQ(want, c.order) << c.a << " / " << c.b;
        EXPECT_EQ(sign(compareNoCase(QByteArrayView(c.a), QByteArrayView(c.b))), want) << c.a << " / " << c.b;
        EXPECT_EQ(compareNoCase(QStringView(a), QStringView(b)), want) << c.a << " / " << c.b;
        std::string x, y;
        foldNoCase(QByteArrayView(c.a), x);
        foldNoCase(QByteArrayView(c.b), y);
        EXPECT_EQ(x == y, want == 0) << c.a << " / " << c.b;
        EXPECT_EQ(foldedNoCase(a) == foldedNoCase(b), want == 0) << c.a << " / " << c.b;
        EXPECT_EQ(foldedNoCase(a).toUtf8(), QByteArray::fromStdString(x)) << c.a;
    }
}

}  // namespace
