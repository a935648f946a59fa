#include "print/statements/StatementList.h"

#include <cmath>

#include "common/Rounding.h"
#include "db/Connection.h"

namespace {
// "YYYY-MM-DD" -> "yymmdd", the date part of a statement number.
QString numberDate(const QString& date) { return date.mid(2, 2) + date.mid(5, 2) + date.mid(8, 2); }

// Binds the issued view's number-date range so that the deallistno index serves it: numbers
// from the first day's prefix up to the last day's prefix followed by anything.
void issuedRange(QString& sql, QVariantList& p, const StatementFilter& f) {
    sql += QStringLiteral(" AND s.deallistno >= ? AND s.deallistno < ?");
    p << numberDate(f.fromDate) << numberDate(f.toDate) + QLatin1Char('~');
}

QString placeholders(int n) {
    QStringList q;
    for (int i = 0; i < n; ++i) q << QStringLiteral("?");
    return q.join(QStringLiteral(", "));
}

QString misuText(qint64 v) {
    if (v == 1) return QStringLiteral("인쇄");
    if (v == 2) return QStringLiteral("공란");
    return QStringLiteral("기본");
}

std::optional<double> opt(const Recordset& rs, int row, const char* col) {
    return rs.toDouble(row, QString::fromLatin1(col));
}
}  // namespace

QString statementTable(const StatementFilter& f) {
    if (f.transfer.active()) return QStringLiteral("invn_move");
    return f.busiMode == 1 ? QStringLiteral("sale") : QStringLiteral("buy");
}

QString statementMoneyTable(const StatementFilter& f) {
    return f.transfer.active() || f.busiMode == 1 ? QStringLiteral("receive") : QStringLiteral("payment");
}

void applyBoxRule(StatementRow& r, double qnt, double packQnt, double boxQnt, double pieceQnt, int useBoxes,
                  int boxDirectInput) {
    if (useBoxes == 1 && packQnt >= 1) {
        if (boxDirectInput == 0) {
            const double q = roundHalfEven(qnt), p = roundHalfEven(packQnt);
            r.boxes = std::trunc(q / p);
            r.pieces = std::fmod(q, p) + 0.0;
        } else {
            r.boxes = boxQnt;
            r.pieces = pieceQnt;
        }
    } else {
        r.boxes.reset();
        r.pieces = qnt;
    }
}

std::vector<StatementRow> StatementList::query(const StatementFilter& f) {
    return f.transfer.active() ? transferLines(f) : saleLines(f);
}

QString StatementList::saleSql(const StatementFilter& f, QVariantList& p) {
    const QString table = statementTable(f);
    QString sql = QStringLiteral(
        "SELECT s.ccode, c.compname, s.dealdate, s.pname, s.pnorm, s.qnt, s.weight, s.price, s.amount,"
        " s.tax, s.dc, s.total, s.gcode, s.prnbigo, s.code, s.deallistno, s.pcode, p.bcode, p.unit,"
        " p.packqnt, s.boxqnt, s.piceqnt, c.part, s.gatype, s.delcarcode, t.name AS typename, p.code2,"
        " c.endsalerate, c.whatcode, pc.name AS pcname, c.prnmisu, p.bigo AS prodbigo, pd.loadplace,"
        " %1 AS constname, %2 AS carno"
        " FROM %3 AS s"
        " INNER JOIN customer AS c ON s.ccode = c.code"
        " INNER JOIN product_m AS p ON s.pcode = p.code"
        " INNER JOIN saletype AS t ON s.tcode = t.code"
        " INNER JOIN pclass AS pc ON p.classcode = pc.code"
        " LEFT JOIN product_d AS pd ON (p.code = pd.pcode AND pd.ocode = 1)");
    sql = sql.arg(f.sites ? QStringLiteral("g.constname") : QStringLiteral("NULL"),
                  f.vehicleRemark ? QStringLiteral("v.carno") : QStringLiteral("NULL"), table);
    if (f.sites) sql += QStringLiteral(" LEFT JOIN constrt AS g ON (s.gcode <> 0 AND g.code = s.gcode)");
    if (f.vehicleRemark)
        sql += QStringLiteral(" LEFT JOIN delcar AS v ON (s.delcarcode <> 0 AND v.code = s.delcarcode)");
    // a number condition is served by the deallistno index, not by the office's lines
    const bool byNumber = f.issuedView || !f.autoDealNo.isEmpty();
    sql += byNumber ? QStringLiteral(" WHERE +s.ocode = ?") : QStringLiteral(" WHERE s.ocode = ?");
    p << f.office;
    sql += f.sample ? QStringLiteral(" AND s.tcode <> 1") : QStringLiteral(" AND s.tcode = 1");
    if (f.busiMode == 0) sql += QStringLiteral(" AND s.qnt < 0");
    if (!f.autoDealNo.isEmpty()) {
        sql += QStringLiteral(" AND s.deallistno = ?");
        p << f.autoDealNo;
    } else {
        if (f.issuedView) {
            issuedRange(sql, p, f);
        } else {
            if (f.returnedView) {
                sql += QStringLiteral(" AND (s.dealdate BETWEEN ? AND ? OR (s.dealdate < ? AND s.qnt < 0))");
                p << f.fromDate << f.toDate << f.fromDate;
            } else {
                sql += QStringLiteral(" AND s.dealdate BETWEEN ? AND ?");
                p << f.fromDate << f.toDate;
            }
            sql += QStringLiteral(" AND s.deallistno = ''");
        }
        if (!f.customer.isEmpty()) {
            sql += QStringLiteral(" AND s.ccode = ?");
            p << f.customer;
            if (f.site != 0) {
                sql += QStringLiteral(" AND s.gcode = ?");
                p << f.site;
            }
        } else if (!f.customers.isEmpty()) {
            sql += QStringLiteral(" AND s.ccode IN (") + placeholders(int(f.customers.size())) +
                   QLatin1Char(')');
            for (const QString& c : f.customers) p << c;
        }
    }
    sql += f.issuedView && f.firstSort == 1
               ? QStringLiteral(" ORDER BY s.deallistno, c.compname, s.ccode, s.gcode, s.dealdate")
               : QStringLiteral(" ORDER BY c.compname, s.ccode, s.deallistno, s.gcode, s.dealdate");
    switch (f.secondSort) {
        case 0:
            sql += QStringLiteral(", s.code");
            break;
        case 1:
            sql += QStringLiteral(", s.pname, s.pnorm, s.pcode, s.code");
            break;
        case 2:
            sql += QStringLiteral(", pd.loadplace, s.pname, s.pnorm, s.pcode, s.code");
            break;
        default:
            if (f.registrationOrder) sql += QStringLiteral(", s.dealtime, s.code");
            break;
    }
    return sql;
}

std::vector<StatementRow> StatementList::saleLines(const StatementFilter& f) {
    QVariantList p;
    const QString sql = saleSql(f, p);
    const Recordset rs = m_db.query(sql, p);
    std::vector<StatementRow> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        StatementRow r;
        r.ccode = rs.text(i, "ccode");
        r.customerText = r.ccode + QLatin1Char(' ') + rs.text(i, "compname");
        r.site = int(rs.toInt(i, "gcode"));
        if (f.sites && r.site != 0 && !rs.isNull(i, rs.columnIndex(QStringLiteral("constname"))))
            r.customerText += QStringLiteral(" - ") + rs.text(i, "constname");
        r.dealNo = rs.text(i, "deallistno");
        r.dealDate = rs.text(i, "dealdate");
        r.className = rs.text(i, "pcname");
        r.productName = rs.text(i, "pname");
        r.spec = rs.text(i, "pnorm");
        const double qnt = rs.toDouble(i, "qnt");
        r.qnt = qnt;
        r.weight = opt(rs, i, "weight");
        r.price = opt(rs, i, "price");
        r.amount = opt(rs, i, "amount");
        r.tax = opt(rs, i, "tax");
        r.dc = opt(rs, i, "dc");
        r.total = opt(rs, i, "total");
        if (f.vehicleRemark)
            r.remark = rs.toInt(i, "delcarcode") != 0 ? rs.text(i, "carno") : QString();
        else
            r.remark = f.remarkTyped ? QString() : rs.text(i, "prnbigo");
        r.misuText = misuText(rs.toInt(i, "prnmisu"));
        r.slipCode = rs.text(i, "code");
        r.pcode = rs.text(i, "pcode");
        r.barcode = rs.text(i, "bcode");
        r.unit = rs.text(i, "unit");
        r.packQnt = rs.toDouble(i, "packqnt");
        r.custSide = int(rs.toInt(i, "part"));
        r.lineKind = int(rs.toInt(i, "gatype"));
        r.typeName = rs.text(i, "typename");
        r.saleRate = rs.toDouble(i, "endsalerate");
        r.whatCode = int(rs.toInt(i, "whatcode"));
        r.code2 = rs.text(i, "code2");
        r.prodRemark = rs.text(i, "prodbigo");
        r.loadPlace = rs.text(i, "loadplace");
        applyBoxRule(r, qnt, rs.toDouble(i, "packqnt"), rs.toDouble(i, "boxqnt"), rs.toDouble(i, "piceqnt"),
                     f.useBoxes, f.boxDirectInput);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<StatementRow> StatementList::transferLines(const StatementFilter& f) {
    QString sql = QStringLiteral(
        "SELECT s.dealdate, s.ocode_i, s.scode_i, hi.name AS sname_i, fi.compname AS oname_i,"
        " s.pcode, p.name AS pname, p.norm, p.packqnt, s.code, p.bcode, p.unit, p.code2,"
        " s.boxqnt, s.piceqnt, s.qnt, s.price, s.prnbigo, s.deallistno, pc.name AS pcname,"
        " p.bigo AS prodbigo"
        " FROM invn_move AS s, product_m AS p, storehouse AS ho, storehouse AS hi,"
        " office AS fo, office AS fi, pclass AS pc"
        " WHERE s.pcode = p.code AND s.scode_o = ho.code AND s.scode_i = hi.code"
        " AND p.classcode = pc.code AND s.ocode_o = fo.code AND s.ocode_i = fi.code"
        " AND s.ocode_o = ? AND s.scode_o = ? AND s.ocode_i = ? AND s.scode_i = ?");
    QVariantList p{f.transfer.ocodeOut, f.transfer.scodeOut, f.transfer.ocodeIn, f.transfer.scodeIn};
    if (f.issuedView) {
        issuedRange(sql, p, f);
    } else {
        sql += QStringLiteral(" AND s.dealdate BETWEEN ? AND ? AND s.deallistno = ''");
        p << f.fromDate << f.toDate;
    }
    sql +=
        f.issuedView && f.firstSort == 1
            ? QStringLiteral(" ORDER BY s.deallistno, fi.compname, s.ocode_i, hi.name, s.scode_i, s.dealdate")
            : QStringLiteral(
                  " ORDER BY fi.compname, s.ocode_i, hi.name, s.scode_i, s.deallistno, s.dealdate");
    sql += f.secondSort != 0 && f.secondSort != 2 ? QStringLiteral(", p.name, p.norm, s.pcode, s.code")
                                                  : QStringLiteral(", s.code");
    const Recordset rs = m_db.query(sql, p);
    std::vector<StatementRow> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        StatementRow r;
        r.customerText = rs.text(i, "oname_i") + QLatin1Char(' ') + rs.text(i, "sname_i");
        r.dealNo = rs.text(i, "deallistno");
        r.dealDate = rs.text(i, "dealdate");
        r.className = rs.text(i, "pcname");
        r.productName = rs.text(i, "pname");
        r.spec = rs.text(i, "norm");
        const double qnt = rs.toDouble(i, "qnt");
        r.qnt = qnt;
        r.price = opt(rs, i, "price");
        r.remark = f.remarkTyped ? QString() : rs.text(i, "prnbigo");
        r.slipCode = rs.text(i, "code");
        r.pcode = rs.text(i, "pcode");
        r.barcode = rs.text(i, "bcode");
        r.unit = rs.text(i, "unit");
        r.packQnt = rs.toDouble(i, "packqnt");
        r.custSide = 1;
        r.code2 = rs.text(i, "code2");
        r.prodRemark = rs.text(i, "prodbigo");
        applyBoxRule(r, qnt, rs.toDouble(i, "packqnt"), rs.toDouble(i, "boxqnt"), rs.toDouble(i, "piceqnt"),
                     f.useBoxes, f.boxDirectInput);
        out.push_back(std::move(r));
    }
    return out;
}

int countStatements(const std::vector<StatementRow>& lines) {
    int n = 0;
    QString prev;
    for (const StatementRow& r : lines) {
        if (r.dealNo != prev) ++n;
        prev = r.dealNo;
    }
    return n;
}
