#include "master/offices/FrmOffice_sel.h"

#include <memory>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "master/offices/FrmOffice_save.h"
#include "master/offices/OfficeGrid.h"
#include "services/ServiceSql.h"

FrmOffice_sel::FrmOffice_sel(QWidget* parent)
    : PickerWindow(FormSpec{QStringLiteral("FrmOffice_sel"), QStringLiteral("사업장(지점) 검색"), QString(),
                            QString()},
                   {{"상호", "compname", "*s*"},
                    {"대표자", "ceoname", "*s*"},
                    {"사업자번호", "compsn", "*s*"},
                    {"전화번호", "telno1,telno2,hpno", "*s"},
                    {"번지", "addr2", "*s*"},
                    {"메모", "bigo", "*s*"}},
                   {0}, parent) {
    setUpOfficePickerGrid(*spList);
}

int FrmOffice_sel::fillList(const QString& word, const QList<SearchField>& fields, int rowLimit) {
    OfficeListFilter f;
    f.word = word;
    f.fields = fields;
    f.byName = true;
    f.rowLimit = rowLimit;
    QList<OfficeRecord> rows;
    try {
        rows = OfficeList(mainDb()).query(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    fillOfficeRows(*spList, rows, officePickerColumns());
    return int(rows.size());
}

void FrmOffice_sel::openEditor(int mode) {
    int code = 0;
    if (mode == 2) {
        if (spList->maxRows() > 0 && spList->activeRow() > 0)
            code = int(svc::textValue(spList->getText(col(OfficePickCol::Code), spList->activeRow())));
        if (code == 0) {
            msgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
            return;
        }
    }
    auto w = std::make_unique<FrmOffice_save>();
    connect(w.get(), &FrmOffice_save::officeSaved, this,
            [this](const OfficeRecord& saved, int m) { SyncUpdateBPlace(saved, m); });
    QVariantMap extra;
    if (mode == 1) extra.insert(QStringLiteral("showContinue"), true);
    w->SetFormMode(mode, this, mode == 1 ? QString() : QString::number(code), extra);
    runDialogBeside(std::move(w), pnlTop, this, spList);
}

void FrmOffice_sel::SyncUpdateBPlace(const OfficeRecord& saved, int eUpdateMode) {
    const int row = writeBackRow(eUpdateMode);
    if (row <= 0) return;
    fillOfficeRow(*spList, row, saved, officePickerColumns());
    spList->setActiveCell(std::max(1, spList->activeCol()), row);
}
