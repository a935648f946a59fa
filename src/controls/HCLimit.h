#pragma once
// The row-limit control: a check box "검색제한(TOP행수):" and a row count with an up/down,
// remembered per window in LimitRec.INI. SQLite puts the limit at the end of a query, so
// GetSQL gives " LIMIT n" for the end of the statement.
#include <QWidget>

class QCheckBox;
class HCText;
class DayUpDown;

class HCLimit : public QWidget {
    Q_OBJECT
public:
    explicit HCLimit(QWidget* parent = nullptr);

    QCheckBox* chkRecLimit() const { return m_check; }
    HCText* htLimit() const { return m_number; }
    DayUpDown* udLimit() const { return m_updown; }

    // Reads the remembered tick and number of the window (the key in LimitRec.INI);
    // later changes are saved under it.
    void setWindowName(const QString& name);
    QString windowName() const { return m_window; }

    int CheckLimit() const;
    void setCheckLimit(int value);
    // The number of rows to keep: ticked with a number of at least 1, else 0 (no limit).
    int rowLimit() const;
    // " LIMIT n" while limited, else "": appended at the end of the query.
    QString GetSQL() const;

    // The profile file in the program folder.
    static QString profilePath();

signals:
    void click();

private:
    void saveCheck();
    void saveNumber();

    QCheckBox* m_check;
    HCText* m_number;
    DayUpDown* m_updown;
    QString m_window;
    bool m_loading = false;
};
