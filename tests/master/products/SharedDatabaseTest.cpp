// Two programs adding products with automatic codes to one database file at the same time:
// every save is stored or refused with the program's own message, and no code is given twice.
#include <QCoreApplication>
#include <QProcess>
#include <QSet>

#include "ProductSaveFixture.h"

namespace {

struct HelperOutput {
    QStringList saved;
    QStringList refused;
    QStringList boxes;
};

HelperOutput parse(const QString& output) {
    HelperOutput r;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("SAVED ")))
            r.saved << line.mid(6);
        else if (line.startsWith(QLatin1String("REFUSED ")))
            r.refused << line.mid(8);
        else if (line.startsWith(QLatin1String("MSG ")))
            r.boxes << line.mid(4);
    }
    return r;
}

TEST_F(ProductSaveTest, TwoProgramsDrawAutomaticCodesWithoutClashing) {
    const int perProgram = 30;
    const QString db = folder.path("dbMain.db");
    // the helper program is built beside the test program
    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/product_add_helper");
    QProcess a, b;
    a.start(helper, {db, QStringLiteral("가"), QString::number(perProgram)});
    b.start(helper, {db, QStringLiteral("나"), QString::number(perProgram)});
    ASSERT_TRUE(a.waitForFinished(100000));
    ASSERT_TRUE(b.waitForFinished(100000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    const HelperOutput ra = parse(QString::fromUtf8(a.readAllStandardOutput()));
    const HelperOutput rb = parse(QString::fromUtf8(b.readAllStandardOutput()));
    for (const HelperOutput* r : {&ra, &rb}) {
        EXPECT_EQ(r->saved.size() + r->refused.size(), perProgram);
        for (const QString& text : r->boxes)
            EXPECT_FALSE(text.startsWith(QLatin1String("Error "))) << text.toStdString();
        for (const QString& text : r->refused) EXPECT_EQ(text, productSaveFailedText());
    }
    const QStringList all = ra.saved + rb.saved;
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << all.join(' ').toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code <> '000000'")), all.size());
    // Every stored product has its rows of each office.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode <> '000000'")),
              3 * all.size());
    for (const QString& code : all) EXPECT_EQ(code.size(), 6) << code.toStdString();
}

}  // namespace
