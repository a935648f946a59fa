#pragma once
// Business databases as older versions of the program left them, with some rows in parent and
// child tables, for the structure upgrade tests.
#include <QMap>
#include <QStringList>

class Connection;

// The tables every database had from its first version, each with its original columns.
const QMap<QString, QStringList>& version1Tables();
// Creates the structure of version `version` (1: the original tables and columns), its default
// rows and the sample rows, and writes `version` into dbversion.
void buildOldDatabase(Connection& db, int version);
// Every row of every table except `options`, as text, in key order.
QString dumpRows(Connection& db);
