#pragma once
// Registration of the SMS hand-off ("TransSMS": numbers, name, kind, message -> started) and
// of the SMS target window with the shell's window registry.
#include "messaging/SmsHandOff.h"

class SpreadGrid;

// A grid's rows as the hand-off reads them.
class SpreadPhoneRows : public sms::PhoneRows {
public:
    explicit SpreadPhoneRows(const SpreadGrid& grid) : m_grid(grid) {}
    int lastRow() const override;
    QString text(int col, int row) const override;

private:
    const SpreadGrid& m_grid;
};

void registerSmsWindows();
