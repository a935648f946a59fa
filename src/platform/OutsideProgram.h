#pragma once
// Starting outside programs: a program file and its arguments, handed to the system as a list
// (never through a shell), either left running or waited for.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct OutsideProgram {
    QString program;             // the program file; a bare name is looked up on the search path
    QStringList arguments = {};  // each handed over as it is, blanks and shell signs included
    QString workingFolder = {};  // empty: this program's own
    // Windows only: the text of the command line after the program's name, handed over as it is
    // (for programs that read their own command line); used there instead of arguments.
    QString windowsArguments = {};
};

// How a start left running went.
struct ProgramStart {
    bool started = false;
    qint64 pid = 0;
    QString error;  // the system's reason when it did not start
};

// How a waited run ended.
struct ProgramRun {
    enum class End { Finished, NotStarted, Crashed, TimedOut };
    End end = End::NotStarted;
    int exitCode = -1;  // when Finished
    QByteArray output;  // its standard output
    QString error;      // the system's reason when it did not finish
    bool succeeded() const { return end == End::Finished && exitCode == 0; }
};

// Starts the program and leaves it running; its standard input is empty.
ProgramStart startProgram(const OutsideProgram& p);
// Runs the program and waits at most timeLimitMs for it to end (then ends it); its standard
// input is empty, its error output dropped.
ProgramRun runProgram(const OutsideProgram& p, int timeLimitMs);
