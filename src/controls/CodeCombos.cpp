/*
 * Each function empties its combo, adds an optional leading entry, appends the rows or fixed texts
 * and then settles the selection. Storehouse and office entries carry their code as a string,
 * while customer groups carry it as integer item data. Storehouses and offices start from the
 * login values in the application state, unless the caller or the leading entry decides otherwise.
 */
#include "controls/CodeCombos.h"

#include <QComboBox>

#include "common/AppState.h"
#include "controls/HCCombo.h"
#include "db/MainDb.h"
#include "db/RowStream.h"

void fillStorehouseCombo(HCCombo& combo, bool withAll, int selectCode) {
    combo.Clear();
    if (withAll) combo.AddItem(QStringLiteral("[전체창고]"), -1, QStringLiteral("0"));
    forEachRow(mainDb(), QStringLiteral("SELECT code, name FROM storehouse ORDER BY name"), {},
               [&](const RowView& r) { combo.AddItem(r.text(1), -1, QString::number(r.toInt(0))); });
    combo.SetListSize(3440, 3600);
    if (selectCode == -1 && withAll) {
        if (combo.ListCount() > 0) combo.setListIndex(0);
        return;
    }
    // Here -1 means the login storehouse, because the case with the leading entry has already
    // returned. A negative result from FindCODE falls back to the first row, if there is one.
    const int code = selectCode == -1 ? appState().loginStorehouse : selectCode;
    if (combo.FindCODE(QString::number(code), true) < 0 && combo.ListCount() > 0) combo.setListIndex(0);
}

void fillOfficeCombo(HCCombo& combo, bool withAll) {
    combo.Clear();
    if (withAll) combo.AddItem(QStringLiteral("[전체 사업장]"), -1, QStringLiteral("0"));
    forEachRow(mainDb(), QStringLiteral("SELECT code, compname FROM office ORDER BY compname"), {},
               [&](const RowView& r) { combo.AddItem(r.text(1), -1, QString::number(r.toInt(0))); });
    if (combo.FindCODE(QString::number(appState().loginOffice), true) < 0 && combo.ListCount() > 0)
        combo.setListIndex(0);
}

void fillGroupCombo(QComboBox& combo) {
    combo.clear();
    // The query leaves out code 1, so the blank entry stands in for that row and is added even
    // when the table gives nothing.
    combo.addItem(QString(), 1);
    forEachRow(mainDb(),
               QStringLiteral("SELECT code, name FROM custgroup WHERE code <> 1 ORDER BY name, code"), {},
               [&](const RowView& r) { combo.addItem(r.text(1), int(r.toInt(0))); });
    combo.setCurrentIndex(0);
}

void fillVatCombo(QComboBox& combo, bool withBlank, bool shortTexts) {
    combo.clear();
    // The blank entry moves the kinds up by one: "포함" is then at index 2 instead of 1.
    if (withBlank) combo.addItem(QString());
    if (shortTexts)
        combo.addItems({QStringLiteral("없음"), QStringLiteral("포함"), QStringLiteral("별도")});
    else
        combo.addItems(
            {QStringLiteral("0 계산안함"), QStringLiteral("1 부가세포함"), QStringLiteral("2 부가세별도")});
    combo.setCurrentIndex(0);
}
