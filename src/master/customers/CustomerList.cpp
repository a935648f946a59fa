/*
 * Builds the customer list statement from a filter, runs it and turns the result into rows. The
 * static sql() appends each value to params at the moment it writes the matching "?", so the order
 * of its steps is the order of binding. query() and row() share one SELECT head and one row
 * reader, which are tied together by column position. Search columns are the only names that come
 * from the filter, and they pass a pattern check before they enter the statement.
 */
#include "master/customers/CustomerList.h"

#include <QRegularExpression>

#include "common/Checks.h"
#include "controls/windows/PickerProtocol.h"
#include "db/Connection.h"
#include "db/SqlExec.h"
#include "services/ServiceSql.h"

namespace {

// rows() reads these columns by index, so a column added, removed or moved here needs the same
// change there. The LEFT JOINs keep customers that have no person in charge or no group.
const QString kSelect = QStringLiteral(
    "SELECT c.code, c.compname, c.compalias, c.ceoname, c.ocode, c.telno1, c.addr1, c.addr2, c.bigo,"
    " u.name AS rname, c.gcode, g.name AS gname"
    " FROM customer AS c LEFT JOIN local_user AS u ON c.charge = u.code"
    " LEFT JOIN custgroup AS g ON c.gcode = g.code");

// "name" or "alias.name": the only column texts put into the statement.
bool isColumnName(const QString& s) {
    // Names can't be bound as values, hence the strict pattern: "telno1" and "c.telno1" pass,
    // while "a.b.c", an expression or a name with a blank does not.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return re.match(s).hasMatch();
}

// The word as a phone field compares it: reformatted with dashes when both are 5 characters or more.
QString phoneWord(const QString& columns, const QString& word) {
    // The test looks at the whole comma-separated list, so one phone column in it decides the form
    // of the word for every column of that field.
    const QString lower = columns.toLower();
    if (!lower.contains(QLatin1String("hpno")) && !lower.contains(QLatin1String("telno"))) return word;
    if (word.size() < 5) return word;
    const QString phone = formatPhoneNumber(word);
    return phone.size() >= 5 ? phone : word;
}

// Gives one term per accepted column, joined by OR, and adds exactly one value to params for each.
// With no fields, or only rejected names, it returns "" and leaves params alone, and sql() then
// adds no word condition.
QString searchCondition(const CustomerListFilter& f, QVariantList& params) {
    QStringList parts;
    for (const CustomerSearchField& field : f.fields) {
        const QString word = phoneWord(field.columns, f.word);
        const QString op = field.op.trimmed();
        for (const QString& column : field.columns.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString col = column.trimmed();
            if (!isColumnName(col)) continue;
            if (op == QLatin1String("=")) {
                parts << col + QStringLiteral(" = ?");
                params << word;
                continue;
            }
            bool escaped = false;
            const QString lit = sqlLikeLiteral(word, &escaped);
            // For the literal "kim", "s*" binds "kim%" and "*s" binds "%kim"; any other operator,
            // an empty one included, binds "%kim%".
            params << (op == QLatin1String("s*")   ? lit + QLatin1Char('%')
                       : op == QLatin1String("*s") ? QLatin1Char('%') + lit
                                                   : QLatin1Char('%') + lit + QLatin1Char('%'));
            parts << col + QStringLiteral(" LIKE ?") + (escaped ? likeEscapeClause() : QString());
        }
    }
    return parts.join(QStringLiteral(" OR "));
}
}  // namespace

// An empty text returns base as it is. Any other text replaces part, while maketype and office
// change only when their field exists: a text of two fields keeps the office of base.
CustomerKind parseCustomerKind(const QString& kindText, const CustomerKind& base) {
    CustomerKind k = base;
    if (kindText.isEmpty()) return k;
    const QStringList f = splitRecord(kindText);
    k.part = int(svc::textValue(f.value(0)));
    if (f.size() > 1) k.maketype = int(svc::textValue(f.at(1)));
    if (f.size() > 2) k.office = int(svc::textValue(f.at(2)));
    return k;
}

// Values are appended in the order office, part, maketype, word, limit. A new condition must
// append its value at the point where its "?" is written, and the caller should pass an empty
// list.
QString CustomerList::sql(const CustomerListFilter& f, QVariantList& params) {
    QString s = kSelect + QStringLiteral(" WHERE COALESCE(c.hidden, 0) = 0");
    // Customers marked as shared (custshare = 1) are listed for every office, not just their own.
    if (f.kind.office != 0) {
        s += QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)");
        params << f.kind.office;
    }
    // Part 2 takes the sides 0, 1 and 2 alike. Part 0 or 1 takes that side plus the customers that
    // are both (2), and a part above 2 matches only itself.
    if (f.kind.part == 2) {
        s += QStringLiteral(" AND c.part <= 2");
    } else if (f.kind.part > 2) {
        s += QStringLiteral(" AND c.part = ?");
        params << f.kind.part;
    } else {
        s += QStringLiteral(" AND (c.part = 2 OR c.part = ?)");
        params << f.kind.part;
    }
    if (f.kind.maketype > 0) {
        s += QStringLiteral(" AND c.maketype = ?");
        params << f.kind.maketype;
    }
    if (!f.word.isEmpty()) {
        const QString cond = searchCondition(f, params);
        // The parentheses are needed because AND binds tighter than OR: without them a hit in the
        // second column would get past the hidden, office and side conditions.
        if (!cond.isEmpty()) s += QStringLiteral(" AND (") + cond + QLatin1Char(')');
    }
    // The group comes first in both orders, so its rows stay together, and gcode separates groups
    // of the same name. The customer code at the end fixes the order of equal names.
    s += f.orderByCode ? QStringLiteral(" ORDER BY g.name, c.gcode, c.code")
                       : QStringLiteral(" ORDER BY g.name, c.gcode, c.compalias, c.compname, c.code");
    if (f.rowLimit > 0) {
        s += QStringLiteral(" LIMIT ?");
        params << f.rowLimit;
    }
    return s;
}

// The column numbers follow kSelect: 0 is c.code and 11 is the group name.
QList<CustomerListRow> CustomerList::rows(const Recordset& rs) {
    QList<CustomerListRow> out;
    out.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        CustomerListRow row;
        row.code = rs.text(r, 0);
        row.compname = rs.text(r, 1);
        row.compalias = rs.text(r, 2);
        row.ceoname = rs.text(r, 3);
        row.ocode = int(rs.toInt(r, 4));
        row.telno1 = rs.text(r, 5);
        // The blank is added even when one or both parts are empty, so an address without data is
        // " " and not "".
        row.address = rs.text(r, 6) + QLatin1Char(' ') + rs.text(r, 7);
        row.bigo = rs.text(r, 8);
        row.chargeName = rs.text(r, 9);
        // A customer without a group code counts as group 1, the default of the struct, though its
        // groupName comes from the join and finds no group.
        row.gcode = rs.isNull(r, 10) ? 1 : int(rs.toInt(r, 10));
        row.groupName = rs.text(r, 11);
        out.push_back(std::move(row));
    }
    return out;
}

QList<CustomerListRow> CustomerList::query(const CustomerListFilter& f) {
    QVariantList params;
    const QString s = sql(f, params);
    return rows(m_db.query(s, params));
}

std::optional<CustomerListRow> CustomerList::row(const QString& code) {
    const QList<CustomerListRow> r = rows(m_db.query(kSelect + QStringLiteral(" WHERE c.code = ?"), {code}));
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

QHash<int, QString> CustomerList::officeNames() {
    QHash<int, QString> out;
    const Recordset rs = m_db.query(QStringLiteral("SELECT code, compname FROM office ORDER BY code DESC"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        QString name = rs.text(r, 1);
        // Blanks go first so that a marker typed with blanks inside is still found: "( 주) 가나"
        // becomes "(주)가나" and then "가나".
        name.remove(QLatin1Char(' '));
        name.remove(QStringLiteral("(주)"));
        out.insert(int(rs.toInt(r, 0)), name);
    }
    return out;
}
