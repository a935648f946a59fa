#pragma once
// The check-and-repair passes. Each recomputes derived values from the rows they come from,
// writes only what differs, reports through the sink and answers whether the run goes on.
// They are run through RepairRun, which holds a write transaction around each; a correction of
// several statements runs in one (nested) transaction; a failed statement has shown its
// box, leaves the row as it was and is logged as an error line.
#include "tools/repair/RepairSink.h"

namespace repair {

// Where the trapped-failure box says a pass ran.
inline const char* kWhere = "Form FrmTool_Repair";

bool rprCBaln(RepairSink& sink, int side);  // side 0 purchases, 1 sales; always true
bool rprPoint(RepairSink& sink);            // always true
bool rprBBaln(RepairSink& sink);            // false after a failure
bool rprPDOffceShare(RepairSink& sink);     // false after a failure
bool rprPDHouseShare(RepairSink& sink);     // always true
bool rprCVorn(RepairSink& sink);            // always true
bool rprTax(RepairSink& sink);              // always true
bool rprBillNote(RepairSink& sink);         // always true
bool rprDupProduct(RepairSink& sink);       // always true
bool rprFloatError(RepairSink& sink);       // always true
bool rprOffSet(RepairSink& sink);           // always true
bool rprErrTotal(RepairSink& sink);         // always true
// The set makings against the set sales; not part of a run, the overall bar stays.
bool rprSet(RepairSink& sink);

}  // namespace repair
