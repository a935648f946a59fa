#include "shell/FrmMain.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/AppState.h"

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    const AppState& s = appState();
    setWindowTitle(s.companyName.isEmpty() ? s.regAppName : s.regAppName + QStringLiteral(" - ") + s.companyName);
    resize(1280, 800);
}

void FrmMain::closeEvent(QCloseEvent* e) {
    // Close every child window first; one that refuses keeps the main window open.
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        e->ignore();
        return;
    }
    e->accept();
    emit closed();
}
