/*
 * Reads and writes two per-PC defaults through the common settings store: a manual-total switch in
 * the form section and a remark kept per office.
 */
#include "estimates/EstimateSettings.h"

#include "common/Settings.h"

namespace {
const QString kManual = QStringLiteral("견적합계수동");
// The office number ends the key, so office 3 reads and writes 견적서_비고유지3 only.
QString remarkKey(int office) { return QStringLiteral("견적서_비고유지") + QString::number(office); }
}  // namespace

bool estimateManualTotalDefault() {
    return getSetting(kConfigFormSection, kManual, QStringLiteral("0")) == QLatin1String("1");
}

void saveEstimateManualTotal(bool on) {
    saveSetting(kConfigFormSection, kManual, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString estimateDefaultRemark(int office) { return getSetting(QStringLiteral("Config"), remarkKey(office)); }

void saveEstimateDefaultRemark(int office, const QString& text) {
    saveSetting(QStringLiteral("Config"), remarkKey(office), text);
}
