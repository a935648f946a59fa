// Another PC reading one setting of a shared database file, for the two-process test.
// Arguments: the database file, the option name and its default.
// Says "READY" once open, waits for a line on its input, reads the option and prints
// "VALUE text"; every box shown is printed as "MSG text".
#include <QCoreApplication>
#include <QTextStream>

#include "db/MainDb.h"
#include "services/Options.h"
#include "support/PrintingPresenter.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    QTextStream out(stdout);
    PrintingPresenter presenter(out);
    setPresenter(&presenter);
    mainDb().open(args[1]);
    out << "READY\n";
    out.flush();
    QTextStream in(stdin);
    in.readLine();
    const QString value = getOption(args[2], args[3]);
    out << "VALUE " << value << '\n';
    out.flush();
    mainDb().close();
    return 0;
}
