/*
 * Starts the product window, puts it into new, edit or copy mode, and reacts when the user types,
 * leaves a field or ticks an option. The constructor builds the controls, connects the options and
 * then runs loadForm, which applies program options and stored settings while the window is still
 * hidden; SetFormMode follows and fixes m_mode. Three states steer the handlers: m_loading mutes
 * onFieldLeft during construction, m_mode decides how codes are treated, and visibleNow() keeps
 * the set-up from moving the focus or storing settings. Whether Enter stops at a control depends
 * on its focus policy, which setEnterStop changes.
 */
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
#include "common/CommandScope.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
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
#include "master/products/FrmProd_saveParts.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductHelp.h"
#include "master/products/ProductPictures.h"
#include "master/products/ProductValidation.h"
#include "services/Authority.h"
#include "services/Options.h"
#include "services/ServiceSql.h"

using namespace prodsave;

namespace {

// Colours are packed as red + 256 * green + 65536 * blue, so 255 in all three parts gives
// 16777215.
const int kWhite = 16777215;
const quint32 kLightYellow = 255u + 256u * 255u + 65536u * 128u;
const quint32 kGrey = 224u + 256u * 224u + 65536u * 224u;

// The stored text is turned into a number and then an int, and anything but 0 counts as on. def is
// used when the setting has no value, so it must be numeric text such as "0" or "1".
bool settingOn(const QString& section, const QString& key, const char* def) {
    return int(svc::textValue(getSetting(section, key, QLatin1String(def)))) != 0;
}

// Has exactly the four parameters that chooseFile is called with, so the constructor can assign it
// directly.
QString showFileDialog(QWidget* parent, const QString& title, const QString& file, const QString& filter) {
    return showOpenDialog(parent, title, file, filter);
}

}  // namespace

namespace prodsave {

// HCText, HCCombo and ucFindBox wrap an inner edit or combo that takes the keyboard focus. Focus
// and focus policy must go to that inner widget; a plain widget such as QComboBox is its own
// target.
QWidget* focusTarget(QWidget* w) {
    if (auto* t = qobject_cast<HCText*>(w)) return t->txtBox();
    if (auto* c = qobject_cast<HCCombo*>(w)) return c->cmbMain();
    if (auto* f = qobject_cast<ucFindBox*>(w)) return f->txtName();
    return w;
}

// StrongFocus includes Tab focus, so the control is a stop in the focus chain. ClickFocus takes it
// out of the chain but still lets the user click into it. w must not be null.
void setEnterStop(QWidget* w, bool on) {
    focusTarget(w)->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// Decides two things that must agree: buildLayout gives these fields numeric entry, and
// ClearEntryFields resets them to "0" instead of empty text. A new numeric field has to be added
// here. The index may be a value without an enumerator, such as 12 for the second extra barcode,
// which falls to default.
bool isNumberField(FrmProd_save::Field f) {
    using F = FrmProd_save::Field;
    switch (f) {
        case F::BuyPrice:
        case F::SalePrice:
        case F::SafeQty:
        case F::PackQty:
        case F::BasePrice:
        case F::BuyPricePct:
        case F::SalePricePct:
        case F::SafeQtyMax:
        case F::BuyRate:
        case F::SellingPrice:
            return true;
        default:
            return false;
    }
}

}  // namespace prodsave

FrmProd_save::FrmProd_save(QWidget* parent)
    : FormDialog({QStringLiteral("FrmProd_save"), QStringLiteral("품목 추가, 수정"),
                  QStringLiteral("Prod_Save"), QStringLiteral("상품 추가/수정")},
                 parent) {
    // Set before anything else so both dialogs are in place when the window is used; a test can
    // replace them once the constructor has returned.
    chooseFile = showFileDialog;
    chooseColour = showColorDialog;
    buildLayout();
    // The signals are connected before loadForm so that restoring a tick there already runs its
    // handler. buildLayout has to come first because both later steps use the controls it creates.
    wireOptions();
    loadForm();
    // From here on onFieldLeft does its checks; until now it returned at once.
    m_loading = false;
}

FrmProd_save::~FrmProd_save() = default;

// Adapts fields and captions to the business type. The labels are looked up by the object names
// given in buildLayout, so renaming one there without changing it here would leave a null pointer.
void FrmProd_save::applyBusinessType() {
    const int type = appState().options.businessType();
    auto* rate = findChild<QLabel*>(QStringLiteral("lblRate"));
    field(Field::BuyRate)->setVisible(type == 3);
    rate->setVisible(type == 3);
    // Type 1 does not use the size field, so it is disabled and also taken out of the Enter chain.
    if (type == 1) {
        field(Field::Size)->setEnabled(false);
        setEnterStop(field(Field::Size), false);
    }
    if (type == 3) {
        lblSalePrice->setText(QStringLiteral(" 정    가"));
        lblBuyPrice->setText(QStringLiteral(" 매입가/율"));
    }
    // The same condition stands in ClearEntryFields, which fills this box with the logged-in user.
    // The two must stay alike, or the box would be locked without that user in it.
    if (type == 8 && !appState().isAdmin() && appState().loginOffice == 1) fbUser->setEnabled(false);
    const bool bt16 = type == 16;
    field(Field::ColorText)->setVisible(bt16);
    field(Field::SellingPrice)->setVisible(bt16);
    findChild<QLabel*>(QStringLiteral("lblColorText"))->setVisible(bt16);
    findChild<QLabel*>(QStringLiteral("lblSellingPrice"))->setVisible(bt16);
}

// Without barcodes the field is grey, disabled and no Enter stop. chkSkipCode[0] is disabled too,
// which later keeps loadForm from restoring its stored tick.
void FrmProd_save::setupBarcodeControls() {
    const bool useBarcode = appState().options.useBarcode();
    btnAddBarcode->setVisible(appState().options.useSixBarcodes());
    chkBCodeChkDGT->setChecked(settingOn(kConfigSection, QStringLiteral("NewProd_BCodeChkDigit"), "0"));
    field(Field::Barcode)->setEnabled(useBarcode);
    field(Field::Barcode)->setBackColor(useBarcode ? 16777215u : kGrey);
    setEnterStop(field(Field::Barcode), useBarcode);
    btnAddBarcode->setEnabled(useBarcode);
    chkSkipCode[0]->setEnabled(useBarcode);
    btnBCodePrn->setVisible(useBarcode);
}

void FrmProd_save::loadForm() {
    m_barCodePrint = false;
    // Integer division: 8390 / 15 gives a minimum width of 559 pixels.
    field(Field::Memo)->setMinimumWidth(8390 / 15);
    applyBusinessType();
    if (!appState().options.useProductMaker()) {
        findChild<QLabel*>(QStringLiteral("lblMaker"))->hide();
        field(Field::Maker)->hide();
    }
    lblSalePrice->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblBuyPrice->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // A caption that begins with '*', such as "*상품분류", gets its own colour, so a new label needs
    // only the star in its text.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text().startsWith(QLatin1Char('*')))
            l->setStyleSheet(QStringLiteral("color: rgb(3, 55, 150);"));
    fillUnitCombo(cmbUnit);
    fillQualityCombo(cboQlty);
    fillLoadPlace(cmbLoadPlace);
    if (!appState().options.useMaterial()) {
        findChild<QLabel*>(QStringLiteral("lblQlty"))->hide();
        cboQlty->hide();
        btnQlty->hide();
    }
    setupBarcodeControls();
    btnBasePrice->setVisible(appState().options.useBasePrice());

    // With mode 0 the handlers run below cannot take the branch for a new product, such as the
    // clearing of the barcode in onAutoBarcode.
    m_mode = 0;
    fbCust->FindName(QString());
    fbCust->setFilterVal(QStringLiteral("0"));  // purchase-side customers
    fbUser->FindName(QString());

    // Field kinds and limits, before the boxes act on them.
    field(Field::Code)->setConvertCase(1);
    field(Field::Code)->setImeMode(8);
    field(Field::Code)->setMaxLength(6);
    field(Field::Barcode)->setImeMode(8);
    field(Field::Code2)->setConvertCase(1);
    field(Field::Code2)->setImeMode(8);
    setEnterStop(field(Field::Code2), false);
    for (Field f : {Field::Name, Field::Size, Field::Maker, Field::ColorText}) field(f)->setImeMode(10);
    field(Field::Maker)->setMaxLength(50);
    field(Field::Memo)->setImeMode(10);
    setEnterStop(field(Field::Memo), false);
    // The path is shown but not typed; the field is locked and also left out of the Enter chain.
    field(Field::AttachedFile)->setLocked(true);
    setEnterStop(field(Field::AttachedFile), false);
    field(Field::PackQty)->setMaxLength(12);
    ProgramOptions& o = appState().options;
    field(Field::Barcode)->setMaxLength(readNow(o.barcodeFieldLength));
    field(Field::Code2)->setMaxLength(readNow(o.code2FieldLength));
    field(Field::Name)->setMaxLength(readNow(o.productNameLength));
    field(Field::Size)->setMaxLength(readNow(o.productSizeLength));
    // The decimal places are set before ClearEntryFields writes "0" into these fields at the end
    // of loadForm.
    for (Field f : {Field::BuyPrice, Field::SalePrice}) field(f)->setDecPlace(o.priceDecimals());
    for (Field f : {Field::SafeQty, Field::SafeQtyMax}) field(f)->setDecPlace(o.qtyDecimals());
    field(Field::Code)->setLocked(true);
    field(Field::Code)->setBackColor(kLightYellow);
    setEnterStop(field(Field::Code), false);

    // Remembered boxes and options; each applies its effect as it changes.
    chkAutoCode[0]->setChecked(settingOn(kConfigSection, QStringLiteral("NewProd_AutoCode0"), "1"));
    // setChecked sends toggled only when the state changes. The box starts unticked, so a stored
    // "0" would send nothing; the direct call applies the state in both cases. Running the handler
    // twice does no harm.
    onAutoCode(chkAutoCode[0]->isChecked());
    chkAutoCode[1]->setChecked(settingOn(kConfigSection, QStringLiteral("NewProd_AutoCode1"), "0"));
    onAutoBarcode(chkAutoCode[1]->isChecked());
    chkAllOffice->setChecked(settingOn(kConfigFormSection, QStringLiteral("상품등록_모든사업장적용"), "1"));
    // Must be read before ClearEntryFields, which puts it into an empty unit box. Without a stored
    // value the unit is "EA".
    m_defaultUnit = getSetting(kConfigSection, QStringLiteral("상품기본단위"), QStringLiteral("EA"));
    chkKeepData->setChecked(settingOn(kConfigFormSection, QStringLiteral("상품등록_입력내용유지"), "0"));
    // The program option outranks the user's own setting: the box is ticked and cannot be changed.
    // The forced tick is not written to the settings, because the window is not visible yet.
    if (appState().options.hideBuyPrice()) {
        chkHidePrice->setChecked(true);
        chkHidePrice->setEnabled(false);
    } else {
        chkHidePrice->setChecked(settingOn(kConfigSection, QStringLiteral("HideBuyPrice"), "0"));
    }
    onHidePrice(chkHidePrice->isChecked());
    // The option value is used as an index, so it must be 0 or 1. Ticking the button runs the
    // handler from wireOptions, which replaces the input mode set above for the name and size
    // fields.
    optIME[size_t(readNow(appState().options.productEntryIme))]->setChecked(true);

    fillSmallClassCombo(cmbField, false, 0, true);
    // An empty list leads to the "register a class first" message only when readRefusedInCommand()
    // is false, so a refused read is not reported as missing classes.
    if (cmbField->ListCount() == 0 && !readRefusedInCommand())
        msgInfo(QStringLiteral("등록된 대분류가 하나도 없습니다. 먼저, 대분류를 등록하세요."),
                programTitle());

    cmbVatType->addItem(QStringLiteral("0 면세"));
    cmbVatType->addItem(QStringLiteral("1 과세"));
    // The row number equals the digit in the text: row 0 is exempt, row 1 taxed. Business type 3
    // starts with exempt, the others with taxed.
    cmbVatType->setCurrentIndex(appState().options.businessType() == 3 ? 0 : 1);

    // onAutoBarcode has already ticked and disabled this box if the barcode is automatic. The
    // stored value may be applied only to an enabled box, or it would undo that tick.
    if (chkSkipCode[0]->isEnabled())
        chkSkipCode[0]->setChecked(settingOn(kConfigSection, QStringLiteral("Product_SkipBarCode"), "0"));
    chkSkipCode[1]->setChecked(settingOn(kConfigSection, QStringLiteral("Product_SkipCode"), "1"));
    chkSkipCode[2]->setChecked(settingOn(kConfigSection, QStringLiteral("Product_SkipMemo"), "1"));
    chkSkipCode[3]->setChecked(settingOn(kConfigSection, QStringLiteral("Product_SkipCust"), "1"));
    // Applies the unticked boxes as well, for which setChecked sent no signal.
    for (int i = 0; i < 4; ++i) onSkip(i, chkSkipCode[i]->isChecked());

    // Only the captions change here; the values still live in Field::Code2 and Field::Size.
    if (appState().options.useImplantTracking()) {
        lblCode2->setText(QStringLiteral(" 유효기간"));
        lblNorm->setText(QStringLiteral(" SerialNo"));
    }
    // The window is not visible, so the full clearing runs even if chkKeepData was restored as
    // ticked.
    ClearEntryFields();
}

// An automatic code locks the field, colours it light yellow and takes it out of the Enter chain;
// unticking reverses all three and moves the focus there if the window is visible.
void FrmProd_save::onAutoCode(bool ticked) {
    // SetFormMode disables the box when a product is edited, and this return then keeps the code
    // locked.
    if (!chkAutoCode[0]->isEnabled()) return;
    field(Field::Code)->setLocked(ticked);
    field(Field::Code)->setBackColor(ticked ? kLightYellow : 16777215u);
    setEnterStop(field(Field::Code), !ticked);
    if (!ticked && visibleNow()) focusControl(field(Field::Code));
}

// The lock is set before chkSkipCode[0] changes, because that change runs onSkip, which checks the
// lock. With the barcode locked onSkip returns and the field stays out of the Enter chain.
void FrmProd_save::onAutoBarcode(bool ticked) {
    const bool useBarcode = appState().options.useBarcode();
    field(Field::Barcode)->setLocked(ticked);
    if (ticked) {
        setEnterStop(field(Field::Barcode), false);
        // Only a new or copied product loses the barcode in the field; an edited product keeps the
        // one it has.
        if (m_mode == 1) field(Field::Barcode)->setText(QString());
    } else {
        setEnterStop(field(Field::Barcode), useBarcode);
        if (visibleNow() && field(Field::Barcode)->isEnabled()) focusControl(field(Field::Barcode));
    }
    // Skipping follows the automatic barcode. While automatic is ticked the user cannot change the
    // skip box, and the check digit box is disabled with it.
    chkSkipCode[0]->setChecked(ticked);
    chkSkipCode[0]->setEnabled(!ticked && useBarcode);
    chkBCodeChkDGT->setEnabled(chkSkipCode[0]->isEnabled());
}

// A ticked box takes its field out of the Enter chain, but the field can still be clicked. A
// locked or disabled barcode field is left alone, since its stop is governed by onAutoBarcode and
// setupBarcodeControls.
void FrmProd_save::onSkip(int index, bool ticked) {
    // chkSkipCode: 0 barcode, 1 management code, 2 memo, 3 supplier.
    if (index == 0 && (field(Field::Barcode)->locked() || !field(Field::Barcode)->isEnabled())) return;
    // Index 3 has no entry because the supplier box is a ucFindBox, not one of the text fields.
    static const Field fields[] = {Field::Barcode, Field::Code2, Field::Memo};
    QWidget* w = index < 3 ? static_cast<QWidget*>(field(fields[index])) : fbCust;
    setEnterStop(w, !ticked);
}

// Changes how the buy price is displayed, not the text in the field; an empty string shows it
// again.
void FrmProd_save::onHidePrice(bool ticked) {
    field(Field::BuyPrice)->setPasswordChar(ticked ? QStringLiteral("*") : QString());
}

// Does nothing for a null, disabled or hidden control. Before the window is shown isVisible() is
// false for its children, so no focus moves during set-up.
void FrmProd_save::focusControl(QWidget* w) {
    if (w && w->isEnabled() && w->isVisible()) focusTarget(w)->setFocus(Qt::OtherFocusReason);
}

// Has two depths. With the window visible and chkKeepData ticked only the three codes are emptied,
// so a similar product can be entered next; otherwise all 24 fields, the pictures, the colour, the
// unit and the load place are reset.
void FrmProd_save::ClearEntryFields() {
    if (visibleNow() && chkKeepData->isChecked()) {
        for (Field f : {Field::Code, Field::Barcode, Field::Code2}) field(f)->setText(QString());
    } else {
        for (int i = 0; i < FieldCount; ++i)
            htField[size_t(i)]->setText(isNumberField(Field(i)) ? QStringLiteral("0") : QString());
        for (int i = 0; i < 6; ++i) setPicture(i, QString());
        setColour(kWhite);
        // Both combos are editable, so the chosen row and the typed text are emptied together.
        cmbUnit->setCurrentIndex(-1);
        cmbUnit->setEditText(QString());
        cmbLoadPlace->setCurrentIndex(-1);
        cmbLoadPlace->setEditText(QString());
    }
    chkHidden->setChecked(false);
    chkOnLineHide->setChecked(false);
    // A unit kept by chkKeepData wins; the default goes only into an empty box.
    if (cmbUnit->currentText().isEmpty() && !m_defaultUnit.isEmpty()) cmbUnit->setEditText(m_defaultUnit);
    if (visibleNow()) {
        // The focus goes to the first field the user is expected to type in. With an automatic
        // code and a skipped barcode, for example, the code is locked and the barcode has no Tab
        // focus, so the name gets it.
        if (!field(Field::Code)->locked())
            focusControl(field(Field::Code));
        else if (field(Field::Barcode)->isVisible() && field(Field::Barcode)->isEnabled() &&
                 (field(Field::Barcode)->txtBox()->focusPolicy() & Qt::TabFocus))
            focusControl(field(Field::Barcode));
        else
            focusControl(field(Field::Name));
    }
    m_ctx.orgName.clear();
    m_ctx.orgNorm.clear();
    fbCust->FindName(QString());
    // In this case applyBusinessType has disabled the box, so the logged-in user is entered as the
    // person in charge.
    if (appState().options.businessType() == 8 && !appState().isAdmin() && appState().loginOffice == 1) {
        fbUser->setText(appState().loginUserName);
        fbUser->setCode(appState().loginUserCode);
    } else {
        fbUser->FindName(QString());
    }
}

// Has to be called after construction and before the window is shown, so that filling the fields
// does not move the focus or store settings. A copy ends up as mode 1, so Mode() does not return 3
// for it.
void FrmProd_save::SetFormMode(int mode, QWidget* opener, const QString& param, const QVariantMap& extra) {
    m_mode = mode;
    // Barcode printing is offered only when FrmProd_admin opened the window. The button is never
    // shown here, so one already hidden by setupBarcodeControls stays hidden.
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
        if (!param.isEmpty()) field(Field::Name)->setText(param);
        // Without a given class the user has to choose one, so the class box becomes an Enter
        // stop. With one it is selected here and Enter passes by.
        const QString cls = extra.value(QStringLiteral("classCode")).toString();
        if (cls.isEmpty())
            setEnterStop(cmbField, true);
        else
            cmbField->FindCODE(cls, true);
    } else if (mode == 2) {
        m_baseCaption = QStringLiteral("상품 - 『수정』");
        setWindowTitle(m_baseCaption);
        field(Field::Code)->setLocked(true);
        setEnterStop(field(Field::Code), false);
        // Disabling the box also makes onAutoCode return early, so nothing there can unlock the
        // code of an existing product.
        chkAutoCode[0]->setEnabled(false);
        chkAllOffice->setVisible(appState().options.officeCount() > 1);
        DispRec(param);
    } else if (mode == 3) {
        m_baseCaption = QStringLiteral("상품 - 『복사』");
        setWindowTitle(m_baseCaption);
        // Changed before DispRec so that the source product is loaded under the mode of a new one.
        m_mode = 1;
        DispRec(param);
        m_loadedKind = 1;
        // The copy must not carry the code of its source, so this has to follow DispRec.
        field(Field::Code)->setText(QString());
    }
}

void FrmProd_save::onBarcodePrint() {
    if (field(Field::Barcode)->text().isEmpty() && !chkAutoCode[1]->isChecked()) {
        msgInfo(
            QStringLiteral("바코드가 등록되지 않았습니다. 자동으로 생성하려면 [자동]에 체크 후 인쇄하세요!"));
        return;
    }
    if (msgAsk(QStringLiteral("바코드인쇄를 할경우 데이터는 자동 저장됩니다. 계속하시겠습니까?"), QString(),
               true) != MsgYes)
        return;
    // Set only after both early returns, so a missing barcode or a declined question leaves the
    // flag as it was.
    m_barCodePrint = true;
    saveRecord();
}

// A locked field answers a key press with the reason it cannot be changed. The locked cases come
// first, so the check digit is handled only for a barcode the user can type; key 13 is Enter.
void FrmProd_save::onFieldKey(Field f, int& key) {
    if (f == Field::Code && field(Field::Code)->locked()) {
        msgInfo(m_mode == 2 ? QStringLiteral("코드는 수정할 수 없습니다.")
                            : QStringLiteral("자동에 체크된 경우 코드는 입력할 수 없습니다."));
    } else if (f == Field::Barcode && field(Field::Barcode)->locked()) {
        msgInfo(QStringLiteral("자동에 체크된 경우 코드는 입력할 수 없습니다."));
    } else if (f == Field::Barcode && key == 13 && chkBCodeChkDGT->isChecked()) {
        // checkDigitOnEnter works on a copy of the text, and the field is rewritten only when it
        // returns true.
        QString text = field(Field::Barcode)->text();
        if (checkDigitOnEnter(text)) field(Field::Barcode)->setText(text);
    }
}

// Runs the checks and calculations that belong to leaving a field. Fields without a case need
// none.
void FrmProd_save::onFieldLeft(Field f) {
    if (m_loading) return;
    // Only in edit mode do the duplicate checks receive the product's own code; for a new or
    // copied product it is empty.
    const QString editCode = m_mode == 2 ? field(Field::Code)->text() : QString();
    try {
        switch (f) {
            case Field::Code: {
                if (m_mode != 1 || chkAutoCode[0]->isChecked() || field(Field::Code)->text().isEmpty())
                    return;
                // checkTypedCode may change the text it is given, so the result is written back
                // whether or not the code was accepted.
                QString code = field(Field::Code)->text();
                const bool ok = checkTypedCode(code);
                field(Field::Code)->setText(code);
                // The focus is still on its way to another control when this runs. A zero timer
                // brings it back after that change is finished.
                if (!ok) QTimer::singleShot(0, this, [this] { focusControl(field(Field::Code)); });
                return;
            }
            case Field::Name:
            case Field::Size: {
                // Name and size are looked up as a pair, so a change in either one is enough for a
                // new search.
                if (!field(Field::Name)->bChanged() && !field(Field::Size)->bChanged()) return;
                const bool listed =
                    showSameNameProducts(field(Field::Name)->text(), field(Field::Size)->text(), editCode);
                // From the name the user goes on to the size field (규격); a listed duplicate
                // brings the user back to it.
                if ((f == Field::Name || listed) &&
                    QApplication::focusWidget() != field(Field::Size)->txtBox())
                    QTimer::singleShot(0, this, [this] { focusControl(field(Field::Size)); });
                return;
            }
            case Field::BuyPrice:
            case Field::SalePrice: {
                const double buy = svc::textValue(field(Field::BuyPrice)->text()),
                             sale = svc::textValue(field(Field::SalePrice)->text());
                // Business type 3 keeps price and rate in step: leaving a price field derives the
                // rate, leaving the rate field derives the buy price. A zero in either input
                // leaves the other field as it is.
                if (appState().options.businessType() == 3 && buy != 0 && sale != 0)
                    field(Field::BuyRate)->setText(svc::plainNumber(buyRateOf(buy, sale)));
                return;
            }
            case Field::BuyRate: {
                const double rate = svc::textValue(field(Field::BuyRate)->text()),
                             sale = svc::textValue(field(Field::SalePrice)->text());
                if (appState().options.businessType() == 3 && rate != 0 && sale != 0)
                    field(Field::BuyPrice)->setText(svc::plainNumber(buyPriceFromRate(rate, sale)));
                return;
            }
            case Field::Code2:
                // This only warns: no result is used, and the entered value stays in the field.
                if (field(Field::Code2)->bChanged()) warnRepeatedCode2(field(Field::Code2)->text(), editCode);
                return;
            default:
                return;
        }
    } catch (const DbError& e) {
        // The lookups read the database. A failure is shown here because an exception must not
        // pass through Qt's signal handling.
        svc::showStatementFailure(e);
    }
}

// While several products are entered in a row, a newly typed place joins the list for the next
// one. findText compares exactly and with case, so "A1" is not added twice, but "a1" is a separate
// entry.
void FrmProd_save::onLoadPlaceLeft() {
    const QString t = cmbLoadPlace->currentText();
    if (chkContinueAdd->isChecked() && t != m_loadPlaceAtFocus && cmbLoadPlace->findText(t) < 0)
        cmbLoadPlace->addItem(t);
}

// Receives the events of the six picture labels and the four combos on which buildLayout installed
// it. Returning true stops the event there.
bool FrmProd_save::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 6; ++i)
        if (o == imgPic[i] && e->type() == QEvent::MouseButtonRelease) {
            showPicture(i);
            return true;
        }
    if (o == cmbLoadPlace) {
        // Remembers the text on arrival so that onLoadPlaceLeft can tell whether it was changed.
        if (e->type() == QEvent::FocusIn) m_loadPlaceAtFocus = cmbLoadPlace->currentText();
        if (e->type() == QEvent::FocusOut) onLoadPlaceLeft();
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the number pad carries KeypadModifier, which is masked out so both Enter keys
        // act alike. With Shift, Ctrl or Alt held the key goes on unchanged.
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if ((o == cmbUnit || o == cmbLoadPlace) && cmbEnterAsTab(static_cast<QWidget*>(o), k->key()))
                return true;
            if ((o == cmbVatType || o == cboQlty) &&
                (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                // These two combos cannot be typed in, so Enter moves straight to the next
                // control.
                focusNextControl(static_cast<QWidget*>(o), true);
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}
