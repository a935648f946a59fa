/*
 * Runs outside programs through QProcess. Both entry points refuse an empty program name, then
 * share setUp for the program, its arguments, folder and input. startProgram detaches the child
 * and returns at once, while runProgram blocks the calling thread until the child ends or a wait
 * runs out.
 */
#include "platform/OutsideProgram.h"

#include <QProcess>

namespace {

void setUp(QProcess& proc, const OutsideProgram& p) {
    proc.setProgram(p.program);
#ifdef Q_OS_WIN
    if (!p.windowsArguments.isEmpty())
        proc.setNativeArguments(p.windowsArguments);
    else
        proc.setArguments(p.arguments);
#else
    proc.setArguments(p.arguments);
#endif
    if (!p.workingFolder.isEmpty()) proc.setWorkingDirectory(p.workingFolder);
    // A child that reads its input meets end of file at once instead of waiting for it.
    proc.setStandardInputFile(QProcess::nullDevice());
}

QString noProgram() { return QStringLiteral("no program given"); }

}  // namespace

ProgramStart startProgram(const OutsideProgram& p) {
    ProgramStart s;
    if (p.program.isEmpty()) {
        s.error = noProgram();
        return s;
    }
    QProcess proc;
    setUp(proc, p);
    s.started = proc.startDetached(&s.pid);
    if (!s.started) s.error = proc.errorString();
    return s;
}

ProgramRun runProgram(const OutsideProgram& p, int timeLimitMs) {
    ProgramRun r;
    if (p.program.isEmpty()) {
        r.error = noProgram();
        return r;
    }
    QProcess proc;
    setUp(proc, p);
    proc.setProcessChannelMode(QProcess::SeparateChannels);
    proc.setStandardErrorFile(QProcess::nullDevice());
    proc.start();
    // Each wait gets the full limit afresh: with 5000, starting may take 5 seconds and running
    // another 5. On this return r.end is still NotStarted.
    if (!proc.waitForStarted(timeLimitMs)) {
        r.error = proc.errorString();
        return r;
    }
    // A short program may already be over here, and waitForFinished answers false for a process
    // that is not running, which would pass for a timeout.
    if (proc.state() != QProcess::NotRunning && !proc.waitForFinished(timeLimitMs)) {
        proc.kill();
        proc.waitForFinished(timeLimitMs);
        r.end = ProgramRun::End::TimedOut;
        r.error = proc.errorString();
        return r;
    }
    r.output = proc.readAllStandardOutput();
    if (proc.exitStatus() != QProcess::NormalExit) {
        r.end = ProgramRun::End::Crashed;
        r.error = proc.errorString();
        return r;
    }
    r.end = ProgramRun::End::Finished;
    r.exitCode = proc.exitCode();
    return r;
}
