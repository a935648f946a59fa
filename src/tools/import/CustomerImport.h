#pragma once
// The customer import: each data row a new customer of the user's office with its group (found
// or made by name), its opening balance on its side and the month bases of every month already
// closed. A row whose code exists is skipped; existing customers never change.
#include <QStringList>

#include "tools/import/ImportPass.h"

namespace dataimport {

struct CustomerSettings : PassSettings {
    int vatType = 0;     // index of the VAT kind
    QString chargeCode;  // the person in charge, "" when none
};

class CustomerImport : public ImportPass {
public:
    CustomerImport(Connection& db, const workbook::SheetCells& rows, CustomerSettings settings);
    void run(bool write) override;

private:
    struct Row;
    RowResult writeCustomer(Row& r);
    qint64 groupCode(const QString& name);
    void rowRolledBack() override;
    RecordKind recordKind() const override { return RecordKind::Customer; }

    CustomerSettings m_c;
    QString m_lastGroupName;
    qint64 m_lastGroupCode = 1;
    QStringList m_months;  // the months already closed, read inside the batch of m_monthsBatch
    int m_monthsBatch = -1;
};

// The purchase and sales opening balances of a customer of the side for the amount.
void openingBalances(int part, double amount, double* buy, double* sale);

}  // namespace dataimport
