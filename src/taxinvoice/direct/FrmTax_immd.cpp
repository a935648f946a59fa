/*
 * Shows one directly entered invoice, either stored or still new, and offers search, deletion and
 * printing for it. The constructor builds and connects the controls and applies the settings;
 * InitForm then chooses the side and loads an invoice or starts a blank one. The text of lblCode
 * is the central state: empty means not stored yet, otherwise it names the invoice that deletion
 * works on. m_loading is raised while code rather than the user fills the head fields. Rows are
 * read and deleted through directtax::Store.
 */
#include "taxinvoice/direct/FrmTax_immd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/CodeCombos.h"
#include "controls/DateControls.h"
#include "controls/FieldRows.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PlaceForm.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "services/Authority.h"
#include "taxinvoice/TaxNumbering.h"
#include "taxinvoice/direct/FrmTax_immd_sel.h"

namespace {
// The design size.
constexpr int kWidth = 860, kHeight = 560;
const QString kFrmTaxImmd = QStringLiteral("FrmTax_immd");

QLabel* sunken(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
}  // namespace

FrmTax_immd::FrmTax_immd(QWidget* parent)
    : FormWindow(FormSpec{kFrmTaxImmd, QStringLiteral("매출 계산서 임의발행"), {}, {}}, parent) {
    // The order matters: the later steps use the controls made first, and formLoad runs with the
    // handlers already connected, so it raises m_loading around its own change of office.
    buildControls();
    buildLayout();
    placeAtTopCentre(this);
    connectControls();
    formLoad();
}

FrmTax_immd::~FrmTax_immd() = default;

QString FrmTax_immd::code() const { return lblCode->text().trimmed(); }
// Anything but a checked purchase button counts as sales, so the answer is 1 even when neither
// button is checked.
int FrmTax_immd::side() const { return OptBMode[0]->isChecked() ? 0 : 1; }

void FrmTax_immd::buildControls() {
    auto& f = frame();
    const char* sides[2] = {"매입 계산서", "매출 계산서"};
    auto* sideGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        OptBMode[i] = f.named(new QRadioButton(QString::fromUtf8(sides[i]), this),
                              QStringLiteral("OptBMode(%1)").arg(i));
        sideGroup->addButton(OptBMode[i], i);
    }
    OptBMode[1]->setChecked(true);
    hcmbBPlace = f.named(new HCCombo(this), QStringLiteral("hcmbBPlace"));
    fbCust = f.named(new ucFindBox(this), QStringLiteral("fbCust"));
    // the window given the focus (opened from the menu, brought to the front) starts at 거래처명
    setFocusProxy(fbCust->txtName());
    fbCust->setCodeShow(false);
    hdIssue = f.named(new HCDate(this), QStringLiteral("hdField(0)"));
    htTaxSn = f.named(new HCText(this), QStringLiteral("htTaxSn"));
    htBookNo = f.named(new HCText(this), QStringLiteral("htBookNo"));
    htIsueNo = f.named(new HCText(this), QStringLiteral("htIsueNo"));
    for (HCText* t : {htTaxSn, htBookNo, htIsueNo}) {
        t->setAcceptType(1);
        t->setMinimumWidth(60);
    }
    chkFreeTax = f.named(new QCheckBox(QStringLiteral("면세(&F)"), this), QStringLiteral("chkFreeTax"));
    chkCard = f.named(new QCheckBox(QStringLiteral("신용카드"), this), QStringLiteral("chkCard"));
    const char* recv[2] = {"청구", "영수"};
    auto* recvGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        opRecved[i] = f.named(new QRadioButton(QString::fromUtf8(recv[i]), this),
                              QStringLiteral("opRecved(%1)").arg(i));
        recvGroup->addButton(opRecved[i], i);
    }
    opRecved[0]->setChecked(true);
    pnlVat = f.named(new QFrame(this), QStringLiteral("pnlVat"));
    const char* vat[2] = {"부가세 포함", "부가세 별도"};
    // These two exclude each other because they are alone in pnlVat. The side and receipt buttons
    // share the window as parent, so they need a QButtonGroup each, or choosing one would clear
    // the other pair.
    for (int i = 0; i < 2; ++i)
        OptVat[i] =
            f.named(new QRadioButton(QString::fromUtf8(vat[i]), pnlVat), QStringLiteral("OptVat(%1)").arg(i));
    OptVat[0]->setChecked(true);
    pnlNumbers = f.named(new QFrame(this), QStringLiteral("pnlOptCtin(2)"));
    htRemark = f.named(new HCText(this), QStringLiteral("htField(5)"));
    htRemark->setMaxLength(255);
    lblCode = sunken(this, QStringLiteral("lblCode"));
    lblCode->setMinimumWidth(110);
    for (int i = 0; i < 3; ++i) {
        pnlTot[i] = sunken(this, QStringLiteral("pnlTot(%1)").arg(i));
        pnlTot[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pnlTot[i]->setMinimumWidth(120);
    }
    btnNew = commandButton(QStringLiteral("새 계산서(&N)"), QStringLiteral("btnNew"), this);
    btnRecDel = commandButton(QStringLiteral("삭제"), QStringLiteral("btnRecDel"), this);
    btnPrint = commandButton(QStringLiteral("인쇄 F7"), QStringLiteral("btnPrint"), this);
    btnFind = commandButton(QStringLiteral("검색 F3"), QStringLiteral("btnFind"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
    spList = f.named(new SpreadGrid(this), QStringLiteral("spList"));
}

void FrmTax_immd::buildLayout() {
    pnlVat->setLayout(hbox({OptVat[0], OptVat[1]}, 6));
    pnlVat->layout()->setContentsMargins(0, 0, 0, 0);
    // The labels and boxes sit in one panel so that applySide can hide the three numbers together
    // on the purchase side.
    pnlNumbers->setLayout(hbox({new QLabel(QStringLiteral("일련번호:"), pnlNumbers), htTaxSn,
                                LayoutItem::gap(10), new QLabel(QStringLiteral("책번호:"), pnlNumbers),
                                htBookNo, new QLabel(QStringLiteral("권"), pnlNumbers), htIsueNo,
                                new QLabel(QStringLiteral("호"), pnlNumbers), stretch},
                               4));
    pnlNumbers->layout()->setContentsMargins(0, 0, 0, 0);
    auto* note = new QLabel(QStringLiteral("(현 사업장의 거래처만 검색가능)"), this);
    FieldRows rows(this, 70);
    rows.row({{QStringLiteral("계산서No"), {lblCode}}, {QStringLiteral("사업장:"), {hcmbBPlace}}})
        .row({{QStringLiteral("*거래처명"), {fbCust, note}}, {QStringLiteral("발행일자"), {hdIssue}}})
        .row({{QStringLiteral("비    고"), {htRemark}, 2}});
    auto* options =
        hbox({OptBMode[0], OptBMode[1], LayoutItem::gap(12), chkFreeTax, chkCard, LayoutItem::gap(12),
              opRecved[0], opRecved[1], LayoutItem::gap(12), pnlVat, stretch},
             6);
    auto* totals = hbox({new QLabel(QStringLiteral("공급가액"), this), pnlTot[0], LayoutItem::gap(8),
                         new QLabel(QStringLiteral("세  액"), this), pnlTot[1], LayoutItem::gap(8),
                         new QLabel(QStringLiteral("합계금액"), this), pnlTot[2], stretch},
                        4);
    auto* buttons = hbox({btnFind, stretch, btnNew, btnRecDel, btnPrint, btnClose});
    QVBoxLayout* main = vbox({rows.layout(), pnlNumbers, options, buttons, spList, totals}, 4);
    main->setStretchFactor(spList, 1);
    setLayout(main);
    // The fixed height policy keeps these fields at their natural height when the window grows;
    // the extra space goes to the grid, which holds the stretch factor.
    for (QWidget* c : std::initializer_list<QWidget*>{lblCode, fbCust, hdIssue, htRemark, hcmbBPlace})
        c->setSizePolicy(c->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    fbCust->setMinimumWidth(180);
    resize(kWidth, kHeight);
}

void FrmTax_immd::connectControls() {
    connect(btnNew, &QPushButton::clicked, this, [this] { newInvoice(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { deleteInvoice(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printInvoices(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnFind, &QPushButton::clicked, this, [this] { findInvoice(); });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] {
        // The shortcut does not depend on the button, so this test turns F3 off when formLoad has
        // hidden the button for want of a search window.
        if (btnFind->isVisible()) findInvoice();
    });
    // F7 prints on either side, also where the button is disabled
    frame().addKey(QKeySequence(Qt::Key_F7), [this] { printInvoices(); });
    // Qt does not emit clicked for setChecked, so code that switches the side itself, as InitForm
    // and dispMaster do, has to call applySide too.
    for (int i = 0; i < 2; ++i)
        connect(OptBMode[i], &QRadioButton::clicked, this, [this, i] { applySide(i, isVisible()); });
    connectHead();
    connect(spList, &SpreadGrid::editMode, this, &FrmTax_immd::onEditMode);
    connect(spList, &SpreadGrid::leaveCell, this, &FrmTax_immd::onLeaveCell);
    connect(spList, &SpreadGrid::keyDown, this, &FrmTax_immd::onGridKeyDown);
    connect(spList, &SpreadGrid::keyPressed, this, [this](SpreadKey& k) { m_entryKeys.keyPressed(k); });
    connect(spList, &SpreadGrid::valueNotice, this, [this] { showTotals(); });
}

void FrmTax_immd::formLoad() {
    fillOfficeCombo(*hcmbBPlace, false);
    // The login office stands in when no office has been saved for this window.
    const QString office = getSetting(QStringLiteral("Config"), QStringLiteral("임의세금계산서_처리사업장"),
                                      QString::number(appState().loginOffice));
    if (office != hcmbBPlace->Text2()) {
        // The flag marks this selection as the program's own, since the handlers are already
        // connected.
        m_loading = true;
        hcmbBPlace->FindCODE(office, true);
        m_loading = false;
    }
    setupGrid();
    frame().loadLayout();
    const int vat =
        getSetting(QStringLiteral("Config"), QStringLiteral("계산서임의발행_부가세계산"), QStringLiteral("0"))
            .toInt();
    // Only a saved 1 selects separate VAT; every other value, including text that is no number,
    // falls back to included. The indexes match the values of VatOption.
    OptVat[vat == 1 ? 1 : 0]->setChecked(true);
    btnFind->setVisible(windowRegistry().hasWindow(QStringLiteral("FrmTax_immd_sel")));
}

void FrmTax_immd::findInvoice() {
    // The unique_ptr owns the search window, and sel is only a typed view of it. If the registry
    // gives nothing or a window of another type, the cast is null and the method ends without a
    // leak.
    std::unique_ptr<QWidget> w(windowRegistry().create(QStringLiteral("FrmTax_immd_sel")));
    auto* sel = qobject_cast<FrmTax_immd_sel*>(w.get());
    if (!sel) return;
    sel->InitForm(OptBMode[1]->isChecked() ? 1 : 0, hcmbBPlace->Text2().toInt(), hcmbBPlace->Text());
    sel->DoReport();
    placeFormNearControl(sel, btnFind, 1, 3);
    showModalOver(sel, this);
    // The result is copied before reset destroys the window, after which sel must not be used. An
    // empty result means nothing was chosen, and the invoice on screen stays.
    const QString chosen = sel->Result();
    w.reset();
    if (!chosen.isEmpty()) loadInvoice(chosen);
}

// A busiMode other than 0 or 1 leaves the title and the side as they are; the rest of the method
// still runs.
void FrmTax_immd::InitForm(int busiMode, const QString& taxNo) {
    if (busiMode == 0) {
        setWindowTitle(QStringLiteral("매입 계산서 임의발행"));
        OptBMode[0]->setChecked(true);
        // the purchase side's buttons carry its shadow colour
        for (QPushButton* b : findChildren<QPushButton*>())
            b->setStyleSheet(QStringLiteral("QPushButton { background: rgb(251, 233, 199); }"));
    } else if (busiMode == 1) {
        setWindowTitle(QStringLiteral("매출 계산서 임의발행"));
        OptBMode[1]->setChecked(true);
    }
    // This must come before loading, because it empties the customer box and would wipe the
    // customer of an invoice already shown.
    applySide(side(), true);
    if (!taxNo.isEmpty()) loadInvoice(taxNo);
    // The code is still empty when no number was given or the invoice could not be found, and both
    // cases end in a blank invoice.
    if (code().isEmpty()) newInvoice();
}

// toCustomer also points the customer search at the side and clears the customer. Without it only
// the print button and the number panel follow the side.
void FrmTax_immd::applySide(int s, bool toCustomer) {
    btnPrint->setEnabled(s == 1);
    pnlNumbers->setVisible(s == 1);
    if (!toCustomer) return;
    if (!OptBMode[0]->isChecked() && !OptBMode[1]->isChecked()) {
        msgInfo(QStringLiteral("거래구분을 알수 없습니다!"));
        return;
    }
    fbCust->setFilterVal(QString::number(s));
    fbCust->setText(QString());
}

// Setting the code through here keeps the buttons in step with it: new and delete are enabled only
// while a stored invoice is shown.
void FrmTax_immd::setCode(const QString& c) {
    lblCode->setText(c);
    const bool stored = !c.trimmed().isEmpty();
    btnNew->setEnabled(stored);
    btnRecDel->setEnabled(stored);
}

void FrmTax_immd::proposeNumbers() {
    const QString date = hdIssue->text();
    const QString year = date.left(4);
    // After a DbError the default TaxNumbers stay in n, and their texts still go into the three
    // boxes.
    TaxNumbers n;
    try {
        n = nextTaxNumbersOf(mainDb(), hcmbBPlace->Text2().toInt(), year, side());
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("ProposeNumbers"), QStringLiteral("Form ") + kFrmTaxImmd);
    }
    htTaxSn->setText(n.serialText());
    htBookNo->setText(n.bookText());
    htIsueNo->setText(n.issueText());
    // Remembers the year for which the numbers were drawn, taken from the first four characters of
    // the issue date.
    m_numberYear = year;
}

void FrmTax_immd::clearInvoice(bool keepCustomer) {
    // The earlier value is put back at the end instead of false, so a call made during loading
    // does not end the caller's loading state.
    const bool was = m_loading;
    m_loading = true;
    setCode(QString());
    hdIssue->ToDay();
    m_numberYear = hdIssue->text().left(4);
    if (!keepCustomer) fbCust->setText(QString());
    htRemark->setText(QString());
    chkCard->setChecked(false);
    for (QLabel* p : pnlTot) p->setText(QStringLiteral("0 "));
    m_loading = was;
}

void FrmTax_immd::newInvoice() {
    // Clearing comes first because it sets the issue date to today, and proposeNumbers takes its
    // year from that date. The office and the side stay as chosen.
    clearInvoice(false);
    proposeNumbers();
    spList->setMaxRows(0);
    if (isVisible()) fbCust->txtName()->setFocus();
}

void FrmTax_immd::loadInvoice(const QString& c) {
    // The answer is not used: loadLines runs even if the head was not found, and code() is then
    // empty rather than the code asked for.
    dispMaster(c);
    loadLines();
}

bool FrmTax_immd::dispMaster(const QString& c) {
    // The old invoice is cleared before the lookup, so a failed load leaves an empty head and not
    // the previous one.
    clearInvoice(false);
    if (c.trimmed().isEmpty()) return false;
    // From here on each return has to lower the flag again, as both the not-found path and the
    // normal end do.
    m_loading = true;
    std::optional<directtax::Head> h;
    try {
        h = directtax::Store(mainDb()).head(c);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispMaster"), QStringLiteral("Form ") + kFrmTaxImmd);
    }
    if (!h) {
        msgInfo(QStringLiteral("계산서 자료를 찾을 수 없습니다.(코드:") + c + QLatin1Char(')'));
        m_loading = false;
        return false;
    }
    setCode(h->code);
    fbCust->FindName(h->customer);
    hcmbBPlace->FindCODE(QString::number(h->office), true);
    hdIssue->setText(h->issueDate);
    chkFreeTax->setChecked(h->exempt);
    applyFreeTax();
    chkCard->setChecked(h->card);
    // Pads with zeros to a fixed width: serial 12 shows as 000012 and book 3 as 003. Longer
    // numbers keep all their digits.
    htTaxSn->setText(QStringLiteral("%1").arg(h->serial, 6, 10, QLatin1Char('0')));
    htBookNo->setText(QStringLiteral("%1").arg(h->book, 3, 10, QLatin1Char('0')));
    htIsueNo->setText(QStringLiteral("%1").arg(h->issue, 3, 10, QLatin1Char('0')));
    OptBMode[h->part == 0 ? 0 : 1]->setChecked(true);
    // Passing false keeps the customer found above, which true would blank again.
    applySide(side(), false);
    htRemark->setText(h->remark);
    opRecved[h->receipt == 1 ? 1 : 0]->setChecked(true);
    // Replaces the current year set by clearInvoice with the year of the stored invoice.
    m_numberYear = h->issueDate.left(4);
    m_loading = false;
    return true;
}

// The code is left empty, since the store draws it when the head is created. Blank number boxes
// become 0, and the customer is passed as its code, not as the name shown.
directtax::Head FrmTax_immd::headOfScreen() const {
    directtax::Head h;
    h.serial = htTaxSn->text().toInt();
    h.book = htBookNo->text().toInt();
    h.issue = htIsueNo->text().toInt();
    h.office = hcmbBPlace->Text2().toInt();
    h.part = side();
    h.exempt = chkFreeTax->isChecked();
    h.customer = fbCust->code();
    h.issueDate = hdIssue->text();
    h.remark = htRemark->text();
    h.receipt = opRecved[1]->isChecked() ? 1 : 0;
    h.card = chkCard->isChecked();
    return h;
}

void FrmTax_immd::deleteInvoice() {
    if (code().isEmpty()) {
        msgInfo(QStringLiteral("삭제할 자료를 먼저 검색하세요."));
        return;
    }
    if (msgAsk(QStringLiteral(
                   "현재 계산서를 삭제하시겠습니까?\r\n삭제시 모든 내역이 한꺼번에 삭제 됩니다.\r\n\r\n"
                   "※한 줄만 삭제 할 경우는 삭제할 줄에 커서를 두고 [F4]키를 누르세요.      "),
               QStringLiteral("계산서 삭제"), false) != MsgYes) {
        spList->setFocus();
        return;
    }
    // A head that is already gone also answers false, so the failure message covers that case as
    // well as a database error. On success newInvoice empties the screen, so the deleted code does
    // not linger.
    if (directtax::Store(mainDb()).deleteInvoice(code()))
        newInvoice();
    else
        msgInfo(QStringLiteral("삭제도중 오류가 발생하였습니다."));
}

void FrmTax_immd::printInvoices() {
    // the issuing window's opener asks the rights and loads it afresh: that day, the office,
    // the customer, the issued direct invoices, taxed or exempt
    if (!passAuthority(QStringLiteral("FrmPrn_tax"), QStringLiteral("세금계산서 발행"))) return;
    // The name box can hold text without a customer code behind it, so the name and the lower-case
    // window key are sent only with a code. The arguments go by position, and the last one is 2
    // for exempt and 1 for taxed.
    const QString cust = fbCust->code();
    windowRegistry().open(QStringLiteral("FrmPrn_tax"),
                          {QVariant::fromValue<QObject*>(this), hdIssue->text(), cust,
                           cust.isEmpty() ? QString() : fbCust->text(), QString(),
                           cust.isEmpty() ? QString() : kFrmTaxImmd.toLower(), 1, hcmbBPlace->Text2().toInt(),
                           chkFreeTax->isChecked() ? 2 : 1});
}
