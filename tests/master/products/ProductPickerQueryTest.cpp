// The picker's list query against a real database: filters, stock parts and the search.
#include "PickerFixture.h"
#include "master/products/ProductPickerQuery.h"

namespace {

// run reads options at the moment of the call, so a test can change a switch between two runs and
// compare the results.
struct QueryTest : PickerTest {
    ProductPickerOptions options;
    void SetUp() override {
        PickerTest::SetUp();
        options.office = 1;
    }
    // Builds a new query each time, because the filter and options go in through the constructor.
    Recordset run(const ProductPickerFilter& f) { return ProductPickerQuery(f, options).run(mainDb()); }
    QStringList codes(const ProductPickerFilter& f) {
        const Recordset rs = run(f);
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) out << rs.text(r, QStringLiteral("code"));
        return out;
    }
    // Sorting by code fixes the row order, so tests can compare whole lists and address rows by
    // number.
    static ProductPickerFilter byCode() {
        ProductPickerFilter f;
        f.orderByCode = true;
        return f;
    }
};

TEST_F(QueryTest, FilterMatrix) {
    struct Case {
        const char* what;
        // Takes both the filter and the options, as some conditions work only when a field of each
        // is set.
        std::function<void(ProductPickerFilter&, ProductPickerOptions&)> set;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"nothing set: every visible product of the office",
         [](auto&, auto&) {},
         {"P00001", "P00002", "P00003", "P00004"}},
        {"class", [](auto& f, auto&) { f.classCode = "A002"; }, {"P00003"}},
        {"class ignored with all classes",
         [](auto& f, auto&) {
             // This class alone gives only P00003; allClasses overrides it.
             f.classCode = "A002";
             f.allClasses = true;
         },
         {"P00001", "P00002", "P00003", "P00004"}},
        {"main supplier",
         [](auto& f, auto&) {
             f.customer = "C001";
             f.mainSupplierOnly = true;
         },
         {"P00001", "P00003"}},
        {"assigned products, sales side",
         [](auto& f, auto&) {
             f.customer = "C001";
             // Side 1 is sales and 0 is purchase. The next case differs only in the side and finds
             // nothing, so assignments count for one side.
             f.side = 1;
             f.assignedProductsOnly = true;
         },
         {"P00003"}},
        {"assigned products, purchase side",
         [](auto& f, auto&) {
             f.customer = "C001";
             f.side = 0;
             f.assignedProductsOnly = true;
         },
         {}},
        {"assigned classes",
         [](auto& f, auto&) {
             f.customer = "C001";
             f.side = 1;
             f.assignedClassesOnly = true;
         },
         {"P00003"}},
        {"traded, switch on: each traded product once",
         [](auto& f, auto& o) {
             // P00001 was sold to this customer twice, yet must be listed once.
             f.customer = "C001";
             f.side = 1;
             f.traded = true;
             o.searchTradedProducts = true;
         },
         {"P00001", "P00003"}},
        {"traded, switch off",
         [](auto& f, auto&) {
             f.customer = "C001";
             f.side = 1;
             // Without searchTradedProducts in the options, traded has no effect and the full list
             // comes back.
             f.traded = true;
         },
         {"P00001", "P00002", "P00003", "P00004"}},
        {"traded purchase side reads buy lines",
         [](auto& f, auto& o) {
             f.customer = "C001";
             f.side = 0;
             f.traded = true;
             o.searchTradedProducts = true;
         },
         {}},
        {"traded without a customer does not empty the list",
         [](auto& f, auto& o) {
             // With no customer there is nothing to compare the lines with, so the condition is
             // dropped instead of matching no product.
             f.side = 1;
             f.traded = true;
             o.searchTradedProducts = true;
         },
         {"P00001", "P00002", "P00003", "P00004"}},
        {"sets left out without set mode",
         [](auto&, auto& o) { o.useSetGoods = true; },
         {"P00001", "P00002", "P00003"}},
        {"set mode lists sets",
         [](auto& f, auto& o) {
             // P00004 is the set. useSetGoods alone hides it, setMode brings it back beside the
             // others, and setOnly leaves nothing else.
             o.useSetGoods = true;
             f.setMode = true;
         },
         {"P00001", "P00002", "P00003", "P00004"}},
        {"sets only",
         [](auto& f, auto& o) {
             o.useSetGoods = true;
             f.setMode = true;
             f.setOnly = true;
         },
         {"P00004"}},
        {"row limit", [](auto& f, auto&) { f.rowLimit = 2; }, {"P00001", "P00002"}},
        {"year digit of the management code (book trade)",
         [](auto& f, auto& o) {
             // K fits the management codes of all four products and 4 fits none, so the pair shows
             // that the digit is really compared.
             o.businessType = 3;
             f.yearDigit = "K";
         },
         {"P00001", "P00002", "P00003", "P00004"}},
        {"year digit matching nothing",
         [](auto& f, auto& o) {
             o.businessType = 3;
             f.yearDigit = "4";
         },
         {}},
        {"spec field", [](auto& f, auto&) { f.spec = "M10"; }, {"P00001", "P00003"}},
        {"name field", [](auto& f, auto&) { f.name = "너트"; }, {"P00003"}},
        {"storage place with a quote", [](auto& f, auto&) { f.loadPlace = "A'1"; }, {}},
        {"storage place",
         [](auto& f, auto&) { f.loadPlace = "A-1"; },
         {"P00001", "P00002", "P00003", "P00004"}},
    };
    for (const Case& c : cases) {
        ProductPickerFilter f = byCode();
        // Starts each case from default options, so no switch carries over from the case before;
        // the office chosen in SetUp is reset too.
        options = ProductPickerOptions();
        c.set(f, options);
        EXPECT_EQ(codes(f), c.expected) << c.what;
    }
}

TEST_F(QueryTest, ProductsPerPersonInChargeOnlyForOtherUsersOfTheMainOffice) {
    // P00002 alone gets user 01 in charge, so this user sees one product, while user 00 is exempt
    // and sees all four.
    mainDb().exec(QStringLiteral("UPDATE product_d SET salecharge = '01' WHERE pcode = 'P00002'"));
    options.businessType = 8;
    options.loginUserCode = QStringLiteral("01");
    EXPECT_EQ(codes(byCode()), QStringList{"P00002"});
    options.loginUserCode = QStringLiteral("00");
    EXPECT_EQ(codes(byCode()).size(), 4);
}

TEST_F(QueryTest, CombinedSearchUsesTheFieldsAndTheirOperators) {
    ProductPickerFilter f = byCode();
    // The word begins every code but is in no name, so four hits show that the fields are joined
    // with OR.
    f.searchWord = QStringLiteral("P0000");
    f.searchFields = {{"p.code", "s*"}, {"p.name", "*s*"}};
    EXPECT_EQ(codes(f).size(), 4);
    f.searchWord = QStringLiteral("볼트");
    EXPECT_EQ(codes(f), (QStringList{"P00001", "P00002", "P00004"}));
    // Only 볼트세트 (P00004) begins with the word; in the other two names it stands at the end.
    f.searchFields = {{"p.name", "s*"}};
    EXPECT_EQ(codes(f), QStringList{"P00004"});
    f.searchWord = QStringLiteral("880003");
    f.searchFields = {{"bcode", "="}};
    EXPECT_EQ(codes(f), QStringList{"P00003"});
    // LIKE wildcards in the word match only themselves.
    f.searchWord = QStringLiteral("%");
    // As a wildcard, % would match all four names here.
    f.searchFields = {{"p.name", "*s*"}};
    EXPECT_TRUE(codes(f).isEmpty());
    // Nothing ticked: no search condition.
    f.searchFields.clear();
    // The word is still set, but without fields to look in it adds no condition.
    EXPECT_EQ(codes(f).size(), 4);
}

TEST_F(QueryTest, StockOfTheSearchStorehouseAndProductsWithoutAStockRow) {
    ProductPickerFilter f = byCode();
    // Choosing a storehouse drops products that have no stock row there, instead of showing them
    // with 0.
    f.storehouse = 2;
    Recordset rs = run(f);
    ASSERT_EQ(rs.rowCount(), 1) << "only P00001 has a row in storehouse 2 of office 1";
    EXPECT_EQ(rs.text(0, "code"), "P00001");
    EXPECT_EQ(rs.toDouble(0, "curqnt"), 3);

    f.storehouse = 1;
    rs = run(f);
    ASSERT_EQ(rs.rowCount(), 4);
    EXPECT_EQ(rs.toDouble(0, "curqnt"), 25);

    options.shareOfficeStock = true;
    rs = run(f);
    // 125 is the 25 of office 1 plus 100 held in the same storehouse by other offices.
    EXPECT_EQ(rs.toDouble(0, "curqnt"), 125) << "shared stock sums the storehouse over the offices";
    f.storehouse = 2;
    // P00003 has no row in storehouse 2 of office 1, but shared stock also counts the rows of
    // other offices, so it appears now.
    EXPECT_EQ(codes(f), (QStringList{"P00001", "P00003"}));
}

TEST_F(QueryTest, SharedStockWithTheTradedFilterIsNotMultipliedByTheLines) {
    options.shareOfficeStock = true;
    options.searchTradedProducts = true;
    ProductPickerFilter f = byCode();
    f.storehouse = 1;
    f.customer = QStringLiteral("C001");
    f.side = 1;
    f.traded = true;
    const Recordset rs = run(f);
    ASSERT_EQ(rs.rowCount(), 2);
    // If the two sales lines were joined in before summing, each stock row would count twice and
    // give 250.
    EXPECT_EQ(rs.toDouble(0, "curqnt"), 125) << "P00001 sold twice to C001";
}

TEST_F(QueryTest, StockPerStorehouseColumns) {
    ProductPickerFilter f = byCode();
    f.stockPerStorehouse = true;
    // The list of storehouses decides which stock columns the query builds, so it must be read
    // before the run.
    f.storehouses = ProductPickerQuery::readStorehouses(mainDb());
    ASSERT_EQ(f.storehouses.size(), 2);
    EXPECT_EQ(f.storehouses[1].name, "제2창고");
    const Recordset rs = run(f);
    ASSERT_EQ(rs.rowCount(), 4);
    EXPECT_EQ(rs.toDouble(0, ProductPickerQuery::stockField(1)), 25);
    EXPECT_EQ(rs.toDouble(0, ProductPickerQuery::stockField(2)), 3);
    // The total adds up the storehouse columns: 25 + 3.
    EXPECT_EQ(rs.toDouble(0, "curqnt"), 28);
    // Row 1 is P00002, which has no stock row in storehouse 2. In this mode it stays in the list
    // and reads 0.
    EXPECT_EQ(rs.toDouble(1, ProductPickerQuery::stockField(2)), 0);
}

TEST_F(QueryTest, ColumnsOfTheOfficeAndTheMemoCut) {
    // The memo is longer than the cut and uses a letter of three bytes in UTF-8, so the 200
    // expected below are characters and not bytes.
    mainDb().exec(QStringLiteral("UPDATE product_m SET bigo = ? WHERE code = 'P00001'"),
                  {QString(250, QChar(u'가'))});
    options.office = 2;
    const Recordset rs = run(byCode());
    // Price and storage place come from the row of office 2; office 1 has A-1 as its place.
    EXPECT_EQ(rs.toDouble(0, "saleprice"), 1250);
    EXPECT_EQ(rs.text(0, "loadplace"), "A-2");
    EXPECT_EQ(rs.text(0, "bigo").size(), 200);
    EXPECT_EQ(rs.text(0, "cname"), "볼트류");
}

TEST_F(QueryTest, EveryValueIsBound) {
    ProductPickerFilter f = byCode();
    f.customer = QStringLiteral("C'1");
    // Needed for the customer to take part in the query at all; without a condition that uses it,
    // C'1 would go untested.
    f.mainSupplierOnly = true;
    f.classCode = QStringLiteral("A'1");
    f.spec = f.name = f.memo = f.loadPlace = f.searchWord = QStringLiteral("x'y");
    // One field for each operator, so both the pattern and the exact comparison are built with the
    // quoted word.
    f.searchFields = {{"p.code", "s*"}, {"bcode", "="}};
    const ProductPickerQuery q(f, options);
    for (const char* v : {"x'y", "C'1", "A'1"}) EXPECT_FALSE(q.sql().contains(QString::fromUtf8(v))) << v;
    // Running it also proves that the statement parses and that its placeholders and bound values
    // fit together.
    EXPECT_NO_THROW(q.run(mainDb()));
}

}  // namespace
