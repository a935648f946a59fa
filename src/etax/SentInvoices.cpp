/*
 * Turns a filter into the remote query for an office's sent invoices, reads the rows into records
 * and maps stored codes to Korean names. readSentInvoices runs the text built by
 * sentInvoiceStatement on the service database and folds the three item columns of a row into one
 * string with sentInvoiceItems. clearSentMark works on the other connection, the local database,
 * and belongs after the remote record has been deleted.
 */
#include "etax/SentInvoices.h"

#include "common/NumberFormat.h"
#include "common/Val.h"
#include "db/Connection.h"
#include "etax/ETaxDB.h"

// The column order is a contract with the positional enum in readSentInvoices: year is 0, item_1
// is 6, irecved is 20. A column added or moved here has to move there too.
QString sentInvoiceStatement(const SentInvoiceFilter& f) {
    QString sql =
        QStringLiteral("SELECT year, month, day, serialNum, companyNum, companyName") +
        QStringLiteral(", item_1, standard_1, cnt_1, item_2, standard_2, cnt_2, item_3, standard_3, cnt_3") +
        QStringLiteral(", offerPrice, billPrice, totalPrice, admission, idx, irecved") +
        QStringLiteral(" FROM bill_publish") +
        QStringLiteral(" WHERE CONCAT_WS('-',`year`,`month`,`day`) BETWEEN ") + ETaxDB::quoted(f.fromDate) +
        QStringLiteral(" AND ") + ETaxDB::quoted(f.toDate);
    // An admission of 0 adds no condition, so invoices in every state are listed.
    if (f.admission > 0) sql += QStringLiteral(" AND admission = ") + QString::number(f.admission);
    if (!f.buyerNo.isEmpty()) sql += QStringLiteral(" AND companyNum = ") + ETaxDB::quoted(f.buyerNo);
    sql += QStringLiteral(" AND from_companynum = ") + ETaxDB::quoted(f.supplierNo);
    return sql + QStringLiteral(" ORDER BY year, month, day, companyName, companyNum, idx");
}

QString sentInvoiceItems(const QString (&items)[3], const QString (&standards)[3]) {
    QString out = appendParenthesized(items[0], standards[0]);
    // The separator goes in front of each further item, so an empty second item leaves no double
    // comma: with items 1 and 3 filled there is exactly one ", ".
    for (int k = 1; k < 3; ++k)
        if (!items[k].isEmpty()) out += QStringLiteral(", ") + appendParenthesized(items[k], standards[k]);
    return out;
}

std::vector<SentInvoice> readSentInvoices(ETaxDB& db, const SentInvoiceFilter& f) {
    std::vector<SentInvoice> out;
    MySqlRecordsetPtr rs;
    const int n = db.getRecordset_ETAX(rs, sentInvoiceStatement(f));
    // A negative count has to stop here, because size_t(n) would turn it into a huge reserve.
    if (!rs || n <= 0) return out;
    out.reserve(size_t(n));
    // the statement's columns by position
    enum {
        Year,
        Month,
        Day,
        Serial,
        Num,
        Name,
        Item1,
        Std1,
        Cnt1,
        Item2,
        Std2,
        Cnt2,
        Item3,
        Std3,
        Cnt3,
        Offer,
        Bill,
        Total,
        Admission,
        Idx,
        Irecved
    };
    for (int r = 0; r < rs->recordCount(); ++r) {
        auto v = [&](int c) { return rs->value(r, c); };
        SentInvoice s;
        // The parts are joined as stored with no zero padding added: 2024, 3 and 5 give 2024-3-5.
        s.date = v(Year) + QLatin1Char('-') + v(Month) + QLatin1Char('-') + v(Day);
        s.companyName = v(Name);
        s.companyNum = v(Num);
        const QString items[3] = {v(Item1), v(Item2), v(Item3)};
        const QString standards[3] = {v(Std1), v(Std2), v(Std3)};
        s.items = sentInvoiceItems(items, standards);
        // One quantity for the whole invoice: counts of 2, 3 and 1 give 6, whatever the units of
        // the items.
        s.qty = val(v(Cnt1)) + val(v(Cnt2)) + val(v(Cnt3));
        s.offer = val(v(Offer));
        s.vat = val(v(Bill));
        s.total = val(v(Total));
        s.admission = v(Admission);
        s.irecved = v(Irecved);
        s.idx = valInt(v(Idx));
        out.push_back(std::move(s));
    }
    return out;
}

QString admissionName(const QString& stored) {
    if (stored == QLatin1String("1")) return QStringLiteral("비승인");
    if (stored == QLatin1String("2")) return QStringLiteral("승인");
    if (stored == QLatin1String("3")) return QStringLiteral("반송");
    return QStringLiteral("?");
}

QString receiptKindName(const QString& stored) {
    if (stored == QLatin1String("0")) return QStringLiteral("청구");
    if (stored == QLatin1String("1")) return QStringLiteral("영수");
    return QStringLiteral("?");
}

int clearSentMark(Connection& db, qint64 idx) {
    // Writing 0 is what removes the mark, so idx should be a real record number;
    // FrmETax_manage::deleteRecord turns 0 away before it gets here.
    return db.exec(QStringLiteral("UPDATE taxlist_m SET etax = ? WHERE etax = ?"), {0, idx});
}
