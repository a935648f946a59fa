#include "settings/SettingsLoaders.h"

#include <QDir>
#include <QPrinterInfo>
#include <cmath>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "services/Options.h"

namespace {

const QString kConfig = QStringLiteral("Config");

void put(const char* global, const QVariant& v) { appState().values.insert(QString::fromLatin1(global), v); }

qint64 optNumber(const QString& name, const char* def) {
    return qint64(std::llround(leadingNumber(getOption(name, QString::fromUtf8(def)))));
}

}  // namespace

double leadingNumber(const QString& text) {
    const QString s = text.trimmed();
    int i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) ++i;
    int digits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
    }
    if (digits == 0) return 0;
    return s.left(i).toDouble();
}

const std::array<FeatureSwitch, 24>& featureSwitches() {
    static const std::array<FeatureSwitch, 24> list = {{
        {"UseProductMaker", "메이커사용"},
        {"PrintStatementVehicle", "명세표차량"},
        {"SumSalesMemo", "매출비고집계"},
        {"UseSpecialPriceMemo", "특별단가비고"},
        {"UseMaterial", "재질관리"},
        {"UseSixBarcodes", "바코드6개사용"},
        {"UseShoppingMall", "쇼핑몰연동"},
        {"KeepUserLog", "사용자로그기록"},
        {"UseConstructionSites", "공사현장관리"},
        {"UseBasePrice", "기준단가관리"},
        {"UseProvisionalSales", "가매출관리"},
        {"UseSetGoods", "세트관리"},
        {"UseSellingPrice", "판매가관리"},
        {"UseImplantTracking", "병원이식관리"},
        {"SearchTradedProducts", "거래상품검색"},
        {"UseSpecTimesBasePrice", "규격*기준가"},
        {"PrintLedgerBankbook", "원장통장출력"},
        {"UseMultiIncentive", "다중인센티브"},
        {"UseCustomerMerge", "거래처통합"},
        {"PrintShipmentDetail", "출고내역출력"},
        {"UsePoints", "포인트관리"},
        {"ShareProductPhotos", "상품사진웹공유"},
        {"UseAutoProduction", ""},
        {"CustomLayoutNo", "주문개발양식"},
    }};
    return list;
}

bool readOptions() {
    struct Row {
        const char* global;
        const char* option;
        const char* def;
    };
    static const Row rows[] = {
        {"SlipDcInputMode", "전표DC입력방식", "0"},  {"WonRounding", "원단위처리", "0"},
        {"WonRoundingDigits", "원단위자리수", "0"},  {"MultiPriceBasis", "다중단가계산기준", "0"},
        {"ShareOfficeStock", "사업장재고공유", "0"}, {"QtyDecimals", "수량소수점수", "0"},
        {"PriceDecimals", "단가소수점수", "0"},
    };
    try {
        put("ShowOneLineSubtotal", qint64(std::llround(leadingNumber(getSetting(
                                       kConfig, QStringLiteral("한줄소계표시"), QStringLiteral("0"))))));
        for (const Row& r : rows) put(r.global, optNumber(QString::fromUtf8(r.option), r.def));
        put("WeightDecimals", 1);
        put("AmountDecimals", 0);
        put("VatRoundingSetting", optNumber(QStringLiteral("부가세소수처리"), "0"));
        put("BasePriceUpdate0", optNumber(QStringLiteral("기초단가변경_0"), "0"));
        put("OrderQtyInStock0", optNumber(QStringLiteral("주문수량재고반영_0"), "0"));
        put("BasePriceUpdate1", optNumber(QStringLiteral("기초단가변경_1"), "0"));
        put("OrderQtyInStock1", optNumber(QStringLiteral("주문수량재고반영_1"), "0"));
        put("SafetyStockAlert", optNumber(QStringLiteral("적정재고부족알림"), "3"));
        put("StockShortageCheck", optNumber(QStringLiteral("재고부족시처리"), "0") == 1);
        put("BoxDirectInput", optNumber(QStringLiteral("박스직접입력"), "0"));
        const qint64 boxBarcode = optNumber(QStringLiteral("박스바코드사용"), "0");
        put("UseBoxBarcode", boxBarcode);
        if (boxBarcode == 1) saveSetting(kConfig, QStringLiteral("동일상품한건처리"), QStringLiteral("1"));
        put("UseSpecialPrice", optNumber(QStringLiteral("특별단가사용"), "1"));
        put("SetGoodsMode", optNumber(QStringLiteral("세트상품처리방식"), "0"));
        const bool zeros = qint64(std::llround(leadingNumber(getSetting(
                               kConfig, QStringLiteral("소수이하0표시"), QStringLiteral("0"))))) == 1;
        put("ShowTrailingZeros", zeros);
        setShowDecimalZeros(zeros);
        put("StockValuationMethod", optNumber(QStringLiteral("재고금액계산법"), "0"));
        put("StockValuationSubMethod", optNumber(QStringLiteral("재고금액계산법sub"), "0"));
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QStringLiteral("ReadOptions"),
                         QStringLiteral("Module modMain"));
        return false;
    }
    return true;
}

bool loadOptionFlags() {
    if (!readOptions()) return false;
    AppState& s = appState();
    const qint64 head = optNumber(QStringLiteral("spreadheadcolor"), "0");
    if (head != 0)
        put("SpreadHeadColor", head);
    else if (!s.values.contains(QStringLiteral("SpreadHeadColor")))
        put("SpreadHeadColor", 16500913);
    s.closingMonth = getOption(QStringLiteral("마감년월"), QStringLiteral("000000"));
    put("ClosingMonth", s.closingMonth);
    put("OfficeCount", mainDb().scalar(QStringLiteral("SELECT count(*) FROM office")).toLongLong());

    for (const FeatureSwitch& f : featureSwitches()) {
        const QString global = QString::fromLatin1(f.global);
        if (global == QLatin1String("UseAutoProduction")) {
            put(f.global, false);
            continue;
        }
        const qint64 v = optNumber(QString::fromUtf8(f.option), "0");
        if (global == QLatin1String("CustomLayoutNo")) {
            put(f.global, v);
        } else if (global == QLatin1String("ShareProductPhotos")) {
            put(f.global, v != 0 ? 1 : 0);
            QString folder;
            if (v != 0) {
                folder = QDir(s.programFolder).filePath(QStringLiteral("DBS/상품이미지")) + QLatin1Char('/');
                QDir().mkpath(folder);
            }
            put("ProductImageFolder", folder);
        } else if (global == QLatin1String("UsePoints")) {
            put(f.global, v != 0);
            double r1 = 0, r2 = 0;
            if (v != 0) {
                const QString rate1 = getOption(QStringLiteral("포인트율1"), QStringLiteral("5"));
                r1 = leadingNumber(rate1) / 100.0;
                r2 = leadingNumber(
                         getOption(QStringLiteral("포인트율2"), QString::number(leadingNumber(rate1)))) /
                     100.0;
            }
            put("PointRate1", r1);
            put("PointRate2", r2);
        } else {
            put(f.global, v != 0);
        }
    }
    const qint64 business = optNumber(QStringLiteral("특수업종코드"), "0");
    put("BusinessType", business >= 0 && business <= 17 ? business : 0);
    return true;
}

ReportPrintSetting loadCRPTSetting(const QString& reportKey) {
    ReportPrintSetting out;
    const QString printer = getSetting(kConfig, QStringLiteral("A4일반_Printer"));
    if (!printer.trimmed().isEmpty()) {
        for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
            if (p.printerName() == printer) out.printerName = printer;
    }
    const QString text =
        getSetting(QStringLiteral("Config_CRPTMargin"), reportKey + QStringLiteral("_Margin"));
    if (!text.isEmpty()) {
        const QStringList parts = text.split(QLatin1Char(','));
        for (int i = 0; i < parts.size() && i < 4; ++i) {
            const double twips = std::round(leadingNumber(parts[i]) / 2.54 * 1440.0);
            if (twips > 32767 || twips < -32768) {
                showTrappedError(6, QStringLiteral("Overflow"), QStringLiteral("LoadCRPTSetting"),
                                 QStringLiteral("Module modMain"));
                continue;
            }
            if (twips > 0) {
                out.margins[size_t(i)] = int(twips);
                out.marginSet[size_t(i)] = true;
            }
        }
    }
    out.destination =
        getSetting(QStringLiteral("Config_CRPTMargin"), reportKey + QStringLiteral("_SkipPreview"),
                   QStringLiteral("0")) == QLatin1String("1")
            ? 1
            : 0;
    return out;
}
