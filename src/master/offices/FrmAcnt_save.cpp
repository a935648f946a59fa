/*
 * Edits one account in a small dialog and passes the stored result on by signal. SetFormMode comes
 * before a save, because it sets the mode that saveRecord hands to the store and, for an edit,
 * loads the record through DispRec. m_code carries the key between these steps: 0 for a new
 * account, otherwise the code that was loaded. A save ends either with emptied fields for the next
 * entry or with the dialog closed.
 */
#include "master/offices/FrmAcnt_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/ComboKeys.h"
#include "common/widgets/FormHelpers.h"
#include "controls/FieldRows.h"
#include "controls/HCText.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "master/offices/AccountStore.h"
#include "services/ServiceSql.h"

FrmAcnt_save::FrmAcnt_save(QWidget* parent)
    : FormDialog(
          FormSpec{QStringLiteral("FrmAcnt_save"), QStringLiteral("계정등록 및 수정"), QString(), QString()},
          parent) {
    htName = frame().named(new HCText(this), QStringLiteral("htField(1)"));
    htName->setMaxLength(50);
    htName->setImeMode(10);
    cboGubun = frame().named(new QComboBox(this), QStringLiteral("cboGubun"));
    // The index is itself the section that saveRecord stores (0 income, 1 expense), so the order
    // of the two items must stay.
    cboGubun->addItems({QStringLiteral("수입"), QStringLiteral("지출")});
    cboGubun->setCurrentIndex(1);
    useComboKeys(cboGubun);
    chkContinueAdd = frame().named(new QCheckBox(QStringLiteral("계속 등록하기(&N)"), this),
                                   QStringLiteral("chkContinueAdd"));
    btnSave = frame().named(new QPushButton(QStringLiteral("저장 F2"), this), QStringLiteral("btnSave"));
    btnClose = frame().named(new QPushButton(QStringLiteral("닫기 &C"), this), QStringLiteral("btnClose"));
    for (QPushButton* b : {btnSave, btnClose}) b->setAutoDefault(false);
    FieldRows rows(this);
    rows.row({{QStringLiteral("*계 정 명"), {htName}}})
        .row({{QStringLiteral("*구    분"), {cboGubun, stretch}}});
    setLayout(vbox({rows.layout(), hbox({chkContinueAdd, stretch, btnSave, btnClose})}));
    resize(360, 130);
    frame().addKey(QKeySequence(Qt::Key_F2), [this] { saveRecord(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { saveRecord(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    clearFields();
}

void FrmAcnt_save::SetFormMode(int mode, QWidget*, const QString& param) {
    if (mode == 1) {
        m_mode = 1;
        setWindowTitle(QStringLiteral("계정 - 『신규입력』"));
        if (!param.isEmpty()) htName->setText(param);
    } else if (mode == 2) {
        m_mode = 2;
        setWindowTitle(QStringLiteral("계정 - 『수정』"));
        DispRec(int(svc::textValue(param)));
    }
}

void FrmAcnt_save::DispRec(int code) {
    // An edit has no next entry. With the box hidden and unchecked, saveRecord closes the dialog
    // after storing.
    chkContinueAdd->hide();
    chkContinueAdd->setChecked(false);
    try {
        if (std::optional<AccountRecord> r = AccountStore(mainDb()).load(code)) {
            m_code = r->code;
            cboGubun->setCurrentIndex(r->section == 0 ? 0 : 1);
            htName->setText(r->name);
        }
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispRec"), QStringLiteral("Form FrmAcnt_save"));
    }
}

void FrmAcnt_save::clearFields() {
    htName->setText(QString());
    m_code = 0;
    // The constructor also calls this, before the dialog is shown; the focus then stays where it
    // is.
    if (isVisible()) htName->txtBox()->setFocus();
}

bool FrmAcnt_save::saveRecord() {
    if (checkRequired(htName->txtBox(), QStringLiteral("계정명"))) return false;
    const AccountRecord typed{m_code, htName->text(), cboGubun->currentIndex()};
    const std::optional<AccountRecord> saved = AccountStore(mainDb()).save(typed, m_mode);
    if (!saved) return false;
    m_code = saved->code;
    // Listeners get the values the store returned, not the typed ones, and get them before the
    // fields are cleared or the dialog closes.
    emit accountSaved(saved->code, saved->name, saved->section, m_mode);
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    // After clearFields m_code is 0 again, so the next save does not carry the code just stored.
    if (chkContinueAdd->isVisible() && chkContinueAdd->isChecked())
        clearFields();
    else
        close();
    return true;
}
