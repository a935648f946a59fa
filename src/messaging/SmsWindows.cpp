#include "messaging/SmsWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "messaging/FrmTool_SMS.h"

int SpreadPhoneRows::lastRow() const { return m_grid.maxRows(); }

QString SpreadPhoneRows::text(int col, int row) const { return m_grid.getText(col, row); }

void registerSmsWindows() {
    windowRegistry().registerOpener(QStringLiteral("TransSMS"), [](const QVariantList& a) {
        return QVariant(sms::TransSMS(a.value(0).toString(), a.value(1).toString(), a.value(2).toInt(),
                                      a.value(3).toString()));
    });
    windowRegistry().registerWindow(QStringLiteral("FrmTool_SMS"), [] { return new FrmTool_SMS; });
}
