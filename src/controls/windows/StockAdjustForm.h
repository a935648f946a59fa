#pragma once
// The stock adjustment window as its openers see it (the daily stock report): made through the
// window registry as "FrmSlip_invn", prepared, then shown modally; after a save it tells its
// opener what was saved.
#include <QString>

class QWidget;

// What a saved adjustment tells its opener.
struct StockAdjustValues {
    QString date;  // "YYYY-MM-DD"
    int storehouse = 0;
    double qty = 0;
    double price = 0;
};

class StockAdjustOpener {
public:
    virtual ~StockAdjustOpener() = default;
    virtual void SyncUpdateInvnEdit(QWidget* frm, const StockAdjustValues& saved, int eUpdateMode) = 0;
};

class StockAdjustForm {
public:
    virtual ~StockAdjustForm() = default;
    // Mode 1 new (param: the product code, may be empty), 2 change (param: the row's code).
    virtual void SetFormMode(int mode, StockAdjustOpener* opener, const QString& param) = 0;
    // Chooses the storehouse and the unit price and keeps both from being changed.
    virtual void presetStorehouseAndPrice(int storehouse, double price) = 0;
};
