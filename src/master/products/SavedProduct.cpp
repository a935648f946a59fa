/*
 * Copies the contents of a product window into a plain record by looking its controls up by object
 * name. The small readers turn a control into text, a number, a tick or a tag and tolerate one
 * that is not found, so renaming a control in the window empties its field here without any error.
 */
#include "master/products/SavedProduct.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

#include "common/FormHelpers.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"

namespace {
QWidget* control(QWidget* frm, const QString& name) { return frm->findChild<QWidget*>(name); }

// The project's own controls are tried first, since their text comes from their own methods; other
// widgets go through controlText.
QString textOf(QWidget* frm, const QString& name) {
    QWidget* w = control(frm, name);
    if (!w) return QString();
    if (auto* h = qobject_cast<HCText*>(w)) return h->text();
    if (auto* c = qobject_cast<HCCombo*>(w)) return c->Text();
    return controlText(w);
}
double numberOf(QWidget* frm, const QString& name) {
    return textOf(frm, name).remove(QLatin1Char(',')).toDouble();
}
bool checkedOf(QWidget* frm, const QString& name) {
    auto* b = qobject_cast<QAbstractButton*>(control(frm, name));
    return b && b->isChecked();
}
QString tagOf(QWidget* frm, const QString& name) {
    QWidget* w = control(frm, name);
    return w ? w->property("tag").toString() : QString();
}
QString field(int i) { return QStringLiteral("htField(%1)").arg(i); }
}  // namespace

SavedProduct readSavedProduct(QWidget* frm) {
    SavedProduct p;
    if (!frm) return p;
    if (auto* cls = qobject_cast<HCCombo*>(control(frm, QStringLiteral("cmbField")))) {
        p.classCode = cls->Text2();
        // Cuts at the first space and keeps later ones: "A01 Cold drinks" gives "Cold drinks".
        p.className = cls->Text().section(QLatin1Char(' '), 1);
    }
    p.code = textOf(frm, field(0));
    p.bcode = textOf(frm, field(1));
    p.name = textOf(frm, field(2));
    p.norm = textOf(frm, field(3));
    p.buyPrice = numberOf(frm, field(4));
    p.salePrice = numberOf(frm, field(5));
    p.safeQnt = numberOf(frm, field(7));
    p.code2 = textOf(frm, field(8));
    p.bigo = textOf(frm, field(9));
    p.packQnt = numberOf(frm, field(10));
    p.safeQntMax = numberOf(frm, field(19));
    p.unit = textOf(frm, QStringLiteral("cmbUnit"));
    p.loadPlace = textOf(frm, QStringLiteral("cmbLoadPlace"));
    // The first two characters of the entry are dropped.
    p.vatText = textOf(frm, QStringLiteral("cmbVatType")).mid(2);
    for (int i = 0; i < 6; ++i) p.pics[size_t(i)] = tagOf(frm, QStringLiteral("imgPic(%1)").arg(i));
    const QString colour = tagOf(frm, QStringLiteral("btnColor"));
    // An empty tag keeps the default white; converted, it would give 0, which is black.
    if (!colour.isEmpty()) p.color = colour.toLongLong();
    p.noStock = checkedOf(frm, QStringLiteral("chkNoInvn"));
    p.onlineHidden = checkedOf(frm, QStringLiteral("chkOnLineHide"));
    p.hidden = checkedOf(frm, QStringLiteral("chkHidden"));
    return p;
}
