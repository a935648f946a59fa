#pragma once
// The daily stock report's reads: the working rows of invnlist joined with the product and
// storehouse copies of the report scratch database.
#include <vector>

#include "reports/stock/InvnRows.h"

class Connection;

// Every working row with its product and storehouse. Throws DbError.
std::vector<InvnLine> readInvnLines(Connection& rpt);
