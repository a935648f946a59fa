#pragma once
// Small input dialogs: one multi-line text with a byte limit, and a password prompt.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmMLnInput : public QDialog {
    Q_OBJECT
public:
    explicit FrmMLnInput(QWidget* parent = nullptr);
    QString Value() const { return m_value; }
    void setValue(const QString& v);
    void setSCaption(const QString& caption) { setWindowTitle(caption); }
    int MaxLine() const { return m_maxLine; }
    // Lines shown; below 1 changes nothing.
    void setMaxLine(int n);
    int MaxChar() const { return m_maxChar; }
    // Byte limit in CP949 bytes; 0 or less = none.
    void setMaxChar(int bytes) { m_maxChar = bytes; }
    QPlainTextEdit* text1() const { return m_text; }
    QPushButton* btnOK() const { return m_ok; }
    QPushButton* btnCancel() const { return m_cancel; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void checkLength();
    QString m_value;
    int m_maxLine = 2;
    int m_maxChar = 0;
    bool m_cutting = false;
    QPlainTextEdit* m_text;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

class FrmInputPwd : public QDialog {
    Q_OBJECT
public:
    explicit FrmInputPwd(QWidget* parent = nullptr);
    // The typed password after OK; empty after 닫기, Esc or the close box.
    QString m_sInput;
    QLineEdit* txtInput() const { return m_input; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

private:
    QLineEdit* m_input;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
