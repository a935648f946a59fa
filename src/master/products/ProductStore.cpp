/*
 * Loads, checks, saves and deletes products together with the rows that depend on them: office
 * prices, stock rows, base-month prices and the names on slip lines. A save validates the input
 * and asks its questions first, then draws codes, writes and gives notice inside one transaction.
 * Whatever goes wrong there leaves as an exception, so the transaction ends uncommitted and save()
 * turns the exception into a refusal. Removal first probes the tables that refer to the product
 * and deletes only when none does.
 */
#include "master/products/ProductStore.h"

#include <QDate>

#include "common/Checks.h"
#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "common/ProgramOptions.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/BaseMonths.h"
#include "db/Codes.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/SearchCondition.h"
#include "db/SqlExec.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"

namespace {

// The code that free-text slip lines carry instead of a product's; save() refuses it for a new
// product.
const QString kFreeTextCode = QStringLiteral("000000");
const QString kProducts = QStringLiteral("product_m");

// A step that failed after showing its own box: the transaction rolls back.
struct StepFailed {};
// A refusal already told to the user (or a question the user declined).
struct ProductRefused {
    // Carried out of the transaction's scope by throw, so save() returns it as it stands and shows
    // no second box.
    ProductSaveResult result;
};

// "code <> '...'" for a product being edited, empty for a new one.
QString otherProducts(const ProductRecord& p, bool edit) {
    // Without this condition a product saved again unchanged would be found as its own duplicate.
    // The text goes into the statement directly, so the code passes through sqlQuote.
    return edit ? QStringLiteral("code <> '") + sqlQuote(p.code) + QLatin1Char('\'') : QString();
}
// An empty side gives the other side alone, so no dangling AND reaches the statement.
QString andAlso(const QString& a, const QString& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a + QStringLiteral(" AND ") + b;
}

// Tells the user and gives the refusal.
ProductSaveResult refuse(const QString& text, ProductField field, const QString& title = QString()) {
    msgInfo(text, title);
    return ProductSaveResult::refused(text, int(field));
}
ProductSaveResult required(const QString& label, ProductField field) {
    return refuse(QStringLiteral("[") + label + QStringLiteral("]은(는) 필수 입력 사항입니다."), field,
                  QStringLiteral("필수입력"));
}

}  // namespace

ProductStore::ProductStore(Connection& db, const ProgramOptions& options)
    : ProductStore(db, options, recordNotices()) {}

ProductStore::ProductStore(Connection& db, const ProgramOptions& options, RecordNotices& notices)
    : m_db(db), m_options(options), m_notices(notices) {}

int ProductStore::autoBarcodeLength() const {
    // Settings below 6 are raised: 0 and 4 both give 6, while 13 stays 13.
    const int n = m_options.autoBarcodeLength();
    return n < 6 ? 6 : n;
}

// The questions about repeated values; false when the user stops the save.
bool ProductStore::passesDuplicateChecks(const ProductRecord& p, bool edit) {
    // The name counts as repeated only together with an equal size, so one name in two sizes
    // raises no question. The checks run in turn, and the first one the user stops at ends the
    // save.
    const QString others = otherProducts(p, edit);
    if (confirmDuplicate(m_db, kProducts, QStringLiteral("name"), p.name,
                         andAlso(QStringLiteral("norm = '") + sqlQuote(p.norm) + QLatin1Char('\''), others),
                         true, QStringLiteral("상품명(규격)"), appendParenthesized(p.name, p.norm)))
        return false;
    // With implant tracking code2 holds an expiry date, which many products may share, so the
    // question is asked only without it.
    if (!p.code2.isEmpty() && !m_options.useImplantTracking() &&
        confirmDuplicate(m_db, kProducts, QStringLiteral("code2"), p.code2, others, true,
                         QStringLiteral("관리코드")))
        return false;
    // Products without a barcode are not compared, or each of them would count as a repeat of the
    // others.
    if (!p.bcode.isEmpty() && confirmDuplicate(m_db, kProducts, QStringLiteral("bcode"), p.bcode, others,
                                               true, QStringLiteral("바코드")))
        return false;
    return true;
}

void ProductStore::insertProductRow(const ProductRecord& p, const QString& now) {
    // The names here and the values below are matched by position alone: 15 single values, then 6
    // pictures, the colour, 5 further barcodes and 2 flags make the 29 columns. A new column must
    // go to the same place in both lists.
    QStringList cols = {"code",    "code2",     "bcode",  "name",    "norm",        "taxmode",
                        "packqnt", "classcode", "unit",   "bmanage", "regdate",     "lastmodify",
                        "bigo",    "ccode",     "qcode",  "pic1",    "pic2",        "pic3",
                        "pic4",    "pic5",      "pic6",   "color",   "bcode2",      "bcode3",
                        "bcode4",  "bcode5",    "bcode6", "hidden",  "onlinehidden"};
    QVariantList v = {p.code,
                      p.code2,
                      p.bcode,
                      p.name,
                      p.norm,
                      p.taxmode,
                      p.packqnt,
                      p.classcode,
                      p.unit,
                      p.bmanage,
                      QDate::currentDate().toString(Qt::ISODate),
                      now,
                      p.bigo,
                      p.ccode,
                      p.qcode};
    for (const QString& pic : p.pics) v << pic;
    v << p.color;
    for (const QString& b : p.moreBarcodes) v << b;
    v << p.hidden << p.onlinehidden;
    // These two columns are named only for business type 16; load() and the update follow the same
    // condition.
    if (m_options.businessType() == 16) {
        cols << QStringLiteral("colortext") << QStringLiteral("sellingprice");
        v << p.colortext << p.sellingprice;
    }
    cols << QStringLiteral("maker") << QStringLiteral("attachedfile");
    v << p.maker << p.attachedfile;
    // One mark per column: 31 columns give 30 times "?, " and a last "?" without a comma.
    const QString marks = QStringLiteral("?, ").repeated(int(cols.size() - 1)) + QLatin1Char('?');
    if (svc::write(m_db,
                   QStringLiteral("INSERT INTO product_m (") + cols.join(QStringLiteral(", ")) +
                       QStringLiteral(") VALUES (") + marks + QLatin1Char(')'),
                   v) == 0)
        throw StepFailed{};
}

// False when no row has that code.
bool ProductStore::updateProductRow(const ProductRecord& p, const QString& now) {
    // The order differs from the insert's, with bcode ahead of code2 and lastmodify at the end, so
    // the value list cannot be shared between the two. regdate is left out, which keeps the day of
    // registration through edits.
    QStringList sets = {"bcode",  "code2",   "name",   "norm",   "taxmode",      "packqnt",   "classcode",
                        "unit",   "bmanage", "bigo",   "ccode",  "qcode",        "pic1",      "pic2",
                        "pic3",   "pic4",    "pic5",   "pic6",   "color",        "bcode2",    "bcode3",
                        "bcode4", "bcode5",  "bcode6", "hidden", "onlinehidden", "lastmodify"};
    QVariantList v = {p.bcode,     p.code2, p.name,    p.norm, p.taxmode, p.packqnt,
                      p.classcode, p.unit,  p.bmanage, p.bigo, p.ccode,   p.qcode};
    for (const QString& pic : p.pics) v << pic;
    v << p.color;
    for (const QString& b : p.moreBarcodes) v << b;
    v << p.hidden << p.onlinehidden << now;
    if (m_options.businessType() == 16) {
        sets << QStringLiteral("colortext") << QStringLiteral("sellingprice");
        v << p.colortext << p.sellingprice;
    }
    sets << QStringLiteral("maker") << QStringLiteral("attachedfile");
    // The code must come last, as it fills the mark in the WHERE clause.
    v << p.maker << p.attachedfile << p.code;
    // The join puts " = ?, " between the names and the closing text adds " = ?" for the last one,
    // so "a", "b" become "a = ?, b = ?".
    return svc::write(m_db,
                      QStringLiteral("UPDATE product_m SET ") + sets.join(QStringLiteral(" = ?, ")) +
                          QStringLiteral(" = ? WHERE code = ?"),
                      v) > 0;
}

void ProductStore::insertOfficeRows(const ProductRecord& p) {
    // The SELECT yields one row per office, so a new product starts with the same prices and
    // limits in all of them, whatever ctx.allOffices says.
    svc::write(m_db,
               QStringLiteral(
                   "INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt, safeqntmax, baseprice,"
                   " buypricepct, salepricepct, loadplace, salecharge)"
                   " SELECT ?, code, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM office ORDER BY code"),
               {p.code, p.buyprice, p.saleprice, p.safeqnt, p.safeqntmax, p.baseprice, p.buypricepct,
                p.salepricepct, p.loadplace, p.salecharge});
}

void ProductStore::updateOfficeRows(const ProductRecord& p, const ProductSaveContext& ctx) {
    QString sql = QStringLiteral(
        "UPDATE product_d SET buyprice = ?, saleprice = ?, safeqnt = ?, safeqntmax = ?,"
        " loadplace = ?, salecharge = ?");
    QVariantList v = {p.buyprice, p.saleprice, p.safeqnt, p.safeqntmax, p.loadplace, p.salecharge};
    // With base prices switched off, the three columns are not touched and keep the values stored
    // earlier.
    if (m_options.useBasePrice()) {
        sql += QStringLiteral(", baseprice = ?, buypricepct = ?, salepricepct = ?");
        v << p.baseprice << p.buypricepct << p.salepricepct;
    }
    sql += QStringLiteral(" WHERE pcode = ?");
    v << p.code;
    // Without this condition the rows of all offices take the values of the edited one.
    if (!ctx.allOffices) {
        sql += QStringLiteral(" AND ocode = ?");
        v << ctx.office;
    }
    svc::write(m_db, sql, v);
}

// A changed name (and size) into the lines of the slips and documents; lines are
// compared exactly, whatever the collation of their columns.
void ProductStore::carryNameIntoSlips(const ProductRecord& p, const ProductSaveContext& ctx) {
    // An unchanged name and size leave the slip tables alone. The comparison is with the values
    // held in ctx, not with the database.
    if (p.name == ctx.orgName && p.norm == ctx.orgNorm) return;
    // A change of name alone reaches all the product's lines, whatever name they carry. Once the
    // size changes, only lines that still hold exactly the old name and size are rewritten: with
    // "Bolt" as the old name, a line reading "bolt" stays as it is.
    const bool nameOnly = p.norm == ctx.orgNorm;
    for (const char* table : {"buy", "sale", "estimate_d", "ordbook_d", "aslist"}) {
        const QString t = QLatin1String(table);
        if (nameOnly)
            svc::write(m_db, QStringLiteral("UPDATE ") + t + QStringLiteral(" SET pname = ? WHERE pcode = ?"),
                       {p.name, p.code});
        else
            svc::write(
                m_db,
                QStringLiteral("UPDATE ") + t +
                    QStringLiteral(" SET pname = ?, pnorm = ? WHERE pcode = ? AND pname = ? COLLATE BINARY"
                                   " AND pnorm = ? COLLATE BINARY"),
                {p.name, p.norm, p.code, ctx.orgName, ctx.orgNorm});
    }
}

QString productSaveFailedText() { return QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."); }

QString codeExistsText(const QString& code) {
    return QStringLiteral("『") + code + QStringLiteral("』") +
           QStringLiteral("는 이미 존재하는 코드입니다.");
}

bool ProductStore::codeExists(const QString& code) {
    // No extra condition is given, so a product being edited would be found under its own code;
    // save() therefore calls this for new products only.
    return confirmDuplicate(m_db, kProducts, QStringLiteral("code"), code, QString(), false, QString());
}

std::optional<ProductRecord> ProductStore::load(const QString& code, int office) {
    Recordset rs;
    // The join needs a product_d row of this office. A product that has none gives no record, the
    // same answer as an unknown code or a failed query.
    if (!openRecordsetOn(
            m_db, rs,
            QStringLiteral("SELECT m.*, d.buyprice, d.saleprice, d.safeqnt, d.safeqntmax, d.baseprice,"
                           " d.buypricepct, d.salepricepct, d.loadplace, d.salecharge"
                           " FROM product_m AS m, product_d AS d"
                           " WHERE m.code = d.pcode AND d.ocode = ? AND m.code = ?"),
            {office, code}) ||
        rs.rowCount() == 0)
        return std::nullopt;
    ProductRecord p;
    auto text = [&](const char* c) { return rs.text(0, QLatin1String(c)); };
    auto number = [&](const char* c) { return rs.toDouble(0, QLatin1String(c)); };
    p.code = text("code");
    p.code2 = text("code2");
    p.bcode = text("bcode");
    // The array starts at bcode2: index 0 reads bcode2 and index 4 reads bcode6.
    for (int i = 0; i < 5; ++i) p.moreBarcodes[i] = rs.text(0, QStringLiteral("bcode%1").arg(i + 2));
    p.name = text("name");
    p.norm = text("norm");
    p.taxmode = int(rs.toInt(0, QStringLiteral("taxmode")));
    p.packqnt = number("packqnt");
    p.classcode = text("classcode");
    p.unit = text("unit");
    p.bmanage = int(rs.toInt(0, QStringLiteral("bmanage")));
    p.regdate = text("regdate");
    p.lastmodify = text("lastmodify");
    p.bigo = text("bigo");
    p.ccode = text("ccode");
    // NULL becomes 1, the default in ProductRecord, while a stored 0 stays 0. The colour is read
    // the same way with its own default.
    p.qcode =
        rs.isNull(0, rs.columnIndex(QStringLiteral("qcode"))) ? 1 : int(rs.toInt(0, QStringLiteral("qcode")));
    for (int i = 0; i < 6; ++i) p.pics[i] = rs.text(0, QStringLiteral("pic%1").arg(i + 1));
    p.color = rs.isNull(0, rs.columnIndex(QStringLiteral("color")))
                  ? 16777215
                  : int(rs.toInt(0, QStringLiteral("color")));
    p.hidden = int(rs.toInt(0, QStringLiteral("hidden")));
    p.onlinehidden = int(rs.toInt(0, QStringLiteral("onlinehidden")));
    // For other business types the two fields keep the record's defaults, and neither write
    // statement stores them.
    if (m_options.businessType() == 16) {
        p.colortext = text("colortext");
        p.sellingprice = number("sellingprice");
    }
    p.maker = text("maker");
    p.attachedfile = text("attachedfile");
    p.buyprice = number("buyprice");
    p.saleprice = number("saleprice");
    p.safeqnt = number("safeqnt");
    p.safeqntmax = number("safeqntmax");
    p.baseprice = number("baseprice");
    p.buypricepct = number("buypricepct");
    p.salepricepct = number("salepricepct");
    p.loadplace = text("loadplace");
    p.salecharge = text("salecharge");
    return p;
}

// Stops at the first refusal, which the user has been shown by then; nullopt means the record may
// go on. It uses only its arguments and does not touch the database.
std::optional<ProductSaveResult> ProductStore::validate(const ProductRecord& p,
                                                        const ProductSaveContext& ctx) const {
    if (p.classcode.isEmpty()) return required(QStringLiteral("대분류"), ProductField::Class);
    if (p.name.isEmpty()) return required(QStringLiteral("상품명"), ProductField::Name);
    // Text in the box with no code means the entry was never looked up. Saving would drop the
    // supplier without a word, so it is refused; the staff box below is treated alike.
    if (!ctx.supplierText.isEmpty() && p.ccode.isEmpty())
        return refuse(QStringLiteral("주매입처 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n"
                                     "주매입처에서 엔터를 치세요."),
                      ProductField::Supplier);
    if (!ctx.staffText.isEmpty() && p.salecharge.isEmpty())
        return refuse(QStringLiteral("담당자 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n"
                                     "담당자에서 엔터를 치세요."),
                      ProductField::Staff);
    // The limit is in bytes, with a Korean character counting as two: five of them fill it and six
    // are refused.
    if (lenB(p.unit) > 10)
        return refuse(QStringLiteral("단위의 최대길이는 영문10자(한글5자)입니다."), ProductField::Unit);
    // The numbers are passed with the labels the user sees, so the refusal can name the one at
    // fault. It belongs to no single field, hence ProductField::None.
    const QString bad = unstorableNumberRefusal({{"매입가", p.buyprice},
                                                 {"매출가", p.saleprice},
                                                 {"기준입고가", p.baseprice},
                                                 {"판매가", p.sellingprice},
                                                 {"적정재고(최소)", p.safeqnt},
                                                 {"적정재고(최대)", p.safeqntmax},
                                                 {"내품수량", p.packqnt},
                                                 {"매입가율", p.buypricepct},
                                                 {"매출가율", p.salepricepct}});
    if (!bad.isEmpty()) return refuse(bad, ProductField::None);
    return std::nullopt;
}

// The barcode and, for a new product, the code drawn inside the save's transaction; false
// when the code stays empty (told).
bool ProductStore::drawCodes(ProductRecord& p, const ProductSaveContext& ctx) {
    // An empty barcode is drawn only when both the option and the window ask for it. A typed one
    // of 12 digits gets its EAN check digit: 123456789012 becomes 1234567890128. Other lengths
    // stay as typed.
    if (p.bcode.isEmpty() && m_options.useBarcode() && ctx.autoBarcode)
        p.bcode = getNextNumericCode(m_db, kProducts, QStringLiteral("bcode"), autoBarcodeLength());
    else if (ctx.checkDigit && p.bcode.size() == 12)
        p.bcode = appendEanCheckDigit(p.bcode);
    // Only a new product may draw a code. For an edited one the code is the key of the update and
    // must stay as loaded.
    if (ctx.mode == 1 && ctx.autoCode)
        p.code = getNextPrefixedCode(m_db, kProducts, QStringLiteral("code"), 6, p.code);
    return !p.code.isEmpty();
}

ProductSaveResult ProductStore::save(const ProductRecord& input, ProductSaveContext& ctx) {
    // Validation comes first, so a refused record costs no question and opens no transaction.
    if (auto refused = validate(input, ctx)) return *refused;
    const bool edit = ctx.mode == 2;
    // Drawn codes and dates go into this copy. The caller's record stays as it was, and the
    // completed one comes back in the result.
    ProductRecord p = input;
    try {
        // the questions before the transaction: no question waits while the books are held
        if (!passesDuplicateChecks(p, edit)) throw ProductRefused{ProductSaveResult::refused(QString())};
        // From here on, any throw leaves this scope before commit(), so the writes below take
        // effect together or not at all.
        Transaction t(m_db);
        if (!drawCodes(p, ctx)) throw ProductRefused{required(QStringLiteral("코드"), ProductField::Code)};
        // These checks follow the drawing of codes, so they cover a drawn code as well as a typed
        // one.
        if (!edit) {
            if (p.code == kFreeTextCode)
                throw ProductRefused{
                    refuse(QStringLiteral("『") + p.code +
                               QStringLiteral("』는 자유입력 전표용 코드이므로 사용할 수 없습니다."),
                           ProductField::Code)};
            if (codeExists(p.code)) throw ProductRefused{refuse(codeExistsText(p.code), ProductField::Code)};
        }
        // One stamp serves both the stored row and the returned record, so the two agree on
        // lastmodify.
        const QString now = svc::nowStamp();
        if (edit) {
            // No row with this code means there is nothing to edit, so the office rows, base
            // prices and slip lines are not touched either.
            if (!updateProductRow(p, now))
                throw ProductRefused{refuse(productSaveFailedText(), ProductField::None)};
            updateOfficeRows(p, ctx);
            // Fills in base-month prices that are still missing: a purchase price of 500 replaces
            // a 0 but leaves a price of 450 alone. With no purchase price there is nothing to fill
            // in.
            if (p.buyprice != 0)
                svc::write(
                    m_db,
                    QStringLiteral("WITH RECURSIVE %1 UPDATE invn_base SET price = ? WHERE yyyymm IN %2"
                                   " AND pcode = ? AND indate = '0000-00-00' AND price = 0")
                        .arg(kBaseMonthsCte, kBaseMonths),
                    {p.buyprice, p.code});
            carryNameIntoSlips(p, ctx);
        } else {
            // insertProductRow() takes the date itself, so this assignment is for the record
            // handed back to the caller.
            p.regdate = QDate::currentDate().toString(Qt::ISODate);
            insertProductRow(p, now);
            insertOfficeRows(p);
            insertProductStockRows(m_db, p.code, p.buyprice, ctx.office, 0);
        }
        p.lastmodify = now;
        m_db.noticeSaved(RecordKind::Product, p.code, edit ? ChangeMode::Edited : ChangeMode::Added, false,
                         &m_notices);
        t.commit();
    } catch (const ProductRefused& r) {
        return r.result;
    } catch (const StepFailed&) {
        return refuse(productSaveFailedText(), ProductField::None);
    } catch (const svc::ReportedDbError&) {
        return refuse(productSaveFailedText(), ProductField::None);
    } catch (const DbError& e) {
        // This error has not been shown yet, so the user gets the failure of the statement first
        // and the general text after it.
        svc::showStatementFailure(e);
        return refuse(productSaveFailedText(), ProductField::None);
    }
    // Done only after the commit. Renaming A to B and later back to A would otherwise compare
    // equal with the old A, and the slip lines would keep B.
    if (edit) {
        ctx.orgName = p.name;
        ctx.orgNorm = p.norm;
    }
    return ProductSaveResult::ok(p);
}

bool ProductStore::remove(const QString& code) {
    struct Probe {
        const char* table;
        const char* column;
        const char* label;
    };
    // prodset is listed twice because a product can stand in either of its two product columns,
    // and a hit in one is enough to refuse.
    static const Probe probes[] = {
        {"invn_edit", "pcode", "재고조정"},
        {"sale", "pcode", "매출전표"},
        {"buy", "pcode", "매입전표"},
        {"estimate_d", "pcode", "견적서"},
        {"invn_move", "pcode", "창고/사업장간 재고이동"},
        {"aslist", "pcode", "AS관리"},
        // The database deletes these with the product: refuse instead of losing the history.
        {"makelist_m", "pcode", "세트상품 생산"},
        {"makelist_d", "pcode", "세트상품 생산"},
        {"prodset", "pcode", "세트상품 구성"},
        {"prodset", "pscode", "세트상품 구성"},
        {"invn_chk", "pcode", "재고실사"},
        {"ordbook_d", "pcode", "주문서"},
    };
    const QString failed = QStringLiteral(
        "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
    try {
        Transaction t(m_db);
        // The first table that uses the product ends the removal. Returning here leaves the
        // transaction uncommitted, with nothing deleted yet.
        for (const Probe& pr : probes)
            if (checkInUse(m_db, QLatin1String(pr.table), QLatin1String(pr.column), code, true,
                           QString::fromUtf8(pr.label), true))
                return false;
        // Zero rows means the product is already gone, which is told as a failure before any
        // dependent row is touched.
        if (svc::write(m_db, QStringLiteral("DELETE FROM product_m WHERE code = ?"), {code}) == 0) {
            msgWarn(failed);
            return false;
        }
        // The number of rows deleted is not looked at here, because a product without special
        // prices or stock rows is an ordinary case.
        for (const char* table :
             {"product_d", "invn_real", "special_price", "special_dc", "multy_price", "multy_bonus"})
            svc::write(
                m_db,
                QStringLiteral("DELETE FROM ") + QLatin1String(table) + QStringLiteral(" WHERE pcode = ?"),
                {code});
        // invn_base is handled apart from the loop because its rows are also limited to the base
        // months, which the recursive part of the statement supplies.
        svc::write(m_db,
                   QStringLiteral("WITH RECURSIVE %1 DELETE FROM invn_base WHERE yyyymm IN %2 AND pcode = ?")
                       .arg(kBaseMonthsCte, kBaseMonths),
                   {code});
        m_db.noticeRemoved(RecordKind::Product, code, &m_notices);
        t.commit();
    } catch (const svc::ReportedDbError&) {
        msgWarn(failed);
        return false;
    } catch (const DbError& e) {
        showErrorInfo(failed, e);
        return false;
    }
    return true;
}
