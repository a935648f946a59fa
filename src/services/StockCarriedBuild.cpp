#include <QHash>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/NoCase.h"
#include "db/RowStream.h"
#include "services/InternedTexts.h"
#include "services/ListedProducts.h"
#include "services/MonthBase.h"
#include "services/StockBuild.h"
#include "services/StockLots.h"
#include "services/StockReports.h"

using namespace stockbuild;
using stocklots::fromUnits;
using stocklots::toUnits;

// The quantities carried into a period per product, in invnlist or in memory.
namespace {

// The quantities carried in per product code as met, the first spelling of a code kept, summed
// in units: one table, by the code's bytes.
class CarriedSums {
public:
    void add(QByteArrayView pcode, Units q) {
        const size_t id = size_t(m_codes.id(pcode));
        if (id == m_units.size()) m_units.push_back(0);
        m_units[id] += q;
    }
    QHash<QString, double> totals() const {
        QHash<QString, double> out;
        out.reserve(qsizetype(m_units.size()));
        for (size_t id = 0; id < m_units.size(); ++id)
            out.insert(m_codes.text(int(id)), fromUnits(m_units[id]));
        return out;
    }

private:
    InternedTexts m_codes;
    std::vector<Units> m_units;
};

// The quantity carried into the period per product, read in one state of the books: add(pcode,
// part, q) for each, part 0 the base month's lots, then one number per movement part read.
template <class Add>
void sumCarriedForward(Connection& db, const StockFilter& f, const BuildProgress& progress, Add&& add) {
    ReadSnapshot snap(db);
    const QString base = f.start.isEmpty()
                             ? monthbase::kOpeningMonth
                             : monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), f.start);
    const QString last = f.start.isEmpty() ? QStringLiteral("0000-00-00") : monthbase::dayBefore(f.start);
    // the listed products read once while the books stay as they were
    const std::shared_ptr<const ListedProducts> listed = listedProducts(db, f);
    QVariantList p{base};
    progress.begin(QStringLiteral("자료 처리중(기초 STEP1)..."));
    // the lots of a place read in product order and summed here per product as GROUP BY sums
    // them: codes equal without case, the first spelling named, the quantities in the rows' order
    std::string code;
    double sum = 0;
    bool open = false;
    auto closeProduct = [&] {
        const QByteArrayView pcode(code.data(), qsizetype(code.size()));
        if (open && listed->contains(pcode)) add(pcode, 0, toUnits(sum));
        open = false;
    };
    forEachRow(db,
               QStringLiteral("SELECT s.pcode, s.qnt FROM invn_base s WHERE s.yyyymm = ? AND s.qnt <> 0") +
                   placeConditions(f, StockSide::Plain, p) + QStringLiteral(" ORDER BY s.pcode"),
               p, [&](const RowView& r) {
                   const QByteArrayView pcode = r.utf8(0), current(code.data(), qsizetype(code.size()));
                   // most rows spell the code of the row before them byte for byte
                   if (!open || (pcode != current && compareNoCase(pcode, current) != 0)) {
                       closeProduct();
                       code.assign(pcode.data(), size_t(pcode.size()));
                       sum = 0;
                       open = true;
                   }
                   sum += r.toDouble(1);
                   progress.advance();
               });
    closeProduct();
    progress.begin(QStringLiteral("자료 처리중(기초 STEP2)..."));
    // a transfer within all offices and storehouses adds and takes the same
    const bool transfers = f.office > 0 || f.storehouse > 0;
    int part = 0;
    const StockMovementPart* current = nullptr;
    forEachMovement(
        db, f, monthbase::firstDayOfBase(base), last, last, 1,
        [&](const StockMovementPart& m) {
            const bool transfer = m.side == StockSide::TransferIn || m.side == StockSide::TransferOut;
            return transfers || !transfer;
        },
        [&](const StockMovementPart& m, QByteArrayView pcode, int, bool, Units q) {
            if (&m != current) current = &m, ++part;
            add(pcode, part, q);
            progress.advance();
        },
        listed.get());
}

}  // namespace

bool buildCarriedForward(Connection& db, Connection& rpt, const StockFilter& f,
                         const BuildProgress& progress) {
    return runBuild(db, rpt, f, progress, "CreateReport", [&] {
        QuantitySums sums;
        sumCarriedForward(db, f, progress, [&](QByteArrayView pcode, int part, Units q) {
            sums.row(pcode, -1, part).pre += q;
        });
        InvnListWriter w(rpt, QStringLiteral("pcode, indate, preqnt"));
        for (const auto* r : sums.inOrder())
            w.row().text(sums.code(*r)).text(QString()).real(fromUnits(r->pre)).endRow();
        w.commit();
    });
}

std::optional<QHash<QString, double>> carriedForward(Connection& db, const StockFilter& f,
                                                     const BuildProgress& progress) {
    std::optional<QHash<QString, double>> out;
    guardedBuild("CreateReport", [&] {
        CarriedSums sums;
        sumCarriedForward(db, f, progress, [&](QByteArrayView pcode, int, Units q) { sums.add(pcode, q); });
        out = sums.totals();
    });
    return out;
}
