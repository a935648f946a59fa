// The report way's choice of layout file and its named values, as tables of cases.
#include <gtest/gtest.h>

#include "estimates/EstimateReportValues.h"

namespace {
// Checks buildEstimateReport as a plain mapping from input to request, with no window, database or
// printer. Each test takes the input from base(), changes the fields its rows are about, and reads
// the request's file, selection and named values. Fields that base() does not set keep the
// defaults of EstimateReportInput, so a test that depends on one should set it.
EstimateReportInput base() {
    EstimateReportInput in;
    in.code = QStringLiteral("240305000107");
    in.words = QStringLiteral("일금일백일십만원정");
    in.amountText = QStringLiteral("1100000");
    in.estimateDate = QStringLiteral("2024-03-05");
    in.deliveryDate = QStringLiteral("2024-04-10");
    in.person = QStringLiteral("김영업");
    return in;
}
QString v(const EstimateReportRequest& r, const char* name) {
    return namedValue(r.values, QString::fromUtf8(name));
}
// Looks for the name whatever its value. The difference matters for the site values: a site that
// was not found still sends 공사담당자 with an empty value, while without the site switch the name is
// not sent at all.
bool has(const EstimateReportRequest& r, const char* name) {
    for (const auto& p : r.values)
        if (p.first == QString::fromUtf8(name)) return true;
    return false;
}
}  // namespace

TEST(EstimateReportValues, TheLayoutFileFollowsKindBusinessTypeAndSpecification) {
    // Business type 2 changes the file for kind 0 alone, and there the specification no longer
    // counts: {0, 2, 1} and {0, 2, 0} both give 견적서_BrenikCS.rpt. Kind 1 ignores the business type
    // and goes by the specification.
    const struct {
        int kind, businessType, spec;
        const char* file;
    } cases[] = {
        {0, 0, 1, "견적서.rpt"},          {0, 0, 0, "견적서규격무.rpt"}, {0, 2, 1, "견적서_BrenikCS.rpt"},
        {0, 2, 0, "견적서_BrenikCS.rpt"}, {1, 0, 1, "납품서.rpt"},       {1, 0, 0, "납품서규격무.rpt"},
        {1, 2, 1, "납품서.rpt"},          {1, 2, 0, "납품서규격무.rpt"},
    };
    for (const auto& c : cases) {
        EstimateReportInput in = base();
        in.kind = c.kind;
        in.businessType = c.businessType;
        in.printSpec = c.spec;
        const EstimateReportRequest r = buildEstimateReport(in);
        EXPECT_EQ(r.file, QString::fromUtf8(c.file)) << c.kind << c.businessType << c.spec;
        // The selection is the estimate's code as it stands, whichever layout was chosen.
        EXPECT_EQ(r.selection, in.code);
    }
}

// Included takes the VAT out of the amount: 1,100,000 splits into 1,000,000 and 100,000. Added
// puts it on top: 1,100,000 and 110,000 make 1,210,000. Exempt has VAT 0. With hide false, supply
// and VAT are sent as 0 and the total is the plain amount, even for Added.
TEST(EstimateReportValues, AmountsFollowTheVatChoice) {
    const struct {
        EstimateVatKind vat;
        bool hide;
        // Matters when a tenth of the amount is no whole number: for 100005 it is 10000.5, which
        // rounding 0 cuts to 10,000 and rounding 1 raises to 10,001, and the total moves with it
        // from 110,005 to 110,006.
        int rounding;
        const char* amount;
        const char* words;
        const char* supply;
        const char* vatValue;
        const char* total;
        const char* vatText;
    } cases[] = {
        {EstimateVatKind::Included, true, 0, "1100000", "일금일백일십만원정(\\1,100,000) VAT포함",
         "\\1,000,000", "\\100,000", "\\1,100,000", "VAT포함"},
        {EstimateVatKind::Added, true, 0, "1100000", "일금일백일십만원정(\\1,100,000) VAT별도(\\1,210,000)",
         "\\1,100,000", "\\110,000", "\\1,210,000", "VAT별도"},
        {EstimateVatKind::Exempt, true, 0, "1100000", "일금일백일십만원정(\\1,100,000) 면세", "\\1,100,000",
         "\\0", "\\1,100,000", "면세"},
        {EstimateVatKind::Included, false, 0, "1100000", "일금일백일십만원정(\\1,100,000)", "\\0", "\\0",
         "\\1,100,000", "VAT포함"},
        {EstimateVatKind::Added, false, 0, "1100000", "일금일백일십만원정(\\1,100,000)", "\\0", "\\0",
         "\\1,100,000", "VAT별도"},
        // VAT of 10,005: cut, half up, up from nine tenths
        {EstimateVatKind::Added, true, 0, "100005", "일금일백일십만원정(\\100,005) VAT별도(\\110,005)",
         "\\100,005", "\\10,000", "\\110,005", "VAT별도"},
        {EstimateVatKind::Added, true, 1, "100005", "일금일백일십만원정(\\100,005) VAT별도(\\110,006)",
         "\\100,005", "\\10,001", "\\110,006", "VAT별도"},
        // an empty manual amount counts 0
        {EstimateVatKind::Included, true, 0, "", "일금일백일십만원정(\\0) VAT포함", "\\0", "\\0", "\\0",
         "VAT포함"},
    };
    for (const auto& c : cases) {
        EstimateReportInput in = base();
        in.vatKind = c.vat;
        in.vatHide = c.hide;
        in.vatRounding = c.rounding;
        in.amountText = QString::fromUtf8(c.amount);
        const EstimateReportRequest r = buildEstimateReport(in);
        SCOPED_TRACE(c.words);
        // The words are passed through from the input and not worked out from the amount, which is
        // why 일금일백일십만원정 stands beside \100,005 in some rows.
        EXPECT_EQ(v(r, "견적금액"), QString::fromUtf8(c.words));
        EXPECT_EQ(v(r, "공급가액"), QString::fromUtf8(c.supply));
        EXPECT_EQ(v(r, "부가세"), QString::fromUtf8(c.vatValue));
        EXPECT_EQ(v(r, "합계"), QString::fromUtf8(c.total));
        // The name of the VAT choice does not depend on hide, so it is checked on the function
        // itself; the amount text carries it just when hide is true.
        EXPECT_EQ(estimateVatText(c.vat), QString::fromUtf8(c.vatText));
    }
}

// Forms 0, 1 and 2 give the full date, year and month, and the year: 2024-03-05, 2024-03, 2024.
// Form 3 gives empty text. For kind 0 일자1 is the estimate date and 일자2 the delivery date; for kind
// 1 the delivery date moves to 일자1 and 일자2 is empty.
TEST(EstimateReportValues, DatesFollowTheDateSettingAndTheKind) {
    const struct {
        int kind, form;
        const char* date1;
        const char* date2;
    } cases[] = {
        {0, 0, "2024-03-05", "2024-04-10"},
        {0, 1, "2024-03", "2024-04"},
        {0, 2, "2024", "2024"},
        {0, 3, "", ""},
        {1, 0, "2024-04-10", ""},
        {1, 1, "2024-04", ""},
        {1, 2, "2024", ""},
        {1, 3, "", ""},
    };
    for (const auto& c : cases) {
        EstimateReportInput in = base();
        in.kind = c.kind;
        in.dateForm = c.form;
        const EstimateReportRequest r = buildEstimateReport(in);
        EXPECT_EQ(v(r, "일자1"), QString::fromUtf8(c.date1)) << c.kind << " " << c.form;
        EXPECT_EQ(v(r, "일자2"), QString::fromUtf8(c.date2)) << c.kind << " " << c.form;
    }
}

// With sites in use the twelve digits are split 6-4-2, so 240305000107 becomes 240305-0001-07.
// With the number switched off the value is empty, sites or not.
TEST(EstimateReportValues, TheNumberFollowsItsSettingAndTheSites) {
    const struct {
        int printNumber;
        bool sites;
        const char* number;
    } cases[] = {{1, false, "240305000107"}, {1, true, "240305-0001-07"}, {0, false, ""}, {0, true, ""}};
    for (const auto& c : cases) {
        EstimateReportInput in = base();
        in.printNumber = c.printNumber;
        in.useSites = c.sites;
        EXPECT_EQ(v(buildEstimateReport(in), "견적번호"), QString::fromUtf8(c.number))
            << c.printNumber << c.sites;
    }
}

TEST(EstimateReportValues, DecimalsBarcodeAndPersonPassAsTheyAre) {
    EstimateReportInput in = base();
    in.qtyDecimals = 2;
    in.priceDecimals = 1;
    in.printBarcode = 1;
    in.person = QStringLiteral("O'Brien \"김\"");
    const EstimateReportRequest r = buildEstimateReport(in);
    EXPECT_EQ(v(r, "QntDecNum"), "2");
    EXPECT_EQ(v(r, "PriDecNum"), "1");
    EXPECT_EQ(v(r, "바코드인쇄"), "1");
    // a quote in the name is a character of the value, nothing to escape
    EXPECT_EQ(v(r, "담당자"), QStringLiteral("O'Brien \"김\""));
    // The site switch was not touched here, so the site's name must be absent and not just empty.
    EXPECT_FALSE(has(r, "공사명"));
}

// Two conditions are nested: 공사명 needs the site switch alone, while the person, telephone, fax and
// VAT text also need business type 2. Whether the site was found decides only what the person,
// telephone and fax hold, not whether they are sent.
TEST(EstimateReportValues, SiteValuesFollowTheSiteSwitchBusinessTypeAndTheSiteRow) {
    const struct {
        bool sites;
        int businessType;
        bool found;
        bool siteName, siteRow;
        const char* person;
    } cases[] = {
        {false, 2, true, false, false, ""},
        {true, 0, true, true, false, ""},
        {true, 2, false, true, true, ""},
        {true, 2, true, true, true, "박'현장"},
    };
    for (const auto& c : cases) {
        EstimateReportInput in = base();
        in.useSites = c.sites;
        in.businessType = c.businessType;
        in.siteName = QStringLiteral("서초's 현장");
        in.siteFound = c.found;
        in.sitePerson = QStringLiteral("박'현장");
        in.siteTel = QStringLiteral("02-9");
        in.siteFax = QStringLiteral("02-8");
        in.vatKind = EstimateVatKind::Added;
        const EstimateReportRequest r = buildEstimateReport(in);
        SCOPED_TRACE(testing::Message() << c.sites << c.businessType << c.found);
        EXPECT_EQ(has(r, "공사명"), c.siteName);
        if (c.siteName) EXPECT_EQ(v(r, "공사명"), QStringLiteral("서초's 현장"));
        EXPECT_EQ(has(r, "공사담당자"), c.siteRow);
        EXPECT_EQ(has(r, "부가세구분"), c.siteRow);
        // For rows without the site values their absence has just been checked, and there is
        // nothing left to read.
        if (!c.siteRow) continue;
        EXPECT_EQ(v(r, "공사담당자"), QString::fromUtf8(c.person));
        EXPECT_EQ(v(r, "공사전화"), c.found ? QStringLiteral("02-9") : QString());
        EXPECT_EQ(v(r, "공사팩스"), c.found ? QStringLiteral("02-8") : QString());
        // The text of the VAT choice, set to Added above, in parentheses with inner blanks. It
        // comes from the estimate and not from the site, so it is filled even when the site was
        // not found.
        EXPECT_EQ(v(r, "부가세구분"), QStringLiteral("( VAT별도 )"));
    }
}
