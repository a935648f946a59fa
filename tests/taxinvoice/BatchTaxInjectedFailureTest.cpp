// The batch issue of a row's tax invoice (its customer looked up, its code and numbers drawn, the
// head and the line written), run again and again with the n-th statement of its transaction
// failing until it runs through: after every failure the books are exactly as before and the log
// names the row.
#include <gtest/gtest.h>

#include <iostream>

#include "BatchTaxSheets.h"
#include "TaxFixture.h"
#include "support/FaultInjector.h"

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
    BooksSnapshot books(mainDb());
    const QString& before = books.dump();
    ImportRun last;
    int runs = 0;
    const int statements = failEachStatementInTurn(
        &mainDb(), FaultInjector::Scope::Transactions,
        [&] {
            ++runs;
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
            books.restore();
        });
    ASSERT_TRUE(last.ok) << last.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(last.imported, QList<int>{1});
    EXPECT_EQ(directInvoices(), 1);
    EXPECT_GT(statements, 4);
    EXPECT_EQ(runs, statements + 1);
    std::cout << "[ statements ] batch tax row: " << statements << " statements, " << runs << " runs\n";
}

}  // namespace
