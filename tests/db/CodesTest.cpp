#include "DbFixture.h"
#include "db/Codes.h"

namespace {

using Codes = DbFixture;

void addCustomer(const QString& code, const QString& name = QStringLiteral("x")) {
    executeParams(QStringLiteral("INSERT INTO customer (code, compname) VALUES (?, ?)"), {code, name});
}

void addSale(const QString& code) {
    executeParams(QStringLiteral("INSERT INTO sale (code) VALUES (?)"), {code});
}

const QString kOutOfRange = QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.");

TEST_F(Codes, CountsAndMaximaOnEmptyAndFilledTables) {
    EXPECT_EQ(countRows(QStringLiteral("office")), 0);
    EXPECT_EQ(getMaxNumber(QStringLiteral("office"), QStringLiteral("code")), 0);
    EXPECT_EQ(getMaxText(QStringLiteral("customer"), QStringLiteral("code")), QString());
    EXPECT_EQ(getNextNumber(QStringLiteral("office"), QStringLiteral("code")), 1);
    for (int i : {3, 7, 5})
        executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (%1, 'n%1')").arg(i));
    EXPECT_EQ(countRows(QStringLiteral("office")), 3);
    EXPECT_EQ(countRows(QStringLiteral("office"), QStringLiteral("code > 4")), 2);
    EXPECT_EQ(getMaxNumber(QStringLiteral("office"), QStringLiteral("code"), QStringLiteral("code < 7")), 5);
    EXPECT_EQ(getNextNumber(QStringLiteral("office"), QStringLiteral("code")), 8);
    EXPECT_EQ(getMaxText(QStringLiteral("office"), QStringLiteral("name")), QStringLiteral("n7"));
    EXPECT_TRUE(existsNumber(QStringLiteral("office"), QStringLiteral("code"), 5));
    EXPECT_FALSE(
        existsNumber(QStringLiteral("office"), QStringLiteral("code"), 5, QStringLiteral("name = 'x'")));
    EXPECT_FALSE(existsNumber(QStringLiteral("office"), QStringLiteral("code"), 4));
    EXPECT_THROW(countRows(QStringLiteral("nowhere")), DbError);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(Codes, NumericCodeSkipsWrongLengthsAndNonNumbers) {
    EXPECT_EQ(getNextNumericCode(QStringLiteral("customer"), QStringLiteral("code"), 6),
              QStringLiteral("000001"));
    for (const char* c : {"000123", "4567", "ABC123", "99999A"}) addCustomer(QString::fromLatin1(c));
    EXPECT_EQ(getNextNumericCode(QStringLiteral("customer"), QStringLiteral("code"), 6),
              QStringLiteral("000124"));
    EXPECT_EQ(getNextNumericCode(QStringLiteral("customer"), QStringLiteral("code"), 4),
              QStringLiteral("4568"));
    addCustomer(QStringLiteral("999999"));
    EXPECT_EQ(getNextNumericCode(QStringLiteral("customer"), QStringLiteral("code"), 6),
              QStringLiteral("1000000"));
}

TEST_F(Codes, NumericCodeThroughItsWholeRange) {
    // length 3: 001 .. 999, then one digit more
    for (int i = 1; i <= 999; ++i) {
        const QString next = getNextNumericCode(QStringLiteral("customer"), QStringLiteral("code"), 3);
        ASSERT_EQ(next, QString::number(i).rightJustified(3, QLatin1Char('0')));
        addCustomer(next);
    }
    EXPECT_EQ(getNextNumericCode(QStringLiteral("customer"), QStringLiteral("code"), 3),
              QStringLiteral("1000"));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(Codes, PrefixedCodeContinuesTheTypedBeginning) {
    EXPECT_EQ(
        getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 6, QStringLiteral("AB")),
        QStringLiteral("AB0001"));
    for (const char* c : {"AB0001", "AB0007", "ab0009", "AC0050", "AB00X1"})
        addCustomer(QString::fromLatin1(c));
    // prefixes compare without case as LIKE does
    EXPECT_EQ(
        getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 6, QStringLiteral("AB")),
        QStringLiteral("AB0010"));
    EXPECT_EQ(
        getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 6, QStringLiteral("ABCDEFG")),
        QStringLiteral("ABCDEFG"));
    // wildcards and apostrophes in a prefix are plain characters
    addCustomer(QStringLiteral("A%0003"));
    addCustomer(QStringLiteral("A_0004"));
    addCustomer(QStringLiteral("O'0002"));
    EXPECT_EQ(
        getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 6, QStringLiteral("A%")),
        QStringLiteral("A%0004"));
    EXPECT_EQ(
        getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 6, QStringLiteral("A_")),
        QStringLiteral("A_0005"));
    EXPECT_EQ(
        getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 6, QStringLiteral("O'")),
        QStringLiteral("O'0003"));
    // an empty prefix takes numeric codes of the whole length
    addCustomer(QStringLiteral("000042"));
    EXPECT_EQ(getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 6, QString()),
              QStringLiteral("000043"));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(Codes, PrefixedCodeThroughItsWholeRangeThenTheBox) {
    for (int i = 1; i <= 99; ++i) {
        const QString next =
            getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 4, QStringLiteral("P1"));
        ASSERT_EQ(next, QStringLiteral("P1") + QString::number(i).rightJustified(2, QLatin1Char('0')));
        addCustomer(next);
    }
    EXPECT_EQ(
        getNextPrefixedCode(QStringLiteral("customer"), QStringLiteral("code"), 4, QStringLiteral("P1")),
        QString());
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("Zorim 판매관리"));
    EXPECT_EQ(rec.entries[0].text, kOutOfRange + QStringLiteral("(customer.code)"));
}

TEST(SlipSerial, StepsAsTheNumbersRun) {
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"0001", "2"},    {"0042", "43"},   {"9998", "9999"}, {"9999", "999A"},
                          {"999F", "99A0"}, {"99FF", "9A00"}, {"FFFE", "FFFF"}, {"FFFF", "10000"},
                          {"1A2B", "6700"}, {"27A0", "27A1"}};
    for (const auto& c : cases)
        EXPECT_EQ(nextSlipSerial(QString::fromLatin1(c.from), 4), QString::fromLatin1(c.to)) << c.from;
}

TEST_F(Codes, SlipNumbersThroughTheWholeRangeOfADay) {
    const QString day = QStringLiteral("240307");
    addSale(QStringLiteral("2403060123") + QStringLiteral("00"));  // another day does not count
    QString prev;
    int decimal = 0, hex = 0;
    Transaction t(mainDb());
    PreparedStatement ins = mainDb().prepare(QStringLiteral("INSERT INTO sale (code) VALUES (?)"));
    for (;;) {
        const QString next = getNextSlipNumber(QStringLiteral("sale"), QStringLiteral("code"), 10, day);
        if (next.isEmpty()) break;
        ASSERT_EQ(next.size(), 10);
        ASSERT_TRUE(next.startsWith(day));
        ASSERT_GT(next, prev);
        const QString serial = next.mid(6);
        bool ok = false;
        if (decimal < 9999) {
            ASSERT_EQ(serial.toInt(&ok), decimal + 1) << serial.toStdString();
            ++decimal;
        } else {
            ASSERT_EQ(serial, serial.toUpper());
            ASSERT_EQ(int(serial.toUInt(&ok, 16)), 0x999A + hex) << serial.toStdString();
            ++hex;
        }
        ins.bind(1, next + QStringLiteral("05"));  // the user's code follows the number
        ins.exec();
        prev = next;
    }
    t.commit();
    EXPECT_EQ(decimal, 9999);
    EXPECT_EQ(hex, 26214);
    EXPECT_EQ(prev, day + QStringLiteral("FFFF"));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, kOutOfRange);
    EXPECT_EQ(getNextSlipNumber(QStringLiteral("sale"), QStringLiteral("code"), 10, QStringLiteral("240308")),
              QStringLiteral("2403080001"));
}

TEST_F(Codes, ConfirmDuplicateAsksWhenTold) {
    addCustomer(QStringLiteral("000001"), QStringLiteral("O'Neil 상사"));
    const QString col = QStringLiteral("compname");
    EXPECT_FALSE(confirmDuplicate(QStringLiteral("customer"), col, QStringLiteral("없는 상호"), QString(),
                                  true, QStringLiteral("상호명")));
    EXPECT_TRUE(confirmDuplicate(QStringLiteral("customer"), col, QStringLiteral("o'neil 상사"), QString(),
                                 false, QStringLiteral("상호명")));
    EXPECT_TRUE(rec.entries.empty());
    rec.answer(MsgYes);
    EXPECT_FALSE(confirmDuplicate(QStringLiteral("customer"), col, QStringLiteral("O'Neil 상사"), QString(),
                                  true, QStringLiteral("상호명")));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("ask"));
    EXPECT_EQ(rec.entries[0].defaultAnswer, int(MsgNo));
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("동일 상호명 발견"));
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("『O'Neil 상사』는 이미 등록된 상호명입니다.\r\n\r\n그래도, 등록하시겠습니까?"));
    rec.clear();
    rec.answer(MsgNo);
    EXPECT_TRUE(confirmDuplicate(QStringLiteral("customer"), col, QStringLiteral("O'Neil 상사"), QString(),
                                 true, QStringLiteral("약칭"), QStringLiteral("보이는값")));
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("『보이는값』는 이미 등록된 약칭입니다.\r\n\r\n그래도, 등록하시겠습니까?"));
    // the extra condition leaves the own row out
    EXPECT_FALSE(confirmDuplicate(QStringLiteral("customer"), col, QStringLiteral("O'Neil 상사"),
                                  QStringLiteral("code <> '000001'"), false, QStringLiteral("상호명")));
}

}  // namespace
