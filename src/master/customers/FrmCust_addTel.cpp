/*
 * Builds a small dialog with three telephone fields and a close button, whose field contents are
 * reached from outside through htField2.
 */
#include "master/customers/FrmCust_addTel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "controls/HCText.h"
#include "controls/InputRules.h"

FrmCust_addTel::FrmCust_addTel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmCust_addTel"));
    setWindowTitle(QStringLiteral("추가 전화번호"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        htField2[size_t(i)] = new HCText(this);
        htField2[size_t(i)]->setObjectName(QStringLiteral("htField2(%1)").arg(i));
        htField2[size_t(i)]->setAcceptType(AcceptPhone);
        htField2[size_t(i)]->setMaxLength(14);
        // The caption number is the index plus 2, so htField2[0] reads 전화번호2 and matches telno2.
        grid->addWidget(new QLabel(QStringLiteral(" 전화번호%1").arg(i + 2), this), i, 0);
        grid->addWidget(htField2[size_t(i)], i, 1);
    }
    btnClose = new QPushButton(QStringLiteral("닫기 &C"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // In a QDialog an auto-default button reacts to Enter, which would close the window while a
    // number is being typed.
    btnClose->setAutoDefault(false);
    grid->addWidget(btnClose, 3, 1, Qt::AlignRight);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}
