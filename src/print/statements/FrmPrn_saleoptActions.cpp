// The options dialog's loading, its layout change and dependent controls, the seal, the printer,
// the editors it opens and its result buttons.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/Dates.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/SealPicture.h"
#include "common/widgets/WebAddress.h"
#include "common/widgets/WindowPlace.h"
#include "controls/CodeCombos.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/InputDialogs.h"
#include "controls/windows/CommandGuard.h"
#include "controls/windows/ModalOver.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/setup/FrmPrn_margin.h"
#include "print/engine/setup/FrmPrn_selPRT.h"
#include "print/engine/setup/PrnKinds.h"
#include "print/statements/FrmPrn_saleFormTexts.h"
#include "print/statements/FrmPrn_saleWhoUse.h"
#include "print/statements/FrmPrn_saleopt.h"
#include "print/statements/StatementKinds.h"
#include "print/statements/StatementSettings.h"
#include "services/Options.h"

namespace {
bool oneOf(int v, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}
}  // namespace

// Both conditions must hold, so filling the controls while m_loading is set writes nothing back.
// The editors below and doPrint call saveStatementSetting directly and are not held back by this
// test.
void FrmPrn_saleopt::saveIfVisible(const StatementSettingKey& key, const QString& value) {
    if (isVisible() && !m_loading) saveStatementSetting(key, value);
}

// Fills the dialog from the options and the stored settings. The layout comes first because
// onLayoutChange unticks the notice box, which the flag table then restores. updateDependents runs
// again at the end, since it reads the boxes set in between.
void FrmPrn_saleopt::loadValues() {
    using namespace stmtset;
    const ProgramOptions& o = appState().options;
    chkGongSaCode->setVisible(o.useConstructionSites());
    // the layout list
    StatementKindOffer offer;
    offer.businessType = o.businessType();
    offer.customLayoutNo = o.customLayoutNo();
    offer.constructionSites = o.useConstructionSites();
    offer.customStatement = getOption(QStringLiteral("사용자주문명세표"), QString());
    // The mode travels as item data, so the stored layout is a mode and not a list position, and
    // it survives a list that differs with the options.
    for (const StatementLayoutItem& it : statementLayoutItems(offer))
        cmbPaperStyle->addItem(it.caption, it.mode);
    cmbSetSize(cmbPaperStyle, 0, 80000);
    cmbPaperUpDown->setCurrentIndex(0);
    const QString stored = statementSettingText(stmtset::layout).trimmed();
    // An empty or unknown setting ends at the first entry. The first entry may carry any mode, but
    // a later one with a mode below 1 is a separator, so a match there falls back to index 0 as
    // well. An empty list gets index -1.
    int index = stored.isEmpty() ? -1 : cmbPaperStyle->findData(int(val(stored)));
    if (index < 0 || (index != 0 && cmbPaperStyle->itemData(index).toInt() < 1)) index = 0;
    cmbPaperStyle->setCurrentIndex(cmbPaperStyle->count() > 0 ? index : -1);
    onLayoutChange();
    // the office
    fillOfficeCombo(*hcmbBPlace, false);
    chkLoginOCode->setChecked(statementSettingOn(alwaysLoginOffice));
    // With the login office option on, the stored supplier office is ignored and the current
    // login's office is shown.
    const int office = chkLoginOCode->isChecked() ? appState().loginOffice : statementSupplierOffice();
    if (QString::number(office) != hcmbBPlace->Text2()) hcmbBPlace->FindCODE(QString::number(office), true);
    // With a single office there is nothing to choose. updateDependents touches this combo only
    // when there is more than one, so it stays disabled.
    if (o.officeCount() <= 1) hcmbBPlace->setEnabled(false);
    chkSellIng->setVisible(o.businessType() == 16);
    cmbPrnCode->clear();
    // The item data 0, 1 and 2 is one less than the stored code kind, in which 0 means that no
    // code is printed.
    if (o.useBarcode()) cmbPrnCode->addItem(QStringLiteral("바코드"), 0);
    cmbPrnCode->addItem(QStringLiteral("관리코드"), 1);
    cmbPrnCode->addItem(QStringLiteral("기본코드"), 2);
    // every other control from its key
    const std::pair<QCheckBox*, const StatementSettingKey*> flags[] = {
        {chkSeal, &printSeal},
        {chkUseNotice, &useNoticeBoard},
        {chkDailyNewPage, &dailyNew},
        {chkTwoCopy, &twoCopies},
        {chkSkipPreview, &skipPreview},
        {chkVatDiv, &vatIncluded},
        {chkTotalPrint, &receiptTotal},
        {chkPrintPoint, &printPoints},
        {chkPay, &todayReceipts},
        {chkAutoSangGe, &autoOffset},
        {chkPrnTotMoney, &printTotal},
        {ChkNonKum, &printBalance},
        {chkLastBeln, &finalBalance},
        {chkProductBigo, &productRemark},
        {chkSellIng, &consumerPriceInTax},
        {chkUnit, &unitWithQty},
        {chkNormBigo, &remarkBesideSpec},
        {chkTwoLn, &twoLines},
        {chkAddVat, &vatInSupply},
        {chkNoPrnListDate, &noLineDates},
        {chkPrnSEQ, &lineNo},
        {chkPrnQntTot, &qtyTotal},
        {chkDC, &dcMethod},
        {chkReceive, &printReceipts},
        {chkSplitNorm, &splitSpec},
        {chkPrnPrice, &printPrice},
        {chkPrnMoney, &printAmount},
        {chkSumProd, &sameProduct},
        {chkBigo, &remarkInTax},
        {chkDamDang, &personInCharge},
        {chkPrnSerial, &printSerial},
        {chkPrnDate, &printIssueDate},
        {chkPrnCP, &printSupplier},
        {chk_Phone, &phones},
        {chkGongSaCode, &siteCode},
    };
    // This also brings back the notice box that onLayoutChange cleared above.
    for (const auto& [box, key] : flags) box->setChecked(statementSettingOn(*key));
    chkPrnBox->setVisible(o.useBoxes() == 1);
    // Box and piece printing needs the box option to be exactly 1. Otherwise the check box is
    // hidden and unticked, while the stored setting is left as it is.
    chkPrnBox->setChecked(o.useBoxes() == 1 && statementSettingOn(boxPiece));
    const int code = int(val(statementSettingText(codeKind)));
    chkPrnBCode->setChecked(code != 0);
    // A stored 2 selects the entry with data 1, "관리코드". A stored 0 looks for the barcode entry;
    // where barcodes are not in use nothing is found and the combo shows no selection.
    cmbPrnCode->setCurrentIndex(cmbPrnCode->findData(code == 0 ? 0 : code - 1));
    cmbTotPrnPage->setCurrentIndex(int(statementSettingValue(totalPage)));
    cmbPaperUpDown->setCurrentIndex(int(statementSettingValue(upperOnly)));
    cmbFontSize->setCurrentIndex(
        findComboPrefix(cmbFontSize, QString::number(int(val(statementSettingText(nameFontSize)))), false));
    // findText gives -1 for a text that is not in the list, and the maximum turns that into the
    // first entry.
    cmbBigoType->setCurrentIndex(std::max(0, cmbBigoType->findText(statementSettingText(productRemarkKind))));
    optPrevBalance[size_t(statementSettingValue(prevBalanceMethod))]->setChecked(true);
    txtMoneySign->setText(statementSettingText(moneySign).trimmed());
    htBBookNo->setText(statementSettingText(accountNo));
    const StatementSettingKey* msgKeys[] = {&message1, &message2, &accountNo2, &reference};
    for (int i = 0; i < 4; ++i) htMsg[size_t(i)]->setText(statementSettingText(*msgKeys[i]));
    htNormLen1->setText(statementSettingText(specWidth));
    htNormLen2->setText(statementSettingText(specLimit));
    const QString issue = statementSettingText(issueDate).trimmed();
    // An empty issue date is how "no date of one's own" is stored. The date field then shows
    // today, but doPrint stores it only if the box is ticked.
    chkPrnDateCust->setChecked(!issue.isEmpty());
    hdDate0->setText(issue.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : issue);
    m_seal->LoadSealImg();
    DispDestPrinter();
    updateDependents();
}

// Adapts the dialog to the chosen layout: it hides the layout-specific controls and then shows
// those that the mode uses. A control added to one of the mode lines must also be in the hide
// list, or it stays visible after a change to another layout.
void FrmPrn_saleopt::onLayoutChange() {
    const int index = cmbPaperStyle->currentIndex();
    if (index < 0) return;
    const int mode = cmbPaperStyle->itemData(index).toInt();
    // The dialog keeps the controls of the previous layout and stores nothing; doPrint refuses
    // such an entry.
    if (index != 0 && mode < 1) return;  // a separator
    saveIfVisible(stmtset::layout, QString::number(mode));
    // The half-page layouts are recognised by their caption, so rewording "A4 반장" in the layout
    // list would hide these two controls.
    const bool half = cmbPaperStyle->currentText().contains(QStringLiteral("A4 반장"));
    cmbPaperUpDown->setVisible(half);
    chkDamDang->setVisible(half);
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnWhoUseSetUp, chkNormBigo, btnNote, chkUnit, chkTwoLn, btnTitle,
                                         btnInfo, chkPay, chkUseNotice, chkTotalPrint, btnFormTexts})
        w->hide();
    // Undoes the disabling that modes 15 and 16 apply further down.
    chkPrnBox->setEnabled(true);
    // The notice board does not carry over to another layout: it is switched off here and has to
    // be ticked again, even where the new layout offers it.
    if (chkUseNotice->isChecked()) {
        chkUseNotice->setChecked(false);
        saveIfVisible(stmtset::useNoticeBoard, QStringLiteral("0"));
    }
    // The comma joins both calls into one statement, so both depend on the condition. The mode
    // lines are not exclusive: mode 1 matches this one and the next, and 26 shows both btnNote and
    // btnFormTexts.
    if (oneOf(mode, {0, 1})) chkNormBigo->show(), chkUseNotice->show();
    if (mode == 1) btnWhoUseSetUp->show();
    if (mode == 6) chkUnit->show();
    if (mode == 9) chkTotalPrint->show(), btnTitle->show(), chkTwoLn->show();
    if (mode == 13) chkTwoLn->show();
    if (oneOf(mode, {15, 16})) chkPrnBox->setEnabled(false), chkUseNotice->show();
    if (oneOf(mode, {23, 24, 26, 30})) btnNote->show();
    if (oneOf(mode, {28, 31})) btnInfo->show(), chkPay->show();
    if (oneOf(mode, {25, 26})) btnFormTexts->show();
    // isVisibleTo tells whether the button would show once the dialog does. Plain isVisible is
    // false for every child of a dialog not yet on screen and would untick the button during
    // loading.
    if (!btnInfo->isVisibleTo(this)) btnInfo->setChecked(false);
    updateDependents();
}

// Brings the enabled state of the dependent controls in line with the boxes they hang on. It
// changes no values and stores nothing, so it can be called at any time after the controls exist.
void FrmPrn_saleopt::updateDependents() {
    chkPrnSerial->setEnabled(chkPrnDate->isChecked());
    chkPrnDateCust->setEnabled(chkPrnDate->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(optPrevBalance[0]), static_cast<QWidget*>(optPrevBalance[1]),
                       static_cast<QWidget*>(optPrevBalance[2]), static_cast<QWidget*>(chkLastBeln),
                       static_cast<QWidget*>(chkAutoSangGe)})
        w->setEnabled(ChkNonKum->isChecked());
    htNormLen1->setEnabled(chkSplitNorm->isChecked());
    hdDate0->setEnabled(chkPrnDateCust->isChecked());
    cmbPrnCode->setEnabled(chkPrnBCode->isChecked());
    if (appState().options.officeCount() > 1) hcmbBPlace->setEnabled(!chkLoginOCode->isChecked());
    const int mode = cmbPaperStyle->currentData().toInt();
    // This has the last word on btnNote, as onLayoutChange ends here: a ticked notice box shows it
    // in any layout, and the four listed modes show it without the tick.
    btnNote->setVisible(chkUseNotice->isChecked() || oneOf(mode, {23, 24, 26, 30}));
}

// Stores the item data plus one: "기본코드" with data 2 is kept as 3. An unticked box or an empty
// selection gives 0, and loadValues reverses the shift.
void FrmPrn_saleopt::saveCodeKind() {
    const int data = cmbPrnCode->currentIndex() < 0 ? -1 : cmbPrnCode->currentData().toInt();
    saveIfVisible(stmtset::codeKind, QString::number(chkPrnBCode->isChecked() && data >= 0 ? data + 1 : 0));
}

bool FrmPrn_saleopt::validateSpecWidth() {
    const double v = val(htNormLen1->text());
    // The range is tested on the rounded number, and that number is stored: 1.5 becomes 2 and
    // passes, 40.4 is kept as 40, and 40.5 becomes 41 and is refused. The text in the field is not
    // rewritten.
    const long n = std::lround(v);
    if (!std::isfinite(v) || std::abs(v) > 32767 || n < 2 || n > 40) {
        msgInfo(QStringLiteral("입력된 규격길이가 범위를 벗어납니다. 2 ~ 40 사이의 값을 입력하세요."));
        htNormLen1->setFocus();
        return false;
    }
    saveIfVisible(stmtset::specWidth, QString::number(n));
    return true;
}

// --- seal

QString FrmPrn_saleopt::sealPath() const { return m_seal->path(); }
bool FrmPrn_saleopt::sealLoaded() const { return m_seal->loaded(); }

bool FrmPrn_saleopt::eventFilter(QObject* o, QEvent* e) {
    // The width is checked when the focus leaves the field, but not while the dialog is hidden or
    // the field is disabled because the spec is not split. The result is not used, so the event
    // still goes on to the field.
    if (o == htNormLen1 && e->type() == QEvent::FocusOut && isVisible() && htNormLen1->isEnabled())
        validateSpecWidth();
    return QDialog::eventFilter(o, e);
}

// --- printer, margins, paper sample, copies, notice board, receipt title

void FrmPrn_saleopt::DispDestPrinter() {
    QString name = statementSettingText(stmtset::printer).trimmed();
    // Without a stored printer the current one is named, provided that any printer is installed;
    // otherwise the label shows the caption alone.
    if (name.isEmpty() && !prnInstalledPrinters().isEmpty()) name = prnCurrentPrinter();
    Label2->setText(QStringLiteral("프린터: ") + name);
}

void FrmPrn_saleopt::choosePrinterKind() {
    FrmPrn_selPRT dlg(this);
    dlg.InitForm(PrnKindStatement, QString());
    showModalOver(&dlg, this);
    // The label is read again however the selection was closed, so it shows what is stored now.
    DispDestPrinter();
}

void FrmPrn_saleopt::editMargins() {
    FrmPrn_margin dlg(this);
    dlg.InitForm(PrnKindStatement);
    showModalOver(&dlg, this);
}

void FrmPrn_saleopt::openPaperSample() {
    const QString url = getSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_용지주문주소"),
                                   QStringLiteral("https://www.zorim.co.kr/paper/"));
    if (!navigateURL(url)) msgInfo(QStringLiteral("용지 견본 페이지를 열 수 없습니다.\r\n") + url);
}

void FrmPrn_saleopt::editCopies() {
    FrmPrn_saleWhoUse dlg(this);
    showModalOver(&dlg, this);
}

void FrmPrn_saleopt::EditNoticeBoard() {
    FrmMLnInput dlg(this);
    dlg.setSCaption(QStringLiteral("거래명세표 알림판 입력"));
    dlg.setMaxLine(3);
    dlg.setMaxChar(0);
    dlg.setValue(statementSettingText(stmtset::noticeBoard));
    placeFormNearControl(&dlg, this, 2, 1);
    showModalOver(&dlg, this);
    // The text is stored after the editor closes without asking how it was closed, so dlg.Value()
    // alone decides what is kept.
    saveStatementSetting(stmtset::noticeBoard, dlg.Value());
}

void FrmPrn_saleopt::editFormTexts() {
    FrmPrn_saleFormTexts dlg(this);
    showModalOver(&dlg, this);
}

void FrmPrn_saleopt::editReceiptTitle() {
    bool ok = false;
    const QString t = QInputDialog::getText(
        this, QStringLiteral("영수증 제목"), QStringLiteral("영수증에 인쇄할 제목을 입력하세요."),
        QLineEdit::Normal, statementSettingText(stmtset::receiptTitle), &ok);
    // Cancelling and confirming an empty text both keep the old title, so it cannot be blanked
    // here.
    if (!ok || t.isEmpty()) return;
    saveStatementSetting(stmtset::receiptTitle, t);
    showFloatMsg(QStringLiteral("제목을 변경하였습니다."), 500);
}

// --- result

void FrmPrn_saleopt::doPrint() {
    const int index = cmbPaperStyle->currentIndex();
    // This is the separator test of onLayoutChange. The dialog stays open and m_result keeps its
    // value until a real layout is chosen.
    if (index < 0 || (index != 0 && cmbPaperStyle->itemData(index).toInt() < 1)) {
        msgInfo(QStringLiteral("용지를 선택해 주세요."));
        cmbPaperStyle->setFocus();
        return;
    }
    // An unticked box stores an empty text, which loadValues reads back as "no date of one's own".
    saveStatementSetting(stmtset::issueDate, chkPrnDateCust->isChecked() ? hdDate0->text() : QString());
    saveStatementSetting(stmtset::supplierOffice, QString::number(int(val(hcmbBPlace->Text2()))));
    // The result is set before hide(), because hiding a QDialog ends its modal loop and the opener
    // may then read Result().
    m_result = Print;
    hide();
}

// Unlike doPrint it neither checks the layout nor stores the issue date and the office.
void FrmPrn_saleopt::doNumberOnly() {
    m_result = NumberOnly;
    hide();
}

// Nothing is deleted here; the code only passes the request to whoever reads Result().
void FrmPrn_saleopt::doDelete() {
    m_result = DeleteIssued;
    hide();
}

void FrmPrn_saleopt::closeEvent(QCloseEvent* e) {
    // A spontaneous close comes from the window system, such as the title bar's button, and counts
    // as a cancel. A close() called from the program is not spontaneous and leaves m_result alone.
    if (isVisible() && e->spontaneous()) m_result = Cancel;
    QDialog::closeEvent(e);
}

void FrmPrn_saleopt::prepareForIssued() {
    btnIgnorePrint->hide();
    btnRecDel->show();
}

// Without btnPrint nothing here would store the issue date and the office, so their controls are
// hidden with it. onLayoutChange shows none of these again.
void FrmPrn_saleopt::prepareSettingsOnly() {
    for (QWidget* w : std::initializer_list<QWidget*>{btnIgnorePrint, btnRecDel, btnPrint, chkPrnDateCust,
                                                      hdDate0, hcmbBPlace})
        w->hide();
}

void FrmPrn_saleopt::prepareTransfer() { hcmbBPlace->setEnabled(false); }

// The controls are only hidden; their stored values stay as they are for the sales side.
void FrmPrn_saleopt::prepareBuyMode() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ChkNonKum, chkLastBeln, Label3_0, optPrevBalance[0],
                                         optPrevBalance[1], optPrevBalance[2], chkAutoSangGe, chkReceive})
        w->hide();
}

void runStatementSettings(QWidget* owner, bool sample, bool transfer, bool buyMode) {
    try {
        // The dialog is built inside the try because loading can throw. The prepare calls come
        // before it is shown, and Result() is not read, since no print run follows.
        FrmPrn_saleopt dlg(owner);
        if (sample)
            dlg.setWindowTitle(QStringLiteral("명세서 출력 환경설정 ＊[특정옵션은 적용되지 않습니다]＊"));
        dlg.prepareSettingsOnly();
        if (transfer) dlg.prepareTransfer();
        if (buyMode) dlg.prepareBuyMode();
        showModalOver(&dlg, owner);
    } catch (...) {
        tellOpenFailure(std::current_exception());  // the settings could not be read
    }
}
