#pragma once
// "사업장(지점) 관리": the office list window. Searches the offices, opens the office dialog to
// add or edit one (each save comes back through SyncUpdateBPlace), deletes an office nothing
// refers to, prints and exports the list.
#include "master/offices/AdminListWindow.h"
#include "master/offices/OfficeRecord.h"

class QPushButton;

class FrmOffice_admin : public AdminListWindow {
    Q_OBJECT
public:
    explicit FrmOffice_admin(QWidget* parent = nullptr);

    // A saved office: mode 1 appends its row, any other rewrites the active row.
    void SyncUpdateBPlace(const OfficeRecord& saved, int eUpdateMode);
    void RefreshOfficeList();
    // The code in column 1 of the active row; 0 when the grid has no rows.
    int selectedCode() const;

    QPushButton* btnSpecCCode = nullptr;
    QPushButton* btnHideSoJe = nullptr;

protected:
    void refreshList() override { RefreshOfficeList(); }
    void addRecord() override;
    void editRecord() override;
    void deleteRecord() override;
    void printList() override;
    qint64 recordCount() override;

private:
    void openDialog(int mode, int code);
};
