// The tax invoice print options dialog: controls, loading, the rules between controls and the
// answer buttons.
#include "taxinvoice/issue/FrmPrn_taxopt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/SealPicture.h"
#include "common/widgets/WebAddress.h"
#include "controls/CodeCombos.h"
#include "controls/DateControls.h"
#include "controls/FieldRows.h"
#include "controls/HCCombo.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "db/Connection.h"
#include "etax/ETaxDB.h"
#include "etax/ETaxRelay.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/setup/FrmPrn_margin.h"
#include "print/engine/setup/FrmPrn_selPRT.h"
#include "print/engine/setup/PrnKinds.h"
#include "services/ServiceSql.h"
#include "taxinvoice/TaxSettings.h"

using namespace taxset;

namespace {
QString on(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// Written year first with fixed widths, so that two such texts compare in the order of their
// dates.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
}  // namespace

// Builds the controls first and then loads their values. A failed read is reported here and leaves
// m_loaded unset, so a caller has to test loaded() before it shows the dialog.
FrmPrn_taxopt::FrmPrn_taxopt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrn_taxopt"));
    setWindowTitle(QStringLiteral("세금계산서 발행 환경설정"));
    build();
    try {
        loadValues();
        m_loaded = true;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

// Makes a check box that stores itself as "1" or "0" when the user changes it. The connection
// keeps a reference to key, so key must outlive the dialog; the callers pass settings from taxset.
QCheckBox* FrmPrn_taxopt::flagBox(const char* name, const char* caption, const TaxSettingKey& key) {
    auto* b = new QCheckBox(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QCheckBox::toggled, this, [this, &key](bool v) { saveIfVisible(key, on(v)); });
    return b;
}

// Stores the chosen button's index, 0 to 2, under key. The buttons must exist already, so radios
// has to fill the group before this is called.
void FrmPrn_taxopt::optionGroup(std::array<QRadioButton*, 3>& group, const char* name,
                                const TaxSettingKey& key) {
    for (int i = 0; i < 3; ++i)
        connect(group[size_t(i)], &QRadioButton::toggled, this, [this, &key, i](bool v) {
            // A change toggles two buttons, the old one off and the new one on. Acting on the one
            // switched on saves once, with the right index.
            if (v) saveIfVisible(key, QString::number(i));
        });
    // Names each button with its index, such as "optVatType(0)".
    for (int i = 0; i < 3; ++i)
        group[size_t(i)]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
}

// Creates the controls, lays them out and then connects the rules between them and the keys. It
// reads no settings; loadValues does that afterwards.
void FrmPrn_taxopt::build() {
    auto radios = [this](std::array<QRadioButton*, 3>& group, const char* a, const char* b, const char* c,
                         const char* title) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        auto* l = new QHBoxLayout(box);
        const char* texts[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            // The group box is the parent, which keeps each set of three exclusive by itself. With
            // the dialog as common parent, choosing a VAT option would clear the date options.
            group[size_t(i)] = new QRadioButton(QString::fromUtf8(texts[i]), box);
            l->addWidget(group[size_t(i)]);
        }
        return box;
    };
    cmbPaperStyle = new QComboBox(this);
    cmbPaperStyle->setObjectName(QStringLiteral("cmbPaperStyle"));
    // The layout number goes along as item data, and both loading and saving use that number
    // instead of the position in the list.
    for (int layout = 0; layout <= 2; ++layout) cmbPaperStyle->addItem(taxPaperCaption(layout), layout);
    fraVat = radios(optVatType, "전표대로", "포함으로 재계산", "별도로 재계산", "부가세");
    optionGroup(optVatType, "optVatType", taxset::vatRecalc);
    QGroupBox* fraIssue = radios(optPrnDate, "공란", "그대로 인쇄", "년월만 인쇄", "발행일자");
    optionGroup(optPrnDate, "optPrnDate", printIssueDate);
    QGroupBox* fraDeal = radios(optPrnDate2, "공란", "그대로 인쇄", "월만 인쇄", "거래일자");
    optionGroup(optPrnDate2, "optPrnDate2", printDealDate);
    chkPrnDateCust = new QCheckBox(QStringLiteral("[발행일자] 임의 지정:"), this);
    chkPrnDateCust->setObjectName(QStringLiteral("chkPrnDateCust"));
    hdDate = new HCDate(this);
    hdDate->setObjectName(QStringLiteral("hdDate"));
    lblBPlace = new QLabel(QStringLiteral("사업장:"), this);
    hcmbBPlace = new HCCombo(this);
    hcmbBPlace->setObjectName(QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(140);
    chkLoginOCode = flagBox("chkLoginOCode", "항상 로그인 사업장", alwaysLoginOffice);
    // These two have the dialog as parent, apart from the buttons in the group boxes, so they
    // exclude just each other.
    optBillType[0] = new QRadioButton(QStringLiteral("청구"), this);
    optBillType[1] = new QRadioButton(QStringLiteral("영수"), this);
    for (QRadioButton* b : optBillType)
        connect(b, &QRadioButton::toggled, this, [this, b](bool v) {
            // Stored as the button's caption, not as an index; loadValues compares against the
            // same text, so changing the caption changes the stored value.
            if (v) saveIfVisible(receiptOrClaim, b->text());
        });
    chkCard = flagBox("chkCard", "신용카드", card);
    chkZeroTaxForm = flagBox("chkZeroTaxForm", "영세발행(전자발행(신)사용시만 적용)", zeroRate);
    txtSubSN = new QLineEdit(this);
    txtSubSN->setObjectName(QStringLiteral("txtSubSN"));
    txtSubSN->setMaxLength(4);
    chkSMS = flagBox("chkSMS", "SMS발송(전자발행 신형만 가능)", sms);
    chkDamDang = flagBox("chkDamDang", "[담당자] 인쇄", printCharge);
    chkSeal = flagBox("chkSeal", "도장인쇄", printSeal);
    m_seal = new SealPicture(this, {2, QStringLiteral("FrmPrn_taxopt"), false, true});
    // The button and the pictures belong to m_seal; these pointers just let the layout place them.
    cmdSeal = m_seal->cmdSeal;
    imgPic = m_seal->imgPic;
    picSign = m_seal->picSign;
    chkPrnSerial = flagBox("chkPrnSerial", "[일련번호] 인쇄", printSerial);
    chkPrnBookNo = flagBox("chkPrnBookNo", "[책번호] 인쇄", printBookNo);
    chkCPPrn = flagBox("chkCPPrn", "공급자 정보 인쇄", printSupplier);
    chkFreeTaxForm = flagBox("chkFreeTaxForm", "면세양식(양식을 직접인쇄시 사용)", exemptForm);
    chk_Phone = flagBox("chk_Phone", "공급자/공급받는자 [전화번호, 팩스번호]", printPhones);
    chkSkipPreview = flagBox("chkSkipPreview", "미리보기 생략", skipPreview);
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->addItems({"7", "8", "9", "10", "11", "12"});
    Label2 = new QLabel(this);
    btnPrnterSetup = new QPushButton(QStringLiteral("프린터선택(&P)"), this);
    btnMargin = new QPushButton(QStringLiteral("여백설정(&M)"), this);
    btnPaperSample = new QPushButton(QStringLiteral("용지 견본 보기"), this);
    btnETaxSeal = new QPushButton(QStringLiteral("(구)ETax 도장"), this);
    btnETaxSeal->setObjectName(QStringLiteral("btnETaxSeal"));
    // the maker's service's seal window, where it is there
    btnETaxSeal->setVisible(windowRegistry().hasOpener(QStringLiteral("FrmETaxSeal")));
    const char* issues[] = {"종이발행 F7", "전자발행(구)", "전자발행(신) F8"};
    for (int i = 0; i < 3; ++i) {
        btnPrint[size_t(i)] = new QPushButton(QString::fromUtf8(issues[i]), this);
        btnPrint[size_t(i)]->setObjectName(QStringLiteral("btnPrint(%1)").arg(i));
        // Push buttons in a dialog are automatic defaults unless told otherwise, and Enter in a
        // field could then start an issue.
        btnPrint[size_t(i)]->setAutoDefault(false);
        // each electronic way only where its service is there: the maker's with its sign-in
        // window, the relay with its module and connector
        if (i == 1) btnPrint[1]->setVisible(makersServiceOffered());
        if (i == 2) btnPrint[2]->setVisible(relayIssueOffered());
    }
    btnIgnorePrint = new QPushButton(QStringLiteral("내부발행 F12"), this);
    btnRecDel = new QPushButton(QStringLiteral("발행삭제 F4"), this);
    // Stays hidden for new invoices; prepareForIssued brings it out.
    btnRecDel->hide();
    btnClose = new QPushButton(QStringLiteral("취소 &C"), this);
    for (QPushButton* b :
         {btnPrnterSetup, btnMargin, btnPaperSample, btnETaxSeal, btnIgnorePrint, btnRecDel, btnClose})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("용지선택:"), this), 0, 0);
    grid->addWidget(cmbPaperStyle, 0, 1, 1, 2);
    grid->addWidget(fraVat, 1, 0, 1, 3);
    grid->addWidget(fraIssue, 2, 0, 1, 3);
    grid->addWidget(fraDeal, 3, 0, 1, 3);
    grid->addWidget(chkPrnDateCust, 4, 0);
    grid->addWidget(hdDate, 4, 1);
    grid->addWidget(lblBPlace, 5, 0);
    grid->addWidget(hcmbBPlace, 5, 1);
    grid->addWidget(chkLoginOCode, 5, 2);
    grid->addLayout(hbox({optBillType[0], optBillType[1], chkCard, stretch}), 6, 0, 1, 3);
    grid->addWidget(chkZeroTaxForm, 7, 0, 1, 2);
    grid->addLayout(hbox({new QLabel(QStringLiteral("종사업장코드:"), this), txtSubSN}), 7, 2);
    auto* flags = new QGridLayout;
    const QList<QCheckBox*> boxes{chkSMS,   chkDamDang,     chkSeal,   chkPrnSerial,  chkPrnBookNo,
                                  chkCPPrn, chkFreeTaxForm, chk_Phone, chkSkipPreview};
    // Fills two columns row by row: box 4, chkPrnBookNo, lands at row 2, column 0. The seal box,
    // at index 2, shares its cell in row 1 with its button and picture.
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i] == chkSeal)
            flags->addLayout(hbox({chkSeal, cmdSeal, imgPic, stretch}), i / 2, i % 2);
        else
            flags->addWidget(boxes[i], i / 2, i % 2);
    grid->addLayout(flags, 8, 0, 1, 3);
    grid->addLayout(hbox({new QLabel(QStringLiteral("상품명 폰트:"), this), cmbFontSize, stretch}), 9, 0, 1,
                    3);
    grid->addLayout(hbox({Label2, stretch, btnPaperSample, btnPrnterSetup, btnMargin, btnETaxSeal}), 10, 0, 1,
                    3);
    auto* commands =
        hbox({stretch, btnPrint[0], btnPrint[1], btnPrint[2], btnIgnorePrint, btnRecDel, btnClose});
    setLayout(vbox({grid, commands}));

    // Connected after the items were added and all controls made. Adding the first item already
    // changes the index, and onLayoutChange would have used check boxes that did not exist yet.
    connect(cmbPaperStyle, &QComboBox::currentIndexChanged, this, [this] { onLayoutChange(); });
    connect(chkLoginOCode, &QCheckBox::toggled, this, [this] { onLoginOffice(); });
    // The date field can be edited just while its box is ticked.
    connect(chkPrnDateCust, &QCheckBox::toggled, hdDate, &QWidget::setEnabled);
    for (QRadioButton* b : optPrnDate)
        connect(b, &QRadioButton::toggled, this, [this] { onIssueDateChoice(); });
    // Uses activated, which comes from the user's choice alone, so loading the stored size does
    // not pass through here.
    connect(cmbFontSize, &QComboBox::activated, this,
            [this] { saveIfVisible(itemFontSize, cmbFontSize->currentText()); });
    connect(btnPrnterSetup, &QPushButton::clicked, this, [this] {
        FrmPrn_selPRT dlg(this);
        dlg.InitForm(PrnKindTaxInvoice, QString());
        showModalOver(&dlg, this);
        // Run after the printer dialog closes, since the stored printer may have changed there.
        DispDestPrinter();
    });
    connect(btnMargin, &QPushButton::clicked, this, [this] {
        FrmPrn_margin dlg(this);
        dlg.InitForm(PrnKindTaxInvoice);
        showModalOver(&dlg, this);
    });
    connect(btnIgnorePrint, &QPushButton::clicked, this, [this] { issueWithoutPrinting(); });
    connect(btnPrint[0], &QPushButton::clicked, this, [this] { issueOnPaper(); });
    // The argument is the button's index: 1 leads to the maker's service, 2 to the relay.
    connect(btnPrint[1], &QPushButton::clicked, this, [this] { issueElectronically(1); });
    connect(btnPrint[2], &QPushButton::clicked, this, [this] { issueElectronically(2); });
    connect(btnPaperSample, &QPushButton::clicked, this, [this] { openPaperSample(); });
    connect(btnETaxSeal, &QPushButton::clicked, this,
            [] { windowRegistry().open(QStringLiteral("FrmETaxSeal")); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { answer(DeleteIssued); });
    connect(btnClose, &QPushButton::clicked, this, [this] { answer(Cancel); });
    auto key = [this](Qt::Key k, std::function<void()> f) {
        // The shortcuts belong to the dialog and go with it.
        connect(new QShortcut(QKeySequence(k), this), &QShortcut::activated, this, std::move(f));
    };
    // a key acts even when its button is hidden
    key(Qt::Key_F12, [this] { issueWithoutPrinting(); });
    // Paper issue does depend on its button: with btnPrint[0] hidden, as prepareSettingsOnly
    // leaves it, F7 does nothing.
    key(Qt::Key_F7, [this] {
        if (btnPrint[0]->isVisible()) issueOnPaper();
    });
    // Answers in either list. The caller decides whether a deletion may run, by the state of its
    // own btnRecDel.
    key(Qt::Key_F4, [this] { answer(DeleteIssued); });
    // Tests the service and the enabled state, so the key stays dead where btnPrint_Click has
    // barred the relay for a reissue.
    key(Qt::Key_F8, [this] {
        if (relayIssueOffered() && btnPrint[2]->isEnabled()) issueElectronically(2);
    });
}

// Puts the stored settings into the controls. It runs from the constructor while the dialog is
// still hidden, so the handlers it sets off change other controls but save nothing.
void FrmPrn_taxopt::loadValues() {
    const int kind = taxSettingNumber(taxset::layout);
    // An empty setting would read as a number too, so it is told apart by its text and takes the
    // first paper.
    if (taxSettingText(taxset::layout).trimmed().isEmpty())
        cmbPaperStyle->setCurrentIndex(0);
    else
        cmbPaperStyle->setCurrentIndex(findComboItemData(cmbPaperStyle, kind, false));
    // Called directly because the index is often 0 from filling the list, and choosing 0 again
    // sends no signal.
    onLayoutChange();
    // The offices must be in the box before FindCODE can select one further down.
    fillOfficeCombo(*hcmbBPlace, false);
    chkLoginOCode->setChecked(taxSettingNumber(alwaysLoginOffice) == 1);
    // Also called directly: a box that stays unticked sends no toggled signal, and the office box
    // would keep its initial state.
    onLoginOffice();
    const QString stored = taxSettingText(office).trimmed();
    // With "3" stored, office 3 is shown while the login box is unticked. Ticked, or with nothing
    // stored, the login office is shown instead.
    const int shown =
        chkLoginOCode->isChecked() || stored.isEmpty() ? appState().loginOffice : taxSettingNumber(office);
    hcmbBPlace->FindCODE(QString::number(shown), true);
    // With a single office there is nothing to choose.
    if (appState().options.officeCount() <= 1) hcmbBPlace->setEnabled(false);
    const int vat = taxSettingNumber(taxset::vatRecalc);
    // A stored number outside 0 to 2 selects nothing, which also keeps the array index in range.
    if (vat >= 0 && vat < 3) optVatType[size_t(vat)]->setChecked(true);
    chkSMS->setChecked(taxSettingNumber(sms) == 1);
    chkDamDang->setChecked(taxSettingNumber(printCharge) == 1);
    chkSeal->setChecked(taxSettingNumber(printSeal) == 1);
    chkPrnSerial->setChecked(taxSettingNumber(printSerial) == 1);
    chkPrnBookNo->setChecked(taxSettingNumber(printBookNo) == 1);
    const int issueChoice = taxSettingNumber(printIssueDate);
    if (issueChoice >= 0 && issueChoice < 3) optPrnDate[size_t(issueChoice)]->setChecked(true);
    // The stored date doubles as the tick: a text such as "2024-03-05" ticks the box and is shown,
    // while an empty one leaves it unticked with today's date in a locked field.
    const QString fixed = taxSettingText(issueDate).trimmed();
    chkPrnDateCust->setChecked(!fixed.isEmpty());
    hdDate->setText(fixed.isEmpty() ? today() : fixed);
    // Set by hand, since an unticked box that stays unticked sends no signal to do it.
    hdDate->setEnabled(chkPrnDateCust->isChecked());
    const int dealChoice = taxSettingNumber(printDealDate);
    if (dealChoice >= 0 && dealChoice < 3) optPrnDate2[size_t(dealChoice)]->setChecked(true);
    chkCPPrn->setChecked(taxSettingNumber(printSupplier) == 1);
    chkFreeTaxForm->setChecked(taxSettingNumber(exemptForm) == 1);
    chk_Phone->setChecked(taxSettingNumber(printPhones) == 1);
    findComboPrefix(cmbFontSize, QString::number(taxSettingNumber(itemFontSize)), true);
    // Anything but the exact claim text, an empty setting included, selects the receipt button.
    optBillType[taxSettingText(receiptOrClaim) == QStringLiteral("청구") ? 0 : 1]->setChecked(true);
    chkSkipPreview->setChecked(taxSettingNumber(skipPreview) == 1);
    // the choices of one issuing command start cleared
    saveTaxSetting(card, on(chkCard->isChecked()));
    // Saved directly, because saveIfVisible would skip it while the dialog is hidden. The boxes
    // are never loaded from the settings, so what is written here is their unticked state.
    saveTaxSetting(zeroRate, on(chkZeroTaxForm->isChecked()));
    saveTaxSetting(subOffice, QString());
    m_seal->LoadSealImg();
    DispDestPrinter();
}

// Keeps changes made by the program from being stored. Loading fills the controls while the dialog
// is hidden, and without this test each loaded value would be written straight back.
void FrmPrn_taxopt::saveIfVisible(const TaxSettingKey& key, const QString& value) {
    if (isVisible()) saveTaxSetting(key, value);
}

// Stores the layout and adjusts the boxes that depend on it. The exempt form can be chosen for
// layout 1 alone, and the charge line shows for 0 and 1; with layout 2 neither is offered. No
// selection counts as -1 and is not stored.
void FrmPrn_taxopt::onLayoutChange() {
    const int index = cmbPaperStyle->currentIndex();
    const int kind = index < 0 ? -1 : cmbPaperStyle->itemData(index).toInt();
    if (index >= 0) saveIfVisible(taxset::layout, QString::number(kind));
    chkFreeTaxForm->setEnabled(kind == 1);
    chkDamDang->setVisible(kind == 0 || kind == 1);
}

// The office can be picked just when the login box is off and there is more than one office. While
// hidden the box is not moved, as loadValues selects the office right after this call.
void FrmPrn_taxopt::onLoginOffice() {
    const bool login = chkLoginOCode->isChecked();
    hcmbBPlace->setEnabled(!login && appState().options.officeCount() > 1);
    if (login && isVisible()) hcmbBPlace->FindCODE(QString::number(appState().loginOffice), true);
}

// With the issue date left blank, the first choice, a fixed date has no use and its box is locked.
void FrmPrn_taxopt::onIssueDateChoice() {
    // btnIgnorePrint is hidden explicitly for a reissue and for settings alone, where the date box
    // must stay as those methods left it. isHidden is still false while a new dialog loads, so the
    // rule works before the first show; a test of isVisible would not.
    if (btnIgnorePrint->isHidden()) return;
    chkPrnDateCust->setEnabled(!optPrnDate[0]->isChecked());
}

// Names the stored printer, or the current one when none is stored and at least one is installed.
// With no printer at all, the label ends after its caption.
void FrmPrn_taxopt::DispDestPrinter() {
    QString name = taxSettingText(printer).trimmed();
    if (name.isEmpty() && !prnInstalledPrinters().isEmpty()) name = prnCurrentPrinter();
    Label2->setText(QStringLiteral("프린터: ") + name);
}

bool FrmPrn_taxopt::sealLoaded() const { return m_seal->loaded(); }

// Gives 0 when the box holds no numeric code.
int FrmPrn_taxopt::SelOCode() const { return hcmbBPlace->Text2().toInt(); }

// Turns the dialog into the reissue form: deletion in, internal issue out, and the choices that
// were fixed when the invoice was made hidden. The caller replaces SelOCode by its own office box
// if that one is set.
void FrmPrn_taxopt::prepareForIssued() {
    btnIgnorePrint->hide();
    btnRecDel->show();
    for (QWidget* w : std::initializer_list<QWidget*>{fraVat, lblBPlace, hcmbBPlace, chkLoginOCode,
                                                      optBillType[0], optBillType[1], chkCard})
        w->hide();
    // Stays locked although the date options still change, because onIssueDateChoice stops at the
    // hidden btnIgnorePrint.
    chkPrnDateCust->setEnabled(false);
}

// Hides the choices that belong to a single run and leaves the lasting print settings. Hiding
// btnIgnorePrint also stops onIssueDateChoice.
void FrmPrn_taxopt::prepareSettingsOnly() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             btnPrint[0], btnPrint[1], btnIgnorePrint, btnRecDel, fraVat, lblBPlace, hcmbBPlace,
             chkLoginOCode, chkPrnDateCust, hdDate, chkCard, optBillType[0], optBillType[1]})
        w->hide();
}

// The box is unticked in a fresh dialog and loadValues has stored it so; locking it therefore
// keeps zero-rate off for the run.
void FrmPrn_taxopt::disableZeroRate() { chkZeroTaxForm->setEnabled(false); }

// Without the tick an empty date is stored, which loadValues reads next time as no fixed date. An
// earlier date would otherwise come back with its tick.
void FrmPrn_taxopt::saveIssueDateAndOffice() {
    saveTaxSetting(issueDate, chkPrnDateCust->isChecked() ? hdDate->text() : QString());
    saveTaxSetting(office, QString::number(SelOCode()));
}

// Unlike the other ways of issuing, this one neither asks about the sub-office code nor stores it.
void FrmPrn_taxopt::issueWithoutPrinting() {
    saveIssueDateAndOffice();
    answer(IssueOnly);
}

void FrmPrn_taxopt::openPaperSample() {
    const QString site = taxSettingText(paperSampleSite).trimmed();
    // only a secure address of the maker's page is opened
    if (!site.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) || !navigateURL(site))
        msgInfo(QStringLiteral("용지 견본 페이지의 주소(https)가 설정되어 있지 않습니다."));
}

// Tells whether the run may go on. An empty field passes without a question; a code is stored and
// has to be confirmed, with No as the default because it applies to all selected invoices.
bool FrmPrn_taxopt::subOfficeConfirmed() {
    const QString sub = txtSubSN->text().trimmed();
    if (sub.isEmpty()) return true;
    saveTaxSetting(subOffice, sub);
    return msgAsk(QStringLiteral(
                      "선택된 모든 계산서에 설정하신 종사업장코드로 등록됩니다.\r\n정말로 종사업장 코드를 "
                      "사용하시겠습니까?"),
                  QString(), false) == MsgYes;
}

// On a No to the sub-office question the dialog stays open, so the code can be corrected.
// Otherwise the date and office are stored before the answer goes out.
void FrmPrn_taxopt::issueOnPaper() {
    if (!subOfficeConfirmed()) return;
    saveIssueDateAndOffice();
    answer(Paper);
}

// Leads to the maker's service for index 1 and to the relay for 2. Any refusal returns without an
// answer and leaves the dialog open.
void FrmPrn_taxopt::issueElectronically(int index) {
    if (!subOfficeConfirmed()) return;
    saveTaxSetting(issueDate, chkPrnDateCust->isChecked() ? hdDate->text() : QString());
    // Both texts are year first, so comparing them compares the dates: on 2024-03-04, "2024-03-05"
    // is refused and the day itself passes. The rule holds for the relay alone.
    if (index == 2 && chkPrnDateCust->isChecked() &&
        hdDate->text() > QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))) {
        msgInfo(QStringLiteral("발행일자를 오늘 이후로 발행할수 없습니다."));
        hdDate->setFocus();
        return;
    }
    saveTaxSetting(office, QString::number(SelOCode()));
    answer(index == 1 ? MakersService : Relay);
}

// Needs both the service's database and its sign-in window; without the window nobody could sign
// in from the program.
bool makersServiceOffered() {
    return etaxDb() != nullptr && windowRegistry().isAvailable(QStringLiteral("FrmETaxLogin"));
}

// The dialog is hidden, not destroyed, so the caller can still read Result and SelOCode from it.
void FrmPrn_taxopt::answer(int result) {
    m_result = result;
    hide();
}
