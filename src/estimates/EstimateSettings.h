#pragma once
// This PC's settings of the estimate window.
#include <QString>

// Config_Form "견적합계수동": the estimate amount is typed by hand.
bool estimateManualTotalDefault();
void saveEstimateManualTotal(bool on);
// Config "견적서_비고유지" + office: the default remark of a new estimate made in that office.
QString estimateDefaultRemark(int office);
void saveEstimateDefaultRemark(int office, const QString& text);
