#pragma once
// The find dialog "찾기": finds the next cell holding a word after the grid's
// active cell, along the rows or down the columns, wrapping once.
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SpreadGrid;

class FrmFindInSpread : public QDialog {
    Q_OBJECT
public:
    explicit FrmFindInSpread(QWidget* parent = nullptr);
    ~FrmFindInSpread() override;
    // Binds the grid and the columns searched (-1 = the first / the last column).
    void SetFormInit(SpreadGrid* grid, int minCol, int maxCol);
    // "다음 찾기"
    void findNext();

    QLineEdit* txtFindWd;
    QComboBox* cboFindDir;
    QCheckBox* chkSameAll;
    QPushButton* cmdFind;
    QPushButton* cmdClose;

protected:
    void done(int r) override;

private:
    QPointer<SpreadGrid> m_oSpread;
    int m_nColFrom = 0;
    int m_nColTo = 0;
    int searchRowVisible(int row, int after, const QString& word, bool whole) const;
};

// Opens the find dialog modally for the grid.
void showSpreadFind(SpreadGrid& g, int minCol = -1, int maxCol = -1);
