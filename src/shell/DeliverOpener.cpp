#include "shell/DeliverOpener.h"

#include "common/widgets/WindowPlace.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "reports/other/FrmRPT_Deliver.h"
#include "shell/FrmMain.h"

namespace {
const QString kFrmRPTDeliver = QStringLiteral("FrmRPT_Deliver");
}

void registerDeliverOpener(FrmMain& main) {
    FrmMain* m = &main;
    // the rights are asked by the opening window
    windowRegistry().registerOpener(kFrmRPTDeliver, [m](const QVariantList& a) {
        auto* w = qobject_cast<FrmRPT_Deliver*>(m->reopenWindow(kFrmRPTDeliver));
        if (!w) return QVariant(false);
        w->InitForm(a.value(1).toInt());
        w->fbCust->setText(a.value(3).toString());
        w->fbCust->setCode(a.value(2).toString());
        const bool period = a.size() >= 6;
        if (period) {
            w->hmDate->setText1(a.value(4).toString());
            w->hmDate->setText2(a.value(5).toString());
        }
        formFocus(w);
        if (period) w->PublicRefresh();
        return QVariant(true);
    });
}

void unregisterDeliverOpener() { windowRegistry().unregister(kFrmRPTDeliver); }
