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
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "db/Codes.h"
#include "db/MainDb.h"
#include "grid/SpreadListSetup.h"
#include "master/products/FrmProd_save.h"
#include "master/products/FrmProd_saveParts.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductCombos.h"
#include "master/products/ProductHelp.h"
#include "master/products/ProductPictures.h"
#include "master/products/ProductValidation.h"
#include "services/Authority.h"
#include "services/Options.h"
#include "services/ServiceSql.h"

using namespace prodsave;

namespace {
int businessType() { return appState().options.businessType(); }
}  // namespace

void FrmProd_save::DispRec(const QString& code) {
    const auto loaded = ProductStore(mainDb(), appState().options).load(code, appState().loginOffice);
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
    m_ctx.autoCode = m_mode == 1 && chkAutoCode[0]->isChecked();
    m_ctx.autoBarcode = chkAutoCode[1]->isChecked();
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
                focusControl(htField[2]);
                break;
            case ProductField::Code:
                focusControl(htField[0]);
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
    htField[0]->setText(r.saved->code);
    htField[1]->setText(r.saved->bcode);
    return true;
}

bool FrmProd_save::saveRecord() {
    const bool barcodePrint = m_barCodePrint;
    m_barCodePrint = false;
    if (!RecSave()) return false;
    const ProductRecord p = currentValues();
    if (m_mode == 1)
        m_addedRec = joinRecord(
            {p.code, p.name, p.norm, p.bcode, htField[5]->text(), p.unit, QStringLiteral("1"), p.code2});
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
