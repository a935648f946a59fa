#pragma once
// "사업장(지점) 검색": the office picker.
#include "master/offices/OfficeRecord.h"
#include "master/offices/PickerWindow.h"

class FrmOffice_sel : public PickerWindow {
    Q_OBJECT
public:
    explicit FrmOffice_sel(QWidget* parent = nullptr);
    // A saved office: mode 1 appends its row, any other rewrites the active row.
    void SyncUpdateBPlace(const OfficeRecord& saved, int eUpdateMode);

protected:
    int fillList(const QString& word, const QList<SearchField>& fields, int rowLimit) override;
    void openEditor(int mode) override;
};
