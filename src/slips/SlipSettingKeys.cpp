/*
 * Reads a key's stored text and turns it into the number its kind calls for, so callers need not
 * interpret the text themselves.
 */
#include "slips/SlipSettingKeys.h"

#include "common/Settings.h"
#include "common/Val.h"

QString slipSettingText(const SlipSettingKey& k) {
    return getSetting(QString::fromUtf8(k.section), k.name(), QString::fromUtf8(k.def));
}

double slipSettingValue(const SlipSettingKey& k) {
    const double v = val(slipSettingText(k));
    switch (k.kind) {
        case SlipSettingKey::Kind::Flag:
            return v == 1 ? 1 : 0;
        case SlipSettingKey::Kind::FlagNotZero:
            return v != 0 ? 1 : 0;
        case SlipSettingKey::Kind::Number:
            // With a last choice the number is cut to a whole one first: for last 2, a stored 2.7
            // reads 2 and a stored 3 reads 0.
            if (k.last >= 0) {
                const int i = int(v);
                return i >= 0 && i <= k.last ? i : 0;
            }
            return v;
        case SlipSettingKey::Kind::Text:
            break;
    }
    return v;
}

void saveSlipSetting(const SlipSettingKey& k, const QString& value) {
    saveSetting(QString::fromUtf8(k.section), k.name(), value);
}
