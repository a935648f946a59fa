#include "etax/ownservice/OwnServiceWindows.h"

#include <memory>

#include "common/widgets/ComboHelpers.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "etax/ETaxDB.h"
#include "etax/ownservice/FrmETaxJoin.h"
#include "etax/ownservice/FrmETaxLogin.h"
#include "etax/ownservice/FrmETaxPwdCng.h"
#include "etax/ownservice/FrmETaxSeal.h"
#include "etax/ownservice/FrmETax_manage.h"

namespace {
// The outcome the openers read: the number passed in this run.
QVariant passed(const QString& compSN) { return QVariant(etaxDb() && etaxDb()->isPassMember(compSN)); }

const QString kManage = QStringLiteral("FrmETax_manage");

// The open list of sent invoices, nullptr when none.
QWidget* openManageWindow() {
    for (QWidget* w : loadedForms())
        if (w->objectName() == kManage && qobject_cast<FrmETax_manage*>(w) && !w->isHidden()) return w;
    return nullptr;
}
}  // namespace

void registerOwnServiceWindows() {
    WindowRegistry& r = windowRegistry();
    // registration number, company name; shown modally over the main window
    r.registerOpener(QStringLiteral("FrmETaxLogin"), [](const QVariantList& args) {
        auto w = std::make_unique<FrmETaxLogin>();
        w->Params(args.value(0).toString(), args.value(1).toString());
        showModalOver(w.get(), nullptr);
        return passed(args.value(0).toString());
    });
    r.registerOpener(QStringLiteral("FrmETaxJoin"), [](const QVariantList& args) {
        auto w = std::make_unique<FrmETaxJoin>();
        w->Params(args.value(0).toString(), args.value(1).toString());
        showModalOver(w.get(), nullptr);
        return passed(args.value(0).toString());
    });
    // registration number
    r.registerOpener(QStringLiteral("FrmETaxPwdCng"), [](const QVariantList& args) {
        auto w = std::make_unique<FrmETaxPwdCng>();
        w->m_sCompSN = args.value(0).toString();
        showModalOver(w.get(), nullptr);
        return passed(args.value(0).toString());
    });
    // every office; or registration number and company name of the join window: that office
    // alone, without the password, closed after the upload
    r.registerOpener(QStringLiteral("FrmETaxSeal"), [](const QVariantList& args) {
        auto w = std::make_unique<FrmETaxSeal>();
        if (args.size() >= 2) w->singleOffice(args.value(0).toString(), args.value(1).toString());
        showModalOver(w.get(), nullptr);
        return QVariant(true);
    });
    // the list of another window (the owner first): one instance, brought to the front
    r.registerOpener(kManage, [](const QVariantList& args) {
        if (QWidget* open = openManageWindow()) {
            formFocus(open);
            return QVariant(true);
        }
        auto* beside = qobject_cast<QWidget*>(args.value(0).value<QObject*>());
        openBeside(new FrmETax_manage, beside);
        return QVariant(true);
    });
    r.registerWindow(kManage, [] { return new FrmETax_manage; });
    r.registerWindow(QStringLiteral("FrmETaxLogin"), [] { return new FrmETaxLogin; });
    r.registerWindow(QStringLiteral("FrmETaxJoin"), [] { return new FrmETaxJoin; });
    r.registerWindow(QStringLiteral("FrmETaxPwdCng"), [] { return new FrmETaxPwdCng; });
}
