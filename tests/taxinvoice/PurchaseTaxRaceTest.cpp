// Two PCs invoicing the same purchase lines at once never cover a line twice.
#include <QCoreApplication>
#include <QProcess>
#include <QSet>

#include "PurchaseTaxFixture.h"
#include "support/WorkerLines.h"

TEST_F(PurchaseTaxTest, TwoProcessesInvoicingTheSameLinesNeverCoverALineTwice) {
    // forty suppliers of three lines each; both PCs mark all of them
    QStringList all;
    for (int c = 1; c <= 40; ++c) {
        const QString cust = QStringLiteral("K%1").arg(c, 4, 10, QLatin1Char('0'));
        supplier(cust, QStringLiteral("공급") + cust);
        for (int k = 0; k < 3; ++k)
            buy({QStringLiteral("L%1%2").arg(c, 4, 10, QLatin1Char('0')).arg(k), "2026-03-09", cust, "P00001",
                 1, 100});
        all << cust;
    }
    const QString worker = QCoreApplication::applicationDirPath() + QStringLiteral("/purchase_tax_worker");
    QProcess p[2];
    const char* users[] = {"07", "08"};
    const char* serials[] = {"1", "500"};
    for (int i = 0; i < 2; ++i) {
        p[i].start(worker, QStringList{mainDb().path(), QString::fromLatin1(users[i]),
                                       QString::fromLatin1(serials[i])} +
                               all);
        ASSERT_TRUE(p[i].waitForStarted(60000));
    }
    for (QProcess& w : p) ASSERT_EQ(readWorkerLines(w, 1), QStringList{"READY"});
    for (QProcess& w : p) w.write("go\n");
    QStringList made;
    for (QProcess& w : p) {
        QStringList lines;
        while (lines.isEmpty() || lines.last() != QLatin1String("END")) {
            const QStringList got = readWorkerLines(w, 1);
            if (got.isEmpty()) break;
            lines += got;
        }
        ASSERT_TRUE(w.waitForFinished(60000));
        for (const QString& l : lines)
            if (l.startsWith(QLatin1String("MADE "))) made << l.mid(5);
    }
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), made.size());
    EXPECT_GE(made.size(), 40);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), made.size());
    // every line on exactly one invoice, and every invoice has exactly the lines that carry its code
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM buy WHERE taxlistno = ''")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")), 120);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM taxlist_m m WHERE (SELECT COUNT(*) FROM taxlist_d d"
                  " WHERE d.code = m.code) <> (SELECT COUNT(*) FROM buy s WHERE s.taxlistno = m.code)")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m m WHERE NOT EXISTS"
                                   " (SELECT 1 FROM taxlist_d d WHERE d.code = m.code)")),
              0);
}
