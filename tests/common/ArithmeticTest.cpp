// The arithmetic evaluator of size texts.
#include <gtest/gtest.h>

#include "common/Arithmetic.h"

TEST(ArithmeticTest, EvaluatesNumbersOperatorsAndParentheses) {
    struct Case {
        const char* expr;
        double value;
    };
    const Case cases[] = {
        {"2*3", 6},   {" 2 * 3 ", 6}, {"1+2*3", 7}, {"(1+2)*3", 9},      {"10/4", 2.5},
        {"8-2-1", 5}, {"16/4/2", 2},  {"-3+5", 2},  {"2*-3", -6},        {"+4", 4},
        {"1.5*2", 3}, {".5*4", 2},    {"((2))", 2}, {"2*(3+(4-1))", 12}, {"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        const auto v = evalArithmetic(QString::fromUtf8(c.expr));
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.value);
    }
}

TEST(ArithmeticTest, AnythingElseHasNoValueAndCountsAsZero) {
    for (const char* expr : {"", " ", "10kg", "2x3", "2*", "*2", "(2+3", "2+3)", "1/0", "1/(2-2)", "2 3",
                             "1..2", ".", "1e5", "abs(2)", "2^3", "1,000*2", "=2*3", "500ml"}) {
        SCOPED_TRACE(expr);
        EXPECT_FALSE(evalArithmetic(QString::fromUtf8(expr)).has_value());
        EXPECT_EQ(arithmeticValue(QString::fromUtf8(expr)), 0);
    }
}

TEST(ArithmeticTest, DeepNestingIsRefusedNotOverflowed) {
    const QString deep = QString(5000, u'(') + QStringLiteral("1") + QString(5000, u')');
    EXPECT_FALSE(evalArithmetic(deep).has_value());
    const QString minus = QString(5000, u'-') + QStringLiteral("1");
    EXPECT_FALSE(evalArithmetic(minus).has_value());
}
