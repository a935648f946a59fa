#include "master/offices/FrmLUser_sel.h"

#include <memory>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "master/offices/FrmLUser_save.h"
#include "master/offices/UserGrid.h"
#include "master/offices/UserList.h"
#include "services/ServiceSql.h"

namespace {
bool privateColumns(const QString& columns) {
    return !columns.contains(QLatin1String("code")) && !columns.contains(QLatin1String("name"));
}
UserRecord shownRow(const UserRecord& r) {
    return appState().isAdmin() || r.code == appState().loginUserCode ? r : publicPart(r);
}
}  // namespace

FrmLUser_sel::FrmLUser_sel(QWidget* parent)
    : PickerWindow(
          FormSpec{QStringLiteral("FrmLUser_sel"), QStringLiteral("담당자 검색"), QString(), QString()},
          {{"코드", "code", "="},
           {"성명", "name", "*s*"},
           {"전화번호", "telno,hpno", "*s"},
           {"번지", "addr2", "*s*"},
           {"메모", "bigo", "*s*"}},
          {0, 1}, parent) {
    setUpUserGrid(*spList);
}

int FrmLUser_sel::fillList(const QString& word, const QList<SearchField>& fields, int rowLimit) {
    UserListFilter f;
    f.word = word;
    for (const SearchField& s : fields)
        if (appState().isAdmin() || !privateColumns(s.columns)) f.fields << s;
    if (!word.isEmpty() && !fields.isEmpty() && f.fields.isEmpty())
        f.fields = {{QStringLiteral("code,name"), QStringLiteral("*s*")}};
    f.byName = true;
    f.rowLimit = rowLimit;
    QList<UserRecord> rows;
    try {
        rows = UserList(mainDb()).query(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    for (UserRecord& r : rows) r = shownRow(r);
    fillUserRows(*spList, rows);
    return int(rows.size());
}

void FrmLUser_sel::openEditor(int mode) {
    QString code;
    if (mode == 2) {
        if (spList->maxRows() > 0 && spList->activeRow() > 0)
            code = spList->getText(col(UserCol::Code), spList->activeRow());
        if (code.isEmpty()) {
            msgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
            return;
        }
    }
    auto w = std::make_unique<FrmLUser_save>();
    connect(w.get(), &FrmLUser_save::userSaved, this,
            [this](const UserRecord& saved, int m) { SyncUpdateLUser(saved, m); });
    QVariantMap extra;
    if (mode == 1) extra.insert(QStringLiteral("showContinue"), true);
    w->SetFormMode(mode, this, code, extra);
    runDialogBeside(std::move(w), pnlTop, this, spList);
}

void FrmLUser_sel::SyncUpdateLUser(const UserRecord& saved, int eUpdateMode) {
    const int row = writeBackRow(eUpdateMode);
    if (row <= 0) return;
    fillUserRow(*spList, row, shownRow(saved));
    spList->setActiveCell(std::max(1, spList->activeCol()), row);
}
