#include "reports/stock/StockBuildProgress.h"

#include <QApplication>

#include "controls/ProgressDialog.h"

namespace {
constexpr qint64 kPumpMs = 40;
}

StockBuildProgress::StockBuildProgress(QWidget* over)
    : m_window(std::make_unique<FrmProgress>(over)), m_active(QApplication::activeWindow()) {
    // the report window keeps the keys
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    m_callbacks.stage = [this](const QString& title, qint64 steps) {
        m_pending = 0;
        m_window->SetFormMode(title, steps);  // shows it and lets the events through
        m_shown.start();
    };
    m_callbacks.step = [this] {
        // the clock read every 256 steps only
        if ((++m_pending & 255) == 0 && m_shown.isValid() && m_shown.elapsed() >= kPumpMs) flush();
    };
}

StockBuildProgress::~StockBuildProgress() {
    m_window->close();
    // a platform that handed the activation to the progress window gives it back
    if (m_active && !m_active->isActiveWindow()) {
        m_active->activateWindow();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void StockBuildProgress::flush() {
    if (m_pending > 0) m_window->ProgIncBy(m_pending);
    m_pending = 0;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_shown.restart();
}
