// The list orders every list window reads and writes: one reading of the stored numbers.
#include <gtest/gtest.h>

#include "common/ListOrder.h"
#include "common/Settings.h"
#include "support/TempDir.h"

namespace {
const QString kSection = QStringLiteral("정렬기준");
const QString kNone = QStringLiteral("<none>");

void store(const QString& key, const QString& value) {
    if (value == kNone)
        deleteSetting(kSection, key);
    else
        saveSetting(kSection, key, value);
}

TEST(ListOrder, StoredNumbersReadAsValReadsThem) {
    TestFolder folder;
    struct Case {
        QString stored;
        int order;    // product and customer lists
        bool byName;  // class lists
    } const cases[] = {
        {kNone, 1, false},
        {QStringLiteral("0"), 0, false},
        {QStringLiteral("1"), 1, true},
        {QStringLiteral("00"), 0, false},
        {QStringLiteral(" 0"), 0, false},
        {QStringLiteral("0.5"), 1, true},
        {QStringLiteral("2"), 1, true},
        {QStringLiteral("abc"), 0, false},
        {QString(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        store(QStringLiteral("상품"), c.stored);
        store(QStringLiteral("거래처"), c.stored);
        store(QStringLiteral("대분류"), c.stored);
        EXPECT_EQ(listOrder(ListOrder::Products), c.order);
        EXPECT_EQ(listOrder(ListOrder::Customers), c.order);
        EXPECT_EQ(classesByName(), c.byName);
    }
}

TEST(ListOrder, EachListKeepsItsOwnOrder) {
    TestFolder folder;
    saveListOrder(ListOrder::Products, 0);
    EXPECT_EQ(getSetting(kSection, QStringLiteral("상품")), QStringLiteral("0"));
    EXPECT_EQ(listOrder(ListOrder::Products), 0);
    EXPECT_EQ(listOrder(ListOrder::Customers), 1);
    saveListOrder(ListOrder::Customers, 0);
    saveListOrder(ListOrder::Products, 1);
    EXPECT_EQ(listOrder(ListOrder::Products), 1);
    EXPECT_EQ(listOrder(ListOrder::Customers), 0);
    EXPECT_FALSE(classesByName());
}
}  // namespace
