/*
 * Stands in as the program's presenter from construction to destruction, keeping boxes, questions
 * and floating notices in one list in the order they came. Questions return at once, from the
 * queued answers or their default.
 */
#pragma once
// Presenter for tests: records every box and answers questions from a script.
#include <QStringList>
#include <deque>

#include "common/messages.h"

class RecordingPresenter : public Presenter {
public:
    struct Entry {
        // box() also writes "question" for that icon.
        QString kind;  // "info", "warn", "plain", "ask", "ask3", "float"
        QString title;
        QString text;
        // For a "float" entry this holds the display time instead.
        int defaultAnswer = 0;
    };
    RecordingPresenter() { setPresenter(this); }
    // Leaves no presenter set, rather than the one before.
    ~RecordingPresenter() override { setPresenter(nullptr); }

    // Answers for the next questions, in order; without one a question takes its default.
    void answer(int a) { m_answers.push_back(a); }

    void box(Icon icon, const QString& title, const QString& text) override {
        const char* k = icon == Icon::Information ? "info"
                        : icon == Icon::Warning   ? "warn"
                        : icon == Icon::Question  ? "question"
                                                  : "plain";
        entries.push_back({QString::fromLatin1(k), title, text, 0});
    }
    int ask(const QString& title, const QString& text, bool withCancel, int def) override {
        // Recorded before the answer is chosen. After answer(1) and answer(0), three questions
        // return 1, 0 and the third's own default.
        entries.push_back({withCancel ? QStringLiteral("ask3") : QStringLiteral("ask"), title, text, def});
        if (m_answers.empty()) return def;
        int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    void floatNotice(const QString& text, int displayTime) override {
        entries.push_back({QStringLiteral("float"), QString(), text, displayTime});
    }

    QStringList texts() const {
        QStringList l;
        for (const auto& e : entries) l << e.text;
        return l;
    }
    QString lastText() const { return entries.empty() ? QString() : entries.back().text; }
    // Answers still queued stay for later questions.
    void clear() { entries.clear(); }

    std::vector<Entry> entries;

private:
    std::deque<int> m_answers;
};
