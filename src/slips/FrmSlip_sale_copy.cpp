/*
 * Builds the copy dialog, checks what was entered and turns it into the values the caller reads.
 * The constructor creates the controls and loads the remembered settings before it connects any
 * signal, then InitForm puts in the caller's proposal while the dialog is still hidden. Side,
 * office and customer depend on each other: changing the side or office rebuilds the customer
 * filter and clears the customer, and finding a customer resets the site search. onOK copies the
 * controls into the answer fields only after its checks and the final question have passed, so
 * isOK has to be tested before the answers are used.
 */
#include "slips/FrmSlip_sale_copy.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/CodeCombos.h"
#include "controls/DateControls.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/ucFindBox.h"
#include "db/Connection.h"
#include "services/Options.h"
#include "services/ServiceSql.h"
#include "slips/store/SlipCopy.h"

namespace {
// A null character, which cannot be typed into a name, separates the parts of a filter value.
const QChar kSep(QChar(0));
const QString kSiteHint = QStringLiteral("현장명");
constexpr int kPercentMax = 32767;
}  // namespace

FrmSlip_sale_copy::FrmSlip_sale_copy(QWidget* parent)
    : FormDialog(FormSpec{QStringLiteral("FrmSlip_sale_copy"), QStringLiteral("거래복사 설정"), {}, {}},
                 parent) {
    // The order matters: formLoad needs the controls, and running it before the connects keeps the
    // loading of stored values from triggering handlers that would save them again.
    buildControls();
    formLoad();
    for (int i = 0; i < 2; ++i)
        connect(optSType[i], &QRadioButton::clicked, this, [this, i] { onSideClicked(i); });
    connect(hcmbBPlace, &HCCombo::click, this, [this] { onOfficeClicked(); });
    connect(fbCust, &ucFindBox::afterFind, this, &FrmSlip_sale_copy::onCustFound);
    for (int i = 0; i < 3; ++i)
        connect(optPType[i], &QRadioButton::clicked, this, [this, i] {
            // The price mode and percent are saved as soon as the user changes them, not on OK, so
            // they are remembered even when the dialog is cancelled.
            if (isVisible())
                saveSetting(QStringLiteral("Config"), slipcopykey::priceMode(), QString::number(i));
        });
    connect(htPct, &HCText::change, this, [this] {
        if (isVisible()) saveSetting(QStringLiteral("Config"), slipcopykey::percent(), htPct->text());
    });
    connect(btnOK, &QPushButton::clicked, this, &FrmSlip_sale_copy::onOK);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSlip_sale_copy::buildControls() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    pnlTop1 = frame().named(new QFrame(this), QStringLiteral("pnlTop1"));
    pnlTop1->setFrameShape(QFrame::StyledPanel);
    root->addWidget(pnlTop1);
    auto* lay = new QVBoxLayout(pnlTop1);
    auto* fields = new QGridLayout;
    const char* captions[] = {"거래일자:", "거 래 처:", "창    고:"};
    for (int i = 0; i < 3; ++i)
        Label1[i] = frame().named(new QLabel(QString::fromUtf8(captions[i]), pnlTop1),
                                  QStringLiteral("Label1_%1").arg(i));
    hcDate = frame().named(new HCDateAdv(pnlTop1), QStringLiteral("hcDate"));
    fbCust = frame().named(new ucFindBox(pnlTop1), QStringLiteral("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setAutoTab(true);
    fbCust->setMinimumWidth(160);
    fbConst = frame().named(new ucFindBox(pnlTop1), QStringLiteral("fbConst"));
    fbConst->setFindType(FindSiteKind);
    fbConst->setCodeShow(false);
    fbConst->setMinimumWidth(110);
    hcmbBPlace = frame().named(new HCCombo(pnlTop1), QStringLiteral("hcmbBPlace"));
    hcmbSHouse = frame().named(new HCCombo(pnlTop1), QStringLiteral("hcmbSHouse"));
    fields->addWidget(Label1[0], 0, 0);
    fields->addWidget(hcDate, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("사 업 장:"), pnlTop1), 0, 2);
    fields->addWidget(hcmbBPlace, 0, 3);
    fields->addWidget(Label1[1], 1, 0);
    auto* custLine = new QHBoxLayout;
    // The customer box has the stretch, so it grows into the space when InitForm hides the site
    // box beside it.
    custLine->addWidget(fbCust, 1);
    custLine->addWidget(fbConst);
    fields->addLayout(custLine, 1, 1, 1, 3);
    fields->addWidget(Label1[2], 2, 0);
    fields->addWidget(hcmbSHouse, 2, 1);
    lay->addLayout(fields);

    auto* frames = new QHBoxLayout;
    Frame1[0] = frame().named(new QGroupBox(QStringLiteral("거래구분"), pnlTop1), QStringLiteral("Frame1_0"));
    auto* sides = new QVBoxLayout(Frame1[0]);
    // Qt makes radio buttons exclusive among those with the same parent. Creating each set inside
    // its own group box keeps the choice of side independent of the choice of price mode.
    optSType[0] =
        frame().named(new QRadioButton(QStringLiteral("매입(&P)"), Frame1[0]), QStringLiteral("optSType_0"));
    optSType[1] =
        frame().named(new QRadioButton(QStringLiteral("매출(&S)"), Frame1[0]), QStringLiteral("optSType_1"));
    sides->addWidget(optSType[0]);
    sides->addWidget(optSType[1]);
    sides->addStretch();
    Frame1[1] =
        frame().named(new QGroupBox(QStringLiteral("단가처리 방식"), pnlTop1), QStringLiteral("Frame1_1"));
    auto* prices = new QVBoxLayout(Frame1[1]);
    const char* priceCaptions[] = {"(&0)전표단가의", "(&1)거래처 단가적용", "(&2)기본단가"};
    for (int i = 0; i < 3; ++i)
        optPType[i] = frame().named(new QRadioButton(QString::fromUtf8(priceCaptions[i]), Frame1[1]),
                                    QStringLiteral("optPType_%1").arg(i));
    htPct = frame().named(new HCText(Frame1[1]), QStringLiteral("htPct"));
    htPct->setAcceptType(AcceptNumber);
    htPct->setText(QStringLiteral("100"));
    htPct->setFixedWidth(48);
    Label3 = frame().named(new QLabel(QStringLiteral("%적용(100%일경우 그대로 복사)"), Frame1[1]),
                           QStringLiteral("Label3"));
    auto* first = new QHBoxLayout;
    first->addWidget(optPType[0]);
    first->addWidget(htPct);
    first->addWidget(Label3);
    first->addStretch();
    prices->addLayout(first);
    prices->addWidget(optPType[1]);
    prices->addWidget(optPType[2]);
    frames->addWidget(Frame1[0]);
    frames->addWidget(Frame1[1], 1);
    lay->addLayout(frames);

    auto* bottom = new QHBoxLayout;
    Label2 =
        frame().named(new QLabel(QStringLiteral("※복사후 취소 불가"), pnlTop1), QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    btnOK = commandButton(QStringLiteral("확인(&O)"), QStringLiteral("btnOK"), pnlTop1);
    btnCancel = commandButton(QStringLiteral("취소(&C)"), QStringLiteral("btnCancel"), pnlTop1);
    // Strong focus lets the buttons be reached with Tab as well as by a click.
    for (QPushButton* b : {btnOK, btnCancel}) b->setFocusPolicy(Qt::StrongFocus);
    bottom->addWidget(Label2);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    lay->addLayout(bottom);
}

void FrmSlip_sale_copy::formLoad() {
    m_sType = 0;
    const int mode =
        int(val(getSetting(QStringLiteral("Config"), slipcopykey::priceMode(), QStringLiteral("0"))));
    // A stored mode outside 0 to 2 would index past the array, so it is ignored. No button is
    // checked then, and chosenPriceMode answers 0.
    if (mode >= 0 && mode < 3) optPType[mode]->setChecked(true);
    htPct->setText(svc::plainNumber(
        val(getSetting(QStringLiteral("Config"), slipcopykey::percent(), QStringLiteral("100")))));
    // Both lists share one try block: if the offices cannot be read, the storehouses are not
    // attempted, and the dialog still opens after the error is shown.
    try {
        fillOfficeCombo(*hcmbBPlace, false);
        fillStorehouseCombo(*hcmbSHouse, false, -1);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    // Only a login at office 1 may choose another office; for the others the combo keeps the
    // office given to InitForm.
    hcmbBPlace->setEnabled(appState().loginOffice == 1);
    m_cCode.clear();
    m_cName.clear();
    m_sDate.clear();
    m_pType = 0;
    m_nPct = int(val(htPct->text()));
    m_isOK = false;
    hcDate->ToDay();
    fbCust->setText(QString());
    fbCust->setFilterVal(QStringLiteral("0"));
    // The hint is ordinary text in the box, not a placeholder; onCustFound removes it once a
    // customer is found.
    fbConst->setText(kSiteHint);
}

void FrmSlip_sale_copy::setCustomerFilter(int side, int office) {
    // Three parts with the middle one empty: side 1 and office 3 give "1", nothing, "3", with a
    // null character between them. Both separators are needed to keep the office in third place.
    fbCust->setFilterVal(QString::number(side) + kSep + kSep + QString::number(office));
}

void FrmSlip_sale_copy::InitForm(int busiMode, const QString& defccode, const QString& defcname, int oCode,
                                 int sCode) {
    m_sType = busiMode;
    m_oCode = oCode;
    m_sCode = sCode;
    setCustomerFilter(busiMode, oCode);
    // Sites have to be switched on in general, and a purchase copy needs the buySlipSites option
    // too. That one is read at this moment, and only when the first test has passed.
    bool sites = appState().options.useConstructionSites();
    if (sites && busiMode != 1) sites = readNow(appState().options.buySlipSites) != 0;
    // hidden, the customer box takes its width
    fbConst->setVisible(sites);
    // If selecting an entry raises the combo's click signal, onOfficeClicked ignores it because
    // the dialog is not visible yet; otherwise the proposal could be disturbed while it is being
    // filled in.
    hcmbBPlace->FindCODE(QString::number(oCode), true);
    hcmbSHouse->FindCODE(QString::number(sCode), true);
    // setChecked does not emit clicked, so onSideClicked does not run here. Any side other than 1
    // selects purchases.
    optSType[busiMode == 1 ? 1 : 0]->setChecked(true);
    if (!defccode.isEmpty()) {
        fbCust->setText(defcname);
        fbCust->setCode(defccode);
        fbConst->setFilterVal(defccode + kSep + defcname);
    }
}

void FrmSlip_sale_copy::onSideClicked(int index) {
    // A customer found under the old side may not fit the new filter, so the box is emptied. Qt
    // emits clicked for the button that is already selected too, so clicking the current side
    // again also clears the customer.
    fbCust->setText(QString());
    m_sType = index;
    setCustomerFilter(index, int(val(hcmbBPlace->Text2())));
    fbCust->setText(QString());
}

void FrmSlip_sale_copy::onOfficeClicked() {
    if (!isVisible()) return;
    // Uses the side kept in m_sType, which is why onSideClicked has to update it at once instead
    // of leaving that to onOK.
    setCustomerFilter(m_sType, int(val(hcmbBPlace->Text2())));
    if (fbCust->isEnabled()) fbCust->setText(QString());
}

void FrmSlip_sale_copy::onCustFound(bool succ) {
    if (!succ) return;
    fbConst->setText(QString());
    // The site search is narrowed to the customer by code and name, in the same two-part form
    // InitForm uses for a proposed customer.
    fbConst->setFilterVal(fbCust->code() + kSep + fbCust->text());
}

int FrmSlip_sale_copy::chosenPriceMode() const {
    for (int i = 0; i < 3; ++i)
        if (optPType[i]->isChecked()) return i;
    return 0;
}

void FrmSlip_sale_copy::onOK() {
    if (fbCust->code().isEmpty()) {
        msgInfo(QStringLiteral("거래처를 입력하세요."));
        fbCust->txtName()->setFocus();
        return;
    }
    // Reduces the date to year and month: "2024-03-15" becomes "20240315" and then "202403". With
    // six digits on both sides, text order equals time order, so a closing month of "202403"
    // refuses March and everything before it, while "202404" passes.
    const QString month = QString(hcDate->text()).remove(QLatin1Char('-')).left(6);
    if (month <= appState().closingMonth) {
        msgInfo(slipClosedMonthText());
        hcDate->setFocus();
        return;
    }
    const int mode = chosenPriceMode();
    const double pct = val(htPct->text());
    // The percent belongs to mode 0, so a bad value there does not block the other two modes. 0
    // and 32767 pass; 99.5 is refused because its floor is 99, and 40000 because it is over the
    // limit.
    if (mode == 0 && (pct < 0 || pct > kPercentMax || pct != std::floor(pct))) {
        msgInfo(QStringLiteral("적용율은 0에서 32767 사이의 정수로 입력하세요."));
        htPct->txtBox()->setFocus();
        return;
    }
    if (msgAsk(QStringLiteral("정말로 복사할까요?"), QString(), true) != MsgYes) return;
    // From here nothing can refuse any more, so the answers are taken together. Until this point
    // m_sType, m_oCode and m_sCode may still hold the proposal or the last side clicked.
    m_cCode = fbCust->code();
    m_cName = fbCust->text();
    m_sDate = hcDate->text();
    m_pType = mode;
    m_nPct = int(pct);
    m_sType = optSType[1]->isChecked() ? 1 : 0;
    m_oCode = int(val(hcmbBPlace->Text2()));
    m_sCode = int(val(hcmbSHouse->Text2()));
    m_gCode = qint64(val(fbConst->code()));
    m_isOK = true;
    accept();
}
