#pragma once
// "자료복구": checks the values the books derive and puts right what no longer agrees.
#include <QDialog>
#include <QSet>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class FrmTool_Repair : public QDialog {
    Q_OBJECT
public:
    explicit FrmTool_Repair(QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QCheckBox* chkAll = nullptr;
    QPlainTextEdit* txtLog = nullptr;
    QProgressBar* ProgressBar1[2] = {};  // 0 "현재:", 1 "전체:"
    QPushButton* btnRepair = nullptr;
    QPushButton* btnRepair_set = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* Label1[2] = {};

    // The log operation of every pass: spills the box into the log file above 32000 characters.
    void AddLog(const QString& text);
    // The spill file in the program folder.
    static QString logFilePath();
    // How the spill file is opened at the end of a run (the desktop's handler; tests replace it).
    std::function<void(const QString& path)> openLogFile;
    bool isRunning() const { return m_running; }

protected:
    void mousePressEvent(class QMouseEvent* e) override;

private:
    void btnRepairClick();
    void btnRepairSetClick();
    void chkAllClick();
    QSet<int> selectedItems() const;
    void appendToLogFile(const QString& text);

    QString m_log;  // the box's text with CR LF line ends
    bool m_bLogToFile = false;
    bool m_running = false;
};

// Shows the window modally over the given one.
void openFrmToolRepair(QWidget* over);
