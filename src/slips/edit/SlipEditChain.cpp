/*
 * Takes a cell edit of the slip grid from the first keystroke to the stored line. begin remembers
 * the old text, which refusals and the store call later depend on, so it has to run before end for
 * the same cell. end then passes the edit through the general checks, the closed month, the credit
 * limit and the column's rule, and branches on the row: the last grid row becomes a new line, any
 * other row changes a stored one. Results are written back into the grid from what the store
 * returns. A busy flag keeps a second end from running inside the first.
 */
#include "slips/edit/SlipEditChain.h"

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "services/StockAlert.h"
#include "slips/edit/SlipColumns.h"
#include "slips/edit/SlipRowIO.h"

using namespace slipcol;

namespace slipmsg {
QString closedMonth() {
    return QStringLiteral(
        "마감된 월이기 때문에 전표를 변경,등록 및 삭제할 수 없습니다.\r\n전표를 처리하실려면 마감을 "
        "풀어주세요.");
}
}  // namespace slipmsg

namespace {
// Cleared again however the chain ends.
struct BusyScope {
    // Held by reference so that the destructor resets the chain's own flag on each of the many
    // early returns of end.
    bool& flag;
    explicit BusyScope(bool& f) : flag(f) { flag = true; }
    ~BusyScope() { flag = false; }
};

const QString kNoAskHint = QStringLiteral(
    "(※환경설정(개별)창 [전표]탭안의 [전표 수정시 묻지 않고 바로 수정]에 체크하면,\r\n 이 메시지가 "
    "생략됩니다.)\r\n\r\n");
}  // namespace

// The host and the connection are kept as references and must outlive the chain; the line store
// works on the same connection.
SlipEditChain::SlipEditChain(SlipEditHost& host, Connection& db) : m_host(host), m_db(db), m_store(db) {}

void SlipEditChain::begin(int col, int row) {
    if (col == Choose) return;
    m_old = m_host.text(col, row);
    // The cell's number is a fraction but the old text is kept as a whole percentage: 0.85 becomes
    // "85".
    if (col == PriceRate) m_old = QString::number(roundHalfUp(m_host.number(col, row) * 100, 0));
    m_enterKey = false;
    // Starting on the entry row brings the window back to the fixed storehouse, so a new line is
    // not entered under one chosen earlier. A fixedHouse of 0 turns this off.
    if (row == m_host.rowCount() && m_opt.fixedHouse > 0 && m_host.storehouse() != m_opt.fixedHouse)
        m_host.chooseStorehouse(m_opt.fixedHouse);
}

void SlipEditChain::refuse(int col, int row) {
    m_host.setText(col, row, m_old);
    m_host.focusGrid();
}

// Compares as text, which orders months correctly only while closingMonth has the same
// year-then-month digits without a dash. The closing month itself counts as closed.
bool SlipEditChain::isClosed() const {
    return QString(m_host.slipMonth()).remove(QLatin1Char('-')) <= m_opt.closingMonth;
}

bool SlipEditChain::end(int col, int row, bool changed) {
    // An end that arrives while a question or picker of a running chain is open is ignored here,
    // before it can touch m_old or the picked price.
    if (col == Choose || m_busy || row < 1 || row > m_host.rowCount()) return false;
    BusyScope busy(m_busy);
    if (!checksBeforeRules(col, row, changed)) return false;
    // Read after the checks, since their questions give control to the user and the host before
    // returning.
    QString text = m_host.text(col, row);
    if (!changed) {
        // An unchanged cell goes on only when Enter was pressed on an empty cell of one of these
        // columns; the rules then run with empty text.
        const bool search =
            text.isEmpty() && m_enterKey &&
            (col == Charge || col == Site || col == Car || col == PName || col == 44 || col == 46);
        if (!search) return false;
    }
    if (isClosed()) {
        msgInfo(slipmsg::closedMonth());
        refuse(col, row);
        return false;
    }
    const bool entry = row == m_host.rowCount();
    // Only new lines are held back by the limit. The typed text stays in the cell, as refuse is
    // not called.
    if (entry && col >= 1 && col <= PName && creditLimitStops()) return false;
    // Both belong to one edit; a price picked for an earlier line would otherwise be passed to the
    // store with this one.
    m_pickedPrice.reset();
    m_moreEntries.clear();
    // The rule receives col and text by reference, so the steps below must use these variables and
    // not read the cell that was first edited.
    switch (inputRule(col, row, text)) {
        case Step::Refuse:
            refuse(col, row);
            return false;
        case Step::End:
            return false;
        case Step::Go:
            break;
    }
    const bool stored = entry ? storeNew(col, row) : storeChange(col, row, text);
    if (stored) afterStored(col, row);
    return stored;
}

// Returns false when the edit must stop. Message refusals restore the cell through refuse, while
// confirmEdit puts the old text back itself, so its callers just return.
bool SlipEditChain::checksBeforeRules(int col, int row, bool changed) {
    const int last = m_host.rowCount();
    const bool entry = row == last;
    const bool thisMonth = m_host.slipMonth() == m_opt.todayMonth;
    if (changed) {
        // Lines with product code "000000" are not asked about.
        if (col == Norm && !m_opt.specMsgSkip && m_host.text(PCode, row) != QLatin1String("000000")) {
            const QString q = QStringLiteral(
                "규격을 직접 수정할 경우 재고관리가 안 될수도 있습니다.\r\n\r\n임의발행한 상품이 아닐 경우는 "
                "상품명칸에서 "
                "검색을 하세요.\r\n\r\n그래도, 수정을 하시겠습니까?\r\n\r\n※이 메시지를 숨기고 싶을 경우 "
                "[환경설정]의 "
                "[전표]탭 부분에 있는\r\n[규격 수정시 안내 메시지 생략]의 체크를 해제하세요.");
            if (msgAsk(q, QString(), true) != MsgYes) {
                refuse(col, row);
                return false;
            }
            m_host.focusGrid();
        }
        // Asks only above the limit: with a limit of 100, 100 passes and 101 asks. A limit of 0
        // turns the question off.
        if (col == Qnt && m_opt.qtyLimit > 0 && val(m_host.text(col, row)) > m_opt.qtyLimit) {
            const QString q =
                QStringLiteral("입력한 수량이 너무 큽니다.(") +
                formatAmount(val(m_host.text(col, row)), m_opt.qtyDecimals, true, true) +
                QStringLiteral(
                    ")\r\n\r\n정말로, 수정을 하시겠습니까?\r\n\r\n※이 메시지를 숨기고 싶을 경우 "
                    "[환경설정]의 [전표]탭 부분에 있는\r\n[수량 입력시 xxxx 이상이면 알림]의 값을 "
                    "0이나 원하는 값으로 변경하세요.");
            if (msgAsk(q, QString(), false) != MsgYes) {
                refuse(col, row);
                return false;
            }
            m_host.focusGrid();
        }
        if (col == Total) {
            msgInfo(QStringLiteral("합계금액은 직접 수정할 수 없습니다."));
            refuse(col, row);
            return false;
        }
        const QString taxNo = m_host.text(TaxNo, row);
        // Holds for every user, unlike the next check, which lets user "00" through.
        if (!taxNo.isEmpty()) {
            msgInfo(QStringLiteral("계산서가 발행된 전표는 수정할 수 없습니다.\r\n\r\n먼저 계산서 "
                                   "발행화면에서 발행내역자료 중 "
                                   "해당 자료를 찾아 삭제하세요."),
                    QStringLiteral("계산서번호:") + taxNo);
            refuse(col, row);
            return false;
        }
        if (!entry && !m_host.text(DealNo, row).trimmed().isEmpty() && m_opt.allowEditSale == 1 &&
            m_opt.userCode != QLatin1String("00")) {
            msgInfo(QStringLiteral("환경설정에 의해 명세표 발행된 자료는 관리자만 수정할 수 있습니다."));
            refuse(col, row);
            return false;
        }
        const bool lastStored = row == last - 1;
        // With 10 rows, row 10 is the entry row and row 9 the last stored line. Rows 1 to 8 are
        // asked about, and so is row 9, except for a quantity that was 1 or less. Together with
        // the conditions below, this lets the user complete the line just entered without a
        // question: an old quantity of 0 is never asked about, nor are the frame sizes of row 9.
        const bool applies = thisMonth && (row < last - 1 || (lastStored && (col != Qnt || val(m_old) > 1)));
        if (applies && m_opt.noLock == 0 && (val(m_old) != 0 || col != Qnt) &&
            !(lastStored && (col == FrameWidth || col == FrameHeight)) &&
            !m_host.confirmEdit(m_old, col, row,
                                QStringLiteral("정말 수정하시겠습니까?\r\n\r\n") + kNoAskHint))
            return false;
    }
    if (changed || m_enterKey) {
        // Runs for the entry row too, and for an unchanged cell left with Enter. It cannot follow
        // the question above in the same edit, as that one needs the slip to be in the current
        // month.
        if (m_opt.noLock == 0 && !thisMonth) {
            if (!m_host.confirmEdit(
                    m_old, col, row,
                    QStringLiteral("이번달 자료가 아닙니다. 그래도, 수정하시겠습니까?\r\n\r\n") + kNoAskHint))
                return false;
        } else if (m_opt.noLock != 0 && entry && col == PName && m_opt.monthCheck && !thisMonth) {
            if (msgAsk(QStringLiteral("이번달 자료가 아닙니다. 그래도, 등록하시겠습니까?"), QString(),
                       false) != MsgYes)
                return false;
        }
    }
    return true;
}

bool SlipEditChain::creditLimitStops() {
    const SlipContext ctx = m_host.saveContext();
    if (ctx.customerCode.isEmpty()) return false;
    // The customer's stored running balance, so that hiding the totals never lifts the limit.
    Recordset rs = m_db.query(QStringLiteral("SELECT limitbaln, salestop, ") +
                                  QLatin1String(m_opt.side == 0 ? "curn_baln_buy" : "curn_baln_sale") +
                                  QStringLiteral(" FROM customer WHERE code = ?"),
                              {ctx.customerCode});
    if (rs.rowCount() == 0) return false;
    const double limit = rs.toDouble(0, 0), balance = rs.toDouble(0, 2);
    // No limit applies when it is 0 or less or when salestop is "2". A balance equal to the limit
    // still passes, and the line being typed is not counted in it.
    if (limit <= 0 || rs.text(0, 1).trimmed() == QLatin1String("2") || balance <= limit) return false;
    const QString head = QStringLiteral("『") + ctx.customerText + QStringLiteral("』의『한도(") +
                         formatAmount(limit, 0) + QStringLiteral(")』가 초과");
    // User "00" is told about the excess but may go on when allowTStop is 1.
    if (m_opt.userCode == QLatin1String("00") && m_opt.allowTStop == 1) {
        msgInfo(head + QStringLiteral("되었지만\r\n환경설정에 의해 관리자는 처리가능합니다."));
        m_host.focusGrid();
        return false;
    }
    msgInfo(head + QStringLiteral("되어 더 이상 자료를 입력할 수 없습니다."));
    m_host.focusGrid();
    return true;
}

bool SlipEditChain::storeNew(int col, int row) {
    if (col > PName) {
        msgInfo(QStringLiteral("상품명을 먼저 입력하세요."));
        m_host.moveTo(PName, row);
        m_host.focusGrid();
        return false;
    }
    // Cells before the product name may be filled first; nothing is stored until the row has a
    // product code.
    if (m_host.text(PCode, row).isEmpty()) return false;
    bool stored = false;
    // One pass per product: after each stored line fillNextEntry may fill the new entry row with a
    // further one. If a later save fails, the lines already stored remain and the result is still
    // true.
    for (;;) {
        bool shortage = false;
        SlipContext ctx = m_host.saveContext();
        if (m_opt.stockShortageCheck && m_opt.side == 1) {
            // A blank quantity is checked against the stock as 1.
            const double qty = m_host.text(Qnt, row).trimmed().isEmpty() ? 1 : m_host.number(Qnt, row);
            shortage = alertStock(m_host.text(PCode, row), m_opt.office, ctx.storehouse, qty);
        }
        // A shortage does not stop the save; the line is stored with its quantities set to 0 and
        // the context marked.
        if (shortage)
            for (int c : {int(Qnt), int(Box), int(Piece)}) m_host.setNumber(c, row, 0);
        ctx.shortage = shortage;
        ctx.pickedPrice = m_pickedPrice;
        const SlipSaveResult res = m_store.saveNew(ctx, readSlipRow(m_host, row));
        if (!res) {
            m_host.focusGrid();
            break;
        }
        showSlipRow(m_host, row, res.row);
        splitBoxPieces(m_host, row, false, m_opt);
        // The new entry row must exist before fillNextEntry is given row + 1.
        m_host.appendEntryRow();
        m_host.lineSaved(row);
        stored = true;
        if (!fillNextEntry(row + 1)) break;
        ++row;
        m_pickedPrice.reset();
    }
    return stored;
}

bool SlipEditChain::storeChange(int col, int row, const QString& typed) {
    QString text = typed;
    switch (storedRule(col, row, text)) {
        case Step::Refuse:
            refuse(col, row);
            return false;
        case Step::End:
            return false;
        case Step::Go:
            break;
    }
    const std::optional<SlipField> field = slipFieldOfColumn(col);
    if (!field) {
        refuse(col, row);
        return false;
    }
    SlipContext ctx = m_host.saveContext();
    // The last grid row is the entry row, so the last stored line is the one before it.
    ctx.lastStoredRow = row == m_host.rowCount() - 1;
    ctx.pickedPrice = m_pickedPrice;
    const SlipSaveResult res = m_store.saveChange(ctx, readSlipRow(m_host, row), *field, m_old, text);
    // Looked at before success is tested, because the store can hand back a line even when the
    // save failed; the row then shows what is really stored. Without such a line the old text
    // returns.
    if (res.stored) {
        showSlipRow(m_host, row, res.row);
        // the boxes and pieces as stored, not split again from the quantity
        if (m_opt.useBoxes) {
            m_host.setNumber(Box, row, res.stored->boxqnt);
            m_host.setNumber(Piece, row, res.stored->piceqnt);
        }
    } else {
        m_host.setText(col, row, m_old);
    }
    if (!res) {
        m_host.focusGrid();
        return false;
    }
    m_host.lineSaved(row);
    return true;
}

void SlipEditChain::afterStored(int col, int row) {
    if (col != PName && col != Qnt) return;
    m_host.showLineStock(row);
    // From here on only a negative sales quantity counts, such as -3, which moves the line to the
    // disposal storehouse when that option is on.
    if (col != Qnt || m_opt.side != 1 || !m_opt.disposalAuto || m_host.number(Qnt, row) >= 0) return;
    const int previous = m_host.storehouse();
    if (m_opt.disposalHouse == previous) return;
    if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM storehouse WHERE code = ?"), {m_opt.disposalHouse})
            .toInt() == 0)
        return;
    m_host.chooseStorehouse(m_opt.disposalHouse);
    // Choosing the storehouse is meant to move the line as well. If the row's SCode does not show
    // the new storehouse, the move did not happen and the window goes back to the previous one.
    if (int(m_host.number(SCode, row)) != m_opt.disposalHouse) m_host.chooseStorehouse(previous);
    m_host.focusGrid();
}

bool SlipEditChain::deleteRow(int row) {
    // The store finds the line by its SaleNo, not by its place in the grid. The grid row and the
    // totals are left as they are here.
    const SlipSaveResult res = m_store.remove(m_host.saveContext(), m_host.text(SaleNo, row).trimmed());
    m_host.focusGrid();
    return res.ok;
}

bool SlipEditChain::restorePrice(int row) {
    SlipContext ctx = m_host.saveContext();
    ctx.lastStoredRow = row == m_host.rowCount() - 1;
    const QString price = m_host.text(Price, row);
    // The same price is passed as old and new text, so the line goes through the store's price
    // change without the price itself being altered.
    const SlipSaveResult res =
        m_store.saveChange(ctx, readSlipRow(m_host, row), SlipField::Price, price, price);
    if (res.stored) showSlipRow(m_host, row, res.row);
    return res.ok;
}
