// Another program clearing old slips of the books, stopped dead or held at one of its steps.
// Arguments: the database file, the archive folder, a folder for its report database, the cut-off,
// "kill" or "hold", and the step's name (a checkpoint of the run).
//   kill: the process ends at once at the step, as if killed.
//   hold: prints "HOLD" at the step and goes on at a line on its input.
// Prints "DONE <archive>" at the end of the run; every box as "MSG text".
#include <QCoreApplication>
#include <QTextStream>
#include <csignal>
#include <cstdlib>

#include "../ClearPartRequest.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"

namespace {
QTextStream out(stdout);

// Prints every box; the run's question is answered Yes.
class YesPresenter : public Presenter {
public:
    void box(Icon, const QString&, const QString& text) override { print(text); }
    int ask(const QString&, const QString&, bool, int) override { return MsgYes; }
    void floatNotice(const QString&, int) override {}

private:
    static void print(QString text) {
        out << "MSG " << text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
        out.flush();
    }
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 7) return 2;
    YesPresenter presenter;
    setPresenter(&presenter);
    appState().loginUserCode = QStringLiteral("00");
    appState().loginOffice = 1;
    mainDb().open(args[1]);
    if (!createRPTFile(args[3])) return 3;
    const QString mode = args[5], at = args[6];
    clearpart::RunSink sink;
    sink.checkpoint = [&](const QString& step) {
        if (step != at) return;
        if (mode == QLatin1String("kill")) {
#ifdef SIGKILL
            std::raise(SIGKILL);
#else
            std::_Exit(137);
#endif
        }
        out << "HOLD\n";
        out.flush();
        QTextStream(stdin).readLine();
    };
    const clearpart::RunResult res = clearpart::runClearing(
        mainDb(), rptDb(), clearingRequest(args[4], {clearpart::Slips}, args[2]), sink);
    out << "DONE " << res.archivePath << '\n';
    out.flush();
    closeRPTFile();
    mainDb().close();
    setPresenter(nullptr);
    return 0;
}
