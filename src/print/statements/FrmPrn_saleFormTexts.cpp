/*
 * Shows one text box for each entry of a fixed table and ties it to that entry's stored setting.
 * Each box starts with the stored text and writes every edit straight back, so closing the dialog
 * has nothing left to save.
 */
#include "print/statements/FrmPrn_saleFormTexts.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "print/statements/StatementSettings.h"

namespace {
struct Field {
    const char* label;
    const StatementSettingKey* key;
};
// The position here is also the index in txtForm and the number in the object name, as in
// "txtForm0". Keep exactly kCount entries: one too many does not compile, and one too few leaves a
// null key that the constructor would dereference.
constexpr Field kFields[FrmPrn_saleFormTexts::kCount] = {
    {"1/4양식 상호:", &stmtset::quarterFirm},        {"1/4양식 주소:", &stmtset::quarterAddress},
    {"1/4양식 전화번호:", &stmtset::quarterPhone},   {"1/4양식 계좌번호:", &stmtset::quarterAccount},
    {"1/4양식 은행/예금주:", &stmtset::quarterBank}, {"계약서 문구:", &stmtset::contractSlogan},
};
}  // namespace

FrmPrn_saleFormTexts::FrmPrn_saleFormTexts(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrn_saleFormTexts"));
    setWindowTitle(QStringLiteral("양식 문구"));
    auto* form = new QFormLayout;
    for (int i = 0; i < kCount; ++i) {
        auto* edit = new QLineEdit(statementSettingText(*kFields[i].key), this);
        edit->setObjectName(QStringLiteral("txtForm%1").arg(i));
        edit->setMinimumWidth(320);
        // The lambda copies this pointer, not the loop index, so it stays valid after the
        // constructor returns.
        const StatementSettingKey* key = kFields[i].key;
        // textEdited reports the user's typing only; a setText from code would not be stored.
        connect(edit, &QLineEdit::textEdited, this,
                [key](const QString& t) { saveStatementSetting(*key, t); });
        form->addRow(QString::fromUtf8(kFields[i].label), edit);
        txtForm[size_t(i)] = edit;
    }
    btnClose = new QPushButton(QStringLiteral("닫기 &C"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(btnClose, 0, Qt::AlignRight);
}
