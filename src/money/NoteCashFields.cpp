/*
 * Keeps a tick box and two lists that decide whether and how a cash-book row goes with a note, and
 * remembers the user's last choices per task. The widgets are children of the window, which places
 * them through addTick and addLists, and load then fills the lists and restores the settings. User
 * actions write settings back, and choice turns the current state into the values for the store. A
 * separate function asks which notes should lose all their unlinked cash-book rows.
 */
#include "money/NoteCashFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "db/MainDb.h"
#include "money/NoteCashRow.h"
#include "services/ServiceSql.h"

NoteCashFields::NoteCashFields(QWidget* window, const QString& task)
    : QObject(window), m_window(window), m_task(task) {
    chkKyungBi = new QCheckBox(QStringLiteral("경비 자동입력"), window);
    chkKyungBi->setObjectName(QStringLiteral("chkKyungBi"));
    cmbAcnt = new QComboBox(window);
    cmbAcnt->setObjectName(QStringLiteral("cmbAcnt"));
    cmbAcnt->setMinimumWidth(110);
    cboSubcode = new QComboBox(window);
    cboSubcode->setObjectName(QStringLiteral("cboSubcode"));
    cboSubcode->setMinimumWidth(80);
    m_acntLabel = new QLabel(QStringLiteral("계정:"), window);
    m_subLabel = new QLabel(QStringLiteral("계좌:"), window);
    // clicked comes from the user only, so just a real click is stored. toggled below also fires
    // when code sets the tick, which keeps the lists enabled or disabled in step with it.
    connect(chkKyungBi, &QCheckBox::clicked, this, [this](bool on) {
        save(m_task + QStringLiteral("_경비입력"), on ? QStringLiteral("1") : QStringLiteral("0"));
        enableLists();
    });
    connect(chkKyungBi, &QCheckBox::toggled, this, [this] { enableLists(); });
    // The first entry is stored as the word "현금", the others as their item data, which load reads
    // back as a number.
    connect(cboSubcode, &QComboBox::activated, this, [this](int index) {
        save(m_task + QStringLiteral("_처리통장"),
             index == 0 ? QStringLiteral("현금") : cboSubcode->itemData(index).toString());
    });
    connect(cmbAcnt, &QComboBox::activated, this,
            [this] { save(m_task + QStringLiteral("_계정"), cmbAcnt->currentText()); });
}

void NoteCashFields::addTick(QHBoxLayout* strip) { strip->addWidget(chkKyungBi); }

void NoteCashFields::addLists(QHBoxLayout* strip) {
    strip->addWidget(m_acntLabel);
    strip->addWidget(cmbAcnt);
    strip->addWidget(m_subLabel);
    strip->addWidget(cboSubcode);
}

void NoteCashFields::save(const QString& key, const QString& value) {
    // Nothing is stored until the window is on screen, so changes made while it is being set up
    // leave the settings alone.
    if (m_window->isVisible()) saveSetting(kConfigFormSection, key, value);
}

void NoteCashFields::enableLists() {
    cmbAcnt->setEnabled(chkKyungBi->isChecked());
    cboSubcode->setEnabled(chkKyungBi->isChecked());
}

void NoteCashFields::load() {
    // With no stored setting the default "1" leaves the box ticked.
    chkKyungBi->setChecked(svc::textValue(getSetting(kConfigFormSection, m_task + QStringLiteral("_경비입력"),
                                                     QStringLiteral("1"))) != 0);
    enableLists();
    try {
        fillNoteSubCodeCombo(mainDb(), cboSubcode, appState().loginOffice);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    cboSubcode->setCurrentIndex(-1);
    const QString sub = getSetting(kConfigFormSection, m_task + QStringLiteral("_처리통장"));
    // An empty setting or "현금" selects the first entry; a stored "12" is looked up as item data
    // 12. This has to follow the filling of the list.
    if (sub.isEmpty() || sub == QLatin1String("현금")) {
        if (cboSubcode->currentIndex() < 0 || sub == QLatin1String("현금")) cboSubcode->setCurrentIndex(0);
    } else {
        findComboItemData(cboSubcode, int(svc::textValue(sub)), true);
    }
    fillNoteAccountCombo(cmbAcnt);
    const QString account = getSetting(kConfigFormSection, m_task + QStringLiteral("_계정"));
    if (!account.isEmpty()) findComboPrefix(cmbAcnt, account, true);
}

NoteCashChoice NoteCashFields::choice() const {
    NoteCashChoice c;
    c.on = chkKyungBi->isChecked();
    // The first entry, or none, gives ctype 1; later ones give 2 with the item data as subcode.
    // The third entry with data 7 yields ctype 2, subcode 7; no selection yields 1 and 1.
    c.ctype = cboSubcode->currentIndex() <= 0 ? 1 : 2;
    c.subcode = cboSubcode->currentIndex() < 0 ? 1 : cboSubcode->currentData().toLongLong();
    c.account = cmbAcnt->currentText();
    return c;
}

bool NoteCashFields::missing() const {
    // An unticked box is never missing anything, as the lists then do not matter.
    return chkKyungBi->isChecked() &&
           (cboSubcode->currentText().isEmpty() || cmbAcnt->currentText().isEmpty());
}

void NoteCashFields::setVisible(bool on) {
    // This object is not a widget itself, so each part is switched separately, labels included.
    for (QWidget* w : {static_cast<QWidget*>(chkKyungBi), static_cast<QWidget*>(cmbAcnt),
                       static_cast<QWidget*>(cboSubcode), static_cast<QWidget*>(m_acntLabel),
                       static_cast<QWidget*>(m_subLabel)})
        w->setVisible(on);
}

bool askUnlinkedCashRows(const NoteProcessStore& store, const QStringList& codes, const QString& account,
                         QStringList& deleteAll) {
    deleteAll.clear();
    try {
        for (const QString& code : codes) {
            const qint64 n = store.unlinkedCashRows(code, account);
            // One row or none needs no question, and its code is not added to deleteAll; 3 rows
            // are asked about.
            if (n <= 1) continue;
            // arg is applied to the one literal holding %1, so a percent sign in the note code or
            // the account cannot disturb the count.
            if (msgAsk(QStringLiteral("『") + code + QStringLiteral("』 어음의 경비내역(계정: ") + account +
                       QStringLiteral(")이 %1건 있습니다.").arg(n) + QStringLiteral("\r\n") +
                       QStringLiteral("모두 삭제하시겠습니까?")) == MsgYes)
                deleteAll << code;
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        // deleteAll may already hold notes answered Yes before the failure, so it is complete only
        // when the result is true.
        return false;
    }
    return true;
}
