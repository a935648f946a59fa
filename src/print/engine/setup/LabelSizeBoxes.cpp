#include "print/engine/setup/LabelSizeBoxes.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "common/Settings.h"
#include "common/widgets/FormHelpers.h"
#include "print/engine/setup/PrnKinds.h"

namespace {
const QString& keyOf(const QLineEdit* box, const QLineEdit* width) {
    return box == width ? kLabelWidthKey : kLabelHeightKey;
}
}  // namespace

LabelSizeBoxes::LabelSizeBoxes(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LabelSizeBoxes"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        new QLabel(QStringLiteral("바코드라벨(%1~%2mm) 가로").arg(kLabelSideMin).arg(kLabelSideMax), this));
    txtLabelW = new QLineEdit(this);
    txtLabelW->setObjectName(QStringLiteral("txtLabelW"));
    row->addWidget(txtLabelW);
    row->addWidget(new QLabel(QStringLiteral("세로"), this));
    txtLabelH = new QLineEdit(this);
    txtLabelH->setObjectName(QStringLiteral("txtLabelH"));
    row->addWidget(txtLabelH);
    for (QLineEdit* box : {txtLabelW, txtLabelH}) {
        auto* v = new QDoubleValidator(kLabelSideMin, kLabelSideMax, 1, box);
        v->setNotation(QDoubleValidator::StandardNotation);
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        v->setLocale(c);
        box->setValidator(v);
        box->setMaximumWidth(50);
        box->installEventFilter(this);
        showStored(box);
    }
}

void LabelSizeBoxes::commit(QLineEdit* box) {
    if (box->hasAcceptableInput())
        saveSetting(kPrnConfigSection, keyOf(box, txtLabelW), box->text().trimmed());
    else
        showStored(box);
}

void LabelSizeBoxes::showStored(QLineEdit* box) {
    const double def = box == txtLabelW ? kLabelWidthDefault : kLabelHeightDefault;
    const QString stored = getSetting(kPrnConfigSection, keyOf(box, txtLabelW)).trimmed();
    box->setText(stored.isEmpty() ? QString::number(def) : stored);
}

bool LabelSizeBoxes::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* box : {txtLabelW, txtLabelH}) {
        if (watched != box) continue;
        if (event->type() == QEvent::FocusOut) commit(box);
        // Enter saves the side and moves on, as Tab does (leaving the box saves it)
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                commit(box);
                focusNextControl(box, true);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
