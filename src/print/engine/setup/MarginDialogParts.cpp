/*
 * Builds the button row that the margin dialogs share and reads their two margin boxes. The
 * buttons belong to the dialog, while the row comes back without a parent for the caller to place
 * in its own layout.
 */
#include "print/engine/setup/MarginDialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "common/messages.h"
#include "controls/HCText.h"
#include "print/engine/setup/PrnKinds.h"

MarginButtons makeMarginButtons(QDialog* dialog) {
    MarginButtons b;
    auto make = [dialog](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), dialog);
        button->setObjectName(QString::fromLatin1(name));
        // Enter in a margin box must not press one of these buttons, as an auto-default button in
        // a dialog would.
        button->setAutoDefault(false);
        return button;
    };
    b.ok = make("btnOK", "확인 &O");
    b.cancel = make("btnCancel", "취소 &C");
    b.printer = make("btnPrnterSetup", "프린터선택(&P)");
    b.row = new QHBoxLayout;
    b.row->addWidget(b.printer);
    b.row->addStretch(1);
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    // Cancel is the one button wired here; the caller connects ok and printer itself.
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

// Both boxes are parsed before the check, so both outputs are written even on failure, with 0 for
// a text that is no number.
bool readTopAndLeft(HCText* top, HCText* left, double& topValue, double& leftValue) {
    bool topOk = false, leftOk = false;
    topValue = parseMargin(top->text(), &topOk);
    leftValue = parseMargin(left->text(), &leftOk);
    if (topOk && leftOk) return true;
    msgInfo(QStringLiteral("여백은 숫자만 입력가능합니다."));
    top->txtBox()->setFocus();
    return false;
}
