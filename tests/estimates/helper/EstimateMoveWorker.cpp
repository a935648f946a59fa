// One PC moving an estimate into sales on a shared database file, for the two-process test.
// Arguments: the database file, the user code, the estimate code, the number of moves. Says
// "READY" once open, waits for a line on its input, then moves the stored lines that many
// times and prints "MADE code" per sales line, "STOP" after a failed move and "END".
#include <QCoreApplication>
#include <QTextStream>

#include "common/messages.h"
#include "db/MainDb.h"
#include "estimates/EstimateMove.h"
#include "estimates/EstimateStore.h"
#include "support/PrintingPresenter.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) return 2;
    QTextStream out(stdout);
    PrintingPresenter presenter(out);
    setPresenter(&presenter);
    mainDb().open(args[1]);
    const auto record = EstimateStore(mainDb()).load(args[3]);
    if (!record) return 3;
    EstimateMoveInput in;
    in.estimateCode = args[3];
    in.customerCode = record->head.customerCode;
    in.date = QStringLiteral("2024-04-10");
    in.userCode = args[2];
    for (const EstimateLine& l : record->lines) {
        EstimateMoveRow r;
        r.row = l.seq;
        r.productCode = l.productCode;
        r.name = l.name;
        r.quantity = l.quantity;
        r.price = l.price;
        r.amount = l.amount;
        r.vat = l.vat;
        in.rows.push_back(r);
    }
    out << "READY\n";
    out.flush();
    QTextStream input(stdin);
    input.readLine();
    for (int i = 0; i < args[4].toInt(); ++i) {
        const EstimateMoveReport r = moveEstimateToSale(mainDb(), in);
        for (const QString& code : r.codes) out << "MADE " << code << '\n';
        if (!r) {
            out << "STOP\n";
            break;
        }
    }
    out << "END\n";
    out.flush();
    setPresenter(nullptr);
    mainDb().close();
    return 0;
}
