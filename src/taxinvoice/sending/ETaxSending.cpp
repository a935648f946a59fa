/*
 * Collects what an electronic sending needs and checks it before anything goes out. Settings, the
 * supplier and customer rows and the lines of an invoice are read into plain structs for the
 * sending to pass on. The checks talk to the user through ETaxQuestions and return false when the
 * sending must not go on. The SQL here only reads, and a DbError is left to the caller to catch.
 */
#include "taxinvoice/sending/ETaxSending.h"

#include <cmath>

#include "common/Checks.h"
#include "db/Connection.h"
#include "taxinvoice/TaxSettings.h"

ETaxRunSettings loadETaxRunSettings(int office, bool issuedView) {
    ETaxRunSettings s;
    s.office = office;
    s.issuedView = issuedView;
    // Anything but the exact text 청구 means receipt, an empty value included.
    s.receipt = taxSettingText(taxset::receiptOrClaim) != QStringLiteral("청구");
    s.zeroRate = taxSettingNumber(taxset::zeroRate) == 1;
    s.subOffice = taxSettingText(taxset::subOffice).trimmed();
    // An empty setting counts as on; a filled one must be 1.
    s.sms = taxSettingText(taxset::sms).trimmed().isEmpty() || taxSettingNumber(taxset::sms) == 1;
    s.printBookNo = taxSettingNumber(taxset::printBookNo) == 1;
    s.printSerial = taxSettingNumber(taxset::printSerial) == 1;
    return s;
}

namespace {
ETaxParty readParty(Connection& db, const QString& sql, const QVariant& key, bool office) {
    ETaxParty p;
    const Recordset rs = db.query(sql, {key});
    // Without a row, found stays false and the texts stay empty, so callers have to test found
    // before they rely on them.
    if (rs.rowCount() == 0) return p;
    p.found = true;
    auto t = [&](const char* c) { return rs.text(0, QLatin1String(c)); };
    p.compsn = t("compsn");
    if (office) p.subcompsn = t("subcompsn");
    p.compname = t("compname");
    p.ceoname = t("ceoname");
    p.status = t("status");
    p.item = t("item");
    p.addr1 = t("addr1");
    p.addr2 = t("addr2");
    p.email = t("email");
    p.etaxcharge = t("etaxcharge");
    p.etaxhp = t("etaxhp");
    p.etaxemail = t("etaxemail");
    return p;
}
}  // namespace

ETaxParty readOffice(Connection& db, int office) {
    return readParty(db, QStringLiteral("SELECT * FROM office WHERE code = ?"), office, true);
}

ETaxParty readCustomer(Connection& db, const QString& code) {
    return readParty(db, QStringLiteral("SELECT * FROM customer WHERE code = ?"), code, false);
}

std::vector<ETaxLine> invoiceLines(Connection& db, const std::vector<TaxIssueRow>& rows,
                                   const std::vector<size_t>& indexes, bool issuedView) {
    std::vector<ETaxLine> out;
    for (size_t i : indexes) {
        const TaxIssueRow& r = rows[i];
        out.push_back({int(i) + 1, r.dealDate, r.item, r.qnt, r.price, r.supply, r.vat});
    }
    if (issuedView || out.empty()) return out;
    const Recordset d =
        db.query(QStringLiteral("SELECT amount, tax FROM taxlist_d WHERE code = ? ORDER BY seq"),
                 {rows[indexes[0]].invoiceCode});
    // Stored amounts are matched by position, the k-th index with the k-th line by seq, so the
    // indexes must follow the invoice's line order. With fewer stored lines than rows, the rest
    // keep the listed amounts.
    for (size_t k = 0; k < out.size() && int(k) < d.rowCount(); ++k) {
        out[k].supply = d.toDouble(int(k), 0);
        out[k].tax = d.toDouble(int(k), 1);
    }
    return out;
}

// With ( and ) as delimiters, "Pen(0.5mm) blue" returns "Pen" and sets inner to "0.5mm"; what
// follows the closing delimiter is dropped.
QString splitParenthesized(const QString& text, const QString& open, const QString& close, QString& inner) {
    inner.clear();
    const qsizetype o = text.indexOf(open);
    const qsizetype c = text.indexOf(close);
    if (o < 0 || c < 0 || c < o) return text;
    inner = text.mid(o + open.size(), c - o - open.size());
    return text.left(o);
}

QString plainNumber(double v) {
    if (!std::isfinite(v)) return QStringLiteral("0");
    // Below 9e15 a whole double converts to qint64 exactly, so 150000.0 gives "150000".
    if (v == std::floor(v) && std::fabs(v) < 9e15) return QString::number(qint64(v));
    // Six decimals, then trailing zeros and a bare point go: 12.5 becomes "12.500000", then
    // "12.5"; 0.0000001 becomes "0.000000", then "0".
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

QString plainNumber(const std::optional<double>& v) { return v ? plainNumber(*v) : QString(); }

bool invoiceReceipt(Connection& db, const ETaxRunSettings& s, const QString& invoiceCode) {
    if (!s.issuedView) return s.receipt;
    // A null recved converts to 0 and so counts as a claim, not a receipt.
    return db.scalar(QStringLiteral("SELECT recved FROM taxlist_m WHERE code = ?"), {invoiceCode}).toInt() !=
           0;
}

int rowOverThreeLines(const std::vector<TaxIssueRow>& rows) {
    QString previous;
    int count = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TaxIssueRow& r = rows[i];
        if (!r.ticked || !r.selectable()) continue;
        // The count restarts when the code changes, so an invoice's ticked rows must stand
        // together; unticked rows between them do not break the run. Rows 2 to 5 of one invoice
        // return 5. Rows with an empty code never add up.
        if (previous.isEmpty() || r.invoiceCode != previous) count = 0;
        previous = r.invoiceCode;
        if (++count > 3) return int(i) + 1;
    }
    return 0;
}

QString text2(const QStringList& parts) { return parts.join(QStringLiteral("\r\n\r\n")); }

QString threeLinesText(int row) {
    return text2({QStringLiteral("건당 3줄 이상인 경우 전자세금계산서를 발행할 수 없습니다."),
                  QStringLiteral("해당건:") + QString::number(row) + QStringLiteral("번째 줄")});
}

QString failedSendingTitle() { return QStringLiteral("전자세금계산서 발송실패"); }

QString processingErrorText() { return QStringLiteral("전자계산서 처리도중 오류가 발생했습니다."); }

bool supplierRegNoValid(const ETaxParty& supplier, ETaxQuestions& q) {
    const QString sn = supplier.compsn.trimmed();
    if (sn.isEmpty()) {
        q.info(text2(
            {QStringLiteral("공급자의 사업자 등록번호가 입력되지 않았기 때문에"),
             QStringLiteral("전자계산서를 발행 할 수 없습니다."),
             QStringLiteral("먼저 [기초등록-사업장관리]에서 사업자등록번호를 입력 후 다시 시도바랍니다.")}));
        return false;
    }
    if (!checkBizNo(sn)) {
        q.info(text2(
            {QStringLiteral("공급자의 사업자등록번호(") + supplier.compsn +
                 QStringLiteral(")가 올바른 형식이 아니기 때문에"),
             QStringLiteral("전자계산서를 발행 할 수 없습니다."),
             QStringLiteral("먼저 [기초등록-사업장관리]에서 사업자등록번호를 수정후 다시 시도바랍니다.")}));
        return false;
    }
    return true;
}

// A missing number always refuses. A malformed one puts a question with No as the default, and a
// Yes still has to pass the required texts after it.
bool recipientValid(const QString& regNo, const QString& name, std::initializer_list<RequiredText> required,
                    ETaxQuestions& q) {
    const QString who = QStringLiteral("상호: ") + name;
    const QString cannot = QStringLiteral("전자계산서를 발행할 수 없습니다.");
    if (regNo.trimmed().isEmpty()) {
        q.info(text2({QStringLiteral("공급받는자의 사업자등록번호가 입력되지 않아"), cannot, who}));
        return false;
    }
    if (!checkBizNo(regNo.trimmed()) && !q.ask(text2({QStringLiteral("공급받는자의 사업자등록번호(") + regNo +
                                                          QStringLiteral(")가 올바른 형식이 아닙니다."),
                                                      who, QStringLiteral("그래도, 발행하시겠습니까?")}),
                                               QString(), false))
        return false;
    // Stops at the first empty text, so the order of required decides which message the user sees.
    for (const RequiredText& r : required)
        if (r.value.trimmed().isEmpty()) {
            q.info(text2({QString::fromUtf8(r.missing), cannot, who}));
            return false;
        }
    return true;
}
