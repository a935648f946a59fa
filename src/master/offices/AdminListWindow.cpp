/*
 * Builds the common frame of a list window: a strip with count, limit and output buttons, a search
 * strip and the grid. Buttons, function keys and grid events lead to the same few actions, so each
 * action behaves alike however it is started. The helpers below do the shared part of filling,
 * deleting and appending rows, and take the part that differs as a function or a row number. After
 * rows are added or deleted, showCount brings the total up to date.
 */
#include "master/offices/AdminListWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/SearchModeCombo.h"
#include "db/Connection.h"
#include "db/SearchCondition.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/cFpPreview.h"
#include "services/ServiceSql.h"

AdminListWindow::AdminListWindow(const FormSpec& spec, const QList<QPair<QString, QString>>& keys,
                                 int selected, QWidget* parent)
    : FormWindow(spec, parent) {
    auto button = [](const QString& name, const QString& text, QWidget* owner) {
        return commandButton(text, name, owner);
    };
    pnlTop = frame().named(new QWidget(this), QStringLiteral("pnlTop"));
    lblRecCount = frame().named(new QLabel(QStringLiteral("0"), pnlTop), QStringLiteral("lblRecCount"));
    hclimit = frame().named(new HCLimit(pnlTop), QStringLiteral("hclimit"));
    hclimit->setWindowName(spec.name);
    btnPrint = button(QStringLiteral("btnPrint"), QStringLiteral("인쇄 F7"), pnlTop);
    btnExcel = button(QStringLiteral("btnExcel"), QStringLiteral("엑셀 F8"), pnlTop);
    btnClose = button(QStringLiteral("btnClose"), QStringLiteral("닫기 &C"), pnlTop);
    m_top = new QHBoxLayout(pnlTop);
    m_top->setContentsMargins(2, 2, 2, 2);
    m_top->addStretch();
    m_top->addWidget(new QLabel(QStringLiteral("전체 자료수:"), pnlTop));
    m_top->addWidget(lblRecCount);
    m_top->addWidget(hclimit);
    m_top->addWidget(btnPrint);
    m_top->addWidget(btnExcel);
    m_top->addWidget(btnClose);

    pnlBottom = frame().named(new QWidget(this), QStringLiteral("pnlBottom"));
    htName = frame().named(new HCText(pnlBottom), QStringLiteral("htName"));
    htName->setToolTip(QStringLiteral("검색어(F3)"));
    htName->setAutoTab(false);
    htName->setImeMode(10);
    // room for a search word beside the search kind and the buttons
    htName->setMinimumWidth(fontMetrics().averageCharWidth() * 16);
    cmbFindKey = frame().named(new QComboBox(pnlBottom), QStringLiteral("cmbFindKey"));
    cmbFindKey->setToolTip(QStringLiteral("검색구분(Shift+F3)"));
    // The first text is shown, the second is kept as the item's data and handed out by
    // findColumns.
    for (const auto& k : keys) cmbFindKey->addItem(k.first, k.second);
    cmbFindKey->setCurrentIndex(selected);
    cmbSetSize(cmbFindKey, 1900, 5000);
    cmbFindOP = frame().named(new QComboBox(pnlBottom), QStringLiteral("cmbFindOP"));
    cmbFindOP->setToolTip(QStringLiteral("검색연산(Ctrl+F3)"));
    fillSearchModeCombo(cmbFindOP, 0);
    btnQuery = button(QStringLiteral("btnQuery"), QStringLiteral("조회 F5"), pnlBottom);
    btnRecAdd = button(QStringLiteral("btnRecAdd"), QStringLiteral("추가 F2"), pnlBottom);
    btnRecEdit = button(QStringLiteral("btnRecEdit"), QStringLiteral("수정 &E"), pnlBottom);
    btnRecDel = button(QStringLiteral("btnRecDel"), QStringLiteral("삭제 F4"), pnlBottom);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(2, 2, 2, 2);
    bottom->addWidget(new QLabel(QStringLiteral("검색(F3):"), pnlBottom));
    bottom->addWidget(htName, 1);
    bottom->addWidget(cmbFindKey);
    bottom->addWidget(cmbFindOP);
    for (QPushButton* b : {btnQuery, btnRecAdd, btnRecEdit, btnRecDel}) bottom->addWidget(b);

    spList = frame().named(new SpreadGrid(this), QStringLiteral("spList"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    root->addWidget(pnlTop);
    root->addWidget(pnlBottom);
    root->addWidget(spList, 1);

    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnPrint, &QPushButton::clicked, this, [this] { printList(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { exportList(); });
    connect(btnQuery, &QPushButton::clicked, this, [this] { query(); });
    connect(btnRecAdd, &QPushButton::clicked, this, [this] { addRecord(); });
    connect(btnRecEdit, &QPushButton::clicked, this, [this] { editRecord(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { deleteRecord(); });
    // key is passed by reference; setting it to 0 swallows the Enter after it has started the
    // search.
    connect(htName, &HCText::keyPress, this, [this](int& key) {
        if (key != 13) return;
        key = 0;
        query();
    });
    connect(spList, &SpreadGrid::dblClick, this, [this](int, int row) {
        // Row 0 is the heading, and a double click there edits nothing.
        if (row > 0) editRecord();
    });
    connect(spList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) {
        if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter) {
            k.consumed = true;
            editRecord();
        }
    });
    // A shortcut does not go through the button, so its enabled state is tested here. Without
    // that, F2 would add records in a window where adding is switched off.
    frame().addKey(QKeySequence(Qt::Key_F2), [this] {
        if (btnRecAdd->isEnabled()) addRecord();
    });
    frame().addKey(QKeySequence(Qt::Key_F4), [this] {
        if (btnRecDel->isEnabled()) deleteRecord();
    });
    addListWindowKeys(this, ListWindowKeys{htName->txtBox(), cmbFindKey, cmbFindOP, [this] { query(); },
                                           [this] { printList(); }, [this] { exportList(); }});
}

// The stored layout is loaded after the grid is connected, and the first query waits until the
// window is first shown, so building the window reads no list.
void AdminListWindow::finishSetUp() {
    connectSpreadListGrid(this, *spList, true);
    frame().loadLayout();
    frame().onFirstShow([this] { refreshList(); });
}

// With no rows the focus stays where it is, so the user can go on typing another word.
void AdminListWindow::query() {
    refreshList();
    if (spList->maxRows() > 0) spList->setFocus();
}

void AdminListWindow::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}

int AdminListWindow::rememberRow() const { return spList->activeRow(); }

// The row is remembered by its number, not by its record, so after a changed search it may hold
// another one. Row 7 remembered with 5 rows left falls back to row 1, as does 0 for no active row.
void AdminListWindow::restoreRow(int remembered) {
    const int rows = spList->maxRows();
    if (rows == 0) return;
    spList->setActiveCell(2, remembered >= 1 && remembered <= rows ? remembered : 1);
}

QString AdminListWindow::findColumns() const { return cmbFindKey->currentData().toString(); }

void AdminListWindow::refillGrid(const std::function<int()>& fill) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    // Must be read before the grid is emptied, as the active row does not survive that. fill then
    // sets the rows and returns their number.
    const int remembered = rememberRow();
    g.setRedraw(false);
    g.setMaxRows(0);
    const int rows = fill();
    restoreRow(remembered);
    g.setRedraw(true);
    QApplication::restoreOverrideCursor();
    // The message comes after the cursor and the redrawing are restored, and not for a window that
    // is still hidden.
    if (rows == 0 && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

void AdminListWindow::showCount() {
    try {
        lblRecCount->setText(QString::number(recordCount()));
    } catch (const DbError& e) {
        // On a failed count the label keeps its former number.
        svc::showStatementFailure(e);
    }
}

// A return of 0 means no row, and the user has then already been told; callers just stop.
int AdminListWindow::activeRowOr(const QString& missing) const {
    if (spList->maxRows() == 0 || spList->activeRow() <= 0) {
        msgInfo(missing);
        return 0;
    }
    return spList->activeRow();
}

void AdminListWindow::deleteActiveRow(const std::function<bool(int row)>& remove) {
    // Tested here as well as at the F4 key, so a call from elsewhere cannot get past a disabled
    // button.
    if (!btnRecDel->isEnabled()) return;
    int row = activeRowOr(QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
    if (row == 0) return;
    if (msgAsk(QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"), QString(), true) != MsgYes) return;
    // The grid follows the database: the row goes and the total is counted again only once remove
    // reports success. After a refusal both stay as they are, and the focus returns to the list
    // either way.
    if (remove(row)) {
        deleteSpreadRow(*spList, row, true, true);
        showCount();
    }
    spList->setFocus();
}

void AdminListWindow::printGrid(const QString& title) {
    fpPreviewInstance().SpreadPreview(spList, frame().spec().name, title, appState().companyName, QString(),
                                      1, 0.5, 0.5, 0.5, 0.5, true, 1, QString(), false);
}

// Ownership of the dialog passes on with the move; the caller's pointer is empty afterwards.
void AdminListWindow::runDialog(std::unique_ptr<QWidget> dialog, QWidget* strip) {
    runDialogBeside(std::move(dialog), strip, this, spList);
}

// Finds the grid row a saved record is to be written to. Mode 1 appends one: with 12 rows the grid
// grows to 13 and 13 is returned. Any other mode means the active row, or 0 when there is none,
// which the caller has to test before writing.
int AdminListWindow::savedRow(int eUpdateMode) {
    SpreadGrid& g = *spList;
    if (eUpdateMode != 1) return g.activeRow() > 0 ? g.activeRow() : 0;
    g.setMaxRows(g.maxRows() + 1);
    showCount();
    return g.maxRows();
}

// The user's column is kept; with no active column yet, column 1 is taken.
void AdminListWindow::activateRow(int row) { spList->setActiveCell(std::max(1, spList->activeCol()), row); }
