#pragma once
// The start the worker programs share (helpers that play another PC for a test): the arguments,
// every box printed as a "MSG" line on the output the test reads, the business database of the
// first argument opened (and closed at the end); then READY, and the line that lets the workers
// go at once.
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "common/messages.h"
#include "db/MainDb.h"
#include "support/PrintingPresenter.h"

// The worker's output, one line a report.
inline QTextStream& workerOut() {
    static QTextStream out(stdout);
    return out;
}

class WorkerProgram {
public:
    // printQuestions: each question is printed too before it takes its default answer.
    WorkerProgram(int& argc, char** argv, bool printQuestions = false)
        : m_app(argc, argv), m_presenter(workerOut(), printQuestions) {
        setPresenter(&m_presenter);
    }
    ~WorkerProgram() {
        setPresenter(nullptr);
        if (m_opened) mainDb().close();
    }
    WorkerProgram(const WorkerProgram&) = delete;
    WorkerProgram& operator=(const WorkerProgram&) = delete;

    // Opens the database of the first argument; false when there are fewer than count arguments
    // (the program's own name counted).
    bool open(qsizetype count) {
        if (args.size() < count) return false;
        mainDb().open(args[1]);
        m_opened = true;
        return true;
    }
    // Says READY and waits for the line that lets every worker go.
    void waitForGo() {
        workerOut() << "READY\n";
        workerOut().flush();
        m_in.readLine();
    }
    // The worker's input, for the lines after the first.
    QTextStream& in() { return m_in; }

private:
    QCoreApplication m_app;

public:
    const QStringList args = QCoreApplication::arguments();

private:
    PrintingPresenter m_presenter;
    QTextStream m_in{stdin};
    bool m_opened = false;
};
