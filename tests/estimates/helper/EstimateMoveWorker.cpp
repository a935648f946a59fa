// One PC moving estimates into sales on a shared database file, for the two-process tests.
// Arguments: the database file, the user code, the estimate codes (comma separated), the number
// of moves of each, and the answer to the question about an estimate moved elsewhere meanwhile
// ("yes" moves it again, anything else leaves it). Each estimate is taken with the state it has
// when the worker opens, as a window shows it. Says "READY" once open, waits for a line on its
// input, then prints "MADE code" per sales line, "ASKED estimate" per question, "STOP" after a
// failed move and "END".
#include <QTextStream>
#include <vector>

#include "common/messages.h"
#include "db/MainDb.h"
#include "estimates/EstimateMove.h"
#include "estimates/EstimateStore.h"
#include "support/WorkerProgram.h"

namespace {
EstimateMoveInput inputOf(const QString& code, const EstimateRecord& record, const QString& user) {
    EstimateMoveInput in;
    in.estimateCode = code;
    in.customerCode = record.head.customerCode;
    in.date = QStringLiteral("2024-04-10");
    in.userCode = user;
    in.shownState = EstimateState(record.head.state);
    for (const EstimateLine& l : record.lines) {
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
    return in;
}
}  // namespace

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv);
    const QStringList& args = w.args;
    if (!w.open(5)) return 2;
    const bool again = args.value(5) == QLatin1String("yes");
    QTextStream& out = workerOut();
    std::vector<EstimateMoveInput> inputs;
    for (const QString& code : args[3].split(QLatin1Char(','))) {
        const auto record = EstimateStore(mainDb()).load(code);
        if (!record) return 3;
        inputs.push_back(inputOf(code, *record, args[2]));
    }
    w.waitForGo();
    bool stopped = false;
    for (EstimateMoveInput& in : inputs) {
        for (int i = 0; i < args[4].toInt() && !stopped; ++i) {
            EstimateMoveReport r = moveEstimateToSale(mainDb(), in);
            while (r.movedElsewhere) {
                out << "ASKED " << in.estimateCode << '\n';
                if (!again) break;
                in.shownState = r.foundState;
                r = moveEstimateToSale(mainDb(), in);
            }
            for (const QString& code : r.codes) out << "MADE " << code << '\n';
            if (r.movedElsewhere) break;
            if (!r) {
                out << "STOP " << r.why << '\n';
                stopped = true;
            }
            in.shownState = EstimateState::MovedToSale;
        }
    }
    out << "END\n";
    out.flush();
    return 0;
}
