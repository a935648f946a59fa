#pragma once
// "매출 입의계산서 일괄처리": the batch issue of direct tax invoices from a spreadsheet. The
// window shows a copy of one sheet, maps its columns to the invoice fields and runs the batch
// job (check pass, then the writing pass) with its log.
#include <QString>
#include <memory>
#include <optional>

#include "common/CappedLog.h"
#include "controls/FormFrame.h"
#include "grid/SheetImport.h"
#include "taxinvoice/batch/BatchTaxImport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class SpreadGrid;
class ucFindBox;

class FrmTool_BatchTax : public FormWindow, public SheetFileControls {
    Q_OBJECT
public:
    explicit FrmTool_BatchTax(QWidget* parent = nullptr);
    ~FrmTool_BatchTax() override;

    // 1 sales, 0 purchases: the caption, the grid's header colour and the customer filter.
    void InitForm(int busiMode);
    // Opens the workbook of the path and loads its first sheet (nothing when no such file).
    void OpenWorkbook(const QString& path);
    int dataCount() const;

    QComboBox* cmbCustType = nullptr;
    QComboBox* cboProdCmpType = nullptr;
    QCheckBox* chkShowCName = nullptr;
    ucFindBox* fbCust = nullptr;
    QComboBox* cmbColumn[batchtax::FieldCount] = {};
    QLabel* lblCol[batchtax::FieldCount] = {};
    QPlainTextEdit* txtLog = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void buildLayout();
    void connectControls();
    void formLoad();
    void applyCustomerMode();
    void fillColumnCombos(const QStringList& headers);
    void startImport();
    void importRows();
    batchtax::Settings settings() const;
    void addLog(const QString& line);

    int m_side = 1;
    int m_itemNameLimit = 40;
    std::unique_ptr<SheetImport> m_sheet;
    CappedLog m_log;
    bool m_importing = false;  // an import runs (events may be let through between rows)
    batchtax::JobLog m_job;
};
