#pragma once
// "담당자 검색": the user picker. Others than the administrator see of other users their code
// and name only, and search them by code and name only.
#include "master/offices/PickerWindow.h"
#include "master/offices/UserRecord.h"

class FrmLUser_sel : public PickerWindow {
    Q_OBJECT
public:
    explicit FrmLUser_sel(QWidget* parent = nullptr);
    // A saved user: mode 1 appends his row, any other rewrites the active row.
    void SyncUpdateLUser(const UserRecord& saved, int eUpdateMode);

protected:
    int fillList(const QString& word, const QList<SearchField>& fields, int rowLimit) override;
    void openEditor(int mode) override;
};
