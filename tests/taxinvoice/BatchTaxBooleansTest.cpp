// A boolean in the batch issue's number fields (수량, 공급가액, 부가세), in .xls as in .xlsx: the row
// is refused as not a number and no invoice is issued with an amount of 1 or 0.
#include <gtest/gtest.h>

#include "BatchTaxSheets.h"
#include "TaxFixture.h"

namespace {

// Writes a sheet with one boolean among its number fields, reads it back and imports it, once for
// each workbook writer. The header row is mapped by autoMap, the product is taken by name and the
// customer from the settings, so the boolean is the one thing the row can be refused for. Each
// case expects the refusal as the first log line and an unchanged count of direct invoices.
struct BooleanWriter {
    const char* name;
    const char* file;
    Writer write;
};

// Lets GoogleTest print the parameter by its name instead of as raw bytes.
void PrintTo(const BooleanWriter& c, std::ostream* os) { *os << c.name; }

struct BatchTaxBooleans : TaxTest, ::testing::WithParamInterface<BooleanWriter> {};

TEST_P(BatchTaxBooleans, ABooleanInANumberFieldRefusesTheRow) {
    const struct {
        int field;
        bool value;
        const char* refusal;
    } cases[] = {
        {batchtax::Quantity, true, "Row:1 수량 값이 숫자가 아닙니다.(TRUE)"},
        {batchtax::Supply, true, "Row:1 공급가액 값이 숫자가 아닙니다.(TRUE)"},
        {batchtax::Vat, false, "Row:1 부가세 값이 숫자가 아닙니다.(FALSE)"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        std::vector<SheetCell> row{QDate(2026, 6, 1), "볼트", 3, 300, 30};
        // Turns the field into its column in the header row below: 수량 is column 2, 공급가액 3 and 부가세
        // 4. Changing the header order means changing these too.
        row[size_t(c.field == batchtax::Quantity ? 2
                   : c.field == batchtax::Supply ? 3
                                                 : 4)] = SheetCell::boolean(c.value);
        // The counter gives each case a file of its own, such as b1-booleans.xls.
        const QString path = folder.path(QStringLiteral("b%1-").arg(++n) + QLatin1String(GetParam().file));
        const Sheet s =
            roundTrip(path, GetParam().write, {{"발행일자", "품목명", "수량", "공급가액", "부가세"}, row});
        batchtax::Settings st;
        st.columns = batchtax::autoMap(s.headers);
        st.productKey = batchtax::ProductKey::Name;
        st.customerCode = QStringLiteral("C00001");
        const int before = directInvoices();
        const ImportRun r = runImport(s.data, st);
        EXPECT_FALSE(r.ok);
        // value(0) gives an empty text for an empty log, so a missing refusal fails the comparison
        // instead of reading past the end.
        EXPECT_EQ(r.log.value(0), QString::fromUtf8(c.refusal))
            << r.log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(directInvoices(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, BatchTaxBooleans,
                         ::testing::Values(BooleanWriter{"xlwt", "booleans.xls", writeXlsWorkbook},
                                           BooleanWriter{"openpyxl", "booleans.xlsx", writeOpenpyxlWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
