#include "master/products/FrmProd_save.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/ComboHelpers.h"
#include "common/FormHelpers.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/CharDialogs.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "db/Codes.h"
#include "grid/SpreadListSetup.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductCombos.h"
#include "master/products/ProductHelp.h"
#include "master/products/ProductPictures.h"
#include "master/products/ProductValidation.h"
#include "services/Authority.h"
#include "services/ModalOver.h"
#include "services/Options.h"
#include "services/ServiceSql.h"

namespace {

const QString kConfig = QStringLiteral("Config");
const QString kConfigForm = QStringLiteral("Config_Form");
const int kWhite = 16777215;
const quint32 kLightYellow = 255u + 256u * 255u + 65536u * 128u;
const quint32 kGrey = 224u + 256u * 224u + 65536u * 224u;

int businessType() { return appState().value(QStringLiteral("BusinessType"), 0).toInt(); }
bool switchOn(const char* name, bool def = false) {
    return appState().value(QLatin1String(name), def).toBool();
}
int intValue(const char* name, int def) { return appState().value(QLatin1String(name), def).toInt(); }

bool settingOn(const QString& section, const QString& key, const char* def) {
    return int(svc::textValue(getSetting(section, key, QLatin1String(def)))) != 0;
}

// The widget that holds the keyboard focus for a control.
QWidget* focusTarget(QWidget* w) {
    if (auto* t = qobject_cast<HCText*>(w)) return t->txtBox();
    if (auto* c = qobject_cast<HCCombo*>(w)) return c->cmbMain();
    if (auto* f = qobject_cast<ucFindBox*>(w)) return f->txtName();
    return w;
}

// An Enter stop takes Tab focus; other controls take the focus only from a click.
void setEnterStop(QWidget* w, bool on) {
    focusTarget(w)->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

bool isNumberField(int i) {
    switch (i) {
        case 4:
        case 5:
        case 7:
        case 10:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 22:
            return true;
        default:
            return false;
    }
}

QString showFileDialog(QWidget* parent, const QString& title, const QString& file, const QString& filter) {
    return showOpenDialog(parent, title, file, filter);
}

}  // namespace

FrmProd_save::FrmProd_save(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmProd_save"));
    setWindowTitle(QStringLiteral("품목 추가, 수정"));
    chooseFile = showFileDialog;
    chooseColour = showColorDialog;
    buildLayout();
    wireOptions();
    loadForm();
    m_loading = false;
}

FrmProd_save::~FrmProd_save() = default;

void FrmProd_save::buildLayout() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setMinimumWidth(72);
        return l;
    };
    auto field = [this](int i) {
        auto* f = new HCText(this);
        f->setObjectName(QStringLiteral("htField(%1)").arg(i));
        htField[i] = f;
        if (isNumberField(i)) {
            f->setAcceptType(1);
            f->setShowSeparate(true);
        }
        connect(f, &HCText::keyPress, this, [this, i](int& key) { onFieldKey(i, key); });
        connect(f, &HCText::lostFocus, this, [this, i] { onFieldLeft(i); });
        return f;
    };
    auto helpMark = [this](int i) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("?"));
        b->setFocusPolicy(Qt::NoFocus);
        bntHelpmark[i] = b;
        connect(b, &QToolButton::clicked, this, [i] { msgInfo(productHelpText(i), programTitle()); });
        return b;
    };
    auto check = [this](const QString& text) {
        auto* c = new QCheckBox(text, this);
        c->setFocusPolicy(Qt::ClickFocus);
        return c;
    };
    auto row = [](std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        h->setSpacing(3);
        for (QWidget* w : ws) h->addWidget(w);
        return h;
    };
    auto spChars = [this](int i, QWidget* target) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("※"));
        b->setFocusPolicy(Qt::NoFocus);
        btSPChars[i] = b;
        connect(b, &QToolButton::clicked, this, [this, target] {
            FrmSPChars dlg(this);
            dlg.SetFormInit(target);
            placeFormNearControl(&dlg, target, 2, 3);
            showModalOver(&dlg, this);
            focusTarget(target)->setFocus();
        });
        return b;
    };

    // Rows in Enter order: the focus chain follows the order of creation.
    cmbField = new HCCombo(this);
    grid->addWidget(label(QStringLiteral("*상품분류")), 0, 0);
    grid->addWidget(cmbField, 0, 1);
    chkAutoCode[0] = check(QStringLiteral("자동"));
    grid->addWidget(label(QStringLiteral("*코    드")), 0, 2);
    grid->addLayout(row({field(0), chkAutoCode[0], helpMark(0)}), 0, 3);

    chkAutoCode[1] = check(QStringLiteral("자동"));
    chkSkipCode[0] = check(QStringLiteral("무시"));
    chkBCodeChkDGT = check(QStringLiteral("체크DGT"));
    btnAddBarcode = new QPushButton(QStringLiteral("+"), this);
    btnAddBarcode->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(label(QStringLiteral(" 바코드No")), 1, 0);
    grid->addLayout(
        row({field(1), chkAutoCode[1], chkSkipCode[0], chkBCodeChkDGT, btnAddBarcode, helpMark(2)}), 1, 1);
    lblCode2 = label(QStringLiteral(" 관리코드"));
    chkSkipCode[1] = check(QStringLiteral("무시"));
    grid->addWidget(lblCode2, 1, 2);
    grid->addLayout(row({field(8), chkSkipCode[1], helpMark(1)}), 1, 3);

    btnColor = new QPushButton(QStringLiteral("색상"), this);
    btnColor->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(label(QStringLiteral("*상 품 명")), 2, 0);
    HCText* name = field(2);
    grid->addLayout(row({name, spChars(0, name)}), 2, 1, 1, 3);
    lblNorm = label(QStringLiteral(" 규    격"));
    grid->addWidget(lblNorm, 3, 0);
    HCText* norm = field(3);
    grid->addLayout(row({norm, spChars(1, norm)}), 3, 1, 1, 3);
    grid->addWidget(btnColor, 2, 4, 2, 1);

    lblSalePrice = label(QStringLiteral(" 매 출 가"));
    grid->addWidget(lblSalePrice, 4, 0);
    grid->addWidget(field(5), 4, 1);
    cmbVatType = new QComboBox(this);
    grid->addWidget(label(QStringLiteral(" 부 가 세")), 4, 2);
    grid->addLayout(row({cmbVatType, helpMark(8)}), 4, 3);

    lblBuyPrice = label(QStringLiteral(" 매 입 가"));
    auto* percent = new QLabel(QStringLiteral("%"), this);
    percent->setObjectName(QStringLiteral("lblRate"));
    grid->addWidget(lblBuyPrice, 5, 0);
    grid->addLayout(row({field(4), field(20), percent}), 5, 1);
    grid->addWidget(label(QStringLiteral(" 적정보유량")), 5, 2);
    grid->addLayout(row({field(7), new QLabel(QStringLiteral("~"), this), field(19), helpMark(6)}), 5, 3);

    fbCust = new ucFindBox(this);
    fbCust->setFindType(FindCustomerKind);
    chkSkipCode[3] = check(QStringLiteral("무시"));
    grid->addWidget(label(QStringLiteral(" 주매입처")), 6, 0);
    grid->addLayout(row({fbCust, chkSkipCode[3], helpMark(3)}), 6, 1);
    cmbUnit = new QComboBox(this);
    cmbUnit->setEditable(true);
    grid->addWidget(label(QStringLiteral(" 단위")), 6, 2);
    grid->addLayout(row({cmbUnit, spChars(2, cmbUnit)}), 6, 3);

    fbUser = new ucFindBox(this);
    fbUser->setFindType(FindUserKind);
    cboQlty = new QComboBox(this);
    cboQlty->setObjectName(QStringLiteral("cboQlty"));
    btnQlty = new QPushButton(QStringLiteral("..."), this);
    btnQlty->setFocusPolicy(Qt::NoFocus);
    auto* lblQlty = new QLabel(QStringLiteral("재질"), this);
    lblQlty->setObjectName(QStringLiteral("lblQlty"));
    grid->addWidget(label(QStringLiteral(" 영업담당자")), 7, 0);
    grid->addLayout(row({fbUser, helpMark(4), lblQlty, cboQlty, btnQlty}), 7, 1);
    cmbLoadPlace = new QComboBox(this);
    cmbLoadPlace->setEditable(true);
    grid->addWidget(label(QStringLiteral(" 적재위치")), 7, 2);
    grid->addLayout(row({cmbLoadPlace, helpMark(7)}), 7, 3);

    auto* lblColorText = new QLabel(QStringLiteral("색상"), this);
    lblColorText->setObjectName(QStringLiteral("lblColorText"));
    grid->addWidget(label(QStringLiteral(" 내품수량")), 8, 0);
    grid->addLayout(row({field(10), helpMark(5), lblColorText, field(21)}), 8, 1);
    auto* lblMaker = label(QStringLiteral(" 메이커"));
    lblMaker->setObjectName(QStringLiteral("lblMaker"));
    grid->addWidget(lblMaker, 8, 2);
    grid->addWidget(field(6), 8, 3);

    chkSkipCode[2] = check(QStringLiteral("무시"));
    grid->addWidget(label(QStringLiteral(" 비    고")), 9, 0);
    grid->addLayout(row({field(9), chkSkipCode[2]}), 9, 1);
    auto* lblSelling = label(QStringLiteral(" 소비자가"));
    lblSelling->setObjectName(QStringLiteral("lblSellingPrice"));
    grid->addWidget(lblSelling, 9, 2);
    grid->addWidget(field(22), 9, 3);

    btnAddFileSet = new QPushButton(QStringLiteral("선택"), this);
    btnAddFileOpen = new QPushButton(QStringLiteral("열기"), this);
    btnAddFileSet->setFocusPolicy(Qt::NoFocus);
    btnAddFileOpen->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(label(QStringLiteral(" 파일첨부")), 10, 0);
    grid->addLayout(row({field(23), btnAddFileSet, btnAddFileOpen}), 10, 1, 1, 3);

    // Values carried without being shown.
    for (int i : {11, 12, 13, 14, 15, 16, 17, 18}) {
        field(i)->hide();
        setEnterStop(htField[i], false);
    }

    chkHidden = check(QStringLiteral("관리안함(숨김)"));
    chkNoInvn = check(QStringLiteral("비재고"));
    chkOnLineHide = check(QStringLiteral("온라인 비공개"));
    chkOnLineHide->hide();
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(new QLabel(QStringLiteral("(상품이미지는 파일경로가 저장됩니다.)"), this));
    noteRow->addStretch();
    noteRow->addWidget(chkHidden);
    noteRow->addWidget(chkNoInvn);
    noteRow->addWidget(chkOnLineHide);

    auto* pictures = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        auto* slot = new QVBoxLayout;
        imgPic[i] = new QLabel(this);
        imgPic[i]->setObjectName(QStringLiteral("imgPic(%1)").arg(i));
        imgPic[i]->setFixedSize(96, 96);
        imgPic[i]->setFrameShape(QFrame::Box);
        imgPic[i]->setAlignment(Qt::AlignCenter);
        imgPic[i]->installEventFilter(this);
        btnPic[i] = new QPushButton(QStringLiteral("선택"), this);
        btnPicDel[i] = new QPushButton(QStringLiteral("제거"), this);
        btnPic[i]->setFocusPolicy(Qt::NoFocus);
        btnPicDel[i]->setFocusPolicy(Qt::NoFocus);
        connect(btnPic[i], &QPushButton::clicked, this, [this, i] { choosePicture(i); });
        connect(btnPicDel[i], &QPushButton::clicked, this, [this, i] { removePicture(i); });
        slot->addWidget(imgPic[i]);
        slot->addLayout(row({btnPic[i], btnPicDel[i]}));
        pictures->addLayout(slot);
    }

    optIME[0] = new QRadioButton(QStringLiteral("한글"), this);
    optIME[1] = new QRadioButton(QStringLiteral("영문"), this);
    chkKeepData = check(QStringLiteral("저장후 입력내용 유지(&K)"));
    chkHidePrice = check(QStringLiteral("매입가 숨김(&B)"));
    auto* imeRow = new QHBoxLayout;
    imeRow->addWidget(new QLabel(QStringLiteral("상품명 입력모드:"), this));
    imeRow->addWidget(optIME[0]);
    imeRow->addWidget(optIME[1]);
    imeRow->addStretch();
    imeRow->addWidget(chkKeepData);
    imeRow->addWidget(chkHidePrice);
    for (QRadioButton* o : optIME) o->setFocusPolicy(Qt::ClickFocus);

    chkContinueAdd = check(QStringLiteral("계속 등록하기(&N)"));
    chkAllOffice = check(QStringLiteral("모든 사업장에 적용"));
    chkContinueAdd->hide();
    chkAllOffice->hide();
    btnBasePrice = new QPushButton(QStringLiteral("기준단가"), this);
    btnBCodePrn = new QPushButton(QStringLiteral("바코드인쇄"), this);
    btnSave = new QPushButton(QStringLiteral("저장 F2"), this);
    btnClose = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {btnBasePrice, btnBCodePrn, btnSave, btnClose}) {
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkContinueAdd);
    bottom->addWidget(chkAllOffice);
    bottom->addStretch();
    bottom->addWidget(btnBasePrice);
    bottom->addWidget(btnBCodePrn);
    bottom->addWidget(btnSave);
    bottom->addWidget(btnClose);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(noteRow);
    main->addLayout(pictures);
    main->addLayout(imeRow);
    main->addLayout(bottom);

    connect(btnSave, &QPushButton::clicked, this, [this] { saveRecord(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnBCodePrn, &QPushButton::clicked, this, [this] { onBarcodePrint(); });
    connect(btnColor, &QPushButton::clicked, this, [this] { chooseColor(); });
    connect(btnAddFileSet, &QPushButton::clicked, this, [this] { chooseAttachment(); });
    connect(btnAddFileOpen, &QPushButton::clicked, this, [this] { openAttachment(); });
    addWindowKey(this, QKeySequence(Qt::Key_F2), [this] { saveRecord(); });
    addWindowKey(this, QKeySequence(Qt::ALT | Qt::Key_C), [this] { close(); });
    for (QWidget* w : {static_cast<QWidget*>(cmbUnit), static_cast<QWidget*>(cmbLoadPlace),
                       static_cast<QWidget*>(cmbVatType), static_cast<QWidget*>(cboQlty)})
        w->installEventFilter(this);

    const std::pair<QWidget*, const char*> names[] = {{cmbField, "cmbField"},
                                                      {chkAutoCode[0], "chkAutoCode(0)"},
                                                      {chkAutoCode[1], "chkAutoCode(1)"},
                                                      {chkSkipCode[0], "chkSkipCode(0)"},
                                                      {chkSkipCode[1], "chkSkipCode(1)"},
                                                      {chkSkipCode[2], "chkSkipCode(2)"},
                                                      {chkSkipCode[3], "chkSkipCode(3)"},
                                                      {chkBCodeChkDGT, "chkBCodeChkDGT"},
                                                      {cmbVatType, "cmbVatType"},
                                                      {cmbUnit, "cmbUnit"},
                                                      {cmbLoadPlace, "cmbLoadPlace"},
                                                      {fbCust, "fbCust"},
                                                      {fbUser, "fbUser"},
                                                      {chkHidden, "chkHidden"},
                                                      {chkNoInvn, "chkNoInvn"},
                                                      {chkOnLineHide, "chkOnLineHide"},
                                                      {chkKeepData, "chkKeepData"},
                                                      {chkHidePrice, "chkHidePrice"},
                                                      {chkContinueAdd, "chkContinueAdd"},
                                                      {chkAllOffice, "chkAllOffice"},
                                                      {optIME[0], "optIME(0)"},
                                                      {optIME[1], "optIME(1)"},
                                                      {btnColor, "btnColor"},
                                                      {btnAddBarcode, "btnAddBarcode"},
                                                      {btnAddFileSet, "btnAddFileSet"},
                                                      {btnAddFileOpen, "btnAddFileOpen"},
                                                      {btnQlty, "btnQlty"},
                                                      {btnBasePrice, "btnBasePrice"},
                                                      {btnBCodePrn, "btnBCodePrn"},
                                                      {btnSave, "btnSave"},
                                                      {btnClose, "btnClose"}};
    for (const auto& [w, name] : names) w->setObjectName(QLatin1String(name));
    for (int i = 0; i < 6; ++i) {
        btnPic[i]->setObjectName(QStringLiteral("btnPic(%1)").arg(i));
        btnPicDel[i]->setObjectName(QStringLiteral("btnPicDel(%1)").arg(i));
    }
    cmbField->setMinimumWidth(180);
    setEnterStop(cmbField, false);
    setEnterStop(fbCust, false);
    setEnterStop(fbUser, false);
}

void FrmProd_save::wireOptions() {
    auto remember = [this](QCheckBox* box, const QString& section, const QString& key) {
        connect(box, &QCheckBox::toggled, this, [this, section, key](bool on) {
            if (visibleNow()) saveSetting(section, key, on ? QStringLiteral("1") : QStringLiteral("0"));
        });
    };
    connect(chkAutoCode[0], &QCheckBox::toggled, this, [this](bool on) { onAutoCode(on); });
    connect(chkAutoCode[1], &QCheckBox::toggled, this, [this](bool on) { onAutoBarcode(on); });
    for (int i = 0; i < 4; ++i)
        connect(chkSkipCode[i], &QCheckBox::toggled, this, [this, i](bool on) { onSkip(i, on); });
    remember(chkAutoCode[0], kConfig, QStringLiteral("NewProd_AutoCode0"));
    remember(chkAutoCode[1], kConfig, QStringLiteral("NewProd_AutoCode1"));
    remember(chkBCodeChkDGT, kConfig, QStringLiteral("NewProd_BCodeChkDigit"));
    remember(chkSkipCode[0], kConfig, QStringLiteral("Product_SkipBarCode"));
    remember(chkSkipCode[1], kConfig, QStringLiteral("Product_SkipCode"));
    remember(chkSkipCode[2], kConfig, QStringLiteral("Product_SkipMemo"));
    remember(chkSkipCode[3], kConfig, QStringLiteral("Product_SkipCust"));
    remember(chkHidePrice, kConfig, QStringLiteral("HideBuyPrice"));
    remember(chkAllOffice, kConfigForm, QStringLiteral("상품등록_모든사업장적용"));
    remember(chkKeepData, kConfigForm, QStringLiteral("상품등록_입력내용유지"));
    connect(chkHidePrice, &QCheckBox::toggled, this, [this](bool on) { onHidePrice(on); });
    connect(chkHidden, &QCheckBox::toggled, this, [this](bool on) {
        if (on && visibleNow())
            msgInfo(
                QStringLiteral("상품을 숨길 경우 무조건 모든 사업장에 동시에 적용됩니다.\r\n"
                               "한 사업장만 숨기는 기능은 지원되지 않습니다."));
    });
    for (int i = 0; i < 2; ++i)
        connect(optIME[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            if (visibleNow()) setOption(QStringLiteral("prod_IME"), QString::number(i));
            const int mode = i == 0 ? 10 : 8;
            htField[2]->setImeMode(mode);
            htField[3]->setImeMode(mode);
        });
}

void FrmProd_save::applyBusinessType() {
    const int type = businessType();
    auto* rate = findChild<QLabel*>(QStringLiteral("lblRate"));
    htField[20]->setVisible(type == 3);
    rate->setVisible(type == 3);
    if (type == 1) {
        htField[3]->setEnabled(false);
        setEnterStop(htField[3], false);
    }
    if (type == 3) {
        lblSalePrice->setText(QStringLiteral(" 정    가"));
        lblBuyPrice->setText(QStringLiteral(" 매입가/율"));
    }
    if (type == 8 && !appState().isAdmin() && appState().loginOffice == 1) fbUser->setEnabled(false);
    const bool bt16 = type == 16;
    htField[21]->setVisible(bt16);
    htField[22]->setVisible(bt16);
    findChild<QLabel*>(QStringLiteral("lblColorText"))->setVisible(bt16);
    findChild<QLabel*>(QStringLiteral("lblSellingPrice"))->setVisible(bt16);
}

void FrmProd_save::setupBarcodeControls() {
    const bool useBarcode = switchOn("UseBarcode", true);
    btnAddBarcode->setVisible(switchOn("UseSixBarcodes"));
    chkBCodeChkDGT->setChecked(settingOn(kConfig, QStringLiteral("NewProd_BCodeChkDigit"), "0"));
    htField[1]->setEnabled(useBarcode);
    htField[1]->setBackColor(useBarcode ? 16777215u : kGrey);
    setEnterStop(htField[1], useBarcode);
    btnAddBarcode->setEnabled(useBarcode);
    chkSkipCode[0]->setEnabled(useBarcode);
    btnBCodePrn->setVisible(useBarcode);
    m_autoBarcodeLength = autoBarcodeLength(useBarcode);
}

void FrmProd_save::loadForm() {
    m_barCodePrint = false;
    htField[9]->setMinimumWidth(8390 / 15);
    applyBusinessType();
    if (!switchOn("UseProductMaker")) {
        findChild<QLabel*>(QStringLiteral("lblMaker"))->hide();
        htField[6]->hide();
    }
    lblSalePrice->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblBuyPrice->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text().startsWith(QLatin1Char('*')))
            l->setStyleSheet(QStringLiteral("color: rgb(3, 55, 150);"));
    fillUnitCombo(cmbUnit);
    fillQualityCombo(cboQlty);
    fillLoadPlace(cmbLoadPlace);
    if (!switchOn("UseMaterial")) {
        findChild<QLabel*>(QStringLiteral("lblQlty"))->hide();
        cboQlty->hide();
        btnQlty->hide();
    }
    setupBarcodeControls();
    btnBasePrice->setVisible(switchOn("UseBasePrice"));

    m_mode = 0;
    fbCust->FindName(QString());
    fbCust->setFilterVal(QStringLiteral("0"));  // purchase-side customers
    fbUser->FindName(QString());

    // Field kinds and limits, before the boxes act on them.
    htField[0]->setConvertCase(1);
    htField[0]->setImeMode(8);
    htField[0]->setMaxLength(6);
    htField[1]->setImeMode(8);
    htField[8]->setConvertCase(1);
    htField[8]->setImeMode(8);
    setEnterStop(htField[8], false);
    for (int i : {2, 3, 6, 21}) htField[i]->setImeMode(10);
    htField[6]->setMaxLength(50);
    htField[9]->setImeMode(10);
    setEnterStop(htField[9], false);
    htField[23]->setLocked(true);
    setEnterStop(htField[23], false);
    htField[10]->setMaxLength(12);
    htField[1]->setMaxLength(
        int(svc::textValue(getOption(QStringLiteral("기본바코드길이"), QStringLiteral("20")))));
    htField[8]->setMaxLength(
        int(svc::textValue(getOption(QStringLiteral("관리코드길이"), QStringLiteral("10")))));
    htField[2]->setMaxLength(
        int(svc::textValue(getOption(QStringLiteral("상품명길이"), QStringLiteral("40")))));
    htField[3]->setMaxLength(
        int(svc::textValue(getOption(QStringLiteral("규격길이"), QStringLiteral("40")))));
    for (int i : {4, 5}) htField[i]->setDecPlace(intValue("PriceDecimals", 0));
    for (int i : {7, 19}) htField[i]->setDecPlace(intValue("QtyDecimals", 0));
    htField[0]->setLocked(true);
    htField[0]->setBackColor(kLightYellow);
    setEnterStop(htField[0], false);

    // Remembered boxes and options; each applies its effect as it changes.
    chkAutoCode[0]->setChecked(settingOn(kConfig, QStringLiteral("NewProd_AutoCode0"), "1"));
    onAutoCode(chkAutoCode[0]->isChecked());
    chkAutoCode[1]->setChecked(settingOn(kConfig, QStringLiteral("NewProd_AutoCode1"), "0"));
    onAutoBarcode(chkAutoCode[1]->isChecked());
    chkAllOffice->setChecked(settingOn(kConfigForm, QStringLiteral("상품등록_모든사업장적용"), "1"));
    m_defaultUnit = getSetting(kConfig, QStringLiteral("상품기본단위"), QStringLiteral("EA"));
    chkKeepData->setChecked(settingOn(kConfigForm, QStringLiteral("상품등록_입력내용유지"), "0"));
    if (appState().value(QStringLiteral("HideBuyPrice"), false).toBool()) {
        chkHidePrice->setChecked(true);
        chkHidePrice->setEnabled(false);
    } else {
        chkHidePrice->setChecked(settingOn(kConfig, QStringLiteral("HideBuyPrice"), "0"));
    }
    onHidePrice(chkHidePrice->isChecked());
    optIME[getOption(QStringLiteral("prod_IME"), QStringLiteral("0")) == QLatin1String("1") ? 1 : 0]
        ->setChecked(true);

    fillSmallClassCombo(cmbField, false, 0, true);
    if (cmbField->ListCount() == 0)
        msgInfo(QStringLiteral("등록된 대분류가 하나도 없습니다. 먼저, 대분류를 등록하세요."),
                programTitle());

    cmbVatType->addItem(QStringLiteral("0 면세"));
    cmbVatType->addItem(QStringLiteral("1 과세"));
    cmbVatType->setCurrentIndex(businessType() == 3 ? 0 : 1);

    if (chkSkipCode[0]->isEnabled())
        chkSkipCode[0]->setChecked(settingOn(kConfig, QStringLiteral("Product_SkipBarCode"), "0"));
    chkSkipCode[1]->setChecked(settingOn(kConfig, QStringLiteral("Product_SkipCode"), "1"));
    chkSkipCode[2]->setChecked(settingOn(kConfig, QStringLiteral("Product_SkipMemo"), "1"));
    chkSkipCode[3]->setChecked(settingOn(kConfig, QStringLiteral("Product_SkipCust"), "1"));
    for (int i = 0; i < 4; ++i) onSkip(i, chkSkipCode[i]->isChecked());

    if (switchOn("UseImplantTracking")) {
        lblCode2->setText(QStringLiteral(" 유효기간"));
        lblNorm->setText(QStringLiteral(" SerialNo"));
    }
    ClearEntryFields();
}

void FrmProd_save::onAutoCode(bool ticked) {
    if (!chkAutoCode[0]->isEnabled()) return;
    htField[0]->setLocked(ticked);
    htField[0]->setBackColor(ticked ? kLightYellow : 16777215u);
    setEnterStop(htField[0], !ticked);
    if (!ticked && visibleNow()) focusControl(htField[0]);
}

void FrmProd_save::onAutoBarcode(bool ticked) {
    const bool useBarcode = switchOn("UseBarcode", true);
    htField[1]->setLocked(ticked);
    if (ticked) {
        setEnterStop(htField[1], false);
        if (m_mode == 1) htField[1]->setText(QString());
    } else {
        setEnterStop(htField[1], useBarcode);
        if (visibleNow() && htField[1]->isEnabled()) focusControl(htField[1]);
    }
    chkSkipCode[0]->setChecked(ticked);
    chkSkipCode[0]->setEnabled(!ticked && useBarcode);
    chkBCodeChkDGT->setEnabled(chkSkipCode[0]->isEnabled());
}

void FrmProd_save::onSkip(int index, bool ticked) {
    static const int fields[] = {1, 8, 9, -1};
    if (index == 0 && (htField[1]->locked() || !htField[1]->isEnabled())) return;
    QWidget* w = fields[index] >= 0 ? static_cast<QWidget*>(htField[fields[index]]) : fbCust;
    setEnterStop(w, !ticked);
}

void FrmProd_save::onHidePrice(bool ticked) {
    htField[4]->setPasswordChar(ticked ? QStringLiteral("*") : QString());
}

void FrmProd_save::focusControl(QWidget* w) {
    if (w && w->isEnabled() && w->isVisible()) focusTarget(w)->setFocus(Qt::OtherFocusReason);
}

void FrmProd_save::ClearEntryFields() {
    if (visibleNow() && chkKeepData->isChecked()) {
        for (int i : {0, 1, 8}) htField[i]->setText(QString());
    } else {
        for (int i = 0; i < 24; ++i) htField[i]->setText(isNumberField(i) ? QStringLiteral("0") : QString());
        for (int i = 0; i < 6; ++i) setPicture(i, QString());
        setColour(kWhite);
        cmbUnit->setCurrentIndex(-1);
        cmbUnit->setEditText(QString());
        cmbLoadPlace->setCurrentIndex(-1);
        cmbLoadPlace->setEditText(QString());
    }
    chkHidden->setChecked(false);
    chkOnLineHide->setChecked(false);
    if (cmbUnit->currentText().isEmpty() && !m_defaultUnit.isEmpty()) cmbUnit->setEditText(m_defaultUnit);
    if (visibleNow()) {
        if (!htField[0]->locked())
            focusControl(htField[0]);
        else if (htField[1]->isVisible() && htField[1]->isEnabled() &&
                 (htField[1]->txtBox()->focusPolicy() & Qt::TabFocus))
            focusControl(htField[1]);
        else
            focusControl(htField[2]);
    }
    m_ctx.orgName.clear();
    m_ctx.orgNorm.clear();
    fbCust->FindName(QString());
    if (businessType() == 8 && !appState().isAdmin() && appState().loginOffice == 1) {
        fbUser->setText(appState().loginUserName);
        fbUser->setCode(appState().loginUserCode);
    } else {
        fbUser->FindName(QString());
    }
}

void FrmProd_save::SetFormMode(int mode, QWidget* opener, const QString& param, const QVariantMap& extra) {
    m_mode = mode;
    if (opener) m_opener = opener;
    if (!opener || opener->objectName().compare(QStringLiteral("FrmProd_admin"), Qt::CaseInsensitive) != 0)
        btnBCodePrn->hide();
    if (extra.value(QStringLiteral("showContinue")).toBool() ||
        extra.value(QStringLiteral("continueAdd")).toBool()) {
        chkContinueAdd->show();
        chkContinueAdd->setChecked(extra.value(QStringLiteral("continueAdd")).toBool());
    }
    m_loadedKind = 1;
    m_loadedQcode = 1;
    if (mode == 1) {
        m_baseCaption = QStringLiteral("상품 - 『신규입력』");
        setWindowTitle(m_baseCaption);
        if (!param.isEmpty()) htField[2]->setText(param);
        const QString cls = extra.value(QStringLiteral("classCode")).toString();
        if (cls.isEmpty())
            setEnterStop(cmbField, true);
        else
            cmbField->FindCODE(cls, true);
    } else if (mode == 2) {
        m_baseCaption = QStringLiteral("상품 - 『수정』");
        setWindowTitle(m_baseCaption);
        htField[0]->setLocked(true);
        setEnterStop(htField[0], false);
        chkAutoCode[0]->setEnabled(false);
        chkAllOffice->setVisible(intValue("OfficeCount", 1) > 1);
        DispRec(param);
    } else if (mode == 3) {
        m_baseCaption = QStringLiteral("상품 - 『복사』");
        setWindowTitle(m_baseCaption);
        m_mode = 1;
        DispRec(param);
        m_loadedKind = 1;
        htField[0]->setText(QString());
    }
}

void FrmProd_save::DispRec(const QString& code) {
    const auto loaded = loadProduct(code, appState().loginOffice);
    if (!loaded) return;
    const ProductRecord& p = *loaded;
    if (cmbField->FindCODE(p.classcode, true) < 0) {
        cmbField->setListIndex(-1);
        msgInfo(formatMsg(QStringLiteral("동일한 %0 자료를 찾을 수 없습니다."), {QStringLiteral("대분류")}));
    }
    htField[0]->setText(p.code);
    htField[8]->setText(p.code2);
    htField[1]->setText(p.bcode);
    for (int i = 0; i < 5; ++i) htField[11 + i]->setText(p.moreBarcodes[i]);
    htField[16]->setText(svc::plainNumber(p.baseprice));
    htField[17]->setText(svc::plainNumber(p.buypricepct));
    htField[18]->setText(svc::plainNumber(p.salepricepct));
    htField[2]->setText(p.name);
    htField[3]->setText(p.norm);
    htField[4]->setText(svc::plainNumber(p.buyprice));
    htField[5]->setText(svc::plainNumber(p.saleprice));
    if (businessType() == 3 && p.saleprice != 0)
        htField[20]->setText(svc::plainNumber(buyRateOf(p.buyprice, p.saleprice)));
    cmbVatType->setCurrentIndex(p.taxmode == 0 ? 0 : 1);
    cmbUnit->setEditText(p.unit);
    htField[7]->setText(svc::plainNumber(p.safeqnt));
    htField[19]->setText(svc::plainNumber(p.safeqntmax));
    htField[9]->setText(p.bigo);
    cmbLoadPlace->setEditText(p.loadplace);
    htField[10]->setText(svc::plainNumber(p.packqnt));
    htField[6]->setText(p.maker);
    htField[23]->setText(p.attachedfile);
    if (businessType() == 16) {
        htField[21]->setText(p.colortext);
        htField[22]->setText(svc::plainNumber(p.sellingprice));
    }
    fbCust->FindName(p.ccode);
    fbUser->FindName(p.salecharge);
    chkNoInvn->setChecked(p.bmanage == 0);
    chkHidden->setChecked(p.hidden != 0);
    chkOnLineHide->setChecked(p.onlinehidden != 0);
    m_loadedKind = p.bmanage;
    m_loadedQcode = p.qcode;
    if (findComboItemData(cboQlty, p.qcode, true) < 0) cboQlty->setCurrentIndex(-1);
    const QDateTime stamp =
        QDateTime::fromString(p.lastmodify.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    setWindowTitle(windowTitle() + QString(56, QLatin1Char(' ')) + QStringLiteral("[최종수정일 : ") +
                   stamp.toString(QStringLiteral("yyyy년 MM월 dd일 HH시 mm분")) + QStringLiteral("]"));
    for (int i = 0; i < 6; ++i) setPicTag(i, mapProductImagePath(p.pics[i]));
    LoadProdImg();
    setColour(p.color);
    m_ctx.orgName = htField[2]->text();
    m_ctx.orgNorm = htField[3]->text();
}

void FrmProd_save::LoadProdImg() {
    for (int i = 0; i < 6; ++i) {
        if (m_picPaths[i].isEmpty()) {
            imgPic[i]->clear();
        } else if (QFileInfo::exists(mapProductImagePath(m_picPaths[i]))) {
            const QPixmap pix(mapProductImagePath(m_picPaths[i]));
            if (!pix.isNull()) imgPic[i]->setPixmap(pix.scaled(imgPic[i]->size(), Qt::KeepAspectRatio));
        }
    }
}

void FrmProd_save::setPicTag(int slot, const QString& path) {
    m_picPaths[slot] = path;
    imgPic[slot]->setProperty("tag", path);
}

void FrmProd_save::setPicture(int slot, const QString& path) {
    setPicTag(slot, path);
    if (path.isEmpty()) {
        imgPic[slot]->clear();
        return;
    }
    const QPixmap pix(path);
    if (pix.isNull()) throw std::runtime_error("not a picture");
    imgPic[slot]->setPixmap(pix.scaled(imgPic[slot]->size(), Qt::KeepAspectRatio));
}

void FrmProd_save::setColour(int colour) {
    m_color = colour;
    btnColor->setProperty("tag", QString::number(colour));
    btnColor->setStyleSheet(QStringLiteral("background-color: %1;").arg(colorFromBgr(colour).name()));
}

QString FrmProd_save::classCode() const { return cmbField->Text2(); }
QString FrmProd_save::classText() const { return cmbField->Text(); }

ProductRecord FrmProd_save::currentValues() const {
    auto num = [this](int i) { return svc::textValue(htField[i]->text()); };
    ProductRecord p;
    p.code = htField[0]->text();
    p.code2 = htField[8]->text();
    p.bcode = htField[1]->text();
    for (int i = 0; i < 5; ++i) p.moreBarcodes[i] = htField[11 + i]->text();
    p.name = htField[2]->text();
    p.norm = htField[3]->text();
    p.taxmode = cmbVatType->currentIndex() == 0 ? 0 : 1;
    p.packqnt = num(10);
    p.classcode = cmbField->Text2();
    p.unit = cmbUnit->currentText();
    p.bmanage = storedStockKind(chkNoInvn->isChecked(), m_mode == 2 ? m_loadedKind : 1);
    p.bigo = htField[9]->text();
    p.ccode = fbCust->code();
    // A material not in the list keeps the product's own (the table refuses unknown codes).
    const int q = getComboItemData(cboQlty, -1);
    p.qcode = q == -1 ? m_loadedQcode : q;
    p.pics = m_picPaths;
    p.color = m_color;
    p.hidden = chkHidden->isChecked() ? 1 : 0;
    p.onlinehidden = chkOnLineHide->isChecked() ? 1 : 0;
    p.colortext = htField[21]->text();
    p.sellingprice = num(22);
    p.maker = htField[6]->text();
    p.attachedfile = htField[23]->text();
    p.buyprice = num(4);
    p.saleprice = num(5);
    p.safeqnt = num(7);
    p.safeqntmax = num(19);
    p.baseprice = num(16);
    p.buypricepct = num(17);
    p.salepricepct = num(18);
    p.loadplace = cmbLoadPlace->currentText();
    p.salecharge = fbUser->code();
    return p;
}

bool FrmProd_save::RecSave() {
    m_ctx.mode = m_mode == 2 ? 2 : 1;
    m_ctx.office = appState().loginOffice;
    m_ctx.allOffices = chkAllOffice->isChecked();
    return saveProduct(currentValues(), m_ctx);
}

bool FrmProd_save::saveRecord() {
    const bool barcodePrint = m_barCodePrint;
    m_barCodePrint = false;
    if (checkRequired(cmbField->cmbMain(), QStringLiteral("대분류"))) return false;
    if (checkRequired(htField[2]->txtBox(), QStringLiteral("상품명"))) return false;
    if (!fbCust->text().isEmpty() && fbCust->code().isEmpty()) {
        msgInfo(QStringLiteral(
            "주매입처 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n주매입처에서 엔터를 치세요."));
        focusControl(fbCust);
        return false;
    }
    if (!fbUser->text().isEmpty() && fbUser->code().isEmpty()) {
        msgInfo(QStringLiteral(
            "담당자 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n담당자에서 엔터를 치세요."));
        focusControl(fbUser);
        return false;
    }
    if (unitTooLong(cmbUnit->currentText())) {
        msgInfo(QStringLiteral("단위의 최대길이는 영문10자(한글5자)입니다."));
        focusControl(cmbUnit);
        return false;
    }
    try {
        BarcodeInput in;
        in.typed = htField[1]->text();
        in.fieldEnabled = htField[1]->isEnabled();
        in.autoNumber = chkAutoCode[1]->isChecked();
        in.checkDigit = chkBCodeChkDGT->isChecked() && chkBCodeChkDGT->isEnabled();
        in.autoLength = m_autoBarcodeLength;
        htField[1]->setText(barcodeForSave(in));
        if (m_mode == 1 && chkAutoCode[0]->isChecked())
            htField[0]->setText(getNextPrefixedCode(QStringLiteral("product_m"), QStringLiteral("code"), 6,
                                                    htField[0]->text()));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return false;
    }
    if (checkRequired(htField[0]->txtBox(), QStringLiteral("코드"))) return false;
    if (!RecSave()) return false;
    const ProductRecord p = currentValues();
    if (m_mode == 1)
        m_addedRec = joinRecord(
            {p.code, p.name, p.norm, p.bcode, htField[5]->text(), p.unit, QStringLiteral("1"), p.code2});
    if (m_opener)
        QMetaObject::invokeMethod(m_opener.data(), "SyncUpdateProd", Qt::DirectConnection,
                                  Q_ARG(QWidget*, this), Q_ARG(int, m_mode == 2 ? 2 : 1), Q_ARG(bool, false));
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    if (barcodePrint) {
        hide();
        m_barcodeLabel = buildBarcodeLabel(p.code, p.name, p.norm, p.bcode, htField[5]->text(), p.code2);
        close();
    } else if (chkContinueAdd->isChecked()) {
        ClearEntryFields();
    } else {
        close();
    }
    return true;
}

void FrmProd_save::onBarcodePrint() {
    if (htField[1]->text().isEmpty() && !chkAutoCode[1]->isChecked()) {
        msgInfo(
            QStringLiteral("바코드가 등록되지 않았습니다. 자동으로 생성하려면 [자동]에 체크 후 인쇄하세요!"));
        return;
    }
    if (msgAsk(QStringLiteral("바코드인쇄를 할경우 데이터는 자동 저장됩니다. 계속하시겠습니까?"), QString(),
               true) != MsgYes)
        return;
    m_barCodePrint = true;
    saveRecord();
}

void FrmProd_save::onFieldKey(int index, int& key) {
    if (index == 0 && htField[0]->locked()) {
        msgInfo(m_mode == 2 ? QStringLiteral("코드는 수정할 수 없습니다.")
                            : QStringLiteral("자동에 체크된 경우 코드는 입력할 수 없습니다."));
    } else if (index == 1 && htField[1]->locked()) {
        msgInfo(QStringLiteral("자동에 체크된 경우 코드는 입력할 수 없습니다."));
    } else if (index == 1 && key == 13 && chkBCodeChkDGT->isChecked()) {
        QString text = htField[1]->text();
        if (checkDigitOnEnter(text)) htField[1]->setText(text);
    }
}

void FrmProd_save::onFieldLeft(int index) {
    if (m_loading) return;
    const QString editCode = m_mode == 2 ? htField[0]->text() : QString();
    try {
        switch (index) {
            case 0: {
                if (m_mode != 1 || chkAutoCode[0]->isChecked() || htField[0]->text().isEmpty()) return;
                QString code = htField[0]->text();
                const bool ok = checkTypedCode(code);
                htField[0]->setText(code);
                if (!ok) QTimer::singleShot(0, this, [this] { focusControl(htField[0]); });
                return;
            }
            case 2:
            case 3: {
                if (!htField[2]->bChanged() && !htField[3]->bChanged()) return;
                const bool listed = showSameNameProducts(htField[2]->text(), htField[3]->text(), editCode);
                // From the name the user goes on to the size field (규격); a listed duplicate
                // brings the user back to it.
                if ((index == 2 || listed) && QApplication::focusWidget() != htField[3]->txtBox())
                    QTimer::singleShot(0, this, [this] { focusControl(htField[3]); });
                return;
            }
            case 4:
            case 5: {
                const double buy = svc::textValue(htField[4]->text()),
                             sale = svc::textValue(htField[5]->text());
                if (businessType() == 3 && buy != 0 && sale != 0)
                    htField[20]->setText(svc::plainNumber(buyRateOf(buy, sale)));
                return;
            }
            case 20: {
                const double rate = svc::textValue(htField[20]->text()),
                             sale = svc::textValue(htField[5]->text());
                if (businessType() == 3 && rate != 0 && sale != 0)
                    htField[4]->setText(svc::plainNumber(buyPriceFromRate(rate, sale)));
                return;
            }
            case 8:
                if (htField[8]->bChanged()) warnRepeatedCode2(htField[8]->text(), editCode);
                return;
            default:
                return;
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

void FrmProd_save::choosePicture(int slot) {
    const QString path =
        chooseFile(this, QStringLiteral("상품 이미지(그림) 선택"), mapProductImagePath(m_picPaths[slot]),
                   QStringLiteral("Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif"));
    if (path.isEmpty()) return;
    const QString tooLong = pathTooLongText(path, ProductFileKind::Picture);
    if (!tooLong.isEmpty()) {
        msgInfo(tooLong);
        return;
    }
    const QString warning = programFolderWarning(path, ProductFileKind::Picture);
    if (!warning.isEmpty()) msgInfo(warning);
    QString kept = path;
    try {
        kept = sharePicture(path);
    } catch (const std::exception& e) {
        showTrappedError(0, QString::fromUtf8(e.what()), QStringLiteral("btnPic_Click"), objectName());
        return;
    }
    const QString tooLongCopy = pathTooLongText(kept, ProductFileKind::Picture);
    if (!tooLongCopy.isEmpty()) {
        msgInfo(tooLongCopy);
        return;
    }
    try {
        setPicture(slot, kept);
    } catch (const std::exception& e) {
        showTrappedError(0, QString::fromUtf8(e.what()), QStringLiteral("btnPic_Click"), objectName());
    }
}

void FrmProd_save::removePicture(int slot) {
    if (m_picPaths[slot].isEmpty()) {
        msgInfo(QStringLiteral("지정된 이미지가 없습니다."));
        return;
    }
    if (msgAsk(QStringLiteral(
                   "상품 이미지를 제거하시겠습니까?\r\n\r\n※이미지 원본파일이 삭제되지는 않으며, 언제든지 "
                   "재지정 가능합니다."),
               QStringLiteral("상품이미지 제거"), true) != MsgYes)
        return;
    setPicture(slot, QString());
}

void FrmProd_save::showPicture(int slot) {
    const QPixmap pix = imgPic[slot]->pixmap();
    if (pix.isNull()) {
        choosePicture(slot);
        return;
    }
    FrmImageZoom zoom(this);
    const QPixmap full(mapProductImagePath(m_picPaths[slot]));
    zoom.setPicture(full.isNull() ? pix : full);
    showModalOver(&zoom, this);
}

void FrmProd_save::chooseAttachment() {
    const QString path = chooseFile(this, QStringLiteral("상품 첨부파일 선택"),
                                    mapProductImagePath(htField[23]->text()), QStringLiteral(" "));
    if (path.isEmpty()) return;
    const QString tooLong = pathTooLongText(path, ProductFileKind::Attachment);
    if (!tooLong.isEmpty()) {
        msgInfo(tooLong);
        return;
    }
    const QString warning = programFolderWarning(path, ProductFileKind::Attachment);
    if (!warning.isEmpty()) msgInfo(warning);
    htField[23]->setText(path);
}

void FrmProd_save::openAttachment() { openAttachedFile(htField[23]->text(), openFile); }

void FrmProd_save::chooseColor() {
    const int c = chooseColour(this, QStringLiteral("상품색상 선택"), m_color);
    if (c >= 0) setColour(c);
}

void FrmProd_save::onLoadPlaceLeft() {
    const QString t = cmbLoadPlace->currentText();
    if (chkContinueAdd->isChecked() && t != m_loadPlaceAtFocus && cmbLoadPlace->findText(t) < 0)
        cmbLoadPlace->addItem(t);
}

bool FrmProd_save::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 6; ++i)
        if (o == imgPic[i] && e->type() == QEvent::MouseButtonRelease) {
            showPicture(i);
            return true;
        }
    if (o == cmbLoadPlace) {
        if (e->type() == QEvent::FocusIn) m_loadPlaceAtFocus = cmbLoadPlace->currentText();
        if (e->type() == QEvent::FocusOut) onLoadPlaceLeft();
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if ((o == cmbUnit || o == cmbLoadPlace) && cmbEnterAsTab(static_cast<QWidget*>(o), k->key()))
                return true;
            if ((o == cmbVatType || o == cboQlty) &&
                (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                focusNextControl(static_cast<QWidget*>(o), true);
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmProd_save::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_firstActivation) {
        m_firstActivation = false;
        QTimer::singleShot(0, this, [this] { firstActivation(); });
    }
}

void FrmProd_save::firstActivation() {
    if (!passAuthority(QStringLiteral("Prod_Save"), QStringLiteral("상품 추가/수정"))) close();
}
