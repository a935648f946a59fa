#pragma once
// Typed program options: every option value and feature switch of the program, each declared
// once with its key (the name of the shared global), its default and where its loader reads it
// (a row of table options, a setting of this PC's Config section, or set by the program).
// The settings loaders fill it at start-up; everything else reads the named members:
//     if (appState().options.useBarcode()) ...
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class ProgramOptions;

// Where an option's loader reads its text.
struct OptionSource {
    enum Kind { Program, Table, Config };
    Kind kind = Program;
    QString name;           // the optname of table options, or the key of the Config setting
    bool whenUsed = false;  // not loaded at start-up: read where it is used (readNow)
};
inline OptionSource fromTable(const char* optName) {
    return {OptionSource::Table, QString::fromUtf8(optName)};
}
// A table option that the window using it reads as it opens, so the start-up does not read it.
inline OptionSource fromTableWhenUsed(const char* optName) {
    return {OptionSource::Table, QString::fromUtf8(optName), true};
}
inline OptionSource fromConfig(const char* key) { return {OptionSource::Config, QString::fromUtf8(key)}; }
// Set by the program itself (start-up, login, other loaders), or a fixed value.
inline OptionSource fromProgram() { return {}; }

// What a loader reads with: the settings loaders implement it over the database and settings.
class OptionReader {
public:
    virtual ~OptionReader() = default;
    // The stored text of a row of table options, def (inserted) when there is none.
    virtual QString tableText(const QString& optName, const QString& def) = 0;
    // The text of this PC's Config setting, def when there is none.
    virtual QString configText(const QString& key, const QString& def) = 0;
};

class OptionBase {
public:
    OptionBase(ProgramOptions* owner, const char* key, OptionSource source);
    virtual ~OptionBase() = default;
    OptionBase(const OptionBase&) = delete;
    OptionBase& operator=(const OptionBase&) = delete;

    const QString& key() const { return m_key; }
    const OptionSource& source() const { return m_source; }
    // The default as the loader writes it into a new row of table options.
    virtual QString defaultText() const = 0;
    // Takes a stored text through the option's conversion.
    virtual void setText(const QString& text) = 0;
    virtual QVariant variant() const = 0;
    virtual void setVariant(const QVariant& v) = 0;
    virtual void reset() = 0;

private:
    QString m_key;
    OptionSource m_source;
};

// Text conversions of the loaders: numbers read as the old Val reads them.
namespace optconv {
bool toBool(const QString& text);    // leading number not 0
int toInt(const QString& text);      // leading number, rounded
int truncated(const QString& text);  // leading number, decimals dropped
qint64 toInt64(const QString& text);
double toDouble(const QString& text);
inline QString toString(const QString& text) { return text; }
template <typename T>
T from(const QString& text);
template <>
inline bool from<bool>(const QString& t) {
    return toBool(t);
}
template <>
inline int from<int>(const QString& t) {
    return toInt(t);
}
template <>
inline qint64 from<qint64>(const QString& t) {
    return toInt64(t);
}
template <>
inline double from<double>(const QString& t) {
    return toDouble(t);
}
template <>
inline QString from<QString>(const QString& t) {
    return t;
}
template <typename T>
QString text(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return v ? QStringLiteral("1") : QStringLiteral("0");
    else if constexpr (std::is_same_v<T, QString>)
        return v;
    else
        return QString::number(v);
}
}  // namespace optconv

template <typename T>
class Option : public OptionBase {
public:
    using Convert = std::function<T(const QString&)>;
    Option(ProgramOptions* owner, const char* key, T def, OptionSource source = fromProgram(),
           Convert convert = {})
        : OptionBase(owner, key, std::move(source)),
          m_default(def),
          m_value(def),
          m_convert(std::move(convert)) {}

    const T& operator()() const { return m_value; }
    const T& value() const { return m_value; }
    const T& defaultValue() const { return m_default; }
    void set(const T& v) { m_value = v; }

    QString defaultText() const override { return optconv::text(m_default); }
    void setText(const QString& text) override {
        m_value = m_convert ? m_convert(text) : optconv::from<T>(text);
    }
    QVariant variant() const override { return QVariant::fromValue(m_value); }
    void setVariant(const QVariant& v) override { m_value = v.value<T>(); }
    void reset() override { m_value = m_default; }

private:
    T m_default;
    T m_value;
    Convert m_convert;
};

class ProgramOptions {
    // Declared first: the options below register themselves in it as they are made.
    std::vector<OptionBase*> m_all;
    friend class OptionBase;

public:
    ProgramOptions() = default;
    ProgramOptions(const ProgramOptions& other);
    ProgramOptions& operator=(const ProgramOptions& other);

    // Every declared option, in the order declared.
    const std::vector<OptionBase*>& all() const { return m_all; }
    // The option of a key (the global's name) or of a table option name; nullptr when none.
    OptionBase* find(const QString& key) const;
    OptionBase* findByTableName(const QString& optName) const;
    // Fills every option read from table options or Config through its loader (not those read
    // when used).
    void load(OptionReader& reader);
    // Every option back to its default.
    void reset();

    // ---- numbers of table options ----
    Option<int> slipDcInputMode{this, "SlipDcInputMode", 0, fromTable("전표DC입력방식")};
    Option<int> wonRounding{this, "WonRounding", 0, fromTable("원단위처리")};
    Option<int> wonRoundingDigits{this, "WonRoundingDigits", 0, fromTable("원단위자리수")};
    // Basis of the multiple prices (0 buy, 1 sale, 2 base price); the slips and the price picker read it.
    Option<int> multiPriceBasis{this, "MultiPriceBasis", 0, fromTable("다중단가계산기준")};
    // Basis of the incentive levels, kept apart from the multiple prices' basis.
    Option<int> incentiveBasis{this, "IncentiveBasis", 0, fromTable("다중상여금계산기준")};
    // The slips open the incentive picker while a line is written.
    Option<bool> incentivePickerInSlips{this, "IncentivePickerInSlips", false, fromTable("다중상여금선택창")};
    Option<int> shareOfficeStock{this, "ShareOfficeStock", 0, fromTable("사업장재고공유")};
    // the tax invoice detail list offers every office
    Option<int> shareTaxInvoices{this, "ShareTaxInvoices", 0, fromTable("기능제한_계산서공유")};
    Option<int> qtyDecimals{this, "QtyDecimals", 0, fromTable("수량소수점수")};
    Option<int> priceDecimals{this, "PriceDecimals", 0, fromTable("단가소수점수")};
    Option<int> weightDecimals{this, "WeightDecimals", 1};
    Option<int> amountDecimals{this, "AmountDecimals", 0};
    Option<int> vatRoundingSetting{this, "VatRoundingSetting", 0, fromTable("부가세소수처리")};
    Option<int> basePriceUpdate0{this, "BasePriceUpdate0", 0, fromTable("기초단가변경_0")};
    Option<int> orderQtyInStock0{this, "OrderQtyInStock0", 0, fromTable("주문수량재고반영_0")};
    Option<int> basePriceUpdate1{this, "BasePriceUpdate1", 0, fromTable("기초단가변경_1")};
    Option<int> orderQtyInStock1{this, "OrderQtyInStock1", 0, fromTable("주문수량재고반영_1")};
    // The order-quantity option of a side (0 purchase, 1 sale).
    int orderQtyInStock(int side) const { return side == 0 ? orderQtyInStock0() : orderQtyInStock1(); }
    Option<int> safetyStockAlert{this, "SafetyStockAlert", 3, fromTable("적정재고부족알림")};
    Option<bool> stockShortageCheck{this, "StockShortageCheck", false, fromTable("재고부족시처리"),
                                    [](const QString& t) { return optconv::toInt(t) == 1; }};
    Option<int> boxDirectInput{this, "BoxDirectInput", 0, fromTable("박스직접입력")};
    Option<int> useBoxBarcode{this, "UseBoxBarcode", 0, fromTable("박스바코드사용")};
    Option<int> useSpecialPrice{this, "UseSpecialPrice", 1, fromTable("특별단가사용")};
    // "특별단가적용방식" + the office number: loaded for the user's office.
    Option<int> specialPriceMethod{this, "SpecialPriceMethod", 0};
    Option<int> setGoodsMode{this, "SetGoodsMode", 0, fromTable("세트상품처리방식")};
    Option<int> stockValuationMethod{this, "StockValuationMethod", 0, fromTable("재고금액계산법")};
    Option<int> stockValuationSubMethod{this, "StockValuationSubMethod", 0, fromTable("재고금액계산법sub")};
    // "특수업종코드": 0 .. 17, anything else is 0.
    Option<int> businessType{this, "BusinessType", 0, fromTable("특수업종코드"), [](const QString& t) {
                                 const int v = optconv::toInt(t);
                                 return v >= 0 && v <= 17 ? v : 0;
                             }};
    // Grid header colour (red + 256 green + 65536 blue); a stored 0 keeps the current colour.
    Option<qint64> spreadHeadColor{this, "SpreadHeadColor", 16500913};
    Option<qint64> spreadHeadTextColor{this, "SpreadHeadTextColor", 0};
    Option<bool> useColorScheme{this, "UseColorScheme", false};
    Option<int> officeCount{this, "OfficeCount", 1};  // rows of office

    // ---- this PC's Config settings ----
    Option<int> showOneLineSubtotal{this, "ShowOneLineSubtotal", 0, fromConfig("한줄소계표시")};
    Option<bool> showTrailingZeros{this, "ShowTrailingZeros", false, fromConfig("소수이하0표시"),
                                   [](const QString& t) { return optconv::toInt(t) == 1; }};
    Option<int> useBoxes{this, "UseBoxes", 0, fromConfig("박스관리여부")};
    // The outside senders: program file names ("" until installed) and the application names
    // under which each records its own folder.
    Option<QString> smsSenderFile{this, "SmsSenderFile", QString(), fromConfig("SmsSenderFile")};
    Option<QString> faxSenderFile{this, "FaxSenderFile", QString(), fromConfig("FaxSenderFile")};
    Option<QString> smsSenderAppName{this, "SmsSenderAppName", QStringLiteral("ZorimSMS"),
                                     fromConfig("SmsSenderAppName")};
    Option<QString> faxSenderAppName{this, "FaxSenderAppName", QString(), fromConfig("FaxSenderAppName")};

    // ---- feature switches of table options ----
    Option<bool> useProductMaker{this, "UseProductMaker", false, fromTable("메이커사용")};
    Option<bool> printStatementVehicle{this, "PrintStatementVehicle", false, fromTable("명세표차량")};
    Option<bool> sumSalesMemo{this, "SumSalesMemo", false, fromTable("매출비고집계")};
    Option<bool> useSpecialPriceMemo{this, "UseSpecialPriceMemo", false, fromTable("특별단가비고")};
    Option<bool> useMaterial{this, "UseMaterial", false, fromTable("재질관리")};
    Option<bool> useSixBarcodes{this, "UseSixBarcodes", false, fromTable("바코드6개사용")};
    Option<bool> useShoppingMall{this, "UseShoppingMall", false, fromTable("쇼핑몰연동")};
    Option<bool> keepUserLog{this, "KeepUserLog", false, fromTable("사용자로그기록")};
    Option<bool> useConstructionSites{this, "UseConstructionSites", false, fromTable("공사현장관리")};
    Option<bool> useBasePrice{this, "UseBasePrice", false, fromTable("기준단가관리")};
    Option<bool> useProvisionalSales{this, "UseProvisionalSales", false, fromTable("가매출관리")};
    Option<bool> useSetGoods{this, "UseSetGoods", false, fromTable("세트관리")};
    Option<bool> useSellingPrice{this, "UseSellingPrice", false, fromTable("판매가관리")};
    Option<bool> useImplantTracking{this, "UseImplantTracking", false, fromTable("병원이식관리")};
    Option<bool> searchTradedProducts{this, "SearchTradedProducts", false, fromTable("거래상품검색")};
    Option<bool> useSpecTimesBasePrice{this, "UseSpecTimesBasePrice", false, fromTable("규격*기준가")};
    Option<bool> printLedgerBankbook{this, "PrintLedgerBankbook", false, fromTable("원장통장출력")};
    Option<bool> useMultiIncentive{this, "UseMultiIncentive", false, fromTable("다중인센티브")};
    Option<bool> useCustomerMerge{this, "UseCustomerMerge", false, fromTable("거래처통합")};
    Option<bool> printShipmentDetail{this, "PrintShipmentDetail", false, fromTable("출고내역출력")};
    Option<bool> usePoints{this, "UsePoints", false, fromTable("포인트관리")};
    // the analysis window: only the lines the user entered, the administrator exempt
    // (read as the window opens; 1 = on)
    Option<int> rptSalesChargeView{this, "RptSalesChargeView", 0, fromTableWhenUsed("RPTSALES_CHARGEVIEW")};
    Option<int> rptSalesCvAdmin{this, "RptSalesCvAdmin", 1, fromTableWhenUsed("RPTSALES_CV_ADMIN")};
    Option<int> shareProductPhotos{this, "ShareProductPhotos", 0, fromTable("상품사진웹공유"),
                                   [](const QString& t) { return optconv::toInt(t) != 0 ? 1 : 0; }};
    Option<int> customLayoutNo{this, "CustomLayoutNo", 0, fromTable("주문개발양식")};
    // Length of automatic barcodes; below 6 counts as 6.
    Option<int> autoBarcodeLength{this, "AutoBarcodeLength", 6, fromTable("바코드자동생성길이")};
    Option<bool> useAutoProduction{this, "UseAutoProduction", false};
    Option<bool> useSalesActivity{this, "UseSalesActivity", false, fromTableWhenUsed("영업활동관리")};
    Option<bool> useBarcodePrint{this, "UseBarcodePrint", false, fromTableWhenUsed("바코드인쇄")};
    // Only the server PC writes (a network client opens the file read-only when it is 1).
    Option<int> serverOnlyWrites{this, "ServerOnlyWrites", 0, fromTableWhenUsed("서버만쓰기가능")};
    // Purchase slips carry construction sites (1).
    Option<int> buySlipSites{this, "BuySlipSites", 0, fromTableWhenUsed("매입전표현장사용")};
    // The slip window keeps the user's own storehouse (1).
    Option<int> userStorehouseFixed{this, "UserStorehouseFixed", 0, fromTableWhenUsed("사용자기본창고고정")};
    // "yyyy-mm-dd" of the last check-and-repair run with every pass ticked ("" before the first).
    Option<QString> lastRepairAllDate{this, "LastRepairAllDate", QString(),
                                      fromTableWhenUsed("LastRepairAllDate")};
    // Only the administrator may delete issued statement numbers (1).
    Option<int> slipEditLock{this, "SlipEditLock", 0, fromTableWhenUsed("기능제한_전표수정")};
    Option<int> disposalStorehouseAuto{this, "DisposalStorehouseAuto", 0,
                                       fromTableWhenUsed("폐기창고자동등록")};
    Option<int> disposalStorehouse{this, "DisposalStorehouse", 1, fromTableWhenUsed("폐기창고코드"),
                                   optconv::truncated};

    // ---- lengths of the product window's fields, and its remembered input mode ----
    Option<int> barcodeFieldLength{this, "BarcodeFieldLength", 20, fromTableWhenUsed("기본바코드길이"),
                                   optconv::truncated};
    Option<int> code2FieldLength{this, "Code2FieldLength", 10, fromTableWhenUsed("관리코드길이"),
                                 optconv::truncated};
    Option<int> productNameLength{this, "ProductNameLength", 40, fromTableWhenUsed("상품명길이"),
                                  optconv::truncated};
    Option<int> productSizeLength{this, "ProductSizeLength", 40, fromTableWhenUsed("규격길이"),
                                  optconv::truncated};
    // 1 when the name fields start in the English input mode.
    Option<int> productEntryIme{this, "ProductEntryIme", 0, fromTableWhenUsed("prod_IME"),
                                [](const QString& t) { return t == QLatin1String("1") ? 1 : 0; }};
    // Set with the switches above: the shared picture folder ("" when not shared), point rates.
    Option<QString> productImageFolder{this, "ProductImageFolder", QString()};
    Option<double> pointRate1{this, "PointRate1", 0.0};
    Option<double> pointRate2{this, "PointRate2", 0.0};

    // ---- switches of this edition (no loader: fixed in every installation) ----
    Option<bool> useBarcode{this, "UseBarcode", true};
    Option<bool> usePOS{this, "UsePOS", true};
    Option<bool> useDeliveryCar{this, "UseDeliveryCar", true};
    Option<bool> useOpenMarket{this, "UseOpenMarket", false};
    Option<int> pdaUserCount{this, "PdaUserCount", 1};
    // Purchase prices hidden for this user (a right of the login).
    Option<bool> hideBuyPrice{this, "HideBuyPrice", false};

    // ---- outside programs ----
    Option<QString> helpDeskProgram{this, "HelpDeskProgram", QString()};
    Option<QString> loginManagerAppName{this, "LoginManagerAppName", QStringLiteral("Zorim 로그인관리")};
    Option<QString> connectionManagerAppName{this, "ConnectionManagerAppName",
                                             QStringLiteral("Zorim 접속관리")};
};
