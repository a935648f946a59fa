// Customers through the import window: sides and opening balances, groups, abbreviations,
// codes, the month bases of closed months, the person in charge and the VAT kind.
#include <QLineEdit>

#include "ImportFixture.h"
#include "controls/ucFindBox.h"
#include "tools/import/CustomerImport.h"
#include "tools/import/ImportFields.h"

using namespace dataimport;

namespace {

struct CustomerImportTest : ImportTest {
    void SetUp() override {
        ImportTest::SetUp();
        // two closed months of another customer
        mainDb().exec(QStringLiteral(
            "INSERT INTO customer (code, ocode, compname, part) VALUES ('000010', 2, '옛', 1)"));
        mainDb().exec(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES"
                           " ('000000', '000010', 0, 0), ('202601', '000010', 0, 0),"
                           " ('202602', '000010', 0, 0)"));
    }
    void chooseVat(int index) { w->cmbVATType->setCurrentIndex(index); }
    static QString row(const QString& name) {
        return scalar(QStringLiteral(
                          "SELECT code || '|' || part || '|' || cust_base_buy || '|' || cust_base_sale || '|'"
                          " || curn_baln_buy || '|' || curn_baln_sale || '|' || compalias || '|' || gcode"
                          " FROM customer WHERE compname = ?"),
                      {name})
            .toString();
    }
};

TEST(OpeningBalances, FollowTheSide) {
    const struct {
        int part;
        double amount, buy, sale;
    } cases[] = {{0, 500, 500, 0}, {1, 500, 0, 500},   {2, 30000, 0, 30000}, {2, -30000, -30000, 0},
                 {2, 0, 0, 0},     {1, -200, 0, -200}, {-1, 500, 0, 0},      {3, 500, 0, 0}};
    for (const auto& c : cases) {
        double buy = 1, sale = 1;
        openingBalances(c.part, c.amount, &buy, &sale);
        EXPECT_EQ(buy, c.buy) << c.part << " " << c.amount;
        EXPECT_EQ(sale, c.sale) << c.part << " " << c.amount;
    }
}

TEST_F(CustomerImportTest, SidesBalancesGroupsAndMonthBases) {
    load(1, {{"상호", "거래구분", "기초잔액", "그룹", "약칭명", "주소", "코드"},
             {"(주)매입상사", 0, 1000, "도매", "", "서울's 1", ""},
             {"매출마트", 1, 2000, "도매", "마트", "", ""},
             {"양쪽플러스", 2, 30000, "소매", "", "", ""},
             {"양쪽마이너스", 2, -30000, "", "", "", ""},
             {"다섯", 5, 100, "", "", "", ""},
             {"빈구분", "", 700, "", "", "", ""},
             {"", 1, 0, "", "", "", "AB12"}});
    w->cmbColumn2[cust::Alias]->setCurrentIndex(0);  // the abbreviation from the name
    chooseVat(2);
    run({MsgYes});  // customers exist
    const struct {
        const char* name;
        const char* want;
    } cases[] = {
        {"(주)매입상사", "000011|0|1000.0|0.0|1000.0|0.0|매입상사|2"},
        {"매출마트", "000012|1|0.0|2000.0|0.0|2000.0|매출마트|2"},
        {"양쪽플러스", "000013|2|0.0|30000.0|0.0|30000.0|양쪽플러스|3"},
        {"양쪽마이너스", "000014|2|-30000.0|0.0|-30000.0|0.0|양쪽마이너스|1"},
        {"다섯", "000015|2|0.0|100.0|0.0|100.0|다섯|1"},
        {"빈구분", "000016|0|700.0|0.0|700.0|0.0|빈구분|1"},
        {"", "AB12|1|0.0|0.0|0.0|0.0||1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row(QString::fromUtf8(c.name)), QString::fromUtf8(c.want)) << c.name;
    EXPECT_EQ(scalar(QStringLiteral("SELECT addr1 FROM customer WHERE code = '000011'")).toString(),
              QStringLiteral("서울's 1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM custgroup")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE taxmode = 2 AND ocode = 2")), 7);
    // the opening month and the two closed months, with the same amounts
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(yyyymm || ':' || baln_buy || ':' || baln_sale, ',') FROM"
                              " (SELECT * FROM cust_base WHERE ccode = '000014' ORDER BY yyyymm)"))
            .toString(),
        QStringLiteral("000000:-30000.0:0.0,202601:-30000.0:0.0,202602:-30000.0:0.0"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE ccode <> '000010'")), 21);
    EXPECT_TRUE(log().contains(QStringLiteral("7건의 자료를 가져오기 하였습니다.")));
    for (int r = 1; r <= 7; ++r) EXPECT_TRUE(bold(r)) << r;
}

TEST_F(CustomerImportTest, DuplicateCodesAreSkippedAndALongCodeStops) {
    load(1, {{"상호", "코드", "그룹", "대표자"},
             {"첫째", "A1", "", "김"},
             {"둘째", "A1", "건너뛴그룹", "이"},
             {"셋째", "000010", "", QString(11, QChar(0xAC00))},
             {"넷째", "가나다라", "", ""},
             {"다섯째", "A5", "", ""}});
    chooseVat(0);
    run({MsgYes, MsgYes});  // the check found the long 대표자 and the code; customers exist
    const QString stop = QStringLiteral("4행의 코드 길이가 너무 길어 가져오기 작업이 중단됩니다.(최대 6자)");
    EXPECT_EQ(log().count(stop), 2);
    EXPECT_EQ(log().count(QStringLiteral(
                  "3행의 대표자 길이가 너무 깁니다.(최대 20자) 길이만큼 자동으로 짤립니다. -> ")),
              2);
    EXPECT_TRUE(log().contains(QStringLiteral("존재하는 거래처코드 입니다. 코드:A1")));
    EXPECT_TRUE(log().contains(QStringLiteral("존재하는 거래처코드 입니다. 코드:000010")));
    EXPECT_TRUE(log().contains(QStringLiteral("1건의 자료를 가져오기 하였습니다.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT compname FROM customer WHERE code = 'A1'")).toString(),
              QStringLiteral("첫째"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT compname FROM customer WHERE code = '000010'")).toString(),
              QStringLiteral("옛"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = 'A5'")), 0);
    // a group named only in a skipped row is still made
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM custgroup WHERE name = '건너뛴그룹'")), 1);
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(2) || bold(3));
}

TEST_F(CustomerImportTest, NoAnswerToExistingCustomersWritesNothing) {
    load(1, {{"상호"}, {"새거래처"}});
    chooseVat(1);
    w->fbUser->setText(QStringLiteral("관리자"));
    w->fbUser->setCode(QStringLiteral("00"));
    run({MsgNo});
    EXPECT_TRUE(shown(
        QStringLiteral("이미 거래처가 입력되어 있습니다.\r\n\r\n동일한 거래처가 중복생성 될 수 있습니다."
                       "\r\n\r\n그래도, 가져오기 하시겠습니까?")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer")), 1);
    EXPECT_FALSE(log().contains(QStringLiteral("건의 자료를 가져오기 하였습니다.")));
    run({MsgYes});
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT charge || '/' || taxmode FROM customer WHERE compname = '새거래처'"))
            .toString(),
        QStringLiteral("00/1"));
}

}  // namespace
