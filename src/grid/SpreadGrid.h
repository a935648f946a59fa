#pragma once
// SpreadGrid: the grid of every list, entry and report window.
//
// Rows and columns count from 1 as in the old grid control; row 0 is the column
// header row, column 0 the row header column, and -1 stands for all rows or all
// columns where a setter takes a range. Colours are QColor (convert stored
// integers with colorFromBgr / bgrFromColor of common/Colors.h). Column widths are in characters of the
// grid font, row heights in points.
//
// Texts: getText gives the text as shown (number cells formatted with their
// decimals and separator, percent cells with "%"); getValue gives the plain value
// ("1234.5", "0.25"); getNumber the value as a number (0 for an empty or
// non-numeric cell). setText on a number cell reads the text as a number and
// refuses values outside the cell's bounds.
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "grid/SpreadTypes.h"

class SpreadCell;
class SpreadModel;
template <class T>
struct FmtSlot;
struct SpreadFmt;
class SpreadHeaderView;
class SpreadDelegate;
struct SpreadRowData;

// A key as the grid reports it; set consumed to keep the grid from acting on it.
// The key code reported by keyDown when an input method starts composing in the grid while no
// cell is edited (the composed text in SpreadKey::text).
inline constexpr int kImeComposingKey = 229;

struct SpreadKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool consumed = false;
};

class SpreadGrid : public QTableView {
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    // ---- size ----
    int maxRows() const;
    void setMaxRows(int n);
    int maxCols() const;
    void setMaxCols(int n);
    // The last row holding a non-empty cell (0 when none).
    int dataRowCnt() const;
    // The last column holding a non-empty cell in any row.
    int dataColCnt() const;

    // ---- texts and values ----
    QString getText(int col, int row) const;
    void setText(int col, int row, const QString& text);
    QString getValue(int col, int row) const;
    double getNumber(int col, int row) const;
    void setValue(int col, int row, double v);
    // Columns 1 to lastCol of a row at once, cells[c] for column c (cells[0] unused): an invalid
    // value leaves its cell as it is, a double is set as by setValue, any other value as its text
    // by setText; the row's formulas are worked out once, after all of them.
    void setRowCells(int row, const QVariant* cells, int lastCol);
    // The same from the grid's own cells (an empty cell is left as it is): a text is shared, not copied.
    void setRowCells(int row, const SpreadCell* cells, int lastCol);
    // The same, moving the cells into the row: they are left empty.
    void takeRowCells(int row, SpreadCell* cells, int lastCol);
    void clearText(int col, int row, int col2, int row2);
    // R1C1 formula of a cell; row -1 gives the whole column one formula.
    // An empty formula removes it and the cell keeps the value it shows.
    void setFormula(int col, int row, const QString& formula);
    QString formula(int col, int row) const;
    void recalc();
    // valueNotice(col, row) follows each change of the cell's formula value: setValueNotice
    // watches that one cell (0, 0 = none), addValueNotice one more.
    void setValueNotice(int col, int row);
    void addValueNotice(int col, int row);
    // Cell tags; the tag of column 0 is the row's tag.
    QString cellTag(int col, int row) const;
    void setCellTag(int col, int row, const QString& tag);

    // ---- formats: col/row -1 = all ----
    void setCellType(int col, int row, const SpreadCellType& t);
    SpreadCellType cellType(int col, int row) const;
    void setHAlign(int col, int row, SpreadAlign a);
    void setVAlign(int col, int row, SpreadAlign a);
    SpreadAlign hAlign(int col, int row) const;
    void setLock(int col, int row, bool lock);
    bool isLocked(int col, int row) const;
    void setBackColor(int col, int row, const QColor& c);
    void setForeColor(int col, int row, const QColor& c);
    QColor backColor(int col, int row) const;  // the colour shown
    QColor foreColor(int col, int row) const;
    void setFontBold(int col, int row, bool bold);
    bool fontBold(int col, int row) const;
    void setFontSize(int col, int row, double points);  // row 0: the header row
    double fontSize(int col, int row) const;
    // The same over a block (col, row) .. (col2, row2).
    void setBlockBackColor(int col, int row, int col2, int row2, const QColor& c);
    void setBlockForeColor(int col, int row, int col2, int row2, const QColor& c);
    void setBlockLock(int col, int row, int col2, int row2, bool lock);
    void setBlockBold(int col, int row, int col2, int row2, bool bold);
    // Colour of the odd and even rows where no back colour is set; invalid = off.
    void setOddEvenRowColor(const QColor& oddBack, const QColor& oddFore, const QColor& evenBack,
                            const QColor& evenFore);
    void setSelBackColor(const QColor& c);
    QColor selBackColor() const;
    // A cell drawn in its own back colour also while selected (0, 0: none): the cell a question
    // is asked about.
    void setOwnColourCell(int col, int row);
    bool showsOwnColour(int col, int row) const { return col == m_ownColourCol && row == m_ownColourRow; }
    void setShadowColor(const QColor& back, const QColor& text);  // header colours
    QColor shadowColor() const;
    QColor shadowText() const;
    void setLockedBackColor(const QColor& c);

    // ---- headers ----
    void setColHeaderRows(int n);
    int colHeaderRows() const;
    // Header row hr (0 = top) of a column; setText(col, 0, ..) is header row 0.
    void setHeaderText(int col, int headerRow, const QString& text);
    QString headerText(int col, int headerRow) const;
    void addHeaderSpan(int col, int headerRow, int cols, int rows);
    void setRowHeadersShow(bool show);
    bool rowHeadersShow() const;
    void setColHeadersShow(bool show);
    void setRowHeaderWidth(int chars);

    // ---- spans and merging ----
    void addCellSpan(int col, int row, int cols, int rows);
    void removeCellSpan(int col, int row);
    // The cell spans by anchor row, and the header spans (row = header row, 0 = top).
    std::vector<SpreadSpanBlock> cellSpans() const;
    std::vector<SpreadSpanBlock> headerSpans() const;
    void setColMerge(int col, SpreadMerge m);
    SpreadMerge colMerge(int col) const;

    // ---- columns and rows ----
    void setColWidth(int col, double chars);
    double colWidth(int col) const;
    // Widens or narrows a column to its widest text over all rows, as a double-click on the
    // right border of its header does; a column of empty cells is left as it is.
    void fitColWidth(int col);
    // Before the grid paints, a column whose figures do not fit its own width takes the room the
    // view leaves free right of the columns, as far as it goes; a column the user sized keeps
    // his width. A grid following another (a totals strip under its list) takes that grid's
    // shown widths instead.
    void followColumnWidths(SpreadGrid* main);
    void setRowHeight(int row, double points);  // -1 all rows, 0 the header row
    double rowHeight(int row) const;
    void setColHidden(int col, bool hidden);
    bool colHidden(int col) const;
    void setRowHiddenFlag(int row, bool hidden);
    bool rowHiddenFlag(int row) const;
    // The first n columns stay in place when the grid scrolls sideways.
    void setColsFrozen(int n);
    int colsFrozen() const;
    // The first n rows stay in place when the grid scrolls up and down.
    void setRowsFrozen(int n);
    int rowsFrozen() const;
    void setColId(int col, const QString& id);
    QString colId(int col) const;
    int colById(const QString& id) const;  // -1 when none
    void setRowId(int row, const QString& id);
    QString rowId(int row) const;
    void setRowPageBreak(int row, bool on);
    bool rowPageBreak(int row) const;
    // As in the old grid the row count stays: insertRows pushes the last n rows
    // out (grow maxRows first), deleteRows leaves n blank rows at the end.
    void insertRows(int row, int n);
    void deleteRows(int row, int n);
    // Moves n rows starting at from so that they start at to (positions before the move).
    void moveRows(int from, int n, int to);
    // Takes a whole row out (texts, formats, formulas) and puts one back.
    std::unique_ptr<SpreadRowData> takeRow(int row);
    void putRow(int row, std::unique_ptr<SpreadRowData> data);
    // Pinned rows keep their place in a sort.
    void setRowPinned(int row, bool pinned);
    bool rowPinned(int row) const;
    // The last row (the blank entry row of an entry grid) keeps its place in a sort.
    void setPinLastRow(bool on);
    bool pinLastRow() const;

    // ---- active cell and selection ----
    int activeCol() const;
    int activeRow() const;
    void setActiveCell(int col, int row);
    void setOperationMode(SpreadOperation m);
    SpreadOperation operationMode() const;
    void setSelectBlockOptions(int options);
    int selectBlockOptions() const;
    // The selected block; rows -1 when whole columns, cols -1 when whole rows.
    bool selection(int& col, int& row, int& col2, int& row2) const;
    void setSelBlock(int col, int row, int col2, int row2);
    void clearSelection();
    bool isRowSelected(int row) const;
    std::vector<int> selectedRows() const;
    void selectRow(int row, bool on);

    // ---- editing ----
    void setEditModePermanent(bool on);
    bool editModePermanent() const;
    void setEditModeReplace(bool on);
    bool editModeReplace() const;
    void setEditEnterAction(SpreadEnterAction a);
    void setReadOnly(bool on);  // every cell locked for editing
    bool isReadOnly() const;
    bool isEditing() const;
    // True while a mouse press asks to move the active cell (leaveCell knows a click from a key).
    bool movingByMouse() const { return m_mouseMove; }
    void startEdit();
    void setTextTip(bool on);
    void setNoBeep(bool on) { m_noBeep = on; }
    // Ticks or unticks a check cell from the program; a change is reported as a click
    // (buttonClicked and changed); an unchanged cell or a cell of another kind is left alone.
    void setCheck(int col, int row, bool on);
    // Keys typed into a cell's editor are reported as keyDown (and Enter as keyPressed) before
    // the editor acts on them, as the grid's own keys are; off by default.
    void setEditorKeysReported(bool on) { m_editorKeys = on; }
    bool editorKeysReported() const { return m_editorKeys; }
    // Number cells take the whole typed text or refuse it with a message and keep their value
    // (no typed key is dropped on the way); off by default, where keys that make no number are
    // dropped as they are typed.
    void setWholeNumberEntry(bool on) { m_wholeNumbers = on; }
    bool wholeNumberEntry() const { return m_wholeNumbers; }

    // ---- search: the first match after c0 up to c1 (or r0 up to r1); -1 when none ----
    int searchRow(int row, int col0, int col1, const QString& text, bool wholeCell) const;
    int searchCol(int col, int row0, int row1, const QString& text, bool wholeCell) const;

    // ---- sort ----
    void setUserColAction(bool sortable);  // a click on a column header sorts
    bool userColAction() const;
    void sortByCol(int col, bool ascending);

    // ---- view ----
    void setRedraw(bool on);
    bool redraw() const;
    int topRow() const;
    int leftCol() const;
    void setTopRow(int row);
    // Shows the cell at the top (position 0) or at the bottom-left (position 6).
    void showCell(int col, int row, int position);
    void setGridFontSize(double points);  // all cells and the header row
    QFont gridFont() const;

    SpreadModel* sheet() const { return m_model; }

signals:
    void changed(int col, int row);                               // a cell edited by the user
    void editMode(int col, int row, int mode, bool changedText);  // mode 1 begins, 0 ends
    void buttonClicked(int col, int row, int buttonDown);         // buttons and check boxes
    void dblClick(int col, int row);
    void cellClicked(int col, int row);
    void rightClicked(int col, int row, const QPoint& globalPos);
    void keyDown(SpreadKey& key);     // also kImeComposingKey
    void keyPressed(SpreadKey& key);  // a typed character
    void leaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void blockSelected(int col, int row, int col2, int row2);
    void topLeftChange(int oldLeft, int oldTop, int newLeft, int newTop);
    void colWidthChanged(int col1, int col2);
    void beforeUserSort(int col);
    void afterUserSort(int col);
    void comboCloseUp(int col, int row, int index);
    void valueNotice(int col, int row);  // the formula value of the setValueNotice cell changed

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* e) override;
    // True inside an MDI frame while its window's focus is in another frame.
    bool behindFocusedFrame() const;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    friend class SpreadDelegate;
    friend class SpreadOverlayView;
    SpreadModel* m_model;
    SpreadHeaderView* m_colHeader;
    SpreadHeaderView* m_rowHeader;
    SpreadDelegate* m_delegate;
    QTableView* m_frozen = nullptr;        // frozen columns
    QTableView* m_frozenTop = nullptr;     // frozen rows
    QTableView* m_frozenCorner = nullptr;  // where frozen rows and columns meet
    int m_frozenCols = 0;
    int m_frozenRows = 0;
    class QLabel* m_cornerLabel = nullptr;
    bool m_readOnly = false;
    int m_activeCol = 0, m_activeRow = 0;  // kept while drawing is off
    bool m_redraw = true;
    bool m_pinLast = false;
    bool m_sortable = false;
    int m_sortCol = 0;
    bool m_sortAsc = true;
    SpreadOperation m_opMode = SpreadOperation::Normal;
    int m_blockOptions = BlockCells | BlockColumns | BlockRows | BlockAll;
    // the permanent editor of a cell made current while the focus was elsewhere: opened when the
    // grid gets the focus, so that a refresh behind another window does not take the focus
    bool m_editOnFocus = false;
    bool m_permanent = false, m_replace = true, m_textTip = true, m_noBeep = true;
    bool m_editorKeys = false;
    bool m_wholeNumbers = false;
    QString m_refusedEntry;  // the message of a number entry the editor refused
    SpreadEnterAction m_enterAction = SpreadEnterAction::Next;
    QColor m_selBack = QColor(254, 254, 186);
    int m_ownColourCol = 0, m_ownColourRow = 0;
    QColor m_lockedBack = QColor(225, 225, 225);
    double m_defaultRowHeight = 13.5;
    double m_headerRowHeight = 0;  // 0 = as the rows
    bool m_inMove = false;
    bool m_selecting = false;
    bool m_mouseMove = false;
    QString m_editOld;
    int m_editCol = 0, m_editRow = 0;
    int m_lastLeft = 1, m_lastTop = 1;
    bool m_fitDirty = true;  // the figure columns' widths to be worked out before the next paint
    bool m_fitting = false;
    QSet<int> m_userSized;  // columns sized by the user: never widened
    QPointer<SpreadGrid> m_widthsOf;

    template <class F>
    void forRange(int col, int row, int col2, int row2, F f);
    template <class T>
    void setFmt(int col, int row, int col2, int row2, T v, FmtSlot<T> SpreadFmt::*field);
    void cellsChanged(int col, int row, int col2, int row2);
    void afterValueChange(int col, int row);
    double charWidth() const;
    int rowPixels(double points) const;
    void applyViewState();
    void applyRowState(int row);
    void applySpans();
    void applySelectionMode();
    void updateFrozen();
    QTableView* makeOverlay(bool colHeader, bool rowHeader);
    int frozenRowsHeight() const;
    void syncActive();
    bool requestMove(int col, int row);
    bool pressAllowed(const QModelIndex& i, Qt::MouseButton button);
    void pressed(const QModelIndex& i, Qt::MouseButton button);
    void released(const QModelIndex& i, Qt::MouseButton button, const QPoint& globalPos);
    void doubleClicked(const QModelIndex& i);
    void toggleCheck(int col, int row);
    void onHeaderClicked(int section);
    void onSectionResized(int section, int oldSize, int newSize);
    void markFigureFit();
    void fitFiguresToRoom();
    int ownColumnPixels(int col) const;
    int widestFigurePixels(int col) const;
    void emitBlockSelected();
    void paintCorner();
    void moveBy(CursorAction a);
    void updateEditable();
};
