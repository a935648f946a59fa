// What an open product list hears of an import: one notice after the whole import, its rows
// read again, and nothing at all from an import whose write was rolled back.
#include <QCheckBox>
#include <QSignalSpy>

#include "ImportFixture.h"
#include "common/RecordNotices.h"
#include "master/products/FrmProd_admin.h"

namespace {

struct ImportNotices : ImportTest {
    std::unique_ptr<FrmProd_admin> list;

    void TearDown() override {
        list.reset();
        ImportTest::TearDown();
    }
    // The product list with every class shown, as a user keeps it open beside the import.
    void openList() {
        list = std::make_unique<FrmProd_admin>();
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        list->chkAllPList->setChecked(true);
    }
    QStringList listedNames() const {
        QStringList names;
        for (int r = 1; r <= list->spPList->maxRows(); ++r)
            names << list->spPList->getText(FrmProd_admin::PName, r);
        return names;
    }
    static Rows sheet() {
        return {{"상품명", "매입가"}, {"콜라", 1000}, {"사이다", 900}, {"환타", 800}, {"식혜", 700}};
    }
    // More rows than one commit takes (1,000): the import commits twice.
    static Rows pastOneBatch() {
        Rows rows{{"상품명", "매입가"}};
        for (int i = 1; i <= 1001; ++i)
            rows.push_back({QStringLiteral("상품%1").arg(i, 4, 10, QLatin1Char('0')), i});
        return rows;
    }
};

TEST_F(ImportNotices, AnOpenListIsRefreshedOnceAfterTheWholeImport) {
    openList();
    ASSERT_TRUE(listedNames().isEmpty());
    QSignalSpy saved(&recordNotices(), &RecordNotices::saved);
    const Rows rows = pastOneBatch();
    load(0, rows);
    run();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE name <> ''")), 1001);
    ASSERT_EQ(saved.count(), 1);
    const RecordChange c = saved.at(0).at(0).value<RecordChange>();
    EXPECT_EQ(c.kind, RecordKind::Product);
    EXPECT_TRUE(c.code.isEmpty());
    QStringList names = listedNames(), want;
    for (size_t i = 1; i < rows.size(); ++i) want << rows[i][0].text;
    names.sort();
    EXPECT_EQ(names, want);
}

TEST_F(ImportNotices, AnImportWhoseCommitFailsTellsTheListNothing) {
    openList();
    // a line that breaks a deferred rule, found only when the import commits
    mainDb().execScript(QStringLiteral(
        "CREATE TABLE zz_owner (code TEXT PRIMARY KEY);"
        "CREATE TABLE zz_late (owner TEXT REFERENCES zz_owner(code) DEFERRABLE INITIALLY DEFERRED);"
        "CREATE TRIGGER zz_breaks AFTER INSERT ON product_m BEGIN INSERT INTO zz_late VALUES ('none'); "
        "END;"));
    QSignalSpy saved(&recordNotices(), &RecordNotices::saved);
    load(0, sheet());
    run();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE name = '콜라'")), 0);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_TRUE(listedNames().isEmpty());
}

}  // namespace
