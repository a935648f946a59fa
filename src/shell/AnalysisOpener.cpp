#include "shell/AnalysisOpener.h"

#include <QComboBox>

#include "common/widgets/WindowPlace.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "reports/sales/FrmRPT_sales.h"
#include "shell/FrmMain.h"
#include "shell/MenuWindows.h"

namespace {
const QString kFrmRPTSales = QStringLiteral("FrmRPT_sales");
}

void registerAnalysisOpener(FrmMain& main) {
    registerMenuWindow(
        kFrmRPTSales, [] { return new FrmRPT_sales; },
        [](QWidget* w, const QVariantList& a) {
            if (auto* f = qobject_cast<FrmRPT_sales*>(w)) f->InitForm(a.value(0).toInt());
        });
    FrmMain* m = &main;
    // the rights are asked by the opening window
    windowRegistry().registerOpener(kFrmRPTSales, [m](const QVariantList& a) {
        auto* w = qobject_cast<FrmRPT_sales*>(m->reopenWindow(kFrmRPTSales));
        if (!w) return QVariant(false);
        w->InitForm(a.value(1).toInt());
        w->fbCust->setText(a.value(3).toString());
        w->fbCust->setCode(a.value(2).toString());
        const int mode = a.value(4).toInt();
        if (mode == 2 || mode == 3) w->cmbBanpum->setCurrentIndex(mode == 2 ? 2 : 1);
        const bool period = a.size() >= 7;
        if (period) {
            w->hmDate->setText1(a.value(5).toString());
            w->hmDate->setText2(a.value(6).toString());
        }
        if (!a.value(7).toString().isEmpty()) {
            w->fbProd->setText(a.value(8).toString());
            w->fbProd->setCode(a.value(7).toString());
        }
        formFocus(w);
        // the purchase list only presets its filters
        if (period && mode != 3) w->PublicRefresh();
        return QVariant(true);
    });
}

void unregisterAnalysisOpener() { unregisterMenuWindow(kFrmRPTSales); }
