#include "money/CashBookLink.h"

#include <QComboBox>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "money/CashBookList.h"
#include "services/ServiceSql.h"

void fillAccountCombo(QComboBox* combo, bool withBlank) {
    combo->clear();
    if (withBlank) combo->addItem(QString());
    try {
        combo->addItems(accountNames(mainDb()));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

void fillSTLDtl(QComboBox* combo, int kind) {
    combo->clear();
    combo->addItem(QStringLiteral("전체"));
    combo->setCurrentIndex(0);
    if (kind <= 0) return;
    if (kind == CashMoney) {
        combo->addItem(QStringLiteral("현금"), 1);
        return;
    }
    const bool bank = kind == CashBankBook || kind == 6;
    const bool card = kind == CashCard || kind == 5;
    if (!bank && !card) return;
    try {
        const CashSubCodes subs = loadCashSubCodes(mainDb(), appState().loginOffice);
        for (const CashSubCodes::Item& it : bank ? subs.bankBooks : subs.cards)
            combo->addItem(it.text, it.code);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("FillSTLDtl"), QStringLiteral("Module modCashBook_Link"));
    }
}
