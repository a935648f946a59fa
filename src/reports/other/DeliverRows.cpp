/*
 * Turns the lines of the delivery query into the rows of the list. deliverRows gives dayRows a run
 * key and a row maker, detailRow for single lines and groupRow for the three kinds of sums. Cells
 * that follow the by-date rules are filled by the day helpers through kDeliverColumns, the others
 * directly by column number.
 */
#include "reports/other/DeliverRows.h"

#include "common/CodeLists.h"

using namespace deliver;

namespace {
// Fixed texts as strings of their own, made once: the cells given them share them (a literal's
// characters would be copied into each).
QString summedText() {
    static const QString summed = QString::fromUtf16(u"집계");
    return summed;
}
QString joined(const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; }

// The time text of the last line's time, made again only when the time changes.
class TimeTexts {
public:
    const QString& operator()(const QString& hhmm) {
        // A new object holds an empty m_hhmm, so without m_made a first empty time would count as
        // known and answer a text that was not made yet.
        if (!m_made || hhmm != m_hhmm) {
            m_hhmm = hhmm;
            m_text = timeText(hhmm);
            m_made = true;
        }
        return m_text;
    }

private:
    QString m_hhmm, m_text;
    bool m_made = false;
};

DeliverRow detailRow(const DeliverLine& l, const DeliverRowOptions& o, TimeTexts& times) {
    DeliverRow r;
    r.lineKind = l.gatype;
    r.printOx = l.printOx;
    auto& c = r.cell;
    c[Date] = l.dealdate;
    c[CCode] = l.ccode;
    c[CompSn] = blankIfEmpty(l.compsn);
    c[Customer] = l.compname;
    c[Recipient] = l.dename;
    c[RecipientAlias] = l.denick;
    c[Zip] = l.dezip;
    c[Address] = joined(l.deaddr1, l.deaddr2);
    c[Phone] = l.detel;
    c[Mobile] = l.dehp;
    c[Storehouse] = o.storehouses.value(l.scode);
    dayProductCells(c, kDeliverColumns, l, o);
    dayAmountCells(c, kDeliverColumns, l, o.sign);
    c[Price] = l.price;
    c[Person] = l.uname;
    dayMemoCell(c, kDeliverColumns, l.prnbigo, o);
    c[FreightPay] = freightPayKindText(l.receipttype);
    c[DeliveryKind] = deliveryKindText(l.delivertype);
    c[Message] = l.message;
    c[Time] = times(l.dealtime);
    c[RowKey] = l.code;
    // Without a person, joined would still put a lone space into the address, so these cells are
    // left empty.
    if (l.hasPerson) {
        c[PersonAddress] = joined(l.uaddr1, l.uaddr2);
        c[PersonPhone] = l.utel;
        c[PersonMobile] = l.uhp;
        c[PersonZip] = l.uzip;
    }
    return r;
}

DeliverRow groupRow(const DeliverLine& l, const DeliverRowOptions& o) {
    DeliverRow r;
    r.lineKind = l.gatype;
    auto& c = r.cell;
    c[Date] = l.dealdate;
    c[Storehouse] = summedText();
    // Lines summed by product carry no customer, so the cell shows the customer text of the
    // options or, without one, the fixed summary text.
    if (o.sumType == 2) {
        c[CCode] = blankIfEmpty(QString());
        c[Customer] = o.customerText.isEmpty() ? summedText() : o.customerText;
    } else {
        c[CCode] = l.ccode;
        c[CompSn] = blankIfEmpty(l.compsn);
        c[Customer] = l.compname;
        c[RecipientAlias] = l.compalias;
        c[Address] = joined(l.caddr1, l.caddr2);
        c[Phone] = l.ctel;
        c[Mobile] = l.chp;
        c[Person] = l.uname;
    }
    dayAmountCells(c, kDeliverColumns, l, o.sign);
    if (o.sumType == 1) {
        c[Name] = firstOfCount(l.firstName, l.count);
        return r;
    }
    dayProductCells(c, kDeliverColumns, l, o);
    // The average price with VAT: amount 1000, tax 100 and quantity 10 give 110. Returns can bring
    // the quantity to 0, where the division is skipped.
    if (l.qnt != 0) c[Price] = (l.amount + l.tax) / l.qnt;
    return r;
}
}  // namespace

std::vector<int> deliverSumCols(const DeliverRowOptions& o) { return daySumCols(kDeliverColumns, o); }

std::vector<DeliverRow> deliverRows(const std::vector<DeliverLine>& lines, const DeliverRowOptions& o) {
    if (lines.empty() || o.sumType < 0 || o.sumType > 3) return {};
    const bool detail = o.sumType == 0;
    TimeTexts times;
    // The zero character keeps day and customer apart in the key, so two different pairs cannot
    // join into the same text. Sums run by day alone.
    return dayRows<DeliverRow>(
        lines, kDeliverColumns, o, detail ? Name : Customer,
        [&](const DeliverLine& l) { return detail ? l.dealdate + QChar(0) + l.ccode : l.dealdate; },
        [&](const DeliverLine& l) { return detail ? detailRow(l, o, times) : groupRow(l, o); });
}
