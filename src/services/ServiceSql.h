#pragma once
// Small helpers shared by the business services: statements on the main connection with the
// database layer's failure boxes, and number texts.
#include <QString>
#include <QVariantList>

#include "db/Connection.h"

namespace svc {

// A failure whose box has already been shown.
class ReportedDbError : public DbError {
public:
    explicit ReportedDbError(const DbError& e) : DbError(e) {}
};

// Runs a statement through executeParams (box and SQL log): the changed rows, or -1 after a failure.
int execReported(const QString& sql, const QVariantList& params = {});
// The same inside a save of several rows: a failure shows its box and throws ReportedDbError.
int write(const QString& sql, const QVariantList& params = {});
int write(Connection& db, const QString& sql, const QVariantList& params = {});
// The box of a failed statement: the read-only notice, the busy notice, or "Error n: description".
void showStatementFailure(const DbError& e);
// Another PC held the write lock past the wait (SQLITE_BUSY or SQLITE_LOCKED).
inline bool isBusy(const DbError& e) { return e.kind() == DbError::Kind::Locked; }
// "다른 PC에서 자료를 저장하고 있습니다." CR LF "잠시 후 다시 저장하세요."
QString busySavingText();
// Runs work in one transaction on mainDb(); a failure rolls back, is shown once and gives false.
template <class F>
bool inTransaction(F&& work);
// "Error n (description) in procedure p of Module m".
void showModuleError(const DbError& e, const QString& procedure, const QString& module);

// Numeric value of the leading number of a text ("12abc" is 12, "" is 0).
double textValue(const QString& text);
inline double textValue(const QVariant& v) { return v.isNull() ? 0.0 : textValue(v.toString()); }
// A whole number written as text; ok tells whether it was one.
qint64 parseCode(const QString& text, bool* ok);

// Plain decimal text: shortest form, no separators, "-" for negatives.
QString plainNumber(double v);
// The local time stamp "YYYY-MM-DD HH:MM:SS".
QString nowStamp();

}  // namespace svc

#include "db/MainDb.h"

template <class F>
bool svc::inTransaction(F&& work) {
    try {
        Transaction t(mainDb());
        work(mainDb());
        t.commit();
        return true;
    } catch (const ReportedDbError&) {
        return false;
    } catch (const DbError& e) {
        showStatementFailure(e);
        return false;
    }
}
