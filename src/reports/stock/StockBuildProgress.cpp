#include "reports/stock/StockBuildProgress.h"

#include <QApplication>

#include "controls/ProgressDialog.h"

namespace {
constexpr qint64 kPumpMs = 40;
}

StockBuildProgress::StockBuildProgress(QWidget* over) : m_window(std::make_unique<FrmProgress>(over)) {
    m_callbacks.stage = [this](const QString& title, qint64 steps) {
        flush();
        m_window->SetFormMode(title, steps);
        m_shown.start();
    };
    m_callbacks.step = [this] {
        // the clock read every 256 steps only
        if ((++m_pending & 255) == 0 && m_shown.isValid() && m_shown.elapsed() >= kPumpMs) flush();
    };
}

StockBuildProgress::~StockBuildProgress() { m_window->close(); }

void StockBuildProgress::flush() {
    if (m_pending > 0) m_window->ProgIncBy(m_pending);
    m_pending = 0;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_shown.restart();
}
