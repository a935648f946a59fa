/*
 * Looks up an open window by its object name and fills a storehouse list from the database for the
 * settings windows.
 */
#include "settings/SettingsForms.h"

#include <QWidget>

#include "common/widgets/ComboHelpers.h"
#include "controls/HCCombo.h"
#include "db/MainDb.h"
#include "services/ServiceSql.h"

QWidget* loadedForm(const QString& name) {
    for (QWidget* w : loadedForms())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

void fillStorehouseList(HCCombo* list, int selectCode) {
    list->Clear();
    int selected = -1;
    try {
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT code, name FROM storehouse ORDER BY name"));
        for (int i = 0; i < rs.rowCount(); ++i) {
            list->AddItem(rs.text(i, 1), -1, rs.text(i, 0));
            // The index is taken right after the row was added, while NewIndex() still refers to
            // it.
            if (rs.toInt(i, 0) == selectCode) selected = list->NewIndex();
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    // A code not found falls back to the first entry; an empty list gets no selection.
    if (list->ListCount() > 0) list->setListIndex(selected >= 0 ? selected : 0);
    list->SetListSize(3440, 3000);
}
