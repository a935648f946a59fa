#include "db/SchemaBuilder.h"

namespace {

QStringList words(const char* names) {
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

SchemaColumn* findColumn(SchemaTable& t, const QString& name) {
    for (SchemaColumn& c : t.columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

}  // namespace

bool SchemaColumn::isText() const {
    return type.startsWith(QLatin1String("VARCHAR")) || type == QLatin1String("TEXT");
}

const SchemaColumn* SchemaTable::column(const QString& n) const {
    for (const SchemaColumn& c : columns)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

TableDef::TableDef(const char* name, int step) {
    m_t.name = QString::fromLatin1(name);
    m_t.step = step;
}

SchemaColumn TableDef::make(const QString& name, const char* type, int step, const char* def) const {
    SchemaColumn c;
    c.name = name;
    c.type = QString::fromLatin1(type);
    c.step = step;
    c.notNull = m_t.step > 0 || step > 0;
    if (def) {
        if (QLatin1String(def) != QLatin1String(kNoDefault)) c.defaultSql = QString::fromLatin1(def);
    } else if (c.isText()) {
        c.defaultSql = QStringLiteral("''");
    } else if (c.type != QLatin1String("DATETIME")) {
        c.defaultSql = QStringLiteral("0");
    }
    return c;
}

TableDef& TableDef::col(const char* names, const char* type, int step, const char* def) {
    for (const QString& n : words(names)) m_t.columns.push_back(make(n, type, step, def));
    return *this;
}

TableDef& TableDef::altered(const char* name, const char* type, int alterStep, const char* oldType,
                            const char* def) {
    SchemaColumn c = make(QString::fromLatin1(name), type, 0, def);
    c.notNull = true;
    c.alterStep = alterStep;
    c.oldType = QString::fromLatin1(oldType);
    m_t.columns.push_back(c);
    return *this;
}

TableDef& TableDef::autoKey(const char* name, bool declaredNotNull) {
    SchemaColumn c;
    c.name = QString::fromLatin1(name);
    c.type = QStringLiteral("INTEGER");
    c.autoIncrement = true;
    c.notNull = declaredNotNull;
    m_t.columns.push_back(c);
    return *this;
}

TableDef& TableDef::key(const char* names) {
    m_t.primaryKey = words(names);
    for (const QString& n : m_t.primaryKey) {
        SchemaColumn* c = findColumn(m_t, n);
        Q_ASSERT(c);
        c->notNull = true;
        if (m_t.step == 0) c->defaultSql.clear();
    }
    return *this;
}

TableDef& TableDef::fk(const char* name, const char* column, const char* parent, int step) {
    Q_ASSERT(findColumn(m_t, QString::fromLatin1(column)));
    m_t.foreignKeys.push_back({QString::fromLatin1(name), QString::fromLatin1(column),
                               QString::fromLatin1(parent), QStringLiteral("code"), step});
    return *this;
}

TableDef& TableDef::index(const char* names) {
    SchemaIndex ix;
    ix.columns = words(names);
    ix.name =
        QStringLiteral("ix_") + m_t.name + QLatin1Char('_') + ix.columns.join(QLatin1Char('_')).toLower();
    m_t.indexes.push_back(ix);
    return *this;
}
