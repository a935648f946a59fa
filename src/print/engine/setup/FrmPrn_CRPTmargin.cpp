#include "print/engine/setup/FrmPrn_CRPTmargin.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCText.h"
#include "controls/windows/ModalOver.h"
#include "print/engine/setup/FrmPrn_selPRT.h"
#include "print/engine/setup/MarginDialogParts.h"
#include "print/engine/setup/PrnKinds.h"
#include "services/ServiceSql.h"

FrmPrn_CRPTmargin::FrmPrn_CRPTmargin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrn_CRPTmargin"));
    setWindowTitle(QStringLiteral("리포트 설정"));
    setWindowIcon(QApplication::windowIcon());
    auto* frame = new QGroupBox(QStringLiteral("사용자 정의 여백 (단위: cm)"), this);
    auto* grid = new QGridLayout(frame);
    const char* labels[] = {"(위쪽)", "(왼쪽)", "(오른쪽)", "(아래쪽)"};
    for (int i = 0; i < 4; ++i) {
        htInput[i] = new HCText(frame);
        htInput[i]->setObjectName(QStringLiteral("htInput%1").arg(i));
        htInput[i]->setText(QStringLiteral("0"));
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), frame), i / 2, (i % 2) * 2);
        grid->addWidget(htInput[i], i / 2, (i % 2) * 2 + 1);
    }
    chkSkipPreview = new QCheckBox(QStringLiteral("미리보기 생략"), this);
    chkSkipPreview->setObjectName(QStringLiteral("chkSkipPreview"));
    const MarginButtons buttons = makeMarginButtons(this);
    btnOK = buttons.ok;
    btnCancel = buttons.cancel;
    btnPrnterSetup = buttons.printer;
    auto* root = new QVBoxLayout(this);
    root->addWidget(frame);
    root->addWidget(chkSkipPreview);
    root->addWidget(new QLabel(QStringLiteral("* 값이 0인 경우 기본여백이 적용됩니다."), this));
    root->addLayout(buttons.row);

    connect(btnOK, &QPushButton::clicked, this, &FrmPrn_CRPTmargin::save);
    connect(btnPrnterSetup, &QPushButton::clicked, this, &FrmPrn_CRPTmargin::choosePrinter);
}

void FrmPrn_CRPTmargin::InitForm(const QString& sKey) {
    m_key = sKey;
    const QString stored = getSetting(kCrptSection, sKey + QStringLiteral("_Margin"));
    if (!stored.isEmpty()) {
        const QStringList parts = stored.split(QLatin1Char(','));
        for (int i = 0; i < 4 && i < parts.size(); ++i) {
            bool ok = false;
            const double v = parseMargin(parts.at(i), &ok);
            htInput[i]->setText(marginText(ok ? v : 0));
        }
    }
    chkSkipPreview->setChecked(svc::textValue(getSetting(kCrptSection, sKey + QStringLiteral("_SkipPreview"),
                                                         QStringLiteral("0"))) != 0);
}

void FrmPrn_CRPTmargin::save() {
    double top = 0, left = 0;
    if (!readTopAndLeft(htInput[0], htInput[1], top, left)) return;
    const QStringList parts = {marginText(top), marginText(left),
                               marginText(svc::textValue(htInput[2]->text())),
                               marginText(svc::textValue(htInput[3]->text()))};
    saveSetting(kCrptSection, m_key + QStringLiteral("_Margin"), parts.join(QLatin1Char(',')));
    saveSetting(kCrptSection, m_key + QStringLiteral("_SkipPreview"),
                chkSkipPreview->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    showFloatMsg(QStringLiteral("여백설정이 적용 되었습니다."), 500);
    accept();
}

void FrmPrn_CRPTmargin::choosePrinter() {
    FrmPrn_selPRT dlg(this);
    dlg.InitForm(PrnKindA4, QString());
    showModalOver(&dlg, this);
}
