/*
 * Builds the estimate window, loads its settings and shows stored or empty estimates. Showing one
 * goes through DispData: DispMaster clears the head and fills it from the store, then DispDetail
 * loads the lines by the code that DispMaster left in lblCode. That label is shared state: code()
 * reads it, and updateState derives the window's state and the usable buttons from it, the
 * customer and the row count. While DispData works, m_bDisplaying keeps the recalculated grid
 * total from replacing the stored amount.
 */
#include "estimates/FrmSlip_esti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/AmountWords.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/FieldRows.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "estimates/EstimateGrid.h"
#include "estimates/EstimateLayout.h"
#include "estimates/EstimateSettings.h"
#include "estimates/EstimateStore.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadLayout.h"
#include "grid/SpreadMenu.h"
#include "grid/SpreadTotals.h"
#include "services/Options.h"

namespace {
// The design size: 13245 by 9195 twips.
constexpr int kWidth = 883, kHeight = 613;
}  // namespace

// The order is fixed: layout and connections use widget pointers that stay null until
// buildControls has run. formLoad comes last, so the change signal of htField[4] is already
// connected and the amount in words follows the first amount set.
FrmSlip_esti::FrmSlip_esti(QWidget* parent)
    : FormWindow(FormSpec{QStringLiteral("FrmSlip_esti"), QStringLiteral("견적서"), {}, {}}, parent) {
    buildControls();
    buildLayout();
    connectControls();
    formLoad();
}

FrmSlip_esti::~FrmSlip_esti() = default;

// An empty result means that nothing is stored yet. insertLines, deleteLine and onGrandTotal
// decide by it between creating an estimate, writing to one and writing nothing.
QString FrmSlip_esti::code() const { return lblCode->text().trimmed(); }

void FrmSlip_esti::buildControls() {
    auto& f = frame();
    lblCode = f.named(new QLabel(this), QStringLiteral("lblCode"));
    lblCode->setFrameShape(QFrame::Panel);
    lblCode->setFrameShadow(QFrame::Sunken);
    lblCode->setMinimumWidth(100);
    fbCust = f.named(new ucFindBox(this), QStringLiteral("fbCust"));
    fbCust->setCodeShow(false);
    fbCust->setBAddNew(true);
    fbConst = f.named(new ucFindBox(this), QStringLiteral("fbConst"));
    fbConst->setFindType(6);
    fbConst->setBAddNew(true);
    fbConst->setCodeShow(false);
    for (int i = 0; i < 2; ++i) {
        hdField[i] = f.named(new HCDate(this), QStringLiteral("hdField(%1)").arg(i));
        pnlInfo[i] = f.named(new QLabel(this), QStringLiteral("pnlInfo(%1)").arg(i));
        pnlInfo[i]->setFrameShape(QFrame::Panel);
        pnlInfo[i]->setFrameShadow(QFrame::Sunken);
        pnlInfo[i]->setMinimumWidth(110);
    }
    // Length limits for the first four text fields only. htField[4] is the amount and takes no
    // limit here.
    const int textBytes[4] = {100, 50, 50, 100};
    for (int i = 0; i < 5; ++i) {
        htField[i] = f.named(new HCText(this), QStringLiteral("htField(%1)").arg(i));
        if (i < 4) htField[i]->setMaxLength(textBytes[i]);
    }
    htField[4]->setAcceptType(1);
    htField[4]->setShowSeparate(true);
    // These colour numbers carry red in the lowest byte, so 0x0000FF is red and not the blue it
    // would be in RGB order.
    htField[4]->setForeColor(0x0000FF);  // red on grey
    htField[4]->setBackColor(0xE0E0E0);
    for (int i = 0; i < 2; ++i) {
        cboField[i] = f.named(new QComboBox(this), QStringLiteral("cboField(%1)").arg(i));
        cboField[i]->setEditable(true);
        // Text typed into these editable boxes is kept as the field's value but not added to the
        // list of choices.
        cboField[i]->setInsertPolicy(QComboBox::NoInsert);
        cboField[i]->installEventFilter(this);
    }
    const char* vat[3] = {"부가세 포함", "부가세 별도", "면세"};
    for (int i = 0; i < 3; ++i) {
        OptVat[i] =
            f.named(new QRadioButton(QString::fromUtf8(vat[i]), this), QStringLiteral("OptVat(%1)").arg(i));
        OptVat[i]->installEventFilter(this);
    }
    txtBigo = f.named(new QPlainTextEdit(this), QStringLiteral("txtBigo"));
    txtBigo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the remark.
    txtBigo->setTabChangesFocus(true);
    txtBigo->installEventFilter(this);
    fbUser = f.named(new ucFindBox(this), QStringLiteral("fbUser"));
    fbUser->setFindType(2);
    fbUser->setCodeShow(false);
    // These two are never meant to be seen: DispCustData puts the customer's price level into the
    // tag of txtInput2 and the discount rate into txtInput5, and priceRow reads both when a
    // product is priced.
    txtInput2 = f.named(new QLineEdit(this), QStringLiteral("txtInput(2)"));
    txtInput5 = f.named(new QLineEdit(this), QStringLiteral("txtInput(5)"));
    txtInput2->hide();
    txtInput5->hide();
    lblHanKum = f.named(new QLabel(this), QStringLiteral("lblHanKum"));
    pnlHighLight = f.named(new QFrame(this), QStringLiteral("pnlHighLight"));
    pnlHighLight->setFrameShape(QFrame::Box);
    pnlHighLight->setStyleSheet(QStringLiteral("QFrame#pnlHighLight { background: rgb(255, 255, 192); }"));
    pnlHighLight->installEventFilter(this);
    // The check box is a child of the tip panel, so it disappears together with the panel.
    chkHideHighLight =
        f.named(new QCheckBox(QStringLiteral("숨김"), pnlHighLight), QStringLiteral("chkHideHighLight"));
    chkMTot = f.named(new QCheckBox(QStringLiteral("수동입력"), this), QStringLiteral("chkMTot"));
    chkCustEditToNew = f.named(new QCheckBox(QStringLiteral("거래처 변경시 새 견적서로 등록"), this),
                               QStringLiteral("chkCustEditToNew"));
    chkVatHide =
        f.named(new QCheckBox(QStringLiteral("부가세 사용안함"), this), QStringLiteral("chkVatHide"));
    cmdDefBigo = commandButton(QStringLiteral("기본비고"), QStringLiteral("cmdDefBigo"), this);
    btnFind = commandButton(QStringLiteral("검색 F3"), QStringLiteral("btnFind"), this);
    btnRecCopy = commandButton(QStringLiteral("복사^F2"), QStringLiteral("btnRecCopy"), this);
    btnMoveSale[0] = commandButton(QStringLiteral("매출로 넘김"), QStringLiteral("btnMoveSale(0)"), this);
    btnMoveSale[1] = commandButton(QStringLiteral("주문 넘김"), QStringLiteral("btnMoveSale(1)"), this);
    btnNew = commandButton(QStringLiteral("새 견적서(&N)"), QStringLiteral("btnNew"), this);
    btnRecDel = commandButton(QStringLiteral("전체삭제"), QStringLiteral("btnRecDel"), this);
    btnDelRow = commandButton(QStringLiteral("한줄삭제"), QStringLiteral("btnDelRow"), this);
    btnExcel = commandButton(QStringLiteral("엑셀 F8"), QStringLiteral("btnExcel"), this);
    btnPrint = commandButton(QStringLiteral("인쇄 F7"), QStringLiteral("btnPrint"), this);
    btnPrnSale = commandButton(QStringLiteral("납품서(&P)"), QStringLiteral("btnPrnSale"), this);
    btnPrnterSetup = commandButton(QStringLiteral("인쇄설정"), QStringLiteral("btnPrnterSetup"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
    spList = f.named(new SpreadGrid(this), QStringLiteral("spList"));
}

// Puts the head fields and the remark side by side at the top, the options, the commands and the
// tip below them, and the grid at the bottom.
void FrmSlip_esti::buildLayout() {
    auto* tip = new QLabel(QStringLiteral("거래처를 먼저 입력후 엔터를 치세요."), pnlHighLight);
    tip->installEventFilter(this);
    pnlHighLight->setLayout(hbox({tip, stretch, chkHideHighLight}));
    FieldRows rows(this, 70);
    rows.row({{QStringLiteral("견적번호"), {lblCode}},
              {QStringLiteral("*거래처명"), {fbCust, fbConst}},
              {QStringLiteral("전    화"), {pnlInfo[0]}}})
        .row({{QStringLiteral("견적일자"), {hdField[0]}},
              {QStringLiteral("담 당 자"), {fbUser}},
              {QStringLiteral("팩    스"), {pnlInfo[1]}}})
        .row({{QStringLiteral("납품예정일"), {hdField[1]}}, {QStringLiteral("견적내용"), {htField[3]}, 2}})
        .row({{QStringLiteral("결제조건"), {cboField[0]}},
              {QStringLiteral("참    조"), {htField[0]}},
              {QStringLiteral("유효기간"), {cboField[1]}}})
        .row({{QStringLiteral("기타사항1"), {htField[1]}},
              {QStringLiteral("기타사항2"), {htField[2]}},
              {QStringLiteral("견적금액"), {htField[4]}}});
    auto* remark =
        vbox({hbox({new QLabel(QStringLiteral("비    고"), this), stretch, cmdDefBigo}), txtBigo}, 2);
    auto* options = hbox({OptVat[0], OptVat[1], OptVat[2], LayoutItem::gap(12), chkVatHide,
                          LayoutItem::gap(12), chkCustEditToNew, LayoutItem::gap(12), chkMTot, stretch});
    // two rows of commands, so that each caption is read whole at the design size
    auto* buttons =
        hbox({btnFind, btnRecCopy, btnMoveSale[0], btnMoveSale[1], stretch, btnNew, btnRecDel, btnDelRow});
    // the amount in words between the printing and the closing commands: room for the widest
    auto* output = hbox(
        {btnPrint, btnPrnSale, btnPrnterSetup, stretch, lblHanKum, LayoutItem::gap(12), btnExcel, btnClose});
    QVBoxLayout* main =
        vbox({hbox({rows.layout(), remark}), options, buttons, output, pnlHighLight, spList}, 4);
    main->setStretchFactor(spList, 1);  // the head keeps its height, the grid takes the rest
    setLayout(main);
    txtBigo->setMinimumWidth(170);
    htField[4]->setMinimumWidth(110);
    // head controls keep one line's height; the wide ones share the width
    QList<QWidget*> head{lblCode, fbCust, fbConst, fbUser, pnlInfo[0], pnlInfo[1], cboField[0], cboField[1]};
    for (int i = 0; i < 2; ++i) head << hdField[i];
    for (int i = 0; i < 5; ++i) head << htField[i];
    // Only the vertical policy becomes Fixed; each control keeps its own horizontal policy, so the
    // head can still widen with the window.
    for (QWidget* c : head) c->setSizePolicy(c->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    for (QWidget* c : {static_cast<QWidget*>(fbCust), static_cast<QWidget*>(fbUser),
                       static_cast<QWidget*>(htField[0]), static_cast<QWidget*>(htField[2])})
        c->setMinimumWidth(130);
    // 883 by 613 pixels is the design size at 15 twips a pixel: 13245 / 15 = 883 and 9195 / 15 =
    // 613.
    resize(kWidth, kHeight);
}

// Reads options and settings into members and controls, designs the grid and ends with
// newEstimate. A missing office row or a database error there only brings a message; loading goes
// on.
void FrmSlip_esti::formLoad() {
    m_bDisplaying = false;
    fbCust->setFilterVal(QStringLiteral("1"));
    m_lAllowTStop =
        int(optconv::toDouble(getOption(QStringLiteral("기능제한_거래중지"), QStringLiteral("0"))));
    {
        // With signals blocked no slot hears of this change, so the enabled state of the amount
        // field is set by hand right after it. ClearEstimate does the same.
        const QSignalBlocker block(chkMTot);
        chkMTot->setChecked(estimateManualTotalDefault());
    }
    htField[4]->setEnabled(chkMTot->isChecked());
    chkCustEditToNew->setChecked(getSetting(QStringLiteral("Config"), QStringLiteral("ESTI_CUSTEDIT_TONEW"),
                                            QStringLiteral("1")) == QLatin1String("1"));
    fbUser->setText(QString());
    // endEdit asks before it takes a quantity above this limit; a value of 0 or less switches the
    // question off.
    m_qtyLimit = optconv::toDouble(getOption(QStringLiteral("전표수량한도"), QStringLiteral("999999")));
    try {
        if (mainDb()
                .query(QStringLiteral("SELECT code FROM office WHERE code = ?"), {appState().loginOffice})
                .rowCount() == 0)
            msgInfo(QStringLiteral("공급자정보를 구할수 없습니다."));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("Form_Load"), QStringLiteral("Form FrmSlip_esti"));
    }
    // Adding items to an empty combo box selects the first one. newEstimate at the end of this
    // method undoes that, as ClearEstimate sets the index to -1 and empties the text.
    cboField[0]->addItems(
        {QStringLiteral("현금"), QStringLiteral("어음"), QStringLiteral("1.계약금:  2.중도금:  3.잔금: ")});
    cboField[1]->addItems({QStringLiteral("1개월"), QStringLiteral("2개월"), QStringLiteral("3개월")});
    htField[4]->setDecPlace(appState().options.amountDecimals());
    m_qtyNextPos =
        getSetting(QStringLiteral("Config"), QStringLiteral("전표_수량NextPos"), QStringLiteral("0")).toInt();
    const bool vatHide =
        getOption(QStringLiteral("견적서부가세사용X"), QStringLiteral("0")) == QLatin1String("1");
    // setChecked emits no toggled signal when the box is already in that state, as with an option
    // of 0 here. That is why applyVatHide is called explicitly below, once the grid has been
    // designed.
    chkVatHide->setChecked(vatHide);
    const bool hideTip = getSetting(QStringLiteral("Config_Form"), QStringLiteral("견적서_도움말1숨김"),
                                    QStringLiteral("0")) == QLatin1String("1");
    chkHideHighLight->setChecked(hideTip);
    pnlHighLight->setVisible(!hideTip);
    DesignSpread();
    applyVatHide(vatHide);
    fbConst->setVisible(appState().options.useConstructionSites());
    frame().loadLayout();
    // the report layouts kept with the program, where the RPT folder lacks them
    if (!appState().rptFolder.isEmpty()) writeEstimateLayouts(appState().rptFolder);
    // Comes last because ClearEstimate fills the fields and check boxes prepared above, and it
    // leaves the window in the Empty state.
    newEstimate();
}

// The notice is set on row 1 of the grand total column, the same cell that onGrandTotal and
// DispData read. A change of the sum is thereby reported through valueNotice.
void FrmSlip_esti::DesignSpread() {
    designEstimateGrid(*spList);
    spList->setValueNotice(esticol::GrandTotal, 1);
}

// Appends the empty row in which the next product is typed and sets the sum formula again for the
// new row count. With 3 lines the grid has 4 rows, and inputRow() is 4.
void FrmSlip_esti::AddInputRow() {
    spList->setMaxRows(spList->maxRows() + 1);
    setColumnSumFormula(*spList, esticol::Total, esticol::GrandTotal);
}

// The input row is always taken to be the last one, so stored lines are rows 1 to inputRow() - 1.
// With no rows at all the result is 0, which is no valid row.
int FrmSlip_esti::inputRow() const { return spList->maxRows(); }

// Adds no input row, so the state becomes Empty. The head is cleared before the rows: with the
// code already gone, a total notice raised by dropping the rows makes onGrandTotal write nothing.
// The focus is set only when the window is visible, since formLoad calls this before it is shown.
void FrmSlip_esti::newEstimate() {
    ClearEstimate(false);
    spList->setMaxRows(0);
    updateState();
    if (isVisible()) fbCust->txtName()->setFocus();
}

// Resets the head but leaves the grid rows to the caller. With keepCustomer the customer box,
// phone and fax stay; the site, the texts, the dates and the amount are reset in either case.
void FrmSlip_esti::ClearEstimate(bool keepCustomer) {
    m_iEstiState = 0;
    // The code is emptied before the fields, so the window no longer counts as showing a stored
    // estimate while they are reset.
    setCode(QString());
    hdField[0]->ToDay();
    hdField[1]->ToDay();
    cboField[0]->setCurrentIndex(-1);
    cboField[0]->setEditText(QString());
    cboField[1]->setCurrentIndex(-1);
    cboField[1]->setEditText(QString());
    // Tested before the customer is cleared below: while a customer is still in the box, the VAT
    // choice stays as it is until DispCustData or DispMaster sets it again.
    if (fbCust->code().isEmpty()) chooseVat(EstimateVatKind::Included);
    for (int i = 0; i < 4; ++i) htField[i]->setText(QString());
    // Setting the amount also renews the amount in words through the change signal.
    htField[4]->setText(QStringLiteral("0"));
    txtBigo->setPlainText(estimateDefaultRemark(appState().loginOffice));
    if (!keepCustomer) {
        fbCust->setText(QString());
        pnlInfo[0]->clear();
        pnlInfo[1]->clear();
    }
    fbConst->setText(QString());
    // the amount typed by hand starts from this PC's choice, not from the estimate shown last
    {
        const QSignalBlocker block(chkMTot);
        chkMTot->setChecked(estimateManualTotalDefault());
    }
    htField[4]->setEnabled(chkMTot->isChecked());
}

// The code is changed through this method so that state and buttons follow at once. An empty code
// turns a saved estimate back into New or Empty.
void FrmSlip_esti::setCode(const QString& c) {
    lblCode->setText(c);
    updateState();
}

// A code decides first, whatever the customer and rows are. Without one, a customer and at least
// one row give New; a customer with 0 rows is still Empty. Call it after changing the customer or
// the row count, because nothing here watches them.
void FrmSlip_esti::updateState() {
    if (!code().isEmpty())
        m_state = State::Saved;
    else if (!fbCust->code().isEmpty() && spList->maxRows() > 0)
        m_state = State::New;
    else
        m_state = State::Empty;
    const bool saved = m_state == State::Saved;
    // Deleting, copying, moving and starting anew are offered only for a stored estimate.
    for (QPushButton* b : {btnRecDel, btnNew, btnRecCopy, btnMoveSale[0], btnMoveSale[1]})
        b->setEnabled(saved);
}

// The head must come first, as DispDetail asks for the lines by code(). If the head is not found
// the code stays empty, so the grid ends up empty too.
void FrmSlip_esti::DispData(const QString& sCode) {
    // While this is set onGrandTotal returns at once. Without it, filling the rows would replace
    // the stored amount with the running sum and write that to the store.
    m_bDisplaying = true;
    const bool found = DispMaster(sCode);
    DispDetail();
    if (found) {
        // No flag for a hand-typed amount is read here; it is inferred once head and rows are both
        // loaded. Lines adding up to 110000 with a stored amount of 100000 tick the box, equal
        // values clear it.
        const bool manual = spList->getNumber(esticol::GrandTotal, 1) != htField[4]->text().toDouble();
        chkMTot->setChecked(manual);
    }
    m_bDisplaying = false;
    updateState();
}

// Returns true only when the head was found and shown. For an empty code, a database error or an
// unknown code the window stays cleared with no code.
bool FrmSlip_esti::DispMaster(const QString& sCode) {
    ClearEstimate(false);
    if (sCode.isEmpty()) return false;
    std::optional<EstimateRecord> r;
    try {
        r = EstimateStore(mainDb()).load(sCode);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispMaster"), QStringLiteral("Form FrmSlip_esti"));
        return false;
    }
    if (!r) {
        msgInfo(QStringLiteral("견적서 자료를 찾을 수 없습니다.(코드:") + sCode + QLatin1Char(')'));
        return false;
    }
    const EstimateHead& h = r->head;
    m_iEstiState = h.state;
    setCode(h.code);
    fbCust->FindName(h.customerCode);
    // A site code of 0 stands for no site. The site is looked up before DispCustData because that
    // method takes the person in charge from the site when there is one.
    if (h.siteCode != 0) fbConst->FindName(QString::number(h.siteCode));
    // This also sets the VAT choice from the customer's own tax mode, so it has to run before the
    // stored VAT kind is put in below. The other way round, the estimate would show the customer's
    // present mode instead of its own.
    DispCustData();
    hdField[0]->setText(h.estimateDate);
    hdField[1]->setText(h.deliveryDate);
    htField[1]->setText(h.extra1);
    htField[2]->setText(h.extra2);
    htField[3]->setText(h.title);
    // The 'f' format keeps large amounts in plain digits; the default format would turn 1500000
    // into 1.5e+06.
    htField[4]->setText(QString::number(h.amount, 'f', appState().options.amountDecimals()));
    chooseVat(h.vatKind);
    htField[0]->setText(h.refer);
    cboField[0]->setEditText(h.payTerms);
    cboField[1]->setEditText(h.validity);
    txtBigo->setPlainText(h.remark);
    return true;
}

// Loads the record again by the code on screen. After a database error r stays empty, so the
// message is followed by a grid with nothing but the input row.
void FrmSlip_esti::DispDetail() {
    spList->setMaxRows(0);
    if (code().isEmpty()) return;
    std::optional<EstimateRecord> r;
    try {
        r = EstimateStore(mainDb()).load(code());
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispDetail"), QStringLiteral("Form FrmSlip_esti"));
    }
    // Redrawing is off while the rows are filled and has to be switched on again before the cursor
    // is placed.
    spList->setRedraw(false);
    const size_t n = r ? r->lines.size() : 0;
    // Exactly one row for each line; AddInputRow then adds one more, so 5 lines give 6 rows. Grid
    // rows count from 1 and the vector from 0, hence the + 1 when filling.
    spList->setMaxRows(int(n));
    for (size_t i = 0; i < n; ++i) fillEstimateRow(*spList, int(i) + 1, r->lines[i]);
    if (n == 0 && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."));
    AddInputRow();
    spList->setRedraw(true);
    spList->setActiveCell(esticol::Name, inputRow());
    if (isVisible()) spList->setFocus();
}

// Everything taken from the previous customer is cleared first, so an empty or unknown code or a
// failed query leaves no old phone, discount or price level behind. The VAT choice is not part of
// this clearing.
void FrmSlip_esti::DispCustData() {
    pnlInfo[0]->clear();
    pnlInfo[1]->clear();
    txtInput5->clear();
    txtInput2->setProperty("tag", QString());
    fbUser->setText(QString());
    const QString cust = fbCust->code();
    if (cust.isEmpty()) return;
    try {
        const Recordset rs = mainDb().query(
            QStringLiteral(
                "SELECT telno1, fax, sale_dc, multypriceno, charge, taxmode FROM customer WHERE code = ?"),
            {cust});
        if (rs.rowCount() == 0) return;
        pnlInfo[0]->setText(rs.text(0, "telno1"));
        pnlInfo[1]->setText(rs.text(0, "fax"));
        txtInput5->setText(rs.text(0, "sale_dc"));
        txtInput2->setProperty("tag", rs.text(0, "multypriceno"));
        // Mode 0 means exempt and 2 means VAT added on top; 1 and every other value fall back to
        // VAT included.
        switch (rs.toInt(0, "taxmode")) {
            case 0:
                chooseVat(EstimateVatKind::Exempt);
                break;
            case 2:
                chooseVat(EstimateVatKind::Added);
                break;
            default:
                chooseVat(EstimateVatKind::Included);
        }
        QString charge = rs.text(0, "charge");
        // A chosen site has its own person in charge, who takes the place of the customer's.
        if (!fbConst->code().isEmpty())
            charge = getScalar(QStringLiteral("SELECT charge FROM constrt WHERE code = ?"),
                               {fbConst->code().toLongLong()})
                         .toString();
        fbUser->FindName(charge);
        // Ties the site search to this customer: code and name go as one string, parted by a zero
        // character.
        fbConst->setFilterVal(cust + QChar(0) + fbCust->text());
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispCustData"), QStringLiteral("Form FrmSlip_esti"));
    }
}

void FrmSlip_esti::exportGrid() {
    const int last = inputRow() - 1;
    for (int r = 1; r <= last; ++r) spList->setValue(esticol::No, r, r);
    spList->setColHidden(esticol::No, false);
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
    spList->setColHidden(esticol::No, true);
}

void FrmSlip_esti::connectControls() {
    connect(btnNew, &QPushButton::clicked, this, [this] { newEstimate(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { deleteEstimate(); });
    connect(btnDelRow, &QPushButton::clicked, this, [this] { deleteLine(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { exportGrid(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { exportGrid(); });
    connect(btnFind, &QPushButton::clicked, this, [this] { openSearch(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printEstimate(0); });
    connect(btnPrnSale, &QPushButton::clicked, this, [this] { printEstimate(1); });
    connect(btnPrnterSetup, &QPushButton::clicked, this, [this] { openPrintOptions(); });
    frame().addKey(QKeySequence(Qt::Key_F7), [this] { printEstimate(0); });
    connect(btnRecCopy, &QPushButton::clicked, this, [this] { CopyEstimate(); });
    // The index is captured by value because the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < 2; ++i)
        connect(btnMoveSale[i], &QPushButton::clicked, this, [this, i] { moveEstimate(i); });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { openSearch(); });
    // A shortcut does not pass through the button, so its enabled state is checked here; otherwise
    // copying could start with no stored estimate.
    frame().addKey(QKeySequence(Qt::CTRL | Qt::Key_F2), [this] {
        if (btnRecCopy->isEnabled()) CopyEstimate();
    });
    connect(spList, &SpreadGrid::rightClicked, this, [this](int, int, const QPoint&) {
        showSpreadMenu(this, *spList, false, QString(), false, true);
    });
    // A change can span several columns; both ends are included, so c1 = 2 and c2 = 4 save three
    // widths.
    connect(spList, &SpreadGrid::colWidthChanged, this, [this](int c1, int c2) {
        for (int c = c1; c <= c2; ++c) saveSpreadColWidth(this, *spList, c);
    });
    connect(spList, &SpreadGrid::editMode, this, &FrmSlip_esti::onEditMode);
    connect(spList, &SpreadGrid::leaveCell, this, &FrmSlip_esti::onLeaveCell);
    connect(spList, &SpreadGrid::keyDown, this, &FrmSlip_esti::onGridKeyDown);
    connect(spList, &SpreadGrid::keyPressed, this, [this](SpreadKey& k) { m_entryKeys.keyPressed(k); });
    // The only link from the grid's sum to the amount field: each notice of the watched cell runs
    // onGrandTotal.
    connect(spList, &SpreadGrid::valueNotice, this, [this] { onGrandTotal(); });
    connect(htField[4], &HCText::change, this,
            [this] { lblHanKum->setText(amountInKoreanWords(htField[4]->text(), false)); });
    connectHead();
}
