/*
 * Runs the month calendar: it reads the schedule of the chosen sharing type, user and category,
 * draws it and opens or deletes the entries of a day. The year box and the month combo hold the
 * month asked for, while m_month holds the one last drawn and translates between cells and dates.
 * Changes to the filters lead to drawShown, then DrawMonth, which draws the bare days and lets
 * RefreshSheet add the entries. Another user's personal calendar can be looked at unless that user
 * closed it, but not edited.
 */
#include "messaging/FrmTool_SCED.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/WindowPlace.h"
#include "controls/FindBoxList.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "grid/cFpPreview.h"
#include "messaging/CalendarSheet.h"
#include "messaging/FrmTool_SCED_sub.h"
#include "messaging/ScheduleCombos.h"
#include "messaging/ScheduleStore.h"
#include "services/Authority.h"

namespace {
const QString kFrmToolSCED = QStringLiteral("FrmTool_SCED");
const QString kClosedKey = QStringLiteral("ScheduleClosed");
const QString kClosedCaption = QStringLiteral("스케줄 비공개");

QString longDay(const QDate& d) { return d.toString(QStringLiteral("yyyy년 MM월 dd일")); }

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
}  // namespace

FrmTool_SCED::FrmTool_SCED(QWidget* parent) : QWidget(parent) {
    setObjectName(kFrmToolSCED);
    setWindowTitle(QStringLiteral("스케줄"));
    buildControls();
    prepareGrid();
    // the seven day columns side by side at the opening size
    int columns = 2 * spList->frameWidth() + spList->verticalScrollBar()->sizeHint().width() + 8;
    // The widget counts columns from 0, the calendar from 1.
    for (int c = 1; c <= 7; ++c) columns += spList->columnWidth(c - 1);
    resize(std::max(width(), columns), height());

    // opening
    chkShowmsg->setChecked(
        getSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림"), QStringLiteral("1")).toInt() == 1);
    const int share =
        getSetting(QStringLiteral("Config_Form"), QStringLiteral("스케줄_구분"), QStringLiteral("1")).toInt();
    // A stored number outside the three entries, such as 5, falls back to entry 1.
    cmbShareType->setCurrentIndex(share >= 0 && share <= 2 ? share : 1);
    fbUser->setEnabled(cmbShareType->currentIndex() == 2);
    chkNotOpen->setVisible(cmbShareType->currentIndex() == 2);
    fillScheduleCategories(cmbGubun, true);
    fbUser->FindName(appState().loginUserCode);
    chkNotOpen->setChecked(passAuthority(kClosedKey, kClosedCaption, 0, appState().loginUserCode));
    chkhide->setChecked(true);
    const QDate today = QDate::currentDate();
    txtYear->setText(QString::number(today.year()));
    udYear->setValue(today.year());
    cmbMonth->setCurrentIndex(today.month() - 1);
    DrawMonth(today.year(), today.month());
    selectDayCell(today);

    connect(cmbMonth, &QComboBox::currentIndexChanged, this, [this] { drawShown(); });
    // The text is set first because drawShown takes the year from the text box, not from the spin
    // box.
    connect(udYear, &QSpinBox::valueChanged, this, [this](int y) {
        txtYear->setText(QString::number(y));
        drawShown();
    });
    connect(txtYear, &HCText::lostFocus, this, &FrmTool_SCED::yearLeft);
    connect(cmbShareType, &QComboBox::currentIndexChanged, this, &FrmTool_SCED::shareTypeChanged);
    // Searches made before the window is shown, or while the sharing type ignores the user, do not
    // redraw.
    connect(fbUser, &ucFindBox::afterFind, this, [this](bool succ) {
        if (succ && m_shown && cmbShareType->currentIndex() == 2) drawShown();
    });
    connect(cmbGubun, &QComboBox::currentIndexChanged, this, [this] {
        if (m_shown) drawShown();
    });
    connect(chkhide, &QCheckBox::toggled, this, [this] {
        if (m_shown) drawShown();
    });
    connect(chkShowmsg, &QCheckBox::toggled, this, [](bool on) {
        saveSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림"),
                    on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Uses clicked, not toggled, so that the setting is written when the user acts and not when
    // code sets the tick.
    connect(chkNotOpen, &QCheckBox::clicked, this, &FrmTool_SCED::notOpenChanged);
    connect(btnMoveMonth[0], &QPushButton::clicked, this, [this] { moveMonth(-1); });
    connect(btnMoveMonth[1], &QPushButton::clicked, this, [this] { moveMonth(1); });
    connect(btnToday, &QPushButton::clicked, this, &FrmTool_SCED::showToday);
    connect(btnList, &QPushButton::clicked, this, [this] { OpenDayEditor(activeDay(), false); });
    connect(btnRecDel, &QPushButton::clicked, this, &FrmTool_SCED::deleteDay);
    connect(btnPrint, &QPushButton::clicked, this, &FrmTool_SCED::printMonth);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this, [this] { cmbShareType->setFocus(); });
    // Limits the key to focus inside this calendar, so other windows in the same main window can
    // use F3 and F4 themselves.
    f3->setContext(Qt::WidgetWithChildrenShortcut);
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), this, [this] { deleteDay(); });
    f4->setContext(Qt::WidgetWithChildrenShortcut);
    connect(spList, &SpreadGrid::keyDown, this, &FrmTool_SCED::gridKey);
    connect(spList, &SpreadGrid::leaveCell, this, &FrmTool_SCED::leaveCell);
    connect(spList, &SpreadGrid::dblClick, this, [this](int col, int row) {
        // The signal passes the column first, cellAt takes the row first. The row test keeps a
        // double click on the weekday headings from opening a day.
        const int n = MonthGrid::cellAt(row, col);
        if (row >= 1 && n >= 0) OpenDayEditor(m_month.cellDate(n), true);
    });
}

void FrmTool_SCED::buildControls() {
    cmbGubun = new QComboBox(this);
    cmbGubun->setObjectName(QStringLiteral("cmbGubun"));
    cmbGubun->setMinimumWidth(110);
    btnPrint = button(this, "btnPrint", QStringLiteral("인쇄"));
    btnClose = button(this, "btnClose", QStringLiteral("닫기 &C"));
    btnRecDel = button(this, "btnRecDel", QStringLiteral("삭제"));
    btnToday = button(this, "btnToday", QStringLiteral("오늘(&T)"));
    btnList = button(this, "btnList", QStringLiteral("목록(&L)"));
    btnMoveMonth[0] = button(this, "btnMoveMonth0", QStringLiteral("◀"));
    btnMoveMonth[1] = button(this, "btnMoveMonth1", QStringLiteral("▶"));
    for (QPushButton* b : btnMoveMonth) b->setFixedWidth(28);
    chkNotOpen = new QCheckBox(QStringLiteral("비공개"), this);
    chkNotOpen->setObjectName(QStringLiteral("chkNotOpen"));
    chkShowmsg = new QCheckBox(QStringLiteral("시작시 알림"), this);
    chkShowmsg->setObjectName(QStringLiteral("chkShowmsg"));
    chkhide = new QCheckBox(QStringLiteral("종결숨김"), this);
    chkhide->setObjectName(QStringLiteral("chkhide"));
    cmbShareType = new QComboBox(this);
    cmbShareType->setObjectName(QStringLiteral("cmbShareType"));
    // The order matters: scope() casts the index to ShareType, the index is stored in the
    // settings, and 2 is tested throughout as the personal type.
    cmbShareType->addItems(
        {QStringLiteral("전체공용"), QStringLiteral("사업장용"), QStringLiteral("개인용")});
    txtYear = new HCText(this);
    txtYear->setObjectName(QStringLiteral("txtYear"));
    txtYear->setAcceptType(AcceptNumber);
    txtYear->setMaxLength(4);
    txtYear->setFixedWidth(48);
    // The filter is a child of txtYear and is deleted with it.
    txtYear->txtBox()->installEventFilter(new EnterAsTabFilter(txtYear));
    udYear = new QSpinBox(this);
    udYear->setObjectName(QStringLiteral("udYear"));
    udYear->setRange(1990, 2100);
    // Just wide enough for the arrows; the year itself is shown in txtYear.
    udYear->setFixedWidth(18);
    cmbMonth = new QComboBox(this);
    cmbMonth->setObjectName(QStringLiteral("cmbMonth"));
    for (int m = 1; m <= 12; ++m) cmbMonth->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cmbMonth->setMaxVisibleItems(12);
    fbUser = new ucFindBox(this);
    fbUser->setObjectName(QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setFixedWidth(110);
    spList = new SpreadGrid(this);
    spList->setObjectName(QStringLiteral("spList"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(cmbGubun);
    bar->addWidget(cmbShareType);
    bar->addWidget(fbUser);
    bar->addWidget(chkNotOpen);
    bar->addSpacing(8);
    bar->addWidget(btnMoveMonth[0]);
    bar->addWidget(txtYear);
    bar->addWidget(udYear);
    bar->addWidget(new QLabel(QStringLiteral("년"), this));
    bar->addWidget(cmbMonth);
    bar->addWidget(new QLabel(QStringLiteral("월"), this));
    bar->addWidget(btnMoveMonth[1]);
    bar->addWidget(btnToday);
    bar->addStretch();
    bar->addWidget(chkhide);
    bar->addWidget(chkShowmsg);
    bar->addWidget(btnList);
    bar->addWidget(btnRecDel);
    bar->addWidget(btnPrint);
    bar->addWidget(btnClose);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->addLayout(bar);
    root->addWidget(spList, 1);
    resize(1000, 680);
}

void FrmTool_SCED::prepareGrid() { prepareCalendarGrid(*spList); }

// Collects whose entries are meant. Reading, the day editor and deletion all take it, so they act
// on the same set the calendar shows.
ShareScope FrmTool_SCED::scope() const {
    ShareScope s;
    s.type = ShareType(cmbShareType->currentIndex());
    s.officeCode = appState().loginOffice;
    s.loginUser = appState().loginUserCode;
    s.shownUser = fbUser->code();
    return s;
}

CategoryFilter FrmTool_SCED::categoryFilter() const { return scheduleCategoryFilter(cmbGubun); }

// Compares users only for the personal type; with the other two the user box has no say and
// editing is not blocked here.
bool FrmTool_SCED::otherUsersCalendar() const {
    return cmbShareType->currentIndex() == 2 && fbUser->code() != appState().loginUserCode;
}

// Gives an invalid date when the active cell belongs to no day; OpenDayEditor returns at once on
// it.
QDate FrmTool_SCED::activeDay() const {
    const int n = MonthGrid::cellAt(spList->activeRow(), spList->activeCol());
    return n < 0 ? QDate() : m_month.cellDate(n);
}

void FrmTool_SCED::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window can be shown repeatedly, but the placement is done the first time. The flag also
    // lets the filter handlers start redrawing.
    if (m_shown) return;
    m_shown = true;
    // the month is seen whole: inside the area where it opens, also beside other windows
    keepWhollyInside(this);
    // Repeated from the event loop, once the events now in progress are finished, because the
    // position or size may still change after this one.
    QMetaObject::invokeMethod(
        this, [this] { keepWhollyInside(this); }, Qt::QueuedConnection);
}

void FrmTool_SCED::drawShown() { DrawMonth(txtYear->text().toInt(), cmbMonth->currentIndex() + 1); }

void FrmTool_SCED::DrawMonth(int year, int month) {
    // An empty or zero year is no valid date, so the month already drawn stays.
    if (!QDate(year, month, 1).isValid()) return;
    m_month = monthGrid(year, month);
    // Drawn with no rows first. If RefreshSheet then refuses, the bare month remains and the
    // entries shown before are gone.
    drawCalendarDays(*spList, calendarMonth(year, month, {}, QDate::currentDate()));
    RefreshSheet();
}

// Adds the entries to a month already drawn. It does not clear old ones, so DrawMonth calls it
// right after the days. For the personal type a user must be chosen, and another user's closed
// calendar is refused before any row is read.
void FrmTool_SCED::RefreshSheet() {
    if (cmbShareType->currentIndex() == 2) {
        if (fbUser->code().isEmpty()) {
            msgInfo(QStringLiteral("작성자를 먼저 입력해 주세요.(입력후 꼭 엔터를 치세요)"));
            fbUser->setFocus();
            return;
        }
        // The same call with 0 fills the tick of the logged-in user in the constructor; here it is
        // asked for the user being viewed.
        if (otherUsersCalendar() && passAuthority(kClosedKey, kClosedCaption, 0, fbUser->code())) {
            msgInfo(QStringLiteral("해당 유저(") + fbUser->text() +
                    QStringLiteral(")의 스케줄은 비공개로 설정되어 있기 때문에 볼수 없습니다."));
            fbUser->setFocus();
            return;
        }
    }
    const std::vector<ScheduleRecord> rows = ScheduleStore(mainDb()).monthRows(
        m_month.first(), m_month.last(), scope(), chkhide->isChecked(), categoryFilter());
    drawCalendarEntries(*spList, calendarMonth(m_month.year, m_month.month, rows, QDate::currentDate()));
}

void FrmTool_SCED::selectDayCell(const QDate& day) {
    // The cell is looked up in the drawn month, so the day's month has to be drawn before this is
    // called.
    const int n = m_month.cellOf(day);
    if (n >= 0) spList->setActiveCell(MonthGrid::column(n), MonthGrid::entryRow(n));
}

// Moves all three controls to a month and draws it once. The year text goes first, as drawShown
// reads it.
void FrmTool_SCED::setMonth(int year, int month) {
    txtYear->setText(QString::number(year));
    {
        // Without the blocker, valueChanged would draw the new year with the old month.
        const QSignalBlocker b(udYear);
        udYear->setValue(year);
    }
    // The combo signals only a changed index. From May 2024 to May 2025 the index stays 4, so the
    // drawing is called directly; from December to January it goes from 11 to 0 and the signal
    // draws.
    if (cmbMonth->currentIndex() == month - 1)
        drawShown();
    else
        cmbMonth->setCurrentIndex(month - 1);
}

void FrmTool_SCED::moveMonth(int by) {
    // Starts from the drawn month, and addMonths carries the year: December 2024 plus 1 gives
    // January 2025.
    const QDate d = QDate(m_month.year, m_month.month, 1).addMonths(by);
    setMonth(d.year(), d.month());
}

void FrmTool_SCED::showToday() {
    const QDate today = QDate::currentDate();
    setMonth(today.year(), today.month());
    selectDayCell(today);
    spList->setFocus();
}

void FrmTool_SCED::yearLeft() {
    const QString t = txtYear->text().trimmed();
    txtYear->setText(t.isEmpty() ? QString::number(QDate::currentDate().year())
                                 : QStringLiteral("%1").arg(t, 4, QLatin1Char('0')));
    // Blocked so that the spin box takes over the typed year without its handler writing the text
    // again.
    const QSignalBlocker b(udYear);
    udYear->setValue(txtYear->text().toInt());
}

void FrmTool_SCED::shareTypeChanged() {
    const int i = cmbShareType->currentIndex();
    fbUser->setEnabled(i == 2);
    chkNotOpen->setVisible(i == 2);
    // The user box and the tick follow the type in any case; saving and drawing wait until the
    // window has been shown.
    if (!m_shown) return;
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("스케줄_구분"), QString::number(i));
    drawShown();
}

void FrmTool_SCED::notOpenChanged(bool ticked) {
    // Ticking passes 2 and unticking 1. This is the setting RefreshSheet asks for when somebody
    // else views this user.
    passAuthority(kClosedKey, kClosedCaption, ticked ? 2 : 1, QString());
    if (ticked)
        msgInfo(QStringLiteral("사용자 본인(") + appState().loginUserName +
                QStringLiteral(")의 스케줄이 [비공개]로 설정되었습니다.\r\n\r\n이제부터 다른사람은 본인의 "
                               "스케줄을 볼수 없습니다."));
}

void FrmTool_SCED::OpenDayEditor(const QDate& day, bool autoNew) {
    if (!day.isValid()) return;
    if (otherUsersCalendar()) {
        msgInfo(QStringLiteral("다른사람의 스케줄은 입력할 수 없습니다."));
        fbUser->setFocus();
        return;
    }
    auto editor = std::make_unique<FrmTool_SCED_sub>();
    editor->SetDate(day, autoNew, scope());
    showModalOver(editor.get(), this);
    if (editor->ScheduleChanged()) {
        // The active cell is remembered so that the user stays on the edited day after the redraw.
        // Without a change in the editor nothing is read again.
        const int col = spList->activeCol(), row = spList->activeRow();
        drawShown();
        spList->setActiveCell(col, row);
    }
}

// Deletes the entries of the active day after asking. Whether there is anything to delete is
// judged by the text in the entry cell, so a day that shows nothing never reaches the store.
void FrmTool_SCED::deleteDay() {
    if (otherUsersCalendar()) {
        msgInfo(QStringLiteral("다른사람의 스케줄은 삭제할 수 없습니다."));
        fbUser->setFocus();
        return;
    }
    // Number and entry row of a day lead to the same cell; the entry row is then worked out from
    // it.
    const int n = MonthGrid::cellAt(spList->activeRow(), spList->activeCol());
    if (n < 0) return;
    const QDate day = m_month.cellDate(n);
    const int col = MonthGrid::column(n), row = MonthGrid::entryRow(n);
    if (spList->getText(col, row).isEmpty()) {
        msgInfo(longDay(day) + QStringLiteral("에 등록된 스케줄이 없습니다."), QStringLiteral("삭제"));
    } else if (msgAsk(longDay(day) + QStringLiteral("의 전체 스케줄을 삭제하시겠습니까?")) == MsgYes) {
        const int deleted = ScheduleStore(mainDb()).removeDay(day, scope());
        // Zero means that nothing was deleted and is told to the user. A negative result leaves
        // the cell as it is, without a message from here.
        if (deleted == 0) {
            msgInfo(scheduleNotDeletedText());
        } else if (deleted > 0) {
            // Clearing the one cell, with the white that drawCalendarDays uses, saves reading the
            // month again.
            spList->setText(col, row, QString());
            spList->setBackColor(col, row, Qt::white);
        }
    }
    spList->setFocus();
}

void FrmTool_SCED::printMonth() {
    QString centre = QStringLiteral("( ") + txtYear->text() + QStringLiteral(" ~ ") +
                     cmbMonth->currentText() + QStringLiteral(", ") + cmbShareType->currentText();
    // The user is named when the box is enabled, that is for the personal type. A heading without
    // one reads "( 2025 ~ 03, 전체공용 )".
    if (!fbUser->code().isEmpty() && fbUser->isEnabled()) centre += QStringLiteral(", ") + fbUser->text();
    centre += QStringLiteral(" )");
    fpPreviewInstance().SpreadPreview(spList, kFrmToolSCED, windowTitle(), appState().companyName, centre, 2,
                                      0.8, 0.5, 0.5, 0.5, true, 1, QString(), false);
}

void FrmTool_SCED::gridKey(SpreadKey& k) {
    // Kept for leaveCell, which is told the new cell but not the key that led there.
    m_lastKeyWasUp = k.key == Qt::Key_Up;
    if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter || k.key == Qt::Key_Space) {
        k.consumed = true;
        OpenDayEditor(activeDay(), true);
    } else if (k.key == Qt::Key_Delete) {
        k.consumed = true;
        deleteDay();
    }
}

// Keeps the active cell on the entry rows, which are even. A move to an odd number row is
// cancelled and sent one row on: Down from 2 aims at 3 and lands on 4, Up from 4 aims at 3 and
// lands on 2. Up from row 2 aims at 1, where nothing lies above, so the cell stays.
void FrmTool_SCED::leaveCell(int, int, int newCol, int newRow, bool& cancel) {
    if (newRow < 1 || newRow % 2 == 0) return;
    cancel = true;
    if (m_lastKeyWasUp) {
        if (newRow > 1) spList->setActiveCell(newCol, newRow - 1);
    } else {
        spList->setActiveCell(newCol, newRow + 1);
    }
}
