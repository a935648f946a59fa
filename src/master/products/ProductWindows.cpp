/*
 * Ties window names to factories, so that other code can open the product windows by name without
 * knowing their classes. The save window also gets an opener, which unpacks a list of arguments,
 * runs the window modally and hands back its result. Registration ends with the price history pick
 * and the product picker.
 */
#include "master/products/ProductWindows.h"

#include <QVariant>
#include <memory>

#include "common/widgets/WindowPlace.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/PriceHistoryPick.h"
#include "controls/windows/WindowRegistry.h"
#include "master/products/FrmInvnBase_spr.h"
#include "master/products/FrmProd_MBonus.h"
#include "master/products/FrmProd_MBonusSel.h"
#include "master/products/FrmProd_admin.h"
#include "master/products/FrmProd_save.h"
#include "master/products/FrmProd_sel.h"
#include "master/products/FrmSPrice_list.h"

namespace {
// "FrmProd_save" opener: args mode, class code, opener window (QObject*), param, and optionally
// the "계속 등록하기(&N)" state (absent: hidden, false: shown, true: shown and ticked).
// Shows the window modally and answers AddedRec.
QVariant openProductSave(const QVariantList& args) {
    // A missing argument or an object that is no widget gives a null opener, which is then passed
    // on as it is.
    auto* opener = qobject_cast<QWidget*>(args.value(2).value<QObject*>());
    std::unique_ptr<FrmProd_save> w(new FrmProd_save);
    QVariantMap extra{{QStringLiteral("classCode"), args.value(1).toString()}};
    // The size is tested because toBool() would turn an absent argument into false, and false has
    // a meaning of its own here.
    if (args.size() > 4) extra.insert(QStringLiteral("continueAdd"), args.value(4).toBool());
    w->SetFormMode(args.value(0).toInt(), opener, args.value(3).toString(), extra);
    placeFormNearControl(w.get(), nullptr, 2, 5);
    showModalOver(w.get(), opener);
    // The answer is read while w still owns the window, which is destroyed on return.
    return w->AddedRec();
}
}  // namespace

void registerProductWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmProd_save"), [] { return new FrmProd_save; });
    windowRegistry().registerOpener(QStringLiteral("FrmProd_save"), openProductSave);
    windowRegistry().registerWindow(QStringLiteral("FrmProd_admin"), [] { return new FrmProd_admin; });
    windowRegistry().registerWindow(QStringLiteral("FrmInvnBase_spr"), [] { return new FrmInvnBase_spr; });
    windowRegistry().registerWindow(QStringLiteral("FrmProd_MBonus"), [] { return new FrmProd_MBonus; });
    windowRegistry().registerWindow(wn::MultiPricePicker, [] { return new FrmProd_MBonusSel; });
    windowRegistry().registerWindow(wn::PriceHistory, [] { return new FrmSPrice_list; });
    installPriceHistoryPick();
    registerProductPicker();
}
