/*
 * Writes and reads the text records in which product choices travel, expands sets into such
 * records, and works out box quantities and picker options. answerRecord makes one record; set
 * components are joined with setRecordMark and multiple choices with multiRecordMark, and
 * readAnswerRecords takes both apart with a single split.
 */
#include "master/products/ProductAnswer.h"

#include <cmath>

#include "common/Rounding.h"
#include "common/Settings.h"
#include "controls/windows/PickerProtocol.h"
#include "db/Connection.h"
#include "services/ServiceSql.h"

namespace {
const QChar kNul = QChar(0);

bool settingOn(const char* key) {
    return getSetting(QStringLiteral("Config"), QString::fromUtf8(key), QStringLiteral("0")) ==
           QLatin1String("1");
}
}  // namespace

QString answerRecord(const ProductAnswer& a) {
    return joinRecord({a.code, a.name, a.norm, a.barcode, a.salePrice, a.unit, a.quantity, a.code2});
}

QString setRecordMark() { return QStringLiteral("|") + kNul + kNul + QStringLiteral("|"); }

// Ends with the set mark, so splitting on that mark also separates multiple choices, leaving one
// U+0000 at the end of each record but the last.
QString multiRecordMark() { return kNul + setRecordMark(); }

QString joinMultiChoice(const QStringList& records) { return records.join(multiRecordMark()); }

QList<QStringList> readAnswerRecords(const QString& answer) {
    QList<QStringList> out;
    if (answer.isEmpty()) return out;
    for (const QString& rec : answer.split(setRecordMark())) {
        QStringList f = splitRecord(rec);
        // The U+0000 left over from a multiple choice shows up as an empty ninth field; an empty
        // code2 is the eighth and stays.
        if (f.size() > 8 && f.at(8).isEmpty()) f.removeAt(8);
        for (QString& s : f) s.remove(QLatin1Char('|'));
        out << f;
    }
    return out;
}

QString expandSetProduct(Connection& db, const QString& setCode, double setQuantity, int office) {
    const double setQty = setQuantity == 0 ? 1 : setQuantity;
    // Components without a product_d row for the office drop out through the join.
    const Recordset rs = db.query(
        QStringLiteral("SELECT s.pscode, m.name, m.norm, m.bcode, d.saleprice, m.unit, s.qnt, m.code2"
                       " FROM prodset AS s JOIN product_m AS m ON m.code = s.pscode"
                       " JOIN product_d AS d ON d.pcode = m.code AND d.ocode = ?"
                       " WHERE s.pcode = ? ORDER BY s.seq"),
        {office, setCode});
    QStringList records;
    for (int r = 0; r < rs.rowCount(); ++r) {
        // A set quantity of 3 with 2 of this component per set gives 6.
        records << answerRecord({rs.text(r, 0), rs.text(r, 1), rs.text(r, 2), rs.text(r, 3),
                                 svc::plainNumber(rs.toDouble(r, 4)), rs.text(r, 5),
                                 svc::plainNumber(setQty * rs.toDouble(r, 6)), rs.text(r, 7)});
    }
    return records.join(setRecordMark());
}

BoxSplit splitBoxQty(double piecesPerBox, double quantity) {
    if (piecesPerBox < 1) return {0, quantity};
    if (piecesPerBox == 1) return {quantity, 0};
    if (quantity == 0) return {0, 0};
    const double p = roundHalfEven(piecesPerBox);
    const double q = roundHalfEven(quantity);
    // trunc and fmod both keep the sign of the quantity: at 12 per box, 30 pieces give 2 and 6,
    // and -30 give -2 and -6.
    return {std::trunc(q / p), std::fmod(q, p)};
}

BoxEntry carryBoxPieces(double piecesPerBox, double boxes, double pieces) {
    BoxEntry e{boxes, pieces, 0};
    // With 12 per box, 1 box and 30 pieces become 3 boxes and 6 pieces, quantity 42; 1 box and 5
    // pieces stay as typed, quantity 17.
    if (std::fabs(pieces) >= piecesPerBox) {
        const double p = roundHalfEven(piecesPerBox);
        const double n = roundHalfEven(pieces);
        e.boxes = roundHalfEven(boxes) + std::trunc(n / p);
        e.pieces = std::fmod(n, p);
    }
    e.quantity = piecesPerBox * e.boxes + e.pieces;
    return e;
}

PickerSearchParams parsePickerParam(const QString& param, bool useSetGoods, int setGoodsMode) {
    PickerSearchParams p;
    if (param.isEmpty()) return p;
    const QStringList f = splitRecord(param);
    const auto number = [&f](int i) { return int(svc::textValue(f.at(i))); };
    // Fields are positional, and a shorter parameter leaves the remaining defaults; the fifth
    // field is not read.
    if (f.size() > 0) p.storehouse = number(0);
    if (f.size() > 1) p.customer = f.at(1);
    if (f.size() > 2) p.side = number(2);
    if (f.size() > 3) p.multiSelect = number(3) == 1;
    if (!useSetGoods) return p;
    // Mode 1 turns set mode on by itself for a single choice and then ignores the sixth field;
    // otherwise that field decides.
    if (setGoodsMode == 1 && !p.multiSelect)
        p.setMode = true;
    else if (f.size() > 5)
        p.setMode = number(5) == 1;
    if (p.setMode && f.size() > 6) p.setRefusal = number(6) == 1;
    // Unlike the refusal, the expansion does not depend on set mode.
    if (f.size() > 7) p.setExpansion = number(7) == 1;
    return p;
}

PickerFilterSwitches pickerFilterSwitches(const PickerSearchParams& p, const QString& word) {
    PickerFilterSwitches s;
    // Side 2, the default when the parameter names none, switches off all four filters below.
    const bool customer = !p.customer.isEmpty();
    s.mainSupplierOnly = settingOn("주매입처상품만검색") && customer && p.side == 0;
    s.assignedProductsOnly = settingOn("거래처별지정상품만검색") && customer && p.side != 2;
    s.assignedClassesOnly = settingOn("거래처별지정상품소분류만검색") && customer && p.side != 2;
    s.traded = !word.isEmpty() && p.side != 2;
    return s;
}
