// The carried-forward and first-in-first-out builds keep the products their filter lists, the list
// read again whenever the books changed between two builds: on this connection, on another PC's,
// or a backup put in their place.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "StockReportsFixture.h"

namespace {

using Carried = std::vector<std::pair<QString, double>>;

struct CarriedForwardListTest : StockReportsFixture {
    const QString a = QStringLiteral("A00001"), b = QStringLiteral("B00001");
    Carried carried(const StockFilter& f) {
        EXPECT_TRUE(buildCarriedForward(db, rpt, f));
        Carried out;
        for (const auto& r : rows(false)) out.emplace_back(r.pcode, r.pre);
        return out;
    }
    // The products of the first-in-first-out lots, each once.
    QStringList lotProducts(const StockFilter& f) {
        QStringList out;
        for (const auto& r : fifo(f))
            if (!out.contains(r.pcode)) out << r.pcode;
        return out;
    }
    static QStringList codes(const Carried& c) {
        QStringList out;
        for (const auto& [code, qnt] : c) out << code;
        return out;
    }
};

TEST_F(CarriedForwardListTest, TheListFollowsEveryChangeOfTheBooks) {
    item(a, 90);
    item(b, 40);
    baseLot("000000", a, QStringLiteral("0000-00-00"), 0, 5);
    baseLot("000000", b, QStringLiteral("0000-00-00"), 0, 3);
    slip("buy", "2009-01-05", b, 2, 100, 0, 200);
    making(QStringLiteral("2009-01-06"), a, 1, 1, {{b, 1}});  // b used as a component
    Connection other;                                         // another PC on the same books
    other.open(db.path(), Connection::Mode::ReadWrite);
    auto hide = [](Connection& c, const QString& code, int hidden) {
        c.exec(QStringLiteral("UPDATE product_m SET hidden = ? WHERE code = ?"), {hidden, code});
    };
    // another PC's write within the time the file system tells apart: the file's time as it was
    auto hideKeepingTime = [&](const QString& code, int hidden) {
        const QDateTime before = QFileInfo(db.path()).lastModified();
        hide(other, code, hidden);
        QFile file(db.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(before, QFileDevice::FileModificationTime));
        file.close();
        ASSERT_EQ(QFileInfo(db.path()).lastModified(), before);
    };
    const QString saved = db.path() + QStringLiteral(".saved");
    db.exec(QStringLiteral("VACUUM INTO ?"), {saved});  // a backup with both products shown
    StockFilter f = period("2009-02-01", "2009-02-28");
    struct Case {
        const char* name;
        std::function<void()> change;
        Carried want;
    } cases[] = {
        {"as made", [] {}, {{a, 5}, {b, 4}}},
        {"the same books again", [] {}, {{a, 5}, {b, 4}}},
        {"b hidden here", [&] { hide(db, b, 1); }, {{a, 5}}},
        {"b shown again by another PC", [&] { hide(other, b, 0); }, {{a, 5}, {b, 4}}},
        {"a hidden by another PC", [&] { hide(other, a, 1); }, {{b, 4}}},
        {"a shown again here", [&] { hide(db, a, 0); }, {{a, 5}, {b, 4}}},
        {"b hidden by another PC, the file's time unchanged", [&] { hideKeepingTime(b, 1); }, {{a, 5}}},
        {"b shown again by another PC, the file's time unchanged",
         [&] { hideKeepingTime(b, 0); },
         {{a, 5}, {b, 4}}},
        {"a moved to a class that does not exist",
         [&] { other.exec(QStringLiteral("UPDATE product_m SET classcode = 'none' WHERE code = ?"), {a}); },
         {{b, 4}}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(carried(f), c.want) << c.name;
        EXPECT_EQ(lotProducts(f), codes(c.want)) << c.name;
    }
    f.includeHidden = true;  // another list: hidden products too
    hide(db, b, 1);
    EXPECT_EQ(carried(f), Carried({{b, 4}}));
    f.includeHidden = false;
    EXPECT_EQ(carried(f), Carried());
    // the backup put in place of the books and the books opened again
    const QString path = db.path();
    other.close();
    db.close();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(saved, path));
    db.open(path, Connection::Mode::ReadWrite);
    EXPECT_EQ(carried(f), Carried({{a, 5}, {b, 4}}));
}

TEST_F(CarriedForwardListTest, CodesMatchWithoutCase) {
    item(a, 90);
    baseLot("000000", QStringLiteral("a00001"), QStringLiteral("0000-00-00"), 0, 5);
    slip("sale", "2009-01-05", QStringLiteral("a00001"), 2, 100, 0, 200);
    EXPECT_EQ(carried(period("2009-02-01", "2009-02-28")), Carried({{QStringLiteral("a00001"), 3}}));
    StockFilter one = period("2009-02-01", "2009-02-28");
    one.pcode = a;  // one product chosen
    EXPECT_EQ(carried(one), Carried({{QStringLiteral("a00001"), 3}}));
    // lots of both spellings in one place: one product, as the database groups them
    const QString c = QStringLiteral("C00001");
    item(c, 10);
    baseLot("000000", QStringLiteral("c00001"), QStringLiteral("0000-00-00"), 0, 5);
    baseLot("000000", c, QStringLiteral("0000-00-00"), 0, 4);
    StockFilter place = period("2009-02-01", "2009-02-28");
    place.office = 1;
    place.storehouse = 1;
    Carried both;
    for (const auto& [code, qnt] : carried(place))
        if (code.compare(c, Qt::CaseInsensitive) == 0) both.emplace_back(code, qnt);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].second, 9);
}

}  // namespace
