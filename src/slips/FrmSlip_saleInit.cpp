// The slip window's start for a side, its keys, activation, view and order, and month moves.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/StatusText.h"
#include "common/Val.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "services/Options.h"
#include "slips/FrmSlip_sale.h"
#include "slips/FrmSlip_sale_opt.h"
#include "slips/SlipDates.h"
#include "slips/SlipSettingKeys.h"

namespace {
// Esc in the calendar hides it (the key goes no further, so the window stays open).
class CalendarEscape : public QObject {
public:
    // The calendar is also the QObject parent, so the filter is destroyed with it. That is why the
    // plain new in connectControls needs no owner and why m_calendar cannot dangle.
    explicit CalendarEscape(QWidget* calendar) : QObject(calendar), m_calendar(calendar) {
        calendar->installEventFilter(this);
    }

protected:
    // Only a key press of Esc on the calendar itself is swallowed by returning true. Other keys
    // and events go to the base class and are handled as usual.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_calendar && e->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            m_calendar->hide();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* m_calendar;
};
}  // namespace

// Several handlers here also run when code sets a value before the window is shown. They apply the
// value but write it to the settings only while isVisible(), so filling the controls does not
// overwrite what the user chose.
void FrmSlip_sale::connectControls() {
    connect(fbCust, &ucFindBox::afterFind, this, &FrmSlip_sale::onCustFound);
    connect(fbUser, &ucFindBox::afterFind, this, &FrmSlip_sale::onUserFound);
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btnRefresh, &QPushButton::clicked, this, [this] { refreshList(); });
    connect(cmdMoveMon[0], &QPushButton::clicked, this, [this] { moveMonth(-1); });
    connect(cmdMoveMon[1], &QPushButton::clicked, this, [this] { moveMonth(1); });
    // The index is captured by value because the loop variable is gone when the click arrives.
    for (int i = 0; i < 2; ++i)
        connect(optListDay[i], &QRadioButton::clicked, this, [this, i] { onViewClicked(i); });
    // activated() comes from the user's choice only, so setting the index in code does not reload
    // the list.
    connect(cmbSort, &QComboBox::activated, this, [this] { onSortClicked(); });
    // Index 0 turns Hangul input on and index 1 turns it off. With another index, including -1 for
    // no selection, the input mode stays as it is, yet the index is still saved when the window is
    // visible.
    connect(cboIME, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i == 0 || i == 1) setImeHangul(i == 0, spList);
        if (isVisible()) saveSlipSetting(slipset::imeIndex, QString::number(i));
    });
    // Block mode and permanent editing exclude each other, hence the negated flag. The grid
    // follows the button even while hidden; saving, repainting and taking the focus wait until the
    // window can be seen.
    connect(btnBlockMode, &QPushButton::toggled, this, [this](bool on) {
        spList->setEditModePermanent(!on);
        if (!isVisible()) return;
        saveSlipSetting(slipset::blockMode, slipFlagText(on));
        spList->viewport()->update();
        spList->setFocus();
    });
    connect(btnMemo, &QPushButton::clicked, this, [this] { ShowCustMemo(false); });
    connect(txtMemo, &QLineEdit::textEdited, this, [this] { memoChanged(); });
    txtMemo->installEventFilter(this);
    for (QWidget* w :
         {static_cast<QWidget*>(lblStock), static_cast<QWidget*>(lblStockL), static_cast<QWidget*>(pnlStock)})
        w->installEventFilter(this);
    fbCust->txtName()->installEventFilter(this);
    connect(spList, &SpreadGrid::leaveCell, this, &FrmSlip_sale::onLeaveCell);
    connect(spList, &SpreadGrid::keyDown, this, &FrmSlip_sale::onGridKeyDown);
    connect(spList, &SpreadGrid::keyPressed, this, [this](SpreadKey& k) {
        if (k.key == 13) m_bEnterKey = true;
    });
    setupEditing();
    connect(btnDel, &QPushButton::clicked, this, [this] { deleteLines(); });
    connect(btnEditDate, &QPushButton::clicked, this, [this] { editDates(); });
    connect(btnFindDealNo, &QPushButton::clicked, this, [this] { findDealNo(); });
    connect(cmbVatType, &QComboBox::activated, this, [this] { onVatTypeClicked(); });
    connect(hcmbSHouse, &HCCombo::click, this, [this] { onStorehouseClicked(); });
    connect(fbProdInput, &ucFindBox::afterFind, this, &FrmSlip_sale::prodInputAfterFind);
    fbProdInput->txtName()->installEventFilter(this);
    connect(spList, &SpreadGrid::buttonClicked, this, &FrmSlip_sale::onButtonClicked);
    connect(spList, &SpreadGrid::blockSelected, this, &FrmSlip_sale::onBlockSelected);
    // onSumCombo wants a column, a row and the index of the chosen item. Closing the list supplies
    // that index, while a plain change has to look it up from the cell's text and passes -1 when
    // the text is not among the items.
    connect(spSum, &SpreadGrid::comboCloseUp, this, [this](int c, int r, int i) { onSumCombo(c, r, i); });
    connect(spSum, &SpreadGrid::changed, this, [this](int c, int r) {
        onSumCombo(c, r, int(spSum->cellType(c, r).items.indexOf(spSum->getText(c, r))));
    });
    // Window keys: F2 with any other modifiers than these acts as F2 alone.
    frame().addKey(QKeySequence(Qt::Key_F2), [this] { moveMonth(-1); });
    frame().addKey(QKeySequence(Qt::SHIFT | Qt::Key_F2), [this] { moveMonth(1); });
    // A key sequence matches its modifiers exactly, so each remaining combination needs an entry
    // of its own. Shift, Ctrl and Alt alone are not listed because they have their own actions.
    const Qt::KeyboardModifiers others[] = {
        Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier | Qt::ShiftModifier,
        Qt::ControlModifier | Qt::AltModifier, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier};
    for (Qt::KeyboardModifiers mods : others)
        frame().addKey(QKeySequence(QKeyCombination(mods, Qt::Key_F2)), [this] { moveMonth(-1); });
    // Clicking the button instead of showing the calendar directly keeps the placing and
    // preselection of the date in one handler.
    frame().addKey(QKeySequence(Qt::CTRL | Qt::Key_F2), [this] {
        btnDate->setFocus();
        btnDate->click();
    });
    // Goes to the current month and leaves m_sDay alone. When that month is already shown nothing
    // is reloaded and the focus stays where it is.
    frame().addKey(QKeySequence(Qt::ALT | Qt::Key_F2), [this] {
        const QString now = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
        if (btnDate->text() == now) return;
        btnDate->setFocus();
        btnDate->setText(now);
        LoadSlipLines(false, QString());
    });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] {
        fbCust->setText(QString());
        fbCust->txtName()->setFocus();
    });
    // These keys act through the buttons, so they follow whatever the click does. showLinks
    // disables a button whose window cannot be opened, and its key then does nothing.
    const std::pair<Qt::Key, QPushButton*> buttons[] = {
        {Qt::Key_F5, btnPay}, {Qt::Key_F10, btnPrnSale}, {Qt::Key_F11, btnPrnTax}};
    for (const auto& keyButton : buttons) {
        QPushButton* button = keyButton.second;
        // The pointer is copied into the handler; keyButton refers to a local array that ends with
        // this method.
        frame().addKey(QKeySequence(keyButton.first), [button] {
            if (!button->isEnabled()) return;
            button->setFocus();
            button->click();
        });
    }
    connect(btnDate, &QPushButton::clicked, this, [this] {
        // The calendar opens on the slip's date, centred under the button with a gap of 2 pixels,
        // in this window's coordinates. With a button 100 wide and a calendar 260 wide, x is (100
        // - 260) / 2 = -80, so it starts 80 pixels left of the button.
        MonthView1->setSelectedDate(QDate::fromString(slipDate(), QStringLiteral("yyyy-MM-dd")));
        MonthView1->move(btnDate->mapTo(
            this, QPoint((btnDate->width() - MonthView1->sizeHint().width()) / 2, btnDate->height() + 2)));
        MonthView1->resize(MonthView1->sizeHint());
        MonthView1->show();
        MonthView1->raise();
        // The focus has to move into the calendar: its keys work only then, and the focus leaving
        // it later is what hides it.
        MonthView1->setFocus();
    });
    new CalendarEscape(MonthView1);
    // the focus leaving the calendar hides it
    connect(qApp, &QApplication::focusChanged, MonthView1, [cal = MonthView1](QWidget*, QWidget* now) {
        // The new widget is null when the whole application loses the focus, and the calendar then
        // stays open. It also stays open while the focus moves among its own inner controls.
        if (cal->isVisible() && now && now != cal && !cal->isAncestorOf(now)) cal->hide();
    });
    // The picked day is always kept in m_sDay, but the list is reloaded only if needed. In the
    // month view, a day of the month already shown changes no lines, so only the focus moves. A
    // day of another month, or a pick in the day view, sets the month, loads the lines and
    // refreshes the totals for that date.
    const auto dateClicked = [this](QDate d) {
        MonthView1->hide();
        m_sDay = d.toString(QStringLiteral("dd"));
        const int last = spList->maxRows();
        // The day is written into the grid only when the cursor is on the last row, the one that
        // searches through the lines leave out. Rows above it keep their day.
        if (last > 0 && spList->activeRow() == last) spList->setText(slipcol::Day, last, m_sDay);
        const QString month = d.toString(QStringLiteral("yyyy-MM"));
        if (optListDay[1]->isChecked() && btnDate->text() == month) {
            spList->setFocus();
            return;
        }
        btnDate->setText(month);
        LoadSlipLines(false, QString());
        RefreshSlipSum(d.toString(QStringLiteral("yyyy-MM-dd")), false);
    };
    connect(MonthView1, &QCalendarWidget::clicked, this, dateClicked);
    // Enter in the calendar: its current date, as a click
    connect(MonthView1, &QCalendarWidget::activated, this, dateClicked);
    setupLinks();
    connectCopy();
    connect(btnSetup, &QPushButton::clicked, this, [this] {
        runSlipSettings(this, [this](const QString& autoToday) { m_set.autoToday = autoToday; });
        spList->setFocus();
    });
}

// The order matters: the side decides the grid's shape and the links, then customer and date are
// set, and only then are the lines loaded. Side 0 is buying, any other value takes the sales
// branch. sDate may be a full date, a month or empty, and sSaleCode names the line to put the
// cursor on.
void FrmSlip_sale::InitForm(int busiMode, const QString& sCCode, const QString& sCName, const QString& sDate,
                            const QString& sSaleCode) {
    using namespace slipcol;
    const ProgramOptions& o = appState().options;
    m_iBusiMode = busiMode;
    fbCust->setFilterVal(QString::number(busiMode));
    SlipGridSetup setup;
    setup.side = busiMode;
    setup.businessType = o.businessType();
    setup.useProvisionalSales = o.useProvisionalSales();
    setup.useConstructionSites = o.useConstructionSites();
    setup.useDeliveryCar = o.useDeliveryCar();
    setup.useBarcode = o.useBarcode();
    setup.useBoxes = o.useBoxes() == 1;
    setup.cursorStops = m_set.cursorStops;
    setup.productCodeBits = m_set.productCodeBits;
    // On the buy side the general option for construction sites is not enough; a second option
    // must be 1 as well. The sales side leaves buySitesOn at its default.
    if (busiMode == 0 && setup.useConstructionSites)
        setup.buySitesOn = readNow(appState().options.buySlipSites) == 1;
    m_shape = slipGridShape(setup);
    const QString points = o.usePoints() ? QStringLiteral("/포인트") : QString();
    // m_sTable is joined into SQL text by SyncDealNo and ShowAddedLine, where a bound parameter
    // cannot stand for a table. It must therefore stay one of the two fixed names set here.
    if (busiMode == 0) {
        m_sTable = QStringLiteral("buy");
        setWindowTitle(QStringLiteral("매입전표 등록"));
        spSum->setHeaderText(6, 0, QStringLiteral("지불"));
        spSum->setHeaderText(7, 0, QStringLiteral("미불금") + points);
        btnPay->setText(QStringLiteral("출금 F5  "));
        btnPrnSale->setText(QStringLiteral("반출증   "));
        btnFindDealNo->setEnabled(false);
        btnCopyData[1]->setText(QStringLiteral("사업장출고     "));
        setStyleSheet(QStringLiteral("QPushButton { background-color: #FBE9C7; }"));
    } else {
        m_sTable = QStringLiteral("sale");
        setWindowTitle(QStringLiteral("매출전표 등록"));
        spSum->setHeaderText(6, 0, QStringLiteral("수금"));
        spSum->setHeaderText(7, 0, QStringLiteral("미수금") + points);
        btnPay->setText(QStringLiteral("입금 F5  "));
        if (setup.businessType == 17) {
            spList->setCellType(ReceiptType, -1, SpreadCellType::combo(freightPayItems()));
            spList->setCellType(DeliverType, -1, SpreadCellType::combo(deliveryKindItems()));
        }
    }
    fitSumTitles();
    fitCommands();
    applyShape();
    // Which links and menu entries are offered depends on m_iBusiMode, so they are worked out
    // again now that the side is set.
    showLinks();
    fbUser->setText(QString());
    fbCust->setText(QString());
    // A caller that knows both code and name has them shown as given. With the code alone, the box
    // is asked to find the customer.
    if (!sCCode.isEmpty()) {
        if (!sCName.isEmpty()) {
            fbCust->setText(sCName);
            fbCust->setCode(sCCode);
        } else {
            fbCust->FindName(sCCode);
        }
    }
    DispCustInfo();
    // the product entry box takes products once a customer is shown
    fbProdInput->setEnabled(!fbCust->code().isEmpty());
    if (fbProdInput->isEnabled()) fbProdInput->setText(QString());
    // The length tells the view. Ten characters (yyyy-MM-dd) choose the day view, with characters
    // 1 to 7 as the month and the two from index 8 as the day. A seven-character month chooses the
    // month view and leaves m_sDay unchanged.
    if (!sDate.isEmpty()) {
        btnDate->setText(sDate.left(7));
        const int view = sDate.size() == 10 ? 0 : 1;
        if (view == 0) m_sDay = sDate.mid(8, 2);
        // onViewClicked returns while the tag reads SKIP, so a view asked for by the caller is
        // neither saved as the user's setting nor loaded twice.
        optListDay[view]->setProperty("tag", QStringLiteral("SKIP"));
        optListDay[view]->setChecked(true);
        optListDay[view]->setProperty("tag", QString());
    }
    // The flag is on only during the load below, and only if the caller gave a date.
    m_bInitLoad = !sDate.isEmpty();
    LoadSlipLines(false, QString());
    m_bInitLoad = false;
    if (!sSaleCode.trimmed().isEmpty()) {
        // The last row is not searched. If no line has the code, the cursor stays where the load
        // left it.
        for (int r = 1; r < spList->maxRows(); ++r)
            if (spList->getText(SaleNo, r) == sSaleCode) {
                spList->setActiveCell(m_shape.firstStop, r);
                break;
            }
    }
    if (isVisible()) fbCust->txtName()->setFocus();
    // With this option the storehouse comes from the logged-in user's record, and the box is
    // locked so that it cannot be changed here. A value that is not a number is read as 0.
    if (readNow(appState().options.userStorehouseFixed) == 1) {
        m_lFixedSHouse = mainDb()
                             .scalar(QStringLiteral("SELECT def_scode FROM local_user WHERE code = ?"),
                                     {appState().loginUserCode})
                             .toInt();
        hcmbSHouse->FindCODE(QString::number(m_lFixedSHouse), true);
        hcmbSHouse->setEnabled(false);
        hcmbSHouse->setFocusPolicy(Qt::NoFocus);
    }
    // A 1 here marks a customer with whom trade is stopped. The name is cleared and the user sent
    // back to the customer box, unless an administrator is logged in and allowTStop is 1; then the
    // message only informs and work goes on in the grid.
    if (pnlInfo[4]->text() == QLatin1String("1")) {
        const QString name = fbCust->text();
        if (!appState().isAdmin() || m_set.allowTStop != 1) {
            msgInfo(name + QStringLiteral("는『거래중지』업체입니다."));
            fbCust->setText(QString());
            fbCust->txtName()->setFocus();
        } else {
            msgInfo(name +
                    QStringLiteral("는『거래중지』업체지만\r\n환경설정에 의해 관리자는 처리가능합니다."));
            spList->setFocus();
        }
    }
}

void FrmSlip_sale::showEvent(QShowEvent* e) {
    FormWindow::showEvent(e);
    // Showing a window again after hiding it must not connect or start everything twice, so this
    // part runs once.
    if (m_bFirstActivate) {
        m_bFirstActivate = false;
        // a sub-window is active when its frame is, not when the main window is
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                        // The signal reports every change of state, such as maximizing. The
                        // exclusive or leaves only the bits that differ, so going from maximized
                        // to maximized and active calls this once, and maximizing an active window
                        // does not.
                        if ((before ^ now) & Qt::WindowActive) activationChanged(now & Qt::WindowActive);
                    });
        firstActivate();
        // the totals start at their first column whatever the frame's first layout scrolled
        QTimer::singleShot(0, spSum, [g = spSum] { g->horizontalScrollBar()->setValue(0); });
        // A sub-window that was already active when the signal was connected reports no change, so
        // its activation is run by hand.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub) activationChanged(true);
    }
}

void FrmSlip_sale::changeEvent(QEvent* e) {
    FormWindow::changeEvent(e);
    // Inside an MDI area the sub-window's state signal does this work. Without this test,
    // activating the main window would count as activating each slip window in it.
    if (e->type() != QEvent::ActivationChange || qobject_cast<QMdiSubWindow*>(parentWidget())) return;
    activationChanged(isActiveWindow());
}

// From the first activation on, Tab no longer stops at the customer name, while a mouse click and
// setFocus(), as used by F3, still reach it. Leaving clears the key hints so that they do not
// stand under another window.
void FrmSlip_sale::activationChanged(bool active) {
    if (active) {
        fbCust->txtName()->setFocusPolicy(Qt::ClickFocus);
        setStatusText(QStringLiteral("[F3]:새거래처, [F4]:삭제, [F5]:입금, [F6]:반품내역"));
    } else {
        setStatusText(QString());
    }
}

void FrmSlip_sale::onViewClicked(int index) {
    if (!isVisible() || optListDay[index]->property("tag").toString() == QLatin1String("SKIP")) return;
    saveSlipSetting(slipset::dayMonthView, QString::number(index));
    refreshList();
}

void FrmSlip_sale::onSortClicked() {
    if (!isVisible()) return;
    saveSlipSetting(slipset::sortIndex, QString::number(cmbSort->currentIndex()));
    LoadSlipLines(true, QString());
}

void FrmSlip_sale::refreshList() { LoadSlipLines(false, QString()); }

// The month has to change first, because slipDate() then joins the old day to the new month. Day
// 31 moved from January to February becomes 28 or 29, and that shorter day is kept: moving back
// gives 28 or 29 January, not 31.
void FrmSlip_sale::moveMonth(int step) {
    btnDate->setText(addSlipMonths(btnDate->text(), step));
    // a day the new month does not have becomes its last day
    m_sDay = slipDate().right(2);
    LoadSlipLines(true, QString());
    RefreshSlipSum(slipDate(), true);
}

// ShowAddedLine compares this text with a stored date, so its yyyy-MM-dd form matters.
QString FrmSlip_sale::slipDate() const { return slipDayDate(btnDate->text(), m_sDay); }
