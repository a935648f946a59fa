#pragma once
// The presenter of the helper programs that play another PC: every box (and, when asked,
// every question) is printed as "MSG text" on one line; a question takes its default answer.
#include <QTextStream>

#include "common/messages.h"

class PrintingPresenter : public Presenter {
public:
    explicit PrintingPresenter(QTextStream& out, bool printQuestions = false)
        : m_out(out), m_printQuestions(printQuestions) {}
    void box(Icon, const QString&, const QString& text) override { print(text); }
    int ask(const QString&, const QString& text, bool, int def) override {
        if (m_printQuestions) print(text);
        return def;
    }
    void floatNotice(const QString&, int) override {}

private:
    void print(QString text) {
        m_out << "MSG " << text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
        m_out.flush();
    }
    QTextStream& m_out;
    bool m_printQuestions;
};
