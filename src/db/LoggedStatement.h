#pragma once
// Writes with bound values that go to the SQL log as full statements, with the values of secret
// columns written as '***'.
#include <QSet>
#include <QString>
#include <QVariantList>

class Connection;

// The statement with every ? outside quotes replaced by its value: texts quoted, numbers plain,
// nulls NULL; the values at the masked positions (from 0) as '***'.
QString loggedStatementText(const QString& sql, const QVariantList& params, const QSet<int>& masked = {});

// Runs the statement on db and, while the SQL log is on, appends its text to the log. A failure
// throws DbError (after logging the statement).
int execLogged(Connection& db, const QString& sql, const QVariantList& params, const QSet<int>& masked = {});
