#pragma once
// The analysis books with persons, a line of a deleted person and one without a person, a
// stopped customer, a third class with empty product texts, and lines across the year end.
#include "SalesFixture.h"
#include "reports/sales/GroupedRows.h"

// On top of the analysis books.
inline void seedGroupedBooks() {
    auto exec = [](const QString& sql) { SalesBooksTest::exec(sql); };
    {
        exec(
            QStringLiteral("INSERT INTO local_user (code, loginid, name, loginpwd, ocode, hidden) VALUES"
                           " ('01', 'KIM', '김철수', '', 1, 0), ('02', 'LEE', '이영희', '', 1, 0)"));
        exec(QStringLiteral(
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0201', '가문구', 0, 2, "
            "'02010100')"));
        SalesBooksTest::product("P4", "볼펜", "", "0201", 1, 0, "01", "");
        SalesBooksTest::product("P5", "연필", "", "0201", 1, 0, "01", "");
        exec(QStringLiteral("UPDATE product_m SET code2 = '', unit = '' WHERE code = 'P4'"));
        exec(QStringLiteral("UPDATE product_m SET unit = NULL WHERE code = 'P5'"));
        SalesBooksTest::customer("K4", "가가상점", "가가", 1, 0, "", "01", "", "", 2);
        exec(QStringLiteral("UPDATE customer SET salestop = 1 WHERE code = 'K4'"));
        exec(QStringLiteral("UPDATE customer SET salestop = 0 WHERE code <> 'K4'"));
        const SaleLine more[] = {
            {"X01", "2026-03-10", "K4", "P4", 2, 500, 1, 1, 0, 0, "03"},
            {"X02", "2026-03-11", "K4", "P5", 1, 700, 1, 1, 0, 0, ""},
            {"X03", "2025-12-20", "K1", "P1", 1, 1000},
            {"X04", "2026-01-05", "K2", "P3", 2, 1500, 2, 1, 0, 0, "02"},
        };
        for (const SaleLine& l : more) SalesBooksTest::line("sale", l);
    }
}

struct GroupedBooksTest : SalesBooksTest {
    void SetUp() override {
        SalesBooksTest::SetUp();
        seedGroupedBooks();
    }
    static std::vector<SheetRow> rows(const SalesFilter& f, const GroupedOptions& g, SheetRowOptions o = {}) {
        o.tab = g.tab;
        o.mode = g.mode;
        o.summary = g.summary;
        return groupedRows(readGroupedLines(mainDb(), QStringLiteral("sale"), f, g), o);
    }
    // Per row: "S" for a subtotal, "T" for the total, else the text of the column.
    static QStringList shape(const std::vector<SheetRow>& rs, int col) {
        QStringList out;
        for (const SheetRow& r : rs)
            out << (r.kind == SheetRowKind::Subtotal ? QStringLiteral("S")
                    : r.kind == SheetRowKind::Total  ? QStringLiteral("T")
                                                     : cellText(r.cell[size_t(col)]));
        return out;
    }
    static double num(const SheetRow& r, int col) { return cellNumber(r.cell[size_t(col)]); }
};
