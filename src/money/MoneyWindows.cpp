#include "money/MoneyWindows.h"

#include <QCheckBox>

#include "money/FrmBNote_sel.h"
#include "money/FrmRecv_sel.h"
#include "money/FrmSlip_recv.h"
#include "services/PickerProtocol.h"
#include "services/WindowRegistry.h"

void registerMoneyWindows() {
    WindowRegistry& r = windowRegistry();
    r.registerWindow(QStringLiteral("FrmSlip_recv"), [] { return new FrmSlip_recv; });
    r.registerWindow(QStringLiteral("FrmRecv_sel"), [] { return new FrmRecv_sel; });
    r.registerWindow(wn::NotePicker, [] { return new FrmBNote_sel; });
}

void initReceiptWindow(QWidget* window, int saveMode, int side, const QString& param) {
    auto* w = qobject_cast<FrmSlip_recv*>(window);
    if (!w) return;
    w->SetFormMode(saveMode, side, param);
    w->chkContinueAdd->show();
    w->chkContinueAdd->setChecked(true);
}
