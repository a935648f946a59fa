#pragma once
// Presenters for benchmarks: every question takes its default answer (or Yes), messages are counted.
#include "common/messages.h"

class SilentPresenter : public Presenter {
public:
    void box(Icon, const QString&, const QString&) override { ++boxes; }
    int ask(const QString&, const QString&, bool, int def) override { return def; }
    void floatNotice(const QString&, int) override {}
    int boxes = 0;
};

// Every question answered Yes.
class YesPresenter : public SilentPresenter {
public:
    int ask(const QString&, const QString&, bool, int) override { return MsgYes; }
};
