// One PC saving slip lines on a shared database file, for the crash and two-process tests.
// Arguments: the database file, the mode, the user code, a seed and (race) a line count.
//   crash: new lines, changed values and deletes of both sides at random, for ever; prints
//          "OK" after every save that committed and "NO" after every refusal.
//   race:  the count of new sales lines for customer 000001; prints "SAVED code" or
//          "FAIL text" per line.
//   typing: new lines, changed quantities and days, deletes, date changes and storehouse moves
//          in January to March 2024 until a line comes on its input; prints "OK", "CLOSED"
//          (refused with the closed-month text) or "NO" per write, then "END". Boxes are not
//          printed in this mode.
//   copy:  one copy of the count of lines (sets among them) into sales of customer 000001;
//          prints "LINE n" after each line written and waits for ever after line `seed` (0:
//          never), then "DONE n" or "FAIL text".
// Every box shown is printed as "MSG text" (crash, race and copy).
#include <poll.h>

#include <QTextStream>
#include <QThread>
#include <random>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "slips/edit/SlipLineCommands.h"
#include "slips/store/SlipCopy.h"
#include "slips/store/SlipLineStore.h"
#include "support/RecordingPresenter.h"
#include "support/WorkerProgram.h"

namespace {
// The test process reads these lines through a pipe and counts them, so each one is flushed as
// soon as it is written.
QTextStream& out = workerOut();

// Office and storehouse keep the defaults of SlipContext; callers that want others set them on the
// result.
SlipContext contextFor(int side, const QString& cust, const QString& user) {
    SlipContext c;
    c.side = side;
    c.customerCode = cust;
    c.customerText = cust;
    c.userCode = user;
    c.useProvisionalSales = true;
    c.firstProdMsg = 0;
    c.editLog = 1;
    return c;
}

SlipRow entryRow(const QString& pcode, double qty, int kind, const QString& date) {
    SlipRow r;
    r.productCode = pcode;
    r.productName = pcode;
    r.quantity = qty;
    r.kind = kind;
    r.dealDate = date;
    return r;
}

// Has no way out of its loop, so the process ends only when it is killed. The seed fixes the draws
// from rnd, but the line to change is picked by random() in SQLite, so two runs with one seed can
// still differ.
int runCrash(SlipLineStore& store, const QString& user, std::mt19937& rnd) {
    const QStringList custs{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")};
    const QStringList prods{QStringLiteral("000101"), QStringLiteral("000102"), QStringLiteral("000301")};
    // Gives 0 to n - 1; n must be above 0.
    auto pick = [&](int n) { return int(rnd() % unsigned(n)); };
    for (;;) {
        const int side = pick(2);
        const QString table = side == 0 ? QStringLiteral("buy") : QStringLiteral("sale");
        // Draws 0 to 4 add a line, 5 changes the quantity, 6 the kind, 7 the product, 8 the day,
        // and 9 deletes. While the table is empty every draw adds a line.
        const int op = pick(10);
        SlipSaveResult r;
        // Only the first three days of March are used, so many lines share a day and sets sold on
        // one day meet in the same making.
        const QString date = QStringLiteral("2024-03-%1").arg(1 + pick(3), 2, 10, QLatin1Char('0'));
        Recordset rs = mainDb().query(QStringLiteral("SELECT code, ccode FROM ") + table +
                                      QStringLiteral(" ORDER BY random() LIMIT 1"));
        if (op < 5 || rs.rowCount() == 0) {
            SlipContext ctx = contextFor(side, custs[pick(3)], user);
            ctx.office = 1 + pick(2);
            ctx.storehouse = 1 + pick(2);
            r = store.saveNew(ctx, entryRow(prods[pick(3)], 1 + pick(5), pick(3), date));
        } else {
            const QString code = rs.text(0, 0);
            // Takes the customer from the stored line, so the change is made under the customer it
            // belongs to.
            const SlipContext ctx = contextFor(side, rs.text(0, 1), user);
            if (op == 9) {
                r = store.remove(ctx, code);
            } else {
                const std::optional<SlipLine> line = loadSlipLine(mainDb(), side, code);
                // When no line is found under the code, nothing is printed, so the reader does not
                // count this round.
                if (!line) continue;
                SlipRow row = SlipLineStore::rowFromLine(*line, SlipRow());
                if (op == 5) {
                    const double old = row.quantity;
                    // Draws 1 to 6, which may be the old quantity again, so saves that change
                    // nothing occur as well.
                    row.quantity = 1 + pick(6);
                    r = store.saveChange(ctx, row, SlipField::Quantity, QString::number(old),
                                         QString::number(row.quantity));
                } else if (op == 6) {
                    const int old = row.kind;
                    row.kind = pick(3);
                    r = store.saveChange(ctx, row, SlipField::Kind, QString::number(old),
                                         QString::number(row.kind));
                } else if (op == 7) {
                    row.productCode = prods[pick(3)];
                    row.productName = row.productCode;
                    // The old name comes from the stored line, while the new one is the product
                    // code, as in entryRow.
                    r = store.saveChange(ctx, row, SlipField::Product, line->pname, row.productName);
                } else {
                    row.dealDate = date;
                    // The field holds only the day, so 2024-03-02 is passed as 02. Lines made in
                    // this mode all lie in March, so the month stays the same.
                    r = store.saveChange(ctx, row, SlipField::Day, line->dealdate.right(2), date.right(2));
                }
            }
        }
        // Printed only after the store has returned, so a process that has read OK knows that save
        // is finished and a kill can only hit a later one.
        out << (r.ok ? "OK" : "NO") << '\n';
        out.flush();
    }
}

// A line has come on the input.
bool stopAsked() {
    // Descriptor 0 is standard input, and the timeout of 0 makes poll return at once. A closed
    // pipe also counts as an event, so the worker stops when its parent goes away; an error
    // returns -1 and counts as not asked.
    pollfd p{0, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

int runTyping(SlipLineStore& store, const QString& user, std::mt19937& rnd) {
    RecordingPresenter quiet;
    const QStringList custs{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")};
    // The set product is left out here, so this mode creates no makings.
    const QStringList prods{QStringLiteral("000101"), QStringLiteral("000102")};
    auto pick = [&](int n) { return int(rnd() % unsigned(n)); };
    auto anyDate = [&] {
        return QStringLiteral("2024-%1-%2")
            .arg(1 + pick(3), 2, 10, QLatin1Char('0'))
            .arg(1 + pick(28), 2, 10, QLatin1Char('0'));
    };
    while (!stopAsked()) {
        // Emptied every round, or the recorded boxes would pile up for as long as the worker runs.
        quiet.clear();
        const int side = pick(2);
        const QString table = side == 0 ? QStringLiteral("buy") : QStringLiteral("sale");
        // Draws 0 to 3 add a line, 4 and 5 change the quantity, 6 the day, 7 deletes, 8 changes
        // the whole date and 9 moves the storehouse.
        const int op = pick(10);
        bool ok = false;
        QString why;
        Recordset rs = mainDb().query(QStringLiteral("SELECT code, ccode, dealdate FROM ") + table +
                                      QStringLiteral(" ORDER BY random() LIMIT 1"));
        if (op < 4 || rs.rowCount() == 0) {
            SlipContext ctx = contextFor(side, custs[pick(3)], user);
            ctx.storehouse = 1 + pick(2);
            const SlipSaveResult r =
                store.saveNew(ctx, entryRow(prods[pick(2)], 1 + pick(5), pick(3), anyDate()));
            ok = r.ok;
            why = r.refusal;
        } else {
            const QString code = rs.text(0, 0);
            const SlipContext ctx = contextFor(side, rs.text(0, 1), user);
            const std::optional<SlipLine> line = loadSlipLine(mainDb(), side, code);
            if (!line) continue;
            SlipRow row = SlipLineStore::rowFromLine(*line, SlipRow());
            SlipSaveResult r;
            if (op == 4 || op == 5) {
                const double old = row.quantity;
                row.quantity = 1 + pick(6);
                r = store.saveChange(ctx, row, SlipField::Quantity, QString::number(old),
                                     QString::number(row.quantity));
            } else if (op == 6) {
                // Keeps the first eight characters, such as 2024-02-, and replaces the day, so
                // this write stays in its month. Moving a line between months is left to draw 8.
                row.dealDate =
                    line->dealdate.left(8) + QStringLiteral("%1").arg(1 + pick(28), 2, 10, QLatin1Char('0'));
                r = store.saveChange(ctx, row, SlipField::Day, line->dealdate.right(2),
                                     row.dealDate.right(2));
            } else if (op == 7) {
                r = store.remove(ctx, code);
            }
            // r is filled only by draws 4 to 7. The other two set ok and why themselves.
            if (op <= 7) {
                ok = r.ok;
                why = r.refusal;
            } else if (op == 8) {
                const LineDateChange c = changeLineDate(mainDb(), side, code, anyDate(), user);
                ok = c.ok;
                why = c.why;
            } else {
                try {
                    // Goes from 1 to 2 and from anything else to 1, so the target is never the
                    // storehouse the line is in.
                    const LineMove m = moveLineStorehouse(mainDb(), side, code, line->scode == 1 ? 2 : 1);
                    ok = m.ok;
                    why = m.why;
                } catch (const DbError&) {
                }
            }
        }
        // A refusal counts as closed only when its text equals the closed-month text exactly;
        // other failures print NO.
        out << (ok ? "OK" : why == slipClosedMonthText() ? "CLOSED" : "NO") << '\n';
        out.flush();
    }
    // Lets the reader tell the end of the writes from a worker that is merely slow.
    out << "END\n";
    out.flush();
    return 0;
}

int runRace(SlipLineStore& store, const QString& user, int n) {
    for (int i = 0; i < n; ++i) {
        SlipContext ctx = contextFor(1, QStringLiteral("000001"), user);
        // Customer, product and day are the same for each line, so two processes compete for one
        // balance, one stock row and the next code. Quantities run 1, 2, 3 and start again.
        const SlipSaveResult r = store.saveNew(
            ctx, entryRow(QStringLiteral("000101"), 1 + i % 3, 0, QStringLiteral("2024-03-05")));
        if (r.ok)
            out << "SAVED " << r.row.code << '\n';
        else
            out << "FAIL " << QString(r.refusal).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
        out.flush();
    }
    return 0;
}
int runCopy(const QString& user, int pauseAt, int n) {
    SlipCopyTarget to;
    to.custCode = QStringLiteral("000001");
    to.date = QStringLiteral("2024-03-07");
    SlipCopySettings settings;
    settings.userCode = user;
    std::vector<SlipCopySource> rows;
    for (int i = 0; i < n; ++i) {
        SlipCopySource s;
        s.row = i + 1;
        // Every fourth line sells the set, so 40 lines hold 10 sets and the copy has to write
        // makings as well.
        s.productCode = i % 4 == 3 ? QStringLiteral("000301") : QStringLiteral("000101");
        s.productName = s.productCode;
        s.quantity = 1 + i % 3;
        s.price = 1000;
        // For i = 1 the quantity is 2, the amount 2000 and the tax 200.
        s.amount = s.quantity * 1000;
        s.tax = s.amount / 10;
        rows.push_back(s);
    }
    int written = 0;
    const SlipCopyReport r = CopyChosenLines(mainDb(), to, settings, rows, [&] {
        // Flushed before the wait below, because the test kills the worker only after it has read
        // this line. The count goes up first, so it is at least 1 when compared, and a pauseAt of
        // 0 never matches.
        out << "LINE " << ++written << '\n';
        out.flush();
        if (written == pauseAt)
            for (;;) QThread::sleep(1);  // inside the transaction until killed
    });
    if (r.complete())
        out << "DONE " << r.copied << '\n';
    else
        out << "FAIL " << QString(r.why).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
    out.flush();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv);
    const QStringList& args = w.args;
    // The entries up to args[4] are read below without a check, so they must be there. The sixth
    // is read with value(), which gives an empty text when it is missing, and so a count of 0.
    if (!w.open(5)) return 2;
    appState().loginUserCode = args[3];
    appState().loginOffice = 1;
    appState().options.safetyStockAlert.set(0);
    // The same two options as enableSets in the fixture, so selling 000301 takes its components
    // from stock.
    appState().options.useSetGoods.set(true);
    appState().options.setGoodsMode.set(1);
    SlipLineStore store(mainDb());
    // In copy mode the same argument is the line to pause after, and rnd is not used.
    std::mt19937 rnd(args[4].toUInt());
    const QString mode = args[2];
    // A mode that matches none of the three names runs as race.
    const int rc = mode == QLatin1String("crash")    ? runCrash(store, args[3], rnd)
                   : mode == QLatin1String("typing") ? runTyping(store, args[3], rnd)
                   : mode == QLatin1String("copy") ? runCopy(args[3], args[4].toInt(), args.value(5).toInt())
                                                   : runRace(store, args[3], args.value(5).toInt());
    return rc;
}
