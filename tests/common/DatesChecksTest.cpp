#include <gtest/gtest.h>

#include "common/Checks.h"
#include "common/CodeLists.h"
#include "common/Dates.h"
#include "common/Settings.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
QString q(const char16_t* s) { return QString::fromUtf16(s); }

TEST(Dates, ShortFormsAroundMonthEnds) {
    RecordingPresenter rec;
    struct Case {
        QDate today;
        const char* typed;
        const char* result;  // nullptr: refused
    } cases[] = {
        {QDate(2024, 3, 2), "5", "2024-03-05"},
        {QDate(2024, 3, 2), "28", "2024-02-28"},
        {QDate(2024, 3, 2), "24", "2024-03-24"},
        {QDate(2024, 3, 2), "31", nullptr},       // 2024-02-31
        {QDate(2024, 3, 5), "29", "2024-02-29"},  // leap year, still within the first five days
        {QDate(2023, 3, 5), "29", nullptr},
        {QDate(2024, 3, 6), "29", "2024-03-29"},
        {QDate(2024, 1, 3), "27", "2023-12-27"},
        {QDate(2024, 3, 10), "28", "2024-03-28"},
        {QDate(2024, 3, 10), "101", "2024-01-01"},
        {QDate(2024, 3, 10), "1001", "2024-10-01"},
        {QDate(2024, 3, 10), "0101", "2024-01-01"},
        {QDate(2024, 3, 10), "1231", "2024-12-31"},
        {QDate(2024, 3, 10), "0230", nullptr},
        {QDate(2024, 3, 10), "040101", "2004-01-01"},
        {QDate(2024, 3, 10), "990228", "2099-02-28"},
        {QDate(2024, 3, 10), "20040101", "2004-01-01"},
        {QDate(2024, 3, 10), "20040229", "2004-02-29"},
        {QDate(2024, 3, 10), "21000229", nullptr},  // 2100 is not a leap year
        {QDate(2024, 3, 10), "2004-1-01", "2004-01-01"},
        {QDate(2024, 3, 10), "2004-01-01", "2004-01-01"},
        {QDate(2024, 3, 10), "2004-13-01", nullptr},
        {QDate(2024, 3, 10), "", nullptr},
        {QDate(2024, 3, 10), "ab", nullptr},
    };
    for (const Case& c : cases) {
        rec.clear();
        QString text = QString::fromLatin1(c.typed);
        const bool ok = myFormatDate(text, c.today);
        if (c.result) {
            EXPECT_TRUE(ok) << c.typed;
            EXPECT_EQ(text, QString::fromLatin1(c.result)) << c.typed;
            EXPECT_TRUE(rec.entries.empty());
        } else {
            EXPECT_FALSE(ok) << c.typed;
            EXPECT_EQ(text, QString::fromLatin1(c.typed));
            ASSERT_EQ(rec.entries.size(), 1u) << c.typed;
            EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
            EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("[") + QString::fromLatin1(c.typed) +
                                                       q(u"]는 날짜형식이 아닙니다.             \r\n\r\n")));
        }
    }
    EXPECT_TRUE(rec.lastText().endsWith(q(u"   * 101 (※10월1일은 1001)\r\n   * 1 (당월의 일자지정시)")));
}

TEST(Dates, MonthEndsWeekdaysAndStamps) {
    TestFolder tf;
    EXPECT_EQ(monthEndDateText(QStringLiteral("2024"), QStringLiteral("2")), QStringLiteral("2024-02-29"));
    EXPECT_EQ(monthEndDateText(QStringLiteral("2023"), QStringLiteral("2")), QStringLiteral("2023-02-28"));
    EXPECT_EQ(monthEndDateText(QStringLiteral("2023"), QStringLiteral("12")), QStringLiteral("2023-12-31"));
    EXPECT_EQ(monthEndDateText(QStringLiteral("2024"), QStringLiteral("4")), QStringLiteral("2024-04-30"));
    EXPECT_EQ(getWeekdayName(QDate(2024, 3, 10), false), q(u"일요일"));
    EXPECT_EQ(getWeekdayName(QDate(2024, 3, 16), true), q(u"토"));

    appState().loginOffice = 1;
    saveStampImagePath(2, QStringLiteral("/a/seal1.bmp"));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), q(u"세금계산서_공급자도장경로")),
              QStringLiteral("/a/seal1.bmp"));
    appState().loginOffice = 3;
    EXPECT_EQ(getStampImagePath(2), QString());
    saveStampImagePath(2, QStringLiteral("/a/seal3.bmp"));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), q(u"세금계산서_공급자도장경로_3")),
              QStringLiteral("/a/seal3.bmp"));
    EXPECT_EQ(getStampImagePath(2), QStringLiteral("/a/seal3.bmp"));
    EXPECT_EQ(getStampImagePath(5), QString());

    appState().loginUserCode = QStringLiteral("00");
    EXPECT_TRUE(isAdminUser());
    appState().loginUserCode = QStringLiteral("01");
    EXPECT_FALSE(isAdminUser());
}

TEST(Checks, RegistrationNumbers) {
    struct Case {
        const char* text;
        bool valid;
    } resident[] =
        {
            {"8001011000061", true},  // weighted sum a multiple of 11: check digit 1
            {"8001011000040", true},  // sum leaves 1: check digit 0
            {" 800101-1000061 ", true}, {"8001011000062", false},
            {"800101100006", false},    // 12 digits
            {"80010110000611", false},  // 14 digits
            {"80010110000a1", false},   {"", false},
        },
      business[] = {
          {"1234567891", true},  // d9 = 9: 45 adds 4 + 5
          {"123-45-67891", true}, {"2208119174", true},   {"1234567890", false},
          {"123456789", false},   {"12345678911", false},
      };
    for (const Case& c : resident) EXPECT_EQ(idNoCheck(QString::fromLatin1(c.text)), c.valid) << c.text;
    for (const Case& c : business) EXPECT_EQ(checkBizNo(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(Checks, PhoneNumbers) {
    struct Case {
        const char* text;
        const char* formatted;
        const char* local;  // nullptr: not set
    } cases[] = {
        {"0212345678", "02-1234-5678", "1234-5678"},
        {"021234567", "02-123-4567", "123-4567"},
        {"01012345678", "010-1234-5678", "1234-5678"},
        {"0311234567", "031-123-4567", "123-4567"},
        {"12345678", "1234-5678", "1234-5678"},
        {"0123-4567", "0123-4567", "0123-4567"},
        {"(02) 1234-5678", "02-1234-5678", "1234-5678"},
        {"12345", "12345", nullptr},
        {"abcdef", "", nullptr},
        {"021234", "02--1234", "-1234"},
    };
    for (const Case& c : cases) {
        QString local = QStringLiteral("unset");
        EXPECT_EQ(formatPhoneNumber(QString::fromLatin1(c.text), &local), QString::fromLatin1(c.formatted))
            << c.text;
        EXPECT_EQ(local, c.local ? QString::fromLatin1(c.local) : QStringLiteral("unset")) << c.text;
    }
}

TEST(Checks, EmailAndEan) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"kim@example.co.kr", true},
        {"  kim@example.com  ", true},
        {"kim@example.", false},
        {"kim@.example.com", false},
        {"@example.com", false},
        {"kim.example.com", false},
        {"kim@example", false},
        {"kim lee@example.com", false},
        {"kim;@example.com", false},
        {"kim&@example.com", false},
        {"", false},
        {"a@b@c.d", true},
    };
    for (const Case& c : cases) EXPECT_EQ(isEmailAddress(QString::fromLatin1(c.text)), c.ok) << c.text;
    EXPECT_EQ(appendEanCheckDigit(QStringLiteral("400638133393")), QStringLiteral("4006381333931"));
    EXPECT_EQ(appendEanCheckDigit(QStringLiteral("880123456789")), QStringLiteral("8801234567893"));
    EXPECT_EQ(appendEanCheckDigit(QStringLiteral("000000000000")), QStringLiteral("0000000000000"));
    EXPECT_EQ(appendEanCheckDigit(QStringLiteral("4006381333931")), QStringLiteral("4006381333931"));
}

TEST(CodeLists, CaptionsAndCodes) {
    EXPECT_EQ(payKindText(1), q(u"현금"));
    EXPECT_EQ(payKindText(7), q(u"상계"));
    EXPECT_EQ(payKindText(0), QString());
    EXPECT_EQ(payKindText(8), QString());
    EXPECT_EQ(freightPayKindText(2), q(u"착불"));
    EXPECT_EQ(freightPayKindCode(q(u"선불")), 1);
    EXPECT_EQ(freightPayKindCode(q(u"선불 ")), 0);
    EXPECT_EQ(deliveryKindText(0), q(u"미지정"));
    EXPECT_EQ(deliveryKindText(4), q(u"미지정"));
    EXPECT_EQ(deliveryKindText(2), q(u"직배송"));
    EXPECT_EQ(deliveryKindText(5), QString());
    EXPECT_EQ(deliveryKindCode(q(u"미지정")), 4);
    EXPECT_EQ(deliveryKindCode(q(u"자체")), 3);
}
}  // namespace
