// Every writer whose work shows boxes (the stock alert of each product it moves, the failure box
// of a statement) shows them only once its write transaction has ended: a presenter records the
// transaction depth of the books at each box, notice and question. Every product is set below
// its safety range, so that each stock movement raises the alert.
#include <functional>
#include <iostream>

#include "../store/SlipStoreFixture.h"
#include "common/MessageHold.h"
#include "master/customers/CustomerStore.h"
#include "master/offices/AccountStore.h"
#include "master/offices/OfficeStore.h"
#include "master/products/ProductStore.h"
#include "money/StockAdjustStore.h"
#include "slips/edit/SlipLineCommands.h"
#include "slips/store/SlipLine.h"
#include "support/DepthRecorder.h"

namespace {

struct NoBoxInWriteTransaction : SlipStoreTest {
    void SetUp() override {
        SlipStoreTest::SetUp();
        appState().options.safetyStockAlert.set(3);
        // below the range everywhere: every movement alerts
        mainDb().exec(QStringLiteral("UPDATE product_d SET safeqnt = 100, safeqntmax = 1000"));
        mainDb().exec(QStringLiteral("UPDATE invn_real SET qnt = 5"));
    }
    // A stock adjustment of two of product 000101 in storehouse 1.
    static StockAdjustRecord adjustmentRecord() {
        StockAdjustRecord r;
        r.dealdate = QStringLiteral("2024-03-05");
        r.ocode = 1;
        r.scode = 1;
        r.pcode = QStringLiteral("000101");
        r.qnt = 2;
        return r;
    }
    qint64 adjustment() {
        const auto saved = StockAdjustStore(mainDb()).save(adjustmentRecord(), 1);
        EXPECT_TRUE(saved) << saved.refusal.toStdString();
        return saved ? saved.saved->code : 0;
    }
    // The stored adjustment changed by change and saved; whether it went through.
    static bool changedAdjustment(qint64 code, const std::function<void(StockAdjustRecord&)>& change) {
        StockAdjustStore store(mainDb());
        StockAdjustRecord r = *store.load(code);
        change(r);
        return bool(store.save(r, 2));
    }
};

TEST_F(NoBoxInWriteTransaction, EveryWriterShowsItsBoxesAfterItsTransaction) {
    struct Writer {
        const char* name;
        std::function<void()> prepare;  // before the boxes are watched
        std::function<bool()> write;    // the work; whether it went through
    };
    qint64 adjust = 0;
    QString line;
    const std::vector<Writer> writers = {
        {"stock adjustment: add", [] {}, [&] { return (adjust = adjustment()) > 0; }},
        {"stock adjustment: change", [&] { adjust = adjustment(); },
         [&] { return changedAdjustment(adjust, [](StockAdjustRecord& r) { r.qnt = 4; }); }},
        {"stock adjustment: move to storehouse 2", [&] { adjust = adjustment(); },
         [&] { return changedAdjustment(adjust, [](StockAdjustRecord& r) { r.scode = 2; }); }},
        {"stock adjustment: delete", [&] { adjust = adjustment(); },
         [&] {
             return StockAdjustStore(mainDb()).removeAll({adjust}).result ==
                    StockAdjustStore::Removal::Removed;
         }},
        {"stock adjustment: a failing write", [&] { failOn("invn_real"); },
         [&] { return !StockAdjustStore(mainDb()).save(adjustmentRecord(), 1); }},
        {"slip line: new", [] {},
         [&] { return store.saveNew(context(), entry(QStringLiteral("000101"), 3)).ok; }},
        {"slip line: delete", [&] { line = add(context(), entry(QStringLiteral("000101"), 3)).row.code; },
         [&] { return store.remove(context(), line).ok; }},
        {"slip line: storehouse move",
         [&] { line = add(context(), entry(QStringLiteral("000101"), 3)).row.code; },
         [&] { return moveLineStorehouse(mainDb(), 1, line, 2).ok; }},
        {"slip line: date change of a set",
         [&] {
             enableSets();
             line = add(context(), entry(QStringLiteral("000301"), 2)).row.code;
         },
         [&] {
             return changeLineDate(mainDb(), 1, line, QStringLiteral("2024-03-09"), QStringLiteral("01")).ok;
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        w.prepare();
        DepthRecorder boxes;
        EXPECT_TRUE(w.write());
        EXPECT_EQ(messageHolds(), 0);
        bool alerted = false;
        QStringList depths;
        for (const auto& s : boxes.seen) {
            EXPECT_EQ(s.depth, 0) << s.text.toStdString();
            depths << QString::number(s.depth);
            alerted = alerted || s.text.contains(QStringLiteral("재고"));
        }
        // the boxes are shown, not lost
        EXPECT_TRUE(alerted || QLatin1String(w.name).contains(QLatin1String("failing")));
        EXPECT_FALSE(boxes.seen.empty());
        std::cout << "[ boxes ] " << w.name << ": " << boxes.seen.size() << " at depth "
                  << depths.join(QLatin1Char(',')).toStdString() << "\n";
        mainDb().execScript(QStringLiteral("DROP TRIGGER IF EXISTS fail_invn_real"));
    }
}

// The saves of the master records ask of a repeated name before their transaction: no question
// waits for its answer while the books are held.
TEST_F(NoBoxInWriteTransaction, EveryMasterSaveAsksItsQuestionsOutsideItsTransaction) {
    mainDb().execScript(QStringLiteral(
        "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0003', '음료', 0, 2, "
        "'01010003');"
        "INSERT INTO product_m (code, name, norm, taxmode, bmanage) VALUES ('000900', '콜라', '1.5L', 1, 1);"
        "INSERT INTO accounts (name, `section`) VALUES ('교통비', 1);"
        "INSERT INTO customer (code, compname, compalias, part, ocode, custshare, hidden, gcode)"
        " VALUES ('000008', '새상사', '새상', 1, 1, 0, 0, 1);"));
    struct Writer {
        const char* name;
        std::function<void()> write;
    };
    const std::vector<Writer> writers = {
        {"product",
         [] {
             ProductRecord p;
             p.code = QStringLiteral("000901");
             p.name = QStringLiteral("콜라");
             p.norm = QStringLiteral("1.5L");
             p.classcode = QStringLiteral("0003");
             ProductSaveContext ctx;
             ProductStore(mainDb(), appState().options).save(p, ctx);
         }},
        {"customer",
         [] {
             CustomerRecord r;
             r.code = QStringLiteral("000009");
             r.compname = QStringLiteral("새상사");
             r.part = 1;
             r.ocode = 1;
             CustomerOptions o;
             CustomerStore(mainDb(), o).save(r, CustomerSaveContext{});
         }},
        {"office",
         [] {
             OfficeRecord r;
             r.compname = QStringLiteral("지점");
             OfficeSaveContext ctx;
             ctx.autoCode = true;
             OfficeStore(mainDb()).save(r, ctx);
         }},
        {"account",
         [] {
             AccountRecord r;
             r.name = QStringLiteral("교통비");
             AccountStore(mainDb()).save(r, 1);
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        DepthRecorder boxes;
        w.write();
        bool asked = false;
        for (const auto& seen : boxes.seen) {
            EXPECT_EQ(seen.depth, 0) << seen.text.toStdString();
            asked = asked || seen.text.contains(QStringLiteral("는 이미 등록된"));
        }
        EXPECT_TRUE(asked);
        EXPECT_EQ(mainDb().transactionDepth(), 0);
    }
}

}  // namespace
