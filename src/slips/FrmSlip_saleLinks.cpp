// The slip window's command bar and links: receipt or payment, statement, tax invoice, the
// popup of related windows, price history, product filter, spreadsheet export, SMS and the
// shipping list. A link is offered only while its opener is registered (a window registered
// without one, as the statement window before it prints, is not a link).
#include <QDate>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <memory>

#include "common/AppState.h"
#include "common/RecordNotices.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "controls/ucFindBox.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "services/Authority.h"
#include "slips/FrmSlip_sale.h"
#include "slips/ShippingList.h"
#include "slips/SlipLinks.h"
#include "slips/SlipListRow.h"

using namespace slipcol;

namespace {
bool available(const QString& name) { return windowRegistry().hasOpener(name); }

// Hiding alone would not be enough: the window's keys F5, F10 and F11 look at isEnabled() before
// they click a button.
void offer(QPushButton* b, bool on) {
    b->setVisible(on);
    b->setEnabled(on);
}

QVariant ownerArg(QObject* o) { return QVariant::fromValue(o); }

// The values are filled by position, in the order quantity, price, amount. They are read from the
// options at each call, so setup, filling and printing do not share a stored copy.
ShippingDecimals shippingDecimals() {
    const ProgramOptions& o = appState().options;
    return {o.qtyDecimals(), o.priceDecimals(), o.amountDecimals()};
}
}  // namespace

void FrmSlip_sale::setupLinks() {
    btnLinkForm->setText(QStringLiteral("관련화면"));
    btnPrnSale->setText(QStringLiteral("명세서"));
    btnPriceList->setText(QStringLiteral("단가변동"));
    btnFindProd->setText(QStringLiteral("상품필터"));
    // This grid is never shown to the user. It holds the shipping list between filling it and
    // printing or exporting it, and the window owns it as its parent.
    spListE = frame().named(new SpreadGrid(this), QStringLiteral("spListE"));
    spListE->hide();
    setupShippingGrid(*spListE, shippingDecimals());
    connect(btnPay, &QPushButton::clicked, this, [this] { payCommand(); });
    connect(btnPrnSale, &QPushButton::clicked, this, [this] { printStatement(); });
    connect(btnPrnTax, &QPushButton::clicked, this, [this] { openTaxInvoice(); });
    connect(btnLinkForm, &QPushButton::clicked, this, [this] { showLinkMenu(); });
    connect(btnBuyList, &QPushButton::clicked, this, [this] { openBuyList(); });
    connect(btnPriceList, &QPushButton::clicked, this, [this] { openPriceList(); });
    connect(btnFindProd, &QPushButton::clicked, this, [this] { filterByProduct(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] {
        exportToExcelFile(*spList, QStringLiteral("Sheet1"), false, false, false, true, true);
    });
    connect(btnSMS, &QPushButton::clicked, this, [this] { sendSms(); });
    // statements numbered or taken back elsewhere
    connect(&recordNotices(), &RecordNotices::saved, this, [this](const RecordChange& c) {
        // The notices are shared by the whole program, so each test picks what may concern this
        // window. An edited slip without a code makes SyncDealNo read every line again. Passing
        // this as the context ends the connection when the window is destroyed.
        if (c.kind == RecordKind::Slip && c.mode == ChangeMode::Edited) SyncDealNo(c.code);
        // lines written elsewhere (an estimate moved into sales) for the customer and days shown
        if (c.kind == RecordKind::Slip && c.mode == ChangeMode::Added) ShowAddedLine(c.code);
        // invoices made or deleted elsewhere: the marks of the lines shown
        if (c.kind == RecordKind::TaxInvoice) Refresh_TaxInfo();
    });
    // The numbers are those of the first two menu entries. The keys stay registered even when the
    // analysis window cannot be opened, which is why OpenTradeList tests that itself.
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { OpenTradeList(1); });
    frame().addKey(QKeySequence(Qt::Key_F6), [this] { OpenTradeList(2); });
    showLinks();
}

// Must run again whenever m_iBusiMode changes, since the tax invoice button stands for a different
// window on each side and the shipping entries exist for sales only.
void FrmSlip_sale::showLinks() {
    offer(btnPay, available(sliplink::Receipt));
    offer(btnPrnSale, available(sliplink::Statement));
    offer(btnPrnTax, available(m_iBusiMode == 1 ? sliplink::TaxInvoice : sliplink::BuyTaxInvoice));
    // Price history is tested with hasWindow() because openPriceList creates the widget itself
    // instead of going through an opener.
    offer(btnPriceList, windowRegistry().hasWindow(sliplink::PriceHistory));
    offer(btnSMS, available(sliplink::Sms));
    offer(btnLinkForm, !linkMenuItems().isEmpty());
    offer(btnBuyList, available(sliplink::Analysis));
}

// The two leading digits must agree with the cases in showLinkMenu; 05 is not used. Entries are
// collected in groups so that a separator falls only between groups that are present. With all
// three groups the list has 2 + 1 + 2 + 1 + 2 = 8 items; with the ledger alone it has two and no
// separator.
QStringList FrmSlip_sale::linkMenuItems() const {
    QList<QStringList> groups;
    if (available(sliplink::Analysis))
        groups << QStringList{QStringLiteral("01거래 내역    F8"), QStringLiteral("02반품 내역    F6")};
    if (available(sliplink::Ledger))
        groups << QStringList{QStringLiteral("03거래 원장"), QStringLiteral("04거래 원장(일자검색)")};
    if (appState().options.printShipmentDetail() && m_iBusiMode == 1)
        groups << QStringList{QStringLiteral("06출고List 출력"), QStringLiteral("07출고List 엑셀전환")};
    QStringList items;
    for (const QStringList& g : groups) {
        if (!items.isEmpty()) items << QStringLiteral("-");
        items << g;
    }
    return items;
}

void FrmSlip_sale::showLinkMenu() {
    // A result without a case, as when the menu is left without a choice, does nothing.
    switch (showPopupMenu(this, linkMenuItems())) {
        case 1:
            OpenTradeList(1);
            break;
        case 2:
            OpenTradeList(2);
            break;
        case 3:
            OpenCustLedger(QString());
            break;
        case 4:
            OpenCustLedger(GetRowDealDate(-2));
            break;
        case 6:
            // The hidden grid keeps the content of its last use, so it is filled from the current
            // lines before each print or export.
            FillShippingList();
            PrintShippingList();
            break;
        case 7:
            FillShippingList();
            ExportShippingList();
            break;
        default:
            break;
    }
}

// The availability test comes before the question of authority, so nobody is asked for a
// permission to open something that cannot open. The other commands keep the same order. Each side
// has its own permission name.
void FrmSlip_sale::payCommand() {
    if (!available(sliplink::Receipt)) return;
    const bool sales = m_iBusiMode == 1;
    if (!passAuthority(sales ? QStringLiteral("FrmSlip_recv_S") : QStringLiteral("FrmSlip_recv_B"),
                       sales ? QStringLiteral("입금전표") : QStringLiteral("출금전표")))
        return;
    // one receipt dialog at a time: an open one goes first
    for (QWidget* w : loadedForms())
        if (w->objectName().compare(sliplink::Receipt, Qt::CaseInsensitive) == 0) w->close();
    QWidget* panel = frame().control(QStringLiteral("pnlList"));
    // The offset is half the list panel's top edge, turned upward by the minus sign and given in
    // twips. A top edge worth 1500 twips gives -750; without the panel the offset is 0.
    const double up = -pixelsToTwips(panel ? panel->y() : 0) / 2;
    const QString date = GetRowDealDate(-2);
    // The opener reads its arguments by position, so their order and number are part of the
    // contract with the receipt window.
    windowRegistry().open(sliplink::Receipt,
                          {ownerArg(this), m_iBusiMode, fbCust->code(), date, ownerArg(panel), up});
    // A receipt can change the balance and the points, so both are refreshed after the call. The
    // date is asked for again instead of reusing the earlier one.
    RefreshSlipSum(GetRowDealDate(-2), false);
    ShowCustPoints();
    spList->setFocus();
}

void FrmSlip_sale::printStatement() {
    if (!available(sliplink::Statement)) return;
    if (!passAuthority(QStringLiteral("FrmPrn_Sale"), QStringLiteral("거래명세표 발행"))) return;
    const int last = spList->maxRows();
    int row = spList->activeRow();
    if (last == 1)
        row = 1;
    else if (row == last && last > 1)
        row = last - 1;
    // no line (an empty grid): no number, not the column's caption
    const QString dealNo =
        row >= 1 && row <= last ? spList->getText(DealNo, row).trimmed().remove(QLatin1Char('-')) : QString();
    windowRegistry().open(sliplink::Statement, {ownerArg(this), m_iBusiMode, GetRowDealDate(row),
                                                fbCust->code(), fbCust->text(), dealNo});
}

// With a code, the search ends at the first line that carries it. Only the number cell is
// rewritten, so the cursor and the other cells keep their state.
void FrmSlip_sale::SyncDealNo(const QString& saleCode) {
    // no code: many lines were numbered at once, every line's number is read again
    for (int r = 1; r < spList->maxRows(); ++r) {
        // Rows without a code have no record to read from and are passed over.
        const QString line = spList->getText(SaleNo, r).trimmed();
        if (line.isEmpty() || (!saleCode.isEmpty() && line != saleCode)) continue;
        try {
            const QString no = mainDb()
                                   .scalar(QStringLiteral("SELECT deallistno FROM ") + m_sTable +
                                               QStringLiteral(" WHERE code = ?"),
                                           {line})
                                   .toString();
            spList->setText(DealNo, r, formatDealNo(no));
        } catch (const DbError& e) {
            showErrorInfo(e.sql(), e);
            // The first database error ends the whole pass; going on could show the same message
            // once for each line.
            return;
        }
        if (!saleCode.isEmpty()) return;
    }
}

// The cheap tests come first: without a customer, or when the line is already in the grid, the
// database is not asked. The line's customer and date then decide whether it belongs in the view.
void FrmSlip_sale::ShowAddedLine(const QString& saleCode) {
    if (fbCust->code().isEmpty()) return;
    for (int r = 1; r < spList->maxRows(); ++r)
        if (spList->getText(SaleNo, r).trimmed() == saleCode) return;
    Recordset rs;
    try {
        rs = mainDb().query(
            QStringLiteral("SELECT ccode, dealdate FROM ") + m_sTable + QStringLiteral(" WHERE code = ?"),
            {saleCode});
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
        return;
    }
    // No row means that the code is not in this side's table, which happens when the slip was
    // written for the other side.
    if (rs.rowCount() == 0 || rs.text(0, 0) != fbCust->code()) return;
    const QString date = rs.text(0, 1).left(10);
    // The day view compares the full date, the month view only its first seven characters. A line
    // for the 16th is ignored while the day view shows the 15th, but reloads the list in the month
    // view of the same month.
    const bool shown = optListDay[0]->isChecked() ? date == slipDate() : date.left(7) == btnDate->text();
    if (shown) LoadSlipLines(false, QString());
}

void FrmSlip_sale::openTaxInvoice() {
    const bool sales = m_iBusiMode == 1;
    const QString name = sales ? sliplink::TaxInvoice : sliplink::BuyTaxInvoice;
    if (!available(name)) return;
    if (!passAuthority(sales ? QStringLiteral("FrmPrn_tax") : QStringLiteral("FrmTax_buy"),
                       sales ? QStringLiteral("세금계산서 발행") : QStringLiteral("매입계산서 관리")))
        return;
    const QString date = GetRowDealDate(-2);
    // The buying window takes a shorter argument list with the customer always included, so it is
    // opened here and the sales arguments follow below.
    if (!sales) {
        windowRegistry().open(name, {ownerArg(this), date, fbCust->code(), fbCust->text()});
        return;
    }
    // without a customer the window only opens: no invoice number, no opener to act for
    const QString cust = fbCust->code();
    // The last row is not a line with an invoice. With four rows, rows 1 to 3 can supply a number,
    // while row 4 passes an empty one.
    const int last = spList->maxRows(), row = spList->activeRow();
    const QString taxNo =
        cust.isEmpty() || row < 1 || row >= last ? QString() : spList->getText(TaxNo, row).trimmed();
    windowRegistry().open(name, {ownerArg(this), date, cust, cust.isEmpty() ? QString() : fbCust->text(),
                                 taxNo, cust.isEmpty() ? QString() : QStringLiteral("frmslip_sale")});
}

// Mode 1 asks for the trade history and mode 2 for the returns, as the menu texts say. openBuyList
// opens the same window with mode 3 and a longer argument list.
void FrmSlip_sale::OpenTradeList(int mode) {
    if (!available(sliplink::Analysis)) return;
    const bool sales = m_iBusiMode == 1;
    if (!passAuthority(sales ? QStringLiteral("FrmRPT_sale_date_S") : QStringLiteral("FrmRPT_sale_date_B"),
                       sales ? QStringLiteral("유형별 매출현황") : QStringLiteral("유형별 매입현황")))
        return;
    windowRegistry().open(sliplink::Analysis,
                          {ownerArg(this), m_iBusiMode, fbCust->code(), fbCust->text(), mode});
}

// Always asks for purchases, with side 0 and the buying permission, even when the slip window is
// on the sales side. The two customer arguments are passed empty, so the slip's customer is not
// handed over.
void FrmSlip_sale::openBuyList() {
    if (!available(sliplink::Analysis)) return;
    if (!passAuthority(QStringLiteral("FrmRPT_sale_date_B"), QStringLiteral("유형별 매입현황"))) return;
    // the slip's day, or its month in the month view
    QString from = slipDate(), to = from;
    if (optListDay[1]->isChecked()) {
        // The last day is found by going one month on and one day back, which needs no table of
        // month lengths. For February that is 1 March less one day, the 28th or 29th.
        const QDate first = QDate::fromString(btnDate->text() + QStringLiteral("-01"), Qt::ISODate);
        from = first.toString(Qt::ISODate);
        to = first.addMonths(1).addDays(-1).toString(Qt::ISODate);
    }
    const int row = spList->activeRow();
    // Code and name go together: when the code is empty or cleared, the name stays empty too.
    QString code, name;
    if (spList->maxRows() > 0 && row >= 1) {
        code = spList->getText(PCode, row).trimmed();
        // no product behind a free-text line
        if (code == QLatin1String("0") || code == QLatin1String("000000")) code.clear();
        if (!code.isEmpty()) name = spList->getText(PName, row);
    }
    windowRegistry().open(sliplink::Analysis,
                          {ownerArg(this), 0, QString(), QString(), 3, from, to, code, name});
}

// An empty date is the plain ledger of menu entry 03; entry 04 passes the date of a line for the
// search by day.
void FrmSlip_sale::OpenCustLedger(const QString& date) {
    if (!available(sliplink::Ledger)) return;
    const bool sales = m_iBusiMode == 1;
    if (!passAuthority(sales ? QStringLiteral("FrmRPT_ledger_S") : QStringLiteral("FrmRPT_ledger_B"),
                       sales ? QStringLiteral("매출처 원장") : QStringLiteral("매입처 원장")))
        return;
    windowRegistry().open(sliplink::Ledger,
                          {ownerArg(this), m_iBusiMode, date, fbCust->code(), fbCust->text()});
}

// Price history belongs to one customer and one product, so both are required and the user is told
// which is lacking.
void FrmSlip_sale::openPriceList() {
    if (fbCust->code().isEmpty()) {
        msgInfo(QStringLiteral("먼저 거래처를 입력하세요."));
        fbCust->txtName()->setFocus();
        return;
    }
    const QString product = spList->getText(PCode, spList->activeRow());
    if (product.isEmpty()) {
        msgInfo(QStringLiteral("먼저 상품이 입력된 라인에 커서를 두고 클릭하세요."));
        return;
    }
    // The smart pointer deletes the window on every way out, including the return for a widget
    // that is not a PriceHistoryForm. Both w and form are valid only inside this method, so the
    // window has to be finished with when showModalOver returns.
    std::unique_ptr<QWidget> w(windowRegistry().create(sliplink::PriceHistory));
    auto* form = dynamic_cast<PriceHistoryForm*>(w.get());
    if (!form) return;
    // The records are looked up before the window appears, so it opens with its content.
    form->FindRecords(fbCust->code(), product, m_iBusiMode, 1);
    showModalOver(w.get(), this);
}

void FrmSlip_sale::filterByProduct() {
    if (fbCust->code().isEmpty()) {
        msgInfo(QStringLiteral("먼저 거래처를 입력하세요."));
        fbCust->txtName()->setFocus();
        return;
    }
    QString code;
    // The chosen product comes back through code. If it stays empty, the load below is the same as
    // refreshList() and shows the lines without a product filter.
    findProduct(QString(), code, frame().control(QStringLiteral("pnlTop")), 0, false, true, QString(), this);
    LoadSlipLines(false, code);
}

void FrmSlip_sale::sendSms() {
    if (!available(sliplink::Sms)) return;
    QString phone;
    try {
        // A customer without a stored number gives an empty text and the window still opens; only
        // a database error keeps it closed.
        phone = mainDb()
                    .scalar(QStringLiteral("SELECT hpno FROM customer WHERE code = ?"), {fbCust->code()})
                    .toString();
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
        return;
    }
    windowRegistry().open(sliplink::Sms, {phone, fbCust->text(), 0, QString()});
}

void FrmSlip_sale::FillShippingList() { fillShippingGrid(*spListE, *spList, shippingDecimals()); }

// Works on whatever the hidden grid holds, so FillShippingList must have run just before.
void FrmSlip_sale::ExportShippingList() {
    exportToExcelFile(*spListE, QStringLiteral("Sheet1"), false, false, false, true, true);
}

void FrmSlip_sale::PrintShippingList() {
    // Noted before printing, so the decision about the focus rests on the list as it was filled.
    // The focus returns to the slip's lines only when there was nothing to print.
    const bool empty = spListE->maxRows() == 0;
    printShippingList(*spListE, {fbCust->text(), GetRowDealDate(-2)}, shippingDecimals(), this);
    if (empty) spList->setFocus();
}
