/*
 * Builds the archive database of a clearing. makeArchive takes a locked file name, and fill
 * creates the schema in the part, attaches the business database as biz and copies table by table
 * with INSERT ... SELECT, taking the column expressions from columnExpr and the row condition from
 * rowsOf. Rows and run token go in under one transaction. A null result means no archive exists
 * and the warning has been shown. On success the caller owns a part still under its temporary
 * name, which is deleted with the ArchiveFile unless keep() is called.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "common/messages.h"
#include "db/Connection.h"
#include "db/SchemaFiles.h"
#include "db/SchemaMain.h"
#include "db/SystemLock.h"
#include "tools/clearing/ClearPartRun.h"

namespace clearpart {

namespace {

// The rows of a table that go into the archive, after "FROM biz.<table>".
QString rowsOf(const QString& table, const RunRequest& req, QVariantList& params) {
    // The customer code narrows these four tables alone; the tables chosen by date below give the
    // old rows of all customers even when one customer is cleared.
    static const QStringList byCustomer = {QStringLiteral("buy"), QStringLiteral("sale"),
                                           QStringLiteral("payment"), QStringLiteral("receive")};
    static const QStringList byDate = {QStringLiteral("invn_edit"), QStringLiteral("invn_move"),
                                       QStringLiteral("makelist_m")};
    if (byCustomer.contains(table)) {
        // The cut-off day itself is excluded: with 2024-03-01, a slip of 2024-02-29 is archived
        // and one of 2024-03-01 is not. Values are appended to params in the order of their
        // placeholders.
        params << req.cutOff;
        QString w = QStringLiteral(" WHERE dealdate < ?");
        if (!req.custCode.isEmpty()) {
            w += QStringLiteral(" AND ccode = ?");
            params << req.custCode;
        }
        return w;
    }
    if (byDate.contains(table)) {
        params << req.cutOff;
        return QStringLiteral(" WHERE dealdate < ?");
    }
    if (table == QLatin1String("cashbook")) {
        params << req.cutOff;
        return QStringLiteral(" WHERE sdate < ?");
    }
    // The date of the makelist_m row decides for its detail rows, so both go into the archive
    // together.
    if (table == QLatin1String("makelist_d")) {
        params << req.cutOff;
        return QStringLiteral(" WHERE code IN (SELECT code FROM biz.makelist_m WHERE dealdate < ?)");
    }
    if (table == QLatin1String("options")) {
        // private option rows stay out
        QStringList names;
        for (const QString& n : {lockTokenOption()})
            if (isPrivateOption(n)) {
                names << QStringLiteral("?");
                params << n;
            }
        // With no name collected the condition is left out and the whole options table is copied.
        return names.isEmpty() ? QString()
                               : QStringLiteral(" WHERE optname NOT IN (") + names.join(QLatin1Char(',')) +
                                     QLatin1Char(')');
    }
    // A table not named above is copied whole.
    return QString();
}

bool isSecret(const QString& table, const QString& column) {
    return column.compare(QLatin1String("loginpwd"), Qt::CaseInsensitive) == 0 &&
           (table == QLatin1String("local_user") || table == QLatin1String("customer"));
}

// The column rules: a null text becomes empty, a text is cut to the column's size; secrets empty.
QString columnExpr(const QString& table, const SchemaColumn& col) {
    // The column stays in the list and gets an empty string, so the archive row keeps its shape
    // without the password.
    if (isSecret(table, col.name)) return QStringLiteral("''");
    if (!col.isText()) return col.name;
    // For a column memo of type varchar(20) the result is COALESCE(substr(memo, 1, 20), ''); a
    // text type without a size is not cut.
    static const QRegularExpression size(QStringLiteral("\\((\\d+)\\)"));
    const auto m = size.match(col.type);
    const QString value =
        m.hasMatch() ? QStringLiteral("substr(%1, 1, %2)").arg(col.name, m.captured(1)) : col.name;
    return QStringLiteral("COALESCE(%1, '')").arg(value);
}

void fill(Connection& arc, const ArchiveFile& file, const QString& bizPath, const RunRequest& req,
          const RunSink& sink) {
    createArchiveSchema(arc);
    arc.exec(QStringLiteral("ATTACH DATABASE ? AS biz"), {bizPath});
    Transaction tr(arc);
    // the password hash of the business database, so the archive opens with the same password
    if (arc.scalar(QStringLiteral("SELECT 1 FROM biz.sqlite_master WHERE name = 'zorim_dbpassword'"))
            .isValid()) {
        arc.exec(QStringLiteral("CREATE TABLE zorim_dbpassword AS SELECT * FROM biz.zorim_dbpassword"));
    }
    const QStringList tables = archiveTables();
    int done = 0;
    for (const QString& table : tables) {
        if (sink.checkpoint) sink.checkpoint(QStringLiteral("archive ") + table);
        const SchemaTable* t = mainTable(table);
        QStringList names, exprs;
        for (const SchemaColumn& c : t->columns) {
            names << c.name;
            exprs << columnExpr(table, c);
        }
        QVariantList params;
        const QString where = rowsOf(table, req, params);
        // Both databases hold tables of the same names, so main and biz must be spelled out.
        arc.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM biz.%1")
                         .arg(table, names.join(QStringLiteral(", ")), exprs.join(QStringLiteral(", "))) +
                     where,
                 params);
        if (sink.progress) sink.progress(0, ++done, int(tables.size()));
    }
    // Stamped before the commit, so the token cannot be in the part without the copied rows.
    file.stamp(arc);
    tr.commit();
    // Must follow the commit: SQLite refuses to detach a database that an open transaction is
    // using.
    arc.exec(QStringLiteral("DETACH DATABASE biz"));
}

}  // namespace

std::unique_ptr<ArchiveFile> makeArchive(Connection& db, const RunRequest& req, const RunSink& sink) {
    QDir().mkpath(req.archiveFolder);
    auto file = std::make_unique<ArchiveFile>(req.archiveFolder);
    QString error;
    if (!file->held()) error = QStringLiteral("파일을 만들 수 없습니다: ") + req.archiveFolder;
    if (error.isEmpty()) {
        Connection arc;
        try {
            endStaleArchives(db, req.archiveFolder);
            if (sink.checkpoint) sink.checkpoint(QStringLiteral("archive"));
            arc.open(file->part(), Connection::Mode::Create);
            // The part's connection reads the business file by its path, so it does not see
            // changes db has yet to commit.
            fill(arc, *file, db.path(), req, sink);
        } catch (const DbError& e) {
            error = e.message();
        }
        // Closed on success and failure alike, before the permissions change and before a failed
        // part is deleted.
        arc.close();
        QFile::setPermissions(file->part(), QFile::ReadOwner | QFile::WriteOwner);
    }
    if (!error.isEmpty()) {
        file.reset();  // the part goes with it
        msgWarn(QStringLiteral("전표백업용 DB를 만들 수 없습니다.\r\n") + error,
                QStringLiteral("전표삭제 실패"));
        if (sink.log)
            sink.log(QStringLiteral("[※오류] 전표백업 실패: 전표와 경비 자료는 삭제하지 않았습니다."));
        return nullptr;
    }
    if (sink.log) sink.log(QStringLiteral("[전표백업]: ") + QFileInfo(file->path()).fileName());
    return file;
}

}  // namespace clearpart
