#pragma once
// The statement layouts on the recording surface: a run of the program's band set for a kind over
// rows made here, and the texts it drew with their grid places (line, column) and pages.
#include <QFontInfo>

#include "StatementFixture.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"

// A recording that notes where each page begins.
struct PagedRecording : RecordingOutput {
    using RecordingOutput::RecordingOutput;
    std::vector<size_t> breaks;
    bool newPage() override {
        breaks.push_back(records.size());
        return RecordingOutput::newPage();
    }
    int pageOf(size_t i) const {
        int p = 1;
        for (size_t b : breaks) p += i >= b;
        return p;
    }
    void clear() {
        records.clear();
        breaks.clear();
        pages = 1;
    }
};

struct Placed {
    QString text;
    double line = 0, col = 0;  // grid places of the top-left corner (no margins)
    double size = 0;
    bool bold = false;
    int page = 1;
    QString face;  // the face the job asked for
};

// Grid columns (1/15 inch) that a text takes in the face, size and weight of a placed text.
inline double placedColumns(const Placed& p, const QString& text) {
    RecordingOutput o(true);
    o.setFontName(p.face);
    o.setFontSize(p.size);
    o.setFontBold(p.bold);
    return o.textWidth(text) * 15;
}
// A figure wider than its field (width bytes at column col in type of size): whole, in smaller
// type, inside the field with its right edge on the field's.
inline void expectFittedInField(const Placed& p, double col, int width, double size) {
    Placed field = p;
    field.size = size;
    EXPECT_LT(p.size, size) << p.text.toStdString();
    EXPECT_GE(p.col, col - 1e-6) << p.text.toStdString();
    EXPECT_NEAR(p.col + placedColumns(p, p.text),
                col + placedColumns(field, QString(width, QLatin1Char(' '))), 0.02)
        << p.text.toStdString();
}

struct LayoutTest : StatementTest {
    StatementPrintState s;
    PagedRecording printer{true};
    PagedRecording paper{false};
    std::vector<Placed> texts;
    const PagedRecording* last = nullptr;  // the surface of the last run

    void SetUp() override {
        StatementTest::SetUp();
        s.today = QStringLiteral("2026-12-31");
        s.set.moneySign = QStringLiteral("￦");
        const char* supplier[][2] = {
            {"compsn", "111-22-33333"}, {"compname", "공급회사"},  {"ceoname", "김대표"},
            {"addr1", "서울"},          {"addr2", "종로"},         {"status", "도소매"},
            {"item", "음료"},           {"telno1", "02-111-2222"}, {"fax", "02-111-2223"}};
        s.supplier.insert(QStringLiteral("code"), 1);
        for (const auto& kv : supplier) s.supplier.insert(QString::fromUtf8(kv[0]), QString::fromUtf8(kv[1]));
        mainDb().exec(
            QStringLiteral("UPDATE customer SET compsn = '222-33-44444', ceoname = '이사장', addr1 = '부산', "
                           "addr2 = '해운대',"
                           " status = '소매', item = '식품', telno1 = '051-222-3333', fax = '051-222-3334', "
                           "hpno = '010-1'"));
    }
    // A ticked line of customer C00002 (no balances unless the test changes prnmisu).
    static StatementRow item(int i, double amount = 1000, const QString& name = QStringLiteral("콜라"),
                             int kind = 0, const QString& number = QStringLiteral("260301000107")) {
        StatementRow r;
        r.ticked = true;
        r.dealNo = number;
        r.slipCode = QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0'));
        r.ccode = QStringLiteral("C00002");
        r.customerText = QStringLiteral("C00002 다라마트");
        r.dealDate = QStringLiteral("2026-03-01");
        r.productName = name;
        r.pcode = QStringLiteral("P00001");
        r.unit = QStringLiteral("병");
        r.qnt = 1;
        r.price = amount;
        r.amount = amount;
        r.tax = amount / 10;
        r.dc = 0;
        r.total = amount * 1.1;
        r.lineKind = kind;
        return r;
    }
    static std::vector<StatementRow> lines(int n, double amount = 1000) {
        std::vector<StatementRow> v;
        for (int i = 0; i < n; ++i) v.push_back(item(i, amount));
        return v;
    }
    // Runs the kind's band set over rows, on the printer recording unless preview.
    const std::vector<Placed>& run(int kind, const std::vector<StatementRow>& rows, bool preview = false) {
        PagedRecording& out = preview ? paper : printer;
        out.clear();
        last = &out;
        s.layout = kind;
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(kind);
        EXPECT_NE(bands, nullptr) << kind;
        if (bands) printStatements(mainDb(), s, *bands, rows, &out);
        return collect(out);
    }
    // One band routine drawn alone on the printer recording (or the preview's) in a job of its own.
    template <class Draw>
    const std::vector<Placed>& band(Draw draw, bool preview = false) {
        PagedRecording& out = preview ? paper : printer;
        out.clear();
        last = &out;
        prnInit(&out, QString(), 0, 0, 1, kScaleInches);
        s.toPrinter = !preview;
        draw();
        prnEnd();
        return collect(out);
    }
    const std::vector<Placed>& collect(const PagedRecording& out) {
        texts.clear();
        for (size_t i = 0; i < out.records.size(); ++i) {
            const PrnRecord& r = out.records[i];
            if (r.kind != PrnRecord::Text) continue;
            texts.push_back({r.text.text, r.text.topLeft.y() * 6, r.text.topLeft.x() * 15,
                             r.text.font.pointSizeF(), r.text.font.bold(), out.pageOf(i), r.text.face});
        }
        return texts;
    }
    // The texts equal to text but for their blanks (page 0: any page).
    std::vector<Placed> all(const QString& text, int page = 0) const {
        std::vector<Placed> v;
        for (const Placed& p : texts)
            if (p.text.trimmed() == text && (page == 0 || p.page == page)) v.push_back(p);
        return v;
    }
    // The text equal to text but for its blanks on about line (a smaller figure's line is lowered
    // to keep its middle); nullptr when none.
    const Placed* near(const QString& text, double line, int page = 1) const {
        for (const Placed& p : texts)
            if (p.text.trimmed() == text && std::abs(p.line - line) < 0.2 && p.page == page) return &p;
        return nullptr;
    }
    const Placed* at(double line, double col, int page = 1) const {
        for (const Placed& p : texts)
            if (std::abs(p.line - line) < 0.01 && std::abs(p.col - col) < 0.01 && p.page == page) return &p;
        return nullptr;
    }
    // The text at the place, "" when none.
    QString textAt(double line, double col, int page = 1) const {
        const Placed* p = at(line, col, page);
        return p ? p->text : QString();
    }
    int strokes(qint32 rgb, int page = 0) const {
        const PagedRecording& out = last ? *last : printer;
        int n = 0;
        const QColor c(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
        for (size_t i = 0; i < out.records.size(); ++i)
            n += out.records[i].kind == PrnRecord::Stroke && out.records[i].stroke.colour == c &&
                 (page == 0 || out.pageOf(i) == page);
        return n;
    }
};
