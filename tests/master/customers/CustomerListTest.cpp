// The picker's list query: the kind text, the office scope, hidden customers, the chosen search
// fields and their operators, LIKE characters matched literally.
#include "CustomerFixture.h"
#include "controls/windows/PickerProtocol.h"
#include "master/customers/CustomerList.h"

namespace {
// Keeps the order of the rows, so a comparison with the result checks the sorting as well as the
// selection.
QStringList codes(const QList<CustomerListRow>& rows) {
    QStringList out;
    for (const CustomerListRow& r : rows) out << r.code;
    return out;
}
}  // namespace

// The base's OLD001 is removed, leaving seven customers that differ in side, office, sharing and
// hiding. A filter that lets one too many through shows up as an extra code.
struct CustomerListTest : CustomerTest {
    void SetUp() override {
        CustomerTest::SetUp();
        mainDb().exec(QStringLiteral("DELETE FROM customer"));
        insertCustomer("S00001", "가나상사", "가나", 0, 1, 0, "telno1 = '02-555-1234', maketype = 1");
        insertCustomer("B00001", "다라(주)", "다라", 1, 1, 0,
                       "hpno = '010-1234-5678', gcode = 5, charge = '01'");
        insertCustomer("T00001", "마바100%", "마바", 2, 1, 0, "addr1 = '서울', addr2 = '1번지'");
        insertCustomer("X00001", "사아3", "사아", 3, 1);
        insertCustomer("O00001", "자차(지점)", "자차", 1, 2);
        // Shared, so it turns up for office 1 although it belongs to office 2, unlike O00001. The
        // underscore in its alias serves the literal LIKE test.
        insertCustomer("O00002", "카타(공유)", "카_타", 1, 2, 1);
        insertCustomer("H00001", "숨김상사", "숨김", 1, 1, 0, "hidden = 1");
    }
    QStringList list(const QString& kindText, const QString& word = QString(),
                     QList<CustomerSearchField> fields = {{"c.code", "s*"}, {"c.compname", "*s*"}},
                     bool byCode = true) {
        CustomerListFilter f;
        // The second argument fills in what the kind text leaves out: side 0, no outsourcing
        // condition (-1) and office 1. An empty text thus lists S00001 and T00001.
        f.kind = parseCustomerKind(kindText, CustomerKind{0, -1, 1});
        f.word = word;
        f.fields = std::move(fields);
        f.orderByCode = byCode;
        return codes(CustomerList(mainDb()).query(f));
    }
};

TEST_F(CustomerListTest, KindOfficeAndOutsourcingFilters) {
    // The kind text holds side, outsourcing and office, separated by the character U+0000.
    const QChar z(0);
    struct Case {
        QString kind;
        QStringList expected;
    } cases[] = {
        {"", {"S00001", "T00001"}},
        {"0", {"S00001", "T00001"}},
        {"1", {"B00001", "O00002", "T00001"}},
        {"2", {"B00001", "O00002", "S00001", "T00001"}},
        {"3", {"X00001"}},
        {QStringLiteral("0") + z + "1", {"S00001"}},
        {QStringLiteral("1") + z + z + "0", {"B00001", "O00001", "O00002", "T00001"}},
        {QStringLiteral("1") + z + "0" + z + "2", {"O00001", "O00002"}},
    };
    // For example "1|0|2" asks for side 1, not outsourced, office 2: O00001 and O00002 fit, while
    // T00001 belongs to office 1 and is not shared.
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.kind).replace(z, QLatin1Char('|')).toStdString());
        // Group 5 ("서울") sorts after the unnamed default group.
        QStringList expected = c.expected;
        // removeAll returns how many it took out, so B00001 moves to the end just where it was
        // expected: B00001, O00002, T00001 becomes O00002, T00001, B00001.
        if (expected.removeAll(QStringLiteral("B00001"))) expected << QStringLiteral("B00001");
        EXPECT_EQ(list(c.kind), expected);
    }
}

TEST_F(CustomerListTest, SearchFieldsAndOperators) {
    // In the operators, s stands for the word and the asterisks for any text around it. "바1%" must
    // find nothing: read as a wildcard it would match 마바100%, which contains 바1 but not 바1%.
    struct Case {
        const char* title;
        QString word;
        QList<CustomerSearchField> fields;
        QStringList expected;
    } cases[] = {
        {"no field ticked: no text condition", "없는말", {}, {"O00002", "T00001", "B00001"}},
        {"code starts with", "B0", {{"c.code", "s*"}}, {"B00001"}},
        {"code equal is whole", "B0", {{"c.code", "="}}, {}},
        {"percent sign is literal", "바1%", {{"c.compname", "*s*"}}, {}},
        {"mobile number typed without dashes",
         "01012345678",
         {{"c.telno1,c.telno2,c.telno3,c.telno4,c.hpno", "*s"}},
         {"B00001"}},
        {"short phone word as typed", "5678", {{"c.telno1,c.hpno", "*s"}}, {"B00001"}},
        {"group name", "서울", {{"g.name", "*s*"}}, {"B00001"}},
        {"a column list that is not one is ignored",
         "B",
         {{"c.code; DROP TABLE customer", "s*"}},
         {"O00002", "T00001", "B00001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(list(QStringLiteral("1"), c.word, c.fields), c.expected);
    }
    // The percent sign found where it stands; an underscore matches only itself.
    EXPECT_EQ(list(QStringLiteral("2"), QStringLiteral("0%"), {{"c.compname", "*s"}}), QStringList{"T00001"});
    // Added after the loop, whose lists for side 1 would otherwise contain it. An underscore taken
    // as a wildcard would find 카나 besides 카_타.
    insertCustomer("K00001", "카나상사", "카나", 1, 1);
    EXPECT_EQ(list(QStringLiteral("1"), QStringLiteral("카_"), {{"c.compalias", "s*"}}),
              QStringList{"O00002"});
}

TEST_F(CustomerListTest, OrderAndOneRow) {
    // Without code order the alias decides within a group: 마바 comes before 카_타, and 다라 is last
    // because its group 5 sorts after them.
    EXPECT_EQ(list(QStringLiteral("1"), {}, {}, false), (QStringList{"T00001", "O00002", "B00001"}));
    const std::optional<CustomerListRow> row = CustomerList(mainDb()).row(QStringLiteral("B00001"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->groupName, QStringLiteral("서울"));
    EXPECT_EQ(row->chargeName, QStringLiteral("김영업"));
    EXPECT_EQ(row->compalias, QStringLiteral("다라"));
    // Asking for one row by its code also finds a hidden customer, which the list leaves out.
    EXPECT_TRUE(CustomerList(mainDb()).row(QStringLiteral("H00001")));
    EXPECT_EQ(CustomerList(mainDb()).officeNames().value(2), QStringLiteral("부산지점"));
}
