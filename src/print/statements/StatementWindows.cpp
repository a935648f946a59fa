#include "print/statements/StatementWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "print/statements/FrmPrn_sale.h"

void registerStatementWindows() {
    // the window only: the slip window's statement link needs an opener that prints, which
    // comes with the print run
    windowRegistry().registerWindow(QStringLiteral("FrmPrn_sale"), [] { return new FrmPrn_sale; });
}
