/*
 * Ties the money windows to the shell: plain factories by name, and two openers that run the
 * receipt window modally and answer whether a row was saved. An opener creates the window, sets
 * its mode, adjusts its controls and only then shows it. The answer comes from receiptSaved, which
 * sets a local flag while the modal window runs. The menu's start instead prepares a window that
 * already exists. The order matters, since SetFormMode restores switches that are then overridden.
 */
#include "money/MoneyWindows.h"

#include <QCheckBox>
#include <QPushButton>
#include <memory>

#include "common/widgets/WindowPlace.h"
#include "controls/DateControls.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "money/FrmBNote_sel.h"
#include "money/FrmRecv_sel.h"
#include "money/FrmSlip_bill_budo.h"
#include "money/FrmSlip_bill_dc.h"
#include "money/FrmSlip_bill_due.h"
#include "money/FrmSlip_inout.h"
#include "money/FrmSlip_invn.h"
#include "money/FrmSlip_recv.h"

void registerMoneyWindows() {
    WindowRegistry& r = windowRegistry();
    r.registerWindow(QStringLiteral("FrmSlip_recv"), [] { return new FrmSlip_recv; });
    r.registerWindow(QStringLiteral("FrmRecv_sel"), [] { return new FrmRecv_sel; });
    r.registerWindow(QStringLiteral("FrmSlip_inout"), [] { return new FrmSlip_inout; });
    // no menu entry: the stock reports open it (StockAdjustForm)
    r.registerWindow(QStringLiteral("FrmSlip_invn"), [] { return new FrmSlip_invn; });
    r.registerWindow(wn::NotePicker, [] { return new FrmBNote_sel; });
    r.registerWindow(QStringLiteral("FrmSlip_bill_due"), [] { return new FrmSlip_bill_due; });
    r.registerWindow(QStringLiteral("FrmSlip_bill_dc"), [] { return new FrmSlip_bill_dc; });
    r.registerWindow(QStringLiteral("FrmSlip_bill_budo"), [] { return new FrmSlip_bill_budo; });
    // the slip window's receipt command: owner, side, customer code, slip date, optionally an anchor
    // to centre it on and a vertical shift in twips; answers whether a row was saved
    r.registerOpener(QStringLiteral("FrmSlip_recv"), [](const QVariantList& args) {
        auto w = std::make_unique<FrmSlip_recv>();
        bool saved = false;
        // The flag can be captured by reference because showModalOver returns before this function
        // ends; the window is destroyed on return.
        QObject::connect(w.get(), &FrmSlip_recv::receiptSaved, [&saved](int, qint64) { saved = true; });
        w->SetFormMode(1, args.value(1).toInt(), args.value(2).toString());
        w->chkContinueAdd->show();
        // Unticked, so the first successful save closes the window and the opener gets its answer.
        w->chkContinueAdd->setChecked(false);
        // Arguments missing from the end of the list read as empty values, so a shorter call keeps
        // the window's own date and placement.
        if (!args.value(3).toString().isEmpty()) w->hdDate->setText(args.value(3).toString());
        if (auto* anchor = qobject_cast<QWidget*>(args.value(4).value<QObject*>()))
            placeFormNearControl(w.get(), anchor, 2, 5, 0, int(args.value(5).toDouble()));
        showModalOver(w.get(), qobject_cast<QWidget*>(args.value(0).value<QObject*>()));
        return QVariant(saved);
    });
    // a list's change of one record: owner, side, record code, the control to place it below;
    // the new and list buttons hidden
    r.registerOpener(QStringLiteral("FrmSlip_recv_edit"), [](const QVariantList& args) {
        auto w = std::make_unique<FrmSlip_recv>();
        bool saved = false;
        QObject::connect(w.get(), &FrmSlip_recv::receiptSaved, [&saved](int, qint64) { saved = true; });
        // Mode 2 takes the record's code as its parameter, where mode 1 above takes a customer
        // code.
        w->SetFormMode(2, args.value(1).toInt(), args.value(2).toString());
        // Without these buttons the user cannot leave the given record for a new one or for
        // another from the list.
        w->btnNewRecv->hide();
        w->btnListRecv->hide();
        if (auto* anchor = qobject_cast<QWidget*>(args.value(3).value<QObject*>()))
            placeFormNearControl(w.get(), anchor, 2, 3);
        showModalOver(w.get(), qobject_cast<QWidget*>(args.value(0).value<QObject*>()));
        return QVariant(saved);
    });
}

void initReceiptWindow(QWidget* window, int saveMode, int side, const QString& param) {
    // A null pointer or a window of another class is left untouched.
    auto* w = qobject_cast<FrmSlip_recv*>(window);
    if (!w) return;
    w->SetFormMode(saveMode, side, param);
    w->chkContinueAdd->show();
    // Ticked, so a save starts the next entry instead of closing the window, the reverse of the
    // opener above.
    w->chkContinueAdd->setChecked(true);
}
