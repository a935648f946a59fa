// The product list query and its counts.
#include "ProductListFixture.h"
#include "db/Connection.h"
#include "master/products/ProductList.h"

namespace {

// Class 0003 holds two visible products and a hidden one, class 0007 a single product, so class,
// hidden state and search can each change the result separately.
struct ProductListTest : ProdListTest {
    void SetUp() override {
        ProdListTest::SetUp();
        addProduct(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"), 0, 0, 0,
                   QStringLiteral("1.5L"));
        addProduct(QStringLiteral("P00002"), QStringLiteral("콜라"), QStringLiteral("0003"));
        addProduct(QStringLiteral("P00003"), QStringLiteral("숨은 콜라"), QStringLiteral("0003"), 0, 0, 1);
        // The name holds an SQL quote and a LIKE wildcard for the search cases.
        addProduct(QStringLiteral("P00004"), QStringLiteral("연필's 50%"), QStringLiteral("0007"));
        Connection& db = mainDb();
        // The barcode sits in the fourth column only, so a search that read just bcode would miss
        // it.
        db.exec(QStringLiteral(
            "UPDATE product_m SET bcode4 = '8801234', code2 = '5A-1', bigo = '여름' WHERE code = "
            "'P00002'"));
        // No office is named, so P00001 has user 01 in charge in both offices.
        db.exec(QStringLiteral("UPDATE product_d SET salecharge = '01' WHERE pcode = 'P00001'"));
    }
    static QStringList codes(const Recordset& rs) {
        QStringList l;
        for (int i = 0; i < rs.rowCount(); ++i) l << rs.text(i, "code");
        return l;
    }
    static ProductListFilter cls(const char* c) {
        ProductListFilter f;
        f.classCode = QString::fromLatin1(c);
        return f;
    }
};

TEST_F(ProductListTest, FiltersOfTheList) {
    struct Case {
        const char* what;
        ProductListFilter f;
        QStringList expected;
    };
    std::vector<Case> cases;
    cases.push_back({"class by name", cls("0003"), {"P00001", "P00002"}});
    {
        ProductListFilter f = cls("0003");
        // orderBy 0 sorts by code. By name, 숨은 콜라 (P00003) would come before 콜라 (P00002).
        f.orderBy = 0;
        f.showHidden = true;
        cases.push_back({"hidden shown, by code", f, {"P00001", "P00002", "P00003"}});
    }
    // An empty class code lists nothing unless allClasses is set.
    cases.push_back({"no class, nothing", cls(""), {}});
    {
        ProductListFilter f;
        f.allClasses = true;
        f.orderBy = 0;
        cases.push_back({"all classes", f, {"P00001", "P00002", "P00004"}});
    }
    {
        ProductListFilter f;
        f.allClasses = true;
        // The columns are alternatives: a hit in one of the six is enough.
        f.findColumns = QStringLiteral("bcode,bcode2,bcode3,bcode4,bcode5,bcode6");
        f.findText = QStringLiteral("8801234");
        f.findMode = QStringLiteral("=  : 검색어와 일치");
        cases.push_back({"any of six barcodes", f, {"P00002"}});
    }
    {
        ProductListFilter f;
        f.allClasses = true;
        f.findColumns = QStringLiteral("p.name");
        f.findText = QStringLiteral("'s 50%");
        f.findMode = QStringLiteral("*s*: 검색어를 포함");
        cases.push_back({"apostrophe and percent literally", f, {"P00004"}});
    }
    {
        ProductListFilter f;
        f.allClasses = true;
        f.findColumns = QStringLiteral("p.name");
        // Taken as a wildcard, % would match every name. Taken literally it matches none, since
        // P00004 has it at the end and not at the start.
        f.findText = QStringLiteral("%");
        f.findMode = QStringLiteral("s* : 검색어로 시작");
        cases.push_back({"a wildcard is no wildcard", f, {}});
    }
    {
        ProductListFilter f = cls("0003");
        // Matches inside the text: .5 is found in 1.5L.
        f.normPattern = QStringLiteral(".5");
        cases.push_back({"size box", f, {"P00001"}});
    }
    {
        ProductListFilter f = cls("0003");
        f.bigoPattern = QStringLiteral("여");
        cases.push_back({"memo box", f, {"P00002"}});
    }
    {
        ProductListFilter f = cls("0003");
        f.businessType = 8;
        f.loginUserCode = QStringLiteral("01");
        // push_back stores a copy of f, so changing it afterwards for the next case leaves this
        // one as it is.
        cases.push_back({"user in charge", f, {"P00001"}});
        f.loginUserCode = QStringLiteral("00");
        cases.push_back({"administrator sees all", f, {"P00001", "P00002"}});
        // Back to user 01, since user 00 would see both products in any office and the case would
        // prove nothing about office 2.
        f.loginUserCode = QStringLiteral("01");
        f.office = 2;
        cases.push_back({"other office, no charge filter", f, {"P00001", "P00002"}});
    }
    {
        ProductListFilter f = cls("0003");
        f.businessType = 3;
        // The digit is compared with the management code: P00002 has 5A-1, while that of P00001 is
        // empty.
        f.yearDigit = QStringLiteral("5");
        cases.push_back({"book trade year", f, {"P00002"}});
    }
    {
        ProductListFilter f;
        f.allClasses = true;
        f.rowLimit = 2;
        // The limit applies after sorting by name: 사이다, 연필's 50%, 콜라. By code, the second row
        // would be P00002.
        cases.push_back({"row limit", f, {"P00001", "P00004"}});
    }
    for (const Case& c : cases) EXPECT_EQ(codes(ProductList(mainDb()).query(c.f)), c.expected) << c.what;
}

TEST_F(ProductListTest, RowsCarryTheOfficeData) {
    // Only office 2 gets these prices; office 1 keeps the zeros from addProduct, so a row read
    // from the wrong office would show.
    mainDb().exec(
        QStringLiteral("UPDATE product_d SET saleprice = 900, buyprice = 600 WHERE pcode = 'P00002' AND "
                       "ocode = 2"));
    ProductListFilter f = cls("0003");
    f.office = 2;
    const Recordset rs = ProductList(mainDb()).query(f);
    ASSERT_EQ(rs.rowCount(), 2);
    // Row 1 is the second row, as 콜라 sorts after 사이다.
    EXPECT_EQ(rs.text(1, "code"), QStringLiteral("P00002"));
    EXPECT_EQ(rs.toDouble(1, "saleprice"), 900);
    EXPECT_EQ(rs.toDouble(1, "buyprice"), 600);
    EXPECT_EQ(rs.text(1, "cname"), QStringLiteral("음료"));
}

TEST_F(ProductListTest, CountsLeaveOutTheFreeTextProduct) {
    ProductList l(mainDb());
    // Of the four products added one is hidden, which gives 3 and 4. Class 0003 has two visible
    // and one hidden, which gives 2 and 3.
    EXPECT_EQ(l.count(false), 3);
    EXPECT_EQ(l.count(true), 4);
    EXPECT_EQ(l.count(false, QStringLiteral("0003")), 2);
    EXPECT_EQ(l.count(true, QStringLiteral("0003")), 3);
}

}  // namespace
