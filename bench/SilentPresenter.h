#pragma once
// A presenter for benchmarks: every question takes its default answer, messages are counted.
#include "common/messages.h"

class SilentPresenter : public Presenter {
public:
    void box(Icon, const QString&, const QString&) override { ++boxes; }
    int ask(const QString&, const QString&, bool, int def) override { return def; }
    void floatNotice(const QString&, int) override {}
    int boxes = 0;
};
