// A connection's settings for one long piece of work: in force while it lasts, as they were
// after, the temporary store changed only when the work asks for journals in memory.
#include "DbFixture.h"
#include "db/LongWork.h"

namespace {

using LongWorkTest = DbFixture;

TEST_F(LongWorkTest, SettingsHoldWhileTheWorkLastsAndComeBackAfter) {
    Connection& db = mainDb();
    const auto settings = [&db] {
        return db.scalar(QStringLiteral("PRAGMA cache_size")).toString() + QLatin1Char('/') +
               db.scalar(QStringLiteral("PRAGMA temp_store")).toString();
    };
    const struct {
        bool memoryJournals;
        const char* during;
    } cases[] = {{false, "-65536/1"}, {true, "-65536/2"}};
    for (const auto& c : cases) {
        db.execScript(QStringLiteral("PRAGMA cache_size = -3000; PRAGMA temp_store = FILE"));
        {
            const LongWork work(db, 65536, c.memoryJournals);
            EXPECT_EQ(settings(), QString::fromUtf8(c.during)) << c.memoryJournals;
            // a savepoint rolled back under the work's settings takes its rows with it
            Transaction outer(db);
            db.exec(QStringLiteral("INSERT INTO office (code, name) VALUES (1, '본점')"));
            {
                Transaction inner(db);
                db.exec(QStringLiteral("INSERT INTO office (code, name) VALUES (2, '지점')"));
            }
            outer.commit();
        }
        EXPECT_EQ(settings(), QStringLiteral("-3000/1")) << c.memoryJournals;
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(code) FROM office")).toString(),
                  QStringLiteral("1"));
        db.exec(QStringLiteral("DELETE FROM office"));
    }
}

}  // namespace
