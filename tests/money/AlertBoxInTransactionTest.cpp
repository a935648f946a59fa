// The stock alert of a stock adjustment (add, change, delete), a product below its safety range:
// each box is looked at while it is open, as a user reading it: the transaction depth of the
// books, and whether another connection to the same file and another PC (a process of its own)
// can write then (each waits 0.5 s, not the 30 s busy time-out). No box may be open while a write
// transaction is, and the other PC's write goes through.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDate>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "money/StockAdjustStore.h"
#include "support/BooksPeer.h"
#include "support/NewMainDb.h"
#include "support/TempDir.h"

namespace {

// Every box, with the depth of the books' transaction and what another PC's write did meanwhile.
class BoxWatcher : public Presenter {
public:
    struct Seen {
        QString text;
        int depth;
        QString otherWrite;
        QString otherProcess;
    };
    std::vector<Seen> seen;
    BoxWatcher() { setPresenter(this); }
    ~BoxWatcher() override { setPresenter(nullptr); }
    void box(Icon, const QString&, const QString& text) override {
        seen.push_back({text, mainDb().transactionDepth(), otherPcWrites(), otherPcWrite(mainDb().path())});
    }
    int ask(const QString&, const QString&, bool, int def) override { return def; }
    void floatNotice(const QString&, int) override {}

private:
    static QString otherPcWrites() {
        Connection other;
        other.open(mainDb().path());
        sqlite3_busy_timeout(other.handle(), 500);
        try {
            other.exec(QStringLiteral("BEGIN IMMEDIATE"));
            other.exec(QStringLiteral("UPDATE options SET optvalue = optvalue WHERE optname = 'none'"));
            other.exec(QStringLiteral("COMMIT"));
            return QStringLiteral("ok");
        } catch (const DbError& e) {
            return e.message().left(40);
        }
    }
};

struct AlertBoxInTransaction : ::testing::Test {
    TestFolder folder;
    BoxWatcher boxes;
    void SetUp() override {
        openNewMainDb();
        appState().options.safetyStockAlert.set(3);
        appState().loginOffice = 1;
        Connection& db = mainDb();
        db.exec(
            QStringLiteral("INSERT INTO product_m (code, name, norm, taxmode, bmanage) VALUES ('000102', "
                           "'너트', '', 1, 1)"));
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt, safeqntmax)"
                           " SELECT '000102', code, 0, 0, 100, 1000 FROM office"));
        db.exec(QStringLiteral(
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) SELECT o.code, s.code, '000102', 5"
            " FROM office o, storehouse s"));
    }
};

TEST_F(AlertBoxInTransaction, NoBoxIsOpenWhileTheBooksAreLocked) {
    StockAdjustStore store(mainDb());
    StockAdjustRecord r;
    r.dealdate = QDate::currentDate().toString(Qt::ISODate);
    r.ocode = 1;
    r.scode = int(mainDb().scalar(QStringLiteral("SELECT MIN(code) FROM storehouse")).toInt());
    r.pcode = QStringLiteral("000102");
    r.qnt = 2;
    QStringList lines;
    bool pass = true;
    auto look = [&](const char* what) {
        if (boxes.seen.empty()) {
            lines << QLatin1String(what) + QStringLiteral(": no box");
            pass = false;  // the alert is shown, after the transaction
        }
        for (const auto& s : boxes.seen) {
            lines << QLatin1String(what) +
                         QStringLiteral(": box at depth %1, other connection's write %2, other PC's %3 (%4)")
                             .arg(s.depth)
                             .arg(s.otherWrite, s.otherProcess, s.text.section(QStringLiteral("\r\n"), 0, 0));
            pass = pass && s.depth == 0 && s.otherWrite == QLatin1String("ok") &&
                   s.otherProcess == QLatin1String("OK");
        }
        boxes.seen.clear();
    };
    const auto added = store.save(r, 1);
    ASSERT_TRUE(added) << added.refusal.toStdString();
    look("add");
    StockAdjustRecord changed = *added.saved;
    changed.qnt = 3;
    ASSERT_TRUE(store.save(changed, 2));
    look("change");
    ASSERT_EQ(store.removeAll({added.saved->code}).result, StockAdjustStore::Removal::Removed);
    look("delete");
    std::printf("%s alert-box-in-transaction: %s\n", pass ? "PASS" : "FAIL",
                qPrintable(lines.join(QStringLiteral("; "))));
    EXPECT_TRUE(pass);
}

}  // namespace
