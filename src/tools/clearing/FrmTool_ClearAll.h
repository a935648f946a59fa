#pragma once
// "작업전표 삭제": the administrator clears every slip and balance, and on request the masters.
#include <QDialog>

class HCText;
class QCheckBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class FrmTool_ClearAll : public QDialog {
    Q_OBJECT
public:
    explicit FrmTool_ClearAll(QWidget* parent = nullptr);

    QPlainTextEdit* txtLog = nullptr;
    QCheckBox* chkDelItem[3] = {};
    QCheckBox* chkAll = nullptr;
    HCText* htPwd = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

    int wrongPasswords() const { return m_wrongPasswords; }

private:
    void btnDeleteClick();
    void chkAllClick();

    int m_wrongPasswords = 0;
    bool m_running = false;
};

// Shows the window modally over the given one.
void openFrmToolClearAll(QWidget* over);
