#include "print/engine/setup/FrmPrn_margin.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCText.h"
#include "controls/windows/ModalOver.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/setup/FrmPrn_selPRT.h"
#include "print/engine/setup/MarginDialogParts.h"
#include "print/engine/setup/PrnKinds.h"

namespace {
const QString kCaption = QStringLiteral("여백설정");
}

FrmPrn_margin::FrmPrn_margin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrn_margin"));
    setWindowTitle(kCaption);
    setWindowIcon(QApplication::windowIcon());
    auto* grid = new QGridLayout;
    const char* labels[] = {"위쪽여백", "왼쪽여백"};
    for (int i = 0; i < 2; ++i) {
        htInput[i] = new HCText(this);
        htInput[i]->setObjectName(QStringLiteral("htInput%1").arg(i));
        htInput[i]->setText(QStringLiteral("0"));
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
        grid->addWidget(htInput[i], i, 1);
        grid->addWidget(new QLabel(QStringLiteral("cm"), this), i, 2);
    }
    lblPrinter = new QLabel(QStringLiteral("프린터:"), this);
    lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setText(
        QStringLiteral("\r\n  * 위쪽여백 : 위로 이동   → 현재보다 작은값\r\n"
                       "               아래로 이동 → 현재보다 큰값\r\n\r\n"
                       "  * 왼쪽여백 : 좌로 이동   → 현재보다 작은값\r\n"
                       "               우로 이동   → 현재보다 큰값\r\n\r\n"
                       "  * 마이너스(-)와 소수점도 설정가능"));
    const MarginButtons buttons = makeMarginButtons(this);
    btnOK = buttons.ok;
    btnCancel = buttons.cancel;
    btnPrnterSetup = buttons.printer;
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(lblPrinter);
    root->addWidget(lblInfo);
    root->addLayout(buttons.row);

    connect(btnOK, &QPushButton::clicked, this, &FrmPrn_margin::save);
    connect(btnPrnterSetup, &QPushButton::clicked, this, &FrmPrn_margin::choosePrinter);
}

void FrmPrn_margin::InitForm(int prnKind) {
    m_kind = prnKind;
    m_name = prnKindName(prnKind);
    const bool printerLine = prnKind != PrnKindTaxInvoice && prnKind != PrnKindStatement;
    lblPrinter->setVisible(printerLine);
    btnPrnterSetup->setVisible(printerLine);
    setWindowTitle(m_name + QLatin1Char(' ') + kCaption);
    htInput[0]->setText(
        getSetting(kPrnConfigSection, m_name + QStringLiteral("_Margin_T"), prnKindDefaultTop(prnKind)));
    htInput[1]->setText(
        getSetting(kPrnConfigSection, m_name + QStringLiteral("_Margin_L"), prnKindDefaultLeft(prnKind)));
    DispDestPrinter();
}

void FrmPrn_margin::DispDestPrinter() {
    QString s = prnKindPrinter(m_kind);
    if (s.isEmpty() && !prnInstalledPrinters().isEmpty()) s = prnCurrentPrinter();
    lblPrinter->setText(QStringLiteral("프린터: ") + s);
}

void FrmPrn_margin::save() {
    double top = 0, left = 0;
    if (!readTopAndLeft(htInput[0], htInput[1], top, left)) return;
    saveSetting(kPrnConfigSection, m_name + QStringLiteral("_Margin_T"), marginText(top));
    saveSetting(kPrnConfigSection, m_name + QStringLiteral("_Margin_L"), marginText(left));
    showFloatMsg(QStringLiteral("여백설정이 적용 되었습니다."), 500);
    accept();
}

void FrmPrn_margin::choosePrinter() {
    FrmPrn_selPRT dlg(this);
    dlg.InitForm(m_kind, QString());
    showModalOver(&dlg, this);
    DispDestPrinter();
}
