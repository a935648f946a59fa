#include "tools/import/ProductImport.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <type_traits>

#include "common/AppState.h"
#include "common/KoreanText.h"
#include "common/Rounding.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "services/MonthClosing.h"
#include "services/Options.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"
#include "tools/import/ImportFields.h"

namespace dataimport {

using namespace prod;

namespace {
const QString kPlaceholderClass = QStringLiteral("기본 소분류");
const QString& word(int field) { return fieldWord(DataType::Products, field); }
constexpr int kCodeLength = 6;
}  // namespace

void readDefaultClass(Connection& db, QString* code, QString* path) {
    *code = db.scalar(QStringLiteral("SELECT MIN(code) FROM pclass WHERE plevel = 2")).toString();
    *path = db.scalar(QStringLiteral("SELECT MIN(fullpath) FROM pclass WHERE plevel = 1")).toString().left(4);
}

struct ProductImport::Row {
    int row = 0;
    QString name, norm, barcode, className, note, unit, code2, code, supplier;
    double buy = 0, sale = 0, base = 0, opening = 0, minQnt = 0, maxQnt = 0, packQnt = 0;
    double prices[10] = {};
    int levels = 0;  // highest level with a price
    int taxMode = 1, managed = 1;
    std::vector<int> unread;  // fields not written: their cells held no number or no value
};

ProductImport::ProductImport(Connection& db, const workbook::SheetCells& rows, ProductSettings settings)
    : ImportPass(db, rows, settings), m_p(std::move(settings)) {}

void ProductImport::renamePlaceholderClass() {
    if (!mapped(ClassName)) return;
    if (m_db.scalar(QStringLiteral("SELECT name FROM pclass WHERE code = '0001' AND plevel = 2"))
            .toString() != kPlaceholderClass)
        return;
    QString first;
    for (int r = m_s.startRow; r <= m_s.endRow; ++r) {
        const QString t = text(r, ClassName);
        if (t == kPlaceholderClass) return;
        if (first.isEmpty()) first = t;
    }
    if (first.isEmpty()) return;
    try {
        m_db.exec(QStringLiteral("UPDATE pclass SET name = ? WHERE code = '0001'"), {first});
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

void ProductImport::run(bool write) {
    NoticeBatch notices(m_db);
    m_done = 0;
    m_written = 0;
    m_aborted = false;
    m_gapHinted = false;
    // the administrator's work, whichever window asks
    if (write && refusedToNonAdministrator()) return;
    m_hasPrevClass = false;
    m_largestCodeBatch = -1;
    m_today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (write && m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM product_m")).toLongLong() > 1 &&
        msgAsk(QStringLiteral(
            "이미 상품이 입력되어 있습니다.\r\n\r\n동일한 상품이 중복생성 될 수 있습니다.\r\n\r\n"
            "그래도, 가져오기 하시겠습니까?")) != MsgYes)
        return;
    const std::optional<LongWork> settings = longWork(write);
    if (progress) progress(0, m_s.progressTotal);
    renamePlaceholderClass();
    m_barcodeMax = readNow(appState().options.barcodeFieldLength);
    m_closedBatch = -1;
    m_placesBatch = -1;
    const bool closedBefore = !write && anyMonthClosed(m_db);
    for (int r = m_s.startRow; r <= m_s.endRow && !m_aborted; ++r) {
        Row x;
        x.row = r;
        logUnreadCells(r);
        if (keyUncomputed(r, {prod::Name, m_p.byBarcode ? Barcode : prod::Code})) {
            step();
            continue;
        }
        x.name = text(r, prod::Name);
        cutFieldLength(x.name, m_p.nameMax, QStringLiteral("상품명"), r);
        x.norm = textField(r, Norm, word(Norm));
        cutFieldLength(x.norm, m_p.normMax, QStringLiteral("규격"), r);
        x.barcode = textField(r, Barcode, word(Barcode));
        cutFieldLength(x.barcode, m_barcodeMax, QStringLiteral("바코드"), r);
        x.className = textField(r, ClassName, word(ClassName));
        cutFieldLength(x.className, 40, QStringLiteral("소분류"), r);
        x.buy = number(r, BuyPrice, word(BuyPrice));
        x.sale = number(r, SalePrice, word(SalePrice));
        x.base = number(r, BasePrice, word(BasePrice));
        for (int k = 0; k < 10; ++k) {
            x.prices[k] = number(r, MultiPrice1 + k, word(MultiPrice1 + k));
            if (x.prices[k] != 0) x.levels = k + 1;
        }
        x.opening = number(r, OpeningStock, word(OpeningStock));
        x.note = textField(r, prod::Note, word(prod::Note));
        x.unit = textField(r, Unit, word(Unit));
        cutFieldLength(x.unit, 10, QStringLiteral("단위"), r);
        if (mapped(TaxMode)) x.taxMode = textField(r, TaxMode, word(TaxMode)) == QLatin1String("0") ? 0 : 1;
        x.minQnt = number(r, SafeQntMin, word(SafeQntMin));
        x.maxQnt = number(r, SafeQntMax, word(SafeQntMax));
        number(r, Kind, word(Kind));  // read and dropped
        x.code2 = textField(r, prod::Code2, word(prod::Code2));
        cutFieldLength(x.code2, m_p.code2Max, QString(), r, false);
        x.code = text(r, prod::Code);
        if (lenB(x.code) > 6) {
            addLog(
                QStringLiteral("%1행의 코드 길이가 너무 길어 가져오기 작업이 중단됩니다.(최대 6자)").arg(r));
            break;
        }
        x.packQnt = number(r, PackQnt, word(PackQnt));
        if (mapped(StockManaged)) {
            const double managed = number(r, StockManaged, word(StockManaged));
            if (numberRead(r, StockManaged)) x.managed = int(std::min(roundHalfEven(managed), 1.0));
        }
        if (mapped(MainSupplier) && computed(r, MainSupplier, word(MainSupplier))) {
            x.supplier = rawText(r, MainSupplier);
            if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = ?"), {x.supplier})
                    .toLongLong() <= 0)
                x.supplier.clear();
        }
        x.unread = unreadFields(r);
        // the check pass tells it too; the import reads the closing again inside its batch
        if (!write && x.opening != 0 && closedBefore) logOpeningNotImported(r);
        if (write && !unstorableRow(r)) writeRow(r, [this, x] { return writeProduct(x); });
        step();
    }
    if (!write) return;
    if (!m_aborted) commitBatch();
    addLog(QStringLiteral("%1건의 자료를 가져오기 하였습니다.").arg(m_written));
}

void ProductImport::rowRolledBack() {
    m_hasPrevClass = false;
    m_placesBatch = -1;
    m_largestCodeBatch = -1;
    m_closedBatch = -1;
}

// Opening stock is the stock before the first month: once a month is closed, the closed months'
// lots were made from it and the product's slips, so it is not changed any more (as in the
// opening-stock window); the rest of the row is imported.
bool ProductImport::anyMonthClosed(Connection& db) {
    const QString last = monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), QString());
    return !last.isEmpty() && last != monthbase::kOpeningMonth;
}

void ProductImport::logOpeningNotImported(int row) const {
    addLog(QStringLiteral(
               "%1행의 기초재고는 마감된 월이 있어 가져오지 않습니다.(기초재고는 모든 마감을 해제한 후"
               " 입력할 수 있습니다.)")
               .arg(row));
}

double ProductImport::openingToWrite(const Row& r) {
    if (r.opening == 0) return 0;
    // read inside the batch's transaction: a closing on another PC cannot come in between
    if (m_closedBatch != batchNumber()) {
        m_closed = anyMonthClosed(m_db);
        m_closedBatch = batchNumber();
    }
    if (!m_closed) return r.opening;
    logOpeningNotImported(r.row);
    return 0;
}

QString ProductImport::nextProductCode() {
    if (m_largestCodeBatch != batchNumber()) {
        m_largestCode =
            largestNumericCode(m_db, QStringLiteral("product_m"), QStringLiteral("code"), kCodeLength);
        m_largestCodeBatch = batchNumber();
    }
    return numericCodeAfter(m_largestCode, kCodeLength);
}

// A code of this batch's own making (all digits) is the largest when it sorts after it; any other
// code is read again.
void ProductImport::productInserted(const QString& code, bool generated) {
    if (m_largestCodeBatch != batchNumber()) return;
    if (!generated) {
        m_largestCodeBatch = -1;
    } else if (code.size() == kCodeLength &&
               (!m_largestCode.isValid() || code.toUtf8() > m_largestCode.toString().toUtf8())) {
        m_largestCode = code;
    }
}

QString ProductImport::classCode(const QString& name) {
    if (!mapped(ClassName)) return m_p.defaultClassCode;
    if (m_hasPrevClass && name == m_prevClassName) return m_prevClassCode;
    QString code;
    if (name.isEmpty()) {
        code = m_p.defaultClassCode;
    } else {
        code = m_db.scalar(QStringLiteral("SELECT code FROM pclass WHERE name = ? AND plevel = 2"), {name})
                   .toString();
        if (code.isEmpty()) {
            code = getNextNumericCode(m_db, QStringLiteral("pclass"), QStringLiteral("code"), 4);
            if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM pclass WHERE code = ?"), {code})
                    .toLongLong() == 0)
                m_db.exec(
                    QStringLiteral("INSERT INTO pclass (code, name, plevel, fullpath) VALUES (?, ?, 2, ?)"),
                    {code, name, m_p.defaultClassPath + code});
        }
    }
    m_hasPrevClass = true;
    m_prevClassName = name;
    m_prevClassCode = code;
    return code;
}

// The price levels 1..levels of a new product in one statement, the office, code and time bound
// once for all its rows. OR FAIL: SQLite keeps no statement journal for it (a copy of every page
// the batch already changed that the statement touches); a failed statement throws, and the
// row's batch is rolled back whole all the same.
void ProductImport::insertPrices(const QString& code, const Row& r, const QString& now) {
    if (r.levels <= 0) return;
    constexpr int kLevels = int(std::extent_v<decltype(Row::prices)>);
    static const std::array<QString, kLevels + 1> statements = [] {
        std::array<QString, kLevels + 1> out;
        QString sql = QStringLiteral(
            "INSERT OR FAIL INTO multy_price (ocode, part, pcode, pseq, price, pricetype, bigo, lastmodify)"
            " VALUES");
        for (int k = 1; k <= kLevels; ++k) {
            sql += QStringLiteral("%1 (?1, 1, ?2, %2, ?%3, 0, '', ?3)")
                       .arg(k == 1 ? QString() : QStringLiteral(","))
                       .arg(k)
                       .arg(k + 3);
            out[size_t(k)] = sql;
        }
        return out;
    }();
    QVariantList values{m_s.office, code, now};
    values.reserve(3 + r.levels);
    for (int k = 0; k < r.levels; ++k) values << r.prices[k];
    m_db.exec(statements[size_t(r.levels)], values);
}

void ProductImport::insertPrice(const QString& code, int level, double price, const QString& now) {
    m_db.exec(QStringLiteral("INSERT INTO multy_price (ocode, part, pcode, pseq, price, pricetype, bigo,"
                             " lastmodify) VALUES (?, 1, ?, ?, ?, 0, '', ?)"),
              {m_s.office, code, level, price, now});
}

void ProductImport::readPlaces() {
    if (m_placesBatch == batchNumber()) return;
    m_offices.clear();
    const Recordset rs = m_db.query(QStringLiteral("SELECT code FROM office ORDER BY code"));
    for (int i = 0; i < rs.rowCount(); ++i) m_offices.push_back(rs.value(i, 0).toInt());
    m_places = stockPlaces(m_db);
    m_placesBatch = batchNumber();
}

ImportPass::RowResult ProductImport::writeProduct(const Row& r) {
    const QString cls = classCode(r.className);
    QString code;
    if (m_p.byBarcode) {
        // a row without a barcode is a new product: it never stands for a product lacking one
        if (!r.barcode.isEmpty())
            code = m_db.scalar(
                           QStringLiteral("SELECT code FROM product_m WHERE bcode = ? ORDER BY code LIMIT 1"),
                           {r.barcode})
                       .toString();
    } else {
        code = r.code;
    }
    const bool generated = code.isEmpty();
    if (generated) code = nextProductCode();
    const QString now = svc::nowStamp();
    const int office = m_s.office;
    const double opening = openingToWrite(r);
    const bool exists =
        m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = ? COLLATE NOCASE"), {code})
            .toLongLong() > 0;
    if (!exists) {
        if (m_db.exec(
                QStringLiteral("INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt,"
                               " classcode, unit, bmanage, regdate, lastmodify, bigo, ccode, qcode, hidden)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0)"),
                {code, r.code2, r.barcode, r.name, r.norm, r.taxMode, r.packQnt, cls, r.unit, r.managed,
                 m_today, now, r.note, r.supplier}) == 0)
            return RowResult::Refused;
        productInserted(code, generated);
        readPlaces();
        for (int o : m_offices)
            m_db.exec(QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, baseprice,"
                                     " safeqnt, safeqntmax) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {code, o, r.buy, r.sale, r.base, r.minQnt, r.maxQnt});
        insertProductStockRows(m_db, code, r.buy, office, opening, m_places);
        insertPrices(code, r, now);
        return RowResult::Written;
    }
    if (!m_p.overwrite) {
        addLog(QStringLiteral("존재하는 상품코드 입니다. 코드:") + code);
        return RowResult::Skipped;
    }
    if (code == QLatin1String("000000")) {
        addLog(QStringLiteral("임의상품은 변경이 불가합니다. 코드:") + code);
        return RowResult::Skipped;
    }
    QString sets = QStringLiteral("lastmodify = ?, name = ?");
    QVariantList values{now, r.name};
    auto set = [&](int field, const char* column, const QVariant& v) {
        if (!mapped(field) || std::find(r.unread.begin(), r.unread.end(), field) != r.unread.end()) return;
        sets += QStringLiteral(", ") + QLatin1String(column) + QStringLiteral(" = ?");
        values << v;
    };
    set(Norm, "norm", r.norm);
    set(Barcode, "bcode", r.barcode);
    set(prod::Note, "bigo", r.note);
    set(Unit, "unit", r.unit);
    set(TaxMode, "taxmode", r.taxMode);
    set(prod::Code2, "code2", r.code2);
    set(PackQnt, "packqnt", r.packQnt);
    set(StockManaged, "bmanage", r.managed);
    set(MainSupplier, "ccode", r.supplier);
    if (m_db.exec(QStringLiteral("UPDATE product_m SET ") + sets + QStringLiteral(" WHERE code = ?"),
                  values << code) == 0)
        return RowResult::Refused;
    sets.clear();
    values.clear();
    set(SalePrice, "saleprice", r.sale);
    set(BuyPrice, "buyprice", r.buy);
    set(BasePrice, "baseprice", r.base);
    set(SafeQntMin, "safeqnt", r.minQnt);
    set(SafeQntMax, "safeqntmax", r.maxQnt);
    if (!sets.isEmpty())
        m_db.exec(QStringLiteral("UPDATE product_d SET ") + sets.mid(2) + QStringLiteral(" WHERE pcode = ?"),
                  values << code);
    if (mapped(BuyPrice) && r.buy != 0)
        m_db.exec(QStringLiteral("UPDATE invn_base SET price = ? WHERE pcode = ? AND indate = '0000-00-00'"
                                 " AND price = 0"),
                  {r.buy, code});
    for (const char* table : {"buy", "sale", "estimate_d", "ordbook_d", "aslist"}) {
        const QString t = QLatin1String(table);
        if (mapped(Norm))
            m_db.exec(QStringLiteral("UPDATE %1 SET pname = ?, pnorm = ? WHERE pcode = ?").arg(t),
                      {r.name, r.norm, code});
        else
            m_db.exec(QStringLiteral("UPDATE %1 SET pname = ? WHERE pcode = ?").arg(t), {r.name, code});
    }
    const qint64 lot = m_db.scalar(QStringLiteral("SELECT code FROM invn_base WHERE pcode = ? AND ocode = ?"
                                                  " AND scode = 1 AND indate = '0000-00-00' AND qnt = 0"
                                                  " ORDER BY code LIMIT 1"),
                                   {code, office})
                           .toLongLong();
    if (lot != 0 && opening != 0) {
        m_db.exec(QStringLiteral("UPDATE invn_base SET qnt = ? WHERE code = ?"), {opening, lot});
        m_db.exec(
            QStringLiteral("UPDATE invn_real SET qnt = qnt + ?, lastmodify = ? WHERE ocode = ? AND scode = 1"
                           " AND pcode = ?"),
            {opening, now, office, code});
    }
    for (int k = 1; k <= r.levels; ++k) {
        const qint64 id =
            m_db.scalar(
                    QStringLiteral("SELECT code FROM multy_price WHERE ocode = ? AND part = 1 AND pcode = ?"
                                   " AND pseq = ? ORDER BY code LIMIT 1"),
                    {office, code, k})
                .toLongLong();
        if (id != 0)
            m_db.exec(QStringLiteral("UPDATE multy_price SET price = ?, lastmodify = ? WHERE code = ?"),
                      {r.prices[k - 1], now, id});
        else
            insertPrice(code, k, r.prices[k - 1], now);
    }
    return RowResult::Written;
}

}  // namespace dataimport
