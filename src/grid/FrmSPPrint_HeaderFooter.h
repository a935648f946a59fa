#pragma once
// "Change Header/Footer Attributes": edits a print header or footer as nine
// lines of left, centre and right parts, each with its own font or the page number.
#include <QDialog>

#include "grid/PrintHeaderFooter.h"

class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;

class FrmSPPrint_HeaderFooter : public QDialog {
    Q_OBJECT
public:
    // header and footer are the texts of the grid being printed; Save and OK write
    // into them. Both must outlive the window.
    FrmSPPrint_HeaderFooter(QString* header, QString* footer, QWidget* parent = nullptr);

    // Writes the editor into the header or the footer, as chosen.
    void SaveConfiguration();
    // Builds the editor grid.
    void InitSpread();
    // The codes of the cell at (col, row) of the editor grid.
    QString GetCellData(int col, int row);
    // Fills the editor from a header or footer text.
    void GetHeaderDetail(const QString& text);

    bool footerChosen() const;
    // Whether Save, OK or Reset Text wrote into the header or footer.
    bool written() const { return m_written; }
    // The editor cell of column 1, 3 or 5.
    const HfCell& cell(int col, int row) const;

    SpreadGrid* fpSpread1;
    QRadioButton* optHeader;  // "Header Text"
    QRadioButton* optFooter;  // "FooterText"
    QPushButton* cmdSave;     // "Save Header Text" / "Save Footer Text"
    QPushButton* cmdReset;    // "Reset Text"
    QPushButton* cmdDefault;  // "기본값"
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    static const QString kPageMarker;  // "<Page Number>"

private:
    QString* m_header;
    QString* m_footer;
    HeaderFooterParser m_parser;
    HfLayout m_layout;
    bool m_written = false;

    HfCell& layoutCell(int col, int row);
    void showCell(int col, int row);
    void pullTexts();
    void endEdit();
    void chooseApply(bool footer);
    void chooseFont(int textCol, int row);
    void togglePageNumber();
    void resetText();
};

// Opens the editor modally on the header and footer of a print run (the header
// chosen first). True when the header or the footer was written.
bool editHeaderFooter(QWidget* parent, QString& header, QString& footer);
