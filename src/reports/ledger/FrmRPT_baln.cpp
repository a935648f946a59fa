/*
 * Builds the receivables and payables window and keeps its columns and headings in step with its
 * options. The constructor makes the panels, designs the grid, restores the stored settings and
 * only then connects the handlers; InitForm afterwards picks the side, on which the site mode, the
 * money heading and the customer filter depend. An option's handler stores its value while the
 * window is live and then queries again, redisplays the last computation or empties the list,
 * according to what the option touches. m_split, m_months and m_computed hold the state of that
 * computation between queries, and closing drops it.
 */
#include "reports/ledger/FrmRPT_baln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/CodeCombos.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/ReportDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "services/Authority.h"

using namespace balncol;

namespace {
const QString kFrmRPTBaln = QStringLiteral("FrmRPT_baln");

QFrame* panel(QWidget* parent, const QString& name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}
void addRow(QHBoxLayout* box, std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) box->addWidget(w);
}
QString boxValue(const QCheckBox* b) { return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
// The stored text is read as a number: "1" gives true, while "0", empty text or text that is no
// number gives false, because toInt returns 0 when it fails.
bool setting(const QString& section, const QString& key, const char* def) {
    return getSetting(section, key, QString::fromLatin1(def)).toInt() != 0;
}
}  // namespace

QString delayHelpText() {
    return QStringLiteral(
        "지연일이란?\r\n\r\n최종입금후 오늘까지의 경과일수입니다.\r\n\r\n"
        "지연일 계산시 조회속도가 다소 늦어지니,\r\n\r\n"
        "좀더 빠른 조회를 위해 필요시만 체크하시기 바랍니다.");
}

// The order counts. The grid needs the panels' base in place, loadOptions writes to the check
// boxes and to the grid columns, and m_split needs the period that ThisMonth sets.
FrmRPT_baln::FrmRPT_baln(QWidget* parent)
    : ReportFrame({{kFrmRPTBaln, QStringLiteral("미수금 현황"), QString(), QString()}, 16800, 9195}, parent) {
    // Set before a double click can reach openRowTarget, which calls the hook without testing it;
    // calling an empty std::function throws.
    rights = [](const QString& key, const QString& caption) { return passAuthority(key, caption); };
    buildPanels();
    fbCust->setText(QString());
    fbUser->setText(QString());
    hmDate->ThisMonth();
    // A split of 0 months, so that m_split holds real dates before loadOptions applies the stored
    // count.
    m_split = setSplitMonths(hmDate->Text1(), 0);
    clearCustInfo();
    designGrid();
    loadOptions();
    fillOfficeCombo(*hcmbBPlace, true);
    // A disabled combo is still read by currentFilter, so the office selected in it applies to
    // users who may not change it.
    hcmbBPlace->setEnabled(appState().isAdmin());
    btnCallBothB->hide();
    btnTel->hide();
    chkBothBHide->setEnabled(false);
    cboGroup->hide();
    connectOptions();
    // setChecked does not emit clicked, so the handler connected above stays silent and the
    // columns have to be switched by hand in the next step.
    chkViewCName->setChecked(setting(kConfigSection, QStringLiteral("거래처명보기방식"), "0"));
    applyTradeName();
    finishLoading();
}

FrmRPT_baln::~FrmRPT_baln() = default;

// Creates the two option panels and the customer panel. The widgets are children of their panel,
// so Qt deletes them with the window and the destructor has nothing to release.
void FrmRPT_baln::buildPanels() {
    auto& f = frame();
    pnlTop = panel(this, QStringLiteral("pnlTop"));
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(130);
    fbCust = f.named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setUseMultiSelect(true);
    fbCust->setMinimumWidth(220);
    cboGroup = f.named(new QComboBox(pnlTop), QStringLiteral("cboGroup"));
    cboGroup->addItem(QStringLiteral("[전체]"), 0);
    fbUser = f.named(new ucFindBox(pnlTop), QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setMinimumWidth(110);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    addRow(top, {new QLabel(QStringLiteral("기  간:"), pnlTop), hmDate,
                 new QLabel(QStringLiteral("사업장:"), pnlTop), hcmbBPlace,
                 new QLabel(QStringLiteral("거래처:"), pnlTop), fbCust, cboGroup,
                 new QLabel(QStringLiteral("담당:"), pnlTop), fbUser});
    top->addStretch();

    pnlTop2 = panel(this, QStringLiteral("pnlTop2"));
    chkViewCName = f.named(new QCheckBox(QStringLiteral("상호명"), pnlTop2), QStringLiteral("chkViewCName"));
    chkZeroView = f.named(new QCheckBox(QStringLiteral("잔액0포함"), pnlTop2), QStringLiteral("chkZeroView"));
    chkSetup2 = f.named(new QCheckBox(QStringLiteral("무거래업체 숨김(잔액이 있는 경우 제외)"), pnlTop2),
                        QStringLiteral("chkSetup_2"));
    chkSumConst = f.named(new QCheckBox(QStringLiteral("현장별"), pnlTop2), QStringLiteral("chkSumConst"));
    chkSumConst->hide();
    chkDelay = f.named(new QCheckBox(QStringLiteral("지연일계산"), pnlTop2), QStringLiteral("chkDelay"));
    bntHelpmark = f.named(new QToolButton(pnlTop2), QStringLiteral("bntHelpmark"));
    bntHelpmark->setText(QStringLiteral("?"));
    cmbOrderBy = f.named(new QComboBox(pnlTop2), QStringLiteral("cmbOrderBy"));
    // The index is the stored value and the sort order handed to readBalnList: 0 by code, 1 by
    // name. The items must keep this order.
    cmbOrderBy->addItems({QStringLiteral("코드순"), QStringLiteral("이름순")});
    cmbMonth = f.named(new QComboBox(pnlTop2), QStringLiteral("cmbMonth"));
    // The items run from 0 to 12, so the current index is itself the number of split months;
    // applyMonths and SetSplitMonths use it as such.
    for (int i = 0; i <= 12; ++i) cmbMonth->addItem(QString::number(i));
    chkBothBHide =
        f.named(new QCheckBox(QStringLiteral("양거래업체 제외"), pnlTop2), QStringLiteral("chkBothBHide"));
    chkHideTelNo =
        f.named(new QCheckBox(QStringLiteral("연락처 숨김"), pnlTop2), QStringLiteral("chkHideTelNo"));
    // two rows, so that no caption is cut at the design width
    auto* rows2 = new QVBoxLayout(pnlTop2);
    rows2->setContentsMargins(4, 3, 4, 3);
    rows2->setSpacing(2);
    auto* top2 = new QHBoxLayout;
    addRow(top2, {chkViewCName, chkZeroView, chkSetup2, chkSumConst, chkDelay, bntHelpmark});
    top2->addStretch();
    auto* top3 = new QHBoxLayout;
    addRow(top3, {cmbOrderBy, new QLabel(QStringLiteral("전기이월:"), pnlTop2), cmbMonth,
                  new QLabel(QStringLiteral("개월분할"), pnlTop2), chkBothBHide, chkHideTelNo});
    top3->addStretch();
    rows2->addLayout(top2);
    rows2->addLayout(top3);

    pnlBottom = panel(this, QStringLiteral("pnlBottom"));
    const char* infoCaptions[] = {"비고:", "대표자명:", "주소:"};
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(4, 3, 4, 3);
    for (int i = 0; i < 3; ++i) {
        pnlInfo[i] = f.named(new QLabel(pnlBottom), QStringLiteral("pnlInfo_%1").arg(i));
        pnlInfo[i]->setFrameShape(QFrame::Panel);
        pnlInfo[i]->setFrameShadow(QFrame::Sunken);
        // The representative's name gets a small width and no stretch, which leaves the spare room
        // to the note and the address.
        pnlInfo[i]->setMinimumWidth(i == 1 ? 80 : 150);
        // Labels have no click signal; the filter lets eventFilter catch the mouse and show the
        // whole text.
        pnlInfo[i]->installEventFilter(this);
        bottom->addWidget(new QLabel(QString::fromUtf8(infoCaptions[i]), pnlBottom));
        bottom->addWidget(pnlInfo[i], i == 1 ? 0 : 1);
    }
    btnSMS = commandButton(QStringLiteral("문자전송"), QStringLiteral("btnSMS"), pnlBottom);
    btnTel = commandButton(QStringLiteral("전화걸기"), QStringLiteral("btnTel"), pnlBottom);
    btnCallBothB = commandButton(QStringLiteral("매입매출장"), QStringLiteral("btnCallBothB"), pnlBottom);
    // The query, print, Excel and close buttons are not created here; adding them to this layout
    // makes them children of pnlBottom.
    addRow(bottom, {btnCallBothB, btnTel, btnSMS, btnQuery, btnPrint, btnExcel, btnClose});
    addPanel(pnlTop);
    addPanel(pnlTop2);
    setFindTarget(hmDate);
    // the bottom panel goes under the grid
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->addWidget(pnlBottom);
}

// The columns are filled in three runs that have to match the balncol enum by position: Code to
// Carried, the twelve months, then Supply to Memo. A column added to the enum needs its entry at
// the same place in these lists, or the headings after it shift.
void FrmRPT_baln::designGrid() {
    SpreadGrid& g = *spList;
    const ProgramOptions& o = appState().options;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(Count);
    setSpreadColumns(g, {{"코드", 6},
                         {"거래처명", 14},
                         {"거래처약칭", 14},
                         {"사업자등록번호", 12.5},
                         {"공사코드", 6},
                         {"공사명", 12},
                         {"연락처", 13},
                         {"담당자", 6},
                         {"결제\r\n예정일", 5},
                         {"전기이월", 11}});
    for (int i = 0; i < 12; ++i) {
        g.setColWidth(Month1 + i, 10);
        // Provisional headings 1 to 12; SetSplitMonths overwrites those in use with the real month
        // numbers of the window.
        g.setText(Month1 + i, 0, QStringLiteral("%1월분 미수").arg(i + 1));
    }
    setSpreadColumns(g,
                     {{"공급가액", 11},
                      {"부가세", 9},
                      {"할  인", 8},
                      {"합계액", 11},
                      {"입금액", 11},
                      {"잔액", 11},
                      {"주소", 20},
                      {"대표자", 8},
                      {"비고", 15}},
                     Supply);
    // Carried to Balance is one unbroken run, columns 10 to 28, with the months at 11 to 22.
    // fillRows and SetListTotal count on the same run, so no text column may be put inside it.
    for (int c = Carried; c <= Balance; ++c) setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    setNumberCell(g, Delay, 0, true, -1, true);
    // Name hidden and Alias shown is the state that applyTradeName takes as its starting point,
    // since it judges the current mode by whether Name is hidden.
    g.setColHidden(Name, true);
    g.setColHidden(SiteCode, true);
    g.setColHidden(SiteName, true);
    // The address and the representative stay in the grid as hidden columns because showCustInfo
    // reads them from the row for the bottom panel.
    g.setColHidden(Addr, true);
    g.setColHidden(Ceo, true);
    g.setColMerge(Code, SpreadMerge::Always);
    g.setColMerge(Name, SpreadMerge::Restricted);
    // the total row is pinned: a header sort leaves it last with its sums
}

// Restores the controls and then runs the apply methods itself, because the handlers listen to
// clicked and activated, which programmatic changes do not emit. The grid must be designed
// already, as headings and hidden columns are set here.
void FrmRPT_baln::loadOptions() {
    chkSumConst->setChecked(setting(kConfigFormSection, QStringLiteral("미수금현황_현장별"), "0"));
    chkDelay->setChecked(setting(kConfigFormSection, QStringLiteral("미수금현황_지연일계산"), "1"));
    const int order =
        getSetting(QStringLiteral("정렬기준"), QStringLiteral("거래처"), QStringLiteral("1")).toInt();
    // Only 0 selects the code order, and text that is no number reads as 0 too; any other number
    // selects the name order.
    cmbOrderBy->setCurrentIndex(order == 0 ? 0 : 1);
    chkZeroView->setChecked(setting(kConfigSection, QStringLiteral("미수금현황_잔액0포함"), "0"));
    chkBothBHide->setChecked(setting(kConfigSection, QStringLiteral("미수금현황_동시거래처제외"), "0"));
    chkSetup2->setChecked(setting(kConfigFormSection, QStringLiteral("미수금현황_설정값2"), "1"));
    const int months =
        getSetting(kConfigSection, QStringLiteral("미수금현황_전기이월분할수"), QStringLiteral("0")).toInt();
    // Keeps the index inside the list: a stored 15 becomes 12 and a stored -1 becomes 0.
    cmbMonth->setCurrentIndex(qBound(0, months, 12));
    chkHideTelNo->setChecked(setting(kConfigFormSection, QStringLiteral("미수금현황_연락처숨김"), "0"));
    applySiteMode();
    applyDelayHeading();
    applyMonths();
    spList->setColHidden(Tel, chkHideTelNo->isChecked());
}

// The guard of the option handlers: while the window loads or is not visible, a change is neither
// stored nor followed by a query.
bool FrmRPT_baln::live() const { return isVisible() && !loading(); }

// The reactions differ by what an option touches. The zero balance and idle customer boxes are
// applied when the computed rows are read, so those rows can be read again; the other party, site,
// month, order and office choices run a new query; the phone and trade name boxes only switch
// columns.
void FrmRPT_baln::connectOptions() {
    auto save = [](const QString& section, const QString& key, const QString& v) {
        saveSetting(section, key, v);
    };
    // Reading again is enough only while rows are shown and the last computation succeeded. With
    // an empty grid, or after a failed computation, a full query runs instead.
    auto refilter = [this] {
        if (spList->maxRows() > 0 && m_computed)
            DispBalnList(true);
        else
            queryInPlace();
    };
    // The lambdas copy save and refilter, which themselves hold nothing but this, so they stay
    // valid after connectOptions has returned.
    connect(chkZeroView, &QCheckBox::clicked, this, [=, this] {
        if (!live()) return;
        save(kConfigSection, QStringLiteral("미수금현황_잔액0포함"), boxValue(chkZeroView));
        refilter();
    });
    connect(chkSetup2, &QCheckBox::clicked, this, [=, this] {
        if (!live()) return;
        save(kConfigFormSection, QStringLiteral("미수금현황_설정값2"), boxValue(chkSetup2));
        refilter();
    });
    connect(chkBothBHide, &QCheckBox::clicked, this, [=, this] {
        if (!live()) return;
        save(kConfigSection, QStringLiteral("미수금현황_동시거래처제외"), boxValue(chkBothBHide));
        queryInPlace();
    });
    // The heading and the site column follow the box even when the live check then stops the save
    // and the query.
    connect(chkSumConst, &QCheckBox::clicked, this, [=, this] {
        applySiteMode();
        if (!live()) return;
        save(kConfigFormSection, QStringLiteral("미수금현황_현장별"), boxValue(chkSumConst));
        queryInPlace();
    });
    // The Delay column holds either day counts or the billing day. Rows filled under the former
    // choice would stand under the wrong heading, so the list is emptied; the last money dates are
    // read at the next fill.
    connect(chkDelay, &QCheckBox::clicked, this, [=, this] {
        applyDelayHeading();
        if (!live()) return;
        save(kConfigFormSection, QStringLiteral("미수금현황_지연일계산"), boxValue(chkDelay));
        emptyList();
    });
    connect(chkHideTelNo, &QCheckBox::clicked, this, [=, this] {
        spList->setColHidden(Tel, chkHideTelNo->isChecked());
        if (live()) save(kConfigFormSection, QStringLiteral("미수금현황_연락처숨김"), boxValue(chkHideTelNo));
    });
    connect(chkViewCName, &QCheckBox::clicked, this, [=, this] {
        applyTradeName();
        if (live()) save(kConfigSection, QStringLiteral("거래처명보기방식"), boxValue(chkViewCName));
    });
    connect(cmbMonth, &QComboBox::activated, this, [=, this] {
        applyMonths();
        if (!live()) return;
        save(kConfigSection, QStringLiteral("미수금현황_전기이월분할수"),
             QString::number(cmbMonth->currentIndex()));
        queryInPlace();
    });
    connect(cmbOrderBy, &QComboBox::activated, this, [=, this] {
        if (!live()) return;
        save(QStringLiteral("정렬기준"), QStringLiteral("거래처"),
             QString::number(cmbOrderBy->currentIndex()));
        queryInPlace();
    });
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        if (!live()) return;
        // The filter text has fields parted by NUL characters: the side, an empty field and the
        // office. Side 1 with office 3 gives "1", NUL, NUL, "3"; an office text that is no number
        // counts as 0.
        fbCust->setFilterVal(QString::number(m_side) + QChar(0) + QChar(0) +
                             QString::number(hcmbBPlace->Text2().toInt()));
        fbCust->setText(QString());
        queryInPlace();
    });
    connect(bntHelpmark, &QToolButton::clicked, this, [] { msgInfo(delayHelpText(), programTitle()); });
    connect(btnSMS, &QPushButton::clicked, this, &FrmRPT_baln::sendSms);
    connect(spList, &SpreadGrid::dblClick, this, [this](int c, int r) { openRowTarget(c, r); });
    connect(spList, &SpreadGrid::leaveCell, this,
            [this](int, int, int, int newRow, bool&) { showCustInfo(newRow); });
    connect(spList, &SpreadGrid::cellClicked, this, [this](int, int row) { showCustInfo(row); });
}

// fillRows writes dname into the Charge column in both modes, so this heading is what tells the
// reader whether a completion date or a person in charge is meant.
void FrmRPT_baln::applySiteMode() {
    const bool on = siteMode();
    spList->setText(Charge, 0, on ? QStringLiteral("완료일자") : QStringLiteral("담당자"));
    spList->setColHidden(SiteName, !on);
}

void FrmRPT_baln::applyDelayHeading() {
    spList->setText(Delay, 0,
                    chkDelay->isChecked() ? QStringLiteral("지연일") : QStringLiteral("결제\r\n예정일"));
}

void FrmRPT_baln::applyMonths() {
    const int n = cmbMonth->currentIndex();
    // With n = 3 the month columns 0 to 2 are shown and 3 to 11 hidden; n = 0 hides all twelve.
    // The split window is then rebuilt so that the headings fit the columns shown.
    for (int i = 0; i < 12; ++i) spList->setColHidden(Month1 + i, i >= n);
    SetSplitMonths();
}

void FrmRPT_baln::applyTradeName() {
    SpreadGrid& g = *spList;
    const bool trade = chkViewCName->isChecked();
    // Nothing to do when the wanted name column is already the visible one. Without this test the
    // width of the hidden column would be copied over the one in use.
    if (trade == !g.colHidden(Name)) return;
    if (trade) {
        // The column that appears takes over the width of the one it replaces, so the columns
        // after it do not move.
        g.setColWidth(Name, g.colWidth(Alias));
        g.setColHidden(Name, false);
        g.setColHidden(Alias, true);
    } else {
        g.setColWidth(Alias, g.colWidth(Name));
        g.setColHidden(Alias, false);
        g.setColHidden(Name, true);
    }
}

// The side and the option are tested besides the box, because the box can stay checked from the
// stored settings while it is hidden.
bool FrmRPT_baln::siteMode() const {
    return m_side == 1 && appState().options.useConstructionSites() && chkSumConst->isChecked();
}

// To be called after construction to choose the side; anything but 0 counts as sales. The
// constructor has set everything up for side 1, so whatever depends on the side is set again here.
void FrmRPT_baln::InitForm(int busiMode) {
    m_side = busiMode == 0 ? 0 : 1;
    fbCust->setFilterVal(QString::number(m_side));
    if (m_side == 0) {
        setWindowTitle(QStringLiteral("미불금 현황"));
        setStyleSheet(QStringLiteral("QPushButton { background-color: #FBE9C7; }"));
        chkSumConst->hide();
        spList->setText(Money, 0, QStringLiteral("출금액"));
    } else {
        setWindowTitle(QStringLiteral("미수금 현황"));
        chkSumConst->setVisible(appState().options.useConstructionSites());
        spList->setText(Money, 0, QStringLiteral("입금액"));
    }
    // loadOptions ran while m_side was still 1. For purchases the site mode is now off, so the
    // site column and the Charge heading have to be decided again.
    applySiteMode();
    applyMonths();
    btnSMS->setVisible(windowRegistry().isAvailable(QStringLiteral("TransSMS")));
}

void FrmRPT_baln::clearCustInfo() {
    for (QLabel* p : pnlInfo) p->clear();
}

// The panel is cleared first, so a row out of range or one without a customer code, such as the
// total row, leaves it empty instead of showing the former customer.
void FrmRPT_baln::showCustInfo(int row) {
    clearCustInfo();
    SpreadGrid& g = *spList;
    if (row < 1 || row > g.maxRows() || g.getText(Code, row).isEmpty()) return;
    pnlInfo[0]->setText(QStringLiteral(" ") + g.getText(Memo, row));
    pnlInfo[1]->setText(g.getText(Ceo, row));
    pnlInfo[2]->setText(QStringLiteral(" ") + g.getText(Addr, row));
}

// A click on a filled label shows its whole text in a message, as the label may cut it. The text
// is trimmed for the test because the note and the address are set with a leading space, so an
// empty note is " " and must not open a message.
bool FrmRPT_baln::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease)
        for (QLabel* p : pnlInfo)
            if (o == p && !p->text().trimmed().isEmpty()) {
                msgInfo(p->text(), programTitle());
                return true;
            }
    return ReportFrame::eventFilter(o, e);
}

// m_computed has to fall together with the table: were it left true, a later refilter could read a
// cleared table instead of computing again.
void FrmRPT_baln::closing() {
    clearTable(QStringLiteral("balnlist"));
    m_months.clear();
    m_computed = false;
}
