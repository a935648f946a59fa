/*
 * Runs one stock build at a time and walks the stock movements for the builds. runBuild enters
 * guardedBuild, renews the scratch copies in rpt and only then calls the build's own body, so a
 * DbError from either step ends in one shown message and false. A body that needs signed
 * quantities calls forEachMovement, which runs one statement per movement part and hands its rows
 * on.
 */
#include "services/StockBuild.h"

#include <atomic>

#include "common/messages.h"
#include "db/DbErrorText.h"
#include "db/RowStream.h"
#include "services/ListedProducts.h"
#include "services/MonthBase.h"
#include "services/StockAtDate.h"

namespace stockbuild {

using stocklots::toUnits;

namespace {

const QString kForm = QStringLiteral("Form FrmRPT_Invn");

// One build at a time: the builds share invnlist.
std::atomic<bool> g_building{false};
struct BuildGuard {
    // exchange answers the old flag: the first build reads false and owns the guard, while a
    // second reads true, gets ok = false and must leave the flag set when it ends.
    bool ok = !g_building.exchange(true);
    ~BuildGuard() {
        if (ok) g_building = false;
    }
};

// The copy of the products as a stage of the build, shown only when the copy is written.
ProgressFn productCopyStage(const BuildProgress& progress) {
    return [&progress, shown = -1](int done, int total) mutable {
        // Calls with done 0, 200 and 500 of 500 begin the stage, then advance it by 200 and 300
        // steps.
        if (shown < 0) {
            if (done != 0) return true;  // the copy was up to date
            progress.begin(QStringLiteral("자료 준비중(상품)..."), total);
            shown = 0;
        }
        for (; shown < done; ++shown) progress.advance();
        return true;
    };
}

}  // namespace

ReadRange readRange(Connection& db, const QString& start) {
    const QString base = monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), start);
    return {base, monthbase::firstDayOfBase(base)};
}

bool guardedBuild(const char* procedure, const std::function<void()>& body) {
    BuildGuard guard;
    // A busy guard answers false without a message, unlike a DbError. Other exceptions pass
    // through and release the guard as they unwind.
    if (!guard.ok) return false;
    try {
        body();
    } catch (const DbError& e) {
        showTrappedError(e, QLatin1String(procedure), kForm);
        return false;
    }
    return true;
}

bool runBuild(Connection& db, Connection& rpt, const StockFilter& f, const BuildProgress& progress,
              const char* procedure, const std::function<void()>& body) {
    return guardedBuild(procedure, [&] {
        refreshTmpCopies(db, rpt, f.userOffice, f.includeHidden, productCopyStage(progress));
        body();
    });
}

void forEachMovement(
    Connection& db, const StockFilter& f, const QString& from, const QString& to, const QString& cut,
    int lineKind, const std::function<bool(const StockMovementPart&)>& use,
    const std::function<void(const StockMovementPart&, QByteArrayView, int, bool, Units)>& fn,
    const ListedProducts* listed) {
    for (const StockMovementPart& m : stockMovementParts()) {
        if (!use(m)) continue;
        // The values must follow the order of the question marks: cut stands in the select list,
        // then come the dates, the line kind and whatever the conditions append.
        QVariantList p{cut, from, to};
        QString sql = QStringLiteral(
                          "SELECT %1, %2, s.dealdate < ?, %3 FROM %4 WHERE s.dealdate >= ? AND"
                          " s.dealdate <= ? AND %5")
                          .arg(QLatin1String(m.pcode), QLatin1String(m.qnt), storehouseColumn(m.side),
                               QLatin1String(m.from), QLatin1String(m.cond));
        if (m.slipLine) {
            sql += QStringLiteral(" AND s.gatype <> ?");
            p << lineKind;
        }
        sql += listed ? placeConditions(f, m.side, p) : stockConditions(f, m.side, p);
        forEachRow(db, sql, p, [&](const RowView& r) {
            const QByteArrayView pcode = r.utf8(0);
            if (listed && !listed->contains(pcode)) return;
            fn(m, pcode, int(r.toInt(3)), r.toInt(2) != 0, m.sign * toUnits(r.toDouble(1)));
        });
    }
}

}  // namespace stockbuild
