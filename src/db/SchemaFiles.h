#pragma once
// Structure of the database files besides dbMain: the report scratch database (dbReport.db),
// the zip-code database (dbPost.db) and the archive template of cleared slips (dbDelete).
#include <QString>
#include <QStringList>

class Connection;

// DDL of the report scratch tables (no keys, number columns start at 0).
QString reportDbDdl();
// DDL of table Post of the zip-code database.
QString postDbDdl();
// Tables the archive of cleared slips holds.
QStringList archiveTables();

void createReportSchema(Connection& c);
void createPostSchema(Connection& c);
// The archive template: the archive tables with the columns (names, types, defaults) of dbMain,
// without keys, so that rows of any age can be copied in.
void createArchiveSchema(Connection& c);
