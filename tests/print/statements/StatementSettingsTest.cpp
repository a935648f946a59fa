// The statement settings as the print run loads them, the keys that carry the office code and
// the copies of the blank half-page form.
#include <gtest/gtest.h>

#include <functional>

#include "common/AppState.h"
#include "common/Settings.h"
#include "print/statements/StatementSettings.h"
#include "support/TempDir.h"

namespace {
void store(const StatementSettingKey& k, const char* v) { saveStatementSetting(k, QString::fromUtf8(v)); }
}  // namespace

TEST(StatementSettings, TheRunAppliesTheSideTheSampleModeAndTheLayout) {
    using namespace stmtset;
    const struct {
        const char* what;
        std::function<void()> set;
        StatementRunSide side;
        std::function<bool(const StatementRunSettings&)> holds;
    } cases[] = {
        {"defaults",
         [] {},
         {},
         [](const StatementRunSettings& s) {
             return s.layout == 0 && s.printSeal == 1 && s.printPrice == 1 && s.printTotal == 1 &&
                    s.bothHalves == 1 && s.moneySign == "￦" && s.specWidth == 20 && s.specLimit == 99 &&
                    s.autoOffset == 1 && !s.toPrinter && s.supplierOffice == 1 && s.remarkKind == 0;
         }},
        {"balances and receipts on sales",
         [] {
             store(printBalance, "1");
             store(printReceipts, "1");
         },
         {},
         [](const StatementRunSettings& s) { return s.printBalance == 1 && s.printReceipts == 1; }},
        {"no balances on purchases",
         [] {
             store(printBalance, "1");
             store(finalBalance, "1");
             store(printReceipts, "1");
         },
         {true, false, 0},
         [](const StatementRunSettings& s) {
             return s.printBalance == 0 && s.finalBalance == 0 && s.printReceipts == 0;
         }},
        {"sample mode prints no money and no balance",
         [] {
             store(printBalance, "1");
             store(printReceipts, "1");
         },
         {false, true, 0},
         [](const StatementRunSettings& s) {
             return s.printBalance == 0 && s.printReceipts == 0 && s.printPrice == 0 && s.printAmount == 0 &&
                    s.printTotal == 0;
         }},
        {"boxes off for layout 15",
         [] {
             store(layout, "15");
             store(boxPiece, "1");
         },
         {},
         [](const StatementRunSettings& s) { return s.layout == 15 && s.boxPiece == 0; }},
        {"boxes on for layout 0",
         [] { store(boxPiece, "1"); },
         {},
         [](const StatementRunSettings& s) { return s.boxPiece == 1; }},
        {"layout 30: no supplier, one half",
         [] { store(layout, "30"); },
         {},
         [](const StatementRunSettings& s) { return s.printSupplier == 0 && s.bothHalves == 0; }},
        {"upper half only",
         [] { store(upperOnly, "1"); },
         {},
         [](const StatementRunSettings& s) { return s.bothHalves == 0 && s.upperOnly == 1; }},
        {"a half index out of range reads 0",
         [] { store(upperOnly, "7"); },
         {},
         [](const StatementRunSettings& s) { return s.bothHalves == 1 && s.upperOnly == 0; }},
        {"loading place in the remark",
         [] {
             store(productRemark, "1");
             store(productRemarkKind, "적재위치");
         },
         {},
         [](const StatementRunSettings& s) { return s.remarkKind == 2; }},
        {"another remark text keeps the line's remark",
         [] {
             store(productRemark, "1");
             store(productRemarkKind, "기타");
         },
         {},
         [](const StatementRunSettings& s) { return s.remarkKind == 0; }},
        {"consumer price only for business 16",
         [] { store(consumerPriceInTax, "1"); },
         {false, false, 3},
         [](const StatementRunSettings& s) { return !s.consumerPriceInTax; }},
        {"consumer price for business 16",
         [] { store(consumerPriceInTax, "1"); },
         {false, false, 16},
         [](const StatementRunSettings& s) { return s.consumerPriceInTax; }},
        {"margins in inches, sign trimmed, preview skipped",
         [] {
             store(marginLeft, "2.54");
             store(marginTop, "5.08");
             store(moneySign, " $ ");
             store(skipPreview, "x");
         },
         {},
         [](const StatementRunSettings& s) {
             return s.marginLeft == 1 && s.marginTop == 2 && s.moneySign == "$" && s.toPrinter;
         }},
        {"stored supplier office",
         [] { store(supplierOffice, "3"); },
         {},
         [](const StatementRunSettings& s) { return s.supplierOffice == 3; }},
    };
    for (const auto& c : cases) {
        TestFolder folder;
        c.set();
        EXPECT_TRUE(c.holds(loadStatementRunSettings(c.side))) << c.what;
    }
}

TEST(StatementSettings, AccountKeysCarryTheOfficeCodeWithoutASeparator) {
    TestFolder folder;
    for (int office : {1, 12}) {
        appState().loginOffice = office;
        saveStatementSetting(stmtset::accountNo, QStringLiteral("계좌%1").arg(office));
        saveStatementSetting(stmtset::accountNo2, QStringLiteral("둘째%1").arg(office));
    }
    appState().loginOffice = 12;
    EXPECT_EQ(getSetting("Config", "거래명세표_계좌번호12").toStdString(), "계좌12");
    EXPECT_EQ(getSetting("Config", "거래명세표_계좌번호_112").toStdString(), "둘째12");
    EXPECT_EQ(getSetting("Config", "거래명세표_계좌번호1").toStdString(), "계좌1");
    EXPECT_EQ(loadStatementRunSettings({}).accountNo.toStdString(), "계좌12");
    appState().loginOffice = 1;
    EXPECT_EQ(loadStatementRunSettings({}).accountNo.toStdString(), "계좌1");
}

TEST(StatementSettings, CopiesLiveUnderTheSharedNameAndKeepCaptionsAboveTheCount) {
    TestFolder folder;
    EXPECT_EQ(statementcopies::storedCount(), 0);
    EXPECT_EQ(statementcopies::count(), 2);
    statementcopies::saveCount(4);
    statementcopies::saveCaption(4, QStringLiteral("(넷째)"));
    EXPECT_EQ(getSetting("양식인쇄", "명세표A4반_인쇄부수", QString(), sharedAppName()), "4");
    EXPECT_TRUE(getSetting("양식인쇄", "명세표A4반_인쇄부수").isEmpty());  // not under the program's name
    statementcopies::writeDefaults();
    EXPECT_EQ(statementcopies::count(), 2);
    EXPECT_EQ(statementcopies::caption(1), "(공급자 보관용)");
    EXPECT_EQ(statementcopies::caption(2), "(공급받는자 보관용)");
    EXPECT_EQ(statementcopies::caption(4), "(넷째)");
    statementcopies::saveCount(500);
    EXPECT_EQ(statementcopies::count(), statementcopies::kMost);
    saveSetting("양식인쇄", "명세표A4반_인쇄부수", "1", sharedAppName());
    EXPECT_EQ(statementcopies::storedCount(), 0);
}
