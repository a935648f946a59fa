#include "master/products/ProductList.h"

#include <QStringList>

#include "db/Connection.h"
#include "db/SqlExec.h"

QString findConditionParams(const QString& columns, const QString& word, const QString& modeCaption,
                            QVariantList& params) {
    const QStringList cols = columns.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (cols.isEmpty()) return QString();
    const QString mode = modeCaption.left(3).trimmed();
    QString cmp;
    QVariant value;
    if (mode == QLatin1String("=")) {
        cmp = QStringLiteral(" = ? COLLATE NOCASE");
        value = word;
    } else {
        bool esc = false;
        const QString lit = sqlLikeLiteral(word, &esc);
        if (mode == QLatin1String("s*"))
            value = lit + QLatin1Char('%');
        else if (mode == QLatin1String("*s"))
            value = QLatin1Char('%') + lit;
        else
            value = QLatin1Char('%') + lit + QLatin1Char('%');
        cmp = QStringLiteral(" LIKE ?") + (esc ? likeEscapeClause() : QString());
    }
    QStringList parts;
    for (const QString& c : cols) {
        parts << c.trimmed() + cmp;
        params << value;
    }
    return parts.size() == 1 ? parts.front() : QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

namespace {
// " AND col LIKE '%text%'" with the text bound, when the text is not empty.
void addContains(QString& sql, QVariantList& params, const QString& column, const QString& text) {
    if (text.isEmpty()) return;
    bool esc = false;
    const QString lit = sqlLikeLiteral(text, &esc);
    sql += QStringLiteral(" AND ") + column + QStringLiteral(" LIKE ?") + (esc ? likeEscapeClause() : QString());
    params << QLatin1Char('%') + lit + QLatin1Char('%');
}
}  // namespace

Recordset ProductList::query(const ProductListFilter& f) {
    QString sql = QStringLiteral(
        "SELECT classcode, c.name AS cname, p.code, p.name AS pname, norm, p.hidden"
        ", p.unit, d.buyprice, d.saleprice, d.safeqnt, d.safeqntmax, d.loadplace, p.bigo, p.code2, p.color, "
        "p.bcode, p.bmanage"
        ", p.pic1, p.pic2, p.pic3, p.pic4, p.pic5, p.pic6, p.onlinehidden, p.taxmode, p.packqnt"
        " FROM product_m AS p, pclass AS c, product_d AS d"
        " WHERE p.classcode = c.code AND p.code = d.pcode");
    QVariantList params;
    if (f.showHidden) {
        sql += QStringLiteral(" AND p.code <> ?");
        params << kFreeTextProduct;
    } else {
        sql += QStringLiteral(" AND p.hidden = 0");
    }
    if (f.businessType == 3 && !f.yearDigit.isEmpty()) {
        sql += QStringLiteral(" AND p.code2 LIKE ?");
        bool esc = false;
        params << sqlLikeLiteral(f.yearDigit, &esc) + QLatin1Char('%');
        if (esc) sql += likeEscapeClause();
    } else if (f.loginUserCode != QLatin1String("00") && f.businessType == 8 && f.office == 1) {
        sql += QStringLiteral(" AND d.salecharge = ?");
        params << f.loginUserCode;
    }
    if (!f.allClasses) {
        sql += QStringLiteral(" AND classcode = ?");
        params << f.classCode;
    }
    sql += QStringLiteral(" AND d.ocode = ?");
    params << f.office;
    if (!f.findText.isEmpty()) {
        const QString cond = findConditionParams(f.findColumns, f.findText, f.findMode, params);
        if (!cond.isEmpty()) sql += QStringLiteral(" AND ") + cond;
    }
    addContains(sql, params, QStringLiteral("p.norm"), f.normPattern);
    addContains(sql, params, QStringLiteral("p.name"), f.namePattern);
    addContains(sql, params, QStringLiteral("p.bigo"), f.bigoPattern);
    sql += f.orderBy == 0 ? QStringLiteral(" ORDER BY p.code, p.name, norm") : QStringLiteral(" ORDER BY p.name, norm, p.code");
    if (f.rowLimit > 0) sql += QStringLiteral(" LIMIT ") + QString::number(f.rowLimit);
    return m_db.query(sql, params);
}

int ProductList::count(bool showHidden, const std::optional<QString>& classCode) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code <> ?");
    QVariantList params{kFreeTextProduct};
    if (!showHidden) sql += QStringLiteral(" AND hidden = 0");
    if (classCode) {
        sql += QStringLiteral(" AND classcode = ?");
        params << *classCode;
    }
    return m_db.scalar(sql, params).toInt();
}
