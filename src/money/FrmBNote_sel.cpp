/*
 * Searches notes by a word, lists them in a grid and hands one row back as a joined string. An
 * opener calls FindRecords, which puts the word into txtInput and runs Refresh_Sheet, since that
 * reads its whole filter from the widgets. With exactly one hit the result is set at once;
 * otherwise choose sets it from the active row and closes. Enter in the search box runs the same
 * Refresh_Sheet again.
 */
#include "money/FrmBNote_sel.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/CrLf.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/WindowPlace.h"
#include "controls/FindFieldChooser.h"
#include "controls/HCLimit.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "money/NoteStore.h"
#include "services/ServiceSql.h"

FrmBNote_sel::FrmBNote_sel(QWidget* parent)
    : FormDialog(FormSpec{QStringLiteral("FrmBNote_sel"), QStringLiteral("어음 검색"), QString(), QString()},
                 parent) {
    auto* top = new QWidget(this);
    txtInput = frame().named(new QLineEdit(top), QStringLiteral("txtInput"));
    auto button = [&](const QString& name, const QString& text) {
        auto* b = frame().named(new QPushButton(text, top), name);
        b->setAutoDefault(false);
        // Click focus keeps the buttons out of the Tab chain, so the keyboard does not stop at
        // them on the way from the search box to the list.
        b->setFocusPolicy(Qt::ClickFocus);
        return b;
    };
    btnShowFindFld = button(QStringLiteral("btnShowFindFld"), QStringLiteral("..."));
    btnShowFindFld->setToolTip(QStringLiteral("단축키: Shift + F3"));
    hclimit = frame().named(new HCLimit(top), QStringLiteral("hclimit"));
    hclimit->setWindowName(QStringLiteral("FrmBNote_sel"));
    btnSel = button(QStringLiteral("btnSel"), QStringLiteral("선택 &S"));
    btnClose = button(QStringLiteral("btnClose"), QStringLiteral("닫기 &C"));
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("검색(F3):"), top));
    row->addWidget(txtInput, 1);
    row->addWidget(btnShowFindFld);
    row->addWidget(hclimit);
    row->addWidget(btnSel);
    row->addWidget(btnClose);
    spList = frame().named(new SpreadGrid(this), QStringLiteral("spList"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(top);
    root->addWidget(spList, 1);
    resize(640, 380);

    spList->setMaxCols(6);
    commonSpreadDesign(*spList, true, true, true, true, true);
    const char* heads[] = {"어음번호", "액면가", "발행자", "만기일", "메모", "어음구분"};
    const double widths[] = {14, 12, 14, 10, 20, 7};
    for (int c = 1; c <= 6; ++c) {
        spList->setHeaderText(c, 0, QString::fromUtf8(heads[c - 1]));
        spList->setColWidth(c, widths[c - 1]);
    }
    setNumberCell(*spList, 2, appState().options.amountDecimals(), true, -1, true);

    findFields = new FrmFindFldList(this);
    findFields->setParentName(QStringLiteral("FrmBNote_sel"));
    findFields->AddFItem(QStringLiteral("어음번호"), QStringLiteral("code"), QStringLiteral("*s*"));
    findFields->AddFItem(QStringLiteral("발행자"), QStringLiteral("publisher"), QStringLiteral("*s*"));
    findFields->AddFItem(QStringLiteral("메모"), QStringLiteral("bigo"), QStringLiteral("*s*"));
    findFields->SelDefFItem(0);
    findFields->ReadSetting();

    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnSel, &QPushButton::clicked, this, [this] { choose(); });
    connect(btnShowFindFld, &QPushButton::clicked, this, [this] {
        placeFormNearControl(findFields, txtInput, 0, 3);
        showModalOver(findFields, this);
    });
    connectRowChoice(this, *spList, [this] { choose(); });
    txtInput->installEventFilter(this);
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { txtInput->setFocus(); });
    frame().addKey(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { btnShowFindFld->click(); });
}

// The count tells the opener how to go on: with 1 the result is ready without a choice by the
// user, with more a row has to be picked. Grid rows count from 1, as row 0 holds the headers, so
// the single hit is row 1.
int FrmBNote_sel::FindRecords(const QString& sFWord, const QString& param) {
    m_side = int(svc::textValue(param));
    txtInput->setText(sFWord);
    const int count = Refresh_Sheet();
    if (count == 1) m_result = answerOfRow(1);
    // This takes the grid out of the Tab order, yet setFocus in changeEvent still reaches it,
    // because a focus policy limits Tab and mouse but not direct calls.
    if (count > 1) spList->setFocusPolicy(Qt::ClickFocus);
    return count;
}

// Works in up to two passes: held notes first, then, if none is found and the user agrees, the
// same search with heldOnly off. Answers the number of rows now in the grid. A failed search shows
// its message, leaves rows empty and so clears the grid and answers 0.
int FrmBNote_sel::Refresh_Sheet() {
    NoteSearch s;
    s.word = txtInput->text();
    // Ticked fields go into the search, each with its own match mode; an operator matchModeOf
    // cannot translate counts as Contains. With nothing ticked s.fields stays empty.
    if (findFields->SelCount() > 0)
        for (int i = 0; i < findFields->lstFindFld()->count(); ++i)
            if (findFields->isFieldTicked(i))
                s.fields.push_back({findFields->fieldName(i),
                                    matchModeOf(findFields->fieldOperator(i)).value_or(MatchMode::Contains)});
    s.rowLimit = hclimit->rowLimit();
    QList<NoteRecord> rows;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        rows = NoteStore(mainDb()).search(s);
        if (rows.isEmpty()) {
            // Override cursors are stacked. The wait cursor is taken off so the question shows a
            // normal pointer, then put back, so that the one restore after the filling balances on
            // every path, including a DbError from the second search.
            QApplication::restoreOverrideCursor();
            const bool all =
                msgAsk(QStringLiteral("회사에 보관중인 어음중에는 해당어음이 존재하지 않습니다.") + kCrLf +
                       QStringLiteral("전체 어음내역을 대상으로 검색하시겠습니까?")) == MsgYes;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (all) {
                s.heldOnly = false;
                rows = NoteStore(mainDb()).search(s);
                // During FindRecords the dialog may not be on screen yet; the opener then learns
                // of the empty result from the count instead.
                if (rows.isEmpty() && isVisible())
                    showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
            }
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    spList->setRedraw(false);
    spList->setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const NoteRecord& n = rows[i];
        // The column order is also the field order of the result, because answerOfRow reads the
        // cells back from left to right. Moving a column changes what openers receive.
        spList->setText(1, i + 1, n.code);
        spList->setValue(2, i + 1, n.amount);
        spList->setText(3, i + 1, n.publisher);
        spList->setText(4, i + 1, n.expiredate);
        spList->setText(5, i + 1, n.bigo);
        spList->setText(6, i + 1, QString::number(n.part));
    }
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    if (!rows.isEmpty()) spList->setActiveCell(1, 1);
    return int(rows.size());
}

QString FrmBNote_sel::answerOfRow(int row) const {
    QStringList f;
    for (int c = 1; c <= 6; ++c) f << spList->getText(c, row);
    return joinRecord(f);
}

void FrmBNote_sel::choose() {
    // The empty grid is tested separately, so a leftover active row number does not pass for a
    // selection.
    if (spList->activeRow() <= 0 || spList->maxRows() == 0) {
        msgInfo(QStringLiteral("리스트에서 자료를 선택하세요."));
        return;
    }
    // Set before close, so the opener finds it as soon as the dialog has ended.
    m_result = answerOfRow(spList->activeRow());
    close();
}

bool FrmBNote_sel::eventFilter(QObject* o, QEvent* e) {
    if (o == txtInput && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter is used up here, so it neither moves the focus like Tab nor reaches the dialog.
        // With no hits the focus stays in the box for another word.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (Refresh_Sheet() == 0)
                msgInfo(QStringLiteral("검색된 자료가 없습니다."));
            else
                spList->setFocus();
            return true;
        }
        if (enterAsTab(txtInput, key)) return true;
    }
    // A mouse click gives focus first and then handles the press, which would clear a selection
    // made now. The queued call runs after that, so the old word ends up selected and typing
    // replaces it.
    if (o == txtInput && e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtInput, &QLineEdit::selectAll, Qt::QueuedConnection);
    return FormDialog::eventFilter(o, e);
}

// Whenever the window becomes active with rows listed, also after a message box closes, the
// keyboard goes to the list. With an empty list the focus is left where it was.
void FrmBNote_sel::changeEvent(QEvent* e) {
    FormDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && spList->maxRows() > 0)
        spList->setFocus();
}
