#pragma once
// An estimate: one head row of estimate_m and its numbered lines in estimate_d.
#include <QString>
#include <vector>

// Column vattype (numbered unlike the slips' VAT kinds).
enum class EstimateVatKind { Added = 0, Included = 1, Exempt = 2 };
// Column state.
enum class EstimateState { Open = 0, MovedToSale = 1, MovedToOrder = 2 };

inline constexpr int kEstimateCodeLength = 12;
inline const QString kFreeTextProduct = QStringLiteral("000000");

struct EstimateHead {
    QString code;  // yymmdd + serial + user code; empty until the first line is stored
    int office = 1;
    QString customerCode;
    QString estimateDate;  // "YYYY-MM-DD"
    QString deliveryDate;
    QString title;
    double amount = 0;
    EstimateVatKind vatKind = EstimateVatKind::Included;
    QString refer;
    QString validity;
    QString payTerms;
    QString remark;
    int state = 0;
    qint64 siteCode = 0;  // constrt.code, 0 for none
    QString extra1;
    QString extra2;
};

struct EstimateLine {
    int seq = 0;  // 0 until stored
    QString productCode = kFreeTextProduct;
    QString name;
    QString spec;
    QString unit;
    double quantity = 0;
    double price = 0;
    double amount = 0;  // supply amount
    double vat = 0;
    QString remark;
};

struct EstimateRecord {
    EstimateHead head;
    std::vector<EstimateLine> lines;  // in seq order
};

// The head columns written one at a time.
enum class EstimateHeadField {
    Customer,
    EstimateDate,
    DeliveryDate,
    Title,
    Amount,
    VatKind,
    Refer,
    Validity,
    PayTerms,
    Remark,
    Site,
    Extra1,
    Extra2
};

// The line columns an edit changes (the grid's column identifiers).
enum class EstimateLineField { Name, Spec, Unit, Quantity, Price, Amount, Vat, Remark };
