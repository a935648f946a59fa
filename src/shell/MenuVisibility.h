#pragma once
// Which menu entries and toolbar items the main window shows, decided once at its load.
#include <QSet>
#include <QString>

struct MenuSwitches {
    bool useBarcode = true;
    bool usePOS = true;
    bool useOpenMarket = false;
    int pdaUserCount = 1;
    bool useImplantTracking = false;
    bool useMultiIncentive = false;
    bool useMaterial = false;
    bool keepUserLog = false;
    bool useConstructionSites = false;
    bool useProvisionalSales = false;
    int shareProductPhotos = 0;
    int businessType = 0;
    bool useDeliveryCar = true;
    bool salesActivity = false;  // option 영업활동관리
    bool barcodePrint = false;   // option 바코드인쇄
};

// The switches from AppState and the two options (바코드인쇄 only read while UseBarcode is on).
MenuSwitches readMenuSwitches();
// Keys of the menu entries hidden under these switches (design, fixed and conditional rules).
QSet<QString> hiddenMenuEntries(const MenuSwitches& s);
// True when the entry and every menu above it are shown.
bool menuEntryReachable(const QString& key, const QSet<QString>& hidden);
// Keys of the toolbar buttons and drop-down items never shown.
const QSet<QString>& hiddenToolbarItems();
// Caption given to mnuCharge at load.
QString chargeMenuCaption();
