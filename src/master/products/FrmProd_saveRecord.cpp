// The product window's record: shown from the database, read from the fields, saved through the store.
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
#include "master/products/FrmProd_save.h"
#include "master/products/FrmProd_saveParts.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductHelp.h"
#include "master/products/ProductLabels.h"
#include "master/products/ProductPictures.h"
#include "master/products/ProductValidation.h"
#include "services/Authority.h"
#include "services/Options.h"
#include "services/ServiceSql.h"

using namespace prodsave;

// Moves a product between the store and the window's fields. DispRec loads a record and fills the
// controls, currentValues reads them back into a ProductRecord, RecSave passes that record with
// m_ctx to the store, and saveRecord wraps RecSave with what follows a successful save. Some
// loaded values have no full counterpart among the controls, so m_loadedKind, m_loadedQcode and
// the original name and size are kept in members for the later save. A code that can't be loaded
// leaves the window as it was.
void FrmProd_save::DispRec(const QString& code) {
    const auto loaded = ProductStore(mainDb(), appState().options).load(code, appState().loginOffice);
    if (!loaded) return;
    const ProductRecord& p = *loaded;
    // A product whose class is not in the list still opens: the class is left unselected, the user
    // is told, and the other fields are filled as usual.
    if (cmbField->FindCODE(p.classcode, true) < 0) {
        cmbField->setListIndex(-1);
        msgInfo(formatMsg(QStringLiteral("동일한 %0 자료를 찾을 수 없습니다."), {QStringLiteral("대분류")}));
    }
    field(Field::Code)->setText(p.code);
    field(Field::Code2)->setText(p.code2);
    field(Field::Barcode)->setText(p.bcode);
    for (int i = 0; i < MoreBarcodeCount; ++i) moreBarcode(i)->setText(p.moreBarcodes[i]);
    field(Field::BasePrice)->setText(svc::plainNumber(p.baseprice));
    field(Field::BuyPricePct)->setText(svc::plainNumber(p.buypricepct));
    field(Field::SalePricePct)->setText(svc::plainNumber(p.salepricepct));
    field(Field::Name)->setText(p.name);
    field(Field::Size)->setText(p.norm);
    field(Field::BuyPrice)->setText(svc::plainNumber(p.buyprice));
    field(Field::SalePrice)->setText(svc::plainNumber(p.saleprice));
    // The rate is worked out from both prices, so a sale price of 0 is kept away from buyRateOf
    // and the rate field is left alone.
    if (appState().options.businessType() == 3 && p.saleprice != 0)
        field(Field::BuyRate)->setText(svc::plainNumber(buyRateOf(p.buyprice, p.saleprice)));
    cmbVatType->setCurrentIndex(p.taxmode == 0 ? 0 : 1);
    cmbUnit->setEditText(p.unit);
    field(Field::SafeQty)->setText(svc::plainNumber(p.safeqnt));
    field(Field::SafeQtyMax)->setText(svc::plainNumber(p.safeqntmax));
    field(Field::Memo)->setText(p.bigo);
    cmbLoadPlace->setEditText(p.loadplace);
    field(Field::PackQty)->setText(svc::plainNumber(p.packqnt));
    field(Field::Maker)->setText(p.maker);
    field(Field::AttachedFile)->setText(p.attachedfile);
    if (appState().options.businessType() == 16) {
        field(Field::ColorText)->setText(p.colortext);
        field(Field::SellingPrice)->setText(svc::plainNumber(p.sellingprice));
    }
    fbCust->FindName(p.ccode);
    fbUser->FindName(p.salecharge);
    chkNoInvn->setChecked(p.bmanage == 0);
    chkHidden->setChecked(p.hidden != 0);
    chkOnLineHide->setChecked(p.onlinehidden != 0);
    // The tick box can only tell whether bmanage is 0. The loaded value is kept so that
    // currentValues can pass it to storedStockKind when an existing product is saved.
    m_loadedKind = p.bmanage;
    m_loadedQcode = p.qcode;
    // With no matching entry the combo is left without a selection, and currentValues then falls
    // back on m_loadedQcode.
    if (findComboItemData(cboQlty, p.qcode, true) < 0) cboQlty->setCurrentIndex(-1);
    // The format needs exactly 19 characters, so anything after the seconds is cut off:
    // "2024-05-01 13:45:10.123" is parsed as "2024-05-01 13:45:10".
    const QDateTime stamp =
        QDateTime::fromString(p.lastmodify.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    setWindowTitle(windowTitle() + QString(56, QLatin1Char(' ')) + QStringLiteral("[최종수정일 : ") +
                   stamp.toString(QStringLiteral("yyyy년 MM월 dd일 HH시 mm분")) + QStringLiteral("]"));
    // The paths must be in place before LoadProdImg, which takes no arguments and draws whatever
    // m_picPaths holds.
    for (int i = 0; i < 6; ++i) m_picPaths[i] = mapProductImagePath(p.pics[i]);
    LoadProdImg();
    setColour(p.color);
    // The originals are taken from the fields after they were filled, not from p, so they hold the
    // text as the controls give it back. RecSave hands them to the store inside m_ctx.
    m_ctx.orgName = field(Field::Name)->text();
    m_ctx.orgNorm = field(Field::Size)->text();
}

// Text2 is the class code that goes into the record; Text is the wording shown in the box.
QString FrmProd_save::classCode() const { return cmbField->Text2(); }
QString FrmProd_save::classText() const { return cmbField->Text(); }

// Reads the controls as they stand and checks nothing; refusing bad values is left to the store.
// Numeric fields go through svc::textValue because their text is formatted for display. saveRecord
// calls it again after RecSave to pick up the code and barcode written back there.
ProductRecord FrmProd_save::currentValues() const {
    auto num = [this](Field f) { return svc::textValue(field(f)->text()); };
    ProductRecord p;
    p.code = field(Field::Code)->text();
    p.code2 = field(Field::Code2)->text();
    p.bcode = field(Field::Barcode)->text();
    for (int i = 0; i < MoreBarcodeCount; ++i) p.moreBarcodes[i] = moreBarcode(i)->text();
    p.name = field(Field::Name)->text();
    p.norm = field(Field::Size)->text();
    p.taxmode = cmbVatType->currentIndex() == 0 ? 0 : 1;
    p.packqnt = num(Field::PackQty);
    p.classcode = cmbField->Text2();
    p.unit = cmbUnit->currentText();
    // Only mode 2 has a loaded stock kind to preserve; a new product starts from 1.
    p.bmanage = storedStockKind(chkNoInvn->isChecked(), m_mode == 2 ? m_loadedKind : 1);
    p.bigo = field(Field::Memo)->text();
    p.ccode = fbCust->code();
    // A material not in the list keeps the product's own (the table refuses unknown codes).
    const int q = getComboItemData(cboQlty, -1);
    p.qcode = q == -1 ? m_loadedQcode : q;
    p.pics = m_picPaths;
    p.color = m_color;
    p.hidden = chkHidden->isChecked() ? 1 : 0;
    p.onlinehidden = chkOnLineHide->isChecked() ? 1 : 0;
    p.colortext = field(Field::ColorText)->text();
    p.sellingprice = num(Field::SellingPrice);
    p.maker = field(Field::Maker)->text();
    p.attachedfile = field(Field::AttachedFile)->text();
    p.buyprice = num(Field::BuyPrice);
    p.saleprice = num(Field::SalePrice);
    p.safeqnt = num(Field::SafeQty);
    p.safeqntmax = num(Field::SafeQtyMax);
    p.baseprice = num(Field::BasePrice);
    p.buypricepct = num(Field::BuyPricePct);
    p.salepricepct = num(Field::SalePricePct);
    p.loadplace = cmbLoadPlace->currentText();
    p.salecharge = fbUser->code();
    return p;
}

// Returns false when the store refuses the record, with the focus moved to the field at fault
// where one is named below. The window stays open and keeps its entries, so the user can correct
// them and save again.
bool FrmProd_save::RecSave() {
    m_ctx.mode = m_mode == 2 ? 2 : 1;
    m_ctx.office = appState().loginOffice;
    m_ctx.allOffices = chkAllOffice->isChecked();
    // An automatic code is asked for only when adding, so an existing product keeps its code even
    // if the box is ticked. The automatic barcode has no such limit here.
    m_ctx.autoCode = m_mode == 1 && chkAutoCode[0]->isChecked();
    m_ctx.autoBarcode = chkAutoCode[1]->isChecked();
    // A ticked but disabled box counts as off, so both states are tested.
    m_ctx.checkDigit = chkBCodeChkDGT->isChecked() && chkBCodeChkDGT->isEnabled();
    m_ctx.supplierText = fbCust->text();
    m_ctx.staffText = fbUser->text();
    ProductStore store(mainDb(), appState().options);
    const ProductSaveResult r = store.save(currentValues(), m_ctx);
    if (!r) {
        switch (ProductField(r.field)) {
            case ProductField::Class:
                focusControl(cmbField);
                break;
            case ProductField::Name:
                focusControl(field(Field::Name));
                break;
            case ProductField::Code:
                focusControl(field(Field::Code));
                break;
            case ProductField::Supplier:
                focusControl(fbCust);
                break;
            case ProductField::Staff:
                focusControl(fbUser);
                break;
            case ProductField::Unit:
                focusControl(cmbUnit);
                break;
            default:
                break;
        }
        return false;
    }
    // The store may have given the product its code or barcode during the save. Writing both back
    // makes the fields, and any later currentValues call, agree with the stored record.
    field(Field::Code)->setText(r.saved->code);
    field(Field::Barcode)->setText(r.saved->bcode);
    return true;
}

// Returns false with the window still open if the save fails. After a successful save it does one
// of three things: prints a label and closes, clears the fields for the next product, or just
// closes.
bool FrmProd_save::saveRecord() {
    const bool barcodePrint = m_barCodePrint;
    // The print request holds for one attempt. It is cleared before the save, so a refused record
    // does not leave a later ordinary save printing a label.
    m_barCodePrint = false;
    if (!RecSave()) return false;
    // Must come after RecSave, or an automatically given code or barcode would be absent from the
    // added record and the label.
    const ProductRecord p = currentValues();
    // Only a newly added product is put into m_addedRec. The price is taken as the field's text,
    // not from p.saleprice, so it keeps the field's formatting.
    if (m_mode == 1)
        m_addedRec = joinRecord({p.code, p.name, p.norm, p.bcode, field(Field::SalePrice)->text(), p.unit,
                                 QStringLiteral("1"), p.code2});
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    // Printing is tested first, so it wins over the box for continued adding: after a label the
    // window closes even if that box is ticked.
    if (barcodePrint) {
        hide();
        m_barcodeLabel =
            buildBarcodeLabel(p.code, p.name, p.norm, p.bcode, field(Field::SalePrice)->text(), p.code2);
        printBarcodeLabels(m_barcodeLabel);  // a label that cannot be printed says why
        close();
    } else if (chkContinueAdd->isChecked()) {
        ClearEntryFields();
    } else {
        close();
    }
    return true;
}
