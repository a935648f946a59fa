/*
 * Refills combos from fixed entries or from the distinct values in the product tables. Each
 * function clears its combo first, so it can be called again to refresh the list, and any earlier
 * selection has to be set anew by the caller.
 */
#include "controls/ProductCombos.h"

#include <QComboBox>

#include "common/AppState.h"
#include "common/ListOrder.h"
#include "controls/HCCombo.h"
#include "db/Connection.h"
#include "db/SqlExec.h"

void fillSmallClassCombo(HCCombo* combo, bool withAll, int index, bool keyByCode) {
    const bool byName = classesByName();
    Recordset rs;
    // Both orders end in code, which keeps classes with equal names or paths in a fixed sequence.
    openRecordset(
        rs, QStringLiteral("SELECT code, name, fullpath, plevel FROM pclass WHERE plevel = 2 ORDER BY ") +
                (byName ? QStringLiteral("substr(fullpath, 1, 4), plevel, name, fullpath, code")
                        : QStringLiteral("fullpath, code")));
    combo->Clear();
    if (withAll) combo->AddItem(QStringLiteral("[전체 분류]"), -1, QString());
    for (int r = 0; r < rs.rowCount(); ++r)
        combo->AddItem(rs.text(r, 0) + QLatin1Char(' ') + rs.text(r, 1), -1,
                       keyByCode ? rs.text(r, 0) : rs.text(r, 2));
    // index counts the "[전체 분류]" entry when there is one. With five entries, 4 selects the last,
    // while 5 or -1 falls back to 0; an empty combo gets no selection.
    if (combo->ListCount() > 0) combo->setListIndex(index >= 0 && index < combo->ListCount() ? index : 0);
}

void fillUnitCombo(QComboBox* combo) {
    Recordset rs;
    // TRIM only filters out blank units; the value itself is listed as stored.
    openRecordset(rs,
                  QStringLiteral("SELECT DISTINCT unit FROM product_m WHERE TRIM(unit) <> '' ORDER BY unit"));
    combo->clear();
    for (int r = 0; r < rs.rowCount(); ++r) combo->addItem(rs.text(r, 0));
}

void fillQualityCombo(QComboBox* combo) {
    combo->clear();
    combo->addItem(QString(), 1);
    combo->setCurrentIndex(0);
}

void fillLoadPlace(QComboBox* combo) {
    Recordset rs;
    openRecordset(
        rs,
        QStringLiteral("SELECT DISTINCT loadplace FROM product_d WHERE ocode = ? AND loadplace <> ''"
                       " ORDER BY loadplace"),
        {appState().loginOffice});
    combo->clear();
    combo->addItem(QString());
    for (int r = 0; r < rs.rowCount(); ++r) combo->addItem(rs.text(r, 0));
}
