/*
 * Works out which menu entries and toolbar items stay out of sight. The options are first copied
 * into a plain struct, from which the set of hidden menu keys is computed without touching the
 * application state again, so the rules can be run on any hand-made switches. The set names
 * entries one by one; whether an entry can be reached also depends on the menus above it, which is
 * checked separately. The toolbar has its own fixed list, independent of the switches.
 */
#include "shell/MenuVisibility.h"

#include "common/AppState.h"
#include "common/Val.h"
#include "services/Options.h"
#include "settings/SettingsLoaders.h"
#include "shell/MainMenu.h"

namespace {}  // namespace

MenuSwitches readMenuSwitches() {
    MenuSwitches s;
    ProgramOptions& o = appState().options;
    s.useBarcode = o.useBarcode();
    s.usePOS = o.usePOS();
    s.useOpenMarket = o.useOpenMarket();
    s.pdaUserCount = o.pdaUserCount();
    s.useImplantTracking = o.useImplantTracking();
    s.useMultiIncentive = o.useMultiIncentive();
    s.useMaterial = o.useMaterial();
    s.keepUserLog = o.keepUserLog();
    s.useConstructionSites = o.useConstructionSites();
    s.useProvisionalSales = o.useProvisionalSales();
    s.shareProductPhotos = o.shareProductPhotos();
    s.businessType = o.businessType();
    s.useDeliveryCar = o.useDeliveryCar();
    s.salesActivity = readNow(o.useSalesActivity);
    // The short circuit leaves the second option unread while barcodes are off, and the result is
    // then false.
    s.barcodePrint = s.useBarcode && readNow(o.useBarcodePrint);
    return s;
}

// Starts from the design flags, takes one key out, then only adds. A switch that is on therefore
// never reveals an entry that the design or the fixed list hides; it merely adds no further reason
// to hide it. Keys found by several rules are harmless in a set.
QSet<QString> hiddenMenuEntries(const MenuSwitches& s) {
    QSet<QString> hidden;
    for (const MenuEntry& e : mainMenuEntries())
        if (e.designHidden) hidden << e.key;
    // the month closing is offered (administrator only, by its rights key)
    hidden.remove(QStringLiteral("mnuBase_lockmon"));

    // Hidden whatever the switches say. Since these are added after the removal above, a key put
    // in both places would end up hidden.
    static const char* never[] = {
        "mnuSHouse",
        "mnuBase_PClassMatch",
        "mnuPriceCopy",
        "mnuProduct3",
        "mnuProduct4",
        "mnuProduct2",
        "mnuPCLSDC",
        "mnu_BankBook",
        "mnuCreditCard",
        "mnuBase_bar30",
        "mnuReLogin",
        "mnuOffset1",
        "mnuPriceEdit_B",
        "mnuBuyBar10",
        "mnuOrdbook_B",
        "mnuBuyBar20",
        "mnuImpBuy",
        "mnuSlip1_bom",
        "mnuOffset2",
        "mnuPriceEdit_S",
        "mnuSaleBar12",
        "mnuOrdbook_S",
        "mnuImpSale",
        "mnuSaleBar17",
        "mnu_moveinvn",
        "mnuSampSale",
        "mnuSaleBar20",
        "mnuASMang",
        "mnuSaleBar25",
        "mnubill",
        "mnuTax(3)",
        "mnuMakeRoot",
        "mnuOrdRoot",
        "mnuHomePage",
        "mnuFaq",
        "mnuHelp",
        "mnuView_Help",
        "mnuBar10_5",
        "mnuSLedger2",
        "mnuSaleRPT_cgroupsum",
        "mnuSaleRPT_monthterm",
        "mnuSaleRPT_zone",
        "mnuSaleRPT_samp",
        "mnuSaleRPT_set",
        "mnuBLedger2",
        "mnuBuyRPT_cgroupsum",
        "mnuBuyRPT_monthterm",
        "mnuBankInOut",
        "mnuInvnCheck",
        "mnuBomStock",
        "mnubsRoot",
        "mnuSpecialDCList_Sale",
        "mnuSpecialDCList_Buy",
        "mnuSaleBar105_30",
        "mnuSaleEditLog",
        "mnutool_salecost",
        "mnuDM",
        "mnuWeeklyPlan",
    };
    for (const char* k : never) hidden << QString::fromLatin1(k);

    const bool om = s.useOpenMarket;
    // The second value means "shown", not "hidden". With pdaUserCount 1 the test 1 >= 1 holds and
    // mnuPdaSendRecv is not added; with 0 it is. The photo entries need exactly 1, so a value of 2
    // hides them just like 0.
    const std::pair<const char*, bool> when[] = {
        {"mnuBase_bar12", s.useDeliveryCar},
        {"mnuPdaSendRecv", s.pdaUserCount >= 1},
        {"mnuBarcodePrn", s.useBarcode && s.barcodePrint},
        {"mnuQLTYDC", s.useMaterial},
        {"mnuConst", s.useConstructionSites},
        {"mnuDelCar", s.useDeliveryCar},
        {"mnuPDImageSetUp", s.shareProductPhotos == 1},
        {"mnuPDImageUpload", s.shareProductPhotos == 1},
        {"mnuBase_Bonus", s.useMultiIncentive},
        {"mnuBase_Market", om},
        {"mnuBase_Deliver", om},
        {"mnuPOS", s.usePOS},
        {"mnuSaleBar40", om},
        {"mnuSale_ReadyOM", om},
        {"mnuSale_ReadyCall", om},
        {"mnuSale_Invoice", om},
        {"mnuSaleBar43", s.businessType == 1},
        {"mnuPicFramework", s.businessType == 1},
        {"mnuSaleRPT_gasum", s.useProvisionalSales},
        {"mnuSaleRPT_gadetail", s.useProvisionalSales},
        {"mnuSaleRPT_Deliver", s.businessType == 17},
        {"mnuUserLog", s.keepUserLog},
        {"mnuCartageList_Sale", s.useDeliveryCar},
        {"mnuCartageList_Buy", s.useDeliveryCar},
        {"mnuBodyIO", s.useImplantTracking},
        {"mnuSupp", s.salesActivity},
    };
    for (const auto& [key, shown] : when)
        if (!shown) hidden << QString::fromLatin1(key);
    return hidden;
}

bool menuEntryReachable(const QString& key, const QSet<QString>& hidden) {
    // Climbs from the entry to the menu bar, since the entries below a hidden menu are not put in
    // the set themselves. The climb ends at an empty parent, so the parent keys in the table must
    // not form a loop.
    for (const MenuEntry* e = findMenuEntry(key); e;
         e = e->parent.isEmpty() ? nullptr : findMenuEntry(e->parent))
        if (hidden.contains(e->key)) return false;
    // An unknown key never enters the loop above and must count as unreachable, not as shown.
    return findMenuEntry(key) != nullptr;
}

// Mixes two levels of toolbar keys: "sumrpt" and "graph" stand for whole group buttons, whereas
// "ledgerSB" or "stock_bl" are single items within a group that is not listed itself. Hiding a
// menu entry does not add its toolbar item here.
const QSet<QString>& hiddenToolbarItems() {
    static const QSet<QString> items = {
        QStringLiteral("생산등록"),    QStringLiteral("POS"),       QStringLiteral("sumrpt"),
        QStringLiteral("graph"),       QStringLiteral("ledgerSB"),  QStringLiteral("ledgerS2"),
        QStringLiteral("ledgerB2"),    QStringLiteral("bill"),      QStringLiteral("stock_bl"),
        QStringLiteral("stock_check"), QStringLiteral("stock_bom"),
    };
    return items;
}

QString chargeMenuCaption() { return QStringLiteral("2. 담당자(직원) 관리(&U)"); }
