// Every printed form and kind holding the widest values its fields store (12-digit prices and
// amounts, 7-digit quantities, returns, long names, sums of 13 digits), printed to the
// PDF file printer and read back at 300 dpi against the page's own rules: no word over a rule or
// touching one, no word over another, every figure whole and the line's figures read back.
#include <QFileInfo>
#include <cmath>
#include <deque>

#include "../engine/RuledPage.h"
#include "../statements/LayoutFixture.h"
#include "common/AmountWords.h"
#include "common/NumberFormat.h"
#include "estimates/EstimatePrint.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/forms/FormDealListA4All.h"
#include "print/engine/forms/FormDealListA4Half.h"
#include "print/engine/forms/FormTaxBill.h"
#include "taxinvoice/issue/TaxPrint.h"

namespace {
// The widest line shapes: the widest price and amount, the widest quantity, both as returns, and
// both again (sums of 13 digits).
struct Shape {
    double qty, price, amount, tax, total;
};
Shape shape(int i) {
    const double qty = i % 2 == 0 ? 1 : 9999999, price = i % 2 == 0 ? 909090909090 : 90909;
    const double sign = i == 2 || i == 3 ? -1 : 1;
    const double amount = qty * price, tax = std::floor(amount / 10);
    return {sign * qty, price, sign * amount, sign * tax, sign * (amount + tax)};
}
// a name of 40 bytes, the longest the product window takes by default
const QString kLongName = QStringLiteral("가나다라마바사아자차카타파하거너더러머버서");
const QString kLensSpec = QStringLiteral("-12.00*-12.00*180");

enum class Form { Statement, TaxInvoice, Estimate, BlankHalf, BlankFull, BlankTax };

struct FormCase {
    const char* name;
    Form form;
    int kind;     // the statement kind, the tax invoice layout, the estimate kind, the form's variant
    int option;   // the exempt invoice, the remark column, the full form's rows a line
    int figures;  // read back whole: 1 the widest quantity, 2 the widest price
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

QString figure(double v) { return formatAmount(v, 0, true, true); }

template <class Row>
void widest(Row& r, int i) {
    const Shape w = shape(i);
    r.qnt = w.qty;
    r.price = w.price;
}
}  // namespace

struct PrintedFormsFitTest : LayoutTest, ::testing::WithParamInterface<FormCase> {
    QStringList wanted;
    int pages = 1;  // the pages read: the first and the last

    QString pdfFile() const {
        return folder.path(QStringLiteral("%1.pdf").arg(QString::fromUtf8(GetParam().name)));
    }

    void statement(int kind, const QString& pdf) {
        mainDb().exec(QStringLiteral(
            "UPDATE customer SET prnmisu = 1, curn_baln_sale = 999999999999 WHERE code = 'C00002'"));
        std::vector<StatementRow> rows;
        for (int i = 0; i < 6; ++i) {
            StatementRow r = item(i, 0, kLongName);
            widest(r, i);
            r.amount = shape(i).amount;
            r.tax = shape(i).tax;
            r.total = shape(i).total;
            r.spec = kLensSpec;
            // the line memo's 100 bytes; kinds 15 and 16 print it whole in a column of 16: the 38
            // bytes it holds at the smallest type
            if (i == 1)
                r.remark = kind == 15 || kind == 16 ? kLongName.left(19)
                                                    : kLongName + kLongName + kLongName.left(10);
            r.boxes = std::trunc(r.qnt.value_or(0) / 12);
            r.pieces = r.qnt.value_or(0) - 12 * *r.boxes;
            rows.push_back(r);
        }
        s.set.printBalance = 1;
        s.set.printerName = kPdfPrinterName;
        s.layout = kind;
        prnSetPdfFile(pdf);
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(kind);
        ASSERT_NE(bands, nullptr) << kind;
        printStatements(mainDb(), s, *bands, rows, nullptr);
        prnEnd();
    }

    void taxInvoice(int layout, bool exempt, const QString& pdf) {
        TaxPrintState t;
        t.db = &mainDb();
        t.supplier = s.supplier;
        t.set.layout = layout;
        t.set.exempt = exempt;
        t.set.printer = kPdfPrinterName;
        std::vector<TaxIssueRow> rows;
        for (int i = 0; i < 6; ++i) {
            TaxIssueRow r;
            r.ticked = true;
            r.custCode = QStringLiteral("C00002");
            r.custName = QStringLiteral("다라마트");
            r.issueDate = QStringLiteral("2026-03-31");
            r.serial = QStringLiteral("42");
            r.dealDate = QStringLiteral("2026-03-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            r.item = kLongName;
            r.unit = QStringLiteral("EA");
            widest(r, i);
            r.supply = shape(i).amount;
            r.vat = shape(i).tax;
            r.total = shape(i).total;
            r.key = QStringLiteral("1");
            r.invoiceCode = QStringLiteral("T0001");
            r.book = QStringLiteral("003");
            r.issue = QStringLiteral("007");
            rows.push_back(r);
        }
        prnSetPdfFile(pdf);
        printTaxBills(t, rows, nullptr);
        prnEnd();
    }

    void estimate(int kind, const QString& pdf) {
        EstimatePrintData d;
        d.kind = kind;
        d.code = QStringLiteral("26033100001");
        d.customerName = QStringLiteral("다라마트");
        d.estimateDate = QStringLiteral("2026-03-31");
        d.office = s.supplier;
        d.gridWidths = {24, 18.87, 4, 8.25, 9, 10, 9, 10, 12};
        double total = 0;
        // 1,010 lines: the widest on the first page and on the last, whose numbers pass 1,000
        for (int i = 0; i < 1010; ++i) {
            EstimatePrintLine l;
            const bool wide = i < 6 || i >= 1004;
            const Shape w = wide ? shape((i - (i < 6 ? 0 : 1004)) % 6) : Shape{1, 1000, 1000, 100, 1100};
            l.name = kLongName;
            l.spec = kLensSpec;
            l.unit = QStringLiteral("EA");
            l.qty = w.qty;
            l.price = w.price;
            l.amount = w.amount;
            l.vat = w.tax;
            l.total = w.total;
            total += l.total;
            d.lines.push_back(l);
        }
        d.amountText = formatAmount(total, 0, true, true);
        d.words = amountInKoreanWords(QString::number(total, 'f', 0));
        EstimatePrintSettings set;
        set.printer = kPdfPrinterName;
        prnSetPdfFile(pdf);
        prnInit(nullptr, kPdfPrinterName, set.marginLeft, set.marginTop, 1, kScaleCentimetres);
        drawEstimateDocument(d, set, QImage());
        prnEndDoc();
        prnEnd();
        pages = 51;
    }

    void blank(Form form, int variant, int option, const QString& pdf) {
        prnSetPdfFile(pdf);
        prnInit(nullptr, kPdfPrinterName, 0, 0, 1, kScaleInches);
        if (form == Form::BlankHalf) printFormDealListA4Half(0, 0, option == 1, 0);
        if (form == Form::BlankFull) printFormDealListA4All(0, 0, false, variant, option == 1);
        if (form == Form::BlankTax) printFormTaxBill(0, 0, option == 1, 0);
        prnEndDoc();
        prnEnd();
    }
};

TEST_P(PrintedFormsFitTest, EveryFieldHoldsItsWidestValueInsideItsRules) {
    const FormCase& c = GetParam();
    const QString pdf = pdfFile();
    switch (c.form) {
        case Form::Statement:
            statement(c.kind, pdf);
            break;
        case Form::TaxInvoice:
            taxInvoice(c.kind, c.option == 1, pdf);
            break;
        case Form::Estimate:
            estimate(c.kind, pdf);
            break;
        default:
            blank(c.form, c.kind, c.option, pdf);
    }
    prnResetCurrentPrinter();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << c.name;
    if (c.figures & 1) wanted << figure(shape(1).qty);
    if (c.figures & 2) wanted << figure(shape(0).price);
    for (int page : {1, pages}) {
        RuledPage p;
        ASSERT_TRUE(p.read(pdf, page)) << c.name << " page " << page;
        if (const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR"); !shots.isEmpty())
            p.image.save(QDir(shots).filePath(
                QStringLiteral("form-%1-%2.png").arg(QString::fromUtf8(c.name)).arg(page)));
        const std::string where = std::string(c.name) + " page " + std::to_string(page);
        EXPECT_GT(expectFieldsHold(p, page == 1 ? wanted : QStringList(), where), 10) << where;
        if (pages == 1) break;
    }
}

namespace {
std::vector<FormCase> allForms() {
    std::vector<FormCase> v;
    static std::deque<std::string> names;  // the cases' names stay where they are
    for (int kind = 0; kind < 32; ++kind) {
        if (!hasStatementBands(kind)) continue;
        names.push_back("statement" + std::to_string(kind));
        // kind 4 shows boxes and pieces instead of the quantity
        v.push_back({names.back().c_str(), Form::Statement, kind, 0, kind == 4 ? 2 : 3});
    }
    v.push_back({"tax_preprinted", Form::TaxInvoice, 0, 0, 3});
    v.push_back({"tax_blank", Form::TaxInvoice, 1, 0, 3});
    v.push_back({"tax_blank_exempt", Form::TaxInvoice, 1, 1, 3});
    v.push_back({"tax_dot", Form::TaxInvoice, 2, 0, 3});
    v.push_back({"estimate", Form::Estimate, 0, 0, 3});
    v.push_back({"delivery_note", Form::Estimate, 1, 0, 3});
    v.push_back({"blank_half", Form::BlankHalf, 0, 0, 0});
    v.push_back({"blank_half_remarks", Form::BlankHalf, 0, 1, 0});
    for (int variant = 0; variant <= 5; ++variant) {
        names.push_back("blank_full" + std::to_string(variant));
        v.push_back({names.back().c_str(), Form::BlankFull, variant, 1, 0});
    }
    v.push_back({"blank_full_two_line_rows", Form::BlankFull, 0, 0, 0});
    v.push_back({"blank_tax", Form::BlankTax, 0, 0, 0});
    v.push_back({"blank_tax_exempt", Form::BlankTax, 0, 1, 0});
    return v;
}

// The table in three shards, which the gate runs side by side: the first 16 statement kinds, the
// next 16, the other forms.
std::vector<FormCase> shard(size_t from, size_t to) {
    const std::vector<FormCase> all = allForms();
    return {all.begin() + std::ptrdiff_t(std::min(from, all.size())),
            all.begin() + std::ptrdiff_t(std::min(to, all.size()))};
}
const auto kName = [](const auto& info) { return std::string(info.param.name); };
}  // namespace

INSTANTIATE_TEST_SUITE_P(Statements, PrintedFormsFitTest, ::testing::ValuesIn(shard(0, 16)), kName);
INSTANTIATE_TEST_SUITE_P(MoreStatements, PrintedFormsFitTest, ::testing::ValuesIn(shard(16, 32)), kName);
INSTANTIATE_TEST_SUITE_P(OtherForms, PrintedFormsFitTest, ::testing::ValuesIn(shard(32, 100)), kName);
