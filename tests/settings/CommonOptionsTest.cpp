// The shared settings rows: reading, derived values and saving, without the window.
#include <gtest/gtest.h>

#include <QObject>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "services/Options.h"
#include "settings/CommonOptions.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct CommonOptionsTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    CommonOptions options;

    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        mainDb().exec("DELETE FROM options");
    }
    void TearDown() override { mainDb().close(); }

    QVariant row(const QString& name) {
        Recordset rs = mainDb().query("SELECT optvalue FROM options WHERE optname = ?", {name});
        return rs.rowCount() ? rs.value(0, 0) : QVariant();
    }
    void store(const QString& name, const QString& value) { setOption(name, value); }
    int global(const char* name) {
        return appState().options.find(QString::fromLatin1(name))->variant().toInt();
    }
    QStringList floats() const {
        QStringList l;
        for (const auto& e : rec.entries)
            if (e.kind == "float") l << e.text;
        return l;
    }
};

TEST_F(CommonOptionsTest, OpeningANewDatabaseInsertsEveryReadRowWithItsDefault) {
    options.read(1, 0);
    const struct {
        const char* name;
        const char* value;
    } expected[] = {
        {"특별DC사용", "0"},         {"ON주문시공지알림", "1"},  {"특별단가사용", "1"},
        {"바코드자동생성길이", "6"}, {"폐기창고코드", "1"},      {"전표수량한도", "999999"},
        {"적정재고부족알림", "3"},   {"특별단가적용방식1", "0"}, {"서버만쓰기가능", "0"},
        {"전표DC입력방식", "0"},     {"ON지정상품분류", "0"},    {"주문서미수숨김", "0"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(row(QString::fromUtf8(e.name)).toString(), QString::fromUtf8(e.value)) << e.name;
    // the amount decimals are fixed and the picture-frame rows belong to picture-frame shops
    for (const char* name : {"금액소수점수", "액자최소", "액자최대", "액자가산"})
        EXPECT_FALSE(row(QString::fromUtf8(name)).isValid()) << name;
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(CommonOptionsTest, ReadGivesTheControlStates) {
    store("수량소수점수", "2");
    store("단가소수점수", "7");  // beyond the list: no selection
    store("원단위자리수", "-2");
    store("바코드자동생성길이", "8");
    store("적정재고부족알림", "2");
    store("폐기창고코드", "3.0");
    store("전표수량한도", "1500");
    store("액자최소", "12.5cm");
    const CommonOptionState s = options.read(1, 1);
    EXPECT_EQ(s.at(CommonRow::QtyDecimals), 2);
    EXPECT_EQ(s.at(CommonRow::PriceDecimals), -1);
    EXPECT_EQ(s.at(CommonRow::WonRoundingDigits), 2);
    EXPECT_EQ(s.at(CommonRow::BarcodeLength), 1);
    EXPECT_FALSE(s.stockAlert[0]);
    EXPECT_TRUE(s.stockAlert[1]);
    EXPECT_EQ(s.junkStorehouse, "3");
    EXPECT_EQ(s.qtyLimit, "1500");
    EXPECT_TRUE(s.framesShown);
    EXPECT_EQ(s.frame[0], "12.5");
    EXPECT_EQ(s.frame[1], "700");
    EXPECT_EQ(row("액자가산").toString(), "15");
}

TEST_F(CommonOptionsTest, SpecialPriceMethodOfTheUsersOffice) {
    struct Case {
        const char* stored;
        int shown;
        const char* after;
    } cases[] = {{"2", 2, "2"}, {"1", 1, "1"}, {"3", 0, "0"}, {"-1", 0, "0"}};
    for (const Case& c : cases) {
        store("특별단가적용방식3", QString::fromLatin1(c.stored));
        store("특별단가적용방식1", "1");
        const CommonOptionState s = options.read(3, 0);
        EXPECT_EQ(s.at(CommonRow::SpecialPriceMethod), c.shown) << c.stored;
        EXPECT_EQ(row("특별단가적용방식3").toString(), QString::fromLatin1(c.after)) << c.stored;
        EXPECT_EQ(global("SpecialPriceMethod"), c.shown) << c.stored;
        EXPECT_EQ(row("특별단가적용방식1").toString(), "1");
    }
}

TEST_F(CommonOptionsTest, DerivedValues) {
    CommonOptionState s;
    const auto value = [&](CommonRow r) { return CommonOptions::rowValue(s, r); };
    s.at(CommonRow::WonRoundingDigits) = 2;
    EXPECT_EQ(value(CommonRow::WonRoundingDigits), "-2");
    s.at(CommonRow::BarcodeLength) = 2;
    EXPECT_EQ(value(CommonRow::BarcodeLength), "10");
    s.at(CommonRow::BarcodeLength) = -1;
    EXPECT_EQ(value(CommonRow::BarcodeLength), "6");
    s.at(CommonRow::VatRounding) = -1;  // no button chosen
    EXPECT_EQ(value(CommonRow::VatRounding), "0");
    const struct {
        bool a, b;
        const char* v;
    } alerts[] = {{false, false, "0"}, {true, false, "1"}, {false, true, "2"}, {true, true, "3"}};
    for (const auto& a : alerts) {
        s.stockAlert = {a.a, a.b};
        EXPECT_EQ(value(CommonRow::SafetyStockAlert), a.v);
    }
    const struct {
        const char* text;
        const char* v;
    } frames[] = {{"12.5cm", "12.5"}, {"abc", "0"}, {"115", "115"}, {"", "0"}};
    for (const auto& f : frames) {
        s.frame[2] = QString::fromUtf8(f.text);
        EXPECT_EQ(value(CommonRow::FrameAdd), f.v) << f.text;
    }
    EXPECT_EQ(CommonOptions::key(CommonRow::SpecialPriceMethod, 3), "특별단가적용방식3");
}

TEST_F(CommonOptionsTest, ApplyWritesTheMarkedGroupsAndTheirValues) {
    CommonOptionState s = options.read(1, 0);
    s.at(CommonRow::QtyDecimals) = 3;
    s.at(CommonRow::UseBoxBarcode) = 1;
    s.stockAlert = {true, false};
    s.at(CommonRow::PriceInputMode) = 1;
    s.at(CommonRow::VatRounding) = 2;  // changed but not marked
    QSet<CommonRow> marks = {CommonRow::QtyDecimals, CommonRow::UseBoxBarcode, CommonRow::SafetyStockAlert,
                             CommonRow::PriceInputMode};
    EXPECT_TRUE(options.apply(s, marks, 1, nullptr, QStringLiteral("00")));
    EXPECT_TRUE(marks.isEmpty());
    EXPECT_EQ(row("수량소수점수").toString(), "3");
    EXPECT_EQ(row("단가소수점수").toString(), "0");
    EXPECT_EQ(row("금액소수점수").toString(), "0");
    EXPECT_EQ(row("부가세소수처리").toString(), "0");
    EXPECT_EQ(row("적정재고부족알림").toString(), "1");
    EXPECT_EQ(row("전표단가입력방식").toString(), "1");
    EXPECT_EQ(global("QtyDecimals"), 3);
    EXPECT_EQ(global("SafetyStockAlert"), 1);
    EXPECT_EQ(global("UseBoxBarcode"), 1);
    EXPECT_EQ(getSetting("Config", "동일상품한건처리"), "1");
    EXPECT_EQ(rec.texts(), QStringList{"자료가 저장되었습니다."});
}

TEST_F(CommonOptionsTest, OpenSlipWindowGetsItsVariablesAndMessages) {
    CommonOptionState s = options.read(1, 1);
    s.at(CommonRow::PriceInputMode) = 1;
    s.at(CommonRow::BatchDcMode) = 1;
    s.at(CommonRow::PricePercentAsk) = 1;
    s.qtyLimit = "1500";
    s.frame[0] = "100";
    s.frame[1] = "800";
    QObject slip;
    QSet<CommonRow> marks = {CommonRow::PriceInputMode, CommonRow::BatchDcMode, CommonRow::PricePercentAsk,
                             CommonRow::QtyLimit,       CommonRow::FrameMin,    CommonRow::FrameMax};
    options.apply(s, marks, 1, &slip, QStringLiteral("00"));
    EXPECT_EQ(slip.property("m_iInputTypePri").toInt(), 1);
    EXPECT_EQ(slip.property("m_iTypeBatchDC").toInt(), 1);
    EXPECT_EQ(slip.property("m_iInputTypePriSub").toInt(), 1);
    const QString c = "설정한 액자계산법이 제대로 적용될려면 전표화면을 닫고 다시 열어야 합니다.";
    EXPECT_EQ(
        rec.texts(),
        (QStringList{c, c,
                     "설정한 [전표 입력수량 체크]가 제대로 적용 될려면 전표화면을 닫고 다시 열어야 합니다.",
                     "자료가 저장되었습니다."}));
    EXPECT_EQ(row("전표수량한도").toString(), "1500");
    EXPECT_EQ(row("액자최대").toString(), "800");

    // without the slip window only the rows change
    rec.clear();
    s.qtyLimit = "2000";
    marks = {CommonRow::QtyLimit};
    options.apply(s, marks, 1, nullptr, QStringLiteral("00"));
    EXPECT_EQ(rec.texts(), QStringList{"자료가 저장되었습니다."});
    EXPECT_EQ(row("전표수량한도").toString(), "2000");
}

TEST_F(CommonOptionsTest, FailedWriteKeepsItsMarkAndSaysSo) {
    // all or nothing: either of two options refused, the one written before it goes back too
    for (const char* refused : {"부가세소수처리", "특별단가사용"}) {
        SCOPED_TRACE(refused);
        rec.clear();
        CommonOptionState s = options.read(1, 0);
        for (const char* when : {"INSERT", "UPDATE"})
            mainDb().exec(
                QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON options WHEN NEW.optname = '%2'"
                               " BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(QLatin1String(when), QString::fromUtf8(refused)));
        const QString vatBefore = row("부가세소수처리").toString();
        const QString specialBefore = row("특별단가사용").toString();
        const int vatGlobalBefore = global("VatRoundingSetting");
        const int specialGlobalBefore = global("UseSpecialPrice");
        s.at(CommonRow::VatRounding) = 2;
        s.at(CommonRow::UseSpecialPrice) = specialBefore == QLatin1String("0") ? 1 : 0;
        const QSet<CommonRow> both = {CommonRow::VatRounding, CommonRow::UseSpecialPrice};
        QSet<CommonRow> marks = both;
        EXPECT_FALSE(options.apply(s, marks, 1, nullptr, QStringLiteral("00")));
        EXPECT_EQ(marks, both);
        EXPECT_EQ(row("부가세소수처리").toString(), vatBefore);
        EXPECT_EQ(global("VatRoundingSetting"), vatGlobalBefore);
        EXPECT_EQ(row("특별단가사용").toString(), specialBefore);
        EXPECT_EQ(global("UseSpecialPrice"), specialGlobalBefore);
        ASSERT_GE(rec.entries.size(), 2u);
        EXPECT_EQ(rec.lastText(), settingsNotSavedText());
        EXPECT_FALSE(rec.texts().contains("자료가 저장되었습니다."));
        mainDb().execScript(QStringLiteral("DROP TRIGGER refuse_INSERT; DROP TRIGGER refuse_UPDATE;"));
    }
}

}  // namespace
