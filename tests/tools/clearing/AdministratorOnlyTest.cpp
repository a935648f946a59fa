// Every store call that writes what only the administrator may change refuses another user
// whoever calls it, with the refusal text of its own window, and changes nothing; the
// administrator's calls go through.
#include <functional>

#include "ClearPartFixture.h"
#include "master/offices/UserStore.h"
#include "money/StockAdjustPassword.h"
#include "reports/sales/ChargeViewRule.h"
#include "services/Authority.h"
#include "services/MonthClosing.h"
#include "settings/CommonOptions.h"
#include "tools/clearing/ClearAll.h"
#include "tools/repair/RepairRun.h"

namespace {

using AdministratorOnly = ClearPartFixture;

// The cases are run first as two users who are not the administrator, expecting one refusal box
// each and an unchanged dump, then once as the administrator, where the same calls must succeed. A
// new store call that is the administrator's alone gets its row in the table.
TEST_F(AdministratorOnly, EveryAdministratorsStoreRefusesAnotherUserAndChangesNothing) {
    books();
    // User 01 is the one logged in for the refusals. User 02 is the target of the record change
    // and the deletion, so neither case touches the caller's own row.
    exec(
        QStringLiteral("INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'KIM', '김', 1),"
                       " ('02', 'LEE', '이', 1)"));
    // wrong stored figures a repair would put right
    exec(QStringLiteral("UPDATE invn_real SET qnt = qnt + 4"));
    // The skewed figures give the repair cases something to change: on books already right, the
    // administrator's pass could not see the dump differ.
    exec(QStringLiteral("UPDATE customer SET curn_baln_sale = curn_baln_sale + 4, curnpoint = 99"));
    ASSERT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    CommonOptions common;
    // This must come before the dump is taken, or the defaults stored by a first read would show
    // up as a change made by a refused call.
    CommonOptionState limits = common.read(1, 0);  // reading stores the missing defaults
    limits.at(CommonRow::AdminEditSale) = 1;
    limits.at(CommonRow::AdminTradeStopSet) = 1;
    RecordingSink sink;
    const QString info = QStringLiteral("info"), warn = QStringLiteral("warn");
    const QString user = userRightsText();
    const struct {
        const char* name;
        std::function<bool()> run;
        QString kind, text;
        // Set to false just for the set makings' repair: these books give it nothing to alter, so
        // its success is checked by the return value alone.
        bool changes = true;  // an administrator's call changes the books
    } cases[] = {
        {"the common settings' function limits",
         [&] {
             QSet<CommonRow> marks{CommonRow::AdminEditSale, CommonRow::AdminTradeStopSet};
             return common.apply(limits, marks, 1, nullptr, appState().loginUserCode);
         },
         warn, adminOnlyRightText()},
        {"the sales analysis' own-lines rule",
         [] { return storeChargeViewRule(ChargeViewBox::OwnLinesOnly, true, appState().loginUserCode); },
         warn, adminOnlyRightText()},
        {"a new user",
         [] {
             UserRecord r;
             r.code = QStringLiteral("07");
             r.loginid = QStringLiteral("PARK");
             r.name = QStringLiteral("박");
             return UserStore(mainDb()).save(r, {1, appState().loginUserCode}).saved;
         },
         info, user},
        {"another user's record",
         [] {
             // The loaded record is dereferenced unchecked, so user 02 must still exist here. That
             // holds because the deleting case stands later in the table and the refused passes
             // delete nobody.
             UserRecord r = *UserStore(mainDb()).load(QStringLiteral("02"));
             r.hpno = QStringLiteral("010-1234-5678");
             return UserStore(mainDb()).save(r, {2, appState().loginUserCode}).saved;
         },
         info, user},
        {"deleting a user and his menu rights",
         [] { return UserStore(mainDb()).remove(QStringLiteral("02"), appState().loginUserCode); }, info,
         user},
        {"the stock adjustment password",
         [] { return saveStockPassword(1, QStringLiteral("lock")) == StockPasswordSave::Saved; }, info,
         QStringLiteral("재고조정 암호는 관리자만 지정할 수 있습니다.")},
        {"one repair item", [&] { return repair::runItem(sink, repair::Point); }, warn,
         closingAdminOnlyText()},
        {"the set makings' repair", [&] { return repair::runSet(sink); }, warn, closingAdminOnlyText(),
         false},
        {"a repair run",
         [&] {
             QSet<int> every;
             for (int i = 0; i < repair::kItemCount; ++i) every << i;
             return repair::runPasses(sink, every);
         },
         warn, closingAdminOnlyText()},
        {"clearing old slips",
         [&] {
             clearpart::RunRequest req =
                 request(QStringLiteral("2024-03-15"), {clearpart::Orders, clearpart::Slips});
             // The refusal must therefore come from the logged-in user, not from the code in the
             // request.
             req.userCode = QStringLiteral("00");  // a caller passing the administrator's code still
             // The same date was stored before the dump was taken, so repeating it here leaves the
             // comparison with that dump valid.
             EXPECT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
             return !clearpart::runClearing(mainDb(), rptDb(), req, {}).done.isEmpty();
         },
         info, clearingAdminOnlyText()},
        {"closing a month",
         [] {
             return MonthClosing(mainDb()).closeMonths(QStringLiteral("2024-05"), QStringLiteral("2024-05"));
         },
         warn, closingAdminOnlyText()},
        {"reopening a month",
         [] { return !MonthClosing(mainDb()).reopen(QStringLiteral("202403")).isEmpty(); }, warn,
         closingAdminOnlyText()},
        {"clearing all data",
         [] {
             ClearAllChoice all;
             all.all = true;
             return clearAllData(mainDb(), all);
         },
         info, clearingAdminOnlyText()},
    };
    const QString before = dump();
    // An empty user code must not pass for the administrator either, so it is tried next to an
    // ordinary user's code.
    for (const char* code : {"01", ""}) {
        appState().loginUserCode = QLatin1String(code);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " as '" + code + "'");
            rec.clear();
            rec.answer(MsgYes);  // any question is answered Yes
            EXPECT_FALSE(c.run());
            // One entry means the refusal came at once, with no question before it, although a Yes
            // was waiting. It is an assertion because the next lines index the first entry.
            ASSERT_EQ(rec.entries.size(), 1u) << rec.lastText().toStdString();
            EXPECT_EQ(rec.entries[0].kind, c.kind);
            EXPECT_EQ(rec.entries[0].text, c.text);
            EXPECT_EQ(dump(), before);
            EXPECT_TRUE(sink.lines.isEmpty()) << sink.lines.join('\n').toStdString();
        }
    }
    // A refused clearing must not have left an archive behind either.
    EXPECT_TRUE(archives().isEmpty());

    // the administrator's calls go through, each changing the books (clearing all data last)
    appState().loginUserCode = QStringLiteral("00");
    // These calls work on the same books one after another, so the table's order matters: user 02
    // is changed before he is deleted, and clearing all data, which would take away what the
    // others need, stays last.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as the administrator");
        // Taken anew for each case, since the case before has already changed the books.
        const QString was = dump();
        rec.clear();
        for (int i = 0; i < 8; ++i) rec.answer(MsgYes);
        EXPECT_TRUE(c.run());
        if (c.changes) EXPECT_NE(dump(), was);
        // Other boxes, such as questions or results, are allowed here; just the refusal text must
        // not appear.
        for (const auto& e : rec.entries) EXPECT_NE(e.text, c.text);
    }
}

}  // namespace
