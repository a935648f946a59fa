#pragma once
// The outside relay service as the tax invoice window sends through it: one issue request of
// standard electronic tax invoices per run. The relay module registers its implementation at
// start-up; until then relayService() is nullptr and the relay's issue is not offered.
#include <QString>
#include <array>
#include <vector>

// One invoice handed to the issue request (at most 99 lines; the request stops at the first
// empty line name).
struct EBillRecord {
    static constexpr int kMaxLines = 100;

    QString pubCode;
    QString issueDate;  // yyyymmdd
    QString typeCode;
    QString purposeCode;
    bool sms = true;
    QString remark;

    QString supplierRegNo, supplierName, supplierCeo, supplierType, supplierItem, supplierAddr;
    QString supplierCharge, supplierPhone, supplierEmail, supplierSubRegNo;
    QString recipientRegNo, recipientName, recipientCeo, recipientType, recipientItem, recipientAddr;
    QString recipientSubRegNo, recipientCharge, recipientPhone, recipientEmail;

    double supplyTotal = 0, taxTotal = 0, grandTotal = 0;

    std::array<QString, kMaxLines> lineDate{}, lineName{};
    std::array<double, kMaxLines> lineQnt{}, linePrice{}, lineSupply{}, lineTax{};
};

class ETaxRelay {
public:
    virtual ~ETaxRelay() = default;
    // Signed in to the relay (with the sign-in window when no remembered account works).
    virtual bool ensureTrusBillLogin(int certFlag) = 0;
    // A new issue code of the signed-in user.
    virtual QString makePubCode(const QString& part1, const QString& part2, const QString& part3) = 0;
    // Builds, saves and sends one issue request; true when the relay accepted it whole (a
    // refusal has shown the relay's own message).
    virtual bool publishEBills(const std::vector<EBillRecord>& bills) = 0;
    // A connector to the relay is installed on this PC.
    virtual bool connectorInstalled() const = 0;
};

// "0301" exempt, else "0102" zero-rated, else "0101".
QString makeEBillTypeCode(bool exempt, bool zeroRate);
// "02" claim, "01" receipt.
QString makePurposeCode(bool claim);

ETaxRelay* relayService();
// Installs the relay (nullptr removes it); the caller keeps ownership.
void setRelayService(ETaxRelay* relay);
// The relay's issue can be offered: a relay is registered and its connector installed.
bool relayIssueOffered();
