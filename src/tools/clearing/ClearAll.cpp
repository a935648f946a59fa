#include "tools/clearing/ClearAll.h"

#include <QDateTime>
#include <QPair>
#include <QSet>
#include <QStringList>

#include "common/AppState.h"
#include "common/Credential.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/SqlExec.h"
#include "services/MonthClosing.h"
#include "services/ServiceSql.h"

namespace {

constexpr int kFixedSteps = 20;

struct Step {
    QString sql;
    QVariantList params;
};

QList<Step> fixedSteps() {
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QList<Step> s;
    for (const char* t : {"sale", "buy", "aslist", "payment", "receive", "billnote", "cashbook"})
        s.push_back({QStringLiteral("DELETE FROM ") + QLatin1String(t), {}});
    s.push_back({QStringLiteral("DELETE FROM cust_base WHERE yyyymm <> '000000'"), {}});
    s.push_back({QStringLiteral("UPDATE cust_base SET baln_buy = 0, baln_sale = 0"), {}});
    s.push_back(
        {QStringLiteral("UPDATE customer SET cust_base_buy = 0, cust_base_sale = 0, curn_baln_buy = 0, "
                        "curn_baln_sale = 0"),
         {}});
    s.push_back({QStringLiteral("DELETE FROM invn_base WHERE yyyymm <> '000000'"), {}});
    s.push_back({QStringLiteral("UPDATE invn_base SET qnt = 0"), {}});
    s.push_back({QStringLiteral("UPDATE invn_real SET qnt = 0, lastmodify = ?"), {now}});
    // the schema has no cascade from these lines to their heads: they go together
    s.push_back({QStringLiteral("DELETE FROM estimate_d"), {}});
    s.push_back({QStringLiteral("DELETE FROM estimate_m"), {}});
    s.push_back({QStringLiteral("DELETE FROM ordbook_d"), {}});
    s.push_back({QStringLiteral("DELETE FROM ordbook_m"), {}});
    s.push_back({QStringLiteral("DELETE FROM invn_edit"), {}});
    s.push_back({QStringLiteral("DELETE FROM sale_log"), {}});
    s.push_back({QStringLiteral("DELETE FROM taxlist_d"), {}});
    s.push_back({QStringLiteral("DELETE FROM taxlist_m"), {}});
    s.push_back({QStringLiteral("DELETE FROM makelist_m"), {}});
    s.push_back({QStringLiteral("DELETE FROM invn_move"), {}});
    return s;
}

// A line table is deleted within the step of its head, so the bar counts the heads.
bool countsAsStep(const QString& sql) { return !sql.endsWith(QLatin1String("_d")); }

// A failure whose box was shown by the statement's runner.
class ShownDbError : public DbError {
public:
    explicit ShownDbError(const DbError& e) : DbError(e) {}
};

int run(Connection& db, const Step& s) {
    try {
        return executeParamsOn(db, s.sql, s.params, false, true);
    } catch (const DbError& e) {
        throw ShownDbError(e);
    }
}

// A read whose failure is shown and ends the run.
Recordset read(Connection& db, const QString& sql, const QVariantList& params = {}) {
    Recordset rs;
    if (!openRecordsetOn(db, rs, sql, params))
        throw ShownDbError(DbError(DbError::Kind::Other, 0, QString(), sql));
    return rs;
}

using RowKey = QPair<QString, qint64>;

QSet<RowKey> foreignKeyViolations(Connection& db) {
    QSet<RowKey> out;
    const Recordset rs = read(db, QStringLiteral("PRAGMA foreign_key_check"));
    for (int r = 0; r < rs.rowCount(); ++r) out.insert({rs.text(r, 0), rs.toInt(r, 1)});
    return out;
}

// With the relations' checks off (they make SQLite delete a big table row by row), the cascades
// of the relations are done here: every row whose parent went is deleted, until none is left.
// A relation that does not cascade refuses, as it would with the checks on.
void cascadeDeletes(Connection& db, const QSet<RowKey>& before) {
    for (;;) {
        const Recordset rs = read(db, QStringLiteral("PRAGMA foreign_key_check"));
        int deleted = 0;
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QString table = rs.text(r, 0);
            const qint64 rowid = rs.toInt(r, 1);
            if (before.contains({table, rowid})) continue;
            const Recordset fk =
                read(db, QStringLiteral("SELECT on_delete FROM pragma_foreign_key_list(?) WHERE id = ?"),
                     {table, rs.toInt(r, 3)});
            if (fk.rowCount() == 0 ||
                fk.text(0, 0).compare(QLatin1String("CASCADE"), Qt::CaseInsensitive) != 0) {
                const QString text = QStringLiteral("FOREIGN KEY constraint failed: ") + table;
                msgPlain(QStringLiteral("Error 787: ") + text);
                throw ShownDbError(DbError(DbError::Kind::Other, 787, text));
            }
            deleted += run(
                db,
                {QStringLiteral("DELETE FROM \"") + table + QStringLiteral("\" WHERE rowid = ?"), {rowid}});
        }
        if (deleted == 0) return;
    }
}

// Turns the relations' checks off for the run and back on afterwards (outside any transaction).
class ForeignKeysOff {
public:
    explicit ForeignKeysOff(Connection& db) : m_db(db) {
        m_was = db.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt() == 1;
        if (m_was && db.transactionDepth() == 0) db.execScript(QStringLiteral("PRAGMA foreign_keys = OFF;"));
        m_off = db.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt() == 0;
    }
    ~ForeignKeysOff() {
        if (!m_was || !m_off) return;
        try {
            m_db.execScript(QStringLiteral("PRAGMA foreign_keys = ON;"));
        } catch (const DbError&) {
            // a pragma outside a transaction takes no lock: only a closed connection fails it
        }
    }
    bool off() const { return m_was && m_off; }
    ForeignKeysOff(const ForeignKeysOff&) = delete;
    ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;

private:
    Connection& m_db;
    bool m_was = false;
    bool m_off = false;
};

}  // namespace

int clearAllStepCount(const ClearAllChoice& c) {
    if (c.all) return kFixedSteps + 3 + 4;
    return kFixedSteps + int(c.customers) + int(c.products) + int(c.classes);
}

QString clearAllFailedText() {
    return QStringLiteral("삭제하지 못했습니다.\r\n자료는 삭제하기 전 그대로입니다.");
}

QString clearingAdminOnlyText() {
    return QStringLiteral(
        "이 기능은 관리자(ADMIN)로 로그인한 경우만 처리가능합니다.\r\n관리자로 로그인후 다시 시도 하세요.");
}

bool isAdminPassword(Connection& db, const QString& password) {
    const Recordset rs = db.query(QStringLiteral("SELECT loginpwd FROM local_user WHERE code = '00'"));
    return rs.rowCount() == 1 && credential::matches(rs.text(0, 0), password);
}

void DeletePClass(Connection& db) {
    auto deleteCode = [&db](const QString& code) {
        run(db, {QStringLiteral("DELETE FROM pclass WHERE code = ?"), {code}});
    };
    const Recordset bottom =
        read(db, QStringLiteral("SELECT code FROM pclass WHERE plevel = 2 AND NOT EXISTS "
                                "(SELECT 1 FROM product_m WHERE product_m.classcode = pclass.code)"));
    for (int r = 0; r < bottom.rowCount(); ++r) deleteCode(bottom.text(r, 0));
    // a parent goes when no child is left under its path
    const struct {
        int level;
        int prefix;
    } upper[] = {{1, 4}, {0, 2}};
    for (const auto& u : upper) {
        const Recordset rs =
            read(db,
                 QStringLiteral("SELECT p.code FROM pclass p WHERE p.plevel = ? AND NOT EXISTS "
                                "(SELECT 1 FROM pclass c WHERE c.plevel = ? AND "
                                "substr(c.fullpath, 1, ?) = substr(p.fullpath, 1, ?))"),
                 {u.level, u.level + 1, u.prefix, u.prefix});
        for (int r = 0; r < rs.rowCount(); ++r) deleteCode(rs.text(r, 0));
    }
}

bool clearAllData(Connection& db, const ClearAllChoice& choice, const std::function<void(int)>& progress) {
    if (!appState().isAdmin()) {
        msgInfo(clearingAdminOnlyText());
        return false;
    }
    ClearAllChoice c = choice;
    if (c.all) c.customers = c.products = c.classes = true;
    QList<Step> steps = fixedSteps();
    if (c.customers) steps.push_back({QStringLiteral("DELETE FROM customer"), {}});
    if (c.products) steps.push_back({QStringLiteral("DELETE FROM product_m WHERE code <> '000000'"), {}});
    int done = 0;
    auto advance = [&] {
        ++done;
        if (progress) progress(done);
    };
    try {
        ForeignKeysOff checks(db);
        Transaction tr(db);
        const QSet<RowKey> before = checks.off() ? foreignKeyViolations(db) : QSet<RowKey>();
        for (const Step& s : steps) {
            run(db, s);
            if (countsAsStep(s.sql)) advance();
        }
        // the cash-book links of the notes go with the notes (a file from before them has none)
        if (db.tableExists(QStringLiteral("billnote_cash")))
            run(db, {QStringLiteral("DELETE FROM billnote_cash"), {}});
        if (c.classes) {
            DeletePClass(db);
            advance();
        }
        if (c.all) {
            for (const char* sql :
                 {"DELETE FROM office WHERE code <> 1", "DELETE FROM storehouse WHERE code <> 1",
                  "DELETE FROM local_user WHERE code NOT IN ('00', '')", "DELETE FROM priv_menu"}) {
                run(db, {QString::fromLatin1(sql), {}});
                advance();
            }
        }
        if (checks.off()) cascadeDeletes(db, before);
        tr.commit();
    } catch (const ShownDbError&) {
        msgInfo(clearAllFailedText());  // the runner showed the statement's failure
        return false;
    } catch (const DbError& e) {
        // the transaction's beginning or commit, a check of the schema: nobody showed it yet
        svc::showStatementFailure(e);
        msgInfo(clearAllFailedText());
        return false;
    }
    return true;
}
