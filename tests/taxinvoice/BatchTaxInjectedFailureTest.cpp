// The batch issue of a row's tax invoice (its customer looked up, its code and numbers drawn, the
// head and the line written), run again and again with the n-th statement of its transaction
// failing until it runs through, in each way a statement fails (interrupted with its transaction,
// refused with the transaction left open, refused from then on as on a full disk): after every
// failure the books are exactly as before, no record notice went out and the log names the row.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "BatchTaxSheets.h"
#include "TaxFixture.h"
#include "support/FailureSampling.h"
#include "support/FaultInjector.h"
#include "support/HeardNotices.h"

using namespace batchtax;

namespace {

using BatchTaxInjectedFailure = TaxTest;

TEST_F(BatchTaxInjectedFailure, EveryFailingStatementOfARowLeavesTheBooksAsBefore) {
    const Sheet s = roundTrip(folder.path(QStringLiteral("one.xlsx")), writeXlsxWorkbook,
                              {{"발행일자", "거래처", "상품코드", "수량", "공급가액", "부가세"},
                               {QDate(2026, 6, 1), "C00002", "P00001", 3, 3000, 300}});
    Settings st;
    st.columns = autoMap(s.headers);
    st.customerFromSheet = true;
    st.customerKey = CustomerKey::Code;
    BooksSnapshot start(mainDb());
    int previous = -1;
    for (const auto& [mode, word] : kFailureModels) {
        SCOPED_TRACE(word);
        start.restore();
        BooksSnapshot books(mainDb());
        const QString& before = books.dump();
        ImportRun last;
        int runs = 0;
        std::optional<HeardNotices> notices;
        const int statements = failEachStatementInTurn(
            &mainDb(), FaultInjector::Scope::Transactions,
            [&] {
                ++runs;
                notices.emplace();
                last = runImport(s.data, st, false);
            },
            [&](int n, const QString& statement) {
                const std::string at = "#" + std::to_string(n) + " " + statement.toStdString();
                EXPECT_FALSE(last.ok) << at;
                EXPECT_TRUE(last.imported.isEmpty()) << at;
                EXPECT_TRUE(last.jobLines.isEmpty()) << at;
                EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                const QString after = databaseDump(mainDb());
                EXPECT_TRUE(after == before) << at << "\n" << dumpDifference(before, after);
                EXPECT_TRUE(last.log.value(0).startsWith(QStringLiteral("Row:1 전표저장중 오류발생")))
                    << at << " " << last.log.join(QLatin1Char('\n')).toStdString();
                EXPECT_EQ(notices->heard, QStringList()) << at;
                books.restore(after);
            },
            3000, mode);
        ASSERT_TRUE(last.ok) << last.log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(last.imported, QList<int>{1});
        EXPECT_EQ(directInvoices(), 1);
        EXPECT_GT(statements, 4);
        EXPECT_EQ(runs, statements + 1);
        // the batch's one notice of its invoices, as the lists hear of it (no code: they read again)
        EXPECT_EQ(notices->heard,
                  QStringList{HeardNotices::saved(RecordKind::TaxInvoice, QString(), ChangeMode::Added)});
        if (previous >= 0) EXPECT_EQ(statements, previous);
        previous = statements;
        std::cout << "[ statements ] batch tax row, " << word << ": " << statements << " statements, " << runs
                  << " runs\n";
    }
}

}  // namespace
