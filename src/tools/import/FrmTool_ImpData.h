#pragma once
// "자료 가져오기": products or customers from one sheet of a workbook. The window shows a copy of
// the sheet, maps its columns to the fields, runs the check pass and then the import pass with
// their log, marks the written rows bold and appends the run's log to "엑셀가져오기Log.txt".
#include <QString>
#include <memory>

#include "common/CappedLog.h"
#include "controls/FormFrame.h"
#include "grid/SheetImport.h"
#include "tools/import/ImportFields.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class SpreadGrid;
class ucFindBox;

class FrmTool_ImpData : public FormWindow, public SheetFileControls {
    Q_OBJECT
public:
    explicit FrmTool_ImpData(QWidget* parent = nullptr);
    ~FrmTool_ImpData() override;

    // The data type chosen as by a click of its option button: 0 products, 1 customers.
    void setDataType(int index);
    void LoadExcelFile(const QString& path);
    int dataCount() const;

    QRadioButton* optDataType[2] = {};
    QLabel* Label4 = nullptr;
    QComboBox* cmbEditMode2 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* cmbEditMode = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnClose = nullptr;
    QGroupBox* FraFields[2] = {};
    QLabel* lblCol1[dataimport::prod::FieldCount] = {};
    QComboBox* cmbColumn[dataimport::prod::FieldCount] = {};
    QLabel* lblCol2[dataimport::cust::FieldCount] = {};
    QComboBox* cmbColumn2[dataimport::cust::FieldCount] = {};
    QComboBox* cmbVATType = nullptr;
    ucFindBox* fbUser = nullptr;
    QPlainTextEdit* txtLog = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

private:
    void buildControls();
    void buildLayout();
    void connectControls();
    void formLoad();
    void dataTypeClicked(int index);
    void editModeClicked();
    void FillColumnCombos();
    void AutoMatchColumns();
    void runImport();
    void importRows();
    void addLog(const QString& line);
    QComboBox* combo(dataimport::DataType type, int field) const;
    QLabel* caption(dataimport::DataType type, int field) const;

    dataimport::DataType m_type = dataimport::DataType::Products;
    int m_nameMax = 40, m_normMax = 40, m_code2Max = 10;
    std::unique_ptr<SheetImport> m_sheet;
    CappedLog m_log;
};

// Registers the window's opener: arguments the data type (0 products, 1 customers) and the
// window that opens it.
void registerImportWindows();
