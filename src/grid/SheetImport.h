#pragma once
// The workbook side of the sheet-import windows: the chosen workbook opened with its Korean
// failure texts, its sheets in the sheet combo, and the chosen sheet copied into the grid with
// its first row as the column headers and the count of the rows below it beside them. Each
// window keeps only its own field map, filled from headers() after each sheet is shown.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "grid/Workbook.h"

class CappedLog;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class SpreadGrid;

class SheetImport {
public:
    // A sheet chosen in the combo is shown at once.
    SheetImport(SpreadGrid& grid, QComboBox& sheets, QLabel& count);
    ~SheetImport();

    // Called after each sheet is shown (the window's field map follows its headers).
    std::function<void()> sheetShown;

    // The path box's button: the open dialog, starting at the box's path; a path chosen goes into
    // the box and to open (the window's checks, then open()). A path typed or chosen while the
    // window is shown goes to remember.
    void connectChooser(QLineEdit& path, QPushButton& button, std::function<void(const QString&)> open,
                        std::function<void(const QString&)> remember);
    // Opens the workbook and shows its first sheet; false, after saying why, when it cannot.
    bool open(const QString& path);
    // Shows the sheet of that index; false, after saying why, when it cannot be read.
    bool showSheet(int index);

    bool isOpen() const { return m_book != nullptr; }
    // The sheet as read, its title row first, and the rows below the title row.
    const workbook::SheetCells& sheet() const { return m_data; }
    workbook::SheetCells body() const { return m_data.rowsFrom(1); }
    // The title row's texts, one a used column.
    QStringList headers() const;
    // The rows below the title row.
    int dataCount() const { return m_data.usedRows() > 0 ? m_data.usedRows() - 1 : 0; }

private:
    SpreadGrid& m_grid;
    QComboBox& m_sheets;
    QLabel& m_count;
    std::unique_ptr<workbook::Reader> m_book;
    workbook::SheetCells m_data;
};

// The controls of a window's "엑셀 파일정보" box, under the names the import windows give them
// (the windows hold them as a base). btnFileLoad is made only when asked for.
struct SheetFileControls {
    using ButtonMaker =
        std::function<QPushButton*(const QString& caption, const QString& name, QWidget* parent)>;
    // Makes and names them, in this order; button makes the buttons as the window's layer does.
    void makeSheetFileControls(QWidget* parent, bool withLoad, const ButtonMaker& button);

    QLineEdit* txtPathExcel = nullptr;
    QPushButton* btnGetXLSFile = nullptr;
    QPushButton* btnFileLoad = nullptr;
    QComboBox* cmbSheet = nullptr;
    QLabel* lblDataCnt = nullptr;
    QLineEdit* txtStartRow = nullptr;
    QLineEdit* txtEndRow = nullptr;
    SpreadGrid* spList = nullptr;
};
// The box: the path row, the sheet row with its count and the row range, then the grid and the
// notes on the sheet (the notes first when notesAboveGrid).
QGroupBox* sheetFileBox(QWidget* parent, const SheetFileControls& w, bool notesAboveGrid);

// The window's layout set: the file box takes three parts of the height the log box leaves one.
void setImportLayout(QWidget& window, QVBoxLayout* main, QWidget* fileBox, QWidget* logBox);

// The question before an import writes: a backup first (default no); true for yes.
bool askBackupFirst();
// The import's log shown in the box as it grows: appended, and written anew once it spilled.
void followLog(CappedLog& log, QPlainTextEdit& box);
