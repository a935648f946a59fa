/*
 * Builds the delivery report window: the filter panels, the option row in the list panel and the
 * signals that start a query again. The choices are filled before connectFilters runs, so filling
 * them sets off none of its handlers. For a query, runQuery has currentFilter gather the widgets
 * into a DeliverFilter and passes it to Refresh_1Sheet; rowOptions supplies the matching choices
 * for the rows. InitForm sets the business mode, which the customer search and the opening of a
 * slip use.
 */
#include "reports/other/FrmRPT_Deliver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/widgets/FormHelpers.h"
#include "controls/CodeCombos.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/ProductCombos.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "reports/ReportPanels.h"
#include "services/Options.h"

using namespace reportparts;

namespace {
const QString kFrmRPTDeliver = QStringLiteral("FrmRPT_Deliver");
// loadChoices reads this key and the handler of cboChType writes it, so both have to use the same
// text.
const QString kChTypeKey = QStringLiteral("일자별매출_담당구분");

// The load-place box: its text selected whole when it gets the focus, Enter to the next control.
class LoadPlaceKeys : public QObject {
public:
    // The box is the parent, so Qt deletes this object with it and the caller keeps no pointer.
    // The box must already be editable: lineEdit() answers null on one that is not, and the filter
    // is installed on that edit at once.
    explicit LoadPlaceKeys(QComboBox* box) : QObject(box), m_box(box), m_edit(box->lineEdit()) {
        box->installEventFilter(this);
        m_edit->installEventFilter(this);
    }
    // the watched objects are only compared as objects: they may be going away
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The selection waits for the event loop, because the focus event is still to be handled
        // after this filter and could undo it. With m_edit as the receiver, the call is dropped if
        // the edit is gone by then.
        if (watched == m_box && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_edit, &QLineEdit::selectAll);
        if (watched == static_cast<QObject*>(m_edit) && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextControl(m_edit, true);
                // Answering true ends the key here, so the edit and the box do not also act on
                // Enter.
                return true;
            }
        }
        return false;
    }

private:
    QObject* m_box;
    QLineEdit* m_edit;
};

}  // namespace

FrmRPT_Deliver::FrmRPT_Deliver(QWidget* parent)
    : ReportFrame({{kFrmRPTDeliver, QStringLiteral("배송보고서"), QString(), QString()}, 15300, 9195},
                  parent) {
    // Both builders have to come first: loadChoices sets cmbSearch[1] and connectFilters uses
    // sp1List, and both are made in buildOptions.
    buildPanels();
    buildOptions();
    loadChoices();
    DeliverSpreadDesign();
    designCourierSheet();
    connectFilters();
    finishLoading();
}

FrmRPT_Deliver::~FrmRPT_Deliver() = default;

void FrmRPT_Deliver::buildPanels() {
    auto& f = frame();
    pnlTop = panel(this, QStringLiteral("pnlTop"));
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(120);
    hcmbSHouse = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbSHouse"));
    hcmbSHouse->setMinimumWidth(90);
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    hmDate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnInvoice = commandButton(QStringLiteral("송장 F9"), QStringLiteral("btnInvoice"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    row(top, {label("사업장:", pnlTop), hcmbBPlace, hcmbSHouse, label("기간:", pnlTop), hmDate});
    top->addStretch();
    // btnInvoice is the one button made above; the other four already exist from the base class
    // and are just placed here.
    row(top, {btnQuery, btnPrint, btnExcel, btnInvoice, btnClose});

    pnlFilter = panel(this, QStringLiteral("pnlFilter"));
    // currentFilter passes the bare index of this and the other combos on, and the index of this
    // one is also saved as a setting. Moving or inserting an item therefore changes what the query
    // does, not just what is shown.
    cboChType = f.named(combo(pnlFilter, {"담당:", "실적:"}), QStringLiteral("cboChType"));
    fbUser = f.named(new ucFindBox(pnlFilter), QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setMinimumWidth(110);
    fbCust = f.named(new ucFindBox(pnlFilter), QStringLiteral("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    // Several customers can be chosen at once; currentFilter reads them through multiCodes()
    // beside the single code().
    fbCust->setUseMultiSelect(true);
    fbCust->setMinimumWidth(200);
    fbConst = f.named(new ucFindBox(pnlFilter), QStringLiteral("fbConst"));
    fbConst->setFindType(FindSiteKind);
    fbConst->setCodeShow(false);
    fbConst->setMinimumWidth(100);
    fbProd = f.named(new ucFindBox(pnlFilter), QStringLiteral("fbProd"));
    fbProd->setFindType(FindProductKind);
    fbProd->setMinimumWidth(200);
    cmbPCls = f.named(new HCCombo(pnlFilter), QStringLiteral("cmbPCls"));
    cmbPCls->setMinimumWidth(150);
    cmbLoadPlace = f.named(new QComboBox(pnlFilter), QStringLiteral("cmbLoadPlace"));
    cmbLoadPlace->setEditable(true);
    cmbLoadPlace->setMinimumWidth(90);
    new LoadPlaceKeys(cmbLoadPlace);
    // The items follow the order of DeliverSearch, to which currentFilter casts the index: item 2,
    // the phone number, becomes DeliverSearch::Phone.
    cmbSearch[0] = f.named(combo(pnlFilter, {"전체", "거래처명", "전화번호", "주소", "메세지", "비고"}),
                           QStringLiteral("cmbSearch_0"));
    htField = f.named(new HCText(pnlFilter), QStringLiteral("htField"));
    htField->setMinimumWidth(140);
    cmbBanpum = f.named(combo(pnlFilter, {"반품포함", "반품제외", "반품만"}), QStringLiteral("cmbBanpum"));
    // Index 1 is the statement box and index 0 the tax invoice box. currentFilter relies on these
    // numbers, which do not follow the order on the panel.
    cmbRecvPrn[1] =
        f.named(combo(pnlFilter, {"[명세표]", "미발행분", "발행분"}), QStringLiteral("cmbRecvPrn_1"));
    cmbRecvPrn[0] =
        f.named(combo(pnlFilter, {"[계산서]", "미발행분", "발행분"}), QStringLiteral("cmbRecvPrn_0"));
    cmbProdVat =
        f.named(combo(pnlFilter, {"[과/면세품]", "면세품만", "과세품만"}), QStringLiteral("cmbProdVat"));
    auto* lines = new QVBoxLayout(pnlFilter);
    lines->setContentsMargins(4, 3, 4, 3);
    lines->setSpacing(2);
    auto* line1 = new QHBoxLayout;
    row(line1, {cboChType, fbUser, label("거래처:", pnlFilter), fbCust, fbConst, label("상품:", pnlFilter),
                fbProd, label("상품분류:", pnlFilter), cmbPCls, label("상품위치:", pnlFilter), cmbLoadPlace});
    line1->addStretch();
    auto* line2 = new QHBoxLayout;
    row(line2, {label("거래처검색:", pnlFilter), cmbSearch[0], htField, label("자료구분:", pnlFilter),
                cmbBanpum, cmbRecvPrn[1], cmbRecvPrn[0], cmbProdVat});
    line2->addStretch();
    lines->addLayout(line1);
    lines->addLayout(line2);
    addPanel(pnlTop);
    addPanel(pnlFilter);
    setFindTarget(hmDate);
}

void FrmRPT_Deliver::buildOptions() {
    auto& f = frame();
    // The cast relies on pnlList having a QVBoxLayout; for another kind of layout it gives null,
    // and the insertWidget below needs it.
    auto* box = qobject_cast<QVBoxLayout*>(pnlList->layout());
    pnlOptions = panel(pnlList, QStringLiteral("pnlOptions"));
    chkAllSel = f.named(new QCheckBox(QStringLiteral("전체선택"), pnlOptions), QStringLiteral("chkAllSel"));
    SSPanel1 = panel(pnlOptions, QStringLiteral("SSPanel1"));
    auto* marks = new QHBoxLayout(SSPanel1);
    marks->setContentsMargins(2, 0, 2, 0);
    const char* captions[3] = {"전체", "발행전", "발행후"};
    // The shared parent SSPanel1 makes the three buttons exclude one another. Button 1 becomes
    // issued = 1 in currentFilter, button 2 becomes 2, and otherwise it is 0.
    for (int i = 0; i < 3; ++i) {
        opPrint[size_t(i)] = f.named(new QRadioButton(QString::fromUtf8(captions[i]), SSPanel1),
                                     QStringLiteral("opPrint_%1").arg(i));
        marks->addWidget(opPrint[size_t(i)]);
    }
    opPrint[0]->setChecked(true);
    // The item positions 0 to 3 are the sumType values that deliverStatement and deliverRows
    // switch on.
    cmb1SumType = f.named(combo(pnlOptions, {"상세내역", "업체별집계", "상품별집계", "업체/상품별집계"}),
                          QStringLiteral("cmb1SumType"));
    cmb1Sort = f.named(combo(pnlOptions, {"거래처명순", "처리시간순"}), QStringLiteral("cmb1Sort"));
    chkAmtZero =
        f.named(new QCheckBox(QStringLiteral("금액 0만 보기"), pnlOptions), QStringLiteral("chkAmtZero"));
    htBigo = f.named(new HCText(pnlOptions), QStringLiteral("htBigo"));
    htBigo->setMinimumWidth(120);
    // The positions are the deliveryKind values; the last one, 4, also finds lines whose kind is 0
    // or missing.
    cmbSearch[1] = f.named(combo(pnlOptions, {"전체", "택배", "직배송", "자체", "미지정"}),
                           QStringLiteral("cmbSearch_1"));
    auto* sortLabel = f.named(label("정렬순서:", pnlOptions), QStringLiteral("lblSort"));
    // The order counts for single lines alone, as deliverStatement reads f.sort just for sum type
    // 0. currentIndexChanged also comes when code sets the index, so the label follows then too.
    connect(cmb1SumType, &QComboBox::currentIndexChanged, sortLabel,
            [this, sortLabel] { sortLabel->setVisible(cmb1SumType->currentIndex() == 0); });
    auto* opts = new QHBoxLayout(pnlOptions);
    opts->setContentsMargins(4, 2, 4, 2);
    row(opts, {chkAllSel, SSPanel1, label("집계구분:", pnlOptions), cmb1SumType, sortLabel, cmb1Sort,
               chkAmtZero, label("비고:", pnlOptions), htBigo, label("배송:", pnlOptions), cmbSearch[1]});
    opts->addStretch();
    box->insertWidget(0, pnlOptions);
    // This is the base class's list under a second name, not another grid; spExcel below is a
    // separate one and starts hidden.
    sp1List = spList;
    spExcel = f.named(new SpreadGrid(pnlList), QStringLiteral("spExcel"));
    spExcel->hide();
}

void FrmRPT_Deliver::loadChoices() {
    const AppState& s = appState();
    fbUser->setText(QString());
    fbProd->setText(QString());
    fbCust->setText(QString());
    fbConst->setText(QStringLiteral("현장명"));
    cmbSearch[0]->setCurrentIndex(0);
    cmbSearch[1]->setCurrentIndex(0);
    cmbBanpum->setCurrentIndex(0);
    // the analysis window's third choice has no item here
    bool ok = false;
    const int ch = getSetting(QStringLiteral("Config_Form"), kChTypeKey, QStringLiteral("0")).toInt(&ok);
    // A saved 1 is kept. A saved 2 lies beyond the two items and a text that is no number clears
    // ok; both fall back to 0.
    cboChType->setCurrentIndex(ok && ch >= 0 && ch < cboChType->count() ? ch : 0);
    hmDate->ToDay();
    fillSmallClassCombo(cmbPCls, true, 0, false);
    fillLoadPlace(cmbLoadPlace);
    fillOfficeCombo(*hcmbBPlace, true);
    hcmbBPlace->FindCODE(QString::number(s.loginOffice), true);
    fillStorehouseCombo(*hcmbSHouse, true, -1);
    hcmbSHouse->setListIndex(0);
    // A user who is no administrator cannot pick another office, so the office selected above
    // stays in the filter.
    hcmbBPlace->setEnabled(s.isAdmin());
    // Item 0 is the entry for no particular storehouse, so the names start at 1. They reach
    // detailRow through rowOptions and turn a line's storehouse code into its name.
    for (int i = 1; i < hcmbSHouse->ListCount(); ++i)
        m_storehouseNames.insert(hcmbSHouse->ItemData(i), hcmbSHouse->List(i));
    for (QComboBox* c : {cmbRecvPrn[0], cmbRecvPrn[1], cmbProdVat}) c->setCurrentIndex(0);
}

// Starts a query just for a shown window that has finished loading, so handlers may call it
// without testing this themselves.
void FrmRPT_Deliver::requery() {
    if (isVisible() && !loading()) queryInPlace();
}

void FrmRPT_Deliver::connectFilters() {
    frame().addKey(QKeySequence(Qt::Key_F9), [this] { btnInvoice_Click(); });
    connect(btnInvoice, &QPushButton::clicked, this, [this] { btnInvoice_Click(); });
    // activated comes from a choice of the user and not from setCurrentIndex, so an index set by
    // code is neither saved nor queried.
    connect(cboChType, &QComboBox::activated, this, [this](int i) {
        if (!isVisible() || loading()) return;
        saveSetting(QStringLiteral("Config_Form"), kChTypeKey, QString::number(i));
        queryInPlace();
    });
    for (QComboBox* c : {cmbProdVat, cmbRecvPrn[0], cmbRecvPrn[1], cmbBanpum, cmbLoadPlace})
        connect(c, &QComboBox::activated, this, [this] { requery(); });
    connect(cmbPCls, &HCCombo::click, this, [this] { requery(); });
    connect(hcmbSHouse, &HCCombo::click, this, [this] { requery(); });
    // The mode is passed as a function because InitForm sets it after the constructor; a value
    // taken here would stay at what it was before.
    connectOfficeAndCustomer(*this, hcmbBPlace, fbCust, fbConst, [this] { return m_busiMode; });
    connect(chkAmtZero, &QCheckBox::clicked, this, [this] { queryInPlace(); });
    for (QRadioButton* b : opPrint)
        connect(b, &QRadioButton::clicked, this, [this] {
            // On a summed list a click starts no query of its own, but currentFilter reads the
            // buttons for any sum type, so the choice counts in the next query.
            if (cmb1SumType->currentIndex() == 0) queryInPlace();
        });
    connect(chkAllSel, &QCheckBox::clicked, this, [this] { chkAllSel_Click(); });
    connect(cmb1SumType, &QComboBox::currentIndexChanged, this, [this] { cmb1SumType_Click(); });
    connect(cmb1Sort, &QComboBox::activated, this, [this](int i) {
        if (!isVisible() || loading()) return;
        saveSetting(QStringLiteral("Config_Form"), QStringLiteral("일자별매출_정렬"), QString::number(i));
        queryInPlace();
    });
    connect(sp1List, &SpreadGrid::cellClicked, this, [this](int c, int r) {
        // Rows are counted from 1, so a click on row 0 ticks nothing.
        if (c == deliver::Tick && r > 0) toggleTick(r);
    });
    connect(sp1List, &SpreadGrid::dblClick, this, [this](int, int r) {
        if (r <= 0) return;
        const SpreadGrid& g = *sp1List;
        // Rows summed by product have a blank customer code and so open no slip. Those summed by
        // customer pass this test, but groupRow gives them no RowKey, so their last argument is
        // empty.
        if (g.getText(deliver::CCode, r).trimmed().isEmpty()) return;
        windowRegistry().open(QStringLiteral("OpenSlip"),
                              {g.getText(deliver::CCode, r), m_busiMode, g.getText(deliver::Date, r),
                               g.getText(deliver::Customer, r), g.getText(deliver::RowKey, r)});
    });
}

void FrmRPT_Deliver::InitForm(int busiMode) {
    m_busiMode = busiMode;
    fbCust->setFilterVal(QString::number(busiMode));
    // Without construction sites the customer box takes over the width of the hidden site box: 200
    // and 100 make 300.
    if (!appState().options.useConstructionSites()) {
        fbConst->hide();
        fbCust->setMinimumWidth(fbCust->minimumWidth() + fbConst->minimumWidth());
        fbCust->setCodeShow(true);
    }
}

DeliverFilter FrmRPT_Deliver::currentFilter() const {
    const AppState& s = appState();
    DeliverFilter d;
    SalesFilter& f = d.lines;
    f.from = hmDate->Text1();
    f.to = hmDate->Text2();
    f.taxInvoice = cmbRecvPrn[0]->currentIndex();
    f.statement = cmbRecvPrn[1]->currentIndex();
    f.office = hcmbBPlace->Text2().toInt();
    // Index 0 stands for no particular storehouse and is passed as 0 without reading the item's
    // own code.
    f.storehouse = hcmbSHouse->ListIndex() > 0 ? hcmbSHouse->Text2().toInt() : 0;
    f.customer = fbCust->code();
    // isVisibleTo asks whether the box would show along with the window, so a window not shown yet
    // keeps its site. What drops the site is the hide() in InitForm.
    if (fbConst->isVisibleTo(this)) f.site = fbConst->code().toInt();
    f.customers = fbCust->multiCodes();
    f.personColumn = cboChType->currentIndex();
    f.person = fbUser->code();
    f.product = fbProd->code();
    // A typed product text is used as a pattern just when no product code was picked; otherwise
    // the code decides.
    if (f.product.isEmpty()) f.productPattern = fbProd->text();
    f.loadPlace = cmbLoadPlace->currentText().trimmed();
    f.classPath = cmbPCls->Text2();
    f.productTax = cmbProdVat->currentIndex();
    f.returns = cmbBanpum->currentIndex();
    f.userCode = s.loginUserCode;
    f.businessType = s.options.businessType();
    f.currentOffice = s.loginOffice;
    // A combo without a selection has index -1, which the bound turns into 0, DeliverSearch::All;
    // the upper bound 5 is Memo.
    d.searchField = DeliverSearch(qBound(0, cmbSearch[0]->currentIndex(), 5));
    d.searchText = htField->text();
    d.deliveryKind = cmbSearch[1]->currentIndex();
    d.issued = opPrint[1]->isChecked() ? 1 : opPrint[2]->isChecked() ? 2 : 0;
    d.zeroOnly = chkAmtZero->isChecked();
    d.memo = htBigo->text();
    d.sumType = cmb1SumType->currentIndex();
    d.sort = cmb1Sort->currentIndex();
    return d;
}

DeliverRowOptions FrmRPT_Deliver::rowOptions() const {
    DeliverRowOptions o;
    // dayRowOptions fills the by-date part, so its result is assigned to the base part of o;
    // sumType belongs to the derived type and is set afterwards.
    static_cast<DayRowOptions&>(o) =
        dayRowOptions(appState().options, cmbBanpum->currentIndex(), fbCust->text(), m_storehouseNames);
    o.sumType = cmb1SumType->currentIndex();
    return o;
}

void FrmRPT_Deliver::runQuery() { Refresh_1Sheet(currentFilter()); }

// Leaving returns out adds a note to the window title, while showing returns alone replaces the
// title altogether.
QString FrmRPT_Deliver::printTitle() const {
    switch (cmbBanpum->currentIndex()) {
        case 1:
            return windowTitle() + QStringLiteral(" (반품제외)");
        case 2:
            return QStringLiteral("반품 내역서");
        default:
            return windowTitle();
    }
}

// The period is always printed; person and storehouse appear when chosen. Dates A and B with
// storehouse C give "( 기간: A ~ B, 창고: C )".
QString FrmRPT_Deliver::printCentre() const {
    QString c = QStringLiteral("( 기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2();
    if (!fbUser->text().isEmpty()) c += QStringLiteral(", 담당자: ") + fbUser->text();
    if (hcmbSHouse->ListIndex() > 0) c += QStringLiteral(", 창고: ") + hcmbSHouse->Text();
    return c + QStringLiteral(" )");
}

void FrmRPT_Deliver::printList() { printGrid(printCentre(), 2, 0.4, 0.3, 0.5, 0.5, printTitle()); }
