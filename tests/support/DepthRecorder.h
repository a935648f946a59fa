#pragma once
// A presenter that notes the transaction depth of the books at each box, notice and question, and
// hands each on to the presenter installed before it (a recording one, say).
#include <QString>
#include <vector>

#include "common/messages.h"
#include "db/MainDb.h"

class DepthRecorder : public Presenter {
public:
    struct Seen {
        QString text;  // its first line
        int depth;
    };
    std::vector<Seen> seen;
    DepthRecorder() : m_previous(&presenter()) { setPresenter(this); }
    ~DepthRecorder() override { setPresenter(m_previous); }
    DepthRecorder(const DepthRecorder&) = delete;
    DepthRecorder& operator=(const DepthRecorder&) = delete;
    void box(Icon icon, const QString& title, const QString& text) override {
        note(text);
        m_previous->box(icon, title, text);
    }
    int ask(const QString& title, const QString& text, bool withCancel, int def) override {
        note(text);
        return m_previous->ask(title, text, withCancel, def);
    }
    void floatNotice(const QString& text, int time) override {
        note(text);
        m_previous->floatNotice(text, time);
    }
    // Whether every one came outside a write transaction.
    bool noneInTransaction() const {
        for (const Seen& s : seen)
            if (s.depth != 0) return false;
        return true;
    }

private:
    void note(const QString& text) {
        seen.push_back({text.section(QLatin1Char('\r'), 0, 0), mainDb().transactionDepth()});
    }
    Presenter* m_previous;
};
