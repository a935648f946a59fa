#include "master/customers/CustomerWindows.h"

#include <QVariant>
#include <memory>

#include "common/widgets/WindowPlace.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "master/customers/FrmCust_DM.h"
#include "master/customers/FrmCust_ProdMatch.h"
#include "master/customers/FrmCust_admin.h"
#include "master/customers/FrmCust_memo.h"
#include "master/customers/FrmCust_save.h"
#include "master/customers/FrmCust_sel.h"
#include "master/customers/frmZipcode.h"

namespace {
// "FrmCust_save" opener: args mode, kind, opener window (QObject*), param, and optionally the
// "계속 등록하기(&N)" state (absent: hidden, false: shown, true: shown and ticked). Shows the
// window modally and answers AddedRec.
QVariant openCustomerSave(const QVariantList& args) {
    auto* opener = qobject_cast<QWidget*>(args.value(2).value<QObject*>());
    std::unique_ptr<FrmCust_save> w(new FrmCust_save);
    QVariantMap extra{{QStringLiteral("customerType"), args.value(1).toInt()}};
    if (args.size() > 4) extra.insert(QStringLiteral("continueAdd"), args.value(4).toBool());
    if (args.size() > 4 && !args.value(4).toBool()) extra.insert(QStringLiteral("showContinue"), true);
    w->SetFormMode(args.value(0).toInt(), opener, args.value(3).toString(), extra);
    placeFormNearControl(w.get(), nullptr, 2, 5);
    showModalOver(w.get(), opener);
    return w->AddedRec();
}
}  // namespace

void registerCustomerWindows() {
    WindowRegistry& r = windowRegistry();
    r.registerWindow(wn::CustomerSave, [] { return new FrmCust_save; });
    r.registerOpener(wn::CustomerSave, openCustomerSave);
    r.registerWindow(QStringLiteral("FrmCust_admin"), [] { return new FrmCust_admin; });
    r.registerWindow(QStringLiteral("FrmCust_memo"), [] { return new FrmCust_memo; });
    r.registerWindow(QStringLiteral("FrmCust_DM"), [] { return new FrmCust_DM; });
    r.registerWindow(QStringLiteral("FrmCust_ProdMatch"), [] { return new FrmCust_ProdMatch; });
    r.registerWindow(QStringLiteral("FrmCust_PClassMatch"), [] { return new FrmCust_PClassMatch; });
    r.registerWindow(wn::CustomerPicker, [] { return new FrmCust_sel; });
    r.registerWindow(wn::Zipcode, [] { return new frmZipcode; });
}
