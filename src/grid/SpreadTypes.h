#pragma once
// Value types of the grid: cell types, alignment, merge and operation modes,
// and the conversion of the stored colour integers (red + 256*green + 65536*blue).
#include <QString>
#include <QStringList>

enum class SpreadCellKind : quint8 {
    Edit,        // free text
    Number,      // number with bounds, decimals and separator
    Percent,     // value is a fraction, shown times 100 with "%"
    Date,        // "YYYY-MM-DD"
    CheckBox,    // text "1" ticked, anything else not
    Combo,       // one of a list of texts
    Button,      // a push button; clicks are reported
    StaticText,  // shown, never edited
    Picture,     // the text is the path of an image file
};

struct SpreadCellType {
    SpreadCellKind kind = SpreadCellKind::Edit;
    int decimals = 0;
    double minValue = -999999999999.0;
    double maxValue = 999999999999.0;
    bool separator = false;  // thousands separator
    bool negRed = false;     // negative numbers in red
    bool bracketed = false;  // edit cells: a number shown in brackets, "(1,500)", exported as a number
    int maxLength = 0;       // edit cells: 0 = no limit
    QStringList items;       // combo cells
    QString buttonText;      // button cells
    bool pictStretch = true, pictCenter = true, pictKeepAspect = true;

    static SpreadCellType edit(int maxLength = 0) {
        SpreadCellType t;
        t.maxLength = maxLength;
        return t;
    }
    static SpreadCellType number(int decimals, bool separator = true, bool negRed = false,
                                 double minValue = -999999999999.0, double maxValue = 999999999999.0) {
        SpreadCellType t;
        t.kind = SpreadCellKind::Number;
        t.decimals = decimals;
        t.separator = separator;
        t.negRed = negRed;
        t.minValue = minValue;
        t.maxValue = maxValue;
        return t;
    }
    static SpreadCellType percent(int decimals, bool negRed = false) {
        SpreadCellType t = number(decimals, false, negRed);
        t.kind = SpreadCellKind::Percent;
        return t;
    }
    static SpreadCellType of(SpreadCellKind k) {
        SpreadCellType t;
        t.kind = k;
        return t;
    }
    static SpreadCellType combo(const QStringList& items) {
        SpreadCellType t = of(SpreadCellKind::Combo);
        t.items = items;
        return t;
    }
    static SpreadCellType button(const QString& text) {
        SpreadCellType t = of(SpreadCellKind::Button);
        t.buttonText = text;
        return t;
    }
    bool isNumeric() const { return kind == SpreadCellKind::Number || kind == SpreadCellKind::Percent; }
    bool operator==(const SpreadCellType&) const = default;
};

enum class SpreadAlign : qint8 { Default = 0, Left = 1, Right = 2, Center = 3, Top = 4, Bottom = 5 };

// Equal neighbouring cells of a column shown as one: always, or only inside
// a merged run of the column to the left (restricted).
enum class SpreadMerge : quint8 { None = 0, Always = 1, Restricted = 2 };

// A block of cells shown as one, anchored at its top-left cell.
struct SpreadSpanBlock {
    int col = 0, row = 0, cols = 1, rows = 1;
};

// Selection behaviour of the grid.
enum class SpreadOperation : quint8 {
    Normal = 0,         // cells and blocks
    ReadOnly = 1,       // cells, no editing
    RowMode = 2,        // cells edited, the active row highlighted
    SingleSelect = 3,   // one whole row selected at a time
    MultiSelect = 4,    // rows toggled by clicks
    ExtendedSelect = 5  // rows with Shift and Ctrl
};

// Which blocks a user may select (bits): columns, rows, cell blocks, all.
enum SpreadBlockOption { BlockNone = 0, BlockColumns = 1, BlockRows = 2, BlockCells = 4, BlockAll = 8 };

// Where the Enter key moves the active cell in an editable grid.
enum class SpreadEnterAction : quint8 { None, Down, Next };
