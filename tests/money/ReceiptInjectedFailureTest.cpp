// Receipts and payments saved from their window with F2, run again and again with a statement of
// the save failing, in each way a statement fails: after every failure the books are as before,
// no record notice went out, the window still shows the entry as typed and the user was told.
#include <QScopeGuard>
#include <iostream>
#include <optional>

#include "MoneyWindowFixture.h"
#include "common/AppState.h"
#include "common/MessageHold.h"
#include "controls/ucFindBox.h"
#include "money/FrmSlip_recv.h"
#include "money/ReceiptStore.h"
#include "support/BooksDump.h"
#include "support/FailureSampling.h"
#include "support/HeardNotices.h"

namespace {

struct ReceiptInjectedFailureTest : MoneyWindowTest {
    // What the window shows of its entry.
    static QStringList shown(FrmSlip_recv& w) {
        return {w.isVisible() ? QStringLiteral("visible") : QStringLiteral("closed"),
                QString::number(w.mode()),
                w.fbCust->code(),
                w.htAmount->text(),
                panel(w.pnlPrevBaln),
                panel(w.pnlTotal),
                panel(w.pnlCurBaln)};
    }
    // Presses F2 in the window with the statements of runs failing; answers the statements of the
    // save that went through. A statement after the save's commit (the window reading the new
    // balance) fails once the receipt is in the books: the save stands, its notice went out once,
    // and the user was told of the failed read.
    // notice: the one notice of the save, "kind:code:mode" as HeardNotices writes it, read from
    // the books after it.
    int failEach(const char* name, FrmSlip_recv& w, const FailureRuns& runs, const FailureModel& model,
                 int commitAt, const std::function<QString()>& notice) {
        BooksSnapshot books(mainDb());
        const QString& before = books.dump();
        const QStringList entry = shown(w);
        std::optional<HeardNotices> notices;
        QString escaped;
        int made = 0;
        const int statements = runs.run(
            &mainDb(), FaultInjector::Scope::Everything,
            [&] {
                ++made;
                rec.clear();
                notices.emplace();
                escaped.clear();
                try {
                    press(Qt::Key_F2);
                } catch (const DbError& e) {
                    escaped = e.message();
                }
            },
            [&](int n, const QString& statement) {
                const std::string at = std::string(name) + ", " + model.word + " #" + std::to_string(n) +
                                       " " + statement.toStdString();
                EXPECT_EQ(escaped, QString()) << at;
                EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                EXPECT_EQ(messageHolds(), 0) << at;
                EXPECT_FALSE(rec.entries.empty()) << at << ": not told";
                const QString after = databaseDump(mainDb());
                if (n > commitAt) {
                    EXPECT_NE(after, before) << at;
                    EXPECT_EQ(notices->heard, QStringList{notice()}) << at;
                    books.restore(after);
                    ASSERT_TRUE(showActive(&w)) << at;
                    activate(w);
                    return;
                }
                EXPECT_TRUE(after == before) << at << "\n" << dumpDifference(before, after);
                EXPECT_EQ(notices->heard, QStringList()) << at;
                EXPECT_EQ(shown(w), entry) << at;
                EXPECT_NE(rec.lastText(), QStringLiteral("자료가 저장되었습니다.")) << at;
                books.restore(after);
                activate(w);
            },
            model.mode);
        EXPECT_EQ(escaped, QString()) << name;
        EXPECT_NE(databaseDump(mainDb()), before)
            << name << ", " << model.word << ": the run without a failure";
        EXPECT_EQ(notices->heard, QStringList{notice()}) << name << ", " << model.word;
        EXPECT_EQ(made, runs.runs(statements)) << name << ", " << model.word;
        std::cout << "[ statements ] " << name << ", " << model.word << ": " << statements << " statements, "
                  << made << " runs\n";
        return statements;
    }
    // The window of a new entry of side for the customer, the amount typed, given the focus.
    void openNew(FrmSlip_recv& w, int side, const QString& customer, const QString& amount) {
        w.SetFormMode(1, side, customer);
        ASSERT_TRUE(showActive(&w));
        typeInto(w.htAmount, amount);
        activate(w);
    }
    static void activate(FrmSlip_recv& w) {
        w.activateWindow();
        w.htMemo->txtBox()->setFocus();
    }
};

// Opens the window on the entry to save.
using Opening = std::function<void(FrmSlip_recv&)>;

// The receipt of every statement in every way; the payment, the change of a stored receipt and
// the receipt for a construction site (the same save of the other side, its update, and with the
// site's check) at both ends and by a sample between.
TEST_F(ReceiptInjectedFailureTest, EveryFailingStatementOfASaveLeavesTheBooksAndTheWindowAsBefore) {
    appState().options.useConstructionSites.set(true);
    const auto sitesOff = qScopeGuard([] { appState().options.useConstructionSites.set(false); });
    mainDb().exec(
        QStringLiteral("INSERT INTO constrt (ocode, ccode, constname) VALUES (1, 'B00001', '현장')"));
    const QString site = QString::number(mainDb().lastInsertId());
    const Opening receipt = [&](FrmSlip_recv& w) {
        openNew(w, 1, QStringLiteral("B00001"), QStringLiteral("120000"));
    };
    const Opening payment = [&](FrmSlip_recv& w) {
        openNew(w, 0, QStringLiteral("S00001"), QStringLiteral("50000"));
    };
    const Opening change = [&](FrmSlip_recv& w) {
        w.SetFormMode(2, 1, QString::number(count(QStringLiteral("SELECT MIN(code) FROM receive"))));
        ASSERT_TRUE(showActive(&w));
        typeInto(w.htAmount, QStringLiteral("100000"));
        activate(w);
    };
    const Opening siteReceipt = [&](FrmSlip_recv& w) {
        w.SetFormMode(1, 1, QStringLiteral("B00001"));
        ASSERT_TRUE(showActive(&w));
        ASSERT_TRUE(w.fbConst->isVisible());
        w.fbConst->setText(QStringLiteral("현장"));
        w.fbConst->setCode(site);
        typeInto(w.htAmount, QStringLiteral("10000"));
        activate(w);
    };
    const struct {
        const char* name;
        const Opening& open;
        bool every;
        const char* customer;
        double balance;  // after the save
        RecordKind kind;
        ChangeMode mode;
        const char* table;  // where the entry is: its code the newest (added) or the first (changed)
    } saves[] = {
        {"receipt", receipt, true, "B00001", 180000, RecordKind::Receipt, ChangeMode::Added, "receive"},
        {"payment", payment, false, "S00001", 300000, RecordKind::Payment, ChangeMode::Added, "payment"},
        {"receipt change", change, false, "B00001", 200000, RecordKind::Receipt, ChangeMode::Edited,
         "receive"},
        {"receipt for a site", siteReceipt, false, "B00001", 190000, RecordKind::Receipt, ChangeMode::Added,
         "receive"}};
    BooksSnapshot start(mainDb());
    for (const FailureModel& model : kFailureModels) {
        start.restore();
        for (const auto& c : saves) {
            QStringList seen;
            {
                BooksSnapshot books(mainDb());
                FrmSlip_recv w;
                c.open(w);
                seen = statementsSeen(&mainDb(), FaultInjector::Scope::Everything, [] { press(Qt::Key_F2); });
                books.restore();
            }
            ASSERT_GT(lastCommit(seen), 0) << c.name;
            FailureRuns runs;
            if (!c.every) runs.total = int(seen.size());
            FrmSlip_recv w;
            c.open(w);
            const auto notice = [&c] {
                const QString code = QString::number(
                    count(QStringLiteral("SELECT %1(code) FROM %2")
                              .arg(c.mode == ChangeMode::Added ? QLatin1String("MAX") : QLatin1String("MIN"),
                                   QLatin1String(c.table))));
                return HeardNotices::saved(c.kind, code, c.mode);
            };
            const int statements = failEach(c.name, w, runs, model, lastCommit(seen), notice);
            EXPECT_GT(statements, 5) << c.name;
            EXPECT_EQ(statements, int(seen.size())) << c.name;
            const QString customer = QString::fromLatin1(c.customer);
            EXPECT_DOUBLE_EQ(c.customer[0] == 'S' ? buyBalance(customer) : saleBalance(customer), c.balance)
                << c.name;
        }
    }
}

}  // namespace
