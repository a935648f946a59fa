#include "reports/stock/InvnQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"

std::vector<InvnLine> readInvnLines(Connection& rpt, bool perCost) {
    std::vector<InvnLine> out;
    // the product's and the storehouse's columns follow from the grouped codes
    forEachRow(
        rpt,
        QStringLiteral(
            "SELECT p.clscode, p.clsname, p.code, p.code2, p.bcode, p.name, p.norm, p.pic1, p.loadplace,"
            " p.salecharge, p.manage, p.packqnt, p.buyprice, p.saleprice, i.scode, s.name, %1,"
            " SUM(i.preqnt), SUM(i.inqnt), SUM(i.outqnt), SUM(i.curqnt), SUM(i.amount) FROM tmp_product p"
            " INNER JOIN invnlist i ON p.code = i.pcode INNER JOIN tmp_shouse s ON i.scode = s.code"
            " GROUP BY i.pcode, i.scode%2")
            .arg(perCost ? QStringLiteral("i.price") : QStringLiteral("0"),
                 perCost ? QStringLiteral(", i.price") : QString()),
        {}, [&](const RowView& r) {
            InvnLine l;
            l.clscode = r.text(0);
            l.clsname = r.text(1);
            l.code = r.text(2);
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
            l.scode = int(r.toInt(14));
            l.sname = r.text(15);
            l.price = r.toDouble(16);
            l.pre = r.toDouble(17);
            l.in = r.toDouble(18);
            l.out = r.toDouble(19);
            l.cur = r.toDouble(20);
            l.amount = r.toDouble(21);
            out.push_back(std::move(l));
        });
    return out;
}
