#pragma once
// Printing an estimate through a report layout: the layout file, the estimate it prints, the
// named values, and the report set-up of this PC (printer, margins, preview or direct).
#include <QString>
#include <functional>

#include "estimates/EstimateReportValues.h"
#include "settings/SettingsLoaders.h"

class Connection;
class PrnOutput;

struct EstimateReportJob {
    QString path;       // the layout file
    QString selection;  // the estimate number
    NamedValues values;
    ReportPrintSetting setting;  // margins in twips, 0 keeping the layout's own
};

struct EstimateReportOutcome {
    bool failed = false;  // the layout could not be read: number and description say why
    qint64 number = 0;
    QString description;
    bool printed = false;  // a document went to the printer
};

// Draws the pages on the surface it is given and tells whether to print them.
using EstimatePreview = std::function<bool(const std::function<void(PrnOutput*)>& draw)>;

// With destination 0 the pages go to preview first and are printed when it says so; with 1 they
// are printed at once. Throws DbError.
EstimateReportOutcome runEstimateReport(Connection& db, const EstimateReportJob& job,
                                        const EstimatePreview& preview);
