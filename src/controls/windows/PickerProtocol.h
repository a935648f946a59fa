#pragma once
// The picker protocol: picker windows list the records matching a search text and answer the
// chosen record; add dialogs register a new record and answer it. A record is its fields
// joined by U+0000, the code first.
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QWidget;

inline constexpr QChar kRecordSeparator = QChar(0);

inline QString joinRecord(const QStringList& fields) { return fields.join(kRecordSeparator); }
inline QStringList splitRecord(const QString& record) { return record.split(kRecordSeparator); }

// Window names of the pickers, add dialogs and other windows opened by name.
namespace wn {
inline const QString UserPicker = QStringLiteral("FrmLUser_sel");
inline const QString UserSave = QStringLiteral("FrmLUser_save");
inline const QString CustomerPicker = QStringLiteral("FrmCust_sel");
inline const QString CustomerSave = QStringLiteral("FrmCust_save");
inline const QString ProductPicker = QStringLiteral("FrmProd_sel");
inline const QString ProductSave = QStringLiteral("FrmProd_save");
inline const QString NotePicker = QStringLiteral("FrmBNote_sel");
inline const QString Zipcode = QStringLiteral("frmZipcode");
inline const QString PriceHistory = QStringLiteral("FrmSPrice_list");
inline const QString MultiPricePicker = QStringLiteral("FrmProd_MBonusSel");
}  // namespace wn

// A picker window (a QWidget that also derives from this).
class FindPicker {
public:
    virtual ~FindPicker() = default;
    // Lists the records matching text (param: the kind's filter, empty = none) and answers
    // their count; with exactly one match it sets Result itself.
    virtual int FindRecords(const QString& text, const QString& param = QString()) = 0;
    // The chosen record, empty when the window was closed without a choice.
    virtual QString Result() const = 0;
};

// An add dialog (a QWidget that also derives from this).
class AddRecordForm {
public:
    virtual ~AddRecordForm() = default;
    // Prepares the dialog; mode 1 is a new record whose name is the search text. extra carries
    // what a kind needs: "customerType" (side) and "outsourcing" (Boolean) for customers,
    // "classCode" for products.
    virtual void SetFormMode(int mode, QWidget* opener, const QString& searchText,
                             const QVariantMap& extra = QVariantMap()) = 0;
    // The saved record, empty when nothing was saved.
    virtual QString AddedRec() const = 0;
};

// The postal-code window.
class ZipcodeForm {
public:
    virtual ~ZipcodeForm() = default;
    // 0 no address, 1 the only match taken, 2 several matches (or an empty search text).
    virtual int InitForm(const QString& searchText) = 0;
    virtual QString Post() const = 0;
    virtual QString Addr() const = 0;
};

// The price history of a customer and product.
class PriceHistoryForm {
public:
    virtual ~PriceHistoryForm() = default;
    virtual int FindRecords(const QString& custCode, const QString& prodCode, int side, int formMode) = 0;
    // The price of the chosen line, 0 when the window was closed without a choice.
    virtual double Result() const = 0;
};

// The multiple prices of a product: one numbered price is chosen.
class MultiPriceForm {
public:
    virtual ~MultiPriceForm() = default;
    // Fills the list for product, side (1 sales, 0 purchases) and office, the cursor on price
    // number midx; answers the number of prices of the side.
    virtual int FindRecords(int midx, const QString& prodCode, int busiMode, int office) = 0;
    // The unit price of the chosen price, 0 when none was chosen.
    virtual double Result() const = 0;
    // True once a price was chosen.
    virtual bool chosen() const = 0;
};
