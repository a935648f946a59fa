/*
 * Builds the dialog for the statement print settings and stores what the user changes. The
 * constructor creates the widgets and connects their signals, then loads the stored values, and
 * clears m_loading last. Many controls pass their new value to saveIfVisible() under a setting key
 * as soon as it changes, and the tick boxes also refresh the controls that depend on them. Cancel
 * sets m_result before closing; the opener reads Result() once the dialog has been shown. Print,
 * number-only and delete can each be started by a button or by a function key.
 */
#include "print/statements/FrmPrn_saleopt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/SealPicture.h"
#include "controls/CodeCombos.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "print/statements/StatementKinds.h"
#include "print/statements/StatementSettings.h"
#include "services/Options.h"

namespace {
// Returns the pointer with its own type, so a widget can be created, named and assigned to its
// member in one expression.
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    return named(new QPushButton(QString::fromUtf8(caption), parent), name);
}
// The order of the items matters to callers that store the index: moving an entry of
// cmbPaperUpDown or cmbTotPrnPage would change the meaning of values already stored.
QComboBox* combo(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
    auto* c = named(new QComboBox(parent), name);
    for (const char* i : items) c->addItem(QString::fromUtf8(i));
    return c;
}
}  // namespace

FrmPrn_saleopt::FrmPrn_saleopt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrn_saleopt"));
    setWindowTitle(QStringLiteral("거래명세표 발행 환경설정"));
    setWindowIcon(QApplication::windowIcon());
    // build() has to run first, because loadValues() needs the widgets to exist. m_loading is
    // cleared only after both, so code that tests it can tell the filling of the dialog from a
    // change by the user.
    build();
    loadValues();
    m_loading = false;
}

// Creates a tick box bound to one setting, stored as "1" or "0". It listens to clicked rather than
// toggled, so a setChecked() from code neither stores anything nor runs updateDependents(). The
// value is saved before the dependents are refreshed.
QCheckBox* FrmPrn_saleopt::flagBox(const char* name, const char* caption, const StatementSettingKey& key) {
    auto* b = named(new QCheckBox(QString::fromUtf8(caption), this), name);
    // The lambda keeps the address, not a copy, so the key must outlive the dialog. Pass a
    // long-lived key such as those of stmtset, not a temporary.
    const StatementSettingKey* k = &key;
    connect(b, &QCheckBox::clicked, this, [this, b, k] {
        saveIfVisible(*k, b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        updateDependents();
    });
    return b;
}

void FrmPrn_saleopt::build() {
    using namespace stmtset;
    // top: layout, seal, printer
    cmbPaperStyle = named(new QComboBox(this), "cmbPaperStyle");
    chkSeal = flagBox("chkSeal", "도장인쇄", printSeal);
    m_seal = new SealPicture(this, {1, QStringLiteral("FrmPrn_saleopt"), true, false});
    // SealPicture supplies these three widgets; the members only point at them so that the top row
    // can place them with the others.
    cmdSeal = m_seal->cmdSeal;
    imgPic = m_seal->imgPic;
    picSign = m_seal->picSign;
    Label2 = named(new QLabel(this), "Label2");
    btnPrnterSetup = button(this, "btnPrnterSetup", "프린터선택(&P)");
    btnMargin = button(this, "btnMargin", "여백설정(&M)");
    btnPaperSample = button(this, "btnPaperSample", "용지 견본 보기");

    // general
    chkGongSaCode = flagBox("chkGongSaCode", "공사코드", siteCode);
    chkUseNotice = flagBox("chkUseNotice", "알림판 사용", useNoticeBoard);
    btnNote = button(this, "btnNote", "알림판");
    // The index is what gets stored, so this setting has three values: 0 prints both halves, 1
    // only the supplier's, 2 only the receiver's.
    cmbPaperUpDown =
        combo(this, "cmbPaperUpDown", {"공급자/받는자 모두인쇄", "공급자용만 인쇄", "공급받는자용만 인쇄"});
    chkDailyNewPage = flagBox("chkDailyNewPage", "일별로 새로 발행", dailyNew);
    txtMoneySign = named(new QLineEdit(this), "txtMoneySign");
    txtMoneySign->setMaximumWidth(60);
    const char* signs[] = {"￦", "$", "￥", ""};
    for (int i = 0; i < 4; ++i) {
        cmdMoneySign[size_t(i)] = new QPushButton(QString::fromUtf8(signs[i]), this);
        cmdMoneySign[size_t(i)]->setObjectName(QStringLiteral("cmdMoneySign%1").arg(i));
        cmdMoneySign[size_t(i)]->setFixedWidth(28);
    }
    chkTwoCopy = flagBox("chkTwoCopy", "2부 인쇄", twoCopies);
    chkSkipPreview = flagBox("chkSkipPreview", "미리보기 생략", skipPreview);
    chkVatDiv = flagBox("chkVatDiv", "[부가세]포함으로 발행(면세로 처리된 경우)", vatIncluded);
    htBBookNo = named(new HCText(this), "htBBookNo");
    htBBookNo->setFixedHeight(htBBookNo->sizeHint().height());
    btnInfo = button(this, "btnInfo", "안내메세지");
    btnFormTexts = button(this, "btnFormTexts", "양식 문구");
    // Being checkable makes the button a switch: its toggled signal shows and hides pnlTop1. The
    // panel is hidden further down to match the unchecked start.
    btnInfo->setCheckable(true);
    pnlTop1 = named(new QFrame(this), "pnlTop1");
    auto* msgGrid = new QGridLayout(pnlTop1);
    // Labels and fields go by position. The order here must match msgKeys near the end of build(),
    // or a text would be stored under another field's key; index 2, for example, is the second
    // account number.
    const char* msgLabels[] = {"메세지1:", "메세지2:", "계좌번호2:", "참조:"};
    for (int i = 0; i < 4; ++i) {
        htMsg[size_t(i)] = new HCText(pnlTop1);
        htMsg[size_t(i)]->setObjectName(QStringLiteral("htMsg%1").arg(i));
        msgGrid->addWidget(new QLabel(QString::fromUtf8(msgLabels[i]), pnlTop1), i, 0);
        msgGrid->addWidget(htMsg[size_t(i)], i, 1);
    }
    pnlTop1->hide();

    // footer
    chkTotalPrint = flagBox("chkTotalPrint", "합계인쇄(전미수+당일매출)", receiptTotal);
    chkPrintPoint = flagBox("chkPrintPoint", "포인트관련내용 출력(A4 전체양식만 해당)", printPoints);
    chkPay = flagBox("chkPay", "금일입금인쇄", todayReceipts);
    Label3_0 = named(new QLabel(QStringLiteral("전미수 계산:"), this), "Label3_0");
    // The position of a caption is the stored value: choosing the second button stores "1".
    // Inserting a method in the middle would shift the ones already stored.
    const char* prev[] = {"이전거래 미수금", "(현미수) - (명세표합계)", "미수금 + 합계 - 기간입금"};
    for (int i = 0; i < 3; ++i) {
        optPrevBalance[size_t(i)] = new QRadioButton(QString::fromUtf8(prev[i]), this);
        optPrevBalance[size_t(i)]->setObjectName(QStringLiteral("optPrevBalance%1").arg(i));
        connect(optPrevBalance[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { saveIfVisible(stmtset::prevBalanceMethod, QString::number(i)); });
    }
    chkAutoSangGe = flagBox("chkAutoSangGe", "미수금에 매입금 차감(자동상계)", autoOffset);
    cmbTotPrnPage =
        combo(this, "cmbTotPrnPage", {"첫페이지에 인쇄", "마지막페이지에 인쇄", "각페이지마다 인쇄"});
    chkPrnTotMoney = flagBox("chkPrnTotMoney", "합계금액 인쇄", printTotal);
    ChkNonKum = flagBox("ChkNonKum", "미수금, 전미수인쇄", printBalance);
    chkLastBeln = flagBox("chkLastBeln", "기준일 무시한 [최종 미수금] 표시", finalBalance);

    // lines
    chkProductBigo = flagBox("chkProductBigo", "비고란에 ", productRemark);
    cmbBigoType = combo(this, "cmbBigoType", {"상품비고", "적재위치"});
    chkSellIng = flagBox("chkSellIng", "세액란에 소비자가를 출력", consumerPriceInTax);
    chkUnit = flagBox("chkUnit", "수량에 단위인쇄", unitWithQty);
    chkNormBigo = flagBox("chkNormBigo", "규격옆에 상품비고 인쇄", remarkBesideSpec);
    chkTwoLn = flagBox("chkTwoLn", "2줄인쇄", twoLines);
    cmbFontSize = combo(this, "cmbFontSize", {"10", "11", "12"});
    chkAddVat = flagBox("chkAddVat", "부가세를 공급가칸에 합산표시", vatInSupply);
    chkPrnBox = flagBox("chkPrnBox", "박스/낱개로 표시", boxPiece);
    chkNoPrnListDate = flagBox("chkNoPrnListDate", "기간발행시 내역에 일자인쇄 생략", noLineDates);
    // Not made with flagBox(), because the tick and the kind chosen in cmbPrnCode are handled
    // together by saveCodeKind().
    chkPrnBCode = named(new QCheckBox(this), "chkPrnBCode");
    connect(chkPrnBCode, &QCheckBox::clicked, this, [this] {
        saveCodeKind();
        updateDependents();
    });
    cmbPrnCode = named(new QComboBox(this), "cmbPrnCode");
    chkPrnSEQ = flagBox("chkPrnSEQ", "[거래순번] 인쇄", lineNo);
    chkPrnQntTot = flagBox("chkPrnQntTot", "[수량합계] 인쇄", qtyTotal);
    chkDC = flagBox("chkDC", "[DC금액] 합계로 표시", dcMethod);
    chkReceive = flagBox("chkReceive", "[입금액] 인쇄", printReceipts);
    chkSplitNorm = flagBox("chkSplitNorm", "상품명과 규격 분리(구분선) - A4반장,A4전체만 적용", splitSpec);
    htNormLen1 = named(new HCText(this), "htNormLen1");
    // The two width fields take different routes: htNormLen1 is watched through the dialog's event
    // filter, while htNormLen2 is stored on each typed change.
    htNormLen1->installEventFilter(this);
    htNormLen2 = named(new HCText(this), "htNormLen2");
    for (HCText* t : {htNormLen1, htNormLen2}) t->setFixedWidth(44);
    chkPrnPrice = flagBox("chkPrnPrice", "단가인쇄", printPrice);
    chkPrnMoney = flagBox("chkPrnMoney", "금액인쇄", printAmount);
    chkSumProd = flagBox("chkSumProd", "동일상품 모아 규격을 한줄에 인쇄(의류용)", sameProduct);
    chkBigo = flagBox("chkBigo", "세액란에 비고인쇄", remarkInTax);

    // header
    chkDamDang = flagBox("chkDamDang", "[담당자] 인쇄", personInCharge);
    // This box has no setting key: a click only refreshes the dependent controls and stores
    // nothing.
    chkPrnDateCust = named(new QCheckBox(QStringLiteral("[발행일자] 임의 지정:"), this), "chkPrnDateCust");
    connect(chkPrnDateCust, &QCheckBox::clicked, this, [this] { updateDependents(); });
    hdDate0 = named(new HCDate(this), "hdDate0");
    chkPrnSerial = flagBox("chkPrnSerial", "[명세서 일련번호] 인쇄", printSerial);
    chkPrnDate = flagBox("chkPrnDate", "[발행일자] 인쇄", printIssueDate);
    chkPrnCP = flagBox("chkPrnCP", "공급자 정보 인쇄", printSupplier);
    chk_Phone = flagBox("chk_Phone", "공급자/공급받는자 [전화번호, 팩스번호] 인쇄", phones);
    chkLoginOCode = flagBox("chkLoginOCode", "항상 로그인 사업장", alwaysLoginOffice);
    hcmbBPlace = named(new HCCombo(this), "hcmbBPlace");
    btnTitle = button(this, "btnTitle", "제목");

    btnWhoUseSetUp = button(this, "btnWhoUseSetUp", "받는자 설정");
    btnPrint = button(this, "btnPrint", "발행 F7");
    btnIgnorePrint = button(this, "btnIgnorePrint", "내부발행 F12");
    btnRecDel = button(this, "btnRecDel", "발행삭제 F4");
    btnRecDel->hide();  // shares the place of btnIgnorePrint; the issued list shows it
    btnClose = button(this, "btnClose", "취소 &C");

    // arrangement
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("용지선택:"), this), 0, 0);
    top->addWidget(cmbPaperStyle, 0, 1, 1, 3);
    top->addWidget(chkSeal, 0, 4);
    top->addWidget(cmdSeal, 0, 5);
    top->addWidget(imgPic, 0, 6);
    top->addWidget(Label2, 1, 0, 1, 2);
    top->addWidget(btnPrnterSetup, 1, 2);
    top->addWidget(btnMargin, 1, 3);
    top->addWidget(btnPaperSample, 1, 4, 1, 2);
    top->addWidget(picSign, 0, 7, 2, 1);

    auto* general = named(new QGroupBox(QStringLiteral("일반 설정"), this), "fraGeneral");
    // The controls were created as children of the dialog. Putting them into a layout that sits on
    // a group box makes them children of that box, so hiding or disabling the box takes them
    // along. The other three groups work the same way.
    auto* g = new QGridLayout(general);
    g->addWidget(chkUseNotice, 0, 0);
    g->addWidget(btnNote, 0, 1);
    g->addWidget(chkGongSaCode, 0, 2);
    g->addWidget(cmbPaperUpDown, 1, 0, 1, 2);
    g->addWidget(chkDailyNewPage, 1, 2);
    auto* sign = new QHBoxLayout;
    sign->addWidget(new QLabel(QStringLiteral("화폐기호:"), general));
    sign->addWidget(txtMoneySign);
    for (QPushButton* b : cmdMoneySign) sign->addWidget(b);
    sign->addWidget(new QLabel(QStringLiteral("(화폐기호 직접입력 가능)"), general));
    sign->addStretch();
    // A nested layout has no parent widget until it is added here; only then do the sign field and
    // its buttons move under the group box.
    g->addLayout(sign, 2, 0, 1, 3);
    g->addWidget(chkTwoCopy, 3, 0);
    g->addWidget(chkSkipPreview, 3, 1);
    g->addWidget(chkVatDiv, 4, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("계좌번호:"), general), 5, 0);
    g->addWidget(htBBookNo, 5, 1, 1, 2);
    g->addWidget(btnInfo, 6, 0);
    g->addWidget(btnFormTexts, 6, 1);
    // While hidden, the panel takes no room in the grid, so the group grows only when btnInfo is
    // switched on.
    g->addWidget(pnlTop1, 7, 0, 1, 3);

    auto* footer =
        named(new QGroupBox(QStringLiteral("하단(꼬리) 부분 설정(합계,미수금등)"), this), "fraFooter");
    auto* f = new QGridLayout(footer);
    f->addWidget(ChkNonKum, 0, 0);
    f->addWidget(chkLastBeln, 0, 1);
    f->addWidget(Label3_0, 1, 0);
    // Two buttons to a row, starting at row 2: index 0 lands at row 2, column 0; index 1 at row 2,
    // column 1; index 2 at row 3, column 0. The three end up under the same parent, which is what
    // makes them exclude one another.
    for (int i = 0; i < 3; ++i) f->addWidget(optPrevBalance[size_t(i)], 2 + i / 2, i % 2);
    f->addWidget(chkAutoSangGe, 4, 0, 1, 2);
    f->addWidget(cmbTotPrnPage, 5, 0);
    f->addWidget(chkPrnTotMoney, 5, 1);
    f->addWidget(chkTotalPrint, 6, 0);
    f->addWidget(chkPay, 6, 1);
    f->addWidget(chkPrintPoint, 7, 0, 1, 2);

    auto* lines = named(new QGroupBox(QStringLiteral("거래내역 부분 설정"), this), "fraLines");
    auto* l = new QGridLayout(lines);
    auto* remark = new QHBoxLayout;
    remark->addWidget(chkProductBigo);
    remark->addWidget(cmbBigoType);
    remark->addWidget(new QLabel(QStringLiteral("를 인쇄"), lines));
    remark->addStretch();
    l->addLayout(remark, 0, 0, 1, 2);
    auto* code = new QHBoxLayout;
    code->addWidget(chkPrnBCode);
    code->addWidget(cmbPrnCode);
    code->addWidget(new QLabel(QStringLiteral("인쇄"), lines));
    code->addStretch();
    l->addLayout(code, 1, 0);
    l->addWidget(chkPrnSEQ, 1, 1);
    l->addWidget(chkPrnQntTot, 2, 0);
    l->addWidget(chkDC, 2, 1);
    l->addWidget(chkReceive, 3, 0);
    l->addWidget(chkPrnBox, 3, 1);
    l->addWidget(chkPrnPrice, 4, 0);
    l->addWidget(chkPrnMoney, 4, 1);
    l->addWidget(chkAddVat, 5, 0);
    l->addWidget(chkBigo, 5, 1);
    l->addWidget(chkNoPrnListDate, 6, 0);
    l->addWidget(chkSumProd, 6, 1);
    l->addWidget(chkSplitNorm, 7, 0, 1, 2);
    auto* width = new QHBoxLayout;
    width->addWidget(new QLabel(QStringLiteral("- 규격넓이(글자수):"), lines));
    width->addWidget(htNormLen1);
    width->addWidget(new QLabel(QStringLiteral("(최소 2, 최대 40)"), lines));
    width->addWidget(new QLabel(QStringLiteral("* 규격 인쇄 제한:"), lines));
    width->addWidget(htNormLen2);
    width->addWidget(new QLabel(QStringLiteral("(글자) (A4반장만 적용)"), lines));
    l->addLayout(width, 8, 0, 1, 2);
    auto* font = new QHBoxLayout;
    font->addWidget(new QLabel(QStringLiteral("상품명 폰트:"), lines));
    font->addWidget(cmbFontSize);
    font->addWidget(chkNormBigo);
    font->addWidget(chkUnit);
    font->addWidget(chkTwoLn);
    font->addStretch();
    l->addLayout(font, 9, 0, 1, 2);
    l->addWidget(chkSellIng, 10, 0, 1, 2);

    auto* header =
        named(new QGroupBox(QStringLiteral("상단(머리) 부분 설정(일자, 사업자 정보등)"), this), "fraHeader");
    auto* h = new QGridLayout(header);
    h->addWidget(chkPrnDate, 0, 0);
    h->addWidget(chkPrnSerial, 0, 1);
    h->addWidget(chkPrnDateCust, 1, 0);
    h->addWidget(hdDate0, 1, 1);
    h->addWidget(chkPrnCP, 2, 0);
    h->addWidget(chkDamDang, 2, 1);
    h->addWidget(chk_Phone, 3, 0, 1, 2);
    h->addWidget(chkLoginOCode, 4, 0);
    auto* office = new QHBoxLayout;
    office->addWidget(new QLabel(QStringLiteral("사업장:"), header));
    office->addWidget(hcmbBPlace);
    h->addLayout(office, 4, 1);
    h->addWidget(btnTitle, 5, 0);

    auto* frames = new QGridLayout;
    frames->addWidget(general, 0, 0);
    frames->addWidget(header, 1, 0);
    frames->addWidget(lines, 0, 1);
    frames->addWidget(footer, 1, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(btnWhoUseSetUp);
    commands->addStretch();
    commands->addWidget(btnPrint);
    commands->addWidget(btnIgnorePrint);
    // Stands next to btnIgnorePrint; whichever of the two is hidden leaves no gap in the row.
    commands->addWidget(btnRecDel);
    commands->addWidget(btnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addLayout(frames);
    root->addLayout(commands);

    // changes stored as they happen
    connect(cmbPaperStyle, qOverload<int>(&QComboBox::activated), this, [this] { onLayoutChange(); });
    connect(cmbPaperUpDown, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { saveIfVisible(stmtset::upperOnly, QString::number(i)); });
    connect(cmbTotPrnPage, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { saveIfVisible(stmtset::totalPage, QString::number(i)); });
    // Here the text is stored, not the index. The items may be reordered freely, but rewording one
    // would no longer match the values already stored; the same goes for the font sizes below.
    connect(cmbBigoType, qOverload<int>(&QComboBox::activated), this,
            [this] { saveIfVisible(stmtset::productRemarkKind, cmbBigoType->currentText()); });
    connect(cmbFontSize, qOverload<int>(&QComboBox::activated), this,
            [this] { saveIfVisible(stmtset::nameFontSize, cmbFontSize->currentText()); });
    // With the box unticked, choosing another kind stores nothing yet; the choice is picked up by
    // saveCodeKind() when the box is next clicked.
    connect(cmbPrnCode, qOverload<int>(&QComboBox::activated), this, [this] {
        if (chkPrnBCode->isChecked()) saveCodeKind();
    });
    // textChanged also fires when code sets the text, which the sign buttons rely on: their click
    // only fills the field, and the storing happens here. With textEdited a sign chosen by button
    // would not be stored.
    connect(txtMoneySign, &QLineEdit::textChanged, this,
            [this](const QString& t) { saveIfVisible(stmtset::moneySign, t.trimmed()); });
    for (QPushButton* b : cmdMoneySign)
        connect(b, &QPushButton::clicked, this, [this, b] { txtMoneySign->setText(b->text()); });
    connect(htNormLen2->txtBox(), &QLineEdit::textEdited, this,
            [this](const QString& t) { saveIfVisible(stmtset::specLimit, t); });
    // Stored when the focus leaves, and only if the text was changed, so passing through the field
    // writes nothing and typing does not cause a write per key.
    connect(htBBookNo, &HCText::lostFocus, this, [this] {
        if (htBBookNo->bChanged()) saveIfVisible(stmtset::accountNo, htBBookNo->text());
    });
    const StatementSettingKey* msgKeys[] = {&message1, &message2, &accountNo2, &reference};
    for (int i = 0; i < 4; ++i) {
        HCText* t = htMsg[size_t(i)];
        // The array is gone once build() returns, so the lambda copies the key pointer and the
        // field pointer. Capturing them by reference would leave it with dead loop variables.
        const StatementSettingKey* k = msgKeys[i];
        connect(t, &HCText::lostFocus, this, [this, t, k] {
            if (t->bChanged()) saveIfVisible(*k, t->text());
        });
    }
    connect(btnInfo, &QPushButton::toggled, pnlTop1, &QWidget::setVisible);
    // Comes on top of the handler from flagBox(), which was connected earlier and so runs first.
    // Ticking moves the office combo to the login office; unticking leaves the office as it is.
    connect(chkLoginOCode, &QCheckBox::clicked, this, [this](bool on) {
        if (on) hcmbBPlace->FindCODE(QString::number(appState().loginOffice), true);
    });
    connect(btnPrnterSetup, &QPushButton::clicked, this, [this] { choosePrinterKind(); });
    connect(btnMargin, &QPushButton::clicked, this, [this] { editMargins(); });
    connect(btnPaperSample, &QPushButton::clicked, this, [this] { openPaperSample(); });
    connect(btnWhoUseSetUp, &QPushButton::clicked, this, [this] { editCopies(); });
    connect(btnNote, &QPushButton::clicked, this, [this] { EditNoticeBoard(); });
    connect(btnFormTexts, &QPushButton::clicked, this, [this] { editFormTexts(); });
    connect(btnTitle, &QPushButton::clicked, this, [this] { editReceiptTitle(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { doPrint(); });
    connect(btnIgnorePrint, &QPushButton::clicked, this, [this] { doNumberOnly(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { doDelete(); });
    connect(btnClose, &QPushButton::clicked, this, [this] {
        // Set before closing, because the opener takes the result as soon as the dialog has gone.
        m_result = Cancel;
        close();
    });
    // the keys act also when the opener hid their buttons
    for (auto [key, act] : {std::pair{Qt::Key_F7, &FrmPrn_saleopt::doPrint},
                            std::pair{Qt::Key_F12, &FrmPrn_saleopt::doNumberOnly},
                            std::pair{Qt::Key_F4, &FrmPrn_saleopt::doDelete}}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        // Window scope lets the key work whichever field of the dialog has the focus.
        s->setContext(Qt::WindowShortcut);
        // The init capture is needed because act is a structured binding, which a C++17 lambda
        // cannot capture by plain name. The key calls the same method as the button, so both
        // follow one path.
        connect(s, &QShortcut::activated, this, [this, act = act] { (this->*act)(); });
    }
}
