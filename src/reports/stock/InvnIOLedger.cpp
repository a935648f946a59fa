#include "reports/stock/InvnIOLedger.h"

#include <algorithm>

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "db/NoCase.h"

namespace {

QString normOf(const IOLine& l) { return l.pnorm.isEmpty() ? QStringLiteral(" ") : l.pnorm; }

// A line, its product's carried row and subtotal at most, and the total: never moved while built.
size_t rowsAtMost(size_t lines) { return 3 * lines + 1; }

QString formatSetQnt(double v) { return QString::number(v, 'g', 15); }

struct Builder {
    const QHash<QString, double>& carried;
    const IONames& names;
    std::vector<IORow> rows;
    double carriedTotal = 0, inTotal = 0, outTotal = 0;
    double stock = 0, groupIn = 0, groupOut = 0;
    bool open = false;

    void product(const IOLine& l) {
        closeGroup();
        IORow r;
        r.kind = IORowKind::Product;
        r.pcode = l.pcode;
        r.code2 = l.code2;
        r.bcode = l.bcode;
        r.pname = l.pname;
        r.pnorm = normOf(l);
        r.date = QStringLiteral("[전기이월]");
        const auto it = carried.constFind(l.pcode);
        stock = it == carried.constEnd() ? 0.0 : it.value();
        carriedTotal += stock;
        r.stock = stock;
        rows.push_back(std::move(r));
        open = true;
        groupIn = groupOut = 0;
    }
    IORow& line(const IOLine& l, IOMark receiptMark) {
        IORow r;
        r.pcode = l.pcode;
        r.code2 = l.code2;
        r.bcode = l.bcode;
        r.pname = l.pname;
        r.pnorm = normOf(l);
        r.date = l.dealdate;
        r.price = l.price;
        if (l.receipt()) {
            r.in = l.qnt;
            stock += l.qnt;
            groupIn += l.qnt;
            inTotal += l.qnt;
            r.mark = receiptMark;
        } else {
            r.out = l.qnt;
            stock -= l.qnt;
            groupOut += l.qnt;
            outTotal += l.qnt;
        }
        r.stock = stock;
        r.detail = ioDetail(l, names);
        rows.push_back(std::move(r));
        return rows.back();
    }
    void closeGroup() {
        if (!open) return;
        IORow s;
        s.kind = IORowKind::Subtotal;
        s.pcode = rows.back().pcode;
        s.date = QStringLiteral("[소 계]");
        s.in = groupIn;
        s.out = groupOut;
        s.stock = stock;
        rows.push_back(std::move(s));
        open = false;
    }
    std::vector<IORow> finish() {
        closeGroup();
        if (rows.empty()) return {};
        IORow t;
        t.kind = IORowKind::Total;
        t.pname = QStringLiteral("[합 계]");
        t.date = QStringLiteral("이월계:");
        t.price = carriedTotal;
        t.in = inTotal;
        t.out = outTotal;
        t.stock = carriedTotal + inTotal - outTotal;
        rows.push_back(std::move(t));
        return std::move(rows);
    }
};

QString transferText(const IOLine& l, const IONames& names, bool in) {
    const QString office = names.offices.value(l.otherOffice);
    const QString mine = in ? QStringLiteral("入") : QStringLiteral("出");
    const QString theirs = in ? QStringLiteral("出") : QStringLiteral("入");
    if (l.otherOffice != 0 && !office.isEmpty())
        return appendParenthesized(QStringLiteral("사업장이동") + mine, office + theirs);
    return appendParenthesized(QStringLiteral("창고이동") + mine,
                               names.storehouses.value(l.compalias.toInt()) + theirs);
}

}  // namespace

int compareIOProducts(const IOLine& a, const IOLine& b) {
    // as SQLite's NOCASE orders their UTF-8 bytes
    if (const int d = compareNoCase(QStringView(a.pname), QStringView(b.pname))) return d;
    if (const int d = compareNoCase(QStringView(a.pnorm), QStringView(b.pnorm))) return d;
    return compareNoCase(QStringView(a.pcode), QStringView(b.pcode));
}

QString ioDetail(const IOLine& l, const IONames& names) {
    switch (l.sect) {
        case 0:
            return l.compalias;
        case 4:
            if (l.tcode > 1)
                return QLatin1Char('[') + names.saleTypes.value(l.tcode) + QLatin1Char(']') + l.compalias;
            return l.compalias;
        case 1:
            return transferText(l, names, true);
        case 5:
            return transferText(l, names, false);
        case 2:
            return appendParenthesized(QStringLiteral("재고조정入"), l.compalias);
        case 6:
            return appendParenthesized(QStringLiteral("재고조정出"), l.compalias);
        case 3:
            return QStringLiteral("세트구성");
        case 7:
            return QStringLiteral("세트: ") + l.compalias + QLatin1Char('(') +
                   (l.setQnt ? formatSetQnt(*l.setQnt) : QString()) + QLatin1Char(')');
        default:
            return QString();
    }
}

std::vector<IORow> ledgerByDate(const std::vector<IOLine>& lines, const QHash<QString, double>& carried,
                                const IONames& names, bool inOnly, int priceDecimals) {
    Builder b{carried, names, {}};
    b.rows.reserve(rowsAtMost(lines.size()));
    QString current;
    bool first = true;
    double remembered = 0;
    for (const IOLine& l : lines) {
        if (first || l.pcode != current) {
            b.product(l);
            current = l.pcode;
            first = false;
        }
        IOMark mark = IOMark::Price;
        if (l.receipt() && inOnly) {
            const double p = roundHalfUp(l.price, priceDecimals);
            mark = p != remembered ? IOMark::Price : IOMark::None;
            remembered = p;
        }
        b.line(l, mark);
    }
    return b.finish();
}

std::vector<IORow> ledgerInOut(const std::vector<IOLine>& receipts, const std::vector<IOLine>& issues,
                               const QHash<QString, double>& carried, const IONames& names) {
    Builder b{carried, names, {}};
    b.rows.reserve(rowsAtMost(receipts.size() + issues.size()));
    size_t r = 0, i = 0;
    const size_t nr = receipts.size(), ni = issues.size();
    while (r < nr || i < ni) {
        const IOLine* head = nullptr;
        if (r >= nr)
            head = &issues[i];
        else if (i >= ni)
            head = &receipts[r];
        else
            head = compareIOProducts(issues[i], receipts[r]) < 0 ? &issues[i] : &receipts[r];
        const IOLine key = *head;
        b.product(key);
        auto same = [&](const IOLine& l) { return compareIOProducts(l, key) == 0 && l.pcode == key.pcode; };
        for (;;) {
            const bool receiptsDone = r >= nr || !same(receipts[r]);
            while ((b.stock > 0 || receiptsDone) && i < ni && same(issues[i]))
                b.line(issues[i++], IOMark::None);
            if (receiptsDone) break;
            b.line(receipts[r++], IOMark::Row);
        }
    }
    return b.finish();
}
