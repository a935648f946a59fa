/*
 * Runs a dialog that lists the schedule entries due on the day in DTPicker1 and edits one of them
 * at a time. SetDate supplies the scope and day, RefreshSheet fills spList through ScheduleStore,
 * and ShowRow copies a grid row into the edit controls. m_currentSeq ties the two halves together:
 * zero means the controls hold a new entry, so save inserts, while any other value is the entry
 * that save updates and deleteEntry removes. Successful writes patch the affected grid row instead
 * of reloading the list, and set m_changed so that the caller can ask whether anything was
 * altered.
 */
#include "messaging/FrmTool_SCED_sub.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Dates.h"
#include "common/messages.h"
#include "common/widgets/ComboKeys.h"
#include "common/widgets/FormHelpers.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/cFpPreview.h"
#include "messaging/ScheduleCombos.h"
#include "messaging/ScheduleRules.h"
#include "messaging/ScheduleStore.h"

namespace {
const QString kFrmToolSCEDSub = QStringLiteral("FrmTool_SCED_sub");
const QString kCaption = QStringLiteral("스케줄 추가 및 수정");
// Highest value per time box, by the same index as TxtTime: 0 is the hour, 1 the minute.
constexpr int kTimeMax[2] = {23, 59};

QPushButton* subButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
}  // namespace

// Builds the controls, fills the combos and then connects the signals. That order keeps the
// filling of cmbGuFilter from starting a query while m_scope has not been set yet. No entries are
// loaded here; that waits for SetDate or a change of date.
FrmTool_SCED_sub::FrmTool_SCED_sub(QWidget* parent) : QDialog(parent) {
    setObjectName(kFrmToolSCEDSub);
    setWindowTitle(kCaption);
    buildControls();
    fillScheduleCategories(cmbGubun, false);
    fillScheduleCategories(cmbGuFilter, true);
    const QTime now = QTime::currentTime();
    TxtTime[0]->setText(now.toString(QStringLiteral("HH")));
    TxtTime[1]->setText(now.toString(QStringLiteral("mm")));
    // chkDate starts unticked, and toggled fires on a change only, so the boxes need this one call
    // to match it. From then on the connection keeps them in step.
    timeBoxesEnabled(false);
    // The memo and the category stay disabled until newEntry enables them, which is also why event
    // and save test isEnabled before moving the focus to the memo.
    txtMemo->setEnabled(false);
    cmbGubun->setEnabled(false);

    connect(DTPicker1, &QDateEdit::dateChanged, this, [this] { RefreshSheet(); });
    connect(cmbGuFilter, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible()) RefreshSheet();
    });
    // Moving to another row loads that row into the edit controls. A move within the same row is
    // ignored, so text being edited is not replaced by the stored note; the test for newRow > 0
    // leaves out the header row and a move out of the grid.
    connect(spList, &SpreadGrid::leaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (newRow > 0 && newRow != row) ShowRow(newRow);
    });
    // Covers what leaveCell does not: when row 1 is already active, clicking it changes no row.
    // After newEntry has cleared the memo, such a click brings entry 1 back. Text already typed in
    // the memo stops the reload.
    connect(spList, &SpreadGrid::cellClicked, this, [this](int, int row) {
        if (row == 1 && spList->activeRow() == 1 && txtMemo->toPlainText().isEmpty()) ShowRow(1);
    });
    connect(spList, &SpreadGrid::buttonClicked, this,
            [this](int col, int row, int) { closedClicked(col, row); });
    connect(chkDate, &QCheckBox::toggled, this, &FrmTool_SCED_sub::timeBoxesEnabled);
    for (int i = 0; i < 2; ++i) {
        connect(TxtTime[i], &HCText::lostFocus, this, [this, i] { timeLeft(i); });
        connect(UpDown1Up[i], &QToolButton::clicked, this, [this, i] { stepTime(i, true); });
        connect(UpDown1Down[i], &QToolButton::clicked, this, [this, i] { stepTime(i, false); });
    }
    connect(btnNew, &QPushButton::clicked, this, &FrmTool_SCED_sub::newEntry);
    connect(btnSave, &QPushButton::clicked, this, &FrmTool_SCED_sub::save);
    connect(btnRecDel, &QPushButton::clicked, this, &FrmTool_SCED_sub::deleteEntry);
    connect(btnPrint, &QPushButton::clicked, this, &FrmTool_SCED_sub::printList);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // The keys do not pass through the buttons, so each handler checks the button's enabled state
    // itself. F4 therefore does nothing during a new entry, when btnRecDel is disabled and there
    // is no seq to delete.
    new QShortcut(QKeySequence(Qt::Key_F2), this, [this] {
        if (btnSave->isEnabled()) save();
    });
    new QShortcut(QKeySequence(Qt::Key_F4), this, [this] {
        if (btnRecDel->isEnabled()) deleteEntry();
    });
    new QShortcut(QKeySequence(Qt::Key_F7), this, [this] { printList(); });
}

void FrmTool_SCED_sub::buildControls() {
    cmbGuFilter = new QComboBox(this);
    cmbGuFilter->setObjectName(QStringLiteral("cmbGuFilter"));
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTPicker1->setCalendarPopup(true);
    spList = new SpreadGrid(this);
    spList->setObjectName(QStringLiteral("spList"));
    spList->setMaxCols(ColSeq);
    listSpreadDesign(*spList, ColClosed, false, false);
    const struct {
        const char16_t* caption;
        double width;
    } cols[] = {{u"종결", 4.75},   {u"Time", 8.08},  {u"반복", 4.87},
                {u"일정구분", 10}, {u"내용", 48.37}, {u"seq", 6}};
    // Col starts at 1, hence cols[c - 1]: ColTime is 2 and takes cols[1]. A new column needs its
    // entry at the matching place in cols. Row 0 holds the captions.
    for (int c = ColClosed; c <= ColSeq; ++c) {
        spList->setText(c, 0, QString::fromUtf16(cols[c - 1].caption));
        spList->setColWidth(c, cols[c - 1].width);
    }
    spList->setCellType(ColClosed, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    // The seq column is hidden but must stay filled: ShowRow and closedClicked read the key of the
    // entry from it.
    spList->setColHidden(ColSeq, true);
    btnPrint = subButton(this, "btnPrint", QStringLiteral("인쇄 F7"));

    cmbGubun = new QComboBox(this);
    cmbGubun->setObjectName(QStringLiteral("cmbGubun"));
    cmbGubun->setEditable(true);
    useComboKeys(cmbGubun);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMemo->setTabChangesFocus(true);
    auto* Frame1 = new QGroupBox(this);
    auto* cycles = new QHBoxLayout(Frame1);
    auto* group = new QButtonGroup(this);
    // The button index doubles as the stored repeat code: save writes i to cyclic, and cycleName
    // and cycleCode translate between that code and the text in the grid. Reordering the buttons
    // would change the meaning of saved entries.
    for (int i = 0; i < 3; ++i) {
        optCycle[i] = new QRadioButton(cycleName(i), Frame1);
        optCycle[i]->setObjectName(QStringLiteral("optCycle%1").arg(i));
        group->addButton(optCycle[i], i);
        cycles->addWidget(optCycle[i]);
    }
    optCycle[0]->setChecked(true);
    chkDate = new QCheckBox(QStringLiteral("Time(&T)"), this);
    chkDate->setObjectName(QStringLiteral("chkDate"));
    auto* times = new QHBoxLayout;
    times->addWidget(chkDate);
    for (int i = 0; i < 2; ++i) {
        TxtTime[i] = new HCText(this);
        TxtTime[i]->setObjectName(QStringLiteral("TxtTime%1").arg(i));
        TxtTime[i]->setAcceptType(AcceptNumber);
        TxtTime[i]->setMaxLength(2);
        TxtTime[i]->setFixedWidth(32);
        TxtTime[i]->txtBox()->installEventFilter(new EnterAsTabFilter(TxtTime[i]));
        UpDown1Up[i] = new QToolButton(this);
        UpDown1Up[i]->setArrowType(Qt::UpArrow);
        UpDown1Up[i]->setObjectName(QStringLiteral("UpDown1Up%1").arg(i));
        UpDown1Down[i] = new QToolButton(this);
        UpDown1Down[i]->setArrowType(Qt::DownArrow);
        UpDown1Down[i]->setObjectName(QStringLiteral("UpDown1Down%1").arg(i));
        auto* arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        for (QToolButton* b : {UpDown1Up[i], UpDown1Down[i]}) {
            b->setFixedSize(16, 11);
            arrows->addWidget(b);
        }
        times->addWidget(TxtTime[i]);
        times->addLayout(arrows);
        times->addWidget(new QLabel(i == 0 ? QStringLiteral("시") : QStringLiteral("분"), this));
    }
    times->addStretch();
    btnNew = subButton(this, "btnNew", QStringLiteral("신규(&N)"));
    btnSave = subButton(this, "btnSave", QStringLiteral("저장 F2"));
    btnRecDel = subButton(this, "btnRecDel", QStringLiteral("삭제 F4"));
    btnClose = subButton(this, "btnClose", QStringLiteral("닫기 &C"));

    auto* Frame2 = new QGroupBox(QStringLiteral("당일 일정"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("일정구분(검색):"), Frame2));
    top->addWidget(cmbGuFilter, 1);
    top->addWidget(new QLabel(QStringLiteral("검색일:"), Frame2));
    top->addWidget(DTPicker1);
    top->addWidget(btnPrint);
    // Setting this layout on Frame2 makes the filter, the date, the print button and the list its
    // children, although they were created with the dialog as parent.
    auto* f2 = new QVBoxLayout(Frame2);
    f2->addLayout(top);
    f2->addWidget(spList, 1);

    auto* edit = new QGridLayout;
    edit->addWidget(new QLabel(QStringLiteral("*일정구분:"), this), 0, 0);
    edit->addWidget(cmbGubun, 0, 1);
    edit->addWidget(txtMemo, 1, 0, 1, 2);
    // Alt+Q goes to the chosen repeat kind (a buddy that is clicked keeps the choice)
    auto* lblCycle = new QLabel(QStringLiteral("반복주기(&Q):"), this);
    lblCycle->setObjectName(QStringLiteral("lblCycle"));
    lblCycle->setBuddy(optCycle[0]);
    // A change of choice fires twice, once for the button switched off and once for the one
    // switched on. The second alone moves the buddy.
    connect(group, &QButtonGroup::idToggled, lblCycle, [lblCycle, group](int, bool on) {
        if (on) lblCycle->setBuddy(group->checkedButton());
    });
    edit->addWidget(lblCycle, 2, 0);
    edit->addWidget(Frame1, 2, 1);
    edit->addLayout(times, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnNew, btnSave, btnRecDel, btnClose}) buttons->addWidget(b);
    auto* root = new QVBoxLayout(this);
    root->addWidget(Frame2, 3);
    root->addLayout(edit, 2);
    root->addLayout(buttons);
    resize(640, 600);
}

QDate FrmTool_SCED_sub::day() const { return DTPicker1->date(); }

// Call this before showing the dialog or to move it to another day. The scope has to be in place
// before RefreshSheet, which queries with it, and newEntry comes last because RefreshSheet loads
// row 1 and would otherwise overwrite the blank entry.
void FrmTool_SCED_sub::SetDate(const QDate& wDate, bool bAutoNewRec, const ShareScope& scope) {
    m_scope = scope;
    // The calendar may be showing another user's entries; here the user is put back to the one
    // logged in, for both the query and inserts.
    m_scope.shownUser = scope.loginUser;
    setWindowTitle(kCaption + QStringLiteral(" ( ") + wDate.toString(QStringLiteral("yyyy-MM-dd")) +
                   QLatin1Char(' ') + getWeekdayName(wDate, true) + QStringLiteral(" )"));
    {
        // Without the blocker, a new date would query once through dateChanged and again below.
        // The explicit call is still needed, as setting an unchanged date emits no signal.
        const QSignalBlocker b(DTPicker1);
        DTPicker1->setDate(wDate);
    }
    RefreshSheet();
    if (bAutoNewRec) newEntry();
}

// Reloads the list in two steps: the store returns candidate rows for the day, scope and category,
// then dueOnDay keeps those that fall on the day. The second list can thus be empty when the first
// is not. The first due entry becomes the current one.
void FrmTool_SCED_sub::RefreshSheet() {
    bool failed = false;
    const std::vector<ScheduleRecord> rows =
        ScheduleStore(mainDb()).dayRows(day(), m_scope, scheduleCategoryFilter(cmbGuFilter), &failed);
    // Emptied before the result is looked at, so rows of the previous day do not remain after a
    // failed or empty query.
    spList->setMaxRows(0);
    if (rows.empty()) {
        // "Nothing found" is held back while the dialog is still hidden, as during a SetDate
        // before showing, and after a failed query, where it would be untrue.
        if (isVisible() && !failed) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."));
        return;
    }
    const std::vector<ScheduleRecord> due = dueOnDay(rows, day());
    spList->setMaxRows(int(due.size()));
    for (size_t i = 0; i < due.size(); ++i) writeRow(int(i) + 1, due[i]);
    if (due.empty()) {
        txtMemo->clear();
        return;
    }
    spList->setActiveCell(1, 1);
    // Called directly because the active cell may already have been in row 1, in which case no row
    // change would load the entry.
    ShowRow(1);
}

// The row holds everything the edit controls need, so ShowRow reads it back from the cells without
// a query. A change to a cell's text format here must be matched there.
void FrmTool_SCED_sub::writeRow(int row, const ScheduleRecord& r) {
    spList->setText(ColClosed, row, r.hidden ? QStringLiteral("1") : QString());
    spList->setText(ColTime, row, r.stime);
    spList->setText(ColCycle, row, cycleName(r.cyclic));
    spList->setText(ColGubun, row, r.gubun);
    spList->setText(ColNote, row, r.note);
    spList->setText(ColSeq, row, QString::number(r.seq));
}

// Loads a grid row into the edit controls and makes it the current entry. An empty seq cell
// converts to 0, and the method then stops with a cleared memo and m_currentSeq at 0.
void FrmTool_SCED_sub::ShowRow(int row) {
    txtMemo->clear();
    m_currentSeq = spList->getText(ColSeq, row).toLongLong();
    if (m_currentSeq == 0) return;
    const QString time = spList->getText(ColTime, row);
    chkDate->setChecked(!time.isEmpty());
    if (!time.isEmpty()) {
        // The cell text is hour, colon, minute: "09:05" gives "09" and "05". Without a time the
        // boxes keep their old digits, which does no harm since save reads them only when chkDate
        // is ticked.
        TxtTime[0]->setText(time.left(2));
        TxtTime[1]->setText(time.right(2));
    }
    const int kind = cycleCode(spList->getText(ColCycle, row));
    // The range check protects the optCycle index when the cell's text is not a known repeat name.
    if (kind >= 0 && kind < 3) optCycle[kind]->setChecked(true);
    txtMemo->setPlainText(spList->getText(ColNote, row));
    cmbGubun->setCurrentText(spList->getText(ColGubun, row));
    for (QPushButton* b : {btnNew, btnSave, btnRecDel}) b->setEnabled(true);
}

void FrmTool_SCED_sub::focusEntry() {
    if (cmbGubun->count() > 1)
        cmbGubun->setFocus();
    else
        txtMemo->setFocus();
}

// Setting m_currentSeq to 0 is what turns the next save into an insert. The time and repeat choice
// carry over from the entry shown before; only the memo is cleared. Focus is left to event while
// the dialog is not visible yet.
void FrmTool_SCED_sub::newEntry() {
    m_currentSeq = 0;
    btnNew->setEnabled(false);
    btnRecDel->setEnabled(false);
    btnSave->setEnabled(true);
    txtMemo->setEnabled(true);
    cmbGubun->setEnabled(true);
    txtMemo->clear();
    if (isVisible()) focusEntry();
}

// Sets the initial focus for an entry that newEntry prepared before the dialog was shown. Only the
// first activation counts, so coming back from a message box or another window does not pull the
// focus away.
bool FrmTool_SCED_sub::event(QEvent* e) {
    const bool done = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && m_firstActivate) {
        m_firstActivate = false;
        if (txtMemo->isEnabled()) focusEntry();
    }
    return done;
}

// Writes the controls as one record, then brings the grid in line with what the store returned. If
// the store returns no record, the method leaves at once and the input, the grid and m_currentSeq
// stay as they were.
void FrmTool_SCED_sub::save() {
    if (txtMemo->toPlainText().trimmed().isEmpty()) {
        msgInfo(QStringLiteral("내용이 입력되지 않았습니다."));
        if (txtMemo->isEnabled()) txtMemo->setFocus();
        return;
    }
    ScheduleRecord r;
    r.seq = m_currentSeq;
    r.sdate = day().toString(QStringLiteral("yyyy-MM-dd"));
    // An unticked chkDate leaves stime empty, the mark of an entry without a time, which ShowRow
    // turns back into an unticked box.
    if (chkDate->isChecked())
        r.stime = padTimePart(TxtTime[0]->text()) + QLatin1Char(':') + padTimePart(TxtTime[1]->text());
    for (int i = 0; i < 3; ++i)
        if (optCycle[i]->isChecked()) r.cyclic = i;
    r.note = txtMemo->toPlainText();
    r.gubun = cmbGubun->currentText();
    ScheduleStore store(mainDb());
    const bool inserting = m_currentSeq == 0;
    const SaveResult<ScheduleRecord> saved = inserting ? store.insert(r, m_scope) : store.update(r);
    if (!saved.saved) return;
    int row = spList->activeRow();
    if (inserting) {
        // A new entry goes below the last row, whatever its time: with 3 rows it becomes row 4. An
        // update rewrites the active row.
        row = spList->maxRows() + 1;
        spList->setMaxRows(row);
    }
    m_currentSeq = saved.saved->seq;
    btnNew->setEnabled(true);
    btnRecDel->setEnabled(true);
    spList->setEnabled(true);
    DTPicker1->setEnabled(true);
    ScheduleRecord shown = *saved.saved;
    // The closed flag is not part of the edit controls; closedClicked stores it separately. It is
    // taken from the cell so that writeRow does not wipe the tick. A newly added row has an empty
    // cell and so counts as open.
    shown.hidden = spList->getText(ColClosed, row) == QLatin1String("1");
    writeRow(row, shown);
    spList->setActiveCell(1, row);
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."));
    m_changed = true;
    // After an insert the form is ready for another one, so several entries can be typed in a row.
    // newEntry also resets the seq set above; without that, the next save would overwrite the
    // entry just added.
    if (inserting)
        newEntry();
    else
        btnNew->setFocus();
}

// Deletes the entry in m_currentSeq after a confirmation, and drops its row from the grid only
// once the store has removed it.
void FrmTool_SCED_sub::deleteEntry() {
    if (msgAsk(QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?")) != MsgYes) return;
    if (!ScheduleStore(mainDb()).remove(m_currentSeq)) {
        msgInfo(scheduleNotDeletedText());
        return;
    }
    const int row = spList->activeRow();
    if (row >= 1 && row <= spList->maxRows()) {
        spList->deleteRows(row, 1);
        spList->setMaxRows(spList->maxRows() - 1);
        showFloatMsg(QStringLiteral("자료를 삭제하였습니다."));
    }
    m_changed = true;
    if (spList->maxRows() > 0) {
        // The selection stays at the same position or moves to the new last row: deleting row 3 of
        // 3 gives min(3, 2) = 2, deleting row 1 gives 1. ShowRow is called because the row number
        // can stay the same while the entry in it differs.
        spList->setActiveCell(1, std::min(row, spList->maxRows()));
        ShowRow(spList->activeRow());
    } else {
        txtMemo->clear();
        m_currentSeq = 0;
    }
}

// A click on the tick box is stored immediately, without save, and for the clicked row's own seq,
// which need not be m_currentSeq.
void FrmTool_SCED_sub::closedClicked(int col, int row) {
    if (col != ColClosed) return;
    const qint64 seq = spList->getText(ColSeq, row).toLongLong();
    if (ScheduleStore(mainDb()).setClosed(seq, spList->getText(ColClosed, row) == QLatin1String("1")))
        m_changed = true;
    else
        msgInfo(QStringLiteral("종결처리도중 오류가 발생하였습니다."));
}

void FrmTool_SCED_sub::timeBoxesEnabled(bool on) {
    for (int i = 0; i < 2; ++i)
        for (QWidget* w : {static_cast<QWidget*>(TxtTime[i]), static_cast<QWidget*>(UpDown1Up[i]),
                           static_cast<QWidget*>(UpDown1Down[i])})
            w->setEnabled(on);
}

// Normalises a time box on leaving it: empty becomes "00", other input is padded, and the result
// is checked against its limit. An hour of 23 passes; 24 brings the message and returns the focus.
// That return is queued, so it runs after the current focus change has finished.
void FrmTool_SCED_sub::timeLeft(int i) {
    const QString t = TxtTime[i]->text().trimmed();
    TxtTime[i]->setText(t.isEmpty() ? QStringLiteral("00") : padTimePart(t));
    if (TxtTime[i]->text().toInt() <= kTimeMax[i]) return;
    msgInfo(QStringLiteral("시간은 00~23, 분은 00~59 사이로 입력하세요."));
    // the box keeps the focus until its value is a time
    QTimer::singleShot(0, TxtTime[i], [box = TxtTime[i]] {
        box->txtBox()->setFocus();
        box->txtBox()->selectAll();
    });
}

void FrmTool_SCED_sub::stepTime(int i, bool up) {
    TxtTime[i]->setText(stepTimePart(TxtTime[i]->text(), kTimeMax[i], up));
}

// Fits each row's height to the line breaks in its note before handing the grid to the preview.
// The new heights remain in the grid afterwards.
void FrmTool_SCED_sub::printList() {
    const QFontMetrics fm(spList->gridFont());
    // Font metrics are in pixels, so they are scaled to points, with max guarding the division. At
    // 96 dpi the factor is 0.75; a note of 3 lines at 16 pixels each gives 3 * 16 * 0.75 + 14 =
    // 50.
    const double pointsPerPixel = 72.0 / std::max(1, logicalDpiY());
    for (int r = 1; r <= spList->maxRows(); ++r) {
        const int lines = int(spList->getText(ColNote, r).count(QLatin1Char('\n'))) + 1;
        spList->setRowHeight(r, lines * fm.lineSpacing() * pointsPerPixel + 14);
    }
    const QDate d = day();
    fpPreviewInstance().SpreadPreview(spList, kFrmToolSCEDSub, QStringLiteral("스케줄"),
                                      appState().companyName,
                                      QStringLiteral("( ") + d.toString(QStringLiteral("yyyy.MM.dd (")) +
                                          getWeekdayName(d, true) + QStringLiteral(") )"),
                                      1, 0.5, 0.3, 0.5, 0.5, true, 1, QString(), false);
}
