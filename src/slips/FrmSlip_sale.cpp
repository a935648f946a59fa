/*
 * Builds the slip window's controls in code and gives them their opening state. The constructor
 * creates the whole widget tree first, then lets formLoad fill it from the stored settings, and
 * connects the signals last, so the handlers that connectControls attaches don't run for the
 * values set while loading. The top strip, the line grid and the bottom strip sit in one vertical
 * layout, while the product box and the calendar float above it. Named controls are registered
 * through frame().named, and frame().loadLayout later works on that finished set. What is read
 * into m_set steers the visibility, the chosen indexes and the totals mode.
 */
#include "slips/FrmSlip_sale.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/StatusText.h"
#include "common/Val.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/CodeCombos.h"
#include "controls/FindBoxList.h"
#include "controls/FrameDrag.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "slips/edit/SlipEditChain.h"

namespace {
const QString kFrmSlipSale = QStringLiteral("FrmSlip_sale");

// Auto-default is switched off so that, where the window acts as a dialog, Enter pressed in a
// field doesn't trigger a button.
QPushButton* makeButton(FormFrame& f, const QString& caption, const QString& name, QWidget* parent) {
    auto* b = f.named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

// A button as wide as its caption needs (the style's wider minimum set aside), so that the top
// strip fits the design width without its controls overlapping.
void fitToCaption(QPushButton* b) {
    // The caption is measured without its outer spaces, so "입금 F5  " counts as "입금 F5"; 16 pixels
    // are added for the frame. A caption 40 pixels wide gives a button of 56. Minimum and maximum
    // are set to the same value, which fixes the width: a caption changed later needs another
    // call.
    const int w = b->fontMetrics().horizontalAdvance(b->text().trimmed()) + 16;
    b->setMinimumWidth(w);
    b->setMaximumWidth(w);
}

// The width is only a lower bound, so a longer text can still widen the panel in its layout.
QLabel* makePanel(FormFrame& f, const QString& name, QWidget* parent, int width) {
    auto* l = f.named(new QLabel(parent), name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(width);
    return l;
}

// The lines are joined with an empty line between them. The last one is a question, so the text
// belongs in a yes/no box; firstActivate takes Yes as "don't show again".
QString tipText() {
    const QString rule(69, QLatin1Char('='));
    const QStringList lines = {
        QStringLiteral("[ 전표사용 Tip ]"),
        rule,
        QStringLiteral("- 시트내 두번째 위치한 V컬럼은 세금계산서 발행여부를 표시합니다."),
        QStringLiteral("- [블럭]버튼은 여러줄을 선택하기 쉽게 해줍니다.(드래그 지원)"),
        QStringLiteral("- 블럭모드에서 시트의 좌측상단 모서리를 클릭할 경우 전체선택이 됩니다."),
        QStringLiteral("- [○월]옵션버튼 선택시 해당 거래처의 한달치 거래내역을 볼 수 있습니다."),
        QStringLiteral("- 거래처입력 단축키는 [F3]입니다."),
        QStringLiteral("- 시트의 헤드라인(첫줄) 클릭시 해당 컬럼순으로 정렬이 됩니다."),
        rule,
        QStringLiteral("다음부터 이 메시지를 숨길까요?"),
    };
    return lines.join(QStringLiteral("\r\n\r\n"));
}
}  // namespace

// m_bLoading starts as true in the class and drops only after the three steps are done. Their
// order matters: formLoad uses controls that buildControls creates, and connectControls comes
// after the opening values are in place.
FrmSlip_sale::FrmSlip_sale(QWidget* parent)
    : FormWindow(FormSpec{kFrmSlipSale, QStringLiteral("매출전표 등록"), {}, {}}, parent) {
    buildControls();
    formLoad();
    connectControls();
    m_bLoading = false;
}

FrmSlip_sale::~FrmSlip_sale() {
    setStatusText(QString());
    // m_memoWindow is a QPointer, which turns null by itself when the memo window is destroyed
    // first, so the test also covers a window that is already gone.
    if (m_memoWindow) m_memoWindow->close();
}

void FrmSlip_sale::buildControls() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    root->setSpacing(2);
    auto* pnlTop = frame().named(new QWidget(this), QStringLiteral("pnlTop"));
    buildTop(pnlTop);
    root->addWidget(pnlTop);
    auto* pnlList = frame().named(new QWidget(this), QStringLiteral("pnlList"));
    auto* listLay = new QVBoxLayout(pnlList);
    listLay->setContentsMargins(0, 0, 0, 0);
    spList = frame().named(new SpreadGrid(pnlList), QStringLiteral("spList"));
    listLay->addWidget(spList);
    // The stretch of 1 gives the line grid the height that the top and bottom strips leave over.
    root->addWidget(pnlList, 1);
    auto* pnlBottom1 = frame().named(new QWidget(this), QStringLiteral("pnlBottom1"));
    buildBottom(pnlBottom1);
    root->addWidget(pnlBottom1);

    // The box is a child of the window but in no layout, so it keeps the geometry given below and
    // can be moved freely over the grid.
    fraProduct = frame().named(new QGroupBox(QStringLiteral("상품입력(거래추가)(&A)"), this),
                               QStringLiteral("fraProduct"));
    auto* fl = new QHBoxLayout(fraProduct);
    fbProdInput = frame().named(new ucFindBox(fraProduct), QStringLiteral("fbProdInput"));
    fbProdInput->setFindType(FindProductKind);
    fbProdInput->setAutoTab(false);
    fbProdInput->setBAddNew(true);
    fl->addWidget(fbProdInput);
    // These pixels also act as the default place: formLoad falls back on the box's current x and y
    // when no position is stored.
    fraProduct->setGeometry(300, 200, 320, 56);
    // dragged by the user; its place is kept in twips
    new FrameDrag(fraProduct, [](const QPoint& at) {
        // One pixel is taken as 15 twips, so a box dropped at x = 300 is stored as "4500";
        // formLoad divides by 15 again. Both sides must use the same factor.
        saveSetting(QStringLiteral("Config"), slipkey::productBoxLeft(), QString::number(at.x() * 15));
        saveSetting(QStringLiteral("Config"), slipkey::productBoxTop(), QString::number(at.y() * 15));
    });
    // Hidden by default; formLoad shows the box only when m_set.sameProductOnce is on.
    fraProduct->hide();
    MonthView1 = frame().named(new QCalendarWidget(this), QStringLiteral("MonthView1"));
    MonthView1->hide();
}

// Fills the top strip: a row of search and choice controls, and under it the customer panels, the
// totals grid and the command buttons side by side. The inner layouts are created without a parent
// and get their owner when they are added to an outer layout.
void FrmSlip_sale::buildTop(QWidget* top) {
    auto* lay = new QVBoxLayout(top);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    auto* row1 = new QHBoxLayout;
    btnRefresh = makeButton(frame(), QStringLiteral("↻"), QStringLiteral("btnRefresh"), top);
    cmdMoveMon[0] = makeButton(frame(), QStringLiteral("◀"), QStringLiteral("cmdMoveMon_0"), top);
    // Created without a caption because formLoad writes the current month on it as "yyyy-MM". The
    // caption is also where the window keeps the month shown: the commands read it from there and
    // write it back.
    btnDate = makeButton(frame(), QString(), QStringLiteral("btnDate"), top);
    cmdMoveMon[1] = makeButton(frame(), QStringLiteral("▶"), QStringLiteral("cmdMoveMon_1"), top);
    for (QPushButton* b : {btnRefresh, cmdMoveMon[0], cmdMoveMon[1]}) b->setMaximumWidth(28);
    row1->addWidget(btnRefresh);
    row1->addWidget(cmdMoveMon[0]);
    row1->addWidget(btnDate);
    row1->addWidget(cmdMoveMon[1]);
    // The position in optListDay is the view number, 0 for one day and 1 for a month; formLoad
    // picks the button with m_set.dayMonthView as the index.
    optListDay[0] =
        frame().named(new QRadioButton(QStringLiteral("하루"), top), QStringLiteral("optListDay_0"));
    optListDay[1] =
        frame().named(new QRadioButton(QStringLiteral("월"), top), QStringLiteral("optListDay_1"));
    row1->addWidget(optListDay[0]);
    row1->addWidget(optListDay[1]);
    row1->addWidget(new QLabel(QStringLiteral("거래처"), top));
    fbCust = frame().named(new ucFindBox(top), QStringLiteral("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setAutoTab(false);
    fbCust->setMinimumWidth(160);
    fbCust->setToolTip(QStringLiteral("F3"));
    row1->addWidget(fbCust, 2);
    btnMemo = makeButton(frame(), QStringLiteral("메모"), QStringLiteral("btnMemo"), top);
    row1->addWidget(btnMemo);
    row1->addWidget(new QLabel(QStringLiteral("부가세"), top));
    cmbVatType = frame().named(new QComboBox(top), QStringLiteral("cmbVatType"));
    row1->addWidget(cmbVatType);
    row1->addWidget(new QLabel(QStringLiteral("창고"), top));
    hcmbSHouse = frame().named(new HCCombo(top), QStringLiteral("hcmbSHouse"));
    hcmbSHouse->setMinimumWidth(90);
    row1->addWidget(hcmbSHouse);
    row1->addWidget(new QLabel(QStringLiteral("담당"), top));
    fbUser = frame().named(new ucFindBox(top), QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setAutoTab(false);
    fbUser->setMinimumWidth(90);
    row1->addWidget(fbUser, 1);
    btnBlockMode = makeButton(frame(), QStringLiteral("블럭"), QStringLiteral("btnBlockMode"), top);
    btnBlockMode->setCheckable(true);
    btnSetup = makeButton(frame(), QStringLiteral("설정"), QStringLiteral("btnSetup"), top);
    btnClose = makeButton(frame(), QStringLiteral("닫기"), QStringLiteral("btnClose"), top);
    for (QPushButton* b : {btnBlockMode, btnSetup, btnClose}) row1->addWidget(b);
    for (QPushButton* b : {btnMemo, btnBlockMode, btnSetup, btnClose}) fitToCaption(b);
    lay->addLayout(row1);

    // customer panels in three short rows, the totals, and the commands in three rows of three
    auto* row2 = new QHBoxLayout;
    row2->setSpacing(4);
    auto* info = new QVBoxLayout;
    info->setSpacing(2);
    auto* infoRow = new QHBoxLayout;
    auto* infoRow2 = new QHBoxLayout;
    for (QHBoxLayout* r : {infoRow, infoRow2}) r->setSpacing(2);
    // The index in pnlInfo is the index of CustomerPanel::field. The panels are created out of
    // order to suit the rows, but by the end of this method all nine entries hold a label.
    pnlInfo[0] = makePanel(frame(), QStringLiteral("pnlInfo_0"), top, 50);
    infoRow->addWidget(pnlInfo[0]);
    // a phone panel holds a whole mobile number with its letter
    const int phoneWidth = top->fontMetrics().horizontalAdvance(QStringLiteral("H.010-0000-0000")) + 10;
    for (int i : {1, 2, 8}) {
        pnlInfo[i] = makePanel(frame(), QStringLiteral("pnlInfo_%1").arg(i), top, phoneWidth);
        (i == 8 ? infoRow2 : infoRow)->addWidget(pnlInfo[i]);
    }
    btnTel = makeButton(frame(), QStringLiteral("☏전화"), QStringLiteral("btnTel"), top);
    btnSMS = makeButton(frame(), QStringLiteral("SMS"), QStringLiteral("btnSMS"), top);
    infoRow2->addWidget(btnTel);
    infoRow2->addWidget(btnSMS);
    infoRow2->addStretch();
    fitToCaption(btnTel);
    fitToCaption(btnSMS);
    // These two carry the price level and the discount rate as values rather than for display.
    // They are in no layout and would lie over the strip's corner if they weren't hidden.
    txtInput2 = frame().named(new QLineEdit(top), QStringLiteral("txtInput_2"));
    txtInput5 = frame().named(new QLineEdit(top), QStringLiteral("txtInput_5"));
    for (QLineEdit* e : {txtInput2, txtInput5}) {
        e->setReadOnly(true);
        e->hide();
    }
    info->addLayout(infoRow);
    info->addLayout(infoRow2);
    pnlCustInfoAdv = frame().named(new QFrame(top), QStringLiteral("pnlCustInfoAdv"));
    auto* adv = new QHBoxLayout(pnlCustInfoAdv);
    adv->setContentsMargins(0, 0, 0, 0);
    adv->setSpacing(2);
    adv->addWidget(new QLabel(QStringLiteral("거래처 추가 정보"), pnlCustInfoAdv));
    for (int i = 4; i <= 7; ++i) {
        pnlInfo[i] = makePanel(frame(), QStringLiteral("pnlInfo_%1").arg(i), pnlCustInfoAdv, 50);
        adv->addWidget(pnlInfo[i]);
    }
    // Panel 3 has no caption to show, yet it is created and hidden so that a loop over all of
    // pnlInfo meets no null pointer.
    pnlInfo[3] = makePanel(frame(), QStringLiteral("pnlInfo_3"), pnlCustInfoAdv, 0);
    pnlInfo[3]->hide();
    info->addWidget(pnlCustInfoAdv);
    info->addStretch();
    row2->addLayout(info);
    spSum = frame().named(new SpreadGrid(top), QStringLiteral("spSum"));
    // The height may vary only between 82 and 86 pixels, which keeps the strip low, while the
    // stretch given below lets the grid grow in width.
    spSum->setMinimumSize(470, 82);
    spSum->setMaximumHeight(86);
    row2->addWidget(spSum, 1);
    btnDel = makeButton(frame(), QStringLiteral("삭제 F4"), QStringLiteral("btnDel"), top);
    btnPay = makeButton(frame(), QStringLiteral("입금 F5  "), QStringLiteral("btnPay"), top);
    btnLinkForm = makeButton(frame(), QStringLiteral("연결"), QStringLiteral("btnLinkForm"), top);
    btnPrnSale = makeButton(frame(), QStringLiteral("명세표"), QStringLiteral("btnPrnSale"), top);
    btnPrnTax = makeButton(frame(), QStringLiteral("계산서"), QStringLiteral("btnPrnTax"), top);
    btnBuyList = makeButton(frame(), QStringLiteral("매입현황"), QStringLiteral("btnBuyList"), top);
    btnExcel = makeButton(frame(), QStringLiteral("엑셀"), QStringLiteral("btnExcel"), top);
    btnPrnSale->setToolTip(QStringLiteral("F10"));
    btnPrnTax->setToolTip(QStringLiteral("F11"));
    btnBuyList->setToolTip(QStringLiteral("유형별 매입현황"));
    // the slip's commands, then the reports of its lines, then the export
    auto* cmds = new QGridLayout;
    cmds->setSpacing(2);
    // A button's place in this table is its place on screen; the null entries leave their cells
    // empty and are skipped by the loop.
    QPushButton* const grid[3][3] = {
        {btnDel, btnPay, btnLinkForm}, {btnPrnSale, btnPrnTax, btnBuyList}, {btnExcel, nullptr, nullptr}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (grid[r][c]) cmds->addWidget(grid[r][c], r, c);
    // The empty fourth row takes the spare height, which keeps the three button rows together at
    // the top.
    cmds->setRowStretch(3, 1);
    row2->addLayout(cmds);
    lay->addLayout(row2);
}

// Needed because fitToCaption fixes the width: these seven buttons aren't fitted in buildTop, so
// their final captions can be set before this runs.
void FrmSlip_sale::fitCommands() {
    for (QPushButton* b : {btnDel, btnPay, btnLinkForm, btnPrnSale, btnPrnTax, btnBuyList, btnExcel})
        fitToCaption(b);
}

void FrmSlip_sale::buildBottom(QWidget* bottom) {
    auto* lay = new QHBoxLayout(bottom);
    lay->setContentsMargins(0, 0, 0, 0);
    cmbSort = frame().named(new QComboBox(bottom), QStringLiteral("cmbSort"));
    // The order of the items is part of the settings: formLoad selects by m_set.sortIndex, so a
    // reordered list would give a stored index another meaning. The same holds for cboIME and
    // m_set.imeIndex.
    cmbSort->addItems({QStringLiteral("거래번호순"), QStringLiteral("처리시간순")});
    cboIME = frame().named(new QComboBox(bottom), QStringLiteral("cboIME"));
    cboIME->addItems({QStringLiteral("한글"), QStringLiteral("영문"), QStringLiteral("유지")});
    btnPriceList = makeButton(frame(), QStringLiteral("단가이력"), QStringLiteral("btnPriceList"), bottom);
    // The index in btnCopyData matches the argument of CopyChosenLines: 0 copies the chosen lines,
    // 1 transfers them to the linked office.
    btnCopyData[0] = makeButton(frame(), QStringLiteral("복사"), QStringLiteral("btnCopyData_0"), bottom);
    btnCopyData[1] =
        makeButton(frame(), QStringLiteral("사업장이동"), QStringLiteral("btnCopyData_1"), bottom);
    btnEditDate = makeButton(frame(), QStringLiteral("일자변경"), QStringLiteral("btnEditDate"), bottom);
    btnFindDealNo = makeButton(frame(), QStringLiteral("명세표No"), QStringLiteral("btnFindDealNo"), bottom);
    btnFindProd = makeButton(frame(), QStringLiteral("상품"), QStringLiteral("btnFindProd"), bottom);
    btnFindProd->setToolTip(QStringLiteral("특정상품만 걸러줍니다."));
    // The element type is spelled out because the list mixes combo boxes and buttons, from which a
    // plain braced list can't deduce a common type.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmbSort, cboIME, btnPriceList, btnCopyData[0], btnCopyData[1],
                                         btnEditDate, btnFindDealNo, btnFindProd})
        lay->addWidget(w);
    pnlStock = frame().named(new QFrame(bottom), QStringLiteral("pnlStock"));
    pnlStock->setFrameShape(QFrame::Panel);
    auto* sl = new QHBoxLayout(pnlStock);
    sl->setContentsMargins(4, 0, 4, 0);
    lblStockL = frame().named(new QLabel(QStringLiteral("재고:"), pnlStock), QStringLiteral("lblStockL"));
    lblStock = frame().named(new QLabel(QStringLiteral("0"), pnlStock), QStringLiteral("lblStock"));
    lblStock->setMinimumWidth(60);
    lblStock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sl->addWidget(lblStockL);
    sl->addWidget(lblStock);
    lay->addWidget(pnlStock);
    pnlBigo = frame().named(new QLabel(QStringLiteral("비고:"), bottom), QStringLiteral("pnlBigo"));
    lay->addWidget(pnlBigo);
    txtMemo = frame().named(new QLineEdit(bottom), QStringLiteral("txtMemo"));
    lay->addWidget(txtMemo, 1);
}

// Brings the window to its opening state. The settings are read first because nearly everything
// after depends on them; the grids are set up before the totals mode is shown and the stored
// layout is loaded.
void FrmSlip_sale::formLoad() {
    resize(1020, 613);
    m_set = readSlipSettings(appState().options.businessType());
    if (m_set.sameProductOnce) {
        fraProduct->show();
        // prodInputGotFocus recognises this prompt by comparing the whole text and then clears it,
        // so both literals have to stay identical.
        fbProdInput->setText(QStringLiteral("거래처를 먼저 입력하세요."));
        fraProduct->raise();
    }
    btnTel->setEnabled(false);
    // With a length of 0 or less the line edit keeps Qt's own limit.
    if (m_set.memoLength > 0) txtMemo->setMaxLength(m_set.memoLength);
    // Used directly as an index into the two radio buttons, so the setting has to be 0 or 1.
    optListDay[m_set.dayMonthView]->setChecked(true);
    if (!m_set.showStock) pnlStock->hide();
    btnDate->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM")));
    // Month and day are kept apart: the month on btnDate, the day here. The "dd" form gives two
    // digits, so days can be compared as text, as in "05" < "12".
    m_sDay = QDate::currentDate().toString(QStringLiteral("dd"));
    fillStorehouseCombo(*hcmbSHouse, false, -1);
    // With only one storehouse there is nothing to choose, so the combo drops out of the Tab order
    // and can't take the focus.
    hcmbSHouse->setFocusPolicy(hcmbSHouse->ListCount() > 1 ? Qt::StrongFocus : Qt::NoFocus);
    fillVatCombo(*cmbVatType, false, true);
    cmbSort->setCurrentIndex(m_set.sortIndex);
    setupSlipGrid();
    setupSumGrid();
    m_totals.setModeQuietly(m_set.hideSum);
    m_totals.skipWithoutCustomer = m_set.skipAllCustomerSums;
    // The mode number is also the index of the item shown in the totals grid. The cell's item list
    // is read here, so setupSumGrid has to have run before.
    spSum->setText(7, 3, spSum->cellType(7, 3).items.value(m_set.hideSum));
    frame().loadLayout();
    // Turns the stored twips back into pixels, "4500" becoming 300. The default is the box's
    // present place, so without a stored value the box stays where it is.
    const int left = int(val(getSetting(QStringLiteral("Config"), slipkey::productBoxLeft(),
                                        QString::number(fraProduct->x() * 15))) /
                         15);
    const int top = int(val(getSetting(QStringLiteral("Config"), slipkey::productBoxTop(),
                                       QString::number(fraProduct->y() * 15))) /
                        15);
    // Each axis is tested by itself, so a left edge that no longer fits doesn't discard a good
    // top. In a window 1020 wide with a box of 320, a stored left of 600 is taken (920 < 1020),
    // while 750 isn't (1070) and the box keeps its x.
    if (left + fraProduct->width() < width()) fraProduct->move(left, fraProduct->y());
    if (top + fraProduct->height() < height()) fraProduct->move(fraProduct->x(), top);
    cboIME->setCurrentIndex(m_set.imeIndex);
}

void FrmSlip_sale::firstActivate() {
    // The setting is tested first, so the question doesn't appear once it has been answered with
    // Yes (6). Any other answer stores nothing, and the tip comes back another time.
    if (val(getSetting(QStringLiteral("MSGSKIP"), slipkey::tipSkip(), QStringLiteral("0"))) < 1 &&
        msgAsk(tipText(), QString(), false) == 6)
        saveSetting(QStringLiteral("MSGSKIP"), slipkey::tipSkip(), QStringLiteral("1"));
    fbCust->txtName()->setFocus();
}
