#include "master/offices/FrmLUser_admin.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "common/AppState.h"
#include "common/FormHelpers.h"
#include "common/messages.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/cFpPreview.h"
#include "master/offices/FrmLUser_save.h"
#include "master/offices/UserGrid.h"
#include "master/offices/UserList.h"
#include "master/offices/UserStore.h"
#include "services/ModalOver.h"
#include "services/ServiceSql.h"

namespace {
const QString kName = QStringLiteral("FrmLUser_admin");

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
    : AdminListWindow(FormSpec{kName, QStringLiteral("담당자 관리"), QString(), QString()}, findKeys(), 1, parent) {
    resize(10350 / 15, 9075 / 15);
    btnHelp = frame().named(new QPushButton(QStringLiteral("도움말"), pnlTop), QStringLiteral("btnHelp"));
    btnHelp->setFocusPolicy(Qt::ClickFocus);
    topStrip()->insertWidget(topStrip()->count() - 1, btnHelp);
    connect(btnHelp, &QPushButton::clicked, this, [] { msgInfo(QStringLiteral("준비된 도움말이 없습니다.")); });
    setUpUserGrid(*spList);
    if (!appState().isAdmin())
        for (QWidget* w : {static_cast<QWidget*>(btnRecAdd), static_cast<QWidget*>(btnRecDel),
                           static_cast<QWidget*>(btnQuery), static_cast<QWidget*>(htName)})
            w->setEnabled(false);
    finishSetUp();
    showCount();
}

void FrmLUser_admin::showCount() {
    try {
        lblRecCount->setText(QString::number(UserStore(mainDb()).count()));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

void FrmLUser_admin::RefreshList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    const int remembered = rememberRow();
    g.setRedraw(false);
    g.setMaxRows(0);
    UserListFilter f;
    if (!appState().isAdmin()) f.onlyCode = appState().loginUserCode;
    f.word = htName->text();
    f.fields = {{findColumns(), cmbFindOP->currentText()}};
    f.rowLimit = hclimit->rowLimit();
    QList<UserRecord> rows;
    try {
        rows = UserList(mainDb()).query(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) fillUserRow(g, i + 1, rows[i]);
    restoreRow(remembered);
    g.setRedraw(true);
    QApplication::restoreOverrideCursor();
    if (rows.isEmpty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

void FrmLUser_admin::openDialog(int mode, const QString& code) {
    auto w = std::make_unique<FrmLUser_save>();
    connect(w.get(), &FrmLUser_save::userSaved, this, [this](const UserRecord& saved, int m) { SyncUpdateLUser(saved, m); });
    QVariantMap extra;
    if (mode == 1) extra.insert(QStringLiteral("continueAdd"), true);
    w->SetFormMode(mode, this, code, extra);
    placeFormNearControl(w.get(), mode == 1 ? pnlBottom : pnlTop, 2, 3);
    showModalOver(w.get(), this);
    w.reset();
    spList->setFocus();
}

void FrmLUser_admin::addRecord() {
    if (btnRecAdd->isEnabled()) openDialog(1, QString());
}

void FrmLUser_admin::editRecord() {
    if (spList->maxRows() == 0 || spList->activeRow() <= 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
        return;
    }
    openDialog(2, spList->getText(col(UserCol::Code), spList->activeRow()));
}

void FrmLUser_admin::deleteRecord() {
    if (!btnRecDel->isEnabled()) return;
    if (spList->maxRows() == 0 || spList->activeRow() <= 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
        return;
    }
    const QString code = spList->getText(col(UserCol::Code), spList->activeRow());
    if (msgAsk(QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"), QString(), true) != MsgYes) return;
    if (UserStore(mainDb()).remove(code)) {
        int row = spList->activeRow();
        deleteSpreadRow(*spList, row, true, true);
        showCount();
    }
    spList->setFocus();
}

void FrmLUser_admin::printList() {
    fpPreviewInstance().SpreadPreview(spList, kName, QStringLiteral("사용자 리스트"), appState().companyName, QString(),
                                      1, 0.5, 0.5, 0.5, 0.5, true, 1, QString(), false);
}

void FrmLUser_admin::SyncUpdateLUser(const UserRecord& saved, int eUpdateMode) {
    SpreadGrid& g = *spList;
    int row = g.activeRow();
    if (eUpdateMode == 1) {
        g.setMaxRows(g.maxRows() + 1);
        row = g.maxRows();
        showCount();
    }
    if (row <= 0) return;
    fillUserRow(g, row, saved);
    g.setActiveCell(std::max(1, g.activeCol()), row);
}
