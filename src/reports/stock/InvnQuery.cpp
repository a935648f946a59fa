#include "reports/stock/InvnQuery.h"

#include <QHash>
#include <cstring>
#include <string>
#include <unordered_map>

#include "db/Connection.h"
#include "db/RowStream.h"

namespace {
// The sums of one product, storehouse (and cost) while the working rows are read.
struct InvnSums {
    std::string pcode;
    int scode = 0;
    double price = 0, pre = 0, in = 0, out = 0, cur = 0, amount = 0;
};
}  // namespace

std::vector<InvnLine> readInvnLines(Connection& rpt, bool perCost) {
    // the working rows summed by key in one pass (many lots a product), then joined with the
    // product and storehouse copies, which are small
    std::unordered_map<std::string, size_t> index;
    std::vector<InvnSums> sums;
    std::string key;
    forEachRow(
        rpt,
        QStringLiteral("SELECT pcode, scode, price, preqnt, inqnt, outqnt, curqnt, amount FROM invnlist"), {},
        [&](const RowView& r) {
            const QByteArrayView pcode = r.utf8(0);
            const int scode = int(r.toInt(1));
            const double price = perCost ? r.toDouble(2) : 0.0;
            key.assign(pcode.data(), size_t(pcode.size()));
            key.append(reinterpret_cast<const char*>(&scode), sizeof scode);
            key.append(reinterpret_cast<const char*>(&price), sizeof price);
            auto [it, added] = index.try_emplace(key, sums.size());
            if (added) sums.push_back({std::string(pcode.data(), size_t(pcode.size())), scode, price});
            InvnSums& s = sums[it->second];
            s.pre += r.toDouble(3);
            s.in += r.toDouble(4);
            s.out += r.toDouble(5);
            s.cur += r.toDouble(6);
            s.amount += r.toDouble(7);
        });
    QHash<QString, InvnLine> products;
    forEachRow(
        rpt,
        QStringLiteral("SELECT code, clscode, clsname, code2, bcode, name, norm, pic1, loadplace, salecharge,"
                       " manage, packqnt, buyprice, saleprice FROM tmp_product"),
        {}, [&](const RowView& r) {
            InvnLine l;
            l.code = r.text(0);
            l.clscode = r.text(1);
            l.clsname = r.text(2);
            l.code2 = r.text(3);
            l.bcode = r.text(4);
            l.name = r.text(5);
            l.norm = r.text(6);
            l.pic1 = r.text(7);
            l.loadplace = r.text(8);
            l.salecharge = r.text(9);
            l.manage = int(r.toInt(10));
            l.packqnt = r.toDouble(11);
            l.buyprice = r.toDouble(12);
            l.saleprice = r.toDouble(13);
            products.insert(l.code, l);
        });
    QHash<int, QString> storehouses;
    forEachRow(rpt, QStringLiteral("SELECT code, name FROM tmp_shouse"), {},
               [&](const RowView& r) { storehouses.insert(int(r.toInt(0)), r.text(1)); });
    std::vector<InvnLine> out;
    out.reserve(sums.size());
    for (const InvnSums& s : sums) {
        const auto p = products.constFind(QString::fromStdString(s.pcode));
        const auto h = storehouses.constFind(s.scode);
        if (p == products.cend() || h == storehouses.cend()) continue;  // as an inner join
        InvnLine l = *p;
        l.scode = s.scode;
        l.sname = *h;
        l.price = s.price;
        l.pre = s.pre;
        l.in = s.in;
        l.out = s.out;
        l.cur = s.cur;
        l.amount = s.amount;
        out.push_back(std::move(l));
    }
    return out;
}
