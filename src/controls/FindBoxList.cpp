#include "controls/FindBoxList.h"

#include "controls/windows/PickerProtocol.h"
#include "db/SqlExec.h"
#include "services/ServiceSql.h"

bool isFindKind(int findType) { return !findKindWord(findType).isEmpty(); }

QString findKindWord(int findType) {
    switch (findType) {
        case FindCustomerKind:
            return QStringLiteral("거래처");
        case FindProductKind:
            return QStringLiteral("상품");
        case FindUserKind:
            return QStringLiteral("담당자");
        case FindCarKind:
            return QStringLiteral("운행차량");
        case FindSiteKind:
            return QStringLiteral("현장");
        default:
            return QString();
    }
}

namespace {
QString customerListSql(const QString& filterVal, int userOffice) {
    const QStringList f = splitRecord(filterVal);
    QString sql = QStringLiteral(
        "SELECT c.code AS 코드, g.name AS 그룹, compalias AS 약칭, compname AS 상호, c.bigo AS 비고"
        " FROM customer AS c, custgroup AS g WHERE c.gcode = g.code AND c.hidden = 0");
    if (!filterVal.isEmpty()) {
        const double side = svc::textValue(f.value(0));
        const QString s = svc::plainNumber(side);
        if (side == 2)
            sql += QStringLiteral(" AND c.part <= 2");
        else if (side > 2)
            sql += QStringLiteral(" AND c.part = ") + s;
        else
            sql += QStringLiteral(" AND (c.part = 2 OR c.part = ") + s + QLatin1Char(')');
    }
    if (f.size() > 1) {
        const double make = svc::textValue(f[1]);
        if (make > 0) sql += QStringLiteral(" AND c.maketype = ") + svc::plainNumber(make);
    }
    double office = userOffice;
    if (f.size() > 2 && !f[2].isEmpty()) office = svc::textValue(f[2]);
    if (office != 0) {
        const QString o = svc::plainNumber(office);
        sql += QStringLiteral(" AND (c.ocode = ") + o + QStringLiteral(" OR c.custshare = 1)");
    }
    return sql + QStringLiteral(" ORDER BY g.name, c.gcode, c.compalias, c.code");
}
}  // namespace

QString multiSelectListSql(int findType, const QString& filterVal, int userOffice) {
    if (findType == FindCustomerKind) return customerListSql(filterVal, userOffice);
    if (findType == FindProductKind)
        return QStringLiteral(
            "SELECT p.code AS 코드, p.name AS 상품명, p.norm AS 규격, p.unit AS 단위, p.bigo AS 비고"
            " FROM product_m AS p  WHERE 1=1 AND p.hidden = 0 ORDER BY p.code, p.name");
    return QString();
}

int multiSelectNameColumn(int findType) { return findType == FindCustomerKind ? 4 : 3; }

QStringList parseQuotedCodes(const QString& text) {
    QStringList codes;
    QString cur;
    bool quoted = false, inQuote = false;
    auto finish = [&] {
        codes << (quoted ? cur : cur.trimmed());
        cur.clear();
        quoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuote) {
            if (c != QLatin1Char('\''))
                cur += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\''))
                cur += text[++i];
            else
                inQuote = false;
        } else if (c == QLatin1Char('\'')) {
            inQuote = quoted = true;
            cur.clear();
        } else if (c == QLatin1Char(',')) {
            finish();
        } else if (!quoted) {
            cur += c;
        }
    }
    if (quoted || !cur.trimmed().isEmpty() || !codes.isEmpty()) finish();
    codes.removeAll(QString());
    return codes;
}

QString joinQuotedCodes(const QStringList& codes) {
    QStringList q;
    for (const QString& c : codes) q << QLatin1Char('\'') + sqlQuote(c) + QLatin1Char('\'');
    return q.join(QLatin1Char(','));
}
