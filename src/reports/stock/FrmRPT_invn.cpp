/*
 * Puts the daily stock report's window together, turns its choices into an InvnFilter and leads
 * from a grid row to a stock adjustment. Construction creates the widgets first, then shapes the
 * grid, then loads the choices, each step relying on the one before. currentFilter is the path by
 * which the widgets' state reaches the query, and fast view decides which columns and buttons are
 * available. A double-click or the edit button hands the row's product, storehouse and cost to a
 * modal form, which receives this window as its opener and can report a saved adjustment back
 * through SyncUpdateInvnEdit.
 */
#include "reports/stock/FrmRPT_invn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/CodeCombos.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ProductCombos.h"
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "grid/SpreadGrid.h"
#include "reports/stock/StockOfficeRight.h"
#include "services/Authority.h"
#include "services/Lookups.h"

namespace {
const QString kName = QStringLiteral("FrmRPT_invn");
const QString kNoteKey = QStringLiteral("재고조회 상품수정설명");

// The parent owns the frame, as with label() below, so neither helper's result needs deleting by
// the caller.
QFrame* panel(QWidget* parent, const QString& name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}
QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }
}  // namespace

QString invnEditNeedsPerCostText() {
    return QStringLiteral(
        "재고 수정은 [단가별]로 조회한 경우만 가능합니다.\r\n[단가별]체크박스를 선택 후 처리하세요.");
}
QString invnEditChooseRowText() { return QStringLiteral("먼저 수정할 상품을 재고 목록에서 선택하세요."); }
QString invnEditOtherOfficeText() {
    return QStringLiteral(
        "재고조정은 로그인한 사업장에 저장됩니다.\r\n"
        "재고 수정은 [사업장]을 로그인한 사업장이나 [전체 사업장]으로 선택하여 조회한 경우만 가능합니다.");
}

FrmRPT_invn::FrmRPT_invn(QWidget* parent)
    : ReportFrame({{kName, QStringLiteral("일별 재고현황"), QString(), QString()}, 15300, 9195}, parent) {
    buildPanels();
    // Has to run before loadChoices: applyFastView, called from there, shows or hides Cost and
    // Amount, which are columns that InitSheet defines.
    InitSheet();
    loadChoices();
    finishLoading();
}

FrmRPT_invn::~FrmRPT_invn() = default;

void FrmRPT_invn::buildPanels() {
    auto& f = frame();
    pnlTop2 = panel(this, QStringLiteral("pnlTop2"));
    hmDate = f.named(new HCTerm(pnlTop2), QStringLiteral("hmDate"));
    hcmbBPlace = f.named(new HCCombo(pnlTop2), QStringLiteral("hcmbBPlace"));
    hcmbSHouse = f.named(new HCCombo(pnlTop2), QStringLiteral("hcmbSHouse"));
    cmbGaDe = f.named(new QComboBox(pnlTop2), QStringLiteral("cmbGaDe"));
    cmbGaDe->addItems({QStringLiteral("가대"), QStringLiteral("가출")});
    // Index -1 means that no choice applies. It stays so unless loadChoices finds provisional
    // sales in use, and currentFilter then turns the -1 into 0.
    cmbGaDe->setCurrentIndex(-1);
    cmbGaDe->hide();
    auto* row2 = new QHBoxLayout(pnlTop2);
    row2->setContentsMargins(4, 3, 4, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{label(QStringLiteral("기간:"), pnlTop2), hmDate,
                                                      label(QStringLiteral("사업장:"), pnlTop2), hcmbBPlace,
                                                      hcmbSHouse, cmbGaDe})
        row2->addWidget(w);
    // Keeps the layout from squeezing the period below the width it asks for when the window gets
    // narrow.
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    hcmbBPlace->setMinimumWidth(150);
    hcmbSHouse->setMinimumWidth(130);
    row2->addStretch();
    // btnQuery and btnPrint come from the base class. Adding them to this layout makes pnlTop2
    // their parent, so they move and hide with that panel.
    row2->addWidget(btnQuery);
    row2->addWidget(btnPrint);

    pnlTop = panel(this, QStringLiteral("pnlTop"));
    // Gives each box pnlTop as parent and registers it with the frame under its name. pnlTop must
    // already be set when the lambda is called.
    auto check = [&](const QString& caption, const QString& name) {
        return f.named(new QCheckBox(caption, pnlTop), name);
    };
    chkPrice = check(QStringLiteral("단가별(&P)"), QStringLiteral("chkPrice"));
    chkViewZero = check(QStringLiteral("재고 0 포함(&Z)"), QStringLiteral("chkViewZero"));
    chkViewNoP = check(QStringLiteral("비재고 상품 포함(&B)"), QStringLiteral("chkViewNoP"));
    chkHidePD = check(QStringLiteral("비관리(숨긴) 상품 포함"), QStringLiteral("chkHidePD"));
    chkIOOnly = check(QStringLiteral("기간내 입/출 품목만 조회"), QStringLiteral("chkIOOnly"));
    chkFastView = check(QStringLiteral("빠른조회(재고금액 생략)"), QStringLiteral("chkFastView"));
    chkNoBuyVat = check(QStringLiteral("매입전표자료(원가)의 부가세 제외"), QStringLiteral("chkNoBuyVat"));
    btnEditQnt = commandButton(QStringLiteral("재고 수정    "), QStringLiteral("btnEditQnt"), pnlTop);
    btnEditList = commandButton(QStringLiteral("수정 내역    "), QStringLiteral("btnEditList"), pnlTop);
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    top->setSpacing(2);
    auto* line1 = new QHBoxLayout;
    auto* line2 = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkPrice, chkViewZero, chkViewNoP, chkHidePD})
        line1->addWidget(w);
    line1->addStretch();
    line1->addWidget(btnEditQnt);
    line1->addWidget(btnEditList);
    for (QWidget* w : std::initializer_list<QWidget*>{chkIOOnly, chkFastView, chkNoBuyVat})
        line2->addWidget(w);
    line2->addStretch();
    line2->addWidget(btnExcel);
    line2->addWidget(btnClose);
    // line1 and line2 were created without a parent. addLayout hands them to top, which also makes
    // pnlTop the parent of btnExcel and btnClose from the base class.
    top->addLayout(line1);
    top->addLayout(line2);

    pnlBottom = panel(this, QStringLiteral("pnlBottom"));
    cmbLoadPlace = f.named(new QComboBox(pnlBottom), QStringLiteral("cmbLoadPlace"));
    // Must come before the lineEdit() call below, because a combo box that is not editable has no
    // line edit and returns null.
    cmbLoadPlace->setEditable(true);
    cmbLoadPlace->setMinimumWidth(110);
    // The filter goes on the combo and on its line edit, since with an editable combo the key and
    // focus events arrive at the inner edit.
    cmbLoadPlace->installEventFilter(this);
    cmbLoadPlace->lineEdit()->installEventFilter(this);
    fbProd = f.named(new ucFindBox(pnlBottom), QStringLiteral("fbProd"));
    fbProd->setFindType(1);
    fbProd->setMinimumWidth(240);
    cmbPCls = f.named(new HCCombo(pnlBottom), QStringLiteral("cmbPCls"));
    cmbPCls->setMinimumWidth(200);
    cboPType = f.named(new QComboBox(pnlBottom), QStringLiteral("cboPType"));
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(4, 3, 4, 3);
    for (QWidget* w :
         std::initializer_list<QWidget*>{label(QStringLiteral("위치:"), pnlBottom), cmbLoadPlace,
                                         label(QStringLiteral("상  품:"), pnlBottom), fbProd,
                                         label(QStringLiteral("상품분류:"), pnlBottom), cboPType, cmbPCls})
        bottom->addWidget(w);
    bottom->addStretch();

    addPanel(pnlTop);
    addPanel(pnlBottom);
    addPanel(pnlTop2);
    setFindTarget(fbProd->txtName());

    connect(btnEditQnt, &QPushButton::clicked, this, &FrmRPT_invn::btnEditQnt_Click);
    connect(btnEditList, &QPushButton::clicked, this, &FrmRPT_invn::btnEditList_Click);
    connect(spList, &SpreadGrid::dblClick, this, &FrmRPT_invn::onDoubleClick);
    emptiesOnChange(cmbPCls);
    emptiesOnChange(hcmbBPlace);
    emptiesOnChange(hcmbSHouse);
    emptiesOnFind(fbProd);
}

void FrmRPT_invn::loadChoices() {
    const ProgramOptions& o = appState().options;
    if (o.useProvisionalSales()) {
        cmbGaDe->setCurrentIndex(0);
        cmbGaDe->show();
    }
    fillSmallClassCombo(cmbPCls, true, 0, false);
    fillOfficeCombo(*hcmbBPlace, true);
    fillLoadPlace(cmbLoadPlace);
    // Works on the office list, so it follows fillOfficeCombo, which puts the entries in.
    applyOtherOfficeStockRight(*hcmbBPlace);
    fillStorehouseCombo(*hcmbSHouse, true, -1);
    fbProd->setText(QString());
    hmDate->ToDay();
    const bool hide = o.hideBuyPrice();
    bindOption(chkPrice, QStringLiteral("재고현황_단가별보기"), false);
    bindOption(chkViewZero, QStringLiteral("재고현황_재고0보기"), true);
    bindOption(chkViewNoP, QStringLiteral("재고현황_비재고포함"), false);
    bindOption(chkHidePD, QStringLiteral("재고현황_숨긴상품"), false);
    bindOption(chkIOOnly, QStringLiteral("재고현황_입출품목만"), false);
    bindOption(chkNoBuyVat, QStringLiteral("재고현황_매입부가세제외"), true);
    if (hide) {
        // the quantity-only build always, the stored fast-view value not read
        connect(chkFastView, &QCheckBox::toggled, this, [this](bool on) { applyFastView(on); });
        // Toggling the box already runs the handler connected above. The direct call after it
        // makes the state hold even if the box was on before and no signal came.
        chkFastView->setChecked(true);
        applyFastView(true);
        // With buy prices hidden the user cannot leave fast view, so applyFastView(false) is not
        // reached from this box.
        chkFastView->setEnabled(false);
    } else {
        bindOption(chkFastView, QStringLiteral("재고현황_빠른조회"), false,
                   [this](bool on) { applyFastView(on); });
    }
    cboPType->hide();
}

// Fast view leaves out the stock values, so the cost columns go and the controls that depend on
// cost are disabled. The boxes keep their check marks while disabled.
void FrmRPT_invn::applyFastView(bool on) {
    // Without this test, turning fast view off would bring back the Cost and Amount columns that
    // InitSheet hid because of the buy price option.
    if (!appState().options.hideBuyPrice()) {
        spList->setColHidden(int(Col::Cost), on);
        spList->setColHidden(int(Col::Amount), on);
    }
    chkPrice->setEnabled(!on);
    btnEditQnt->setEnabled(!on);
    chkNoBuyVat->setEnabled(!on);
}

// Reads the widgets afresh at each call and changes nothing. The build part says which stock is
// computed, the show part which of the computed lines appear and how.
InvnFilter FrmRPT_invn::currentFilter() const {
    const AppState& a = appState();
    const ProgramOptions& o = a.options;
    InvnFilter f;
    StockFilter& b = f.build;
    b.start = hmDate->Text1();
    b.end = hmDate->Text2();
    // Text that is empty or not a number becomes 0, which btnEditQnt_Click treats as all offices.
    b.office = hcmbBPlace->Text2().toInt();
    b.storehouse = hcmbSHouse->Text2().toInt();
    b.pcode = fbProd->code();
    // The typed text counts only when the find box holds no product code, so a chosen product is
    // matched by its code and not also by its name.
    if (b.pcode.isEmpty()) b.namePattern = fbProd->text();
    b.classPath = cmbPCls->Text2();
    b.includeHidden = chkHidePD->isChecked();
    b.noBuyVat = chkNoBuyVat->isChecked();
    b.provisionalInUse = o.useProvisionalSales();
    b.provisionalChoice = qMax(0, cmbGaDe->currentIndex());
    b.userOffice = a.loginOffice;
    InvnShow& s = f.show;
    s.perCost = chkPrice->isChecked();
    s.viewZero = chkViewZero->isChecked();
    s.viewNoStock = chkViewNoP->isChecked();
    s.ioOnly = chkIOOnly->isChecked();
    s.loadPlace = cmbLoadPlace->currentText().trimmed();
    // Only a user who is not an administrator, logged in at office 1 under business type 8, gets
    // chargeUser filled. In other cases it keeps its default.
    if (!a.isAdmin() && o.businessType() == 8 && a.loginOffice == 1) s.chargeUser = a.loginUserCode;
    s.hideBuyPrice = o.hideBuyPrice();
    s.useBoxes = o.useBoxes() == 1;
    s.oneLineSubtotal = o.showOneLineSubtotal() == 1;
    // The option is tested as well as the box, so the quantity-only build is chosen for hidden buy
    // prices whatever the box shows.
    f.fastView = chkFastView->isChecked() || o.hideBuyPrice();
    return f;
}

// The heading is put together from the controls as they stand at the moment of printing.
void FrmRPT_invn::printList() {
    printGrid(QStringLiteral("( 검색기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2() +
                  QStringLiteral(", 사업장: ") + hcmbBPlace->Text() + QStringLiteral(", 창고: ") +
                  hcmbSHouse->Text() + QStringLiteral(" )"),
              2, 0.5, 0.5, 0.5, 0.5);
}

void FrmRPT_invn::closing() {
    for (const char* t : {"invnlist", "tmp_product", "tmp_shouse"}) clearTable(QLatin1String(t));
}

bool FrmRPT_invn::eventFilter(QObject* o, QEvent* e) {
    if (o == cmbLoadPlace || o == cmbLoadPlace->lineEdit()) {
        // Selecting the text is queued because the mouse press that brought the focus is handled
        // after this event and would clear a selection made right here.
        if (e->type() == QEvent::FocusIn && o == cmbLoadPlace->lineEdit())
            QMetaObject::invokeMethod(cmbLoadPlace->lineEdit(), &QLineEdit::selectAll, Qt::QueuedConnection);
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                // Enter moves on to the next field like Tab. Returning true consumes the key, so
                // neither the edit nor the combo acts on it as well.
                focusNextChild();
                return true;
            }
        }
    }
    return ReportFrame::eventFilter(o, e);
}

// Row 0 and below are headings and are ignored. Columns 1 to 7, up to Norm, describe the product
// and open its card; from Picture (8) on, the double-click starts an adjustment, which works on
// the grid's active row and not on the row given here.
void FrmRPT_invn::onDoubleClick(int col, int row) {
    if (row < 1) return;
    if (col <= int(Col::Norm))
        openProductCard(SelectedProductCode(row), kNoteKey, QStringLiteral("현화면(재고현황)"));
    else
        btnEditQnt_Click();
}

// Reads the Code column, which holds the code even when InitSheet has hidden it. Subtotal rows are
// not filtered out here; the caller has to do that.
QString FrmRPT_invn::SelectedProductCode(int row) const {
    if (spList->maxRows() == 0) return QString();
    return spList->getText(int(Col::Code), row);
}

// Checks run from the cheapest to the row itself: button state, per-cost display, office,
// authority, then the chosen row. Per-cost display is required because the adjustment is made for
// one cost, and a row that sums several costs has none to offer.
void FrmRPT_invn::btnEditQnt_Click() {
    // in fast view (and so with HideBuyPrice) the button is off, and so is its double-click
    if (!btnEditQnt->isEnabled()) return;
    if (!chkPrice->isChecked()) {
        msgInfo(invnEditNeedsPerCostText());
        if (chkPrice->isEnabled()) chkPrice->setFocus();
        return;
    }
    // With login office 3, a choice of 0 (all offices) or 3 goes on, while 2 ends with the
    // message, since the adjustment is saved under the login office.
    const int office = hcmbBPlace->Text2().toInt();
    if (office != 0 && office != appState().loginOffice) {
        msgInfo(invnEditOtherOfficeText());
        return;
    }
    if (!passAuthority(QStringLiteral("FrmSlip_invn"), QStringLiteral("재고조정(수정)"))) return;
    const int row = spList->activeRow();
    const QString code = SelectedProductCode(row);
    // The tag is the one fillRows puts on subtotal rows. The total row has no tag, so for it the
    // blank code is the remaining test.
    if (spList->maxRows() == 0 || spList->cellTag(0, row) == QLatin1String("subtot") ||
        code.trimmed().isEmpty()) {
        msgInfo(invnEditChooseRowText());
        return;
    }
    const int scode = int(spList->getNumber(int(Col::SCode), row));
    double cost = spList->getNumber(int(Col::Cost), row);
    // A row without a cost gets the price that getProdPrices returns for the product. If the
    // database fails, 0 is kept and the form still opens, so the user can enter the price there.
    if (cost == 0) {
        double sale = 0, base = 0;
        try {
            cost = getProdPrices(code, 0, sale, base, -1);
        } catch (const DbError&) {
            cost = 0;
        }
    }
    // The unique_ptr owns the form, so it is also destroyed when the cast fails and the method
    // returns early.
    std::unique_ptr<QWidget> w(windowRegistry().create(QStringLiteral("FrmSlip_invn")));
    auto* form = dynamic_cast<StockAdjustForm*>(w.get());
    if (!form) return;
    form->SetFormMode(1, this, code);
    form->presetStorehouseAndPrice(scode, cost);
    placeFormNearControl(w.get(), pnlTop, 2, 3);
    showModalOver(w.get(), this);
    // Destroys the form before the focus goes back to the grid, rather than at the end of the
    // method.
    w.reset();
    spList->setFocus();
}

void FrmRPT_invn::btnEditList_Click() {
    const QString name = QStringLiteral("FrmRPT_invnedit");
    if (!passAuthority(name, QStringLiteral("재고조정(수정) 내역"))) return;
    // Looks for an open history window in the same MDI area and brings it forward instead of
    // opening a second one. If this window is not inside an MDI area, the search is skipped and a
    // new one is created.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) {
        for (QMdiSubWindow* s : sub->mdiArea()->subWindowList())
            if (s->widget() && s->widget()->objectName().compare(name, Qt::CaseInsensitive) == 0) {
                formFocus(s->widget());
                return;
            }
    }
    if (QWidget* list = windowRegistry().create(name)) openBeside(list, this);
}
