#pragma once
// A code and name box of the product window: the typed name is confirmed with Enter through the
// search driver (customers of the purchase side, or users), which keeps the found code.
#include <QLineEdit>

class CodeNameBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Supplier, User };
    explicit CodeNameBox(Kind kind, QWidget* parent = nullptr);

    // The confirmed code; emptied whenever the user edits the text.
    QString code() const { return m_code; }
    // Shows the name of the code and keeps the code; an empty code empties the box.
    void FindName(const QString& code);
    // Shows a name and keeps its code as confirmed.
    void setConfirmed(const QString& code, const QString& name);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Kind m_kind;
    QString m_code;
};
