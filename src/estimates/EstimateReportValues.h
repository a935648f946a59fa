#pragma once
// The estimate printed through a report layout of the RPT folder: which layout file, which
// estimate, and the named values the layout prints (what the database does not hold and what the
// user set in the window). Values are texts handed over as they are, never spliced into a
// formula text, so a quote in a name prints as typed.
#include <QString>
#include <utility>
#include <vector>

#include "estimates/EstimateRecord.h"

using NamedValues = std::vector<std::pair<QString, QString>>;

struct EstimateReportInput {
    int kind = 0;  // 0 estimate, 1 delivery note
    int businessType = 0;
    int printSpec = 1;     // Config_Form "견적서규격인쇄"
    int printBarcode = 0;  // Config_Form "견적서바코드인쇄"
    int dateForm = 0;      // Config "견적년월만인쇄"
    int printNumber = 1;   // Config "견적번호인쇄"
    bool useSites = false;
    QString code;
    QString words;       // the amount in Korean words as the window shows it
    QString amountText;  // the estimate amount as typed
    EstimateVatKind vatKind = EstimateVatKind::Included;
    bool vatHide = false;
    int vatRounding = 0;
    int qtyDecimals = 0, priceDecimals = 0, amountDecimals = 0;
    QString estimateDate, deliveryDate;  // "YYYY-MM-DD"
    QString person;                      // the person in charge as shown
    QString siteName;                    // the construction site as shown
    bool siteFound = false;              // a constrt row was found for the chosen site
    QString sitePerson, siteTel, siteFax;
};

struct EstimateReportRequest {
    QString file;       // file name in the RPT folder
    QString selection;  // the estimate number the layout prints
    NamedValues values;
};

// "견적서_BrenikCS.rpt", "견적서.rpt", "견적서규격무.rpt", "납품서.rpt" or "납품서규격무.rpt".
QString estimateReportFile(int kind, int businessType, int printSpec);
// "VAT포함", "VAT별도" or "면세".
QString estimateVatText(EstimateVatKind kind);
EstimateReportRequest buildEstimateReport(const EstimateReportInput& in);
// The value of name, "" when the list has none.
QString namedValue(const NamedValues& values, const QString& name);
