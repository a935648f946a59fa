/*
 * Loads program options from in-memory tables and compares the typed values with what each stored
 * text should give, then checks notices about saved and removed records. MapReader answers the
 * loader's questions and notes which table rows were asked for, so a test can see reads that
 * should not happen. Most option tests fill the reader, call load, and look at members directly or
 * through a text key. The notice test connects to the shared sender and collects what arrives.
 * Program state is also shared, so the test that uses it resets it first and last.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "common/AppState.h"
#include "common/ProgramOptions.h"
#include "common/RecordNotices.h"

namespace {

// Table options and Config settings held in memory; records what the loaders asked for.
struct MapReader : OptionReader {
    // Two separate maps: a value put in one is not found by a read of the other.
    QHash<QString, QString> table, config;
    QHash<QString, QString> tableDefaults;
    // The name is noted before the lookup, so it appears in tableDefaults whether or not a value
    // is stored. Config reads leave no such trace.
    QString tableText(const QString& name, const QString& def) override {
        tableDefaults.insert(name, def);
        return table.value(name, def);
    }
    QString configText(const QString& key, const QString& def) override { return config.value(key, def); }
};

TEST(ProgramOptions, DefaultsWithoutStoredValues) {
    ProgramOptions o;
    MapReader r;
    o.load(r);
    EXPECT_EQ(o.safetyStockAlert(), 3);
    EXPECT_EQ(o.useSpecialPrice(), 1);
    EXPECT_EQ(o.weightDecimals(), 1);
    EXPECT_TRUE(o.useBarcode());  // on in every installation
    EXPECT_FALSE(o.useSixBarcodes());
    EXPECT_EQ(o.businessType(), 0);
    EXPECT_EQ(o.spreadHeadColor(), 16500913);
    // A new row of table options gets each option's own default.
    EXPECT_EQ(r.tableDefaults.value(QStringLiteral("적정재고부족알림")), "3");
    EXPECT_EQ(r.tableDefaults.value(QStringLiteral("특별단가사용")), "1");
    EXPECT_EQ(r.tableDefaults.value(QStringLiteral("메이커사용")), "0");
    // Options a window reads as it opens are not read (nor their rows made) at start-up.
    for (const OptionBase* opt : o.all())
        if (opt->source().whenUsed) {
            EXPECT_FALSE(r.tableDefaults.contains(opt->source().name)) << qPrintable(opt->source().name);
        }
    // This fixed name keeps the check meaningful even if the loop above found no option with
    // whenUsed set.
    EXPECT_FALSE(r.tableDefaults.contains(QStringLiteral("상품명길이")));
}

TEST(ProgramOptions, StoredTextsThroughEachLoader) {
    struct Case {
        const char* option;
        const char* stored;
        const char* key;
        // Compared as text below, which still tells a flag from a number: a bool gives "false"
        // where an int gives "0".
        QVariant expected;
    } cases[] = {
        {"재고부족시처리", "2", "StockShortageCheck", false},
        {"재고부족시처리", "1", "StockShortageCheck", true},
        {"특수업종코드", "18", "BusinessType", 0},
        {"특수업종코드", "-1", "BusinessType", 0},
        {"특수업종코드", "7", "BusinessType", 7},
        {"특수업종코드", "1,7", "BusinessType", 1},
        {"수량소수점수", "2abc", "QtyDecimals", 2},
        {"세트관리", "3", "UseSetGoods", true},
        {"상품사진웹공유", "5", "ShareProductPhotos", 1},
        {"주문개발양식", "12", "CustomLayoutNo", 12},
        {"단가소수점수", " 2.6", "PriceDecimals", 3},
    };
    // Fresh objects per case keep one stored text from leaking into the next. The flags do not
    // share one rule: "2" turns StockShortageCheck off, yet "3" turns UseSetGoods on. Numbers are
    // read leniently: "2abc" gives 2, "1,7" gives 1 and " 2.6" rounds to 3. A business type of 18
    // or -1 falls back to 0.
    for (const Case& c : cases) {
        ProgramOptions o;
        MapReader r;
        r.table.insert(QString::fromUtf8(c.option), QString::fromLatin1(c.stored));
        o.load(r);
        OptionBase* opt = o.find(QString::fromLatin1(c.key));
        // Stops here on an unknown key, because the next line dereferences the pointer.
        ASSERT_NE(opt, nullptr) << c.key;
        EXPECT_EQ(opt->variant().toString(), c.expected.toString()) << c.option << "=" << c.stored;
    }
}

TEST(ProgramOptions, ConfigSettingsOfThisPc) {
    ProgramOptions o;
    MapReader r;
    r.config.insert(QStringLiteral("소수이하0표시"), "1");
    r.config.insert(QStringLiteral("박스관리여부"), "1");
    o.load(r);
    EXPECT_TRUE(o.showTrailingZeros());
    EXPECT_EQ(o.useBoxes(), 1);
    // The same object is loaded again, so this also proves that a second load overwrites the
    // earlier true.
    r.config.insert(QStringLiteral("소수이하0표시"), "2");
    o.load(r);
    EXPECT_FALSE(o.showTrailingZeros());
}

TEST(ProgramOptions, EveryKeyAndTableNameDeclaredOnce) {
    ProgramOptions o;
    QSet<QString> keys, names;
    for (const OptionBase* opt : o.all()) {
        // Keys are compared in lower case because find ignores case, as the "businesstype" lookup
        // below shows. Two keys differing only in case would be ambiguous.
        EXPECT_FALSE(keys.contains(opt->key().toLower())) << qPrintable(opt->key());
        keys.insert(opt->key().toLower());
        if (opt->source().kind == OptionSource::Program) continue;
        EXPECT_FALSE(names.contains(opt->source().name)) << qPrintable(opt->source().name);
        names.insert(opt->source().name);
        // Config names must be unique too, but findByTableName has to answer null for them.
        EXPECT_EQ(o.findByTableName(opt->source().name) != nullptr,
                  opt->source().kind == OptionSource::Table);
    }
    EXPECT_EQ(o.find(QStringLiteral("businesstype")), &o.businessType);
    EXPECT_EQ(o.find(QStringLiteral("NoSuchOption")), nullptr);
}

TEST(ProgramOptions, CopiesKeepTheirOwnMembers) {
    ProgramOptions a;
    a.businessType.set(3);
    a.productImageFolder.set(QStringLiteral("/x/"));
    // The copy needs a lookup list of its own. If the pointers were copied as they are, b.find
    // would return a member of a, and a change through it would alter the wrong object.
    ProgramOptions b(a);
    EXPECT_EQ(b.businessType(), 3);
    EXPECT_EQ(b.productImageFolder(), "/x/");
    b.businessType.set(5);
    EXPECT_EQ(a.businessType(), 3);
    EXPECT_EQ(b.find(QStringLiteral("BusinessType")), &b.businessType);
    // reset goes back to each option's own default, not to zero: useBarcode must be true again.
    b.reset();
    EXPECT_EQ(b.businessType(), 0);
    EXPECT_TRUE(b.useBarcode());
}

TEST(ProgramOptions, ReachedThroughTheProgramState) {
    resetAppState();
    appState().options.businessType.set(16);
    EXPECT_EQ(appState().options.businessType(), 16);
    resetAppState();
    EXPECT_EQ(appState().options.businessType(), 0);
}

TEST(RecordNotices, SavedAndRemovedCarryKindCodeAndMode) {
    std::vector<RecordChange> seen;
    // Declared after seen, so it is destroyed first. That drops both connections to the shared
    // sender before the vector their lambdas refer to is gone.
    QObject receiver;
    QObject::connect(&recordNotices(), &RecordNotices::saved, &receiver,
                     [&](const RecordChange& c) { seen.push_back(c); });
    QObject::connect(&recordNotices(), &RecordNotices::removed, &receiver,
                     [&](const RecordChange& c) { seen.push_back(c); });
    recordNotices().announceSaved(RecordKind::Product, QStringLiteral("000001"), ChangeMode::Added);
    recordNotices().announceSaved(RecordKind::Customer, QStringLiteral("C1"), ChangeMode::Edited);
    recordNotices().announceRemoved(RecordKind::Product, QStringLiteral("000002"));
    // Sender and receiver live in one thread, so the lambdas have run by the time each announce
    // call returns and no event loop is needed.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, RecordKind::Product);
    EXPECT_EQ(seen[0].code, "000001");
    EXPECT_EQ(seen[0].mode, ChangeMode::Added);
    EXPECT_EQ(seen[1].kind, RecordKind::Customer);
    EXPECT_EQ(seen[1].mode, ChangeMode::Edited);
    EXPECT_EQ(seen[2].mode, ChangeMode::Removed);
    EXPECT_EQ(seen[2].code, "000002");
}

}  // namespace
