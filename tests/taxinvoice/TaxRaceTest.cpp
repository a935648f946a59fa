// Two PCs making invoices at once never draw the same numbers and never cover a line twice.
#include <QCoreApplication>
#include <QSet>

#include "TaxFixture.h"
#include "support/WorkerLines.h"

TEST_F(TaxTest, TwoProcessesMakingInvoicesShareNoNumberAndNoLine) {
    // customers K01..K40, two lines each; each worker has its own twenty, then both want K41..K44
    QStringList mine[2];
    for (int c = 1; c <= 44; ++c) {
        const QString cust = QStringLiteral("K%1").arg(c, 4, 10, QLatin1Char('0'));
        customer(cust, QStringLiteral("고객") + cust, QStringLiteral("01"));
        for (int k = 0; k < 2; ++k)
            line({QStringLiteral("L%1%2").arg(c, 4, 10, QLatin1Char('0')).arg(k), "2026-03-09", cust,
                  "P00001", 1, 100});
        if (c <= 40) mine[c % 2] << cust;
    }
    for (int c = 41; c <= 44; ++c)
        for (QStringList& m : mine) m << QStringLiteral("K%1").arg(c, 4, 10, QLatin1Char('0'));
    const QString worker = QCoreApplication::applicationDirPath() + QStringLiteral("/tax_invoice_worker");
    const QStringList made =
        taggedLines(runWorkers(worker, {QStringList{mainDb().path(), QStringLiteral("07")} + mine[0],
                                        QStringList{mainDb().path(), QStringLiteral("07")} + mine[1]}),
                    QStringLiteral("MADE "));
    // one user code on both PCs: codes and numbers still differ
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), made.size());
    EXPECT_GE(made.size(), 40);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT taxsn) FROM taxlist_m")), made.size());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT bookno * 1000 + issueno) FROM taxlist_m")),
              made.size());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), made.size());
    // every invoice has exactly the lines that carry its code
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM taxlist_m m WHERE (SELECT COUNT(*) FROM taxlist_d d"
                  " WHERE d.code = m.code) <> (SELECT COUNT(*) FROM sale s WHERE s.taxlistno = m.code)")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")),
              count(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno <> ''")));
}
