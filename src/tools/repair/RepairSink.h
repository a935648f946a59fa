#pragma once
// What a repair pass reports to: log lines, the two bars and the window caption. The window
// implements it over its widgets; tests record what they are told.
#include <QString>

class RepairSink {
public:
    virtual ~RepairSink() = default;
    // One log line ("[☆복구] ...", "[○정상] ..." or "[※오류] ...").
    virtual void addLog(const QString& line) = 0;
    // The overall bar ("전체:") moves on by one: a pass has started.
    virtual void stepOverall() = 0;
    // The current bar ("현재:") starts again at 0 with the given maximum.
    virtual void startCurrent(int maximum) = 0;
    virtual void stepCurrent(int steps = 1) = 0;
    virtual void setCaption(const QString& caption) = 0;
};
