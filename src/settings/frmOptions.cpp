/*
 * Builds the window for the settings shared by all computers on one database and moves values
 * between its controls and m_options. The constructor builds both pages, ties controls to rows in
 * m_bindings and then loads. readValue() and collect() walk that table in opposite directions, and
 * a few controls are handled by hand beside it. A user's change goes through markChanged(), which
 * records a mark and enables Apply; the base class then calls applyMarked(), which hands the
 * collected state and the marks to m_options. Marks left over keep Apply enabled.
 */
#include "settings/frmOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/NotOffered.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsForms.h"

using namespace options_ui;

namespace {

// These two texts name the place of the error in the message that chooseOption() shows.
const QString kProcedure = QStringLiteral("ReadValue");
const QString kForm = QStringLiteral("Form frmOptions");

// Selects the whole text of a box when it takes the focus.
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    // Returns false for every event, so the box still handles the focus change itself; the filter
    // only adds the selection.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(o)) {
                box->selectAll();
                // Passing the box as context drops the delayed call if the box is destroyed first.
                QTimer::singleShot(0, box, &QLineEdit::selectAll);  // after a click has placed the caret
            }
        return false;
    }
};

}  // namespace

// The order matters. btnInit must exist before buildFrame() places it, both pages must be built
// before bindControls() stores pointers to their controls, and loadForm() needs the finished
// bindings to show values. The size is fixed last because loadForm() hides controls, and hidden
// ones take no room in the layout.
frmOptions::frmOptions(QWidget* parent) : OptionsDialog(parent) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(u("환경설정(공통) - 동일한 DB에 접속하는 모든 컴퓨터에 공통적으로 적용됩니다."));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);

    btnInit = named(new QPushButton(u("초기값"), this), QStringLiteral("btnInit"));
    connect(btnInit, &QPushButton::clicked, this, [] { msgNotOffered(); });
    QWidget* page0 = nullptr;
    QWidget* page1 = nullptr;
    buildFrame(btnInit, page0, page1);
    buildPageGeneral(page0);
    buildPageSlips(page1);

    bindControls();
    connect(bntHelpmark1, &QPushButton::clicked, this, [] {
        msgInfo(
            u("매출(입)전표 하단에 재고량 및 상품검색시 재고량을 보여줄때\r\n\r\n"
              "모든 사업장(본사,지사,대리점등)의 재고량을 합산하여 보여주는 기능입니다."));
    });

    loadForm();
    setFixedSize(sizeHint());
}

// Creates the controls of the first page without values; loadForm() fills the lists and
// readValue() sets the choices. In each group of option buttons the position in the array is the
// value used in the state, so changing the order of captions changes what a loaded number means.
void frmOptions::buildPageGeneral(QWidget* page) {
    fraTabRound[0] = frame(page, indexed("fraTabRound", 0), "");
    QWidget* f = fraTabRound[0];

    Frame1[0] = frame(f, indexed("Frame1", 0), "소수점");
    auto* decLay = new QGridLayout(Frame1[0]);
    decLay->addWidget(new QLabel(u("- 수량, 단가의 소수점 자리수 설정"), Frame1[0]), 0, 0, 1, 2);
    const char* decLabels[] = {"수량:", "단가:", "금액:"};
    for (int i = 0; i < 3; ++i) {
        lblDecNum[size_t(i)] = named(new QLabel(u(decLabels[i]), Frame1[0]), indexed("lblDecNum", i));
        cmbDecNum[size_t(i)] = named(new QComboBox(Frame1[0]), indexed("cmbDecNum", i));
        decLay->addWidget(lblDecNum[size_t(i)], i + 1, 0);
        decLay->addWidget(cmbDecNum[size_t(i)], i + 1, 1);
    }

    Frame1[1] = frame(f, indexed("Frame1", 1), "부가세");
    auto* vatLay = new QVBoxLayout(Frame1[1]);
    vatLay->addWidget(new QLabel(u("- 부가세 별도의 계산시 소수점 이하 금액의 처리에 대한 설정"), Frame1[1]));
    const char* vatCaptions[] = {"버림(절하)", "반올림(사사오입)", "올림(절상)"};
    auto* vatRow = new QHBoxLayout;
    // Index 0 rounds down, 1 rounds to nearest and 2 rounds up. The buttons for multiple prices
    // below use another order, in which 3 rounds down, so the two sets of numbers must not be
    // mixed.
    for (int i = 0; i < 3; ++i) {
        optTaxCalcType[size_t(i)] = radio(Frame1[1], indexed("optTaxCalcType", i), vatCaptions[i]);
        vatRow->addWidget(optTaxCalcType[size_t(i)]);
    }
    vatLay->addLayout(vatRow);

    Frame1[5] = frame(f, indexed("Frame1", 5), "다중단가");
    auto* mpLay = new QVBoxLayout(Frame1[5]);
    mpLay->addWidget(new QLabel(u("- 다중단가 계산시 금액 원단위 처리에 대한 설정"), Frame1[5]));
    const char* mpCaptions[] = {"그대로 적용", "반올림(사사오입)", "올림(절상)", "버림(절하)"};
    auto* mpRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        optMPriCalcType[size_t(i)] = radio(Frame1[5], indexed("optMPriCalcType", i), mpCaptions[i]);
        mpRow->addWidget(optMPriCalcType[size_t(i)]);
    }
    mpLay->addLayout(mpRow);
    cmbDecRnd = named(new QComboBox(Frame1[5]), QStringLiteral("cmbDecRnd"));
    mpLay->addWidget(cmbDecRnd);

    Frame1[9] = frame(f, indexed("Frame1", 9), "기타");
    auto* etcLay = new QVBoxLayout(Frame1[9]);
    chkEditLog = check(Frame1[9], "chkEditLog", "[매출전표] 수정 및 삭제시 기록 남기기");
    chkBoxInput =
        check(Frame1[9], "chkBoxInput", "박스와 낱개수를 전표에 직접입력(기본은 자동계산방식입니다.)");
    chkUseBoxBCode = check(Frame1[9], "chkUseBoxBCode", "박스용과 낱개용 바코드를 따로 사용");
    chkBoxInput->setEnabled(false);
    chkUseBoxBCode->setEnabled(false);
    cmbBarcodeLen = named(new QComboBox(Frame1[9]), QStringLiteral("cmbBarcodeLen"));
    auto* lenRow = new QHBoxLayout;
    lenRow->addWidget(new QLabel(u("- 바코드 자동생성시 길이:"), Frame1[9]));
    lenRow->addWidget(cmbBarcodeLen);
    for (QWidget* w : {static_cast<QWidget*>(chkEditLog), static_cast<QWidget*>(chkBoxInput),
                       static_cast<QWidget*>(chkUseBoxBCode)})
        etcLay->addWidget(w);
    etcLay->addLayout(lenRow);

    Frame1[3] = frame(f, indexed("Frame1", 3), "특별단가");
    auto* spLay = new QVBoxLayout(Frame1[3]);
    spLay->addWidget(new QLabel(u("- 거래처마다 상품별로 단가를 적용할 지에 대한 설정"), Frame1[3]));
    // Qt makes option buttons with the same parent exclude each other. Each group therefore sits
    // in a frame of its own; put into one frame, choosing here would clear the choice for the
    // special discount.
    OptSpecPri[0] = radio(Frame1[3], indexed("OptSpecPri", 0), "사용안함");
    OptSpecPri[1] = radio(Frame1[3], indexed("OptSpecPri", 1), "사용함");
    cmbSPriceType = named(new QComboBox(Frame1[3]), QStringLiteral("cmbSPriceType"));
    auto* spRow = new QHBoxLayout;
    spRow->addWidget(OptSpecPri[0]);
    spRow->addWidget(OptSpecPri[1]);
    spRow->addWidget(new QLabel(u("방식:"), Frame1[3]));
    spRow->addWidget(cmbSPriceType, 1);
    spLay->addLayout(spRow);

    Frame1[4] = frame(f, indexed("Frame1", 4), "특별DC(할인)");
    auto* dcLay = new QVBoxLayout(Frame1[4]);
    dcLay->addWidget(new QLabel(u("- 거래처마다 상품별로 할인을 적용할지에 대한 설정"), Frame1[4]));
    OptSpecDC[0] = radio(Frame1[4], indexed("OptSpecDC", 0), "특별DC 사용안함");
    OptSpecDC[1] = radio(Frame1[4], indexed("OptSpecDC", 1), "특별DC 사용함");
    auto* dcRow = new QHBoxLayout;
    dcRow->addWidget(OptSpecDC[0]);
    dcRow->addWidget(OptSpecDC[1]);
    dcLay->addLayout(dcRow);

    Frame1[8] = frame(f, indexed("Frame1", 8), "기능제한");
    auto* adminLay = new QVBoxLayout(Frame1[8]);
    const char* adminCaptions[] = {
        "관리자만 기 등록된 매출의 단가,수량등을 수정 및 삭제 허용(단, 명세표 발행분에 한함)",
        "관리자일 경우 거래중지 업체에 매출처리 허용(한도금액 초과시도 포함)",
        "관리자만 거래처 거래중지 설정가능", "세금계산서 타 사업장 내역 보기 가능"};
    for (int i = 0; i < 4; ++i) {
        chkAdminAllow[size_t(i)] =
            named(new QCheckBox(u(adminCaptions[i]), Frame1[8]), indexed("chkAdminAllow", i));
        adminLay->addWidget(chkAdminAllow[size_t(i)]);
    }
    chkReadOnly = check(Frame1[8], "chkReadOnly", "서버측만 자료쓰기 가능(다른자리는 읽기전용)");
    adminLay->addWidget(chkReadOnly);
    adminLay->addWidget(new QLabel(u("- 관리자란 로그인시 [ADMIN] ID로 들어온 경우입니다."), Frame1[8]));

    // The frames are picked by index and not in sequence, because the indexes belong to the names
    // of the controls and not to their place on the page.
    auto* left = new QVBoxLayout;
    for (int i : {0, 1, 5, 9}) left->addWidget(Frame1[size_t(i)]);
    left->addStretch();
    auto* right = new QVBoxLayout;
    for (int i : {3, 4, 8}) right->addWidget(Frame1[size_t(i)]);
    right->addStretch();
    auto* cols = new QHBoxLayout(f);
    cols->addLayout(left, 1);
    cols->addLayout(right, 1);
    auto* pageLay = new QVBoxLayout(page);
    pageLay->addWidget(f);
}

// Creates the controls of the second page. As on the first page, each set of option buttons has
// its own frame to stay exclusive within itself, and its array order gives the values that
// readValue() and collect() exchange with the state.
void frmOptions::buildPageSlips(QWidget* page) {
    fraTabRound[1] = frame(page, indexed("fraTabRound", 1), "");
    Frame1[6] = frame(fraTabRound[1], indexed("Frame1", 6), "매입(출) 전표");
    QWidget* f = Frame1[6];

    chkCngBasicUnit[0] = named(new QCheckBox(u("1-1.단가변경시 상품의 <기초단가>도 변경(매입전표)"), f),
                               indexed("chkCngBasicUnit", 0));
    chkCngBasicUnit[1] = named(new QCheckBox(u("1-2.단가변경시 상품의 <기초단가>도 변경(매출전표)"), f),
                               indexed("chkCngBasicUnit", 1));
    chkOnlyViewMine = check(f, "chkOnlyViewMine", "1-3.<본인>이 입력한 <전표>만 보기");
    chkProdCharge = check(f, "chkProdCharge", "1-4.매출시 상품별 영업담당자 적용");
    htQntLimit = named(new HCText(f), QStringLiteral("htQntLimit"));
    htQntLimit->setAcceptType(AcceptNumber);
    htQntLimit->setShowSeparate(true);
    // Placeholder until readValue() puts in the loaded limit; no change signal is connected yet,
    // so it cannot leave a mark.
    htQntLimit->setText(QStringLiteral("999999"));
    chkUserSHouse = check(f, "chkUserSHouse", "1-6.매입(출)시 로그인 사용자(직원) 기본창고로 창고를 고정");
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(new QLabel(u("1-5.수량 입력시"), f));
    limitRow->addWidget(htQntLimit);
    limitRow->addWidget(new QLabel(u("이상이면 알림(입력오류 방지)"), f));
    limitRow->addStretch();
    auto* col1 = new QVBoxLayout;
    col1->addWidget(chkCngBasicUnit[0]);
    col1->addWidget(chkCngBasicUnit[1]);
    col1->addWidget(chkOnlyViewMine);
    col1->addWidget(chkProdCharge);
    col1->addLayout(limitRow);
    col1->addWidget(chkUserSHouse);
    col1->addStretch();

    chkStockAlert[0] =
        named(new QCheckBox(u("2-1.<적정보유량> 벗어날 경우 알림"), f), indexed("chkStockAlert", 0));
    chkStockAlert[1] = named(new QCheckBox(u("2-2.<재고>가 없을 경우 알림"), f), indexed("chkStockAlert", 1));
    chkVornAddOrd[0] =
        named(new QCheckBox(u("2-3.발주량 적정재고 계산에 반영"), f), indexed("chkVornAddOrd", 0));
    chkVornAddOrd[1] =
        named(new QCheckBox(u("2-4.수주량 적정재고 계산에 반영"), f), indexed("chkVornAddOrd", 1));
    chkStockShare =
        check(f, "chkStockShare",
              "2-5.전사업장 재고공유(이 기능은 완전히 이해 후 사용바랍니다. 대부분 사용자는 이기능을 "
              "사용치 않습니다.)");
    bntHelpmark1 = named(new QPushButton(QStringLiteral("?"), f), QStringLiteral("bntHelpmark_1"));
    bntHelpmark1->setAutoDefault(false);
    chkJunk = check(f, "chkJunk", "2-6.수량에 -값 등록시 창고를");
    hcmbSHouse = named(new HCCombo(f), QStringLiteral("hcmbSHouse"));
    lblJunk = named(new QLabel(u("로 자동 변경."), f), QStringLiteral("lblJunk"));
    auto* shareRow = new QHBoxLayout;
    shareRow->addWidget(chkStockShare, 1);
    shareRow->addWidget(bntHelpmark1);
    auto* junkRow = new QHBoxLayout;
    junkRow->addWidget(chkJunk);
    junkRow->addWidget(hcmbSHouse);
    junkRow->addWidget(lblJunk);
    junkRow->addStretch();
    auto* col2 = new QVBoxLayout;
    col2->addWidget(chkStockAlert[0]);
    col2->addWidget(chkStockAlert[1]);
    col2->addWidget(chkVornAddOrd[0]);
    col2->addWidget(chkVornAddOrd[1]);
    col2->addLayout(shareRow);
    col2->addLayout(junkRow);
    col2->addStretch();

    Frame2[3] = frame(f, indexed("Frame2", 3), "일괄DC표기법(업체별일괄DC, 소분류별DC등에 해당)");
    OptDCBatch[0] = radio(Frame2[3], indexed("OptDCBatch", 0), "D/C란에 적용");
    OptDCBatch[1] = radio(Frame2[3], indexed("OptDCBatch", 1), "단가란에 적용");
    auto* batchLay = new QHBoxLayout(Frame2[3]);
    batchLay->addWidget(OptDCBatch[0]);
    batchLay->addWidget(OptDCBatch[1]);

    Frame2[2] = frame(f, indexed("Frame2", 2), "DC칸 입력 값");
    OptDCType[0] = radio(Frame2[2], indexed("OptDCType", 0), "금액 입력");
    OptDCType[1] = radio(Frame2[2], indexed("OptDCType", 1), "퍼센트(%)로 입력(자동으로 금액 환산)");
    auto* dcLay = new QHBoxLayout(Frame2[2]);
    dcLay->addWidget(OptDCType[0]);
    dcLay->addWidget(OptDCType[1]);

    Frame2[1] = frame(f, indexed("Frame2", 1), "단가칸 입력 값");
    OptPriceType[0] = radio(Frame2[1], indexed("OptPriceType", 0), "금액 입력");
    OptPriceType[1] = radio(Frame2[1], indexed("OptPriceType", 1), "%값 입력 (");
    chkPriceType = check(Frame2[1], "chkPriceType", "금액인지 %인지를 매번 묻기 )");
    auto* priceLay = new QHBoxLayout(Frame2[1]);
    priceLay->addWidget(OptPriceType[0]);
    priceLay->addWidget(OptPriceType[1]);
    priceLay->setSpacing(2);
    priceLay->addWidget(chkPriceType);
    priceLay->addStretch();

    fraSpecial = frame(f, QStringLiteral("fraSpecial"), "");
    chkBuyConst = check(fraSpecial, "chkBuyConst", "a.매입전표에 <공사현장>사용");
    chkSetAutoMake = check(fraSpecial, "chkSetAutoMake", "c.세트상품 매출시 <세트명>으로 기입");
    // Both boxes start disabled, and loadForm() enables each one only when the program option
    // behind it is on.
    chkBuyConst->setEnabled(false);
    chkSetAutoMake->setEnabled(false);
    auto* specialLay = new QVBoxLayout(fraSpecial);
    specialLay->addWidget(chkBuyConst);
    specialLay->addWidget(chkSetAutoMake);

    fraOnlineOrd = frame(f, QStringLiteral("fraOnlineOrd"), "온라인주문서");
    auto* onlineLay = new QVBoxLayout(fraOnlineOrd);
    chkOrdLimit = check(fraOnlineOrd, "chkOrdLimit", "<선수금>만큼만 주문허용(단, 한도 일시해제시는 예외)");
    chkOrdHanDoHide = check(fraOnlineOrd, "chkOrdHanDoHide", "주문서에 한도금액 숨김");
    chkOrdBuyAuto = check(fraOnlineOrd, "chkOrdBuyAuto", "매출주문 일괄완납처리시 매입도 자동생성");
    chkOnOrdSPPrice = check(fraOnlineOrd, "chkOnOrdSPPrice", "주문시 특별단가 적용");
    ChkOnOrd = check(fraOnlineOrd, "ChkOnOrd", "신규거래처 등록 사용");
    chkOnOrdHidePrice = check(fraOnlineOrd, "chkOnOrdHidePrice", "주문서에 단가/금액표시 안함");
    chkOrderAlarm = check(fraOnlineOrd, "chkOrderAlarm", "공지사항 1회만 알림");
    chkBoxUse = check(fraOnlineOrd, "chkBoxUse", "박스, 낱개관리");
    chkCustPClass = check(fraOnlineOrd, "chkCustPClass", "거래처별 지정 상품분류만 검색");
    for (QCheckBox* c : {chkOrdLimit, chkOrdHanDoHide, chkOrdBuyAuto, chkOnOrdSPPrice, ChkOnOrd,
                         chkOnOrdHidePrice, chkOrderAlarm, chkBoxUse, chkCustPClass})
        onlineLay->addWidget(c);

    fraPicFrame = frame(f, QStringLiteral("fraPicFrame"), "액자업종");
    auto* picLay = new QHBoxLayout(fraPicFrame);
    // One filter serves all three boxes and belongs to the window, which deletes it.
    auto* selectAll = new SelectAllOnFocus(this);
    const char* picLabels[] = {"이하", "이상", "% 가산"};
    for (int i = 0; i < 3; ++i) {
        txtFrame[size_t(i)] = named(new QLineEdit(fraPicFrame), indexed("txtFrame", i));
        txtFrame[size_t(i)]->installEventFilter(selectAll);
        picLay->addWidget(txtFrame[size_t(i)]);
        picLay->addWidget(new QLabel(u(picLabels[i]), fraPicFrame));
    }
    installEnterAsTab(fraPicFrame);

    chkHideOrdMisu = check(f, "chkHideOrdMisu", "주문 등록창에  미수금 숨김");

    auto* grid = new QGridLayout(f);
    grid->addLayout(col1, 0, 0);
    grid->addLayout(col2, 0, 1);
    grid->addWidget(Frame2[3], 1, 0);
    grid->addWidget(Frame2[2], 1, 1);
    grid->addWidget(Frame2[1], 2, 0);
    grid->addWidget(fraSpecial, 3, 0);
    // Spans rows 3 and 4 of the right column, beside the special frame and the picture-frame group
    // on the left.
    grid->addWidget(fraOnlineOrd, 3, 1, 2, 1);
    grid->addWidget(fraPicFrame, 4, 0);
    grid->addWidget(chkHideOrdMisu, 5, 0);
    // Row 6 is empty and takes the spare height, so the rows above stay together at the top.
    grid->setRowStretch(6, 1);
    auto* inner = new QVBoxLayout(fraTabRound[1]);
    inner->addWidget(f);
    auto* pageLay = new QVBoxLayout(page);
    pageLay->addWidget(fraTabRound[1]);
}

// Fills m_bindings, the table from which readValue() and collect() work, and connects the signals
// that mark changes. A new setting with a single check box, list or button group needs just one
// entry here to be loaded, marked and collected; anything else needs lines of its own in all three
// places.
void frmOptions::bindControls() {
    using R = CommonRow;
    // The three helpers each fill one of the three control fields and leave the others empty. The
    // loops over m_bindings rely on that, testing which field is set to tell the kind of control.
    auto list = [this](R r, QComboBox* c) { m_bindings.push_back({r, nullptr, {}, c}); };
    auto options = [this](R r, const QList<QAbstractButton*>& b) {
        m_bindings.push_back({r, nullptr, b, nullptr});
    };
    auto box = [this](R r, QCheckBox* c) { m_bindings.push_back({r, c, {}, nullptr}); };
    list(R::QtyDecimals, cmbDecNum[0]);
    list(R::PriceDecimals, cmbDecNum[1]);
    list(R::AmountDecimals, cmbDecNum[2]);
    options(R::VatRounding, buttons(optTaxCalcType));
    options(R::UseSpecialPrice, buttons(OptSpecPri));
    list(R::SpecialPriceMethod, cmbSPriceType);
    options(R::UseSpecialDc, buttons(OptSpecDC));
    options(R::WonRounding, buttons(optMPriCalcType));
    list(R::WonRoundingDigits, cmbDecRnd);
    list(R::BarcodeLength, cmbBarcodeLen);
    box(R::BoxDirectInput, chkBoxInput);
    box(R::UseBoxBarcode, chkUseBoxBCode);
    box(R::EditLog, chkEditLog);
    box(R::AdminEditSale, chkAdminAllow[0]);
    box(R::AdminTradeStop, chkAdminAllow[1]);
    box(R::AdminTradeStopSet, chkAdminAllow[2]);
    box(R::AdminInvoiceShare, chkAdminAllow[3]);
    box(R::ServerOnlyWrite, chkReadOnly);
    box(R::BasePriceUpdate0, chkCngBasicUnit[0]);
    box(R::BasePriceUpdate1, chkCngBasicUnit[1]);
    box(R::OrderQtyInStock0, chkVornAddOrd[0]);
    box(R::OrderQtyInStock1, chkVornAddOrd[1]);
    box(R::JunkAuto, chkJunk);
    box(R::BuyConstruction, chkBuyConst);
    box(R::SetGoodsMode, chkSetAutoMake);
    box(R::OrderAdvanceLimit, chkOrdLimit);
    box(R::ProductSalesperson, chkProdCharge);
    box(R::OrderBatchBuy, chkOrdBuyAuto);
    box(R::OrderHideLimit, chkOrdHanDoHide);
    box(R::OnlineSpecialPrice, chkOnOrdSPPrice);
    box(R::OnlineNewCustomer, ChkOnOrd);
    box(R::OnlineHidePrice, chkOnOrdHidePrice);
    box(R::OnlineNoticeOnce, chkOrderAlarm);
    box(R::OnlineBoxes, chkBoxUse);
    box(R::OnlineClassSearch, chkCustPClass);
    box(R::ViewOnlyMine, chkOnlyViewMine);
    box(R::OrderHideReceivable, chkHideOrdMisu);
    box(R::UserStorehouseFixed, chkUserSHouse);
    box(R::ShareOfficeStock, chkStockShare);
    options(R::BatchDcMode, buttons(OptDCBatch));
    options(R::PriceInputMode, buttons(OptPriceType));
    box(R::PricePercentAsk, chkPriceType);
    options(R::SlipDcInputMode, buttons(OptDCType));

    for (const Binding& b : m_bindings) {
        // The mark goes on the row that group() returns, so rows with the same group share one
        // mark and are handed over for saving together.
        const CommonRow g = CommonOptions::group(b.row);
        // clicked, and activated for the lists below, come from the user and not from setChecked()
        // or setCurrentIndex(). Loading values therefore leaves no marks through these
        // connections.
        if (b.check) connect(b.check, &QCheckBox::clicked, this, [this, g] { markChanged(g); });
        for (QAbstractButton* o : b.options)
            connect(o, &QAbstractButton::clicked, this, [this, g] { markChanged(g); });
        if (b.list) connect(b.list, &QComboBox::activated, this, [this, g] { markChanged(g); });
        // Gives each group a choice before any value is loaded; if the first load brings an index
        // out of range, this choice is the one that remains.
        if (!b.options.isEmpty()) b.options.first()->setChecked(true);
    }
    // The two alert boxes share one row and so have no entry in m_bindings; readValue() and
    // collect() deal with them through the stockAlert field.
    for (QCheckBox* c : chkStockAlert)
        connect(c, &QCheckBox::clicked, this, [this] { markChanged(CommonRow::SafetyStockAlert); });
    // Must follow the order of txtFrame: box 0 is the lower bound row, box 1 the upper bound row
    // and box 2 the addition.
    const CommonRow frames[] = {CommonRow::FrameMin, CommonRow::FrameMax, CommonRow::FrameAdd};
    for (int i = 0; i < 3; ++i)
        connect(txtFrame[size_t(i)], &QLineEdit::textChanged, this,
                [this, r = frames[i]] { markChanged(r); });
    connect(htQntLimit, &HCText::change, this, [this] { markChanged(CommonRow::QtyLimit); });
    connect(hcmbSHouse, &HCCombo::click, this, [this] { markChanged(CommonRow::JunkStorehouse); });

    // toggled is used here because it also fires on setChecked(), so the dependent control follows
    // when readValue() loads a value and not just on a click.
    connect(OptSpecPri[1], &QRadioButton::toggled, cmbSPriceType, &QWidget::setEnabled);
    connect(OptPriceType[1], &QRadioButton::toggled, chkPriceType, &QWidget::setEnabled);
    connect(chkJunk, &QCheckBox::toggled, hcmbSHouse, &QWidget::setEnabled);
    // toggled comes only with a change of state. If the button starts unchecked and the loaded
    // value leaves it so, no signal arrives, and without these three lines the dependent controls
    // would stay enabled.
    cmbSPriceType->setEnabled(OptSpecPri[1]->isChecked());
    chkPriceType->setEnabled(OptPriceType[1]->isChecked());
    hcmbSHouse->setEnabled(chkJunk->isChecked());
}

// Fits the controls to the program options and the user, fills the lists and finally loads the
// values. It runs once from the constructor, after the bindings exist; a second run would add the
// list entries again.
void frmOptions::loadForm() {
    const AppState& s = appState();
    setWindowIcon(QApplication::windowIcon());

    Frame1[4]->setEnabled(false);
    for (QRadioButton* b : OptSpecDC) b->setEnabled(false);
    // Just a starting choice: readValue() sets the loaded one afterwards, as the group is bound
    // although it is disabled.
    OptSpecDC[0]->setChecked(true);
    Frame1[5]->setEnabled(false);
    for (QRadioButton* b : optMPriCalcType) b->setEnabled(false);
    cmbDecRnd->setEnabled(false);
    // The amount decimals are hidden together with their label but stay bound, so their value is
    // still read into the list and collected from it.
    cmbDecNum[2]->setVisible(false);
    lblDecNum[2]->setVisible(false);

    // Hiding a frame hides what is in it. The bindings are not touched, so readValue() and
    // collect() still go through these controls. The list type is spelled out because the entries
    // are pointers to different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Frame1[8], Frame1[9], fraSpecial, fraOnlineOrd, chkHideOrdMisu, chkUserSHouse, chkVornAddOrd[0],
             chkVornAddOrd[1], chkStockShare, bntHelpmark1, chkJunk, hcmbSHouse, lblJunk})
        w->setVisible(false);
    chkOnlyViewMine->setEnabled(false);
    chkReadOnly->setVisible(true);

    // A choice between barcodes for boxes and single pieces is shown only when six barcodes are in
    // use.
    if (!s.options.useSixBarcodes()) chkUseBoxBCode->setVisible(false);
    if (s.options.useSetGoods()) chkSetAutoMake->setEnabled(true);
    if (s.options.useConstructionSites()) chkBuyConst->setEnabled(true);

    // The lists must be filled before readValue(), which checks each value against the number of
    // entries; with an empty list every value would end as "nothing selected".
    for (QComboBox* c : cmbDecNum)
        for (const char* item : decimalPlaceItems()) c->addItem(u(item));
    for (const char* item : wonDigitItems()) cmbDecRnd->addItem(u(item));
    // The caption and the length are taken from two lists by the same index, so both must keep the
    // same order and number of entries. The length travels with the entry as its data, while the
    // state holds the index.
    for (size_t i = 0; i < barcodeLengthItems().size(); ++i)
        cmbBarcodeLen->addItem(u(barcodeLengthItems()[i]), barcodeLengths()[i]);
    for (const char* item : specialPriceMethodItems()) cmbSPriceType->addItem(u(item));
    // Starts on the storehouse of the logged-in user, or on the first one; readValue() then looks
    // for the stored code among these entries.
    fillStorehouseList(hcmbSHouse, s.loginStorehouse);

    // For other users the boxes are hidden but remain bound, so their loaded values still pass
    // through collect().
    if (!s.isAdmin())
        for (QCheckBox* c : chkAdminAllow) c->setVisible(false);

    // Comes last, since it needs the filled lists and ends by clearing the marks and disabling
    // Apply.
    readValue();
}

// Checks the button at the given position. A position outside the group, such as 3 for the three
// VAT buttons or a negative number, is reported as error 9 and leaves the present choice standing,
// so loading goes on with the next row.
void frmOptions::chooseOption(const QList<QAbstractButton*>& group, int index) {
    if (index < 0 || index >= group.size()) {
        showTrappedError(9, QStringLiteral("Subscript out of range"), kProcedure, kForm);
        return;
    }
    group.at(index)->setChecked(true);
}

// Loads the state for the user's office and shows it. The state is kept in m_loaded, from which
// collect() starts. The closing lines make what is shown count as unchanged, so new code that sets
// a control belongs above them.
void frmOptions::readValue() {
    const AppState& s = appState();
    m_loaded = m_options.read(s.loginOffice, s.options.businessType());
    for (const Binding& b : m_bindings) {
        const int v = m_loaded.at(b.row);
        // Any value other than 0 shows as checked.
        if (b.check) b.check->setChecked(v != 0);
        if (!b.options.isEmpty()) chooseOption(b.options, v);
        // A value outside the list selects nothing, where chooseOption() would show a message:
        // with four entries, 0 to 3 are accepted, and 4 gives -1.
        if (b.list) b.list->setCurrentIndex(v >= 0 && v < b.list->count() ? v : -1);
    }
    // The code is looked up first, and the second call is made only after a hit; a storehouse that
    // is no longer in the list skips it.
    if (hcmbSHouse->FindCODE(m_loaded.junkStorehouse, false) >= 0)
        hcmbSHouse->FindCODE(m_loaded.junkStorehouse, true);
    fraPicFrame->setVisible(m_loaded.framesShown);
    // The three texts are filled only when the group is shown; otherwise the boxes are left as
    // they are.
    if (m_loaded.framesShown)
        for (int i = 0; i < 3; ++i) txtFrame[size_t(i)]->setText(m_loaded.frame[size_t(i)]);
    htQntLimit->setText(m_loaded.qtyLimit);
    chkStockAlert[0]->setChecked(m_loaded.stockAlert[0]);
    chkStockAlert[1]->setChecked(m_loaded.stockAlert[1]);

    tbsOptions->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits nothing when the first tab is already
    // current, and the frame of the second page would then stay enabled.
    onPageChanged(0);
    // Drops marks that setting the texts above may have left when the window was already visible.
    // Apply is disabled in the next step because the base class takes an enabled button for
    // pending changes.
    m_marks.clear();
    btnApply->setEnabled(false);
}

// Builds the state to be saved from what the controls show. It starts as a copy of m_loaded, so a
// field without a control keeps its loaded value. It takes in every bound control, marked or not;
// the marks are passed on separately by applyMarked().
CommonOptionState frmOptions::collect() const {
    CommonOptionState s = m_loaded;
    for (const Binding& b : m_bindings) {
        // A reference into the copy, so the assignments below write straight into the state that
        // is returned.
        int& v = s.at(b.row);
        if (b.check) v = b.check->isChecked() ? 1 : 0;
        if (!b.options.isEmpty()) v = getSelOptionIdx(b.options);
        if (b.list) v = b.list->currentIndex();
    }
    s.stockAlert = {chkStockAlert[0]->isChecked(), chkStockAlert[1]->isChecked()};
    for (int i = 0; i < 3; ++i) s.frame[size_t(i)] = txtFrame[size_t(i)]->text();
    s.qtyLimit = htQntLimit->text();
    // The state takes the storehouse code, which fillStorehouseList() stored as the hidden text of
    // the entry, and not the name on show.
    s.junkStorehouse = hcmbSHouse->Text2();
    return s;
}

// Records that a setting was changed. Calls before the window is shown are ignored, which covers
// the signals sent while the constructor loads values. Marks form a set, so changing the same
// setting twice leaves one mark.
void frmOptions::markChanged(CommonRow row) {
    if (!isVisible()) return;
    // Grouping is done here as well because the text boxes, the alert boxes and the storehouse
    // list pass their plain row.
    m_marks.insert(CommonOptions::group(row));
    btnApply->setEnabled(true);
}

// Hands over the whole state with the marks. Success is judged by the marks alone: if any remains
// after the call, the result is false, Apply stays enabled and OK does not close the window.
bool frmOptions::applyMarked() {
    // The slip window is looked up anew at each save, as it may have been opened or closed since;
    // the result is null when none is open.
    m_options.apply(collect(), m_marks, appState().loginOffice, loadedForm(QStringLiteral("FrmSlip_sale")),
                    appState().loginUserCode);
    return m_marks.isEmpty();
}
