#pragma once
// The search-field chooser "검색범위 선택" of a picker: which columns the search word is
// looked for in and how each is matched, remembered per picker in the settings (Config).
#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

class FrmFindFldList : public QDialog {
    Q_OBJECT
public:
    explicit FrmFindFldList(QWidget* parent = nullptr);

    // The picker's window name: root of the setting names (name_i and name_i_OP).
    void setParentName(const QString& name) { m_parent = name; }
    // Adds a field: its caption, one column or several separated by commas, and its default
    // operator ("*s*", "s*", "*s" or "="). A field name that is not a column list is refused.
    bool AddFItem(const QString& caption, const QString& fieldName, const QString& opsql);
    // Ticks the field when no choice is stored for it yet.
    void SelDefFItem(int index);
    void ReadSetting();
    int SelCount() const;
    // One condition per ticked field joined by " OR " (no outer parentheses), the word quoted.
    QString GetSQL(const QString& sFindWd) const;

    QListWidget* lstFindFld() const { return m_list; }
    QComboBox* cmbFindOP() const { return m_ops; }
    QCheckBox* chkAll() const { return m_all; }
    QPushButton* btnClose() const { return m_close; }
    QString fieldOperator(int index) const;
    // The column list of a field and whether it is ticked.
    QString fieldName(int index) const;
    bool isFieldTicked(int index) const;

private:
    QString key(int index) const;
    void showOperatorOf(int row);
    void saveTick(int row);

    QString m_parent;
    QListWidget* m_list;
    QComboBox* m_ops;
    QCheckBox* m_all;
    QPushButton* m_close;
    bool m_quiet = false;  // the dialog itself is changing a control: save nothing
};
