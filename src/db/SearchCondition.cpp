#include "db/SearchCondition.h"

#include <QComboBox>
#include <QStringList>

#include "common/ComboHelpers.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "db/Connection.h"
#include "db/SqlExec.h"

namespace {
const char* const kCaptions[] = {"*s*: 검색어를 포함", "s* : 검색어로 시작", "*s : 검색어로 끝남", "=  : 검색어와 일치"};
}  // namespace

QString findModeToSql(const QString& mode, const QString& word) {
    const QString w = sqlQuote(word);
    if (mode == QLatin1String("=")) return QStringLiteral(" = '") + w + QStringLiteral("' COLLATE NOCASE");
    bool esc = false;
    const QString lit = sqlLikeLiteral(w, &esc);
    QString sql;
    if (mode == QLatin1String("*s*"))
        sql = QStringLiteral(" LIKE '%") + lit + QStringLiteral("%'");
    else if (mode == QLatin1String("s*"))
        sql = QStringLiteral(" LIKE '") + lit + QStringLiteral("%'");
    else if (mode == QLatin1String("*s"))
        sql = QStringLiteral(" LIKE '%") + lit + QLatin1Char('\'');
    else {
        msgPlain(QStringLiteral("fixme"));
        return QString();
    }
    if (esc) sql += likeEscapeClause();
    return sql;
}

QString buildFindCondition(const QString& field, const QString& word, const QString& modeCaption) {
    const QString mode = modeCaption.left(3).trimmed();
    const QString cmp = findModeToSql(mode, word);
    if (!field.contains(QLatin1Char(','))) return field + cmp;
    const QStringList cols = field.split(QLatin1Char(','));
    QStringList parts;
    for (const QString& c : cols) parts << c + cmp;
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

void fillSearchModeCombo(QComboBox* combo, int index) {
    combo->clear();
    for (const char* c : kCaptions) combo->addItem(QString::fromUtf8(c));
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    cmbSetSize(combo, 2500, 2000);
}

bool checkInUse(const QString& table, const QString& column, const QString& value, bool quote, const QString& label,
                bool showMessage, const QString& condition) {
    QString cond = column + QStringLiteral(" = ");
    if (quote) {
        cond += QLatin1Char('\'') + sqlQuote(value) + QStringLiteral("' COLLATE NOCASE");
    } else {
        bool ok = false;
        const double d = value.trimmed().toDouble(&ok);
        if (!ok)
            throw DbError(DbError::Kind::Other, 0, QStringLiteral("숫자가 아닌 값입니다: ") + value);
        cond += sqlNumber(d);
    }
    if (!condition.isEmpty()) cond += QStringLiteral(" AND ") + condition;
    if (countRows(table, cond) <= 0) return false;
    if (showMessage)
        msgInfo(QStringLiteral("해당 데이터가 「") + label + QStringLiteral("」에서 사용중이기 때문에 삭제할 수 없습니다."));
    return true;
}
