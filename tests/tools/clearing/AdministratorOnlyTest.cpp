// Clearing all data, the clearing of old slips and the repair runs refuse a user who is not the
// administrator whoever calls them, with the month closing's text, and change nothing.
#include <functional>

#include "ClearPartFixture.h"
#include "services/MonthClosing.h"
#include "tools/clearing/ClearAll.h"
#include "tools/repair/RepairRun.h"

namespace {

using AdministratorOnly = ClearPartFixture;

TEST_F(AdministratorOnly, EveryRunRefusesAnotherUserAndChangesNothing) {
    books();
    // wrong stored figures a repair would put right
    exec(QStringLiteral("UPDATE invn_real SET qnt = qnt + 4"));
    exec(QStringLiteral("UPDATE customer SET curn_baln_sale = curn_baln_sale + 4, curnpoint = 99"));
    ASSERT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    const QString before = dump();
    RecordingSink sink;
    const struct {
        const char* name;
        std::function<bool()> run;
    } cases[] = {
        {"clearing all data",
         [] {
             ClearAllChoice all;
             all.all = true;
             return clearAllData(mainDb(), all);
         }},
        {"clearing old slips",
         [&] {
             clearpart::RunRequest req =
                 request(QStringLiteral("2024-03-15"), {clearpart::Orders, clearpart::Slips});
             req.userCode = QStringLiteral("00");  // a caller passing the administrator's code still
             const clearpart::RunResult r = clearpart::runClearing(mainDb(), rptDb(), req, {});
             return !r.done.isEmpty() || r.check.outcome == clearpart::Outcome::Passed;
         }},
        {"a repair run",
         [&] {
             QSet<int> every;
             for (int i = 0; i < repair::kItemCount; ++i) every << i;
             return repair::runPasses(sink, every);
         }},
        {"one repair item", [&] { return repair::runItem(sink, repair::CVorn); }},
        {"the set makings' repair", [&] { return repair::runSet(sink); }},
    };
    for (const char* user : {"01", ""}) {
        appState().loginUserCode = QLatin1String(user);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " as '" + user + "'");
            rec.clear();
            rec.answer(MsgYes);  // any question is answered Yes
            EXPECT_FALSE(c.run());
            ASSERT_EQ(rec.entries.size(), 1u) << rec.lastText().toStdString();
            EXPECT_EQ(rec.entries[0].kind, QStringLiteral("warn"));
            EXPECT_EQ(rec.entries[0].text, closingAdminOnlyText());
            EXPECT_EQ(dump(), before);
            EXPECT_TRUE(sink.lines.isEmpty()) << sink.lines.join('\n').toStdString();
        }
    }
    EXPECT_TRUE(archives().isEmpty());

    // the administrator's runs go through
    appState().loginUserCode = QStringLiteral("00");
    rec.clear();
    EXPECT_TRUE(repair::runItem(sink, repair::Point));
    EXPECT_NE(dump(), before);
    EXPECT_EQ(rec.entries.size(), 0u) << rec.lastText().toStdString();
}

}  // namespace
