/*
 * Turns the list rows into printed pages: run() walks them in list order, and a change of dealNo
 * closes one statement and opens the next. openStatement() reads ahead for the statement's sums,
 * dates and page count, detail() fills s.line from one or more rows, and footer() moves the page
 * sums into the carried totals. The band set draws from the same StatementPrintState, so each
 * value must be in place before the band call. Statements share a sheet while slots are free;
 * otherwise the document ends with the statement.
 */
#include "print/statements/StatementLoop.h"

#include <cmath>
#include <functional>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/statements/StatementBalances.h"
#include "print/statements/StatementBands.h"
#include "print/statements/StatementKinds.h"
#include "print/statements/StatementLayouts.h"

namespace {

// Ticked lines and balance-only rows print; subtotal and total rows never.
bool printable(const StatementRow& r) {
    return r.ticked && (r.kind == StatementRow::Kind::Line || r.kind == StatementRow::Kind::Balance);
}

// These prefixes stand where a statement number would, so openStatement() must not search receipts
// by such a text.
bool balanceOnly(const QString& n) {
    return n.startsWith(QStringLiteral("미수-")) || n.startsWith(QStringLiteral("입금-"));
}

// A list cell as the statement sums read it: the parenthesised cells (a kind-1 quantity, the
// amounts of kind 2) count 0.
double sumCell(const StatementRow& r, stmt::Col c) {
    const int kind = r.lineKind.value_or(0);
    if (kind == 1 && c == stmt::Col::Qty) return 0;
    if (kind == 2 && (c == stmt::Col::Amount || c == stmt::Col::Tax || c == stmt::Col::Total)) return 0;
    const QVariant v = r.cell(c);
    return v.isValid() && v.canConvert<double>() ? v.toDouble() : 0;
}
double value(const std::optional<double>& v) { return v.value_or(0); }

// The first row keyed by lower-case column name, so look-ups such as "prnmisu" don't depend on the
// case the database reports. No row gives an empty map, which openStatement() takes as recipient
// not found.
QVariantMap rowMap(const Recordset& rs) {
    QVariantMap m;
    if (rs.rowCount() == 0) return m;
    for (int c = 0; c < rs.columnCount(); ++c) m.insert(rs.columns().at(c).toLower(), rs.value(0, c));
    return m;
}

class Loop {
public:
    Loop(Connection& db, StatementPrintState& s, StatementBandSet& b, const std::vector<StatementRow>& rows)
        : m_db(db), s(s), m_bands(b), m_rows(rows) {}
    StatementLoopResult run(PrnOutput* target);

private:
    void openStatement(size_t i);
    // final: the walk's end, which always ends the document
    void closeStatement(size_t last, bool final = false);
    void header(const StatementRow& r);
    size_t detail(size_t i);
    void footer(const StatementRow& r);
    void footerSums();
    void pageBreak(const StatementRow& r);
    void nextSlot();
    void resetPageTotals();
    bool sameProduct(size_t from, size_t to) const;
    void endDocument();

    Connection& m_db;
    StatementPrintState& s;
    StatementBandSet& m_bands;
    const std::vector<StatementRow>& m_rows;
    StatementLoopResult m_result;
    int m_copies = 1;
    // Ends the outer pass loop; set after the preview's first pass.
    bool m_stop = false;
    // on the printer every statement after an ended document is a job of its own
    std::function<void(size_t)> m_init;  // for the statement from the row
    // The detail lines of the statement from row i.
    int statementLines(size_t i) const;
    bool m_newJobs = false;
    // A document has ended and no new job has begun; openStatement() reads it to start the next
    // job and clears it.
    bool m_ended = false;
};

StatementLoopResult Loop::run(PrnOutput* target) {
    const StatementKindInfo kind = statementKind(s.layout);
    s.linesPerPage = s.set.useNoticeBoard != 0 ? kind.linesWithNotice : kind.lines;
    s.slotMax = kind.slotMax;
    s.toPrinter = target == nullptr || target->isPrinter();
    int passes = 1;
    // Layouts 9 and 13 make the second copy by walking the whole list twice; the others hand a
    // copy count of 2 to prnInit().
    if (s.set.twoCopies) (s.layout == 9 || s.layout == 13 ? passes : m_copies) = 2;
    // Kinds measured in centimetres get the margin setting times 2.54, so 0.5 becomes 1.27.
    // Without a printer both margins are 0.
    const double marginL = s.toPrinter ? (kind.centimetres ? s.set.marginLeft * 2.54 : s.set.marginLeft) : 0;
    const double marginT = s.toPrinter ? (kind.centimetres ? s.set.marginTop * 2.54 : s.set.marginTop) : 0;
    const bool twoRows = statementSettingOn(stmtset::twoLines);
    // Job setup kept as a callable because it runs again for each new printer job, with the page
    // size worked out from that statement's own line count.
    m_init = [=, this](size_t from) {
        const int rows = receiptRows(s.layout, statementLines(from), twoRows);
        if (target == nullptr) {
            prnSetJobPage(statementPageSize(s.layout, marginL, marginT, rows));
            if (const auto paper = statementBlankPaperOf(s.layout))
                prnSetJobPreprinted(paper->preprinted, paper->blank);
        }
        prnInit(target, s.set.printerName, marginL, marginT, m_copies, kind.centimetres ? 7 : 5);
    };
    m_newJobs = target == nullptr;
    s.db = &m_db;
    s.pageBreak = [this](const StatementRow& r) { pageBreak(r); };
    size_t first = 0;
    while (first < m_rows.size() && !printable(m_rows[first])) ++first;
    // With no printable row, first equals the row count; statementLines() then returns 0 without
    // touching a row.
    m_init(first);
    s.pageLine = s.lineNo = s.slot = 0;
    s.offsetX = s.offsetY = 0;
    s.prevDate.clear();
    // Each pass of layout 1 carries two captions, so more than two stored copies need more passes:
    // 3 or 4 give 2 passes, 5 gives 3. Pass 1 takes captions 1 and 2, pass 2 takes 3 and 4.
    if (s.layout == 1 && statementcopies::storedCount() > 2)
        passes = (statementcopies::storedCount() + 1) / 2;
    PrnJob& job = prnJob();
    if (s.layout == 1 && s.sample)
        job.statementTitle = s.transfer ? QStringLiteral("이  동  전  표") : QStringLiteral("출  고  전  표");
    else
        job.statementTitle = s.purchase ? QStringLiteral(" 환출(반출)증 ") : QString();
    for (int k = 1; k <= passes && !m_stop; ++k) {
        if (s.layout == 1) {
            job.supplierCopyCaption = statementcopies::caption(2 * k - 1);
            job.recipientCopyCaption = statementcopies::caption(2 * k);
        }
        bool open = false;
        size_t last = 0;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const StatementRow& r = m_rows[i];
            if (!printable(r)) continue;
            // The open test matters at the start of a later pass: s.dealNo still holds the last
            // number of the pass before, and a list with a single statement would otherwise never
            // be reopened.
            if (!open || r.dealNo != s.dealNo) {
                if (open) {
                    closeStatement(last);
                    // Cleared before the preview leaves the loop, so the statement is not closed a
                    // second time after it.
                    open = false;
                    if (!s.toPrinter) break;  // the preview holds the first statement only
                }
                openStatement(i);
                open = true;
            }
            // The break waits for a further row, so a statement that exactly fills its page gets
            // no empty page after it. With 10 lines a page, the 11th line causes the break.
            if (s.pageLine == s.linesPerPage) {
                pageBreak(r);
                if (!s.toPrinter) break;
            } else if (s.pageLine == 0) {
                // Zero means that the statement has just been opened or that a footer has closed
                // the page. pageBreak() draws its own header, so this branch is not needed after
                // it.
                header(r);
            }
            ++s.pageLine;
            ++s.lineNo;
            // detail() returns the last row it used up, so rows merged into one printed line are
            // not visited again.
            i = detail(i);
            last = i;
        }
        if (open) closeStatement(last, true);
        if (!s.toPrinter) m_stop = true;
    }
    prnEnd();
    // The callback holds a pointer to this Loop, which is gone once printStatements() returns,
    // while s belongs to the caller.
    s.pageBreak = nullptr;
    return m_result;
}

void Loop::openStatement(size_t i) {
    const StatementRow& first = m_rows[i];
    // Only a statement that follows an ended document starts a new job; one that goes into a free
    // slot stays in the running document.
    if (m_ended && m_newJobs) {
        prnEnd();
        m_init(i);
    }
    m_ended = false;
    // Counted once per pass, so 3 statements walked in 2 passes give 6.
    ++m_result.statements;
    s.billPriceEdit = false;
    s.printBalance = s.set.printBalance;
    // A transfer uses the recipient already in s.customer; the other lists read it here for each
    // statement. When it is missing the user is told and the statement still prints, with an empty
    // recipient.
    if (s.transfer) {
        if (s.customer.isEmpty())
            msgInfo(QStringLiteral("공급받는 창고(入창고) 정보를 구할수 없습니다.\r\n") + first.customerText);
    } else {
        s.customer = rowMap(m_db.query(
            QStringLiteral(
                "SELECT code, telno1, fax, hpno, compsn, compname, ceoname, addr1, addr2, status, item,"
                " prnmisu, billpriceedit FROM customer WHERE code = ?"),
            {first.ccode}));
        if (s.customer.isEmpty()) {
            msgInfo(QStringLiteral("공급받는자 정보를 구할수 없습니다.\r\n") + first.customerText);
        } else {
            const int misu = s.customer.value(QStringLiteral("prnmisu")).toInt();
            // The customer's own choice comes first: 1 prints the balance, 2 leaves it out, and
            // other values follow the run's setting.
            s.printBalance = misu == 1 ? 1 : misu == 2 ? 0 : s.set.printBalance;
            if (s.purchase || s.sample) s.printBalance = 0;  // whatever the customer asks
            s.billPriceEdit = s.customer.value(QStringLiteral("billpriceedit")).toInt() != 0;
        }
    }
    s.dealNo = first.dealNo;
    s.sumQty = s.sumWeight = s.sumBox = s.sumPiece = s.sumAmount = s.sumTax = s.sumDc = 0;
    s.sumTotal = s.sumTaxed = s.sumFree = s.sumRecv = 0;
    s.dateFrom = s.dateTo = first.dealDate;
    int count = 0;
    QString prevName;
    bool any = false;
    // Reads ahead to the end of the statement before anything is drawn, because page headers and
    // early footers may need figures of the whole statement. Rows that don't print are passed over
    // and don't end the statement.
    for (size_t k = i; k < m_rows.size(); ++k) {
        const StatementRow& r = m_rows[k];
        if (!printable(r)) continue;
        if (r.dealNo != s.dealNo) break;
        // Neighbouring rows with the same product name count as one line when products are merged:
        // A, A, B gives 2, and 3 without merging. The page count below rests on this.
        if (!(s.set.sameProduct && any && r.productName == prevName)) ++count;
        prevName = r.productName;
        any = true;
        // Comparing the texts works as comparing dates because year, month and day stand in that
        // order with fixed widths. dateFrom stays the date of the first row.
        if (r.dealDate > s.dateTo) s.dateTo = r.dealDate;
        double amount = sumCell(r, stmt::Col::Amount), tax = sumCell(r, stmt::Col::Tax);
        const double dc = sumCell(r, stmt::Col::Dc), total = sumCell(r, stmt::Col::Total);
        // Must come before the sums, since it may change amount and tax, and the tax then decides
        // whether the total counts as taxed or free.
        adjustLineVat(s.set, amount, tax, dc, total);
        s.sumQty += sumCell(r, stmt::Col::Qty);
        s.sumWeight += sumCell(r, stmt::Col::Weight);
        s.sumBox += sumCell(r, stmt::Col::Boxes);
        s.sumPiece += sumCell(r, stmt::Col::Pieces);
        // Layouts 28 and 31 keep rows with a negative quantity out of the amount, tax and discount
        // sums; their quantities and their taxed or free totals still count.
        if (!((s.layout == 28 || s.layout == 31) && value(r.qnt) < 0)) {
            s.sumAmount += amount;
            s.sumTax += tax;
            s.sumDc += dc;
        }
        (tax != 0 ? s.sumTaxed : s.sumFree) += total;
    }
    // Rounds up: at 10 lines a page, 10 lines give 1 page and 11 give 2. The first row always
    // counts, so count is at least 1.
    s.pageCount = (count - 1) / s.linesPerPage + 1;
    // Only discount method 1 takes the discount off: amount 1000, tax 100 and discount 50 give
    // 1050, and 1100 under any other method.
    s.sumTotal = s.sumAmount + s.sumTax - (s.sumDc != 0 && s.set.dcMethod == 1 ? s.sumDc : 0);
    const QString number = balanceOnly(s.dealNo) ? QString() : s.dealNo;
    const QString ccode = s.customer.value(QStringLiteral("code")).toString();
    QString sql = QStringLiteral("SELECT SUM(amount) FROM %1 WHERE ").arg(s.moneyTable);
    QVariantList p;
    // The number finds the receipts only when the statement covers one day, because
    // StatementNumbering::issue() stamps just the receipts of the first line's date. A statement
    // over several days, or one without a real number, goes by its dates.
    if (s.dateFrom == s.dateTo && !number.isEmpty()) {
        sql += QStringLiteral("deallistno = ?");
        p << number;
    } else {
        sql += QStringLiteral("dealdate >= ? AND dealdate <= ?");
        p << s.dateFrom << s.dateTo;
    }
    if (!ccode.isEmpty()) {
        sql += QStringLiteral(" AND ccode = ?");
        p << ccode;
    }
    if (!s.transfer) s.sumRecv = m_db.scalar(sql, p).toDouble();
    // the printer's page counts a document's sheets: a statement in a later slot shares its sheet
    if (s.slot == 0) s.docPage = 1;
}

// The closing band comes first because it may still break the page through s.pageBreak. The footer
// follows while the slot and its offsets still describe this statement's place, and the carried
// totals are cleared only after the footer has used them.
void Loop::closeStatement(size_t last, bool final) {
    m_bands.statementEnd(s, m_rows[last]);
    footer(m_rows[last]);
    if (!final && s.slot < s.slotMax) {
        nextSlot();
    } else {
        endDocument();
        s.slot = 0;
        s.offsetX = s.offsetY = 0;
    }
    resetPageTotals();
}

// Balance rows end up as 0 here, since only Line rows are counted. Merged products are still
// counted row by row.
int Loop::statementLines(size_t i) const {
    int n = 0;
    for (size_t k = i; k < m_rows.size(); ++k) {
        const StatementRow& r = m_rows[k];
        if (!printable(r)) continue;
        if (r.dealNo != m_rows[i].dealNo) break;
        n += r.kind == StatementRow::Kind::Line;
    }
    return n;
}

// Does nothing for the preview, so documents are neither counted nor marked as ended there.
void Loop::endDocument() {
    if (!s.toPrinter) return;
    prnEndDoc();
    m_ended = true;
    ++m_result.documents;
}

// Fills the sheet in two columns, left to right. Slot 0 leads to slot 1 at x 60, y 0; slot 1 to
// slot 2 at x 0, y 35; slot 2 to slot 3 at x 60, y 35. The halving is an integer division, which
// keeps both slots of a row at the same height.
void Loop::nextSlot() {
    const int from = s.slot;
    s.offsetX = from % 2 == 0 ? 60 : 0;
    s.offsetY = double((from + 1) / 2) * 35;
    s.slot = from + 1;
}

// Runs between statements, not between pages, so line numbers and carried totals go on over a page
// break. The page sums are cleared in footer().
void Loop::resetPageTotals() {
    s.runAmount = s.runTax = s.runDc = s.runTotal = 0;
    s.lineNo = 0;
    s.prevDate.clear();
}

// Runs for each page. The look-ups use the slip line that opens the page, so the site and the
// names can differ from page to page of one statement.
void Loop::header(const StatementRow& r) {
    StatementHeaderTexts t;
    // Without a fixed issue date the statement's latest date is printed, which openStatement() has
    // already found.
    t.prnDate = !s.set.issueDate.isEmpty() ? s.set.issueDate : s.dateTo;
    if (s.set.printSerial == 1) {
        const QString six = s.dealNo.right(6);
        // Shows the serial and the user code without the date: "240115001207" becomes "0012-07".
        t.serial = QStringLiteral("  ") + six.left(4) + QLatin1Char('-') + six.mid(4);
    }
    if (s.set.phones == 1) {
        t.recvTel = QStringLiteral("[수신T:") + s.customer.value(QStringLiteral("telno1")).toString();
        const QString hp = s.customer.value(QStringLiteral("hpno")).toString().trimmed();
        if ((s.layout == 15 || s.layout == 16) && !hp.isEmpty()) t.recvTel += QLatin1Char(',') + hp;
        t.recvTel +=
            QStringLiteral(" F:") + s.customer.value(QStringLiteral("fax")).toString() + QLatin1Char(']');
        t.sendTel = QStringLiteral("[송신T:") + s.supplier.value(QStringLiteral("telno1")).toString() +
                    QStringLiteral(" F:") + s.supplier.value(QStringLiteral("fax")).toString() +
                    QLatin1Char(']');
    }
    // look-ups of the slip line on its own side; transfers have none
    s.siteText.clear();
    const bool lookups = !s.transfer && !r.isBalance();
    if (lookups && s.opt.constructionSites && !s.sample) {
        const Recordset rs = m_db.query(
            QStringLiteral(
                "SELECT c.code, c.constname FROM %1 AS s, constrt AS c WHERE s.gcode = c.code AND s.code = ?")
                .arg(s.table),
            {r.slipCode});
        if (rs.rowCount() > 0)
            s.siteText =
                (s.set.siteCode ? QStringLiteral("[") + rs.text(0, 0) + QStringLiteral("] ") : QString()) +
                rs.text(0, 1);
    }
    static const int chargeKinds[] = {0, 1, 10, 15, 16, 22, 23, 26, 30};
    if (std::find(std::begin(chargeKinds), std::end(chargeKinds), s.layout) != std::end(chargeKinds)) {
        // Cleared before the look-up so that a page whose line finds no name doesn't show the name
        // of the page before.
        s.chargeName.clear();
        if (lookups)
            s.chargeName =
                m_db.scalar(QStringLiteral("SELECT u.name FROM %1 AS s, local_user AS u WHERE s.charge = "
                                           "u.code AND s.code = ?")
                                .arg(s.table),
                            {r.slipCode})
                    .toString();
    } else if (s.layout == 18 || s.layout == 28 || s.layout == 31) {
        s.custGroup.clear();
        s.chargeName.clear();
        if (lookups) {
            // Here the person comes from the customer, not from the slip as in the branch above.
            // The joins need both the group and the person; if one is missing, no row comes back
            // and both names stay empty.
            const Recordset rs = m_db.query(
                QStringLiteral(
                    "SELECT g.name, u.name FROM %1 AS s, customer AS c, custgroup AS g, local_user AS u"
                    " WHERE s.ccode = c.code AND c.gcode = g.code AND c.charge = u.code AND s.code = ?")
                    .arg(s.table),
                {r.slipCode});
            if (rs.rowCount() > 0) {
                s.custGroup = rs.text(0, 0);
                s.chargeName = rs.text(0, 1);
            }
        }
    }
    m_bands.pageHeader(s, t);
}

// Only the number and the product name must match. Spec and price may differ, so a merged line
// lists the specs and keeps the first row's price.
bool Loop::sameProduct(size_t from, size_t to) const {
    const StatementRow& a = m_rows[from];
    const StatementRow& b = m_rows[to];
    return b.ticked && b.kind == StatementRow::Kind::Line && b.dealNo == a.dealNo &&
           b.productName == a.productName;
}

size_t Loop::detail(size_t i) {
    const StatementRow& r = m_rows[i];
    // A balance row draws no line, so the counts that run() has just taken for it are given back.
    // Its figures appear through the footer, which receives the row.
    if (r.isBalance()) {
        --s.pageLine;
        --s.lineNo;
        return i;
    }
    StatementLineRecord& L = s.line;
    // Emptied for each line because several fields below are filled only under a condition and
    // would otherwise keep the last line's text.
    L = StatementLineRecord();
    L.lineKind = r.lineKind.value_or(0);
    if (s.set.lineNo == 1) L.lineNoText = QStringLiteral("%1 ").arg(s.lineNo, 2, 10, QLatin1Char('0'));
    const bool omitted = s.set.noLineDates;
    const bool manyDays = s.dateFrom != s.dateTo;
    // Dates are shown when they tell the reader something: the statement covers several days, or
    // the line's date differs from the fixed issue date. Custom layout 2 shows them regardless.
    if (!omitted && (manyDays || (!s.set.issueDate.isEmpty() && s.set.issueDate != r.dealDate) ||
                     s.opt.customLayoutNo == 2)) {
        const QString md = r.dealDate.mid(5);
        QString text = QStringLiteral("     ");
        // A day is written on its first line only; later lines get five blanks, as wide as
        // "01-15". footer() clears prevDate, so each new page shows the day again.
        if (md != s.prevDate) {
            s.prevDate = md;
            text = md;
        }
        L.dateText = text + QLatin1Char(' ');
    }
    if (s.set.codeKind > 0) {
        // With selling prices in use, each row picks its own code; otherwise the run's setting
        // picks one for all rows. A kind outside 1 to 3 leaves a single blank.
        const int kind = s.opt.useSellingPrice ? r.whatCode.value_or(0) : s.set.codeKind;
        const QString code = kind == 1 ? r.barcode : kind == 2 ? r.code2 : kind == 3 ? r.pcode : QString();
        L.codeText = kind >= 1 && kind <= 3 ? code + QLatin1Char(' ') : QStringLiteral(" ");
    }
    L.remark = s.set.remarkKind == 1 ? r.prodRemark : s.set.remarkKind == 2 ? r.loadPlace : r.remark;
    L.loadPlace = r.loadPlace;
    L.name = r.productName;
    L.box = value(r.boxes);
    L.piece = value(r.pieces);
    L.unit = r.unit;
    L.spec = r.spec.left(s.set.specLimit);
    L.qty = value(r.qnt);
    L.weight = value(r.weight);
    L.price = value(r.price);
    L.amount = value(r.amount);
    L.tax = value(r.tax);
    L.total = value(r.total);
    L.dc = value(r.dc);
    if (L.lineKind != 2 && s.opt.useSellingPrice && value(r.saleRate) != 0)
        L.sellPrice = statementSellPrice(L.price, value(r.saleRate));
    size_t at = i;
    // Adds the following rows of the same product to this line. Unticked rows in between are
    // skipped and don't stop the merge.
    if (s.set.sameProduct) {
        size_t k = i + 1;
        while (k + 1 < m_rows.size()) {
            const StatementRow& n = m_rows[k];
            if (!n.ticked) {
                ++k;
                continue;
            }
            if (!sameProduct(i, k)) break;
            L.spec += QStringLiteral(", ") + n.spec;
            L.qty += value(n.qnt);
            L.weight += value(n.weight);
            L.amount += value(n.amount);
            L.tax += value(n.tax);
            L.dc += value(n.dc);
            L.total += value(n.total);
            at = k;
            ++k;
        }
        // Moves the end to just before the row that stopped the scan, so skipped unticked rows
        // behind the last merged one are passed over too. Without a merge it stays at i.
        if (at != i) at = k - 1;
    }
    // The quantity text and the VAT adjustment need the merged sums, and the page sums below need
    // the adjusted amounts; the order matters.
    L.qtyText = statementQtyText(s, L.qty, L.weight, L.box, L.piece);
    adjustLineVat(s.set, L.amount, L.tax, L.dc, L.total);
    s.pageAmount += L.amount;
    s.pageTax += L.tax;
    s.pageDc += L.dc;
    m_bands.detailLine(s, r);
    return at;
}

void Loop::footer(const StatementRow& r) {
    // Called while s.pageLine still holds the number of lines on the page; it is cleared right
    // after.
    m_bands.pageClosing(s);
    s.pageLine = 0;
    s.prevDate.clear();
    s.runAmount += s.pageAmount;
    s.runTax += s.pageTax;
    s.runDc += s.pageDc;
    s.runTotal += s.pageAmount + s.pageTax - s.pageDc;
    // The preview, layout 14 and a totalPage above 1 have a footer on every page. Setting 0 prints
    // it on the first page only, otherwise only on the last: with setting 1, a statement of 3
    // pages has it on page 3.
    const bool runs = !s.toPrinter || s.set.totalPage > 1 || s.layout == 14 ||
                      (s.set.totalPage == 0 ? s.docPage == 1 : s.docPage == s.pageCount);
    if (runs) {
        // Layout 14 gives the pages before the last a subtotal and keeps the balances for the last
        // one.
        if (s.layout == 14 && s.docPage < s.pageCount) {
            m_bands.pageSubtotals(s);
        } else {
            const BalanceInputs in = statementBalanceInputs(s);
            const StatementBalances b = s.transfer ? StatementBalances{} : calcStatementBalances(m_db, in, r);
            footerSums();
            m_bands.pageFooter(s, b.current, b.previous);
        }
    }
    // Cleared only now, since the bands above may draw the page sums, and cleared even when no
    // footer was printed, so the next page starts from 0.
    s.pageAmount = s.pageTax = s.pageDc = 0;
}

// All four values are zeroed first, so a transfer or an unknown customer prints no figures of an
// earlier statement. The point sums cover the statement's dates, while pointBalance is the
// customer's current figure.
void Loop::footerSums() {
    s.savedPoints = s.usedPoints = s.pointBalance = s.periodDc = 0;
    const QString ccode = s.customer.value(QStringLiteral("code")).toString();
    if (s.transfer || ccode.isEmpty()) return;
    const QVariantList p{ccode, s.dateFrom, s.dateTo};
    const QString where =
        QStringLiteral(" FROM %1 WHERE ccode = ? AND dealdate BETWEEN ? AND ?").arg(s.moneyTable);
    if (s.opt.usePoints) {
        const Recordset rs = m_db.query(QStringLiteral("SELECT SUM(savepoint), SUM(usepoint)") + where, p);
        if (rs.rowCount() > 0) {
            s.savedPoints = rs.value(0, 0).toDouble();
            s.usedPoints = rs.value(0, 1).toDouble();
        }
        s.pointBalance =
            m_db.scalar(QStringLiteral("SELECT curnpoint FROM customer WHERE code = ?"), {ccode}).toDouble();
    }
    if (s.layout == 18) s.periodDc = m_db.scalar(QStringLiteral("SELECT SUM(dc)") + where, p).toDouble();
}

// Also reached by the bands through s.pageBreak. The footer must come before the move, while slot
// and offsets belong to the old page, and the header after it. docPage grows only with a new
// sheet, not with a new slot.
void Loop::pageBreak(const StatementRow& r) {
    footer(r);
    if (s.slot < s.slotMax) {
        nextSlot();
    } else {
        prnNewPage();
        ++s.docPage;
        s.slot = 0;
        s.offsetX = s.offsetY = 0;
    }
    header(r);
}

}  // namespace

// The caller fills the layout, settings, tables and supplier in s beforehand, and for transfers
// the customer too. s.db still points to db after the return.
StatementLoopResult printStatements(Connection& db, StatementPrintState& s, StatementBandSet& bands,
                                    const std::vector<StatementRow>& rows, PrnOutput* target) {
    return Loop(db, s, bands, rows).run(target);
}
