#pragma once
// The multi-document main window.
#include <QMainWindow>

class QMdiArea;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return m_mdi; }

    // Set by the update command just before it closes the window.
    bool exitWithoutBackupPrompt = false;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QMdiArea* m_mdi;
};
