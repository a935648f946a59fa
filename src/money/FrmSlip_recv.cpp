/*
 * Enters and changes a receipt or payment slip, with one window serving both sides: m_side 0 is
 * buying, 1 is selling. SetFormMode must come first, since it sets the side, the saved switches
 * and the labels; it then calls SetRecvMode, which empties the form and starts a new slip or loads
 * one through DispRec. Choosing a customer runs LoadCustInfo and ShowPrevBalance, which fill the
 * balance panels and, for a new slip, may propose the amount. Later edits of the amounts reach the
 * panels through updateTotals. The panels also serve as storage: their texts are read back as
 * numbers, so the order in which they are filled matters.
 */
#include "money/FrmSlip_recv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/AppState.h"
#include "common/CodeLists.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/ComboKeys.h"
#include "common/widgets/WindowPlace.h"
#include "controls/DateControls.h"
#include "controls/FieldRows.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "money/Calculator.h"
#include "money/ReceiptRecord.h"
#include "money/ReceiptStore.h"
#include "services/BalanceAtDate.h"
#include "services/ServiceSql.h"

namespace {
// A sunken, right-aligned label for a figure. It starts with "0 " in the form setPanel writes, so
// panelValue can read it before a balance is shown.
QLabel* panel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(QStringLiteral("0 "), parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(110);
    return l;
}
}  // namespace

FrmSlip_recv::FrmSlip_recv(QWidget* parent)
    : FormWindow(
          FormSpec{QStringLiteral("FrmSlip_recv"), QStringLiteral("입출금 전표"), QString(), QString()},
          parent) {
    buildLayout();
}

void FrmSlip_recv::buildLayout() {
    // Makes a text field; with number set it takes amounts with separators and the decimals from
    // the options. ClearRecvForm later tells the two sorts apart by the accept type.
    auto text = [this](const QString& name, bool number) {
        auto* t = frame().named(new HCText(this), name);
        if (number) {
            t->setAcceptType(1);
            t->setShowSeparate(true);
            t->setDecPlace(appState().options.amountDecimals());
        }
        return t;
    };
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = frame().named(new QPushButton(caption, this), name);
        b->setAutoDefault(false);
        return b;
    };
    hdDate = frame().named(new HCDate(this), QStringLiteral("hdField(0)"));
    chkBaseDay =
        frame().named(new QCheckBox(QStringLiteral("기준일자 미수계산"), this), QStringLiteral("chkBaseDay"));
    cmbCashType = frame().named(new QComboBox(this), QStringLiteral("cmbCashType"));
    // kinds 5 (card) and 6 (bank account) are not offered
    for (int k = PayCash; k <= PayHouseCheque; ++k) cmbCashType->addItem(payKindText(k), k);
    chkCashTypeFix =
        frame().named(new QCheckBox(QStringLiteral("고정"), this), QStringLiteral("chkCashTypeFix"));
    fbCust = frame().named(new ucFindBox(this), QStringLiteral("fbCust"));
    fbCust->setFindType(0);
    fbCust->setBAddNew(true);
    fbConst = frame().named(new ucFindBox(this), QStringLiteral("fbConst"));
    fbConst->setFindType(6);
    fbConst->hide();
    htCustMemo = text(QStringLiteral("htField(0)"), false);
    fbUser = frame().named(new ucFindBox(this), QStringLiteral("fbUser"));
    fbUser->setFindType(2);
    pnlPrevBaln = panel(this, QStringLiteral("pnlPrevBaln"));
    htAmount = text(QStringLiteral("htField(2)"), true);
    btnPoint = button(QStringLiteral("btnPoint"), QStringLiteral("PT"));
    htSavePoint = text(QStringLiteral("htField(1)"), true);
    // each "건너뜀" follows its field in the Enter order
    auto skip = [this](int i) {
        chkSkip[i] = frame().named(new QCheckBox(QStringLiteral("건너뜀"), this),
                                   QStringLiteral("chkSkip(%1)").arg(i));
    };
    skip(0);
    pnlTotal = panel(this, QStringLiteral("pnlTotal"));
    htDc = text(QStringLiteral("htField(3)"), true);
    skip(1);
    pnlCurBaln = panel(this, QStringLiteral("pnlCurBaln"));
    htMemo = text(QStringLiteral("htField(13)"), false);
    htMemo->setMaxLength(50);
    cmbUserType = frame().named(new QComboBox(this), QStringLiteral("cmbUserType"));
    cmbUserType->setEditable(true);
    skip(2);
    for (QComboBox* c : {cmbCashType, cmbUserType}) useComboKeys(c);
    // Hidden, but its value still counts in updateTotals and is filled from a loaded slip.
    htUsePoint = text(QStringLiteral("htField(5)"), true);
    htUsePoint->hide();
    btnCalculator = button(QStringLiteral("btnCalculator"), QStringLiteral("계산기"));
    // a tool beside the fields, not one of them: Tab and Enter go on to the note number
    btnCalculator->setFocusPolicy(Qt::ClickFocus);
    btnOffset = button(QStringLiteral("btnOffset"), QStringLiteral("상계처리(&O)    "));
    btnOffset->hide();
    pnlDetail = frame().named(new QGroupBox(QStringLiteral("어음(수표) 상세정보"), this),
                              QStringLiteral("pnlDetail"));
    htNote = text(QStringLiteral("htField(6)"), false);
    htNote->setMaxLength(20);
    htNote->setAutoTab(false);
    bntEditBNote = button(QStringLiteral("bntEditBNote"), QStringLiteral("어음 정보수정      "));
    for (int i = 0; i < 4; ++i) {
        pnlNoteInfo[i] = panel(pnlDetail, QStringLiteral("pnlNoteInfo(%1)").arg(i));
        pnlNoteInfo[i]->setText(QString());
        pnlNoteInfo[i]->setAlignment(i == 0 ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    }
    btnListRecv = button(QStringLiteral("btnListRecv"), QStringLiteral("입금검색(&F)    "));
    btnNewRecv = button(QStringLiteral("btnNewRecv"), QStringLiteral("새전표(&E)   "));
    chkContinueAdd = frame().named(new QCheckBox(QStringLiteral("계속 등록하기(&N)"), this),
                                   QStringLiteral("chkContinueAdd"));
    chkContinueAdd->hide();
    btnSave = button(QStringLiteral("btnSave"), QStringLiteral("저장 F2  "));
    btnClose = button(QStringLiteral("btnClose"), QStringLiteral("닫기 &C   "));

    FieldRows rows(this, 80);
    // The label names given here, such as "lblDate", are what SetFormMode searches for when it
    // changes the wording for the side.
    rows.row({{QStringLiteral("*입금일자"), {hdDate, chkBaseDay, stretch}, 1, "lblDate"},
              {QStringLiteral("결제방법:"), {cmbCashType, chkCashTypeFix}}})
        .row({{QStringLiteral("*거 래 처"), {fbCust, fbConst}}, {QString(), {htCustMemo}}})
        .row({{QStringLiteral(" 담 당 자"), {fbUser}},
              {QStringLiteral("전 미 수:"), {pnlPrevBaln}, 1, "lblPrev"}})
        .row({{QStringLiteral("*입 금 액"), {htAmount, btnPoint, htSavePoint, chkSkip[0]}, 1, "lblAmount"},
              {QStringLiteral("입금합계:"), {pnlTotal}, 1, "lblTotal"}})
        .row({{QStringLiteral(" 할인금액"), {htDc, chkSkip[1]}},
              {QStringLiteral("현 미 수:"), {pnlCurBaln}, 1, "lblCur"}})
        .row({{QStringLiteral(" 메    모"), {htMemo}, 2}})
        .row({{QStringLiteral(" 관리구분"),
               {cmbUserType, new QLabel(QStringLiteral("(화물비,물품대금등)"), this), chkSkip[2], stretch,
                btnCalculator, btnOffset},
               2}});
    FieldRows note(pnlDetail, 80);
    note.row({{QStringLiteral("*어음번호"), {htNote, bntEditBNote}},
              {QStringLiteral("액 면 가:"), {pnlNoteInfo[0]}}})
        .row({{QStringLiteral("만기일자:"), {pnlNoteInfo[1]}},
              {QStringLiteral("발 행 인:"), {pnlNoteInfo[2]}}})
        .row({{QStringLiteral("메    모:"), {pnlNoteInfo[3]}, 2}});
    pnlDetail->setLayout(note.layout());
    setLayout(vbox({rows.layout(), pnlDetail,
                    hbox({btnListRecv, btnNewRecv, chkContinueAdd, stretch, btnSave, btnClose})}));
    setMinimumWidth(600);
    // Set before the date's change handler is connected, so today's date starts no balance lookup.
    hdDate->ToDay();
    m_lastBalanceDate = hdDate->text();

    // the frame it opens in (an MDI child's takes a caption) leaves every field its height
    frame().onFirstShow([this] {
        fitFormHeight(this);
        // again once the frame has laid itself out
        QTimer::singleShot(0, this, [this] { fitFormHeight(this); });
    });
    frame().addKey(QKeySequence(Qt::Key_F2), [this] { saveCommand(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { saveCommand(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // An empty parameter means no customer is preset in the new slip.
    connect(btnNewRecv, &QPushButton::clicked, this, [this] { SetRecvMode(1, QString()); });
    connect(btnListRecv, &QPushButton::clicked, this, [this] { openList(); });
    connect(btnCalculator, &QPushButton::clicked, this, [] { startCalculator(); });
    connect(bntEditBNote, &QPushButton::clicked, this, [this] { editNote(); });
    // the layout follows the kind when the list is left, so that its keys reach every kind
    cmbCashType->installEventFilter(this);
    // A find that fails leaves the customer data on screen as it was. A successful one reloads it
    // and clears the construction site, which belonged to the customer before.
    connect(fbCust, &ucFindBox::afterFind, this, [this](bool succ) {
        if (!succ) return;
        LoadCustInfo(fbCust->code());
        fbConst->setText(QString());
    });
    // Choosing a site replaces the person in charge by the site's own. The number is padded to two
    // digits for the search, so 7 becomes "07" and 12 stays "12"; 0 means nobody, and the field
    // stays empty.
    connect(fbConst, &ucFindBox::afterFind, this, [this](bool succ) {
        if (!succ || fbConst->code().isEmpty()) return;
        fbUser->setText(QString());
        const qint64 charge = qint64(svc::textValue(mainDb().scalar(
            QStringLiteral("SELECT charge FROM constrt WHERE code = ?"), {fbConst->code().toLongLong()})));
        if (charge != 0) fbUser->FindName(QStringLiteral("%1").arg(charge, 2, 10, QLatin1Char('0')));
    });
    // While the window is hidden, code that fills these fields must set the total panel itself, as
    // DispRec does.
    for (HCText* f : {htAmount, htDc, htUsePoint})
        connect(f, &HCText::change, this, [this] {
            if (isVisible()) updateTotals();
        });
    connect(htAmount, &HCText::change, this, [this] { updateSavePoint(); });
    // The details shown belong to the old number, so a changed number drops them until the note is
    // looked up again.
    connect(htNote, &HCText::change, this, [this] {
        if (isVisible()) clearNote();
    });
    connect(hdDate, &HCDate::change, this, [this] {
        const QString d = hdDate->text();
        // Waits for a complete ten-character date, so half-typed dates start no query. The
        // comparison with m_lastBalanceDate avoids a second lookup for the day already shown, and
        // without the base-day switch the date has no effect on the balance.
        if (d.size() == 10 && d != m_lastBalanceDate && chkBaseDay->isChecked() && !fbCust->code().isEmpty())
            LoadCustInfo(fbCust->code());
    });
    connect(chkBaseDay, &QCheckBox::toggled, this, [this](bool on) {
        saveSwitch(QStringLiteral("_BaseDay"), on);
        if (on && !fbCust->code().isEmpty()) LoadCustInfo(fbCust->code());
    });
    connect(chkCashTypeFix, &QCheckBox::toggled, this, [this](bool on) {
        // Two conditions lock the list: a fixed kind, and a loaded slip, whose kind cannot be
        // changed here.
        cmbCashType->setEnabled(!on && m_mode != 2);
        saveSwitch(QStringLiteral("_CashTypeFix"), on);
        // The kind is remembered when the user ticks the box, not while SetFormMode restores it;
        // otherwise restoring would overwrite the stored kind with whatever the list shows at that
        // moment.
        if (on && isVisible() && !m_restoring)
            saveSetting(QStringLiteral("Config"), configKey(QStringLiteral("_CashTypeFixedItem")),
                        QString::number(currentKind()));
    });
    const QString skipKeys[3] = {QStringLiteral("_SkipAmt"), QStringLiteral("_SkipDC"),
                                 QStringLiteral("_SkipUserType")};
    QWidget* skipped[3] = {htAmount->txtBox(), htDc->txtBox(), cmbUserType};
    for (int i = 0; i < 3; ++i)
        connect(chkSkip[i], &QCheckBox::toggled, this, [this, i, skipKeys, skipped](bool on) {
            // ClickFocus takes the field out of the Tab order but still lets the mouse reach it;
            // StrongFocus brings it back.
            skipped[i]->setFocusPolicy(on ? Qt::ClickFocus : Qt::StrongFocus);
            saveSwitch(skipKeys[i], on);
        });
    htNote->txtBox()->installEventFilter(this);
    // The amount's skip box and the point controls exclude each other: with points in use the box
    // is hidden, without them the button and the point field are.
    if (appState().options.usePoints()) {
        chkSkip[0]->hide();
    } else {
        btnPoint->hide();
        htSavePoint->hide();
    }
    // The note panel starts enabled, so this first call gets past the early return in
    // DesignByCashType and hides the panel for a kind that is not a note.
    DesignByCashType();
    followNotices();
}

// The side is part of the key, so buying and selling keep separate settings: "_SkipDC" becomes
// "FrmSlip_recv0_SkipDC" or "FrmSlip_recv1_SkipDC". m_side must be set before a setting is read.
QString FrmSlip_recv::configKey(const QString& suffix) const {
    return QStringLiteral("FrmSlip_recv") + QString::number(m_side) + suffix;
}

void FrmSlip_recv::saveSwitch(const QString& suffix, bool on) {
    // Toggles made by code before the window is shown or during the restore are not user choices
    // and must not reach the settings.
    if (!isVisible() || m_restoring) return;
    saveSetting(QStringLiteral("Config"), configKey(suffix), on ? QStringLiteral("1") : QStringLiteral("0"));
}

int FrmSlip_recv::currentKind() const {
    // With nothing selected the kind counts as 1, so callers need no case for an empty list.
    return cmbCashType->currentIndex() < 0 ? 1 : cmbCashType->currentData().toInt();
}

// Undoes the formatting of setPanel: "1,250 " gives 1250. The result has no more decimals than the
// panel shows.
double FrmSlip_recv::panelValue(const QLabel* p) const {
    return svc::textValue(QString(p->text()).remove(QLatin1Char(',')).trimmed());
}

void FrmSlip_recv::setPanel(QLabel* p, double value) {
    p->setText(formatAmount(value, appState().options.amountDecimals(), true, true) + QLatin1Char(' '));
}

// busiMode 0 selects buying; any other value is taken as selling. saveMode and param are passed on
// to SetRecvMode.
void FrmSlip_recv::SetFormMode(int saveMode, int busiMode, const QString& param) {
    m_side = busiMode == 0 ? 0 : 1;
    fbCust->setFilterVal(QString::number(m_side));
    if (m_side == 1 && appState().options.useConstructionSites()) fbConst->show();
    btnPoint->setEnabled(m_side == 1);
    htSavePoint->setEnabled(m_side == 1);
    // The check boxes below emit toggled when their state changes. This flag keeps those handlers
    // from writing the values straight back.
    m_restoring = true;
    auto flag = [this](const QString& suffix, const char* def) {
        return getSetting(QStringLiteral("Config"), configKey(suffix), QLatin1String(def)) ==
               QLatin1String("1");
    };
    chkCashTypeFix->setChecked(flag(QStringLiteral("_CashTypeFix"), "0"));
    chkBaseDay->setChecked(flag(QStringLiteral("_BaseDay"), "0"));
    // The fixed kind is applied to a new slip; a loaded slip brings its own kind in DispRec.
    if (saveMode == 1 && chkCashTypeFix->isChecked())
        findComboItemData(cmbCashType,
                          int(svc::textValue(getSetting(QStringLiteral("Config"),
                                                        configKey(QStringLiteral("_CashTypeFixedItem")),
                                                        QStringLiteral("1")))),
                          true);
    // The list changed in code, without the loss of focus that normally updates the layout, so it
    // is done here.
    DesignByCashType();
    chkSkip[0]->setChecked(flag(QStringLiteral("_SkipAmt"), "0"));
    // Discount and management type are skipped unless the settings say otherwise; the amount is
    // not.
    chkSkip[1]->setChecked(flag(QStringLiteral("_SkipDC"), "1"));
    chkSkip[2]->setChecked(flag(QStringLiteral("_SkipUserType"), "1"));
    m_restoring = false;
    const bool buy = m_side == 0;
    m_word = sideWord(m_side);
    auto relabel = [this](const char* name, const QString& text) {
        if (QLabel* l = findChild<QLabel*>(QLatin1String(name))) l->setText(text);
    };
    relabel("lblAmount", buy ? QStringLiteral("*출 금 액") : QStringLiteral("*입 금 액"));
    relabel("lblPrev", buy ? QStringLiteral("전 미 불:") : QStringLiteral("전 미 수:"));
    relabel("lblCur", buy ? QStringLiteral("현 미 불:") : QStringLiteral("현 미 수:"));
    relabel("lblDate", QStringLiteral("*") + m_word + QStringLiteral("일자"));
    relabel("lblTotal", m_word + QStringLiteral("합계:"));
    chkBaseDay->setText(buy ? QStringLiteral("기준일자 미불계산") : QStringLiteral("기준일자 미수계산"));
    btnListRecv->setText(m_word + QStringLiteral("검색(&F)    "));
    if (buy)
        for (QPushButton* b : findChildren<QPushButton*>())
            b->setStyleSheet(QStringLiteral("background-color: rgb(251, 233, 199);"));
    cmbUserType->clear();
    try {
        // Offers the types already used in this side's table. The table name cannot be a bound
        // parameter, so it is joined into the statement from moneyTable.
        const Recordset rs = mainDb().query(QStringLiteral("SELECT DISTINCT userstype FROM ") +
                                            moneyTable(m_side) + QStringLiteral(" ORDER BY userstype"));
        for (int i = 0; i < rs.rowCount(); ++i) cmbUserType->addItem(rs.text(i, 0));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    // Filling an empty combo box selects its first item, which would put an old type into the new
    // slip.
    cmbUserType->setEditText(QString());
    // Last, because it needs the side, the word for the titles and the restored switches.
    SetRecvMode(saveMode, param);
}

// param is a customer code in mode 1, where it may be empty, and the key of a slip in mode 2.
void FrmSlip_recv::SetRecvMode(int mode, const QString& param) {
    ClearRecvForm();
    // Set before any customer is loaded, because ShowPrevBalance works differently for a new and a
    // loaded slip.
    m_mode = mode;
    // Takes back the lock a preset customer may have left from an earlier call.
    fbCust->setFocusPolicy(Qt::StrongFocus);
    if (mode == 1) {
        setWindowTitle(m_word + QStringLiteral("전표 - 『등록』"));
        btnNewRecv->setEnabled(false);
        cmbCashType->setEnabled(!chkCashTypeFix->isChecked());
        htNote->setEnabled(true);
        bntEditBNote->setEnabled(false);
        if (!param.isEmpty()) {
            LoadCustInfo(param);
            // A customer given by the caller is kept out of the focus order, by Tab and by mouse.
            fbCust->setFocusPolicy(Qt::NoFocus);
        }
    } else if (mode == 2) {
        setWindowTitle(m_word + QStringLiteral("전표 - 『수정』"));
        btnNewRecv->setEnabled(true);
        // Kind and note number stay as stored in a loaded slip; the note's details are changed
        // through the button enabled below.
        cmbCashType->setEnabled(false);
        chkCashTypeFix->setEnabled(false);
        htNote->setEnabled(false);
        bntEditBNote->setEnabled(true);
        DispRec(qint64(svc::textValue(param)));
    }
}

// Returns to an empty slip: numeric fields get "0" and others an empty text, and the key and the
// loaded values are reset. Emptying the customer code matters for DispRec too, since the date it
// sets next then starts no balance lookup for the previous customer.
void FrmSlip_recv::ClearRecvForm() {
    for (HCText* t : findChildren<HCText*>())
        t->setText(t->acceptType() == 1 ? QStringLiteral("0") : QString());
    m_code = 0;
    fbCust->setText(QString());
    fbCust->setCode(QString());
    fbUser->setText(QString());
    fbUser->setCode(QString());
    fbConst->setText(QString());
    fbConst->setCode(QString());
    cmbUserType->setEditText(QString());
    for (QLabel* p : {pnlPrevBaln, pnlTotal, pnlCurBaln}) setPanel(p, 0);
    m_loadedDate.clear();
    m_loadedCust.clear();
    m_loadedTotal = 0;
    m_loadedNet = 0;
    clearNote();
    if (isVisible()) fbCust->txtName()->setFocus();
}

// Shows the customer's data and hands the current balance to ShowPrevBalance. An unknown code or a
// failed query gives a balance of 0.
void FrmSlip_recv::LoadCustInfo(const QString& code) {
    htCustMemo->setText(QString());
    double balance = 0;
    try {
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT compname, curn_baln_buy, curn_baln_sale, charge, bigo,"
                                          " part, bankcode FROM customer WHERE code = ?"),
                           {code});
        if (rs.rowCount() > 0) {
            fbCust->FindName(code, QStringLiteral("1"));
            fbCust->setCode(code);
            // The site search is limited by code and name together, with a zero character between
            // them.
            fbConst->setFilterVal(code + QChar(0) + rs.text(0, 0));
            // 0 is a customer on the buying side, 1 on the selling side and 2 on both;
            // ShowPrevBalance asks for balances accordingly, and offsetting needs both.
            m_custSide = int(rs.toInt(0, 5));
            btnOffset->setEnabled(m_custSide == 2);
            // The other side's balance is subtracted from this one's. With 1000 for sales and 300
            // for purchases, the selling side shows 700 and the buying side -700.
            balance =
                m_side == 1 ? rs.toDouble(0, 2) - rs.toDouble(0, 1) : rs.toDouble(0, 1) - rs.toDouble(0, 2);
            fbUser->FindName(rs.text(0, 3));
            htCustMemo->setText(rs.text(0, 4));
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    ShowPrevBalance(balance);
}

// Fills the previous and current balance panels. With the base-day switch on, the balance passed
// in is replaced by one calculated for the slip's date, and a failed calculation leaves 0.
void FrmSlip_recv::ShowPrevBalance(double balance) {
    m_lastBalanceDate = hdDate->text();
    double prev = balance;
    if (chkBaseDay->isChecked()) {
        prev = 0;
        const QString code = fbCust->code();
        if (!code.isEmpty()) {
            try {
                // A side the customer does not deal on counts as 0 and costs no query.
                const double buy = m_custSide == 0 || m_custSide == 2
                                       ? getCustBalanceAt(mainDb(), code, 0, m_lastBalanceDate)
                                       : 0;
                const double sale = m_custSide == 1 || m_custSide == 2
                                        ? getCustBalanceAt(mainDb(), code, 1, m_lastBalanceDate)
                                        : 0;
                prev = m_side == 1 ? sale - buy : buy - sale;
            } catch (const DbError& e) {
                svc::showStatementFailure(e);
            }
        }
    }
    if (m_mode == 2) {
        // The balance already contains the loaded slip, so its total is added back. With a balance
        // of 700 after a slip of 300, the previous balance shows 1000 and the current one 700. The
        // total panel must therefore be set before this runs.
        setPanel(pnlPrevBaln, panelValue(pnlTotal) + prev);
    } else {
        setPanel(pnlPrevBaln, prev);
        // Proposes the whole balance as the amount of a new slip, except where construction sites
        // are in use. In a visible window this also triggers updateTotals.
        if (!appState().options.useConstructionSites()) htAmount->setText(svc::plainNumber(prev));
    }
    setPanel(pnlCurBaln, panelValue(pnlPrevBaln) - panelValue(pnlTotal));
}

// Amount, discount and used points all reduce the balance: 900, 50 and 50 make a total of 1000.
void FrmSlip_recv::updateTotals() {
    const double total =
        svc::textValue(htAmount->text()) + svc::textValue(htDc->text()) + svc::textValue(htUsePoint->text());
    setPanel(pnlTotal, total);
    setPanel(pnlCurBaln, panelValue(pnlPrevBaln) - total);
}

// Proposes the points earned on a sale; the amount's change handler and a change of kind both call
// it, so it replaces what was in the field. Card payments use the second rate. An amount of 1250
// at a rate of 0.01 gives 12.5, which becomes 13 points.
void FrmSlip_recv::updateSavePoint() {
    if (m_side != 1 || !appState().options.usePoints()) return;
    const double rate =
        currentKind() == PayCard ? appState().options.pointRate2() : appState().options.pointRate1();
    // a whole number of points
    htSavePoint->setText(svc::plainNumber(roundHalfUp(svc::textValue(htAmount->text()) * rate)));
}

// Loads a slip into the form. The order counts, since several setters start handlers or read what
// was set before; a key that is not found leaves the form empty.
void FrmSlip_recv::DispRec(qint64 code) {
    try {
        const std::optional<ReceiptRecord> r = ReceiptStore(mainDb()).load(m_side, code);
        if (!r) return;
        m_code = r->code;
        hdDate->setText(r->dealdate);
        m_loadedDate = r->dealdate;
        if (m_side == 1 && m_mode == 2)
            setWindowTitle(m_word + QStringLiteral("전표 - 『수정』 (거래명세서No:") + r->deallistno +
                           QLatin1Char(')'));
        findComboItemData(cmbCashType, r->type, true);
        DesignByCashType();
        if (isNoteKind(r->type)) {
            // The number comes before the details, because its change handler clears them in a
            // visible window.
            htNote->setText(r->subcode);
            if (const std::optional<NoteRecord> n = [&] {
                    const Recordset rs = mainDb().query(
                        QStringLiteral(
                            "SELECT part, amount, expiredate, publisher, bigo FROM billnote WHERE code = ?"),
                        {r->subcode});
                    std::optional<NoteRecord> out;
                    // A note that is not on file gives an empty result, and the detail panels stay
                    // blank while the slip itself is still shown.
                    if (rs.rowCount() == 0) return out;
                    out = NoteRecord{};
                    out->part = int(rs.toInt(0, 0));
                    out->amount = rs.toDouble(0, 1);
                    out->expiredate = rs.text(0, 2);
                    out->publisher = rs.text(0, 3);
                    out->bigo = rs.text(0, 4);
                    return out;
                }())
                showNote(formatWithMask(n->amount, QStringLiteral("#,##0")), n->expiredate, n->publisher,
                         n->bigo, QString::number(n->part));
        } else if (r->type != PayCash && r->type != PayCard && r->type != PayBank) {
            // An unknown kind is reported, but loading goes on with the other fields.
            msgInfo(QStringLiteral("알수없는 결제구분:") + QString::number(r->type));
        }
        m_loadedTotal = r->total();
        // LoadCustInfo below reads this panel through ShowPrevBalance to work out the balance
        // before the slip.
        setPanel(pnlTotal, m_loadedTotal);
        m_loadedNet = r->netPoints();
        htAmount->setText(svc::plainNumber(r->amount));
        htDc->setText(svc::plainNumber(r->dc));
        htMemo->setText(r->bigo);
        cmbUserType->setEditText(r->userstype);
        // After the amount, whose change handler proposes points of its own; the stored figure has
        // to win.
        htSavePoint->setText(svc::plainNumber(r->savepoint));
        htUsePoint->setText(svc::plainNumber(r->usepoint));
        LoadCustInfo(r->ccode);
        m_loadedCust = r->ccode;
        if (r->gcode != 0) fbConst->FindName(QString::number(r->gcode));
        // After LoadCustInfo and the site, which can each put in another person in charge; the one
        // stored with the slip replaces them.
        fbUser->FindName(r->charge);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispRec"), QStringLiteral("Form FrmSlip_recv"));
    }
}

void FrmSlip_recv::DesignByCashType() {
    // The panel's enabled state records the present layout. Its visibility would not do, as that
    // is also false while the whole window is hidden.
    const bool note = isNoteKind(currentKind());
    // without a panel and already laid out so: nothing to do, the focus stays where it went
    if (!note && !pnlDetail->isEnabled()) return;
    pnlDetail->setVisible(note);
    pnlDetail->setEnabled(note);
    // the window grows with the note panel and shrinks without it
    fitFormHeight(this);
    // A hidden window keeps its focus order untouched; in a visible one the cursor goes on to the
    // amount.
    if (isVisible()) htAmount->txtBox()->setFocus();
}

// Shows the note's details as ready-made texts; the side is not displayed but kept in m_noteSide,
// which clearNote empties together with the panels.
void FrmSlip_recv::showNote(const QString& amount, const QString& expire, const QString& publisher,
                            const QString& memo, const QString& side) {
    pnlNoteInfo[0]->setText(amount + QLatin1Char(' '));
    pnlNoteInfo[1]->setText(expire);
    pnlNoteInfo[2]->setText(QLatin1Char(' ') + publisher);
    pnlNoteInfo[3]->setText(QLatin1Char(' ') + memo);
    m_noteSide = side;
}

void FrmSlip_recv::clearNote() {
    for (QLabel* p : pnlNoteInfo) p->setText(QString());
    m_noteSide.clear();
}

bool FrmSlip_recv::eventFilter(QObject* o, QEvent* e) {
    if (o == cmbCashType && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // Opening the drop-down list or switching to another window also takes the focus away, but
        // the user has not finished with the list then.
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            // once the focus has settled where it went
            QTimer::singleShot(0, this, [this] {
                DesignByCashType();
                updateSavePoint();
            });
    }
    if (o == htNote->txtBox() && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lookUpNote();
            // The key is used up here, so Enter in the note number starts the lookup and does not
            // also reach the text box.
            return true;
        }
    }
    return FormWindow::eventFilter(o, e);
}
