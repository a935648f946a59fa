/*
 * Runs the option loaders against a newly created main database and checks where their results
 * land: typed values in appState(), rows of table options, and settings of this PC. A
 * LoaderFixture test stores raw strings with setOption or saveSetting, calls loadOptionFlags or
 * readOptions, and reads the outcome back through v, getOption or getSetting. The typed values are
 * shared global state filled by a load, so each change to a stored string needs another load
 * before it is checked. The report margin test at the end uses no database, only saveSetting
 * followed by loadCRPTSetting.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "services/Options.h"
#include "settings/SettingsLoaders.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct LoaderFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        // Removes whatever rows the schema brought along, so the row counts in the tests come from
        // the loader and setOption alone.
        mainDb().exec("DELETE FROM options");
    }
    void TearDown() override { mainDb().close(); }
    // An unknown key gives an invalid QVariant, which converts to 0, false or an empty string just
    // as a real default may, so spell keys exactly.
    QVariant v(const char* k) {
        const OptionBase* o = appState().options.find(QString::fromLatin1(k));
        return o ? o->variant() : QVariant();
    }
    int optionRows(const QString& name) {
        return mainDb().scalar("SELECT count(*) FROM options WHERE optname = ?", {name}).toInt();
    }
};

TEST_F(LoaderFixture, EmptyOptionsGiveDefaultsAndInsertRows) {
    ASSERT_TRUE(loadOptionFlags());
    EXPECT_EQ(v("SafetyStockAlert").toInt(), 3);
    EXPECT_EQ(v("UseSpecialPrice").toInt(), 1);
    EXPECT_EQ(v("WeightDecimals").toInt(), 1);
    // every feature switch of table options starts off
    for (const OptionBase* o : appState().options.all())
        if (o->source().kind == OptionSource::Table && o->variant().typeId() == QMetaType::Bool) {
            // Only Bool options kept in the table reach this check. UseSpecialPrice, which is 1
            // above, therefore can't be among them.
            EXPECT_FALSE(o->variant().toBool()) << o->key().toStdString();
        }
    EXPECT_EQ(appState().closingMonth, "000000");
    EXPECT_EQ(v("SpreadHeadColor").toInt(), 16500913);
    EXPECT_EQ(v("OfficeCount").toInt(), 1);
    // Loading also writes the missing defaults back, one row per option.
    EXPECT_EQ(optionRows(QStringLiteral("적정재고부족알림")), 1);
    EXPECT_EQ(optionRows(QStringLiteral("특수업종코드")), 1);
}

TEST_F(LoaderFixture, FirstStartStoresTheDefaultsTogetherOrNotAtAll) {
    // RAISE(ABORT) undoes just the failing statement, so rows inserted earlier by statements of
    // their own disappear only if the loader rolls them back.
    mainDb().exec(
        "CREATE TRIGGER t_fail BEFORE INSERT ON options WHEN NEW.optname = '특수업종코드' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    ASSERT_TRUE(loadOptionFlags());
    EXPECT_EQ(v("SafetyStockAlert").toInt(), 3);
    EXPECT_EQ(appState().closingMonth, "000000");
    EXPECT_EQ(mainDb().scalar("SELECT count(*) FROM options").toInt(), 0);  // none kept half-way
    EXPECT_EQ(presenter.entries.size(), 1u);                                // one box, not one per option

    mainDb().exec("DROP TRIGGER t_fail");
    presenter.clear();
    // Stored before the second load, so filling in the defaults has to keep this row and not add
    // another for the same name.
    setOption(QStringLiteral("재고부족시처리"), "1");
    ASSERT_TRUE(loadOptionFlags());
    EXPECT_TRUE(presenter.entries.empty());
    EXPECT_TRUE(v("StockShortageCheck").toBool());
    EXPECT_EQ(optionRows(QStringLiteral("재고부족시처리")), 1);
    EXPECT_EQ(optionRows(QStringLiteral("적정재고부족알림")), 1);
    EXPECT_EQ(optionRows(QStringLiteral("특수업종코드")), 1);
    EXPECT_EQ(optionRows(QStringLiteral("마감년월")), 1);
    const int stored = mainDb().scalar("SELECT count(*) FROM options").toInt();
    ASSERT_TRUE(loadOptionFlags());
    EXPECT_EQ(mainDb().scalar("SELECT count(*) FROM options").toInt(), stored);
}

TEST_F(LoaderFixture, SwitchValuesAndEdgeCases) {
    struct Case {
        const char* option;
        const char* value;
        const char* global;
        QVariant expected;
    };
    // Switches differ in what counts as on: "2" is off for the first option, while "3" is on for
    // the last. 18 and -1 fall back to 0, and "2abc" yields its leading number, 2.
    const Case cases[] = {
        {"재고부족시처리", "2", "StockShortageCheck", false},
        {"재고부족시처리", "1", "StockShortageCheck", true},
        {"특수업종코드", "18", "BusinessType", 0},
        {"특수업종코드", "-1", "BusinessType", 0},
        {"특수업종코드", "7", "BusinessType", 7},
        {"수량소수점수", "2abc", "QtyDecimals", 2},
        {"세트관리", "3", "UseSetGoods", true},
    };
    for (const Case& c : cases) {
        setOption(QString::fromUtf8(c.option), QString::fromLatin1(c.value));
        ASSERT_TRUE(loadOptionFlags());
        // Compared as text so that one column can hold both bools and numbers.
        EXPECT_EQ(v(c.global).toString(), c.expected.toString()) << c.option << "=" << c.value;
    }
}

TEST_F(LoaderFixture, PointRatesDefaultSecondRateToFirst) {
    setOption(QStringLiteral("포인트관리"), "1");
    setOption(QStringLiteral("포인트율1"), "3");
    ASSERT_TRUE(loadOptionFlags());
    EXPECT_DOUBLE_EQ(v("PointRate1").toDouble(), 0.03);
    EXPECT_DOUBLE_EQ(v("PointRate2").toDouble(), 0.03);
    // The rate taken over is also stored: "x" would come back if the row were missing.
    EXPECT_EQ(getOption(QStringLiteral("포인트율2"), "x"), "3");
}

TEST_F(LoaderFixture, BoxBarcodeWritesOneLinePerProductSetting) {
    // "2" has to come first, because the setting written for "1" would still be there afterwards.
    setOption(QStringLiteral("박스바코드사용"), "2");
    ASSERT_TRUE(readOptions());
    EXPECT_EQ(getSetting("Config", QStringLiteral("동일상품한건처리")), "");
    setOption(QStringLiteral("박스바코드사용"), "1");
    ASSERT_TRUE(readOptions());
    EXPECT_EQ(getSetting("Config", QStringLiteral("동일상품한건처리")), "1");
}

TEST_F(LoaderFixture, TrailingZerosSwitchFollowsThisPcsSetting) {
    for (const char* stored : {"1", "0", "2"}) {
        saveSetting("Config", "소수이하0표시", QString::fromLatin1(stored));
        ASSERT_TRUE(readOptions());
        EXPECT_EQ(showDecimalZeros(), QLatin1String(stored) == QLatin1String("1")) << stored;
        EXPECT_EQ(v("ShowTrailingZeros").toBool(), showDecimalZeros()) << stored;
    }
}

TEST_F(LoaderFixture, ProductPhotoFolderCreated) {
    setOption(QStringLiteral("상품사진웹공유"), "1");
    ASSERT_TRUE(loadOptionFlags());
    const QString folder = v("ProductImageFolder").toString();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("DBS/상품이미지/")));
    EXPECT_TRUE(QDir(folder).exists());
}

TEST(ReportPrintSetting, MarginsInTwips) {
    TestFolder folder;
    RecordingPresenter presenter;
    // A value of 1 becomes 567 twips (1440 / 2.54 = 566.9, one centimetre) and 1.5 becomes 850.
    // The two values left out stay unset.
    saveSetting("Config_CRPTMargin", "EST_Margin", "1.5,1");
    ReportPrintSetting s = loadCRPTSetting("EST");
    EXPECT_EQ(s.margins[0], 850);
    EXPECT_EQ(s.margins[1], 567);
    EXPECT_FALSE(s.marginSet[2]);
    EXPECT_FALSE(s.marginSet[3]);
    saveSetting("Config_CRPTMargin", "EST_Margin", "0,0,0,0");
    saveSetting("Config_CRPTMargin", "EST_SkipPreview", "1");
    s = loadCRPTSetting("EST");
    EXPECT_FALSE(s.marginSet[0] || s.marginSet[1] || s.marginSet[2] || s.marginSet[3]);
    EXPECT_EQ(s.destination, 1);
    // 60 is refused with one message, yet the 1 after it still counts. The presenter is not
    // cleared in this test, so the loads above must have been silent.
    saveSetting("Config_CRPTMargin", "EST_Margin", "60,1");
    s = loadCRPTSetting("EST");
    EXPECT_FALSE(s.marginSet[0]);
    EXPECT_EQ(s.margins[1], 567);
    EXPECT_EQ(presenter.entries.size(), 1u);
}

}  // namespace
