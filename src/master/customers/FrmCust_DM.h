#pragma once
// "거래처 DM발송": a list of addressees printed as address labels on sheets of 2 x 8 labels on
// the direct-mail printer, which is also the barcode label printer (its label size beside it).
// Filled by the customer list (AddOneLine) and by typing: a name typed
// into the first column brings the customer's address. Not modal; writes nothing to the database.
#include "controls/FormFrame.h"
#include "master/customers/DmLabels.h"

class QCheckBox;
class QComboBox;
class LabelSizeBoxes;
class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;

class FrmCust_DM : public FormWindow {
    Q_OBJECT
public:
    enum Col { ColName = 1, ColAddr1, ColAddr2, ColZip, ColTel, ColCount = ColTel };

    explicit FrmCust_DM(QWidget* parent = nullptr);
    ~FrmCust_DM() override;

    // Fills the entry row and appends a new entry row below it.
    void AddOneLine(const QString& sName, const QString& sAddr1, const QString& sAddr2, const QString& sPost,
                    const QString& sTel);
    // The addressee rows (every row but the entry row).
    QList<DmAddressee> addressees() const;
    // The printer label's text.
    void DispDestPrinter();

    QWidget* pnlTop = nullptr;
    QWidget* pnlTop1 = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnPrnterSetup = nullptr;
    QPushButton* btnPrint = nullptr;
    QLabel* lblPrint = nullptr;
    LabelSizeBoxes* labelSize = nullptr;  // the barcode labels' size, printed on this printer
    QComboBox* cmbPaperStyle = nullptr;
    QComboBox* cmbStartPos = nullptr;
    QLineEdit* txtTopMG = nullptr;
    QLineEdit* txtLeftMG = nullptr;
    QCheckBox* chkPrnTelNo = nullptr;
    SpreadGrid* spList = nullptr;

private:
    void buildControls();
    void loadSettings();
    void connectControls();
    // The entry row: the last row whose cells are all empty (rows may have been sorted); 0 when none.
    int entryRow() const;
    void onEditEnded(int col, int row, bool changedText, bool wasEntry);
    void lookUpName(int row);
    void ensureEntryRow();
    void recDelete();
    void printLabels();
    void choosePrinter();
    void exportList();

    bool m_enterPressed = false;
    bool m_editingEntry = false;
};
