/*
 * Prints made-up invoice rows through printTaxBills onto a recording output and turns the recorded
 * texts into grid places for the tests to look up. SetUp fills the supplier and customer data, a
 * test adjusts the state s, and run() prints and rebuilds texts. The lookups and counters read
 * what the latest run() left, so strokes() and pictures() need one before them: last is null until
 * then.
 */
#pragma once
// The tax invoice layouts on the recording surface: invoices made of rows here, printed by the
// driver, and the texts it drew with their grid places (line, column).
#include <QImage>
#include <cmath>

#include "TaxFixture.h"
#include "print/engine/PrnSurfaces.h"
#include "taxinvoice/issue/TaxPrint.h"

// A recording that counts the documents sent.
struct DocRecording : RecordingOutput {
    using RecordingOutput::RecordingOutput;
    int docs = 0;
    // Counts only when the recording stands for a printer, so docs stays 0 after a preview run.
    bool endDoc() override {
        docs += isPrinter();
        return RecordingOutput::endDoc();
    }
};

struct TaxPlaced {
    QString text;
    double line = 0, col = 0;
    double size = 0;
    bool bold = false;
};

struct TaxPrintTest : TaxTest {
    // Lives for the whole test, so a setting changed for one run() still holds in the next.
    TaxPrintState s;
    DocRecording printer{true};
    DocRecording paper{false};
    std::vector<TaxPlaced> texts;
    const DocRecording* last = nullptr;

    void SetUp() override {
        TaxTest::SetUp();
        s.db = &mainDb();
        const char* supplier[][2] = {
            {"compsn", "123-45-67890"}, {"compname", "본점상사"}, {"ceoname", "김대표"},
            {"addr1", "서울"},          {"addr2", "종로"},        {"status", "도소매"},
            {"item", "음료"},           {"telno1", "02-1"},       {"fax", "02-2"}};
        for (const auto& kv : supplier) s.supplier.insert(QString::fromUtf8(kv[0]), QString::fromUtf8(kv[1]));
        mainDb().exec(QStringLiteral(
            "UPDATE customer SET compsn = '222-33-44444', ceoname = '이사장', addr1 = '부산',"
            " addr2 = '해운대', status = '소매', item = '식품', telno1 = '051-1', fax = '051-2'"));
    }
    // A ticked line of invoice code, customer C00002.
    static TaxIssueRow item(const QString& code, int i, double supply = 1000, const QString& name = "콜라") {
        TaxIssueRow r;
        r.ticked = true;
        r.custCode = QStringLiteral("C00002");
        r.custName = QStringLiteral("다라마트");
        r.issueDate = QStringLiteral("2026-03-31");
        r.serial = QStringLiteral("42");
        // The index gives the day: i = 0 is 2026-03-01, so i must stay below 31 for a real date.
        r.dealDate = QStringLiteral("2026-03-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        r.item = name;
        r.unit = QStringLiteral("EA");
        r.qnt = 1;
        r.price = supply;
        r.supply = supply;
        r.vat = supply / 10;
        // Worked out here once; changing supply or vat on the returned row leaves total as it was.
        r.total = supply * 1.1;
        r.key = QStringLiteral("1");
        r.invoiceCode = code;
        r.book = QStringLiteral("003");
        r.issue = QStringLiteral("007");
        return r;
    }
    static std::vector<TaxIssueRow> invoice(const QString& code, int n, double supply = 1000) {
        std::vector<TaxIssueRow> v;
        for (int i = 0; i < n; ++i) v.push_back(item(code, i, supply));
        return v;
    }
    const std::vector<TaxPlaced>& run(int kind, const std::vector<TaxIssueRow>& rows, bool preview = false) {
        DocRecording& out = preview ? paper : printer;
        // Cleared first so that records and docs tell of this run alone.
        out.records.clear();
        out.docs = 0;
        last = &out;
        s.set.layout = kind;
        printTaxBills(s, rows, &out);
        texts.clear();
        for (const PrnRecord& r : out.records)
            if (r.kind == PrnRecord::Text)
                texts.push_back({r.text.text, r.text.topLeft.y() * 6, r.text.topLeft.x() * 15,
                                 r.text.font.pointSizeF(), r.text.font.bold()});
        return texts;
    }
    std::vector<TaxPlaced> all(const QString& text) const {
        std::vector<TaxPlaced> v;
        for (const TaxPlaced& p : texts)
            if (p.text.trimmed() == text) v.push_back(p);
        return v;
    }
    const TaxPlaced* at(double line, double col) const {
        // The tolerance absorbs rounding in places such as 62.9 + 5 * 2.47. The pointer is into
        // texts and dangles after the next run().
        for (const TaxPlaced& p : texts)
            if (std::abs(p.line - line) < 0.01 && std::abs(p.col - col) < 0.01) return &p;
        return nullptr;
    }
    QString textAt(double line, double col) const {
        // Empty both for no text and for a blank one; at() tells the two apart.
        const TaxPlaced* p = at(line, col);
        return p ? p->text.trimmed() : QString();
    }
    int strokes() const {
        int n = 0;
        for (const PrnRecord& r : last->records) n += r.kind == PrnRecord::Stroke;
        return n;
    }
    int pictures() const {
        int n = 0;
        for (const PrnRecord& r : last->records) n += r.kind == PrnRecord::Picture;
        return n;
    }
};
