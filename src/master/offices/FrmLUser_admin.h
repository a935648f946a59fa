#pragma once
// "담당자 관리": the user list window. The administrator sees every user that is not hidden
// and adds, edits and deletes them; any other user sees only his own row and may only edit it.
#include "master/offices/AdminListWindow.h"
#include "master/offices/UserRecord.h"

class FrmLUser_admin : public AdminListWindow {
    Q_OBJECT
public:
    explicit FrmLUser_admin(QWidget* parent = nullptr);

    // A saved user: mode 1 appends his row, any other rewrites the active row.
    void SyncUpdateLUser(const UserRecord& saved, int eUpdateMode);
    void RefreshList();

    QPushButton* btnHelp = nullptr;

protected:
    void refreshList() override { RefreshList(); }
    void addRecord() override;
    void editRecord() override;
    void deleteRecord() override;
    void printList() override;
    qint64 recordCount() override;

private:
    void openDialog(int mode, const QString& code);
};
