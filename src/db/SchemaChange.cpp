#include "db/SchemaChange.h"

#include <sqlite3.h>

#include <QHash>

#include "common/messages.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "db/SqlExec.h"

namespace {

bool isTextCode(int typeCode) { return typeCode == ColVarchar || typeCode == ColText || typeCode == ColDate; }

bool isNowDefault(const QVariant& def) {
    return def.isValid() && !def.isNull() &&
           def.toString().trimmed().compare(nowDefault(), Qt::CaseInsensitive) == 0;
}

// Reads one quoted or bare identifier at position i of s; answers it without its quotes.
QString readName(const QString& s, int& i) {
    while (i < s.size() && s.at(i).isSpace()) ++i;
    if (i >= s.size()) return QString();
    const QChar open = s.at(i);
    QChar close;
    if (open == QLatin1Char('`') || open == QLatin1Char('"') || open == QLatin1Char('\''))
        close = open;
    else if (open == QLatin1Char('['))
        close = QLatin1Char(']');
    if (!close.isNull()) {
        QString name;
        ++i;
        while (i < s.size()) {
            if (s.at(i) == close) {
                if (close != QLatin1Char(']') && i + 1 < s.size() && s.at(i + 1) == close) {
                    name += close;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            name += s.at(i++);
        }
        return name;
    }
    const int start = i;
    while (i < s.size() && !s.at(i).isSpace() && s.at(i) != QLatin1Char('(') && s.at(i) != QLatin1Char(','))
        ++i;
    return s.mid(start, i - start);
}

bool isConstraintWord(const QString& w) {
    static const QStringList words = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                      QStringLiteral("FOREIGN"), QStringLiteral("UNIQUE"),
                                      QStringLiteral("CHECK")};
    return words.contains(w, Qt::CaseInsensitive);
}

bool isConstraintElement(const QString& element) {
    const QString e = element.trimmed();
    if (e.isEmpty() || e.at(0) == QLatin1Char('`') || e.at(0) == QLatin1Char('"') ||
        e.at(0) == QLatin1Char('['))
        return false;
    int i = 0;
    return isConstraintWord(readName(e, i));
}

QStringList columnNames(Connection& db, const QString& table) {
    QStringList names;
    Recordset rs = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    for (int r = 0; r < rs.rowCount(); ++r) names << rs.text(r, 0);
    return names;
}

[[noreturn]] void missingTable(const QString& table) {
    throw DbError(DbError::Kind::MissingObject, SQLITE_ERROR, QStringLiteral("no such table: ") + table);
}

}  // namespace

QString columnTypeText(int typeCode, int size) {
    QString type = schemaColumnType(typeCode, size);
    if (type.isEmpty())
        throw DbError(DbError::Kind::Other, SQLITE_MISUSE,
                      QStringLiteral("unknown column type code %1").arg(typeCode));
    return type;
}

QString columnDefaultSql(int typeCode, const QVariant& def) {
    if (!def.isValid() || def.isNull()) return QStringLiteral("NULL");
    if (isNowDefault(def)) return QStringLiteral("(datetime('now','localtime'))");
    QString text = def.toString();
    if (isTextCode(typeCode)) {
        QString bare = text;
        bare.remove(QLatin1Char('"'));
        return bare.isEmpty() ? QStringLiteral("''") : QLatin1Char('\'') + sqlQuote(text) + QLatin1Char('\'');
    }
    return text;
}

QString columnDefinition(const QString& column, int typeCode, int size, const QVariant& def) {
    const bool text = typeCode == ColVarchar || typeCode == ColText;
    return bq(column) + QLatin1Char(' ') + columnTypeText(typeCode, size) +
           (text ? QStringLiteral(" COLLATE NOCASE") : QString()) + QStringLiteral(" NOT NULL DEFAULT ") +
           columnDefaultSql(typeCode, def);
}

bool dbChkExistence(Connection& db, int kind, const QString& table, const QString& column) {
    if (kind == 1) return db.tableExists(table);
    return db.columnExists(table, column);
}

int TableElements::columnIndex(const QString& column) const {
    for (int k = 0; k < elements.size(); ++k) {
        if (isConstraintElement(elements.at(k))) continue;
        int i = 0;
        const QString first = readName(elements.at(k), i);
        if (first.compare(column, Qt::CaseInsensitive) == 0) return k;
    }
    return -1;
}

TableElements parseCreateTable(const QString& sql) {
    TableElements te;
    QChar quote;
    int depth = 0;
    int open = -1;
    int start = -1;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        if (!quote.isNull()) {
            if (ch == quote) quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`')) {
            quote = ch;
        } else if (ch == QLatin1Char('[')) {
            quote = QLatin1Char(']');
        } else if (ch == QLatin1Char('(')) {
            if (depth == 0) {
                open = i;
                te.head = sql.left(i).trimmed();
                start = i + 1;
            }
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            --depth;
            if (depth == 0 && open >= 0) {
                te.elements << sql.mid(start, i - start).trimmed();
                te.tail = sql.mid(i + 1);
                return te;
            }
        } else if (ch == QLatin1Char(',') && depth == 1) {
            te.elements << sql.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    throw DbError(DbError::Kind::Other, SQLITE_ERROR, QStringLiteral("unreadable table definition: ") + sql);
}

void rebuildTable(Connection& db, const QString& table, const std::function<void(TableElements&)>& edit,
                  const QHash<QString, QString>& fillExpressions) {
    Recordset def =
        db.query(QStringLiteral(
                     "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                 {table});
    if (def.rowCount() == 0) missingTable(table);
    const QString name = def.text(0, 0);
    TableElements te = parseCreateTable(def.text(0, 1));
    const QStringList oldColumns = columnNames(db, name);
    edit(te);

    Recordset others =
        db.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE "
                                "AND type IN ('index', 'trigger') AND sql IS NOT NULL"),
                 {name});
    QVariant seq;
    if (db.tableExists(QStringLiteral("sqlite_sequence")))
        seq = db.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {name});

    const QString tmp = name + QStringLiteral("_zorim_rebuild");
    db.exec(QStringLiteral("CREATE TABLE ") + bq(tmp) + QStringLiteral(" (") +
            te.elements.join(QStringLiteral(", ")) + QLatin1Char(')') + te.tail);
    const QStringList newColumns = columnNames(db, tmp);
    QStringList into, from;
    for (const QString& c : oldColumns) {
        if (!newColumns.contains(c, Qt::CaseInsensitive)) continue;
        into << bq(c);
        QString expr;
        for (auto it = fillExpressions.constBegin(); it != fillExpressions.constEnd(); ++it)
            if (it.key().compare(c, Qt::CaseInsensitive) == 0) expr = it.value();
        from << (expr.isEmpty() ? bq(c) : expr);
    }
    if (!into.isEmpty())
        db.exec(QStringLiteral("INSERT INTO ") + bq(tmp) + QStringLiteral(" (") +
                into.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                from.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + bq(name));
    db.exec(QStringLiteral("DROP TABLE ") + bq(name));
    db.exec(QStringLiteral("ALTER TABLE ") + bq(tmp) + QStringLiteral(" RENAME TO ") + bq(name));
    for (int r = 0; r < others.rowCount(); ++r) db.exec(others.text(r, 0));
    if (seq.isValid() && !seq.isNull()) {
        // Automatic numbers go on above the highest one ever given, not the highest one kept.
        if (db.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
                    {seq, name}) == 0)
            db.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), {name, seq});
    }
}

void dbAddColumn(Connection& db, const QString& table, const QString& column, int typeCode, int size,
                 const QVariant& def, const QString& fill) {
    if (!db.tableExists(table)) missingTable(table);
    if (dbChkExistence(db, 2, table, column)) return;
    const QString definition = columnDefinition(column, typeCode, size, def);
    if (isNowDefault(def))
        rebuildTable(db, table, [&](TableElements& te) {
            // Columns go before the table constraints.
            int at = 0;
            while (at < te.elements.size() && !isConstraintElement(te.elements.at(at))) ++at;
            te.elements.insert(at, definition);
        });
    else
        db.exec(QStringLiteral("ALTER TABLE ") + bq(table) + QStringLiteral(" ADD COLUMN ") + definition);

    if (fill.isEmpty()) return;
    if (fill == defUpdate()) {
        const QString value = isTextCode(typeCode)               ? QStringLiteral("''")
                              : (!def.isValid() || def.isNull()) ? QStringLiteral("NULL")
                                                                 : def.toString();
        db.exec(QStringLiteral("UPDATE ") + bq(table) + QStringLiteral(" SET ") + bq(column) +
                QStringLiteral(" = ") + value + QStringLiteral(" WHERE ") + bq(column) +
                QStringLiteral(" IS NULL"));
    } else {
        db.exec(fill);
    }
}

void dbAlterColumn(Connection& db, const QString& table, const QString& column, int typeCode, int size,
                   const QVariant& def) {
    if (typeCode < ColSmallInt || typeCode > ColText)
        throw DbError(DbError::Kind::Other, SQLITE_MISUSE,
                      QStringLiteral("column type code %1 cannot be altered").arg(typeCode));
    Recordset info = db.query(
        QStringLiteral(
            "SELECT type, dflt_value, \"notnull\" FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
        {table, column});
    if (info.rowCount() == 0) {
        if (!db.tableExists(table)) missingTable(table);
        throw DbError(DbError::Kind::MissingObject, SQLITE_ERROR,
                      QStringLiteral("no such column: ") + table + QLatin1Char('.') + column);
    }
    const QString type = columnTypeText(typeCode, size);
    QString dflt = columnDefaultSql(typeCode, def);
    if (dflt.startsWith(QLatin1Char('(')) && dflt.endsWith(QLatin1Char(')')))
        dflt = dflt.mid(1, dflt.size() - 2);
    if (info.text(0, 0).compare(type, Qt::CaseInsensitive) == 0 && info.text(0, 1) == dflt &&
        info.toInt(0, 2) == 1)
        return;
    const QString definition = columnDefinition(column, typeCode, size, def);
    const QString fillValue = columnDefaultSql(typeCode, def);
    const QString expr = isTextCode(typeCode)
                             ? QStringLiteral("IFNULL(%1, %2)").arg(bq(column), fillValue)
                             : QStringLiteral("IFNULL(NULLIF(trim(%1), ''), %2)").arg(bq(column), fillValue);
    rebuildTable(db, table,
                 [&](TableElements& te) {
                     const int k = te.columnIndex(column);
                     if (k >= 0) te.elements[k] = definition;
                 },
                 {{column, expr}});
}

bool foreignKeyExists(Connection& db, const QString& child, const QString& childColumn, const QString& parent,
                      const QString& parentColumn) {
    return db.scalar(QStringLiteral(
                         "SELECT count(*) FROM pragma_foreign_key_list(?) WHERE \"from\" = ? COLLATE NOCASE "
                         "AND \"table\" = ? COLLATE NOCASE AND \"to\" = ? COLLATE NOCASE"),
                     {child, childColumn, parent, parentColumn})
               .toLongLong() > 0;
}

bool dbAddForeignKey(Connection& db, const QString& constraintName, const QString& parent,
                     const QString& child, const QString& parentColumn, const QString& childColumn,
                     int cascadeMode) {
    if (!db.tableExists(parent)) missingTable(parent);
    if (!db.tableExists(child)) missingTable(child);
    if (foreignKeyExists(db, child, childColumn, parent, parentColumn)) return true;

    // Child values without a parent row (null values break no foreign key).
    Recordset orphans = db.query(QStringLiteral("SELECT c.%1 FROM %2 AS c LEFT JOIN %3 AS p ON c.%1 = p.%4 "
                                                "WHERE p.%4 IS NULL AND c.%1 IS NOT NULL GROUP BY c.%1")
                                     .arg(bq(childColumn), bq(child), bq(parent), bq(parentColumn)));
    if (orphans.rowCount() > 0) {
        const QString question =
            QStringList{QStringLiteral("프로그램 업그레이드 중 데이터에서 문제가 발견했습니다."),
                        QStringLiteral("문제해결을 위해 자동 복구가 진행됩니다."),
                        QStringLiteral("먼저, 프로그램 종료후 데이터 백업을 해 주세요."), QString(),
                        QStringLiteral("백업을 하셨습니까? 자동 복구를 진행해도 되겠습니까?")}
                .join(QStringLiteral("\r\n"));
        if (msgAsk(question) != MsgYes) {
            msgInfo(QStringLiteral("데이터백업 후 다시 시작해 주세요."));
            return false;
        }
        PreparedStatement del =
            db.prepare(QStringLiteral("DELETE FROM ") + bq(child) + QStringLiteral(" WHERE ") +
                       bq(childColumn) + QStringLiteral(" = ?"));
        for (int r = 0; r < orphans.rowCount(); ++r) {
            del.bind(1, orphans.value(r, 0));
            del.exec();
        }
    }

    QString clause = QStringLiteral("CONSTRAINT ") + bq(constraintName) + QStringLiteral(" FOREIGN KEY (") +
                     bq(childColumn) + QStringLiteral(") REFERENCES ") + bq(parent) + QStringLiteral(" (") +
                     bq(parentColumn) + QLatin1Char(')');
    if (cascadeMode == CascadeDelete || cascadeMode == CascadeBoth)
        clause += QStringLiteral(" ON DELETE CASCADE");
    if (cascadeMode == CascadeUpdate || cascadeMode == CascadeBoth)
        clause += QStringLiteral(" ON UPDATE CASCADE");
    rebuildTable(db, child, [&](TableElements& te) { te.elements << clause; });
    return true;
}
