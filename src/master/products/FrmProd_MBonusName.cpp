/*
 * Edits the names of the incentive levels in a grid whose hidden second column holds each level's
 * code. loadList fills one row for each level and leaves a row without a code below them.
 * onEditMode keeps the old text when an edit begins and stores the new name when it ends, as an
 * added level or as a rename depending on that code. The hidden code is therefore the link between
 * a row and its stored level, and reads and writes use the login office.
 */
#include "master/products/FrmProd_MBonusName.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadMenu.h"
#include "master/products/IncentiveStore.h"
#include "services/ServiceSql.h"

namespace {
// The constructor reads the switch under this key and the toggle handler writes it, so changing
// the text loses the users' saved choice.
const QString kLockKey = QStringLiteral("상여금명칭관리_EditLock");
}

FrmProd_MBonusName::FrmProd_MBonusName(QWidget* parent)
    : FormDialog({QStringLiteral("FrmProd_MBonusName"), QStringLiteral("다중인센티브 명칭관리"), QString(),
                  QString()},
                 parent) {
    chkEditLock =
        frame().named(new QCheckBox(QStringLiteral("수정시 묻기"), this), QStringLiteral("chkEditLock"));
    chkEditLock->setToolTip(
        QStringLiteral("잠글경우 수정할때 마다 물어보게 되어 실수로 인한 수정을 막아줍니다."));
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
    spList = frame().named(new SpreadGrid(this), QStringLiteral("spList"));
    auto* top = new QHBoxLayout;
    top->addWidget(chkEditLock);
    top->addStretch();
    top->addWidget(btnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(spList, 1);
    resize(300, 360);

    spList->setMaxCols(CColCount);
    commonSpreadDesign(*spList, false, true, true, false, true);
    setSpreadColumns(*spList, {{"인센티브명칭", 24}, {"코드", 5}});
    spList->setColHidden(CCode, true);
    spList->setLock(CCode, -1, true);
    // the entry row (no code) stays last through sorts
    spList->setPinLastRow(true);
    // A missing setting counts as "0", and text that is not a number also converts to 0, so both
    // leave the switch off. The toggled signal is connected afterwards, so restoring the state
    // writes nothing.
    chkEditLock->setChecked(
        getSetting(QStringLiteral("Config_Form"), kLockKey, QStringLiteral("0")).toInt() != 0);

    connect(chkEditLock, &QCheckBox::toggled, this, [this](bool on) {
        if (isVisible())
            saveSetting(QStringLiteral("Config_Form"), kLockKey,
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(spList, &SpreadGrid::editMode, this, &FrmProd_MBonusName::onEditMode);
    // The window is not visible yet, so an empty result here brings up no message.
    loadList();
}

// Rebuilds the whole grid from the store. After a failed read the error is shown and the grid
// still gets its entry row.
void FrmProd_MBonusName::loadList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    spList->setMaxRows(0);
    std::vector<IncentiveLevel> levels;
    try {
        levels = IncentiveStore(mainDb(), appState().loginOffice).levels();
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    // One row more than there are levels: with three levels, rows 1 to 3 are filled and row 4
    // stays blank for a new one. Grid rows count from 1, the vector from 0.
    spList->setMaxRows(int(levels.size()) + 1);
    for (int i = 0; i < int(levels.size()); ++i) {
        spList->setText(CName, i + 1, levels[size_t(i)].name);
        spList->setText(CCode, i + 1, QString::number(levels[size_t(i)].code));
    }
    QApplication::restoreOverrideCursor();
    if (levels.empty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

// Called with mode 1 when an edit starts and with another mode when it ends. Both calls share
// m_oldText, which serves the question to the user and the way back after a failure.
void FrmProd_MBonusName::onEditMode(int col, int row, int mode, bool changed) {
    if (mode == 1) {
        m_oldText = spList->getText(col, row);
        return;
    }
    if (!changed || col != CName) return;
    if (chkEditLock->isChecked() &&
        !reallyEdit(*spList, m_oldText, col, row, true, QStringLiteral("정말 수정하시겠습니까?")))
        return;
    const QString name = spList->getText(CName, row);
    const QString code = spList->getText(CCode, row);
    IncentiveStore store(mainDb(), appState().loginOffice);
    bool stored = false;
    try {
        // No code means the entry row. Writing the returned code into the row makes its next edit
        // a rename, and a fresh blank row is then appended. If addLevel throws, the row keeps its
        // empty code and remains the entry row.
        if (code.isEmpty()) {
            const int added = store.addLevel(name);
            spList->setText(CCode, row, QString::number(added));
            spList->setMaxRows(spList->maxRows() + 1);
            stored = true;
        } else {
            stored = store.renameLevel(code.toInt(), name);
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    // Reached with false after a database error or a refused rename; the old name goes back so
    // that the grid does not show a name that was not stored.
    if (!stored) spList->setText(CName, row, m_oldText);
    spList->setFocus();
}

void FrmProd_MBonusName::showEvent(QShowEvent* e) {
    FormDialog::showEvent(e);
    // loadList leaves at least the entry row, so after the load in the constructor this reads
    // nothing again unless the grid was emptied.
    if (spList->maxRows() == 0) loadList();
}
