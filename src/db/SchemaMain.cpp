#include "db/SchemaMain.h"

#include "common/CompanyName.h"
#include "db/Connection.h"
#include "db/SchemaBuilder.h"

namespace {

std::vector<SchemaTable> buildSchema() {
    std::vector<SchemaTable> all;
    addMasterTables(all);
    addPriceAndSettingTables(all);
    addSlipTables(all);
    addDocumentTables(all);
    return all;
}

// The column as a database of that version holds it; false when it has no such column yet.
bool columnAt(const SchemaTable& t, const SchemaColumn& c, int version, SchemaColumn& out) {
    if (c.step > version) return false;
    out = c;
    if (c.alterStep > version) {
        out.type = c.oldType;
        out.notNull = t.primaryKey.contains(c.name) || t.step > 0;
        out.defaultSql = out.isText() ? QStringLiteral("''") : QStringLiteral("0");
    }
    return true;
}

QString columnSql(const SchemaColumn& c) {
    QString s = c.name + QLatin1Char(' ') + c.type;
    if (c.isText()) s += QStringLiteral(" COLLATE NOCASE");
    if (c.notNull) s += QStringLiteral(" NOT NULL");
    if (c.autoIncrement) s += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    if (!c.defaultSql.isEmpty()) s += QStringLiteral(" DEFAULT ") + c.defaultSql;
    return s;
}

}  // namespace

const std::vector<SchemaTable>& mainSchema() {
    static const std::vector<SchemaTable> all = buildSchema();
    return all;
}

const SchemaTable* mainTable(const QString& name) {
    for (const SchemaTable& t : mainSchema())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QStringList mainTableNames() {
    QStringList names;
    for (const SchemaTable& t : mainSchema()) names << t.name;
    return names;
}

QString schemaColumnType(int typeCode, int size) {
    switch (typeCode) {
        case 1:
            return QStringLiteral("SMALLINT");
        case 2:
            return QStringLiteral("INTEGER");
        case 3:
            return QStringLiteral("DOUBLE");
        case 4:
            return QStringLiteral("VARCHAR(%1)").arg(size == 0 ? 255 : size);
        case 5:
            return QStringLiteral("TEXT");
        case 6:
            return QStringLiteral("DATETIME");
        case 7:
            return QStringLiteral("TINYINT");
        default:
            return QString();
    }
}

QString createTableSql(const SchemaTable& t, int version) {
    QStringList parts;
    for (const SchemaColumn& c : t.columns) {
        SchemaColumn at;
        if (columnAt(t, c, version, at)) parts << columnSql(at);
    }
    if (!t.primaryKey.isEmpty())
        parts << QStringLiteral("PRIMARY KEY (") + t.primaryKey.join(QStringLiteral(", ")) + ')';
    for (const SchemaForeignKey& fk : t.foreignKeys) {
        if (fk.step > version) continue;
        parts << QStringLiteral(
                     "CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4) ON DELETE CASCADE ON UPDATE CASCADE")
                     .arg(fk.name, fk.column, fk.parentTable, fk.parentColumn);
    }
    return QStringLiteral("CREATE TABLE ") + t.name + QStringLiteral(" (\n  ") +
           parts.join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
}

QStringList createIndexSql(const SchemaTable& t) {
    QStringList out;
    for (const SchemaIndex& ix : t.indexes)
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                   .arg(ix.name, t.name, ix.columns.join(QStringLiteral(", ")));
    return out;
}

void createMainTables(Connection& c, int version) {
    Transaction tr(c);
    for (const SchemaTable& t : mainSchema())
        if (t.step <= version) c.execScript(createTableSql(t, version));
    tr.commit();
}

void createMainIndexes(Connection& c) {
    Transaction tr(c);
    for (const SchemaTable& t : mainSchema())
        for (const QString& sql : createIndexSql(t)) c.execScript(sql);
    tr.commit();
}

void insertMainDefaultRows(Connection& c) {
    Transaction tr(c);
    const QString now = QStringLiteral("datetime('now','localtime')");
    c.exec(QStringLiteral("INSERT INTO officegroup (code, name) VALUES (1, ?)"), {QStringLiteral("미지정")});
    c.exec(QStringLiteral("INSERT INTO custgroup (code, name, bigo) VALUES (1, '', ?)"),
           {QStringLiteral("시스템 기본자료")});
    c.exec(QStringLiteral("INSERT INTO qlty (code, name, dcrate, dctype, bigo) VALUES (1, '', 0, 0, ?)"),
           {QStringLiteral("시스템 기본자료")});
    const QStringList types = {QStringLiteral("매출"), QStringLiteral("샘플"), QStringLiteral("파손"),
                               QStringLiteral("기증"), QStringLiteral("자가소비")};
    for (int i = 0; i < types.size(); ++i)
        c.exec(QStringLiteral("INSERT INTO saletype (code, name) VALUES (?, ?)"), {i + 1, types[i]});
    c.exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (1, ?)"), {placeholderCompanyName()});
    c.exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (1, ?, 0)"),
           {QStringLiteral("기본창고")});
    const QString user = QStringLiteral(
        "INSERT INTO local_user (code, loginid, name, loginpwd, ocode, serial, zipcode, addr1, addr2, telno, "
        "hpno, "
        "bigo, hidden) VALUES (?, ?, ?, '', 1, '', '', '', '', '', '', '', 0)");
    c.exec(user, {QStringLiteral("00"), QStringLiteral("ADMIN"), QStringLiteral("관리자")});
    c.exec(user, {QString(""), QString(""), QString("")});
    c.exec(QStringLiteral(
               "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, classcode, unit, "
               "bmanage, regdate, lastmodify, bigo, ccode, hidden, colortext, sellingprice) "
               "VALUES ('000000', '', '', '', '', 1, 0, '', '', 0, date('now','localtime'), ") +
           now + QStringLiteral(", '', '', 0, '', 0)"));
    c.exec(QStringLiteral("INSERT INTO bonus_list (code, ocode, name) VALUES (1, 1, '')"));
    c.exec(
        QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0001', ?, 0, 0, "
                       "'01000000')"),
        {QStringLiteral("기본 대분류")});
    c.exec(
        QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0002', ?, 0, 1, "
                       "'01010000')"),
        {QStringLiteral("기본 중분류")});
    c.exec(QStringLiteral("INSERT INTO dbversion (dbid, ver) VALUES ('main', ?)"), {CurrentDbVersion});
    tr.commit();
}

void createMainSchema(Connection& c) {
    Transaction tr(c);
    createMainTables(c, CurrentDbVersion);
    createMainIndexes(c);
    insertMainDefaultRows(c);
    tr.commit();
}
