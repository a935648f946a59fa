#include "db/Upgrade.h"

#include <sqlite3.h>

#include <QSet>
#include <cmath>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/ConnectedPcs.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/NoteCashLink.h"
#include "db/NoteCodeIndex.h"
#include "db/NoteRepair.h"
#include "db/OldVersionCopy.h"
#include "db/SchemaMain.h"
#include "db/UpgradeSteps.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

QString reinstallText() {
    return QStringList{QStringLiteral("데이터베이스 구조가 업그레이드 되었습니다."),
                       QString(),
                       QStringLiteral("프로그램을 재설치하시기 바랍니다."),
                       QString(),
                       QStringLiteral("문의전화: %0"),
                       QString(),
                       QStringLiteral("ZorimSoft")}
        .join(Crlf);
}

QString othersConnectedText(const QString& names) {
    const QString rule = QStringLiteral("----------------------------");
    return QStringLiteral("다른 접속자가 있기 때문에 DB업데이트를 진행할 수 없습니다.") + Crlf +
           QStringLiteral("다른 유저의 접속을 끊고 이 컴퓨터 혼자서 접속하셔야 합니다.") + Crlf + Crlf +
           rule + Crlf + QStringLiteral("  현재 접속자 목록(컴퓨터명)") + Crlf + rule + Crlf + names + rule;
}

QString rolledBackText() {
    return QStringLiteral("DB업데이트를 완료하지 못하여 변경된 내용을 모두 되돌렸습니다.") + Crlf +
           QStringLiteral("다음에 프로그램을 시작하면 DB업데이트를 다시 진행합니다.");
}

// A copy taken while this connection holds the write lock, so that no other PC changes the
// file half-way through the copy.
bool copyAside(Connection& db, const UpgradeHooks& hooks, int version) {
    Transaction hold(db);
    return hooks.backup ? hooks.backup(db.path()) : autoCopyOldVerDB(db.path(), version);
}

// Runs the steps and writes the version in one transaction, foreign keys off around it.
bool runSteps(Connection& db, int stored) {
    db.execScript(QStringLiteral("PRAGMA foreign_keys = OFF"));
    UpgradeRun run{db, stored, QString()};
    bool ok = false;
    try {
        Transaction t(db);
        runUpgradeSteps(run);
        createMainIndexes(db);
        if (db.exec(QStringLiteral("UPDATE dbversion SET ver = ? WHERE dbid = 'main'"),
                    {UpgradeTargetVersion}) == 0)
            db.exec(QStringLiteral("INSERT INTO dbversion (dbid, ver) VALUES ('main', ?)"),
                    {UpgradeTargetVersion});
        Recordset broken = db.query(QStringLiteral("PRAGMA foreign_key_check"));
        if (broken.rowCount() > 0)
            throw DbError(DbError::Kind::Constraint, SQLITE_CONSTRAINT_FOREIGNKEY,
                          QStringLiteral("FOREIGN KEY constraint failed: %1 -> %2")
                              .arg(broken.text(0, 0), broken.text(0, 2)));
        t.commit();
        ok = true;
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DBpatch_MDB"), QStringLiteral("Module FrmDBUpdate"));
        msgWarn(rolledBackText());
    } catch (const UpgradeDeclined&) {
        msgWarn(rolledBackText());
    }
    db.execScript(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (ok && !appendDbUpdateLog(run.noteRepairLog))
        showTrappedError(75, QStringLiteral("DB_UPDATE_LOG.log"), QStringLiteral("BillNoteSubRtn"),
                         QStringLiteral("Module modMain_dbPatch"));
    return ok;
}

bool dbPatchMdb(Connection& db, int stored, const ConnectedPcCounter& connectedPcs) {
    QString names;
    const int n = connectedPcs ? connectedPcs(names) : -1;
    if (n < 0) {
        msgWarn(QStringLiteral("동시 접속자 수를 구할 수 없어 DB업데이트를 할 수 없습니다."));
        return false;
    }
    if (n > 1) {
        msgWarn(othersConnectedText(names));
        return false;
    }
    if (!systemLock(db, LockUpgrade)) {
        msgWarn(QStringLiteral("시스템을 차단할 수 없어 DB업데이트를 할 수 없습니다."));
        return false;
    }
    const bool ok = runSteps(db, stored);
    if (!systemLock(db, LockNone)) msgWarn(QStringLiteral("시스템 차단해제 실패!"));
    return ok;
}

// Indexes this program no longer keeps: the lots index by product made a month closing rewrite
// pages all over it; the sales date index gave way to one that covers the closing's sums, the
// purchases' to one that covers the first-in-first-out build's read.
const char* const kRetiredIndexes[] = {"ix_invn_base_pcode_ocode_scode", "ix_sale_dealdate",
                                       "ix_buy_dealdate"};

// Indexes that the structure gained after a database was made at the current version (lookups
// and sums of later releases) are made on the next start, and retired ones dropped; nothing is
// done when the indexes already match.
void matchIndexes(Connection& db) {
    if (db.isReadOnly()) return;
    Recordset have = db.query(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'index'"));
    QSet<QString> names;
    for (int r = 0; r < have.rowCount(); ++r) names.insert(have.text(r, 0));
    QStringList missing;
    for (const SchemaTable& t : mainSchema()) {
        const QStringList sql = createIndexSql(t);
        for (size_t i = 0; i < t.indexes.size(); ++i)
            if (!names.contains(t.indexes[i].name.toLower())) missing << sql.at(qsizetype(i));
    }
    for (const char* name : kRetiredIndexes)
        if (names.contains(QLatin1String(name)))
            missing << QStringLiteral("DROP INDEX %1").arg(QLatin1String(name));
    if (missing.isEmpty()) return;
    Transaction t(db);
    for (const QString& sql : missing) db.execScript(sql);
    t.commit();
}

// The note number index and the note cash-book link table; a failure (a busy file) is told and the
// program starts; the next start tries again.
void noteTables(Connection& db) {
    try {
        ensureNoteCodeUnique(db);
        ensureNoteCashLinkTable(db);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("ChkDBpatch"), QStringLiteral("Module modMain_dbPatch"));
    }
}

}  // namespace

int storedDatabaseVersion(Connection& db, bool* hasRow) {
    const QVariant v = db.scalar(QStringLiteral("SELECT ver FROM dbversion WHERE dbid='main'"));
    if (hasRow) *hasRow = v.isValid();
    const QString text = v.isValid() && !v.isNull() ? v.toString() : QString();
    return int(std::nearbyint(val(text)));  // halves to the even neighbour
}

bool upgradeDatabaseStructure(Connection& db, const ConnectedPcCounter& connectedPcs,
                              const UpgradeHooks& hooks) {
    int stored = 0;
    bool hasRow = false;
    try {
        stored = storedDatabaseVersion(db, &hasRow);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("ChkDBpatch"), QStringLiteral("Module modMain_dbPatch"));
        return false;
    }
    if (stored == UpgradeTargetVersion && hasRow) {
        try {
            matchIndexes(db);
        } catch (const DbError& e) {
            // the program works without them, only slower; the next start tries again
            showTrappedError(e, QStringLiteral("ChkDBpatch"), QStringLiteral("Module modMain_dbPatch"));
        }
        noteTables(db);
        return true;
    }
    if (stored > UpgradeTargetVersion) {
        msgWarn(formatMsg(reinstallText(), {getSetting(QStringLiteral("Config"), QStringLiteral("문의전화"),
                                                       QStringLiteral("1588-0000"))}));
        appState().reinstallNeeded = true;
        return false;
    }
    if (db.transactionDepth() > 0) {
        showTrappedError(SQLITE_MISUSE, QStringLiteral("transaction open"), QStringLiteral("ChkDBpatch"),
                         QStringLiteral("Module modMain_dbPatch"));
        return false;
    }
    try {
        if (!copyAside(db, hooks, stored)) return false;
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("AutoCopyOldVerDB"), QStringLiteral("Module modBackUp"));
        msgPlain(QStringLiteral("이전버전DB백업이 취소 되었습니다."));
        return false;
    }
    const bool ok = dbPatchMdb(db, stored, connectedPcs);
    if (ok) noteTables(db);
    return ok;
}

bool upgradeDatabaseStructure(Connection& db) {
    const QString path = db.path();
    return upgradeDatabaseStructure(db,
                                    [path](QString& names) { return getConnectedDBUsersNum(path, names); });
}
