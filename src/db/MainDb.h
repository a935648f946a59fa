#pragma once
// The program's two connections: the business database and the report scratch database.
#include "db/Connection.h"

// MainConnection: dbMain.db in the data folder, open from start-up to exit.
Connection& mainDb();
// RptConnection: dbReport.db in the program's DBS folder, made afresh at start-up.
Connection& rptDb();
