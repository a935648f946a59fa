/*
 * Supplies the user-specific parts of the shared list window: search fields, queries, dialog and
 * row texts. What a login may see is decided by onlyCode in the filter, which is set for everyone
 * but the administrator in both the list and the count. openDialog connects each save to
 * SyncUpdateLUser, so a saved user changes one grid row without a new query.
 */
#include "master/offices/FrmLUser_admin.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <memory>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "master/offices/FrmLUser_save.h"
#include "master/offices/UserGrid.h"
#include "master/offices/UserList.h"
#include "master/offices/UserStore.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmLUserAdmin = QStringLiteral("FrmLUser_admin");

// The second text is a column list for the search, so one entry can cover several columns, as the
// phone entry does with two. The prefixes u and o have to match the table aliases in the statement
// UserList builds.
QList<QPair<QString, QString>> findKeys() {
    return {{QStringLiteral("코드"), QStringLiteral("u.code")},
            {QStringLiteral("ID"), QStringLiteral("u.loginid")},
            {QStringLiteral("성명"), QStringLiteral("u.name")},
            {QStringLiteral("주민등록번호"), QStringLiteral("u.serial")},
            {QStringLiteral("Tel,HP"), QStringLiteral("u.telno,u.hpno")},
            {QStringLiteral("사업장"), QStringLiteral("o.compname")},
            {QStringLiteral("메모"), QStringLiteral("u.bigo")}};
}
}  // namespace

FrmLUser_admin::FrmLUser_admin(QWidget* parent)
    : AdminListWindow(FormSpec{kFrmLUserAdmin, QStringLiteral("담당자 관리"), QString(), QString()},
                      findKeys(), 1, parent) {
    resize(10350 / 15, 9075 / 15);
    btnHelp = frame().named(new QPushButton(QStringLiteral("도움말"), pnlTop), QStringLiteral("btnHelp"));
    btnHelp->setFocusPolicy(Qt::ClickFocus);
    // Puts the button in front of the last item of the strip: with 6 items it goes in at index 5
    // and the last one moves to 6.
    topStrip()->insertWidget(topStrip()->count() - 1, btnHelp);
    connect(btnHelp, &QPushButton::clicked, this,
            [] { msgInfo(QStringLiteral("준비된 도움말이 없습니다.")); });
    setUpUserGrid(*spList);
    if (!appState().isAdmin())
        for (QWidget* w : {static_cast<QWidget*>(btnRecAdd), static_cast<QWidget*>(btnRecDel),
                           static_cast<QWidget*>(btnQuery), static_cast<QWidget*>(htName)})
            w->setEnabled(false);
    finishSetUp();
    // This reaches recordCount, which is virtual, so it belongs in this constructor and not in
    // that of the base, where the override is not yet in effect.
    showCount();
}

// The search word plays no part here, so the label can differ from the number of rows a search
// shows.
qint64 FrmLUser_admin::recordCount() {
    if (appState().isAdmin()) return UserStore(mainDb()).count();
    // another user is shown his own row only
    UserListFilter f;
    f.onlyCode = appState().loginUserCode;
    return UserList(mainDb()).query(f).size();
}

void FrmLUser_admin::RefreshList() {
    refillGrid([this] {
        UserListFilter f;
        if (!appState().isAdmin()) f.onlyCode = appState().loginUserCode;
        f.word = htName->text();
        f.fields = {{findColumns(), cmbFindOP->currentText()}};
        f.rowLimit = hclimit->rowLimit();
        QList<UserRecord> rows;
        try {
            rows = UserList(mainDb()).query(f);
        } catch (const DbError& e) {
            // The failure is reported here and rows stays empty, so the grid is filled with
            // nothing and the answer is 0.
            svc::showStatementFailure(e);
        }
        fillUserRows(*spList, rows);
        return int(rows.size());
    });
}

void FrmLUser_admin::openDialog(int mode, const QString& code) {
    auto w = std::make_unique<FrmLUser_save>();
    connect(w.get(), &FrmLUser_save::userSaved, this,
            [this](const UserRecord& saved, int m) { SyncUpdateLUser(saved, m); });
    QVariantMap extra;
    // Asks the dialog to offer a run of entries; an edit concerns one user and leaves the flag
    // out.
    if (mode == 1) extra.insert(QStringLiteral("continueAdd"), true);
    w->SetFormMode(mode, this, code, extra);
    runDialog(std::move(w), mode == 1 ? pnlBottom : pnlTop);
}

void FrmLUser_admin::addRecord() {
    // The button's state doubles as the permission, so a call that does not come from a click is
    // stopped as well when the constructor has disabled it.
    if (btnRecAdd->isEnabled()) openDialog(1, QString());
}

void FrmLUser_admin::editRecord() {
    const int row = activeRowOr(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
    if (row > 0) openDialog(2, spList->getText(col(UserCol::Code), row));
}

void FrmLUser_admin::deleteRecord() {
    deleteActiveRow([this](int row) {
        // The login's code goes along with the code to delete, and the store's answer decides
        // whether the grid row goes too.
        return UserStore(mainDb()).remove(spList->getText(col(UserCol::Code), row), appState().loginUserCode);
    });
}

void FrmLUser_admin::printList() { printGrid(QStringLiteral("사용자 리스트")); }

void FrmLUser_admin::SyncUpdateLUser(const UserRecord& saved, int eUpdateMode) {
    // For a new user this already appends the row, so it has to come before the fill; 0 means
    // there is no row to write.
    const int row = savedRow(eUpdateMode);
    if (row <= 0) return;
    fillUserRow(*spList, row, saved);
    activateRow(row);
}
