// The product and the customer import of a row with all its writes (a new class or group, prices
// of each level, opening stock or balances of every closed month), run again and again with the
// n-th statement of its transactions failing until it runs through, in each way a statement fails
// (interrupted with its transaction, refused with the transaction left open, refused from then on
// as on a full disk): after every failure the books are exactly as before, the user was told, no
// record notice went out and the log counts no row.
#include <iostream>
#include <optional>

#include "ImportFixture.h"
#include "support/FailureSampling.h"
#include "support/FaultInjector.h"
#include "support/HeardNotices.h"
#include "tools/import/CustomerImport.h"
#include "tools/import/ImportFields.h"
#include "tools/import/ProductImport.h"

using namespace dataimport;

namespace {

struct InjectedFailureImport : ImportTest {
    // Runs the pass's import with each statement failing in turn; answers its count of statements.
    int failEach(const char* name, const std::function<std::unique_ptr<ImportPass>()>& make) {
        make()->run(false);  // the check pass first, as the window runs it (it keeps option rows made)
        int statements = -1;
        BooksSnapshot start(mainDb());
        for (const auto& [mode, word] : kFailureModels) {
            start.restore();  // each way of failing from the same books
            const int n = failEach((std::string(name) + ", " + word).c_str(), make, mode);
            if (statements >= 0) EXPECT_EQ(n, statements) << word;
            statements = n;
        }
        return statements;
    }
    int failEach(const char* name, const std::function<std::unique_ptr<ImportPass>()>& make,
                 FaultInjector::Mode mode) {
        BooksSnapshot books(mainDb());
        const QString& before = books.dump();
        QStringList log;
        int runs = 0;
        std::optional<HeardNotices> notices;
        const auto pass = [&] {
            rec.clear();
            log.clear();
            notices.emplace();
            ++runs;
            std::unique_ptr<ImportPass> p = make();
            p->log = [&](const QString& line) { log << line; };
            p->run(true);
        };
        const int statements = failEachStatementInTurn(
            &mainDb(), FaultInjector::Scope::Transactions, pass,
            [&](int n, const QString& statement) {
                const std::string at =
                    std::string(name) + " #" + std::to_string(n) + " " + statement.toStdString();
                EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                const QString after = databaseDump(mainDb());
                EXPECT_TRUE(after == before) << at << "\n" << dumpDifference(before, after);
                EXPECT_FALSE(rec.texts().isEmpty()) << at;
                EXPECT_EQ(notices->heard, QStringList()) << at;
                EXPECT_TRUE(log.contains(QStringLiteral("0건의 자료를 가져오기 하였습니다.")))
                    << at << "\n"
                    << log.join('\n').toStdString();
                books.restore(after);
            },
            3000, mode);
        EXPECT_TRUE(log.contains(QStringLiteral("1건의 자료를 가져오기 하였습니다.")))
            << name << "\n"
            << log.join('\n').toStdString();
        EXPECT_NE(databaseDump(mainDb()), before) << name;
        // one notice of the batch, naming its kind of record (no code: the lists read again)
        const RecordKind kind =
            dynamic_cast<ProductImport*>(make().get()) ? RecordKind::Product : RecordKind::Customer;
        EXPECT_EQ(notices->heard, QStringList{HeardNotices::saved(kind, QString(), ChangeMode::Added)})
            << name;
        EXPECT_EQ(runs, statements + 1) << name;
        std::cout << "[ statements ] " << name << ": " << statements << " statements, " << runs << " runs\n";
        return statements;
    }
    static workbook::SheetCells sheetOf(const QStringList& row) {
        workbook::SheetCells s;
        s.cells.push_back(row);
        return s;
    }
};

TEST_F(InjectedFailureImport, EveryFailingStatementOfAProductRowLeavesTheBooksAsBefore) {
    // a new class, its prices in every office, two price levels, opening stock (the placeholder
    // class renamed first: its renaming by the first class of a sheet is the check pass's own)
    mainDb().exec(QStringLiteral("UPDATE pclass SET name = '소분류' WHERE code = '0001'"));
    const workbook::SheetCells rows = sheetOf(
        {QStringLiteral("100001"), QStringLiteral("콜라"), QStringLiteral("음료"), QStringLiteral("1000"),
         QStringLiteral("1500"), QStringLiteral("5"), QStringLiteral("1400"), QStringLiteral("1300")});
    ProductSettings s;
    s.office = 2;
    s.startRow = s.endRow = s.progressTotal = 1;
    s.columns.assign(prod::FieldCount, -1);
    s.columns[prod::Code] = 0;
    s.columns[prod::Name] = 1;
    s.columns[prod::ClassName] = 2;
    s.columns[prod::BuyPrice] = 3;
    s.columns[prod::SalePrice] = 4;
    s.columns[prod::OpeningStock] = 5;
    s.columns[prod::MultiPrice1] = 6;
    s.columns[prod::MultiPrice1 + 1] = 7;
    readDefaultClass(mainDb(), &s.defaultClassCode, &s.defaultClassPath);
    EXPECT_GT(failEach("product row", [&] { return std::make_unique<ProductImport>(mainDb(), rows, s); }),
              10);
}

TEST_F(InjectedFailureImport, EveryFailingStatementOfACustomerRowLeavesTheBooksAsBefore) {
    // a month already closed: the opening balance goes into it as well
    mainDb().exec(
        QStringLiteral("INSERT INTO customer (code, ocode, compname) VALUES ('X1', 1, '옛거래처')"));
    mainDb().exec(
        QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES"
                       " ('000000', 'X1', 0, 0), ('202401', 'X1', 0, 0)"));
    const workbook::SheetCells rows = sheetOf(
        {QStringLiteral("C9"), QStringLiteral("가나상사"), QStringLiteral("도매"), QStringLiteral("5000")});
    CustomerSettings s;
    s.office = 2;
    s.startRow = s.endRow = s.progressTotal = 1;
    s.vatType = 1;
    s.columns.assign(cust::FieldCount, -1);
    s.columns[cust::Code] = 0;
    s.columns[cust::Name] = 1;
    s.columns[cust::Group] = 2;
    s.columns[cust::OpeningBalance] = 3;
    EXPECT_GT(failEach("customer row", [&] { return std::make_unique<CustomerImport>(mainDb(), rows, s); }),
              4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE ccode = 'C9'")), 2);
}

}  // namespace
