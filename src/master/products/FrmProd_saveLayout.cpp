// The product window's controls, their layout and the remembered choices.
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
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/WindowPlace.h"
#include "controls/CharDialogs.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ProductCombos.h"
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "db/Codes.h"
#include "db/MainDb.h"
#include "grid/SpreadListSetup.h"
#include "master/products/FrmProd_save.h"
#include "master/products/FrmProd_saveParts.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductHelp.h"
#include "master/products/ProductPictures.h"
#include "master/products/ProductValidation.h"
#include "services/Authority.h"
#include "services/Options.h"
#include "services/ServiceSql.h"

using namespace prodsave;

// Creates the controls, places them and connects the buttons. Order matters throughout: Qt's focus
// chain follows creation, so moving a line that creates a control changes where Enter goes even if
// its grid cell stays the same. It also has to fill all 24 slots of htField, because
// ClearEntryFields writes to them without a null check.
void FrmProd_save::buildLayout() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // The common minimum width of 72 keeps the captions of short and long rows aligned.
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setMinimumWidth(72);
        return l;
    };
    // The enum value serves as array index and as part of the object name, so Field::BuyPrice
    // becomes htField[4] and "htField(4)". Call it once for a field; a second call would replace
    // the pointer while the first box stayed in the window.
    auto textField = [this](Field which) {
        const int i = int(which);
        auto* f = new HCText(this);
        f->setObjectName(QStringLiteral("htField(%1)").arg(i));
        htField[size_t(i)] = f;
        // Numeric fields accept numbers and show separators; the same test decides that they are
        // cleared to "0".
        if (isNumberField(which)) {
            f->setAcceptType(1);
            f->setShowSeparate(true);
        }
        // which is captured by value because the handlers run long after this helper has returned.
        // The handlers can therefore serve all fields and choose by the enum value.
        connect(f, &HCText::keyPress, this, [this, which](int& key) { onFieldKey(which, key); });
        connect(f, &HCText::lostFocus, this, [this, which] { onFieldLeft(which); });
        return f;
    };
    // i is both the slot in bntHelpmark and the number of the help text, so the marks may be
    // placed in any order on the form. NoFocus keeps a click from taking the focus out of the
    // field being filled.
    auto helpMark = [this](int i) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("?"));
        b->setFocusPolicy(Qt::NoFocus);
        bntHelpmark[i] = b;
        connect(b, &QToolButton::clicked, this, [i] { msgInfo(productHelpText(i), programTitle()); });
        return b;
    };
    // ClickFocus leaves the check boxes out of the Enter chain, so Enter goes from field to field
    // without stopping at the options beside them.
    auto check = [this](const QString& text) {
        auto* c = new QCheckBox(text, this);
        c->setFocusPolicy(Qt::ClickFocus);
        return c;
    };
    // A braced list is evaluated from left to right, so fields created inside a row() call join
    // the focus chain in their written order. The layout has no parent at first; it gets its owner
    // when it is added to the grid or to another layout.
    auto row = [](std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        h->setSpacing(3);
        for (QWidget* w : ws) h->addWidget(w);
        return h;
    };
    // Opens the special character dialog for one target. The target must already exist when this
    // is called, which is why the name and size fields are created before their rows.
    auto spChars = [this](int i, QWidget* target) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("※"));
        b->setFocusPolicy(Qt::NoFocus);
        btSPChars[i] = b;
        connect(b, &QToolButton::clicked, this, [this, target] {
            // The dialog lives on the stack and is destroyed at the end of this handler, so its
            // work must be done when showModalOver returns.
            FrmSPChars dlg(this);
            dlg.SetFormInit(target);
            placeFormNearControl(&dlg, target, 2, 3);
            showModalOver(&dlg, this);
            // The focus goes back to the inner edit of the target, so the user can continue typing
            // there.
            focusTarget(target)->setFocus();
        });
        return b;
    };

    // Rows in Enter order: the focus chain follows the order of creation.
    cmbField = new HCCombo(this);
    // The class box is created first and so stands at the head of the focus chain, but it is taken
    // out again at the end of this method.
    grid->addWidget(label(QStringLiteral("*상품분류")), 0, 0);
    grid->addWidget(cmbField, 0, 1);
    chkAutoCode[0] = check(QStringLiteral("자동"));
    grid->addWidget(label(QStringLiteral("*코    드")), 0, 2);
    // The code field is created inside this row, after its check box. The box has no Tab focus, so
    // that order does not affect Enter.
    grid->addLayout(row({textField(Field::Code), chkAutoCode[0], helpMark(0)}), 0, 3);

    chkAutoCode[1] = check(QStringLiteral("자동"));
    chkSkipCode[0] = check(QStringLiteral("무시"));
    chkBCodeChkDGT = check(QStringLiteral("체크DGT"));
    btnAddBarcode = new QPushButton(QStringLiteral("+"), this);
    btnAddBarcode->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(label(QStringLiteral(" 바코드No")), 1, 0);
    // Barcode and management code are created one after the other, so Enter passes from one to the
    // other unless their skip boxes take them out.
    grid->addLayout(row({textField(Field::Barcode), chkAutoCode[1], chkSkipCode[0], chkBCodeChkDGT,
                         btnAddBarcode, helpMark(2)}),
                    1, 1);
    lblCode2 = label(QStringLiteral(" 관리코드"));
    chkSkipCode[1] = check(QStringLiteral("무시"));
    grid->addWidget(lblCode2, 1, 2);
    grid->addLayout(row({textField(Field::Code2), chkSkipCode[1], helpMark(1)}), 1, 3);

    btnColor = new QPushButton(QStringLiteral("색상"), this);
    btnColor->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(label(QStringLiteral("*상 품 명")), 2, 0);
    // The pointer is needed twice, for the row and as the target of the character button, so the
    // field is not created inside the list.
    HCText* name = textField(Field::Name);
    grid->addLayout(row({name, spChars(0, name)}), 2, 1, 1, 3);
    lblNorm = label(QStringLiteral(" 규    격"));
    grid->addWidget(lblNorm, 3, 0);
    HCText* norm = textField(Field::Size);
    grid->addLayout(row({norm, spChars(1, norm)}), 3, 1, 1, 3);
    // The colour button covers rows 2 and 3 in a column of its own, beside both name and size.
    grid->addWidget(btnColor, 2, 4, 2, 1);

    lblSalePrice = label(QStringLiteral(" 매 출 가"));
    grid->addWidget(lblSalePrice, 4, 0);
    grid->addWidget(textField(Field::SalePrice), 4, 1);
    grid->addWidget(label(QStringLiteral(" 부 가 세")), 4, 2);

    // Enter goes from the sale price down to the buy price and its rate, then to the VAT box:
    // the focus chain follows the order the fields are made.
    lblBuyPrice = label(QStringLiteral(" 매 입 가"));
    auto* percent = new QLabel(QStringLiteral("%"), this);
    // applyBusinessType finds this label by its name and shows it together with the rate field,
    // only for business type 3.
    percent->setObjectName(QStringLiteral("lblRate"));
    grid->addWidget(lblBuyPrice, 5, 0);
    grid->addLayout(row({textField(Field::BuyPrice), textField(Field::BuyRate), percent}), 5, 1);
    cmbVatType = new QComboBox(this);
    // The VAT box stands in row 4 beside the sale price but is created after the buy price in row
    // 5, so grid position and Enter order differ here on purpose.
    grid->addLayout(row({cmbVatType, helpMark(8)}), 4, 3);
    grid->addWidget(label(QStringLiteral(" 적정보유량")), 5, 2);
    // Lower and upper limit of the stock to keep, created in that order so Enter goes from the
    // lower to the upper one.
    grid->addLayout(row({textField(Field::SafeQty), new QLabel(QStringLiteral("~"), this),
                         textField(Field::SafeQtyMax), helpMark(6)}),
                    5, 3);

    fbCust = new ucFindBox(this);
    fbCust->setFindType(FindCustomerKind);
    chkSkipCode[3] = check(QStringLiteral("무시"));
    grid->addWidget(label(QStringLiteral(" 주매입처")), 6, 0);
    grid->addLayout(row({fbCust, chkSkipCode[3], helpMark(3)}), 6, 1);
    cmbUnit = new QComboBox(this);
    // Editable, so a unit that is not in the list can be typed; ClearEntryFields relies on this
    // when it writes the default unit as text.
    cmbUnit->setEditable(true);
    grid->addWidget(label(QStringLiteral(" 단위")), 6, 2);
    grid->addLayout(row({cmbUnit, spChars(2, cmbUnit)}), 6, 3);

    fbUser = new ucFindBox(this);
    fbUser->setFindType(FindUserKind);
    cboQlty = new QComboBox(this);
    // The quality box, its label and its button are hidden as a group in loadForm when materials
    // are not used. The label is a local variable here, so its object name is the only way to
    // reach it.
    cboQlty->setObjectName(QStringLiteral("cboQlty"));
    btnQlty = new QPushButton(QStringLiteral("..."), this);
    btnQlty->setFocusPolicy(Qt::NoFocus);
    auto* lblQlty = new QLabel(QStringLiteral("재질"), this);
    lblQlty->setObjectName(QStringLiteral("lblQlty"));
    grid->addWidget(label(QStringLiteral(" 영업담당자")), 7, 0);
    grid->addLayout(row({fbUser, helpMark(4), lblQlty, cboQlty, btnQlty}), 7, 1);
    cmbLoadPlace = new QComboBox(this);
    // Editable for new places; the event filter installed below notices when a typed one should
    // join the list.
    cmbLoadPlace->setEditable(true);
    grid->addWidget(label(QStringLiteral(" 적재위치")), 7, 2);
    grid->addLayout(row({cmbLoadPlace, helpMark(7)}), 7, 3);

    auto* lblColorText = new QLabel(QStringLiteral("색상"), this);
    // Looked up by applyBusinessType, which shows this caption and the ColorText field only for
    // business type 16.
    lblColorText->setObjectName(QStringLiteral("lblColorText"));
    grid->addWidget(label(QStringLiteral(" 내품수량")), 8, 0);
    grid->addLayout(row({textField(Field::PackQty), helpMark(5), lblColorText, textField(Field::ColorText)}),
                    8, 1);
    auto* lblMaker = label(QStringLiteral(" 메이커"));
    // Needed by loadForm, which hides the caption together with the field when makers are not
    // used.
    lblMaker->setObjectName(QStringLiteral("lblMaker"));
    grid->addWidget(lblMaker, 8, 2);
    grid->addWidget(textField(Field::Maker), 8, 3);

    chkSkipCode[2] = check(QStringLiteral("무시"));
    grid->addWidget(label(QStringLiteral(" 비    고")), 9, 0);
    grid->addLayout(row({textField(Field::Memo), chkSkipCode[2]}), 9, 1);
    auto* lblSelling = label(QStringLiteral(" 소비자가"));
    // Like lblColorText, this label is shown only for business type 16, with the SellingPrice
    // field.
    lblSelling->setObjectName(QStringLiteral("lblSellingPrice"));
    grid->addWidget(lblSelling, 9, 2);
    grid->addWidget(textField(Field::SellingPrice), 9, 3);

    btnAddFileSet = new QPushButton(QStringLiteral("선택"), this);
    btnAddFileOpen = new QPushButton(QStringLiteral("열기"), this);
    btnAddFileSet->setFocusPolicy(Qt::NoFocus);
    btnAddFileOpen->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(label(QStringLiteral(" 파일첨부")), 10, 0);
    // The field is locked in loadForm, so the path comes from the select button and not from
    // typing.
    grid->addLayout(row({textField(Field::AttachedFile), btnAddFileSet, btnAddFileOpen}), 10, 1, 1, 3);

    // Values carried without being shown.
    for (int i = int(Field::MoreBarcode); i <= int(Field::SalePricePct); ++i) {
        // The range runs from 11 to 18: the five extra barcodes, the base price and the two
        // percentages. They are real text fields, so clearing works on them as on the visible
        // ones, but they are in no layout and must stay hidden. A field whose value falls inside
        // this range would be created here too.
        HCText* f = textField(Field(i));
        f->hide();
        setEnterStop(f, false);
    }

    chkHidden = check(QStringLiteral("관리안함(숨김)"));
    chkNoInvn = check(QStringLiteral("비재고"));
    chkOnLineHide = check(QStringLiteral("온라인 비공개"));
    // Created so that the rest of the code can set it, but not offered on the form here.
    chkOnLineHide->hide();
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(new QLabel(QStringLiteral("(상품이미지는 파일경로가 저장됩니다.)"), this));
    noteRow->addStretch();
    noteRow->addWidget(chkHidden);
    noteRow->addWidget(chkNoInvn);
    noteRow->addWidget(chkOnLineHide);

    auto* pictures = new QHBoxLayout;
    // Builds six slots, each a framed picture with a select and a remove button below it. The
    // count must match the arrays in the class and the loops in eventFilter and ClearEntryFields.
    for (int i = 0; i < 6; ++i) {
        auto* slot = new QVBoxLayout;
        imgPic[i] = new QLabel(this);
        imgPic[i]->setObjectName(QStringLiteral("imgPic(%1)").arg(i));
        imgPic[i]->setFixedSize(96, 96);
        imgPic[i]->setFrameShape(QFrame::Box);
        imgPic[i]->setAlignment(Qt::AlignCenter);
        // A QLabel has no clicked signal, so the event filter catches the mouse release and opens
        // the picture.
        imgPic[i]->installEventFilter(this);
        btnPic[i] = new QPushButton(QStringLiteral("선택"), this);
        btnPicDel[i] = new QPushButton(QStringLiteral("제거"), this);
        btnPic[i]->setFocusPolicy(Qt::NoFocus);
        btnPicDel[i]->setFocusPolicy(Qt::NoFocus);
        // i is captured by value, so each button keeps its own slot number after the loop has
        // moved on.
        connect(btnPic[i], &QPushButton::clicked, this, [this, i] { choosePicture(i); });
        connect(btnPicDel[i], &QPushButton::clicked, this, [this, i] { removePicture(i); });
        slot->addWidget(imgPic[i]);
        slot->addLayout(row({btnPic[i], btnPicDel[i]}));
        pictures->addLayout(slot);
    }

    // Radio buttons with the same parent exclude one another, so these two need no button group.
    // Another radio button placed directly in this window would join them.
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
    // Both boxes start hidden. SetFormMode shows the first when the opener asks for it, and the
    // second when a product is edited and there is more than one office.
    chkContinueAdd->hide();
    chkAllOffice->hide();
    btnBasePrice = new QPushButton(QStringLiteral("기준단가"), this);
    btnBCodePrn = new QPushButton(QStringLiteral("바코드인쇄"), this);
    btnSave = new QPushButton(QStringLiteral("저장 F2"), this);
    btnClose = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {btnBasePrice, btnBCodePrn, btnSave, btnClose}) {
        // A click moves the focus to the button, so the field being edited loses it and
        // onFieldLeft runs before the button's own action.
        b->setFocusPolicy(Qt::ClickFocus);
        // In a QDialog push buttons are auto-default, and Enter in a field could press one.
        // Switching that off leaves Enter free to move through the fields.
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

    // Passing this installs the layout in the window. Adding the other layouts hands them over to
    // it, so none of them is deleted by hand.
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
    // F2 runs the same saveRecord as the button, and Alt+C closes the window as btnClose does.
    addWindowKey(this, QKeySequence(Qt::Key_F2), [this] { saveRecord(); });
    addWindowKey(this, QKeySequence(Qt::ALT | Qt::Key_C), [this] { close(); });
    // The two editable combos need the filter for Enter, the other two as well; cmbLoadPlace also
    // needs it to record the text on entering and leaving.
    for (QWidget* w : {static_cast<QWidget*>(cmbUnit), static_cast<QWidget*>(cmbLoadPlace),
                       static_cast<QWidget*>(cmbVatType), static_cast<QWidget*>(cboQlty)})
        w->installEventFilter(this);

    // The object names let a control be found by text. This table must come after all controls in
    // it have been created, since the loop below uses the pointers without a check.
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
    // The picture buttons get numbered names in the same pattern as the text fields, such as
    // "btnPic(0)".
    for (int i = 0; i < 6; ++i) {
        btnPic[i]->setObjectName(QStringLiteral("btnPic(%1)").arg(i));
        btnPicDel[i]->setObjectName(QStringLiteral("btnPicDel(%1)").arg(i));
    }
    cmbField->setMinimumWidth(180);
    // The starting state of three boxes. SetFormMode makes the class box a stop again for a new
    // product without a given class, and onSkip sets the supplier box from its own check box, so
    // these lines must run before both.
    setEnterStop(cmbField, false);
    setEnterStop(fbCust, false);
    setEnterStop(fbUser, false);
}

// Connects the options to their handlers and to the settings. It runs between buildLayout and
// loadForm: the boxes must exist, and the handlers must be ready when the stored ticks are
// restored.
void FrmProd_save::wireOptions() {
    // Stores a box as "1" or "0" when it changes. The test for visibility is essential: loadForm
    // ticks boxes while the window is hidden, and without the test restored or forced states would
    // be written back as if the user had chosen them.
    auto remember = [this](QCheckBox* box, const QString& section, const QString& key) {
        connect(box, &QCheckBox::toggled, this, [this, section, key](bool on) {
            if (visibleNow()) saveSetting(section, key, on ? QStringLiteral("1") : QStringLiteral("0"));
        });
    };
    // Qt calls the slots of a signal in the order they were connected, so the effect is applied
    // first and the setting is stored afterwards.
    connect(chkAutoCode[0], &QCheckBox::toggled, this, [this](bool on) { onAutoCode(on); });
    connect(chkAutoCode[1], &QCheckBox::toggled, this, [this](bool on) { onAutoBarcode(on); });
    for (int i = 0; i < 4; ++i)
        connect(chkSkipCode[i], &QCheckBox::toggled, this, [this, i](bool on) { onSkip(i, on); });
    remember(chkAutoCode[0], kConfigSection, QStringLiteral("NewProd_AutoCode0"));
    remember(chkAutoCode[1], kConfigSection, QStringLiteral("NewProd_AutoCode1"));
    remember(chkBCodeChkDGT, kConfigSection, QStringLiteral("NewProd_BCodeChkDigit"));
    // onAutoBarcode changes this box too. If the user ticks the automatic barcode while skipping
    // is off, the skip box is ticked with it, and "1" is stored under both keys.
    remember(chkSkipCode[0], kConfigSection, QStringLiteral("Product_SkipBarCode"));
    remember(chkSkipCode[1], kConfigSection, QStringLiteral("Product_SkipCode"));
    remember(chkSkipCode[2], kConfigSection, QStringLiteral("Product_SkipMemo"));
    remember(chkSkipCode[3], kConfigSection, QStringLiteral("Product_SkipCust"));
    remember(chkHidePrice, kConfigSection, QStringLiteral("HideBuyPrice"));
    remember(chkAllOffice, kConfigFormSection, QStringLiteral("상품등록_모든사업장적용"));
    remember(chkKeepData, kConfigFormSection, QStringLiteral("상품등록_입력내용유지"));
    connect(chkHidePrice, &QCheckBox::toggled, this, [this](bool on) { onHidePrice(on); });
    // The message appears only when the box is ticked in the visible window. Unticking it, or
    // loading a hidden product before the window is shown, stays silent.
    connect(chkHidden, &QCheckBox::toggled, this, [this](bool on) {
        if (on && visibleNow())
            msgInfo(
                QStringLiteral("상품을 숨길 경우 무조건 모든 사업장에 동시에 적용됩니다.\r\n"
                               "한 사업장만 숨기는 기능은 지원되지 않습니다."));
    });
    // A switch between the two buttons sends toggled twice, once for the button going off and once
    // for the one coming on. Only the second may act, or the mode would be set from the wrong
    // button.
    for (int i = 0; i < 2; ++i)
        connect(optIME[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            // Stored only for a choice made in the visible window, since loadForm ticks the button
            // from this same option.
            if (visibleNow()) storeOption(appState().options.productEntryIme, i);
            // Button 0 (한글) gives mode 10 and button 1 (영문) gives mode 8. Name and size follow the
            // choice together, while the maker and memo fields keep the mode from loadForm.
            const int mode = i == 0 ? 10 : 8;
            field(Field::Name)->setImeMode(mode);
            field(Field::Size)->setImeMode(mode);
        });
}
