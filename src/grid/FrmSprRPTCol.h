#pragma once
// The report column chooser "보고서용 컬럼설정": which columns of a list grid a
// printed list shows, kept in the window's layout file, section <grid>_RPTCOL.
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class SpreadGrid;

class FrmSprRPTCol : public QDialog {
    Q_OBJECT
public:
    explicit FrmSprRPTCol(QWidget* parent = nullptr);
    // Binds the window (names the file) and the grid (names the section) and fills the list.
    void SetParam(QWidget* form, SpreadGrid* grid);
    bool changed() const { return m_bRptChanged; }

    QListWidget* List1;
    QCheckBox* chkAll;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QLabel* Label1;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QPointer<QWidget> m_oRptForm;
    QPointer<SpreadGrid> m_oRptSpread;
    bool m_bRptChanged = false;
    bool m_filling = false;
    void save();
    bool mayClose();
};
