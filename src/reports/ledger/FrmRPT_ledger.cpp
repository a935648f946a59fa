/*
 * Builds the ledger window, turns its controls into a filter and list options, and gathers the
 * data that the list is made of. The constructor makes the panels and the pop-up with the detail
 * settings, then restores the stored choices; InitForm later sets the side, its headings and
 * whether sites are offered. A query first settles in m_siteWise whether the list is kept by site,
 * and Refresh_Sheet then does its reads under a single filter before any row is filled. Choices
 * made between queries are stored, and they either start a new query or empty the list.
 */
#include "reports/ledger/FrmRPT_ledger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/FindBoxList.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "services/Options.h"

namespace col = ledgercol;

namespace {
const QString kName = QStringLiteral("FrmRPT_ledger");
const QString kForm = QStringLiteral("Form FrmRPT_ledger");

QFrame* panel(QWidget* parent, const QString& name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}
QString boxValue(const QCheckBox* b) { return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

// buildPanels must run before buildSetupFrame, which connects btnSetup and all the chkSetup boxes,
// one of which is made in the top panel. The stored choices are restored last of the controls,
// when each box exists.
FrmRPT_ledger::FrmRPT_ledger(QWidget* parent)
    : ReportFrame({{kName, QStringLiteral("매출처 원장"), QString(), QString()}, 15300, 9195}, parent) {
    buildPanels();
    buildSetupFrame();
    fbCust->setText(QString());
    fbUser->setText(QString());
    fbProd->setText(QString());
    fbConst->setText(QStringLiteral("현장명"));
    hmDate->ThisMonth();
    loadOptions();
    DesignLedgerGrid();
    finishLoading();
}

FrmRPT_ledger::~FrmRPT_ledger() = default;

void FrmRPT_ledger::buildPanels() {
    auto& f = frame();
    pnlTop = panel(this, QStringLiteral("pnlTop"));
    chkTerm = f.named(new QCheckBox(QStringLiteral("기간:"), pnlTop), QStringLiteral("chkTerm"));
    chkTerm->setChecked(true);
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    fbCust = f.named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setUseMultiSelect(true);
    fbCust->setMinimumWidth(220);
    fbConst = f.named(new ucFindBox(pnlTop), QStringLiteral("fbConst"));
    fbConst->setFindType(FindSiteKind);
    fbConst->setMinimumWidth(150);
    // This one detail setting stands in the top panel, but it keeps its place in chkSetup, so it
    // is stored, restored and passed on with the others.
    chkSetup[HideIdleCustomers] =
        f.named(new QCheckBox(QStringLiteral("무거래업체 숨김"), pnlTop), QStringLiteral("chkSetup_2"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkTerm, hmDate, new QLabel(QStringLiteral("거래처:"), pnlTop),
                                         fbCust, fbConst, chkSetup[HideIdleCustomers]})
        top->addWidget(w);
    top->addStretch();

    pnlTop2 = panel(this, QStringLiteral("pnlTop2"));
    fbUser = f.named(new ucFindBox(pnlTop2), QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setMinimumWidth(110);
    fbProd = f.named(new ucFindBox(pnlTop2), QStringLiteral("fbProd"));
    fbProd->setFindType(FindProductKind);
    fbProd->setMinimumWidth(150);
    chkTaxOnly =
        f.named(new QCheckBox(QStringLiteral("계산서 발행분만 조회"), pnlTop2), QStringLiteral("chkTaxOnly"));
    chkDraftOnly = f.named(new QCheckBox(QStringLiteral("명세표 발행분만 조회"), pnlTop2),
                           QStringLiteral("chkDraftOnly"));
    chkSumConst = f.named(new QCheckBox(QStringLiteral("현장별"), pnlTop2), QStringLiteral("chkSumConst"));
    cmbOrderBy = f.named(new QComboBox(pnlTop2), QStringLiteral("cmbOrderBy"));
    cmbOrderBy->addItems({QStringLiteral("코드순"), QStringLiteral("이름순")});
    cboSUMType = f.named(new QComboBox(pnlTop2), QStringLiteral("cboSUMType"));
    cboSUMType->addItems({QStringLiteral("상세"), QStringLiteral("상품별"), QStringLiteral("일집계"),
                          QStringLiteral("월집계")});
    btnSetup = commandButton(QStringLiteral("세부설정"), QStringLiteral("btnSetup"), pnlTop2);
    btnSetup->setCheckable(true);
    auto* top2 = new QHBoxLayout(pnlTop2);
    top2->setContentsMargins(4, 3, 4, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("담당자:"), pnlTop2), fbUser,
                                                      new QLabel(QStringLiteral("상품:"), pnlTop2), fbProd,
                                                      chkTaxOnly, chkDraftOnly, chkSumConst})
        top2->addWidget(w);
    top2->addStretch();
    pnlTop3 = panel(this, QStringLiteral("pnlTop3"));
    // These three were created on pnlTop2 but stand in the third row, so they are moved to the
    // panel whose layout takes them.
    cmbOrderBy->setParent(pnlTop3);
    cboSUMType->setParent(pnlTop3);
    btnSetup->setParent(pnlTop3);
    auto* top3 = new QHBoxLayout(pnlTop3);
    top3->setContentsMargins(4, 3, 4, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel(QStringLiteral("정렬:"), pnlTop3), cmbOrderBy,
             new QLabel(QStringLiteral("집계방법:"), pnlTop3), cboSUMType, btnSetup})
        top3->addWidget(w);
    top3->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{btnQuery, btnPrint, btnExcel, btnClose})
        top3->addWidget(w);

    pnlBottom = panel(this, QStringLiteral("pnlBottom"));
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(4, 2, 4, 2);
    // The position in this list is the number of the label in pnlInfo, not its place on screen:
    // the loop puts the trade name, number 3, first and then 0, 1 and 2.
    const char* captions[] = {"전화/팩스:", "대표자명:", "주소:", "상호:"};
    for (int i : {3, 0, 1, 2}) {
        bottom->addWidget(new QLabel(QString::fromUtf8(captions[i]), pnlBottom));
        pnlInfo[size_t(i)] = f.named(new QLabel(pnlBottom), QStringLiteral("pnlInfo_%1").arg(i));
        pnlInfo[size_t(i)]->setFrameShape(QFrame::Panel);
        // The address gets the widest label and the only stretch, so it takes the room that is
        // left.
        pnlInfo[size_t(i)]->setMinimumWidth(i == 2 ? 300 : i == 0 ? 220 : 120);
        bottom->addWidget(pnlInfo[size_t(i)], i == 2 ? 1 : 0);
    }
    pnlInfo[4] = f.named(new QLabel(pnlBottom), QStringLiteral("pnlInfo_4"));
    pnlInfo[4]->hide();
    btnSMS = commandButton(QStringLiteral("문자전송"), QStringLiteral("btnSMS"), pnlBottom);
    bottom->addWidget(btnSMS);

    addPanel(pnlTop);
    addPanel(pnlTop2);
    addPanel(pnlTop3);
    // the customer panel sits below the grid
    if (auto* all = qobject_cast<QVBoxLayout*>(layout())) all->addWidget(pnlBottom);
    setFindTarget(hmDate);

    // Stores the choice and queries again, but does neither while the window is loading or not
    // visible. The handlers hold their own copy of this lambda, as they outlive buildPanels.
    auto queryWhenVisible = [this](const std::function<void()>& store) {
        if (!isVisible() || loading()) return;
        store();
        queryInPlace();
    };
    connect(chkTaxOnly, &QCheckBox::clicked, this, [this, queryWhenVisible] {
        queryWhenVisible([this] {
            saveSetting(QStringLiteral("Config"), QStringLiteral("원장_계산서발행분"), boxValue(chkTaxOnly));
        });
    });
    connect(chkDraftOnly, &QCheckBox::clicked, this, [this, queryWhenVisible] {
        queryWhenVisible([this] {
            saveSetting(QStringLiteral("Config"), QStringLiteral("원장_명세표발행분"),
                        boxValue(chkDraftOnly));
        });
    });
    connect(chkSumConst, &QCheckBox::clicked, this, [this, queryWhenVisible] {
        queryWhenVisible([this] {
            saveSetting(QStringLiteral("Config_Form"), QStringLiteral("원장_현장별"), boxValue(chkSumConst));
        });
    });
    connect(cmbOrderBy, &QComboBox::activated, this, [this, queryWhenVisible] {
        queryWhenVisible([this] {
            saveSetting(QStringLiteral("정렬기준"), QStringLiteral("거래처"),
                        QString::number(cmbOrderBy->currentIndex()));
        });
    });
    // Listens to currentIndexChanged so that it also runs when loadOptions sets the index. The
    // daily and monthly sums, index 2 and 3, hide the unit column and make the blank line per day
    // unavailable.
    connect(cboSUMType, &QComboBox::currentIndexChanged, this, [this](int i) {
        spList->setColHidden(col::Unit, i >= 2);
        // The handler is connected before buildSetupFrame creates this box, hence the test for
        // null.
        if (chkSetup[BlankPerDay]) chkSetup[BlankPerDay]->setEnabled(i < 2);
    });
    // activated comes only from the user's choice, so restoring the stored layout neither saves
    // nor queries.
    connect(cboSUMType, &QComboBox::activated, this, [this, queryWhenVisible] {
        queryWhenVisible([this] {
            saveSetting(QStringLiteral("Config"), QStringLiteral("거래처원장집계방법"),
                        QString::number(cboSUMType->currentIndex()));
        });
    });
    // A site belongs to the customer it was chosen for. After a successful search the site is
    // cleared, the site search is given the new customer as code, NUL and name, and the rows of
    // the former customer are dropped. A failed search changes nothing.
    connect(fbCust, &ucFindBox::afterFind, this, [this](bool succ) {
        if (!succ) return;
        fbConst->setText(QString());
        fbConst->setFilterVal(fbCust->code() + QChar(0) + fbCust->text());
        emptyList();
    });
    connect(btnSMS, &QPushButton::clicked, this, &FrmRPT_ledger::sendSms);
    connect(spList, &SpreadGrid::dblClick, this, [this](int, int row) { openSlipOfRow(row); });
    connect(spList, &SpreadGrid::leaveCell, this,
            [this](int, int, int, int newRow, bool&) { ShowCustomerInfo(newRow); });
    connect(spList, &SpreadGrid::cellClicked, this, [this](int, int row) { ShowCustomerInfo(row); });
}

// The pop-up is a direct child of the window and in no layout, so it can lie over the grid; the
// toggle of btnSetup places, raises and hides it.
void FrmRPT_ledger::buildSetupFrame() {
    auto& f = frame();
    fraSetup = panel(this, QStringLiteral("fraSetup"));
    fraSetup->setFrameShape(QFrame::Box);
    fraSetup->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(fraSetup);
    box->setContentsMargins(8, 6, 8, 6);
    box->addWidget(new QLabel(QStringLiteral("세부설정"), fraSetup));
    // The position is the number in the setting's key, so entries may not be moved or removed
    // without mixing up stored choices. The empty entry holds the place of the box that stands in
    // the top panel.
    const char* captions[] = {"일별 빈줄삽입", "건별잔액 숨김",     "",          "일계생략",
                              "월계생략",      "거래처별 빈줄삽입", "업체계생략"};
    for (int i = 0; i < 7; ++i) {
        if (i == HideIdleCustomers) continue;
        chkSetup[size_t(i)] = f.named(new QCheckBox(QString::fromUtf8(captions[i]), fraSetup),
                                      QStringLiteral("chkSetup_%1").arg(i));
        box->addWidget(chkSetup[size_t(i)]);
    }
    btnHideSetup = commandButton(QStringLiteral("숨김"), QStringLiteral("btnHideSetup"), fraSetup);
    box->addWidget(btnHideSetup, 0, Qt::AlignRight);
    // The frame's width is needed to place it under the button, so it is sized before it is first
    // shown.
    fraSetup->adjustSize();
    fraSetup->hide();
    connect(btnSetup, &QPushButton::toggled, this, [this](bool on) {
        if (on) {
            const QPoint at =
                btnSetup->mapTo(this, QPoint(btnSetup->width() - fraSetup->width(), btnSetup->height()));
            fraSetup->move(qMax(0, at.x()), at.y());
            fraSetup->raise();
        }
        fraSetup->setVisible(on);
    });
    // Hides the frame by way of the button, so that the button's pressed state and the frame never
    // disagree.
    connect(btnHideSetup, &QPushButton::clicked, this, [this] { btnSetup->setChecked(false); });
    // All seven boxes are connected, including the one in the top panel. A change here empties the
    // list instead of querying, and the next query applies it.
    for (int i = 0; i < 7; ++i)
        connect(chkSetup[size_t(i)], &QCheckBox::clicked, this, [this, i] {
            if (!isVisible() || loading()) return;
            saveSetting(QStringLiteral("Config_Form"), QStringLiteral("원장_설정값%1").arg(i),
                        boxValue(chkSetup[size_t(i)]));
            emptyList();
        });
}

void FrmRPT_ledger::loadOptions() {
    const int layout =
        getSetting(QStringLiteral("Config"), QStringLiteral("거래처원장집계방법"), QStringLiteral("0"))
            .toInt();
    // A stored layout outside 0 to 3 falls back to 0, the detailed list.
    cboSUMType->setCurrentIndex(layout >= 0 && layout < 4 ? layout : 0);
    const int order =
        getSetting(QStringLiteral("정렬기준"), QStringLiteral("거래처"), QStringLiteral("1")).toInt();
    // The key is shared with the receivables and payables window, so an order chosen in one of
    // them is also restored in the other. Any number but 0 means by name.
    cmbOrderBy->setCurrentIndex(order == 0 ? 0 : 1);
    // A setting that is missing or is no number leaves the box unchecked.
    auto restore = [](QCheckBox* b, const QString& section, const QString& key) {
        b->setChecked(getSetting(section, key, QStringLiteral("0")).toInt() != 0);
    };
    restore(chkSumConst, QStringLiteral("Config_Form"), QStringLiteral("원장_현장별"));
    restore(chkDraftOnly, QStringLiteral("Config"), QStringLiteral("원장_명세표발행분"));
    restore(chkTaxOnly, QStringLiteral("Config"), QStringLiteral("원장_계산서발행분"));
    ClearCustomerInfo();
    for (int i = 0; i < 7; ++i)
        restore(chkSetup[size_t(i)], QStringLiteral("Config_Form"), QStringLiteral("원장_설정값%1").arg(i));
    // Set by hand because a stored layout of 0 equals the combo's initial index, and then
    // currentIndexChanged is not emitted.
    chkSetup[BlankPerDay]->setEnabled(cboSUMType->currentIndex() < 2);
}

// Sales offer sites as soon as the program uses them; purchases also need their own option, which
// counts as on for any text but "0".
bool FrmRPT_ledger::sitesOffered() const {
    return appState().options.useConstructionSites() &&
           (m_side == 1 ||
            getOption(QStringLiteral("매입전표현장사용"), QStringLiteral("0")) != QLatin1String("0"));
}

// To be called after construction to choose the side, 0 for purchases and 1 for sales. The grid
// must be designed by then, because its headings are replaced here.
void FrmRPT_ledger::InitForm(int busiMode) {
    m_side = busiMode;
    fbCust->setFilterVal(QString::number(busiMode));
    // The site box may still be checked from the stored settings after it is hidden; runQuery
    // therefore tests for that.
    if (!sitesOffered()) {
        fbConst->hide();
        chkSumConst->hide();
        fbCust->setCodeShow(true);
    }
    // Business type 3 has its own words for the price and rate columns; with other types those
    // headings stay as they are.
    const bool type3 = appState().options.businessType() == 3;
    if (busiMode == 0) {
        setWindowTitle(QStringLiteral("매입처 원장"));
        spList->setText(col::Money, 0, QStringLiteral("출금액"));
        if (type3) {
            spList->setText(col::Price, 0, QStringLiteral("매입가"));
            spList->setText(col::PriceRate, 0, QStringLiteral("매입율"));
        }
        chkDraftOnly->setEnabled(false);
        setStyleSheet(QStringLiteral("QPushButton { background-color: #FBE9C7; }"));
    } else if (busiMode == 1) {
        setWindowTitle(QStringLiteral("매출처 원장"));
        spList->setText(col::Money, 0, QStringLiteral("입금액"));
        if (type3) {
            spList->setText(col::Price, 0, QStringLiteral("공급가"));
            spList->setText(col::PriceRate, 0, QStringLiteral("공급율"));
        }
        chkDraftOnly->setEnabled(true);
    }
    btnSMS->setVisible(windowRegistry().isAvailable(QStringLiteral("TransSMS")));
}

// Turns the controls into the filter that all reads of one query share. The site mode comes from
// m_siteWise and not from the box, so it is the one settled by the last query.
LedgerFilter FrmRPT_ledger::currentFilter() const {
    const ProgramOptions& o = appState().options;
    LedgerFilter f;
    f.side = m_side;
    f.siteWise = m_siteWise;
    f.custCode = fbCust->code();
    // The codes of a multiple selection count only when no single customer is chosen.
    if (f.custCode.isEmpty()) f.custCodes = fbCust->multiCodes();
    f.office = appState().loginOffice;
    f.currentOffice = appState().loginOffice;
    f.charge = fbUser->code();
    f.businessType = o.businessType();
    // Needs three things at once: a person in charge, a list kept by site and business type 2.
    // m_siteWise must therefore be settled before the filter is built.
    f.siteCharge = !f.charge.isEmpty() && f.siteWise && f.businessType == 2;
    f.draftOnly = chkDraftOnly->isChecked();
    f.taxOnly = chkTaxOnly->isChecked();
    // a site code is taken only as a whole number
    bool whole = false;
    // "12" sets site 12, while "12A" or an empty code fails the conversion and leaves the list
    // without a site filter.
    const qint64 site = fbConst->code().toLongLong(&whole);
    if (whole) f.site = site;
    // With the period box unchecked both dates stay as a new filter has them.
    if (chkTerm->isChecked()) {
        f.dateFrom = hmDate->Text1();
        f.dateTo = hmDate->Text2();
    }
    f.pcode = fbProd->code();
    // Typed text searches by product name only when no product code was picked; spaces around it
    // are dropped.
    if (f.pcode.isEmpty()) f.pnamePattern = fbProd->text().trimmed();
    f.byName = cmbOrderBy->currentIndex() != 0;
    f.layout = cboSUMType->currentIndex();
    return f;
}

// Collects what decides how rows are laid out, apart from the filter that decides what is read.
// The layout stands in both and comes from the same combo.
LedgerListOptions FrmRPT_ledger::listOptions() const {
    const ProgramOptions& o = appState().options;
    LedgerListOptions l;
    l.layout = cboSUMType->currentIndex();
    for (size_t i = 0; i < 7; ++i) l.setup[i] = chkSetup[i]->isChecked();
    l.siteWise = m_siteWise;
    // Follows the product part of currentFilter: a code or a typed name counts, spaces alone do
    // not.
    l.productFilter = !fbProd->code().isEmpty() || !fbProd->text().trimmed().isEmpty();
    l.moneyWord = m_side == 0 ? QStringLiteral("출금") : QStringLiteral("입금");
    l.useBoxes = o.useBoxes() == 1;
    l.sumMemo = o.sumSalesMemo();
    l.businessType = o.businessType();
    return l;
}

void FrmRPT_ledger::runQuery() {
    // isHidden tells whether the box itself was hidden, as InitForm does when no sites are
    // offered. isVisible would also be false while the whole window is not on screen, and would
    // then drop the site mode.
    m_siteWise = chkSumConst->isChecked() && !chkSumConst->isHidden();
    Refresh_Sheet();
}

// Does its reads into local vectors first and fills the grid only afterwards, so the rows of one
// list come from the same filter.
void FrmRPT_ledger::Refresh_Sheet() {
    SpreadGrid& g = *spList;
    const LedgerFilter f = currentFilter();
    std::vector<LedgerBase> bases;
    std::vector<LedgerPrev> prev;
    std::vector<LedgerLine> lines;
    std::vector<LedgerMoney> money;
    std::vector<LedgerSite> sites;
    // a failed step ends the run: the list never reads a set that was not gathered; nothing
    // gathered still lists the grand total
    ListRun run;
    run.form = kForm;
    run.fillWhenEmpty = true;
    runList(
        g,
        [&] {
            ClearCustomerInfo();
            const bool product = f.hasProduct();
            // Both columns are set at every query, so they come back as soon as the product filter
            // is removed.
            g.setColHidden(col::Money, product);
            g.setColHidden(col::Balance, product);
            // Set anew before each read, so that after a failure it names the read that broke off.
            run.step = QStringLiteral("Refresh_Sheet_1_RsBase");
            // The base month is found once and given to both reads after it, so that the bases and
            // the previous values join at the same month.
            const QString baseMonth = ledgerBaseMonth(mainDb(), f);
            bases = readLedgerBases(mainDb(), f, baseMonth);
            run.step = QStringLiteral("Refresh_Sheet_2_RsPrev");
            prev = readLedgerPrev(mainDb(), f, baseMonth);
            run.step = QStringLiteral("Refresh_Sheet_3_RsSale");
            lines = readLedgerLines(mainDb(), f);
            run.step = QStringLiteral("Refresh_Sheet_4_RsRecv");
            money = readLedgerMoney(mainDb(), f);
            run.step = QStringLiteral("Refresh_Sheet_5_RsCnst");
            // Without the site mode the vector stays empty and the read is saved.
            if (f.siteWise) sites = readLedgerSites(mainDb(), f);
            // The previous values are not asked: on their own they do not make the list count as
            // filled.
            return !(bases.empty() && lines.empty() && money.empty());
        },
        [&](int) {
            fillRows(bases, prev, lines, money, sites);
            if (g.maxRows() > 0) {
                // The customer of the first row is shown explicitly, so the panel, cleared at the
                // start of the query, does not depend on a cell signal. An empty grid leaves it
                // cleared.
                g.setActiveCell(col::PName, 1);
                ShowCustomerInfo(1);
            }
        },
        run);
}
