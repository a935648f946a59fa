/*
 * Registers the statement window twice under one name: as a plain window to create, and as an
 * opener that fills a window from a slip's arguments and starts its printing. The opener answers
 * true when the window is left waiting, else what AutoPrint returned.
 */
#include "print/statements/StatementWindows.h"

#include <QVariant>

#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "print/statements/FrmPrn_sale.h"
#include "print/statements/StatementBands.h"

namespace {
const QString kStatement = QStringLiteral("FrmPrn_sale");

void closeWindow(QWidget* w) {
    // Inside an MDI area the surrounding subwindow is closed, elsewhere the widget itself.
    QWidget* sub = w->parentWidget();
    if (sub && sub->inherits("QMdiSubWindow"))
        sub->close();
    else
        w->close();
}
}  // namespace

void registerStatementWindows() {
    windowRegistry().registerWindow(kStatement, [] { return new FrmPrn_sale; });
    registerStatementOpener();
}

void registerStatementOpener(std::function<FrmPrn_sale*()> make) {
    if (!anyStatementBands()) return;
    if (!make)
        make = [] {
            auto* w = new FrmPrn_sale;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            return w;
        };
    windowRegistry().registerOpener(kStatement, [make](const QVariantList& a) {
        FrmPrn_sale* w = make();
        if (!w) return QVariant(false);
        // value() gives an empty variant past the end of the list, so a missing side also reads 0.
        if (a.value(1).toInt() == 0) w->SetBuyMode();
        const QString date = a.value(2).toString();
        w->hmDate->setText1(date);
        w->hmDate->setText2(date);
        // without a customer the window is only prepared: nothing is listed or printed
        const QString code = a.value(3).toString().trimmed();
        if (code.isEmpty()) return QVariant(true);
        const QString name = a.value(4).toString();
        w->fbCust->setText(name);
        w->fbCust->setCode(code);
        w->fbConst->setFilterVal(code + QChar(0) + name);
        // The result is kept before closing, since a window with WA_DeleteOnClose is deleted by
        // its close.
        const bool result = w->AutoPrint(a.value(5).toString(), false);
        if (!result) closeWindow(w);
        return QVariant(result);
    });
}
