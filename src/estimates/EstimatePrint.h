#pragma once
// The estimate or delivery note drawn on blank A4 paper through the print engine, in
// centimetres from the margins: the frame, the header with the customer and the supplier, the
// amount in words, 20 lines a page closed by "==== 이 하 여 백 ====", the totals on the last
// page, the memo and the seal. The caller starts the job (preview paper or printer).
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <array>
#include <vector>

#include "estimates/EstimatePrintLayout.h"
#include "estimates/EstimateRecord.h"

class Connection;

// One grid row of the estimate.
struct EstimatePrintLine {
    QString name, spec, unit, remark, productCode;
    QString barcode;  // put before the name when the barcode setting is on
    double qty = 0, price = 0, amount = 0, vat = 0, total = 0;
};

// What the estimate window shows.
struct EstimatePrintData {
    int kind = 0;  // 0 estimate, 1 delivery note
    QString code;
    QString customerName, customerTel, customerFax;
    QString title, refer;
    QString amountText;  // the estimate amount as typed ("" when a manual amount is left empty)
    QString words;       // the amount in Korean words as the window shows it
    QString estimateDate, deliveryDate;
    QString payTerms, validity;
    QString memo;
    EstimateVatKind vatKind = EstimateVatKind::Included;
    bool vatHide = false;  // "부가세 사용안함": the supply column is headed "금액"
    QVariantMap office;  // the office row: compsn, compname, ceoname, addr1, addr2, status, item, telno1, fax
    std::vector<EstimatePrintLine> lines;
    std::array<double, kEstimatePrintCols> gridWidths{};  // 0 for a hidden column
};

// This PC's settings of the drawn page, read anew at each print.
struct EstimatePrintSettings {
    QString printer;  // "" the current printer
    double marginLeft = 1.5, marginTop = 1;
    bool printSum = true;
    int printSeal = 1;
    int printNumber = 1;
    int titleMode = 0;
    QString userTitle;
    int dateForm = 0;  // 0 full date, 1 year and month, 2 year, 3 none
    int printDueDate = 1;
    int printSupplier = 1;
    int fontSize = 10;
    int printBarcode = 0;
    int printSpec = 1;
};
EstimatePrintSettings loadEstimatePrintSettings();

// "@@@@@@-@@@@-@@" of an estimate number.
QString formatEstimateNumber(const QString& code);
// The amount text: words + " (\" + amount + ")", trimmed.
QString estimateAmountText(const QString& words, const QString& amountText, int amountDecimals);

// Draws every page on the job now started (scale mode centimetres).
void drawEstimateDocument(const EstimatePrintData& d, const EstimatePrintSettings& s, const QImage& seal);

// The barcodes of the lines' products (when the setting asks for them). Throws DbError.
void fillEstimateBarcodes(Connection& db, EstimatePrintData& d);
