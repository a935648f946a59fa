#pragma once
// The multi-select dialog "다중선택": the rows of a query with a check column in front; OK
// hands back the ticked codes, their number and a short name. Closing in any other way keeps
// the selection it was opened with.
#include <QDialog>
#include <QStringList>

class Connection;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SpreadGrid;

class FrmMultiSelect : public QDialog {
    Q_OBJECT
public:
    explicit FrmMultiSelect(QWidget* parent = nullptr);

    static constexpr int COL_CODE = 2;
    // Fills the grid from sql (first column the code) on db (the business database when null)
    // and ticks the rows of selCodes; the results start as selCodes until OK or deselect all.
    void Refresh_Sheet(const QString& sFormKey, const QString& sSQL, const QStringList& selCodes,
                       int nColName, Connection* db = nullptr);

    // Results.
    QStringList selectedCodes() const { return m_codes; }
    int m_nSelCount() const { return int(m_codes.size()); }
    QString m_sSelName() const { return m_name; }
    // The codes each quoted for SQL, separated by commas.
    QString m_sSelCodes() const;
    // " = 'a'" for one code, " IN ('a','b')" for several, "" for none.
    static QString sqlCondition(const QStringList& codes);
    // True once OK or deselect all closed the dialog.
    bool confirmed() const { return m_confirmed; }

    SpreadGrid* spList() const { return m_grid; }
    QLineEdit* txtSearch() const { return m_search; }
    QCheckBox* chkSelectedOnly() const { return m_selOnly; }
    QPushButton* btnOK() const { return m_ok; }
    QPushButton* btnClose() const { return m_close; }
    QPushButton* btnDeSelectAll() const { return m_deselect; }
    bool isTicked(int row) const;
    void setTicked(int row, bool on);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void confirm();
    void search();
    void applySelectedOnly();
    void paintRow(int row);

    SpreadGrid* m_grid;
    QLineEdit* m_search;
    QCheckBox* m_selOnly;
    QPushButton* m_ok;
    QPushButton* m_close;
    QPushButton* m_deselect;
    QString m_formKey;
    int m_nameCol = 3;
    int m_count = 0;  // the tick count in the heading of the check column
    QStringList m_codes;
    QString m_name;
    bool m_confirmed = false;
};
