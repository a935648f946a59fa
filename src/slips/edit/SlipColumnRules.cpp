// The rules of the slip grid's columns: what a typed day, person, product, zip code or phone
// means on any row, and what a typed box or piece count, quantity, price rate, price or
// discount means on a stored line.
#include <QDate>
#include <cmath>

#include "common/Checks.h"
#include "common/Rounding.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/PickerProtocol.h"
#include "db/Connection.h"
#include "services/Prices.h"
#include "services/StockAlert.h"
#include "slips/edit/SlipColumns.h"
#include "slips/edit/SlipEditChain.h"
#include "slips/edit/SlipRowIO.h"

using namespace slipcol;

namespace {
// Entries of the picker's record after the first (set components, several picked products).
const QString kEntrySeparator = QStringLiteral("|") + QString(2, kRecordSeparator) + QStringLiteral("|");

// Removes the bar, which is also the character at both ends of the mark between picker entries.
QString noBars(QString s) { return s.remove(QLatin1Char('|')); }

// Yes means an amount here, so callers take every other answer as a percentage.
const QString kAmountOrPercent = QStringLiteral(
    "입력한 값을 %로 계산하지 않고 금액으로 처리할까요?\r\n\r\n[   예   ] : 입력값 그대로 금액으로 "
    "처리\r\n[아니오] : %로 계산");
}  // namespace

// Checks or completes typed text that means the same on the entry row and on a stored line. On Go,
// text holds the value to carry on with, which may differ from what was typed; Refuse comes back
// when the input leads to no valid day or no picked code.
SlipEditChain::Step SlipEditChain::inputRule(int& col, int row, QString& text) {
    switch (col) {
        case Day: {
            const QString t = text.trimmed();
            bool digits = !t.isEmpty();
            for (QChar c : t) digits = digits && c.isDigit();
            // A single digit is padded, so "5" becomes "05". Other text is left as it is and fails
            // the date test below, as do an empty cell and a day the month lacks, such as 30 in
            // February.
            const QString day = digits && t.size() < 2 ? QStringLiteral("0") + t : t;
            if (!QDate::fromString(m_host.slipMonth() + QLatin1Char('-') + day, QStringLiteral("yyyy-MM-dd"))
                     .isValid()) {
                msgInfo(m_host.slipMonth() + QLatin1Char('-') + day +
                        QStringLiteral("는 올바른 날짜가 아닙니다."));
                return Step::Refuse;
            }
            m_host.setText(Day, row, day);
            m_host.setSlipDay(day);
            text = day;
            return Step::Go;
        }
        case Charge: {
            QString code;
            const QString rec = m_host.pickUser(text, code);
            m_host.focusGrid();
            // Without a code nothing was picked, and both the code and the name cell keep their
            // contents. With one, the code goes to its own column and the name, the record's first
            // field, becomes the text.
            if (code.isEmpty()) return Step::Refuse;
            m_host.setText(ChargeCode, row, code);
            text = splitRecord(rec).value(0);
            m_host.setText(Charge, row, text);
            return Step::Go;
        }
        case Site:
        case Car: {
            // Sites and vehicles are not searched in this system: no code comes back.
            QString code;
            if (col == Site)
                findSite(text, code, nullptr, 0, true, QString(), nullptr);
            else
                findCar(text, code, nullptr, 0, true, QString(), nullptr);
            m_host.focusGrid();
            return code.isEmpty() ? Step::Refuse : Step::Go;
        }
        case PName:
            return productRule(row, text);
        case DeName + 2: {  // zip code
            QString t = text.trimmed();
            // Only exactly six digits get the hyphen, so "123456" is searched as "123-456";
            // anything else is searched as typed.
            bool digits = t.size() == 6;
            for (QChar c : t) digits = digits && c.isDigit();
            if (digits) t = t.left(3) + QLatin1Char('-') + t.mid(3);
            QString post, address;
            if (searchZipcode(t, post, address)) {
                m_host.setText(col, row, post);
                m_host.setText(col + 1, row, address);
                // The address cell has just been filled, so the cursor skips it. When the search
                // gives nothing, the cursor goes to the address cell instead and the typed text
                // stands.
                m_host.moveTo(col + 2, row);
                text = post;
            } else {
                m_host.moveTo(col + 1, row);
            }
            return Step::Go;
        }
        case DeName + 5:
        case DeHp:
            text = formatPhoneNumber(text);
            m_host.setText(col, row, text);
            return Step::Go;
        default:
            return Step::Go;
    }
}

// Builds the record in the field order that productRule reads: name, norm, barcode, price, unit,
// quantity (left blank) and code2. The code "000000" is not looked up: its name is the box's text
// and the six separators make the other fields empty. An unknown product gives an empty record.
QString SlipEditChain::boxProductRecord(const QString& code) {
    if (code == QLatin1String("000000")) return m_host.productBoxText() + QString(6, kRecordSeparator);
    // The left join keeps a product that has no product_d row for the office, and IFNULL makes its
    // price 0.
    Recordset rs =
        m_db.query(QStringLiteral("SELECT m.name, m.norm, m.bcode, IFNULL(") +
                       QLatin1String(m_opt.side == 0 ? "d.buyprice" : "d.saleprice") +
                       QStringLiteral(", 0), m.unit, '', m.code2 FROM product_m AS m LEFT JOIN product_d AS d"
                                      " ON d.pcode = m.code AND d.ocode = ? WHERE m.code = ?"),
                   {m_opt.office, code});
    if (rs.rowCount() == 0) return QString();
    QStringList f;
    for (int c = 0; c < 7; ++c) f << (c == 3 ? QString::number(rs.toDouble(0, c)) : rs.text(0, c));
    return joinRecord(f);
}

// Finds the product of a typed text and fills the row's product cells from its record. The stock
// check comes after the cells are filled, and the copy of the recipient and the price picker come
// last, so a line stopped by the stock check never reaches their dialogs.
SlipEditChain::Step SlipEditChain::productRule(int row, QString& text) {
    m_host.clearStockLabel();
    // The last grid row is the entry row; the rows above it are stored lines.
    const bool entry = row == m_host.rowCount();
    const QString oldCode = m_host.text(PCode, row);
    const SlipContext ctx = m_host.saveContext();
    const QString side = QString::number(m_opt.side);
    // The picker gets these by position, so an empty field must stay in its place.
    const QStringList filter{
        QString::number(m_host.storehouse()),
        ctx.customerCode,
        side,
        entry ? QStringLiteral("1") : QStringLiteral("0"),
        QString(),
        QStringLiteral("1"),
        entry || (m_opt.setGoodsMode == 1 && m_opt.side == 1) ? QString() : QStringLiteral("1"),
        m_opt.side == 1 ? QString() : QStringLiteral("1")};
    QString code;
    QString rec;
    if (!m_host.productBoxCode().isEmpty() && text == m_host.productBoxCode()) {
        // The product entry box found the product already: its line is of that product.
        code = text;
        rec = boxProductRecord(code);
    } else {
        rec = m_host.pickProduct(text, code, joinRecord(filter));
    }
    m_host.focusGrid();
    if (code.isEmpty()) {
        m_host.moveTo(PName, row);
        return Step::Refuse;
    }
    const int cut = rec.indexOf(kEntrySeparator);
    // Set on every successful pick, even to empty, so that entries left from an earlier pick
    // cannot flow into this one. The rest keeps its leading separator, which fillNextEntry tests
    // for.
    m_moreEntries = cut >= 0 ? rec.mid(cut) : QString();
    if (cut >= 0) rec = rec.left(cut);
    const QStringList f = splitRecord(rec);
    m_host.setText(PCode, row, code);
    // The code "000000" leaves the barcode and second code cells as they were.
    if (code != QLatin1String("000000")) {
        m_host.setText(Barcode, row, f.value(2));
        m_host.setText(Code2, row, f.value(6));
    }
    m_host.setText(PName, row, f.value(0));
    m_host.setText(Norm, row, f.value(1));
    // A short record leaves unit, list price and quantity alone. The quantity is taken only on the
    // entry row; a stored line keeps its own when its product changes.
    if (f.size() > 4) {
        m_host.setText(Unit, row, noBars(f.value(4)));
        if (m_opt.businessType == 3) m_host.setText(ListPrice, row, noBars(f.value(3)));
        if (entry) m_host.setText(Qnt, row, noBars(f.value(5)));
    }
    text = f.value(0);
    if (m_opt.useBoxes) {
        const double pack =
            m_db.scalar(QStringLiteral("SELECT packqnt FROM product_m WHERE code = ?"), {code}).toDouble();
        // The comparison needs the former pack size, so it must come before the new one is
        // written.
        if (!entry && m_host.number(PackQnt, row) != pack) m_host.markBoxPieces(row);
        m_host.setNumber(PackQnt, row, pack);
        splitBoxPieces(m_host, row, true, m_opt);
    }
    // A stored line is checked with its full quantity, since all of it now falls on the new
    // product.
    if (!entry && m_opt.stockShortageCheck && m_opt.side == 1 &&
        alertStock(code, m_opt.office, m_host.storehouse(), m_host.number(Qnt, row))) {
        m_host.setText(PName, row, m_old);
        m_host.setText(PCode, row, oldCode);
        return Step::End;
    }
    if (m_opt.side == 1 && row >= 2 && m_opt.businessType == 17 &&
        msgAsk(QStringLiteral("윗줄의 수취인정보를 복사하시겠습니까?"), QString(), false) == MsgYes &&
        entry) {
        // The values come from the row above, which is why the first row is excluded.
        for (int c : {49, 50, 52, 56, 57, 58, 59, 60, 61, 62})
            m_host.setText(c, row, m_host.text(c, row - 1));
    }
    if (m_opt.multiPricePicker && m_opt.side == 1 && code != QLatin1String("000000"))
        if (MultiPricePicker* p = m_host.multiPricePicker()) {
            // The chosen price is only remembered here; the price cell is not touched.
            m_pickedPrice = p->pickPrice(code, m_opt.side);
            m_host.focusGrid();
        }
    return Step::Go;
}

// Fills the entry row with the next product of a multiple pick and takes that entry off the list.
// With B and C waiting, one call fills B and leaves C with its separator for the next call. False
// means that no entry waits, that the entry has no code, or that the row is not the entry row.
bool SlipEditChain::fillNextEntry(int row) {
    if (!m_moreEntries.startsWith(kEntrySeparator)) return false;
    QString rest = m_moreEntries.mid(kEntrySeparator.size());
    const int cut = rest.indexOf(kEntrySeparator);
    const QString entry = cut >= 0 ? rest.left(cut) : rest;
    m_moreEntries = cut >= 0 ? rest.mid(cut) : QString();
    const QStringList f = splitRecord(entry);
    if (f.value(0).isEmpty() || row != m_host.rowCount()) return false;
    // These entries begin with the code, so each later field sits one place further than in the
    // first record: the barcode is field 3 here and field 2 in productRule.
    m_host.setText(PCode, row, f.value(0));
    m_host.setText(Barcode, row, f.value(3));
    m_host.setText(Code2, row, f.value(7));
    m_host.setText(PName, row, f.value(1));
    m_host.setText(Norm, row, f.value(2));
    m_host.setText(Unit, row, f.value(5));
    if (m_opt.businessType == 3) m_host.setText(ListPrice, row, f.value(4));
    m_host.setText(Qnt, row, f.value(6));
    if (m_opt.useBoxes) {
        m_host.setNumber(
            PackQnt, row,
            m_db.scalar(QStringLiteral("SELECT packqnt FROM product_m WHERE code = ?"), {f.value(0)})
                .toDouble());
        splitBoxPieces(m_host, row, false, m_opt);
    }
    return true;
}

// Works out what a typed value means for a line already stored. A price rate or a box or piece
// count is turned into a price or a quantity: col, text and m_old are then rewritten together, so
// that they describe the derived column and not the typed one.
SlipEditChain::Step SlipEditChain::storedRule(int& col, int row, QString& text) {
    switch (col) {
        case Box:
        case Piece:
            return boxPieceRule(col, row, text);
        case Qnt: {
            splitBoxPieces(m_host, row, true, m_opt);
            // Only the change is checked: going from 10 to 15 asks for 5 more.
            if (m_opt.stockShortageCheck && m_opt.side == 1 &&
                alertStock(m_host.text(PCode, row), m_opt.office, m_host.storehouse(),
                           val(text) - val(m_old))) {
                // Cell and text both go back to the old quantity, and the boxes and pieces,
                // already split for the new one, are split again.
                m_host.setText(Qnt, row, m_old);
                text = m_old;
                splitBoxPieces(m_host, row, true, m_opt);
            }
            return Step::Go;
        }
        case PriceRate: {
            const double list = m_host.number(ListPrice, row);
            if (list == 0) {
                msgInfo(
                    QStringLiteral("정가가 입력되지 않은 품목입니다.\r\n상품관리창에서 정가를 입력 후, "
                                   "전표창을 다시 여세요."));
                return Step::Refuse;
            }
            // The rate is a factor, not a percentage: a list price of 10000 at 0.85 gives 8500.
            const double price = roundHalfUp(list * m_host.number(PriceRate, row), m_opt.priceDecimals);
            const double old = m_host.number(Price, row);
            if (price == old) return Step::End;
            // priceRule takes m_old as the former price, but so far it belongs to the rate column,
            // so it is replaced before the call.
            m_old = QString::number(old);
            text = QString::number(price);
            m_host.setNumber(Price, row, price);
            col = Price;
            return priceRule(row, text);
        }
        case Price:
            return priceRule(row, text);
        case Dc: {
            if (m_opt.slipDcInputMode != 1) return Step::Go;
            const double typed = val(text);
            // Below 100 the value is a percentage without asking; from 100 on the user decides.
            const bool percent =
                typed < 100 || msgAsk(kAmountOrPercent, QStringLiteral("DC입력방법 선택"), true) != MsgYes;
            if (!percent) return Step::Go;
            const double base =
                roundHalfUp(m_host.number(Amount, row) + m_host.number(Tax, row), m_opt.amountDecimals);
            // The percentage is taken of amount plus tax: 10 on 50000 and 5000 gives a discount of
            // 5500, in whole units.
            const double dc = roundHalfUp(typed / 100 * base, 0);
            m_host.setNumber(Dc, row, dc);
            text = QString::number(dc);
            return Step::Go;
        }
        default:
            return Step::Go;
    }
}

// Turns the box and piece counts into one quantity. Without a pack size boxes mean nothing and are
// refused, while the piece count itself is the quantity.
SlipEditChain::Step SlipEditChain::boxPieceRule(int& col, int row, QString& text) {
    const double pack = m_host.number(PackQnt, row);
    if (pack <= 0 && col == Box) {
        msgInfo(
            QStringLiteral("내품수량이 관리되지 않는 품목입니다.\r\n상품관리창에서 내품수량을 입력 후, "
                           "전표창을 다시 여세요."));
        return Step::Refuse;
    }
    const double oldQty = m_host.number(Qnt, row);
    double qty = m_host.number(Piece, row);
    if (pack > 0) {
        double pieces = m_host.number(Piece, row), boxes = m_host.number(Box, row);
        // Pieces that fill whole boxes are carried over: with 12 to a box, 1 box and 30 pieces
        // become 3 boxes and 6 pieces, quantity 42. Truncation and fmod keep the sign, so 1 box
        // and -30 pieces become -1 and -6, quantity -18. With direct input the counts stay as
        // typed.
        if (m_opt.boxDirectInput == 0 && std::abs(pieces) >= pack) {
            const double p = roundHalfEven(pieces), k = roundHalfEven(pack);
            boxes += std::trunc(p / k);
            pieces = std::fmod(p, k);
            m_host.setNumber(Box, row, boxes);
            m_host.setNumber(Piece, row, pieces);
        }
        qty = boxes * pack + pieces;
    }
    // The quantity cell is not yet written at this point, so on an alert only the typed cell and
    // the split need restoring.
    if (m_opt.stockShortageCheck && m_opt.side == 1 &&
        alertStock(m_host.text(PCode, row), m_opt.office, m_host.storehouse(), qty - oldQty)) {
        m_host.setText(col, row, m_old);
        splitBoxPieces(m_host, row, false, m_opt);
        return Step::End;
    }
    if (qty == oldQty) return Step::End;
    // The counts are stored by the change of the quantity, in the same statement.
    m_old = QString::number(oldQty);
    text = QString::number(qty);
    m_host.setNumber(Qnt, row, qty);
    // The change goes on as one of the quantity: typing 30 pieces in the example above passes on
    // 42, not 30.
    col = Qnt;
    return Step::Go;
}

// Settles the final price in a fixed order: division by the quantity, then the percentage, then
// the upkeep of base and special prices, which therefore receive the finished price and not the
// typed number.
SlipEditChain::Step SlipEditChain::priceRule(int row, QString& text) {
    double price = val(text);
    const double qty = m_host.number(Qnt, row);
    // The typed value is the price of the whole line: 30000 for a quantity of 3 gives 10000. The
    // absolute quantity keeps a return line's price positive, and a quantity of 0 skips the
    // division.
    if (m_opt.splitPrice && qty != 0) {
        price = price / std::abs(qty);
        m_host.setNumber(Price, row, price);
    }
    const double old = val(m_old);
    // A percentage needs a former price to refer to, so with an old price of 0 the value is always
    // an amount. The two questions are worded in opposite ways, hence the opposite tests of Yes.
    // The middle case does not ask: a value under 100 against an old price of 100 or more counts
    // as a percentage.
    if (m_opt.inputTypePri == 1 && old != 0) {
        const QString title = QStringLiteral("단가 입력방법 선택");
        bool percent;
        if (m_opt.inputTypePriSub == 1)
            percent = msgAsk(QStringLiteral("입력한 값을 %로 처리할까요?\r\n\r\n[   예   ] : %로 "
                                            "계산\r\n[아니오] : 입력값 그대로 금액으로 처리"),
                             title, true) == MsgYes;
        else if (price < 100 && old >= 100)
            percent = true;
        else
            percent = msgAsk(kAmountOrPercent, title, true) != MsgYes;
        m_host.focusGrid();
        if (percent) {
            // 80 typed over an old price of 12000 gives 9600.
            price = roundHalfUp(price / 100 * old, 0);
            m_host.setNumber(Price, row, price);
        }
    }
    const QString code = m_host.text(PCode, row);
    // The code "000000" is left out of base and special prices alike.
    if (code != QLatin1String("000000") && m_opt.basePriceUpdate == 1)
        updateProdPrice(price, code, m_opt.side);
    if (code != QLatin1String("000000") && m_opt.useSpecialPrice == 1) {
        const QString q = QStringLiteral(
            "입력하신 단가를 특별단가로 관리하겠습니까?\r\n\r\n특별단가로 관리할 경우, 앞으로 해당 거래처와 "
            "상품에 대해\r\n"
            "입력된 단가가 자동으로 입력됩니다.");
        if (msgAsk(q, QStringLiteral("특별단가"), true) == MsgYes) {
            saveSpecialPrice(slipRowDealDate(m_host, row), price, code, m_host.saveContext().customerCode,
                             m_opt.side);
            const double dc = m_host.number(Dc, row);
            if (dc != 0 && msgAsk(QStringLiteral("할인가가 입력되어 있습니다. 할인가를 삭제하시겠습니까?"),
                                  QString(), false) == MsgYes) {
                // Cleared before readSlipRow reads the grid, so the row to save already has no
                // discount. This is a save of its own, made before the price change is passed on.
                m_host.setNumber(Dc, row, 0);
                SlipContext ctx = m_host.saveContext();
                ctx.lastStoredRow = row == m_host.rowCount() - 1;
                SlipRow r = readSlipRow(m_host, row);
                r.price = old;  // the discount is stored before the price
                const SlipSaveResult res =
                    m_store.saveChange(ctx, r, SlipField::Discount, QString::number(dc), QStringLiteral("0"));
                // When the save fails the discount returns to the cell, so the grid does not show
                // a removal that was not stored.
                if (!res) m_host.setNumber(Dc, row, dc);
            }
            m_host.focusGrid();
        }
    }
    // The typed text stands unless a step above changed the price.
    if (val(text) != price) text = QString::number(price);
    return Step::Go;
}
