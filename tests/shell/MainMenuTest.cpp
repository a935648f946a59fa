/*
 * Tests the menu and the toolbar as data, without building a window. MenuSwitches go into
 * hiddenMenuEntries(), which yields a set of hidden keys, and menuEntryReachable() judges an entry
 * by that set, so the tests of single switches need no database. Only the test of
 * readMenuSwitches(), which fills the switches from the program's options, opens mainDb(). Menu
 * entries, RunAs targets and toolbar buttons refer to each other by text keys alone, so a test
 * checks that each such key leads to an entry.
 */
#include <gtest/gtest.h>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "shell/MainMenu.h"
#include "shell/MainToolbar.h"
#include "shell/MenuVisibility.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

TEST(MenuTitle, CutsNumberingAndAccessKey) {
    // What stands before the number and the number with its dot are cut, "18-1." included, as is
    // an access key in brackets such as "(&F)". Blanks after the dot and double blanks inside
    // stay, and so does "(신)", which is no access key.
    const char* cases[][2] = {
        {" 1.사업장(지점) 관리(&F)", "사업장(지점) 관리"},
        {"경비 입출 관리(&C)", "경비 입출 관리"},
        {"18-1.전자 세금계산서 관리(신)-국세청연동", "전자 세금계산서 관리(신)-국세청연동"},
        {" 1.유형별  매출현황", "유형별  매출현황"},
        {"2. 담당자(직원) 관리(&U)", " 담당자(직원) 관리"},
        {"1.&A", "&A"},    // "&" as first character after the numbering stays
        {"1.B&A", "B&A"},  // and as second
    };
    for (auto& c : cases) EXPECT_EQ(getMenuTitle(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

// An entry is looked up by its key, so two entries with the same key could not be told apart.
TEST(MenuData, EntriesAreUniqueAndRunAsTargetsExist) {
    QSet<QString> keys;
    for (const MenuEntry& e : mainMenuEntries()) {
        EXPECT_FALSE(keys.contains(e.key)) << e.key.toStdString();
        keys << e.key;
        if (!e.parent.isEmpty()) {
            EXPECT_NE(findMenuEntry(e.parent), nullptr) << e.key.toStdString();
        }
        // For this command the window field holds the key of another entry, the one to be run in
        // its place.
        if (e.cmd == MenuCmd::RunAs) {
            EXPECT_NE(findMenuEntry(e.window), nullptr) << e.key.toStdString();
        }
    }
    for (const ToolbarButton& b : toolbarButtons()) {
        // "exit" is a command of the toolbar itself and not a menu key; a button may also name no
        // entry at all.
        if (!b.entry.isEmpty() && b.entry != QLatin1String("exit")) {
            EXPECT_NE(findMenuEntry(b.entry), nullptr);
        }
        for (const ToolbarItem& i : b.items)
            EXPECT_NE(findMenuEntry(i.entry), nullptr) << i.key.toStdString();
    }
}

// Lists the direct children of one menu in the order of the table, so a comparison with the joined
// text checks their order too.
QStringList reachableIn(const QString& menu, const QSet<QString>& hidden) {
    QStringList out;
    for (const MenuEntry& e : mainMenuEntries())
        if (e.parent == menu && menuEntryReachable(e.key, hidden)) out << e.key;
    return out;
}

// The base that the other cases are measured against. The switches not named here keep their
// default, so one that is on by default has to be turned off here as well.
MenuSwitches allOff() {
    MenuSwitches s;
    s.useBarcode = s.usePOS = s.useDeliveryCar = false;
    s.pdaUserCount = 0;
    return s;
}

TEST(MenuVisibility, EverythingOffShowsTheBaseEntries) {
    const QSet<QString> hidden = hiddenMenuEntries(allOff());
    EXPECT_EQ(reachableIn("mnuBase", hidden).join(','),
              "mnuUser,mnuCharge,mnuBase_bar5,mnuBuyer,mnuBase_ProdMatch,mnuBase_bar8,mnuProduct,mnuInvnBase,"
              "mnuBase_bar25,mnuOptions,mnuOptions2,mnuBase_bar40,mnuBase_Exit");
    const char* conditional[] = {
        "mnuBase_bar12",   "mnuPdaSendRecv",   "mnuBarcodePrn",      "mnuQLTYDC",  "mnuConst",
        "mnuDelCar",       "mnuPDImageSetUp",  "mnuBase_Bonus",      "mnuPOS",     "mnuSale_ReadyOM",
        "mnuPicFramework", "mnuSaleRPT_gasum", "mnuSaleRPT_Deliver", "mnuUserLog", "mnuCartageList_Sale",
        "mnuBodyIO",       "mnuSupp"};
    // Looks into the hidden set itself. That is stricter than being unreachable, which an entry
    // can also be through a hidden group above it.
    for (const char* k : conditional) EXPECT_TRUE(hidden.contains(QString::fromLatin1(k))) << k;
}

// Each case starts from everything off and turns on what its entries need; barcode printing needs
// two switches, the use of barcodes and the printing option.
TEST(MenuVisibility, EachSwitchShowsItsEntries) {
    struct Case {
        const char* what;
        void (*set)(MenuSwitches&);
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {"business 1", [](MenuSwitches& s) { s.businessType = 1; }, {"mnuSaleBar43", "mnuPicFramework"}},
        {"business 17", [](MenuSwitches& s) { s.businessType = 17; }, {"mnuSaleRPT_Deliver"}},
        {"delivery car",
         [](MenuSwitches& s) { s.useDeliveryCar = true; },
         {"mnuDelCar", "mnuCartageList_Sale", "mnuCartageList_Buy", "mnuBase_bar12"}},
        {"POS", [](MenuSwitches& s) { s.usePOS = true; }, {"mnuPOS"}},
        {"barcode print", [](MenuSwitches& s) { s.useBarcode = s.barcodePrint = true; }, {"mnuBarcodePrn"}},
        {"photos",
         [](MenuSwitches& s) { s.shareProductPhotos = 1; },
         {"mnuPDImageSetUp", "mnuPDImageUpload"}},
        {"user log", [](MenuSwitches& s) { s.keepUserLog = true; }, {"mnuUserLog"}},
        {"provisional",
         [](MenuSwitches& s) { s.useProvisionalSales = true; },
         {"mnuSaleRPT_gasum", "mnuSaleRPT_gadetail"}},
        {"sales activity", [](MenuSwitches& s) { s.salesActivity = true; }, {"mnuSupp"}},
        {"open market",
         [](MenuSwitches& s) { s.useOpenMarket = true; },
         {"mnuBase_Market", "mnuBase_Deliver", "mnuSaleBar40", "mnuSale_ReadyOM", "mnuSale_ReadyCall",
          "mnuSale_Invoice"}},
    };
    const QSet<QString> off = hiddenMenuEntries(allOff());
    for (const Case& c : cases) {
        MenuSwitches s = allOff();
        c.set(s);
        const QSet<QString> hidden = hiddenMenuEntries(s);
        // The entries named must be reachable, and the hidden set must shrink by just their
        // number. The delivery car names four, so four keys fewer may be hidden; a fifth one
        // appearing would fail the count.
        for (const char* k : c.shown)
            EXPECT_TRUE(menuEntryReachable(QString::fromLatin1(k), hidden)) << c.what << " " << k;
        // nothing else changes
        EXPECT_EQ(off.size() - hidden.size(), int(c.shown.size())) << c.what;
    }
    // Other business types bring neither of the entries that types 1 and 17 show in the table
    // above.
    for (int type : {0, 2, 3, 7, 8, 16}) {
        MenuSwitches s = allOff();
        s.businessType = type;
        const QSet<QString> hidden = hiddenMenuEntries(s);
        EXPECT_FALSE(menuEntryReachable("mnuPicFramework", hidden)) << type;
        EXPECT_FALSE(menuEntryReachable("mnuSaleRPT_Deliver", hidden)) << type;
    }
}

TEST(MenuVisibility, HiddenGroupsAndDecisions) {
    // The switches as they are by default, not those of allOff().
    MenuSwitches s;
    const QSet<QString> hidden = hiddenMenuEntries(s);
    // an entry of a hidden group stays unreachable
    EXPECT_FALSE(menuEntryReachable("mnuOrd_OnLine(10)", hidden));
    EXPECT_FALSE(menuEntryReachable("mnuMake_entry(20)", hidden));
    EXPECT_FALSE(menuEntryReachable("mnuDay", hidden));
    // month closing shown; the help menu never (its H is the help desk's)
    EXPECT_TRUE(menuEntryReachable("mnuBase_lockmon", hidden));
    EXPECT_FALSE(menuEntryReachable("mnuHelp", hidden));
    EXPECT_FALSE(menuEntryReachable("mnuAbout", hidden));
    EXPECT_TRUE(menuEntryReachable("mnuFile_NetWork", hidden));
    EXPECT_TRUE(menuEntryReachable("mnuHelpDeskSub", hidden));
    EXPECT_FALSE(menuEntryReachable("mnuReLogin", hidden));
    EXPECT_TRUE(menuEntryReachable("mnuReInstall", hidden));
    // the note processing windows are brought up by the received-note list, not by the menu
    for (const char* key : {"mnuBillDue", "mnuBillDc", "mnuBillBudo"})
        EXPECT_FALSE(menuEntryReachable(key, hidden)) << key;
}

TEST(MenuVisibility, BarcodeOptionReadOnlyWithBarcode) {
    TestFolder folder;
    RecordingPresenter presenter;
    mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
    createMainSchema(mainDb());
    // Counted anew at each call, so it shows whether the read just before it has inserted the
    // option.
    auto rows = [] {
        return mainDb().scalar("SELECT count(*) FROM options WHERE optname = '바코드인쇄'").toInt();
    };
    // Without barcodes the printing option is not even asked for, which shows in its row not being
    // created.
    appState().options.useBarcode.set(false);
    EXPECT_FALSE(readMenuSwitches().barcodePrint);
    EXPECT_EQ(rows(), 0);
    appState().options.useBarcode.set(true);
    EXPECT_FALSE(readMenuSwitches().barcodePrint);
    EXPECT_EQ(rows(), 1);  // read, and inserted with its default
    // An UPDATE changes only rows that exist, so it has to follow the read that inserted this
    // option.
    mainDb().exec("UPDATE options SET optvalue = '1' WHERE optname = '바코드인쇄'");
    mainDb().exec("UPDATE options SET optvalue = '1' WHERE optname = '영업활동관리'");
    const MenuSwitches s = readMenuSwitches();
    EXPECT_TRUE(s.barcodePrint);
    EXPECT_TRUE(s.salesActivity);
    // The connection is shared by the whole process and is closed before the folder with its file
    // goes.
    mainDb().close();
}

TEST(Toolbar, GroupCaptionsAndClicksFollowTheRememberedItem) {
    TestFolder folder;
    const ToolbarButton& ledger = *findToolbarButton("ledger");
    struct Case {
        const char* value;  // nullptr: nothing remembered
        const char* caption;
        const char* runs;
    };
    // Remembered items count from 1, so "2" gives the second caption and its entry. For a number
    // out of range or for text the caption falls back to the first item, but a click runs nothing.
    // "1.5" shows the second caption and still runs nothing: the click is stricter than the
    // caption. With nothing remembered, both use the first item.
    const Case cases[] = {
        {nullptr, "매출원장", "mnuSLedger"},
        {"2", "매입원장", "mnuBLedger"},
        {"0", "매출원장", ""},
        {"9", "매출원장", ""},
        {"1.5", "매입원장", ""},
        {"4", "미수현황", "mnuNonDeposite"},
        {"abc", "매출원장", ""},
        {"-3", "매출원장", ""},
    };
    for (const Case& c : cases) {
        // With no value the setting is removed, not saved as empty text, so that case meets the
        // state before any item was chosen.
        if (c.value)
            saveSetting("Config_Form", "툴바_ledger", QString::fromLatin1(c.value));
        else
            deleteSetting("Config_Form", "툴바_ledger");
        EXPECT_EQ(toolbarGroupCaption(ledger), QString::fromUtf8(c.caption)) << (c.value ? c.value : "-");
        EXPECT_EQ(toolbarClickEntry("ledger"), QString::fromLatin1(c.runs)) << (c.value ? c.value : "-");
    }
    // The setting's name ends in the button's key, so each group remembers its own item and the
    // ledger's last value has no effect here.
    saveSetting("Config_Form", "툴바_stock", "4");
    EXPECT_EQ(toolbarGroupCaption(*findToolbarButton("stock")), "수불현황");
    EXPECT_EQ(toolbarClickEntry("stock"), "mnuSubulList");
    // These buttons have a fixed target and need no remembered item; "exit" comes back unchanged
    // for the caller to act on.
    EXPECT_EQ(toolbarClickEntry("schedule"), "mnuSchedule");
    EXPECT_EQ(toolbarClickEntry("거래처"), "mnuBuyer");
    EXPECT_EQ(toolbarClickEntry("exit"), "exit");
}

}  // namespace
