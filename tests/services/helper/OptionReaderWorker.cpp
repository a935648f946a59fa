// Another PC reading one setting of a shared database file, for the two-process test.
// Arguments: the database file, the option name and its default.
// Says "READY" once open, waits for a line on its input, reads the option and prints
// "VALUE text"; every box shown is printed as "MSG text".
#include <QTextStream>

#include "db/MainDb.h"
#include "services/Options.h"
#include "support/WorkerProgram.h"

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv);
    const QStringList& args = w.args;
    if (!w.open(4)) return 2;
    QTextStream& out = workerOut();
    w.waitForGo();
    const QString value = getOption(args[2], args[3]);
    out << "VALUE " << value << '\n';
    out.flush();
    return 0;
}
