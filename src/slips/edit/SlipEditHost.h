#pragma once
// What the edit checks of the slip grid need of the window: the cells of the line grid (the
// entry row is the last row), the window's slip month, customer and storehouse, the pickers
// and the displays that follow a stored line. The window implements it over its controls;
// the checks themselves hold no widget.
#include <QString>
#include <optional>

#include "slips/store/SlipInput.h"

// The multiple-price picker of a product for the user's office and a side: the chosen unit
// price, nothing when it was closed without a choice.
class MultiPricePicker {
public:
    virtual ~MultiPricePicker() = default;
    virtual std::optional<double> pickPrice(const QString& productCode, int side) = 0;
};

class SlipEditHost {
public:
    virtual ~SlipEditHost() = default;

    // ---- the line grid ----
    virtual int rowCount() const = 0;
    virtual QString text(int col, int row) const = 0;
    virtual double number(int col, int row) const = 0;
    virtual void setText(int col, int row, const QString& text) = 0;
    virtual void setNumber(int col, int row, double value) = 0;
    virtual void moveTo(int col, int row) = 0;
    virtual void focusGrid() = 0;
    // Asks whether the new text of the cell stays (the message with the old text); No puts the
    // old text back.
    virtual bool confirmEdit(const QString& oldText, int col, int row, const QString& message) = 0;
    virtual void appendEntryRow() = 0;
    // The line kind chosen in column 3 (0 when the column shows none).
    virtual int lineKind(int row) const = 0;
    // Marks the box and piece cells of a row whose pack quantity changed.
    virtual void markBoxPieces(int row) = 0;

    // ---- the window ----
    virtual QString slipMonth() const = 0;  // "yyyy-mm"
    virtual void setSlipDay(const QString& day) = 0;
    // The save context of the window for a row (side, customer, VAT box, storehouse, settings).
    virtual SlipContext saveContext() const = 0;
    virtual int storehouse() const = 0;
    // Chooses a storehouse in the storehouse box as the user would (the move of the current
    // line follows); false when the box has no such storehouse.
    virtual bool chooseStorehouse(int code) = 0;
    // The product the product entry box found while the box itself drives the edit of the
    // product column (empty otherwise), and the box's text.
    virtual QString productBoxCode() const = 0;
    virtual QString productBoxText() const = 0;
    virtual void clearStockLabel() = 0;
    virtual void showLineStock(int row) = 0;
    // A line was stored, changed or deleted: the totals and balance follow.
    virtual void lineSaved(int row) = 0;

    // ---- pickers ----
    // The product record (fields after the code), the code set; empty code when cancelled.
    virtual QString pickProduct(const QString& text, QString& code, const QString& filter) = 0;
    // The user record (fields after the code), the code set; empty code when cancelled.
    virtual QString pickUser(const QString& text, QString& code) = 0;
    // The multiple-price picker, or none when the window has no picker.
    virtual MultiPricePicker* multiPricePicker() = 0;
};
