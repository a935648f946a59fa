#include "db/RowStream.h"
#include "services/MonthBase.h"
#include "services/StockBuild.h"
#include "services/StockLots.h"
#include "services/StockReports.h"

using namespace stockbuild;
using stocklots::fromUnits;
using stocklots::toUnits;

// The quantities of the period per product and storehouse: carried in, in and out.
bool buildStockQuantities(Connection& db, Connection& rpt, const StockFilter& f,
                          const BuildProgress& progress) {
    return runBuild(db, rpt, f, progress, "CreateReport2", [&] {
        QuantitySums sums;
        {
            ReadSnapshot snap(db);
            const ReadRange range = readRange(db, f.start);
            progress.begin(QStringLiteral("자료 처리중(기초)..."));
            if (!range.base.isEmpty()) {
                QVariantList p{range.base};
                forEachRow(
                    db,
                    QStringLiteral("SELECT s.pcode, s.scode, s.qnt FROM invn_base s WHERE s.yyyymm = ?") +
                        stockConditions(f, StockSide::Plain, p),
                    p, [&](const RowView& r) {
                        sums.row(r.utf8(0), int(r.toInt(1)), 0).pre += toUnits(r.toDouble(2));
                        progress.advance();
                    });
            }
            // slip lines go in or out by their kind, the other movements by their sign; the
            // carried days (all of them without a start) before the period, in each the
            // incoming parts before the outgoing ones
            const QString cut = f.start.isEmpty() ? QStringLiteral("9999") : f.start;
            const QString carriedTo = f.start.isEmpty() ? f.end : monthbase::dayBefore(f.start);
            const struct {
                const char* title;
                QString from, to;
                bool incoming;
            } passes[] = {{"자료 처리중(이월입고)...", range.from, carriedTo, true},
                          {"자료 처리중(이월출고)...", range.from, carriedTo, false},
                          {"자료 처리중(기간입고)...", f.start, f.end, true},
                          {"자료 처리중(기간출고)...", f.start, f.end, false}};
            for (const auto& pass : passes) {
                const bool period = &pass >= passes + 2;
                if (period && f.start.isEmpty()) continue;
                progress.begin(QString::fromUtf8(pass.title));
                forEachMovement(
                    db, f, pass.from, pass.to, cut, excludedLineKind(f),
                    [&](const StockMovementPart& m) { return (m.sign > 0) == pass.incoming; },
                    [&](const StockMovementPart& m, QByteArrayView pcode, int scode, bool before, Units q) {
                        const bool in = m.slipLine ? m.sign > 0 : q > 0;
                        auto& row = sums.row(pcode, scode, (before ? 1 : 3) + (in ? 0 : 1));
                        if (before)
                            row.pre += q;
                        else if (in)
                            row.in += q;
                        else
                            row.out -= q;
                        progress.advance();
                    });
            }
        }
        InvnListWriter w(
            rpt, QStringLiteral("pcode, scode, indate, preqnt, inqnt, outqnt, curqnt, price, amount"));
        const QString noDate = QStringLiteral("0000-00-00");
        for (const auto* r : sums.inOrder())
            w.row()
                .text(sums.code(*r))
                .integer(r->scode)
                .text(noDate)
                .real(fromUnits(r->pre))
                .real(fromUnits(r->in))
                .real(fromUnits(r->out))
                .real(fromUnits(r->pre + r->in - r->out))
                .real(0.0)
                .real(0.0)
                .endRow();
        w.commit();
    });
}
