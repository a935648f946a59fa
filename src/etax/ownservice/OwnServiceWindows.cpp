#include "etax/ownservice/OwnServiceWindows.h"

#include <memory>

#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "etax/ETaxDB.h"
#include "etax/ownservice/FrmETaxJoin.h"
#include "etax/ownservice/FrmETaxLogin.h"
#include "etax/ownservice/FrmETaxPwdCng.h"

namespace {
// The outcome the openers read: the number passed in this run.
QVariant passed(const QString& compSN) { return QVariant(etaxDb() && etaxDb()->isPassMember(compSN)); }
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
    r.registerWindow(QStringLiteral("FrmETaxLogin"), [] { return new FrmETaxLogin; });
    r.registerWindow(QStringLiteral("FrmETaxJoin"), [] { return new FrmETaxJoin; });
    r.registerWindow(QStringLiteral("FrmETaxPwdCng"), [] { return new FrmETaxPwdCng; });
}
