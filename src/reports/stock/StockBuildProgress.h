#pragma once
// The progress window of a stock build: the build's stages shown through FrmProgress over the
// report window, and the window system's events (not the user's input, so nothing starts again
// inside the build) let through every few tens of milliseconds, so that the windows keep painting.
// The window closes when this goes.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "services/StockReports.h"

class FrmProgress;

class StockBuildProgress {
public:
    explicit StockBuildProgress(QWidget* over);
    ~StockBuildProgress();
    StockBuildProgress(const StockBuildProgress&) = delete;
    StockBuildProgress& operator=(const StockBuildProgress&) = delete;
    const BuildProgress& callbacks() const { return m_callbacks; }

private:
    void flush();
    std::unique_ptr<FrmProgress> m_window;
    QPointer<QWidget> m_active;
    BuildProgress m_callbacks;
    QElapsedTimer m_shown;
    qint64 m_pending = 0;
};
