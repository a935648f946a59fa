// The per-PC settings: reading, saving in order with their effects, the start program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QObject>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "services/Options.h"
#include "settings/CommonOptions.h"
#include "settings/PcOptions.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Gives each test its own folder and database. The messages collected in rec matter as much as the
// stored keys, since apply and takeStartProgram report their outcome to the user.
struct PcOptionsTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    PcOptions options;

    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
    }
    void TearDown() override { mainDb().close(); }
    static QString config(const char* key) { return getSetting("Config", QString::fromUtf8(key), "<none>"); }
    // Makes the settings file unwritable: a folder stands where the file would be written.
    void blockSettingsFile() {
        const QString file = folder.path("settings/" + appState().regAppName + ".ini");
        // The file has to go first, because mkpath can't make a folder where a file already
        // stands.
        QFile::remove(file);
        ASSERT_TRUE(QDir().mkpath(file));
    }
};

TEST_F(PcOptionsTest, ReadGivesDefaultsAndWritesNothing) {
    const PcOptionState s = options.read();
    // Indexed by PcRow, so a new row needs its default at the same position. A value left off the
    // end would silently count as 0.
    const int expected[kPcRowCount] = {2, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    for (int i = 0; i < kPcRowCount; ++i)
        EXPECT_EQ(s.n[size_t(i)], expected[i]) << PcOptions::key(PcRow(i)).toStdString();
    EXPECT_FALSE(s.sameProductLocked);
    EXPECT_EQ(config("시작화면"), "<none>");
}

TEST_F(PcOptionsTest, BoxBarcodesLockOneLinePerProduct) {
    // This is a common option in the database, not a setting of this PC, yet it locks the row and
    // forces its value to 1.
    setOption("박스바코드사용", "1");
    const PcOptionState s = options.read();
    EXPECT_TRUE(s.sameProductLocked);
    EXPECT_EQ(s.at(PcRow::SameProductOneLine), 1);
}

TEST_F(PcOptionsTest, ProductCodeBits) {
    // Base code is 1, management code 2 and barcode 4, added together: base with barcode gives 1 +
    // 4 = 5. productCodeShown then takes the bit number, so for 5 bits 0 and 2 are on and bit 1 is
    // off.
    const struct {
        bool base, management, barcode;
        int value;
    } cases[] = {{true, false, false, 1}, {false, true, false, 2},  {false, false, true, 4},
                 {true, true, true, 7},   {false, false, false, 0}, {true, false, true, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(PcOptions::productCodeValue(c.base, c.management, c.barcode), c.value);
        EXPECT_EQ(PcOptions::productCodeShown(c.value, 0), c.base);
        EXPECT_EQ(PcOptions::productCodeShown(c.value, 1), c.management);
        EXPECT_EQ(PcOptions::productCodeShown(c.value, 2), c.barcode);
    }
}

TEST_F(PcOptionsTest, ApplyWritesMarkedKeysWithTheirEffects) {
    PcOptionState s = options.read();
    s.at(PcRow::StartForm) = 6;
    s.at(PcRow::TrailingZeros) = 1;
    s.at(PcRow::OneLineSubtotal) = 1;
    s.at(PcRow::SlipEditNoAsk) = 1;
    s.at(PcRow::FirstTradeNotice) = 0;
    s.at(PcRow::SameProductOneLine) = 1;
    s.at(PcRow::ProductCodes) = 6;
    s.at(PcRow::IdNumberCheck) = 0;  // not marked
    QSet<PcRow> marks = {PcRow::StartForm,     PcRow::TrailingZeros,    PcRow::OneLineSubtotal,
                         PcRow::SlipEditNoAsk, PcRow::FirstTradeNotice, PcRow::SameProductOneLine,
                         PcRow::ProductCodes};
    // A plain QObject will do as the slip window, because the effects are read back from it as
    // properties by name.
    QObject slip;
    EXPECT_TRUE(options.apply(s, marks, &slip));
    // apply takes each written row out of the caller's set, so an empty set means nothing is left
    // to save.
    EXPECT_TRUE(marks.isEmpty());
    EXPECT_EQ(config("시작화면"), "6");
    EXPECT_EQ(config("소수이하0표시"), "1");
    EXPECT_EQ(config("한줄소계표시"), "1");
    // 6 is management code 2 plus barcode 4.
    EXPECT_EQ(config("전표_표시상품코드"), "6");
    EXPECT_EQ(config("첫거래상품알림"), "0");
    EXPECT_EQ(config("주민번호체크"), "<none>");
    EXPECT_TRUE(showDecimalZeros());
    EXPECT_EQ(appState().options.showOneLineSubtotal(), 1);
    EXPECT_EQ(slip.property("m_iNoLOCK").toInt(), 1);
    EXPECT_EQ(slip.property("m_iFirstProdMsg").toInt(), 0);
    // The order is part of the check: notices about reopening the slip window come first, the
    // saved message last.
    EXPECT_EQ(rec.texts(),
              (QStringList{"[동일상품 한건으로 처리]는 전표화면을 닫고 다시 열때적용됩니다.",
                           "설정한 상품코드를 제대로 보기 위해 전표화면을 닫고 다시 열기바랍니다.",
                           "자료가 저장되었습니다."}));

    // no slip window: the same-product notice is not due, the product-code notice always is
    rec.clear();
    // Filled again because the first apply emptied the set.
    marks = {PcRow::SameProductOneLine, PcRow::ProductCodes};
    options.apply(s, marks, nullptr);
    EXPECT_EQ(rec.texts(),
              (QStringList{"설정한 상품코드를 제대로 보기 위해 전표화면을 닫고 다시 열기바랍니다.",
                           "자료가 저장되었습니다."}));
}

TEST_F(PcOptionsTest, RefusedWriteKeepsItsMark) {
    PcOptionState s = options.read();
    s.at(PcRow::TrailingZeros) = 1;
    blockSettingsFile();
    QSet<PcRow> marks = {PcRow::TrailingZeros};
    EXPECT_FALSE(options.apply(s, marks, nullptr));
    // The mark survives so that the row still counts as unsaved. The effect on number display is
    // held back too, and the refusal is the only message.
    EXPECT_EQ(marks, QSet<PcRow>{PcRow::TrailingZeros});
    EXPECT_FALSE(showDecimalZeros());
    EXPECT_EQ(rec.texts(), QStringList{settingsNotSavedText()});
}

TEST_F(PcOptionsTest, StartProgramChoices) {
    const QString prog = QDir::toNativeSeparators(folder.path("tool.exe"));
    // cancelled with nothing stored: nothing happens
    EXPECT_FALSE(PcOptions::takeStartProgram(QString()));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(PcOptions::takeStartProgram(prog));
    EXPECT_EQ(PcOptions::startProgram(), prog);
    EXPECT_EQ(rec.texts(), QStringList{"시작프로그램이 적용되었습니다."});
    // the same path again: nothing
    rec.clear();
    EXPECT_FALSE(PcOptions::takeStartProgram(prog));
    EXPECT_TRUE(rec.entries.empty());
    // cancelled with a program stored: asks, Yes the default; No keeps it
    rec.answer(MsgNo);
    EXPECT_FALSE(PcOptions::takeStartProgram(QString()));
    EXPECT_EQ(PcOptions::startProgram(), prog);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, "시작프로그램을 비우겠습니까?");
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
    rec.clear();
    // No answer is queued this time, so the question is taken as Yes, its default, and the program
    // is cleared.
    EXPECT_TRUE(PcOptions::takeStartProgram(QString()));
    EXPECT_EQ(PcOptions::startProgram(), "");
    EXPECT_EQ(rec.texts(), (QStringList{"시작프로그램을 비우겠습니까?", "시작프로그램이 적용되었습니다."}));
}

}  // namespace
