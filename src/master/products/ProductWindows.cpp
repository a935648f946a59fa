#include "master/products/ProductWindows.h"

#include "master/products/FrmInvnBase_spr.h"
#include "master/products/FrmProd_admin.h"
#include "services/WindowRegistry.h"

void registerProductWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmInvnBase_spr"), [] { return new FrmInvnBase_spr; });
    windowRegistry().registerWindow(QStringLiteral("FrmProd_admin"), [] { return new FrmProd_admin; });
}
