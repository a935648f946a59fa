/*
 * Lists accounts by section and search word, lets the user pick one as a text answer, and opens
 * the editor for adding and changing. The radio buttons and FindRecords both lead to refresh, and
 * the word of the last FindRecords stays in m_word, so a later change of section still filters by
 * it. Saves come back through the accountSaved signal to SyncUpdateACNT, which writes one row
 * instead of querying again. m_result is set by choose, or by a search that finds exactly one
 * account.
 */
#include "master/offices/FrmAcnt_sel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "master/offices/AccountStore.h"
#include "master/offices/FrmAcnt_save.h"
#include "services/ServiceSql.h"

namespace {
const QColor kIncome(0, 80, 250);
}  // namespace

FrmAcnt_sel::FrmAcnt_sel(QWidget* parent)
    : FormDialog(
          FormSpec{QStringLiteral("FrmAcnt_sel"), QStringLiteral("계정선택/관리"), QString(), QString()},
          parent) {
    pnlTop = frame().named(new QWidget(this), QStringLiteral("pnlTop"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    const char* const options[] = {"전체(&A)", "수입(&i)", "지출(&O)"};
    for (int i = 0; i < 3; ++i) {
        optGubun[i] = frame().named(new QRadioButton(QString::fromUtf8(options[i]), pnlTop),
                                    QStringLiteral("optGubun(%1)").arg(i));
        top->addWidget(optGubun[i]);
        // A change of choice toggles two buttons, one off and one on; testing on makes that a
        // single refresh. The isVisible test also stops the setChecked below from running refresh
        // while spList is still null.
        connect(optGubun[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on && isVisible()) refresh();
        });
    }
    optGubun[0]->setChecked(true);
    top->addStretch();
    auto button = [this](const QString& name, const QString& text) {
        return commandButton(text, name, pnlTop);
    };
    btnRecAdd = button(QStringLiteral("btnRecAdd"), QStringLiteral("추가 F2"));
    btnRecEdit = button(QStringLiteral("btnRecEdit"), QStringLiteral("수정 &E"));
    btnRecDel = button(QStringLiteral("btnRecDel"), QStringLiteral("삭제 F4"));
    btnSel = button(QStringLiteral("btnSel"), QStringLiteral("선택 &S"));
    btnClose = button(QStringLiteral("btnClose"), QStringLiteral("닫기 &C"));
    for (QPushButton* b : {btnRecAdd, btnRecEdit, btnRecDel, btnSel, btnClose}) top->addWidget(b);
    spList = frame().named(new SpreadGrid(this), QStringLiteral("spList"));
    commonSpreadDesign(*spList, true, true, true, true, true);
    spList->setMaxCols(ColName);
    setSpreadColumns(*spList, {{"구분", 6}, {"코드", 6}, {"계정명", 24}});
    spList->setColMerge(ColSection, SpreadMerge::Always);
    auto* root = new QVBoxLayout(this);
    root->addWidget(pnlTop);
    root->addWidget(spList, 1);
    resize(520, 420);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnSel, &QPushButton::clicked, this, [this] { choose(); });
    connect(btnRecAdd, &QPushButton::clicked, this, [this] { openEditor(1); });
    connect(btnRecEdit, &QPushButton::clicked, this, [this] { openEditor(2); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { deleteAccount(); });
    PickerFrame::Setup picker;
    picker.window = this;
    picker.grid = spList;
    picker.choose = [this] { choose(); };
    picker.wrapRows = 1;
    picker.focusGridOnActivate = false;
    m_picker = new PickerFrame(picker);
    frame().addKey(QKeySequence(Qt::Key_F2), [this] { openEditor(1); });
    frame().addKey(QKeySequence(Qt::Key_F4), [this] { deleteAccount(); });
}

// The answer is ready at once when a single account matches. With no match or several, m_result is
// left alone and choose has to set it. The return value is the number of rows in the grid.
int FrmAcnt_sel::FindRecords(const QString& sFWord, const QString&) {
    m_word = sFWord;
    refresh();
    const int count = spList->maxRows();
    if (count == 1) m_result = answerOfRow(1);
    return count;
}

void FrmAcnt_sel::refresh() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Income gives 0, expense gives 1, and the first button gives -1, which stands for both
    // sections.
    const int section = optGubun[1]->isChecked() ? 0 : optGubun[2]->isChecked() ? 1 : -1;
    QList<AccountRecord> rows;
    try {
        rows = AccountStore(mainDb()).query(section, m_word);
    } catch (const DbError& e) {
        // After a failed query rows is still empty, so the code goes on: the grid is emptied, and
        // redraw and the pointer are restored below.
        svc::showStatementFailure(e);
    }
    spList->setRedraw(false);
    // The old rows are dropped before the new count is set, so the fill starts from new rows
    // rather than from reused ones.
    spList->setMaxRows(0);
    spList->setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        // Grid rows count from 1 and the list from 0, so rows[0] goes to row 1.
        const int row = i + 1;
        fillAccountRow(row, rows[i].code, rows[i].name, rows[i].section);
        if (rows[i].section == 0) spList->setBlockForeColor(ColSection, row, ColName, row, kIncome);
    }
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    // FindRecords may run before the dialog is shown; its caller then learns of an empty result
    // from the count, without a notice.
    if (!rows.isEmpty())
        spList->setActiveCell(ColCode, 1);
    else if (isVisible())
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

void FrmAcnt_sel::choose() {
    const int row = m_picker->chosenRow(QStringLiteral("리스트에서 계정을 선택하세요."));
    // Row 0 means nothing was chosen; the dialog stays open and m_result is unchanged.
    if (row == 0) return;
    m_result = answerOfRow(row);
    close();
}

// Code 12 with the name "Office rent" gives "12 Office rent". The code is a number without blanks,
// so the first blank ends it even when the name has blanks of its own.
QString FrmAcnt_sel::answerOfRow(int row) const {
    return spList->getText(ColCode, row) + QLatin1Char(' ') + spList->getText(ColName, row);
}

void FrmAcnt_sel::fillAccountRow(int row, int code, const QString& name, int section) {
    spList->setText(ColSection, row, sectionText(section));
    spList->setText(ColCode, row, QString::number(code));
    spList->setText(ColName, row, name);
}

void FrmAcnt_sel::openEditor(int mode) {
    if (mode == 2 && spList->maxRows() == 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
        return;
    }
    auto w = std::make_unique<FrmAcnt_save>();
    // The connection is made before the dialog runs and serves every save in it, so a run of new
    // accounts adds a row each time.
    connect(w.get(), &FrmAcnt_save::accountSaved, this, &FrmAcnt_sel::SyncUpdateACNT);
    w->SetFormMode(mode, this, mode == 1 ? QString() : spList->getText(ColCode, spList->activeRow()));
    // With the box shown and checked, saveRecord clears the fields and keeps the editor open for
    // the next account.
    if (mode == 1) {
        w->chkContinueAdd->show();
        w->chkContinueAdd->setChecked(true);
    }
    runDialogBeside(std::move(w), pnlTop, this, spList);
}

void FrmAcnt_sel::deleteAccount() {
    if (spList->maxRows() == 0 || spList->activeRow() <= 0) {
        msgInfo(QStringLiteral("삭제할 계정을 선택하세요."));
        return;
    }
    int row = spList->activeRow();
    if (msgAsk(QStringLiteral("[") + spList->getText(ColName, row) +
                   QStringLiteral("]를 정말로 삭제 하시겠습니까?"),
               QStringLiteral("계정삭제"), true) != MsgYes)
        return;
    // The row leaves the grid only after the store reports the removal, so a refused or failed
    // delete leaves the list as it was.
    if (AccountStore(mainDb()).remove(int(svc::textValue(spList->getText(ColCode, row)))))
        deleteSpreadRow(*spList, row, true, true);
    spList->setFocus();
}

// A new account gets a row at the end: with 5 rows it becomes row 6, whatever section the list is
// filtered by. An edit rewrites the active row, which therefore must still be the one openEditor
// took the code from.
void FrmAcnt_sel::SyncUpdateACNT(int code, const QString& name, int gubun, int eUpdateMode) {
    int row = spList->activeRow();
    if (eUpdateMode == 1) {
        spList->setMaxRows(spList->maxRows() + 1);
        row = spList->maxRows();
    }
    if (row <= 0) return;
    fillAccountRow(row, code, name, gubun != 0 ? 1 : 0);
    // The column is kept, but raised to at least 1 in case the grid has no active column yet.
    spList->setActiveCell(std::max(1, spList->activeCol()), row);
}
