#pragma once
// The settings every PC of a database shares, as the common settings window edits them: the
// rows of options in their order of saving, their control states, the values written and what
// a saved row changes at once.
#include <QSet>
#include <QString>
#include <array>

class QObject;

// Rows of options in the order of saving.
enum class CommonRow {
    QtyDecimals,
    PriceDecimals,
    AmountDecimals,
    VatRounding,
    UseSpecialPrice,
    SpecialPriceMethod,
    UseSpecialDc,
    WonRounding,
    WonRoundingDigits,
    BarcodeLength,
    BoxDirectInput,
    UseBoxBarcode,
    EditLog,
    AdminEditSale,
    AdminTradeStop,
    AdminTradeStopSet,
    AdminInvoiceShare,
    ServerOnlyWrite,
    BasePriceUpdate0,
    BasePriceUpdate1,
    OrderQtyInStock0,
    OrderQtyInStock1,
    JunkAuto,
    JunkStorehouse,
    FrameMin,
    FrameMax,
    FrameAdd,
    BuyConstruction,
    SetGoodsMode,
    OrderAdvanceLimit,
    ProductSalesperson,
    QtyLimit,
    OrderBatchBuy,
    OrderHideLimit,
    OnlineSpecialPrice,
    OnlineNewCustomer,
    OnlineHidePrice,
    OnlineNoticeOnce,
    OnlineBoxes,
    OnlineClassSearch,
    SafetyStockAlert,
    ViewOnlyMine,
    OrderHideReceivable,
    UserStorehouseFixed,
    ShareOfficeStock,
    BatchDcMode,
    PriceInputMode,
    PricePercentAsk,
    SlipDcInputMode,
    Count
};
constexpr int kCommonRowCount = int(CommonRow::Count);

// What the controls show. n holds, per row, the check state (0/1), the index of the chosen
// option button or the selected list index (-1 none); the rows of texts and the two alert boxes
// have fields of their own.
struct CommonOptionState {
    std::array<int, kCommonRowCount> n{};
    std::array<bool, 2> stockAlert{};  // "2-1" bounds, "2-2" no stock
    std::array<QString, 3> frame;      // picture-frame texts: below, above, surcharge
    QString qtyLimit;                  // the limit as the number control gives it
    QString junkStorehouse;            // storehouse code
    bool framesShown = false;          // the picture-frame rows are read (business type 1)

    int& at(CommonRow r) { return n[size_t(r)]; }
    int at(CommonRow r) const { return n[size_t(r)]; }
};

// The items of the lists, in list order.
const std::array<const char*, 5>& decimalPlaceItems();
const std::array<const char*, 3>& specialPriceMethodItems();
const std::array<const char*, 4>& wonDigitItems();
const std::array<const char*, 3>& barcodeLengthItems();
const std::array<int, 3>& barcodeLengths();

class CommonOptions {
public:
    // The option name of a row ("특별단가적용방식" followed by the office code for the method).
    static QString key(CommonRow r, int office);
    // The mark a row belongs to: the three decimal places share the first row's mark.
    static CommonRow group(CommonRow r);
    // The text a row is written with, from the control states.
    static QString rowValue(const CommonOptionState& s, CommonRow r);

    // Runs the loaders, then reads every row (inserting missing ones with their defaults) and
    // gives the control states. A special-price method outside the list is reset to "0".
    CommonOptionState read(int office, int businessType);

    // Writes the marked groups in saving order. A written group loses its mark, updates its
    // shared value and, when slipWindow is given, the slip window's variable, and shows its
    // message. A failed group keeps its mark. Ends with "자료가 저장되었습니다." when everything
    // was written, with a failure warning otherwise; true when everything was written. Only the
    // administrator (loginUserCode "00") writes: anyone else is refused with the window's notice
    // "관리자만 사용할 수 있는 기능입니다." and nothing changes.
    bool apply(const CommonOptionState& s, QSet<CommonRow>& marks, int office, QObject* slipWindow,
               const QString& loginUserCode);

private:
    std::array<qint64, kCommonRowCount> m_stored{};  // numbers read, kept for lists without selection
};

// Shown after Apply when a setting could not be written.
QString settingsNotSavedText();
