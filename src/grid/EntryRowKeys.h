#pragma once
// The keys of a line grid's entry row, the last row, where a new line is typed into its text
// column: a move into it goes to its text column until a text is typed there, Enter on its
// empty text searches with an empty word, and Up from it (but from the quantity) lands on the
// quantity of the line above. Enter also marks that an edit ended by Enter.
#include <QString>
#include <functional>

class SpreadGrid;
struct SpreadKey;

// The entry row of a grid: its row and its text and quantity columns.
struct EntryRow {
    int row;
    int textCol;
    int qtyCol;
};

struct EntryRowKeys {
    bool enterMark = false;  // the edit ended by Enter
    bool upMark = false;     // Up was pressed on the entry row
    QString oldCell;         // the cell's value when its edit began

    // An edit begun at the cell: its value kept, the Enter mark cleared.
    void editBegun(SpreadGrid& g, int col, int row);
    // The cell as it was when its edit began.
    void restoreCell(SpreadGrid& g, int col, int row) const;
    // Whether the chosen line goes: without one (onLine false) says so; else asks, the row
    // shown chosen while asking. The grid keeps the focus.
    static bool askDeleteLine(SpreadGrid& g, bool onLine, const QString& title);
    // The cursor to the cell, and again after the grid's own move that ends the edit.
    static void placeCursor(SpreadGrid& g, int col, int row);

    // Leaving a cell for another row: true when the row changes (the move is handled here,
    // cancel set when it goes elsewhere); false for a move within the row.
    bool leavingRow(SpreadGrid& g, const EntryRow& e, int row, int newCol, int newRow, bool& cancel);
    // After an edit of the line just above the entry row (the line just typed) ended by Enter:
    // from its text on to its quantity and, once the line is done, on to the entry row's text.
    // True when it moved (cancel set).
    bool afterEnter(SpreadGrid& g, const EntryRow& e, int col, int row, bool done, bool& cancel);
    // A key on the grid. Enter on the entry row's empty text searches with an empty word: the
    // text cell's edit begun and ended (editMode 1, then 0) as by Enter. F4 deletes the line.
    void keyDown(SpreadGrid& g, const EntryRow& e, SpreadKey& k,
                 const std::function<void(int mode)>& editMode, const std::function<void()>& deleteLine);
    // A key pressed in the grid or its editor: Enter sets enterMark.
    void keyPressed(const SpreadKey& k);
};
