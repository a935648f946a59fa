/*
 * Lists receipts or payments with subtotals, and lets a row be edited and then updated in place
 * without a new query. InitForm sets the side, on which captions, user types and queries depend.
 * The sort order decides what the first three columns hold, so switchOrder rearranges them and the
 * row builders get the same order. After an edit the record is read again, and the differences in
 * its sums are carried to the subtotal and total rows.
 */
#include "reports/money/FrmRPT_recv_cust.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboKeys.h"
#include "controls/CodeCombos.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "reports/money/MoneyGridFill.h"
#include "reports/money/MoneyListRows.h"
#include "services/Authority.h"
#include "services/ServiceSql.h"

using namespace recvcol;

namespace {
const QString kFrmRPTRecvCust = QStringLiteral("FrmRPT_recv_cust");
const QString kChTypeKey = QStringLiteral("업체별입금_담당구분");
const QString kOrderKey = QStringLiteral("업체별입금정렬방법");

QFrame* panel(QWidget* parent, const QString& name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}
void addRow(QHBoxLayout* box, std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) box->addWidget(w);
}
}  // namespace

FrmRPT_recv_cust::FrmRPT_recv_cust(QWidget* parent)
    : ReportFrame({{kFrmRPTRecvCust, QStringLiteral("입금현황"), QString(), QString()}, 15300, 9195},
                  parent) {
    // A replaceable check, asked before a slip is opened; by default it goes to passAuthority.
    rights = [](const QString& key, const QString& caption) { return passAuthority(key, caption); };
    buildPanels();
    fbCust->setText(QString());
    fbUser->setText(QString());
    const int chType = getSetting(QStringLiteral("Config_Form"), kChTypeKey, QStringLiteral("0")).toInt();
    // A stored value other than 1, or one that is not a number, falls back to the first entry.
    cboChType->setCurrentIndex(chType == 1 ? 1 : 0);
    fillOfficeCombo(*hcmbBPlace, true);
    hcmbBPlace->setEnabled(appState().isAdmin());
    hmDate->ToDay();
    // Has to run before switchOrder, which rearranges the widths and headings laid out here.
    designGrid();
    const int order = getSetting(QStringLiteral("Config"), kOrderKey, QStringLiteral("0")).toInt();
    // The range check protects the array index: a stored 5 selects button 0. setChecked does not
    // emit clicked, so switchOrder is called by hand with the same value.
    optSort[order >= 0 && order <= 2 ? order : 0]->setChecked(true);
    switchOrder(order >= 0 && order <= 2 ? order : 0);
    finishLoading();
}

FrmRPT_recv_cust::~FrmRPT_recv_cust() = default;

void FrmRPT_recv_cust::buildPanels() {
    auto& f = frame();
    pnlTop = panel(this, QStringLiteral("pnlTop"));
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(130);
    fbCust = f.named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setUseMultiSelect(true);
    fbCust->setMinimumWidth(220);
    cboChType = f.named(new QComboBox(pnlTop), QStringLiteral("cboChType"));
    cboChType->addItems({QStringLiteral("담당:"), QStringLiteral("실적:")});
    fbUser = f.named(new ucFindBox(pnlTop), QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setMinimumWidth(110);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    addRow(top, {new QLabel(QStringLiteral("기간:"), pnlTop), hmDate,
                 new QLabel(QStringLiteral("사업장:"), pnlTop), hcmbBPlace,
                 new QLabel(QStringLiteral("거래처:"), pnlTop), fbCust, cboChType, fbUser});
    top->addStretch();

    pnlBottom = panel(this, QStringLiteral("pnlBottom"));
    cboType = f.named(new QComboBox(pnlBottom), QStringLiteral("cboType"));
    cboType->addItem(QStringLiteral("전체"), 0);
    const char* kinds[] = {"현금", "어음", "당좌", "가계"};
    // The item data is the payment kind used by the filter: 0 for all, then 1 to 4 in the order of
    // the array, so "어음" is 2.
    for (int i = 0; i < 4; ++i) cboType->addItem(QString::fromUtf8(kinds[i]), i + 1);
    useComboKeys(cboType, true);
    cmbUserType = f.named(new QComboBox(pnlBottom), QStringLiteral("cmbUserType"));
    cmbUserType->setMinimumWidth(110);
    const char* orders[] = {"상호", "코드", "일자"};
    for (int i = 0; i < 3; ++i)
        optSort[i] = f.named(new QRadioButton(QString::fromUtf8(orders[i]), pnlBottom),
                             QStringLiteral("optSort_%1").arg(i));
    btnRecEdit = commandButton(QStringLiteral("수정 &E"), QStringLiteral("btnRecEdit"), pnlBottom);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(4, 3, 4, 3);
    addRow(bottom, {new QLabel(QStringLiteral("결제구분:"), pnlBottom), cboType,
                    new QLabel(QStringLiteral("관리구분:"), pnlBottom), cmbUserType,
                    new QLabel(QStringLiteral("정렬:"), pnlBottom), optSort[0], optSort[1], optSort[2]});
    bottom->addStretch();
    addRow(bottom, {btnQuery, btnPrint, btnExcel, btnRecEdit, btnClose});
    addPanel(pnlTop);
    addPanel(pnlBottom);
    setFindTarget(hmDate);

    auto live = [this] { return isVisible() && !loading(); };
    connect(hcmbBPlace, &HCCombo::click, this, [this, live] {
        if (!live()) return;
        const int office = hcmbBPlace->Text2().toInt();
        // The filter value holds three fields parted by null characters: side, an empty field and
        // office. Side 1 with office 3 gives "1", "" and "3". The customer text is then cleared,
        // since the earlier choice need not belong to the new office.
        fbCust->setFilterVal(QString::number(m_side) + QChar(0) + QChar(0) + QString::number(office));
        fbCust->setText(QString());
        queryInPlace();
    });
    connect(cboChType, &QComboBox::activated, this, [this, live] {
        if (!live()) return;
        saveSetting(QStringLiteral("Config_Form"), kChTypeKey, QString::number(cboChType->currentIndex()));
        queryInPlace();
    });
    connect(cboType, &QComboBox::activated, this, [this, live] {
        if (live()) queryInPlace();
    });
    // Unlike the other combos this one empties the list instead of querying, so no rows of the
    // former choice stay under the new one; the user starts the query.
    connect(cmbUserType, &QComboBox::activated, this, [this, live] {
        if (live()) emptyList();
    });
    for (int i = 0; i < 3; ++i)
        connect(optSort[i], &QRadioButton::clicked, this, [this, i, live] {
            // Comes before the live check so that columns and m_order follow the button in every
            // state; storing and querying wait until the window is live.
            switchOrder(i);
            if (!live()) return;
            saveSetting(QStringLiteral("Config"), kOrderKey, QString::number(i));
            queryInPlace();
        });
    connect(btnRecEdit, &QPushButton::clicked, this, &FrmRPT_recv_cust::editActiveRow);
    connectRowChoice(this, *spList, [this] { editActiveRow(); });
}

// Lays the columns out with code and customer first, the arrangement shared by orders 0 and 1.
void FrmRPT_recv_cust::designGrid() {
    SpreadGrid& g = *spList;
    const ProgramOptions& o = appState().options;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(recvcol::Count);
    setSpreadColumns(g, {{"코드", 8},
                         {"거래처", 10.83},
                         {"일자", 10},
                         {"관리구분", 8},
                         {"공사명", 9},
                         {"담당자", 6},
                         {"결제방법", 8},
                         {"결제정보", 12.25},
                         {"금 액", 11},
                         {"할  인", 8.58},
                         {"사용PT", 8},
                         {"합계액", 11},
                         {"수수료", 9},
                         {"적립PT", 8},
                         {"비고", 9.75},
                         {"처리자코드", 9.83},
                         {"rowkey", 8},
                         {"결제코드", 8}});
    // The first three columns are addressed by number because their content changes with the sort
    // order, whereas the later ones keep their place and go by constant.
    g.setColMerge(1, SpreadMerge::Always);
    g.setColMerge(2, SpreadMerge::Restricted);
    g.setColMerge(3, SpreadMerge::Restricted);
    for (int c : {Amount, Dc, Sum, Fee}) setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    for (int c : {SavePoint, UsePoint}) setNumberCell(g, c, 0, true, -1, true);
    lockSpreadColumn(g, Regu, true, true);
    // Hidden but needed: editActiveRow takes the record's key and payment code from these cells.
    g.setColHidden(RowKey, true);
    g.setColHidden(PayCode, true);
    // Both point columns start hidden; InitForm shows them for receipts when points are in use.
    g.setColHidden(UsePoint, true);
    g.setColHidden(SavePoint, true);
    if (!o.useConstructionSites()) hideSpreadColumnInto(g, Site, PayInfo, true);
}

void FrmRPT_recv_cust::InitForm(int busiMode) {
    // Any mode other than 0 counts as receipts.
    m_side = busiMode == 0 ? 0 : 1;
    fbCust->setFilterVal(QString::number(m_side));
    SpreadGrid& g = *spList;
    if (m_side == 0) {
        setWindowTitle(QStringLiteral("출금현황"));
        setStyleSheet(QStringLiteral("QPushButton { background-color: #FBE9C7; }"));
    } else {
        setWindowTitle(QStringLiteral("입금현황"));
        // The hidden test keeps a second call from taking the width away again. Room for the point
        // columns comes out of two others, with a floor of 4: a width of 12.25 less 8 and 0.5
        // would be 3.75 and becomes 4.
        if (appState().options.usePoints() && g.colHidden(SavePoint)) {
            g.setColHidden(SavePoint, false);
            g.setColHidden(UsePoint, false);
            g.setColWidth(PayInfo, std::max(4.0, g.colWidth(PayInfo) - g.colWidth(SavePoint) - 0.5));
            g.setColWidth(Bigo, std::max(4.0, g.colWidth(Bigo) - g.colWidth(UsePoint) - 0.5));
        }
    }
    // Cleared first, so that a repeated call does not double the entries. If the read fails, the
    // "[전체]" entry remains, and currentFilter treats that position as no restriction.
    cmbUserType->clear();
    cmbUserType->addItem(QStringLiteral("[전체]"));
    try {
        cmbUserType->addItems(readReceiptUserTypes(mainDb(), m_side));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    cmbUserType->setCurrentIndex(0);
}

void FrmRPT_recv_cust::switchOrder(int order) {
    SpreadGrid& g = *spList;
    const bool dateFirst = order == 2;
    if (dateFirst != (m_order == 2)) {
        // Existing rows would stand under the wrong headings after the change, so they are
        // dropped.
        g.setMaxRows(0);
        const double w1 = g.colWidth(1), w2 = g.colWidth(2), w3 = g.colWidth(3);
        if (dateFirst) {
            g.setColWidth(1, w3);
            g.setColWidth(2, w1);
            g.setColWidth(3, w2);
            setSpreadColumns(g, {{"일자", w3}, {"코드", w1}, {"거래처", w2}});
        } else {
            g.setColWidth(1, w2);
            g.setColWidth(2, w3);
            g.setColWidth(3, w1);
            setSpreadColumns(g, {{"코드", w2}, {"거래처", w3}, {"일자", w1}});
        }
    }
    // Set last, because the comparison above needs the former order.
    m_order = order;
}

ReceiptListFilter FrmRPT_recv_cust::currentFilter() const {
    ReceiptListFilter f;
    f.side = m_side;
    f.dateFrom = hmDate->Text1();
    f.dateTo = hmDate->Text2();
    f.custCode = fbCust->code();
    // The multiple selection counts when there is no single code; a single code takes precedence.
    if (f.custCode.isEmpty()) f.custCodes = fbCust->multiCodes();
    if (hcmbBPlace->ListIndex() > 0) f.office = hcmbBPlace->Text2().toInt();
    f.charge = fbUser->code();
    f.chargeOfReceipt = cboChType->currentIndex() == 1;
    f.payKind = cboType->currentData().toInt();
    if (cmbUserType->currentIndex() > 0) f.userType = cmbUserType->currentText();
    f.order = m_order;
    return f;
}

void FrmRPT_recv_cust::runQuery() { Refresh_Sheet(); }

void FrmRPT_recv_cust::Refresh_Sheet() {
    std::vector<ReceiptListRecord> records;
    // The callbacks share records by reference, so both must run before runList returns.
    runList(
        *spList,
        [&] {
            const ReceiptListFilter f = currentFilter();
            // Cleared before reading, so that names from the last query cannot linger when this
            // one fails or finds nothing. The map stays filled after the query because rewriteRow
            // looks up names in it too.
            m_sites.clear();
            records = readReceiptList(mainDb(), f);
            if (!records.empty() && appState().options.useConstructionSites())
                m_sites = readSiteNames(mainDb(), f);
            return !records.empty();
        },
        [&](int active) { fillRows(records, active); });
}

void FrmRPT_recv_cust::fillRows(const std::vector<ReceiptListRecord>& records, int active) {
    SpreadGrid& g = *spList;
    std::vector<MoneyRow> data;
    data.reserve(records.size());
    for (const ReceiptListRecord& r : records) {
        // A record without a known site gets an empty name instead of being left out.
        const auto site = m_sites.find(r.gcode);
        data.push_back(receiptRow(r, m_order, site == m_sites.end() ? QString() : site->second));
    }
    fillMoneyRows(
        g, groupRows(std::move(data), receiptGroupSpec(appState().options.showOneLineSubtotal() == 1)));
    // The name column sits elsewhere in the date-first order, hence the lookup. keptRow is given
    // the row count after filling, so this has to follow fillMoneyRows.
    const KeyCols k = receiptKeyCols(m_order);
    g.setActiveCell(k.name, keptRow(active, g.maxRows()));
}

// Checks the active row, opens its slip, then reads the record again and rewrites that single row.
// Refused rights end it before anything is opened or read.
void FrmRPT_recv_cust::editActiveRow() {
    SpreadGrid& g = *spList;
    const int row = g.activeRow();
    // Subtotal and total rows carry no key and so read as 0, as does a row outside the grid; both
    // get the message to select a record.
    const qint64 code = row >= 1 && row <= g.maxRows() ? g.getText(RowKey, row).toLongLong() : 0;
    if (code == 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
        g.setFocus();
        return;
    }
    // Rows with this code skip the rights check and the slip, but are still read again and
    // rewritten below.
    if (g.getText(PayCode, row) != QLatin1String("7")) {
        // offsets are never opened from the list
        const bool buy = m_side == 0;
        if (!rights(buy ? QStringLiteral("FrmSlip_recv_B") : QStringLiteral("FrmSlip_recv_S"),
                    buy ? QStringLiteral("출금전표") : QStringLiteral("입금전표")))
            return;
        windowRegistry().open(QStringLiteral("FrmSlip_recv_edit"),
                              {QVariant::fromValue<QObject*>(this), m_side, QString::number(code),
                               QVariant::fromValue<QObject*>(pnlBottom)});
    }
    std::optional<ReceiptListRecord> r;
    try {
        // Read once open has returned, so the row shows what the database holds at that moment.
        r = readReceiptRecord(mainDb(), m_side, code);
    } catch (const DbError&) {
        r.reset();  // counts as not found
    }
    // A record that is gone or cannot be read leaves the row and its totals as they were until the
    // next query.
    if (!r) {
        msgInfo(QStringLiteral("수정된 자료를 찾을 수 없습니다."));
        g.setFocus();
        return;
    }
    rewriteRow(row, *r);
    g.setFocus();
}

// Replaces one row and keeps the totals in step by adding differences instead of summing the list
// again. If an amount goes from 1000 to 1500, 500 is added to the group's subtotal, where there is
// one, and to the total row.
void FrmRPT_recv_cust::rewriteRow(int row, const ReceiptListRecord& r) {
    SpreadGrid& g = *spList;
    std::vector<double> old;
    // The former sums must be taken before writeMoneyRow overwrites the cells.
    for (int c : receiptSumCols()) old.push_back(g.getNumber(c, row));
    const QString regu = g.getText(Regu, row);
    const auto site = m_sites.find(r.gcode);
    MoneyRow fresh = receiptRow(r, m_order, site == m_sites.end() ? QString() : site->second);
    // Keeps the text already in the grid in place of the one receiptRow has built.
    fresh.cells[Regu] = regu;
    writeMoneyRow(g, row, fresh);
    std::vector<double> diff;
    bool changed = false;
    for (size_t i = 0; i < old.size(); ++i) {
        // Read back from the grid, so the difference is between two values in the same displayed
        // column.
        diff.push_back(g.getNumber(receiptSumCols()[i], row) - old[i]);
        changed = changed || diff.back() != 0;
    }
    if (!changed) return;
    auto carry = [&](int target) {
        for (size_t i = 0; i < diff.size(); ++i) {
            const int c = receiptSumCols()[i];
            g.setValue(c, target, g.getNumber(c, target) + diff[i]);
        }
        // Worked out anew from its parts after they have been updated: amount 10000, discount 500
        // and used points 200 give 10700.
        g.setValue(Sum, target,
                   g.getNumber(Amount, target) + g.getNumber(Dc, target) + g.getNumber(UsePoint, target));
    };
    // Column 1 holds the group key, which is the code or, in the date-first order, the date.
    const QString key = g.getText(1, row);
    const int last = g.maxRows();
    // Stops short of the last row, which is the grand total and gets its share below. With one key
    // in rows 1 to 3, a subtotal in row 4 and the total in row 6, an edit in row 2 passes row 3,
    // updates row 4 and then row 6. If row 4 already belongs to the next group, the total alone
    // changes.
    for (int r2 = row + 1; r2 < last; ++r2) {
        if (g.getText(1, r2) == key) continue;
        // the first row of another key: the group's subtotal, or the next group when it has none
        if (g.getText(RowKey, r2).toLongLong() == 0) carry(r2);
        break;
    }
    carry(last);
}

QString FrmRPT_recv_cust::printCentre() const {
    QString head = QStringLiteral("( 검색기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2();
    // The customer takes precedence: the person in charge is named when the customer box is empty.
    // The payment kind is added in either case, unless all kinds are chosen.
    if (!fbCust->text().isEmpty())
        head += QStringLiteral(", 거래처: ") + fbCust->text();
    else if (!fbUser->text().isEmpty())
        head += QStringLiteral(", 담당자: ") + fbUser->text();
    if (cboType->currentIndex() > 0) head += QStringLiteral(", 결제방법: ") + cboType->currentText();
    return head + QStringLiteral(" )");
}

void FrmRPT_recv_cust::printList() { printGrid(printCentre(), 2, 0.4, 0.3, 0.5, 0.5); }
