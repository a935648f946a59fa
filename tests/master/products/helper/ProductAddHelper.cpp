// Adds products with automatic codes to a database file, as one PC of several sharing it.
// Arguments: the database file, a name prefix, the number of products. Prints one line per
// save ("SAVED code" or "REFUSED text") and one per box shown ("MSG text").
#include <QTextStream>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "master/products/ProductStore.h"
#include "support/WorkerProgram.h"

namespace {
QTextStream& out = workerOut();

QString oneLine(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

}  // namespace

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv, true);
    const QStringList& args = w.args;
    if (args.size() != 4 || !w.open(4)) return 2;
    ProductStore store(mainDb(), appState().options);
    const int n = args[3].toInt();
    for (int i = 0; i < n; ++i) {
        ProductRecord p;
        p.name = args[2] + QString::number(i);
        p.classcode = QStringLiteral("0003");
        ProductSaveContext ctx;
        ctx.autoCode = true;
        const ProductSaveResult r = store.save(p, ctx);
        if (r)
            out << "SAVED " << r.saved->code << '\n';
        else
            out << "REFUSED " << oneLine(r.refusal) << '\n';
        out.flush();
    }
    return 0;
}
