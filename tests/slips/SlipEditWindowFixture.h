#pragma once
// The slip window with the product windows registered, lines stored as a person types them,
// and the stored values, balance and stock read back.
#include <QLineEdit>

#include "SlipWindowFixture.h"
#include "common/AppState.h"
#include "master/products/ProductWindows.h"
#include "services/Options.h"
#include "slips/edit/SlipColumns.h"

struct SlipEditTest : SlipWindowTest {
    void SetUp() override {
        SlipWindowTest::SetUp();
        registerProductWindows();
        // the product picker lists products of a class with a stock row in the storehouse
        mainDb().execScript(QStringLiteral(
            "INSERT OR IGNORE INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0001', '문구', "
            "0, 0,"
            " '01000000');"
            "UPDATE product_m SET classcode = '0001' WHERE IFNULL(classcode, '') = '' AND code <> '000000';"
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00002', 0), (1, 1, 'P00003', "
            "0),"
            " (1, 2, 'P00002', 0), (1, 2, 'P00003', 0);"));
        // stored lines change without the confirmation (its own tests turn it back on)
        saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("1"));
        appState().options.reset();
        appState().options.useSpecialPrice.set(0);
        appState().closingMonth = QStringLiteral("000000");
    }
    void TearDown() override {
        SlipWindowTest::TearDown();
        appState().options.reset();
    }
    void openMarch(const QString& date = QStringLiteral("2024-03")) {
        open(1, date, QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    }
    int rowOf(const QString& code) {
        for (int r = 1; r <= grid().maxRows(); ++r)
            if (text(slipcol::SaleNo, r) == code) return r;
        return 0;
    }
    int entryRow() { return grid().maxRows(); }
    // Goes to the cell, types the text over it and presses Enter.
    void edit(int col, int row, const QString& typed) { typing().edit(col, row, typed); }
    QLineEdit* editorNow() { return typing().lineEditor(); }
    // Types the text over the active cell and presses Enter.
    void retype(const QString& typed) { typing().retype(typed); }
    static QVariant stored(const char* column, const QString& code) {
        return value(QStringLiteral("SELECT %1 FROM sale WHERE code = ?").arg(QLatin1String(column)), {code});
    }
    static double balance(const char* cust = "S00001") {
        return value(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = ?"),
                     {QString::fromLatin1(cust)})
            .toDouble();
    }
    static double stock(const char* product, int house = 1, int office = 1) {
        return value(QStringLiteral("SELECT IFNULL(SUM(qnt), 0) FROM invn_real WHERE pcode = ? AND scode = ? "
                                    "AND ocode = ?"),
                     {QString::fromLatin1(product), house, office})
            .toDouble();
    }
    static int lineCount() { return value(QStringLiteral("SELECT COUNT(*) FROM sale")).toInt(); }
    void tick(int row) {
        grid().setActiveCell(slipcol::Choose, row);
        settle();
        key(Qt::Key_Space);
    }
};
