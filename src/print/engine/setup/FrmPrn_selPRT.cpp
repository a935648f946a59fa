#include "print/engine/setup/FrmPrn_selPRT.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Settings.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/setup/PrnKinds.h"

namespace {
const QString kDriverCaption = QStringLiteral("프린터 드라이버 선택");
}

FrmPrn_selPRT::FrmPrn_selPRT(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrn_selPRT"));
    setWindowTitle(kDriverCaption);
    setWindowIcon(QApplication::windowIcon());
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    btnOK = new QPushButton(QStringLiteral("선택 &O"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnDefaultPrn = new QPushButton(QStringLiteral("기본프린터 선택"), this);
    btnDefaultPrn->setObjectName(QStringLiteral("btnDefaultPrn"));
    btnCancel = new QPushButton(QStringLiteral("닫기 &C"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {btnOK, btnDefaultPrn, btnCancel}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnDefaultPrn);
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    auto* root = new QVBoxLayout(this);
    root->addWidget(List1, 1);
    root->addLayout(buttons);
    resize(360, 260);

    connect(btnOK, &QPushButton::clicked, this, &FrmPrn_selPRT::choose);
    connect(List1, &QListWidget::itemDoubleClicked, this, &FrmPrn_selPRT::choose);
    connect(btnDefaultPrn, &QPushButton::clicked, this, &FrmPrn_selPRT::chooseDefault);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    List1->installEventFilter(this);

    const QString current = prnCurrentPrinter();
    List1->addItems(prnInstalledPrinters());
    selectEntry(current);
}

void FrmPrn_selPRT::InitForm(int prnKind, const QString& sECTName) {
    m_name = prnKindName(prnKind, sECTName);
    setWindowTitle(m_name + QLatin1Char(' ') + kDriverCaption);
    const QString stored = prnKindPrinter(prnKind, sECTName);
    if (!stored.isEmpty()) selectEntry(stored);
}

void FrmPrn_selPRT::selectEntry(const QString& deviceName) {
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->text() == deviceName) {
            List1->setCurrentRow(i);
            return;
        }
}

bool FrmPrn_selPRT::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmPrn_selPRT::choose() {
    QListWidgetItem* item = List1->currentItem();
    saveSetting(kPrnConfigSection, m_name + QStringLiteral("_Printer"), item ? item->text() : QString());
    accept();
}

void FrmPrn_selPRT::chooseDefault() {
    saveSetting(kPrnConfigSection, m_name + QStringLiteral("_Printer"), QString());
    accept();
}
