#pragma once
// The daily stock report's reads: the working rows of invnlist joined with the product and
// storehouse copies of the report scratch database.
#include <vector>

#include "reports/stock/InvnRows.h"

class Connection;

// The working rows summed per product and storehouse (and unit cost when perCost; else the
// cost is 0), with their product and storehouse copies; rows without either are left out.
// Throws DbError.
std::vector<InvnLine> readInvnLines(Connection& rpt, bool perCost);
