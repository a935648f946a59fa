// The standard invoice document of one record: its elements and their nesting, what is left
// out when, the line slots, escaping and the number form.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "etax/relay/EBillDocument.h"

namespace {
// Builds invoice documents in memory from one well-filled record and compares them with
// expectations written out by hand. The tests start from that record, change the few fields they
// are about and build with a fixed time, so the expected timestamps stay constant. Structural
// checks do not search the raw text: one helper flattens the document into a list of depth, tag
// and content, and a second cuts the contents off for counting. Both rely on one element per line,
// CRLF line ends and two spaces of indentation per level. Escaping and dropped characters are
// checked on the raw text and through a real XML parser.
const QDateTime kBuilt(QDate(2026, 3, 17), QTime(9, 30, 15));

// Returned by value, so a test can change its copy freely. The optional texts are filled here; a
// test that wants an element left out must blank the field itself. Supplier and buyer values
// differ throughout, so a mix-up of the two parties shows in the comparison.
EBillRecord filled() {
    EBillRecord b;
    // The document's ID is expected to be the last 22 characters of this code, the part after
    // "member": 2026031799093015000001.
    b.pubCode = QStringLiteral("ZIRI022208162517member2026031799093015000001");
    b.issueDate = QStringLiteral("20260316");
    b.typeCode = QStringLiteral("0101");
    // Deliberately different from "01", the value an empty purpose turns into, so the full
    // comparison can tell a passed-on code from the default.
    b.purposeCode = QStringLiteral("02");
    b.remark = QStringLiteral("3월분");
    b.supplierRegNo = QStringLiteral("2208162517");
    b.supplierName = QStringLiteral("본점");
    b.supplierCeo = QStringLiteral("홍길동");
    b.supplierType = QStringLiteral("도소매");
    b.supplierItem = QStringLiteral("음료");
    b.supplierAddr = QStringLiteral("서울시 1층");
    b.supplierCharge = QStringLiteral("김담당");
    b.supplierPhone = QStringLiteral("010-1111-2222");
    b.supplierEmail = QStringLiteral("sup@zorim.kr");
    b.supplierSubRegNo = QStringLiteral("0001");
    b.recipientRegNo = QStringLiteral("1208147521");
    b.recipientName = QStringLiteral("다라마트");
    b.recipientCeo = QStringLiteral("이대표");
    b.recipientType = QStringLiteral("소매");
    b.recipientItem = QStringLiteral("식품");
    b.recipientAddr = QStringLiteral("부산시 2층");
    b.recipientSubRegNo = QStringLiteral("0002");
    b.recipientCharge = QStringLiteral("박담당");
    b.recipientPhone = QStringLiteral("010-3333-4444");
    b.recipientEmail = QStringLiteral("tax@shop.kr");
    // The totals agree with the single line below: 1.5 x 2000 gives 3000 supply, and 3000 + 300
    // tax gives 3300.
    b.supplyTotal = 3000;
    b.taxTotal = 300;
    b.grandTotal = 3300;
    // Slot 0 alone is named, so an unchanged record yields exactly one line item.
    b.lineDate[0] = QStringLiteral("20260301");
    b.lineName[0] = QStringLiteral("콜라");
    b.lineQnt[0] = 1.5;
    b.linePrice[0] = 2000;
    b.lineSupply[0] = 3000;
    b.lineTax[0] = 300;
    return b;
}

// Each line as "depth tag" (the indentation gives the depth); leaf contents follow after '='.
QStringList shape(const QString& doc) {
    QStringList out;
    // Group 1 is the indentation, 2 the slash of a closing tag, 3 the tag name and 4 the content.
    // The back reference \3 makes a leaf match only if it closes with its own name on the same
    // line. Attributes are skipped, so shape() says nothing about them.
    static const QRegularExpression re(QStringLiteral("^( *)<(/?)([A-Za-z]+)[^>]*>(?:(.*)</\\3>)?$"));
    // Splitting on CRLF is itself a check: with bare LF ends, several elements would land in one
    // piece and fail the match below. The empty piece after the last line end is dropped.
    for (const QString& line : doc.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const auto m = re.match(line);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
        // cannot stand in a function that returns a list.
        EXPECT_TRUE(m.hasMatch()) << line.toStdString();
        // Depth counts from 1: no indentation gives 1, four spaces give 4 / 2 + 1 = 3, so "
        // <ID>7</ID>" becomes "3 ID=7".
        QString s =
            QString::number(m.captured(1).size() / 2 + 1) + QLatin1Char(' ') + m.captured(2) + m.captured(3);
        // The start is -1 when group 4 took no part in the match. An empty leaf therefore keeps
        // its equals sign ("3 IssueID=") and stays distinct from an opening tag, which a test for
        // empty content could not achieve.
        if (m.capturedStart(4) >= 0) s += QLatin1Char('=') + m.captured(4);
        out << s;
    }
    return out;
}

// Cuts at the first equals sign, so "2 TypeCode=0101" becomes "2 TypeCode". Used where elements
// are counted whatever they contain.
QStringList tags(const QString& doc) {
    QStringList out;
    for (const QString& s : shape(doc)) out << s.section(QLatin1Char('='), 0, 0);
    return out;
}
}  // namespace

// Pins the order, nesting and content of the whole document, so a moved, added or missing element
// fails here even if every value is right.
TEST(EBillDocument, EveryElementInItsPlaceAndDepth) {
    // Not const, since building may write a default back into the record, as the purpose test
    // below shows.
    EBillRecord b = filled();
    const QString doc = buildEBillDocument(b, kBuilt);
    EXPECT_TRUE(doc.endsWith(QStringLiteral("</TaxInvoice>\r\n")));
    EXPECT_FALSE(doc.contains(QStringLiteral("\n\n")));
    // The root's start tag is compared literally, because shape() drops attributes and would not
    // notice a changed namespace or schema location.
    EXPECT_TRUE(doc.startsWith(QStringLiteral(
        "<TaxInvoice "
        "xmlns=\"urn:kr:or:kec:standard:Tax:ReusableAggregateBusinessInformationEntitySchemaModule:1:0\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"urn:kr:or:kec:standard:Tax:"
        "ReusableAggregateBusinessInformationEntitySchemaModule:1:0 http://www.kec.or.kr/standard/Tax/"
        "TaxInvoiceSchemaModule_1.0.xsd\">\r\n")));
    // The two IssueDateTime entries have different sources: the 14 digits are the build time, the
    // 8 digits the record's issue date. The parties are not symmetrical either: the buyer has
    // PrimaryDefinedContact where the supplier has DefinedContact, and the buyer's organisation
    // also carries BusinessTypeCode.
    const QStringList expected = {"1 TaxInvoice",
                                  "2 ExchangedDocument",
                                  "3 ID=2026031799093015000001",
                                  "3 IssueDateTime=20260317093015",
                                  "3 ReferencedDocument",
                                  "4 ID=2026031799093015000001",
                                  "3 /ReferencedDocument",
                                  "2 /ExchangedDocument",
                                  "2 TaxInvoiceDocument",
                                  "3 IssueID=",
                                  "3 TypeCode=0101",
                                  "3 DescriptionText=3월분",
                                  "3 IssueDateTime=20260316",
                                  "3 PurposeCode=02",
                                  "2 /TaxInvoiceDocument",
                                  "2 TaxInvoiceTradeSettlement",
                                  "3 InvoicerParty",
                                  "4 ID=2208162517",
                                  "4 TypeCode=도소매",
                                  "4 NameText=본점",
                                  "4 ClassificationCode=음료",
                                  "4 SpecifiedOrganization",
                                  "5 TaxRegistrationID=0001",
                                  "4 /SpecifiedOrganization",
                                  "4 SpecifiedPerson",
                                  "5 NameText=홍길동",
                                  "4 /SpecifiedPerson",
                                  "4 DefinedContact",
                                  "5 PersonNameText=김담당",
                                  "5 TelephoneCommunication=010-1111-2222",
                                  "5 URICommunication=sup@zorim.kr",
                                  "4 /DefinedContact",
                                  "4 SpecifiedAddress",
                                  "5 LineOneText=서울시 1층",
                                  "4 /SpecifiedAddress",
                                  "3 /InvoicerParty",
                                  "3 InvoiceeParty",
                                  "4 ID=1208147521",
                                  "4 TypeCode=소매",
                                  "4 NameText=다라마트",
                                  "4 ClassificationCode=식품",
                                  "4 SpecifiedOrganization",
                                  "5 TaxRegistrationID=0002",
                                  "5 BusinessTypeCode=01",
                                  "4 /SpecifiedOrganization",
                                  "4 SpecifiedPerson",
                                  "5 NameText=이대표",
                                  "4 /SpecifiedPerson",
                                  "4 PrimaryDefinedContact",
                                  "5 PersonNameText=박담당",
                                  "5 TelephoneCommunication=010-3333-4444",
                                  "5 URICommunication=tax@shop.kr",
                                  "4 /PrimaryDefinedContact",
                                  "4 SpecifiedAddress",
                                  "5 LineOneText=부산시 2층",
                                  "4 /SpecifiedAddress",
                                  "3 /InvoiceeParty",
                                  "3 SpecifiedMonetarySummation",
                                  "4 ChargeTotalAmount=3000",
                                  "4 TaxTotalAmount=300",
                                  "4 GrandTotalAmount=3300",
                                  "3 /SpecifiedMonetarySummation",
                                  "2 /TaxInvoiceTradeSettlement",
                                  "2 TaxInvoiceTradeLineItem",
                                  "3 SequenceNumeric=1",
                                  "3 InvoiceAmount=3000",
                                  "3 ChargeableUnitQuantity=1.5",
                                  "3 NameText=콜라",
                                  "3 PurchaseExpiryDateTime=20260301",
                                  "3 TotalTax",
                                  "4 CalculatedAmount=300",
                                  "3 /TotalTax",
                                  "3 UnitPrice",
                                  "4 UnitAmount=2000",
                                  "3 /UnitPrice",
                                  "2 /TaxInvoiceTradeLineItem",
                                  "1 /TaxInvoice"};
    QStringList got = shape(doc);
    // Stops on a wrong length before the full comparison would print two long lists.
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_EQ(got, expected);
}

// Whether the element appears depends on the type code and not on the amount: 0102 with a tax of 0
// still writes "0", while 0301 and 0401 with the same 0 write nothing.
TEST(EBillDocument, TheTaxTotalStandsOnlyForTaxedAndZeroRatedTypes) {
    const struct {
        const char* type;
        double tax;
        const char* line;  // "" when absent
    } cases[] = {{"0101", 300, "4 TaxTotalAmount=300"},
                 {"0102", 0, "4 TaxTotalAmount=0"},
                 {"0201", 10, "4 TaxTotalAmount=10"},
                 {"0301", 0, ""},
                 {"0401", 0, ""}};
    for (const auto& c : cases) {
        EBillRecord b = filled();
        b.typeCode = QString::fromLatin1(c.type);
        b.taxTotal = c.tax;
        const QStringList s = shape(buildEBillDocument(b, kBuilt));
        // Exactly one match is wanted, so a tax total written twice fails as well.
        const bool has = s.filter(QStringLiteral("TaxTotalAmount")).size() == 1;
        EXPECT_EQ(has, *c.line != 0) << c.type;
        if (*c.line) {
            EXPECT_TRUE(s.contains(QString::fromLatin1(c.line))) << c.type;
        }
        EXPECT_TRUE(s.contains("3 TypeCode=" + QString::fromLatin1(c.type)));
    }
}

TEST(EBillDocument, DescriptionAndSubPlaceNumbersPresentOrLeftOut) {
    // Blank texts are treated differently by field. A remark of one space still produces
    // DescriptionText, whereas sub-place numbers made of spaces are left out. A number that is
    // more than spaces goes in untrimmed, as " 7 " shows.
    const struct {
        const char* remark;
        const char* supplierSub;
        const char* recipientSub;
        QStringList document;     // the elements of TaxInvoiceDocument
        QStringList invoicerOrg;  // the supplier's organisation lines
        QStringList invoiceeOrg;  // the buyer's organisation content
    } cases[] = {
        {"", "", "", {"IssueID", "TypeCode", "IssueDateTime", "PurposeCode"}, {}, {"5 BusinessTypeCode=01"}},
        {" ",
         "  ",
         " ",
         {"IssueID", "TypeCode", "DescriptionText", "IssueDateTime", "PurposeCode"},
         {},
         {"5 BusinessTypeCode=01"}},
        {"비고",
         "0001",
         "0002",
         {"IssueID", "TypeCode", "DescriptionText", "IssueDateTime", "PurposeCode"},
         {"5 TaxRegistrationID=0001"},
         {"5 TaxRegistrationID=0002", "5 BusinessTypeCode=01"}},
        {"",
         " 7 ",
         "",
         {"IssueID", "TypeCode", "IssueDateTime", "PurposeCode"},
         {"5 TaxRegistrationID= 7 "},
         {"5 BusinessTypeCode=01"}},
    };
    for (const auto& c : cases) {
        EBillRecord b = filled();
        b.remark = QString::fromUtf8(c.remark);
        b.supplierSubRegNo = QString::fromUtf8(c.supplierSub);
        b.recipientSubRegNo = QString::fromUtf8(c.recipientSub);
        const QStringList s = shape(buildEBillDocument(b, kBuilt));
        // Returns the entries strictly between two tags, or an empty list if either is missing. If
        // the opening tag is missing, a is -1 and the second search has no meaningful start, so
        // both results are tested before use. The from argument matters because both parties
        // contain the same organisation tags.
        const auto between = [&](const QString& open, const QString& close, int from = 0) {
            const int a = int(s.indexOf(open, from)), z = int(s.indexOf(close, a));
            return a < 0 || z < 0 ? QStringList() : s.mid(a + 1, z - a - 1);
        };
        // Reduces each entry to its bare name in two cuts: "3 TypeCode=0101" loses the depth at
        // the first space, then the content at the equals sign.
        QStringList doc;
        for (const QString& l : between("2 TaxInvoiceDocument", "2 /TaxInvoiceDocument"))
            doc << l.section(QLatin1Char(' '), 1).section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(doc, c.document) << c.remark;
        const QStringList invoicer = between("3 InvoicerParty", "3 /InvoicerParty");
        // Presence is checked separately, because between() returns an empty list both for a
        // missing element and for one without content.
        EXPECT_EQ(invoicer.contains("4 SpecifiedOrganization"), !c.invoicerOrg.isEmpty()) << c.supplierSub;
        if (!c.invoicerOrg.isEmpty()) {
            EXPECT_EQ(between("4 SpecifiedOrganization", "4 /SpecifiedOrganization",
                              int(s.indexOf("3 InvoicerParty"))),
                      c.invoicerOrg);
        }
        // The search starts at the buyer's party; from the top it would find the supplier's block.
        // The buyer's block is expected in every case, as BusinessTypeCode stands in it even
        // without a number.
        EXPECT_EQ(
            between("4 SpecifiedOrganization", "4 /SpecifiedOrganization", int(s.indexOf("3 InvoiceeParty"))),
            c.invoiceeOrg)
            << c.recipientSub;
    }
}

// The default is written back: after building with an empty purpose, the caller's record holds
// "01" too, so record and document agree. Given codes pass through unchanged.
TEST(EBillDocument, AnEmptyPurposeIsReceiptInTheDocumentAndTheRecord) {
    for (const char* purpose : {"", "01", "02"}) {
        EBillRecord b = filled();
        b.purposeCode = QString::fromLatin1(purpose);
        const QString want = *purpose ? QString::fromLatin1(purpose) : QStringLiteral("01");
        EXPECT_TRUE(shape(buildEBillDocument(b, kBuilt)).contains("3 PurposeCode=" + want));
        EXPECT_EQ(b.purposeCode, want);
    }
}

TEST(EBillDocument, LinesEndAtTheFirstEmptyNameAndNeverPass99) {
    // A gap ends the list: with slots 0 and 2 named one line is written, and with slots 1 and 2
    // named none is, because slot 0 is already empty.
    const struct {
        std::vector<int> named;
        int lines;
    } cases[] = {{{}, 0}, {{0}, 1}, {{0, 2}, 1}, {{0, 1, 2}, 3}, {{1, 2}, 0}};
    for (const auto& c : cases) {
        EBillRecord b = filled();
        // The filled record names slot 0, which would spoil the cases that expect it empty.
        b.lineName[0].clear();
        for (int k : c.named) {
            b.lineName[size_t(k)] = QStringLiteral("품목%1").arg(k);
            b.lineQnt[size_t(k)] = k + 1;
        }
        const QStringList t = tags(buildEBillDocument(b, kBuilt));
        EXPECT_EQ(t.count("2 TaxInvoiceTradeLineItem"), c.lines);
    }
    EBillRecord all = filled();
    for (size_t k = 0; k < size_t(EBillRecord::kMaxLines); ++k) {
        all.lineName[k] = QStringLiteral("품목%1").arg(k);
        all.lineSupply[k] = double(k);
    }
    const QStringList s = shape(buildEBillDocument(all, kBuilt));
    EXPECT_EQ(tags(buildEBillDocument(all, kBuilt)).count("2 TaxInvoiceTradeLineItem"), 99);
    EXPECT_TRUE(s.contains("3 SequenceNumeric=99"));
    EXPECT_TRUE(s.contains("3 NameText=품목98"));
    EXPECT_FALSE(s.contains("3 NameText=품목99"));
}

// In element text the ampersand and both angle brackets are replaced while quotation marks stay.
// With its second argument true, xmlEscaped also turns quotes into &quot;, as a quoted attribute
// value needs.
TEST(EBillDocument, TextsAreEscapedAndWrittenAsTheyStand) {
    EBillRecord b = filled();
    b.recipientName = QStringLiteral("A&B <주>");
    b.supplierType = QStringLiteral("\"도소매\"");
    b.lineName[0] = QStringLiteral("콜라 > 사이다 & 물");
    const QString doc = buildEBillDocument(b, kBuilt);
    EXPECT_TRUE(doc.contains(QStringLiteral("<NameText>A&amp;B &lt;주&gt;</NameText>")));
    EXPECT_TRUE(doc.contains(QStringLiteral("<TypeCode>\"도소매\"</TypeCode>")));
    EXPECT_TRUE(doc.contains(QStringLiteral("<NameText>콜라 &gt; 사이다 &amp; 물</NameText>")));
    EXPECT_EQ(xmlEscaped(QStringLiteral("a\"b&"), true), QStringLiteral("a&quot;b&amp;"));
}

TEST(EBillDocument, CharactersXmlCannotCarryAreDroppedAndTheDocumentReads) {
    // The pair combines as 0x10000 + 0x3D x 0x400 + 0x200 = 0x1F600. Either half alone is no
    // character, so it has to go, while the two together must survive.
    const QChar high(0xD83D), low(0xDE00);  // U+1F600 as a pair
    // The second column is what a parser gives back, not the raw text: "<&>" stands escaped in the
    // document and is unescaped on reading. Tab is the one control character here that XML 1.0
    // permits, so it is kept.
    const struct {
        QString name;
        QString written;
    } cases[] = {
        {QStringLiteral("A") + QChar(0x01) + QStringLiteral("B"), QStringLiteral("AB")},
        {QChar(0x00) + QStringLiteral("상사"), QStringLiteral("상사")},
        {QStringLiteral("x") + QChar(0x0B) + QChar(0x0C) + QChar(0x1F) + QStringLiteral("y"),
         QStringLiteral("xy")},
        {QStringLiteral("끝") + QChar(0xFFFE) + QChar(0xFFFF), QStringLiteral("끝")},
        {QStringLiteral("외") + high + QStringLiteral("짝"), QStringLiteral("외짝")},
        {QStringLiteral("외") + low + QStringLiteral("짝"), QStringLiteral("외짝")},
        {QStringLiteral("웃음") + high + low, QStringLiteral("웃음") + high + low},
        {QStringLiteral("탭\t그대로"), QStringLiteral("탭\t그대로")},
        {QStringLiteral("<&") + QChar(0x07) + QStringLiteral(">"), QStringLiteral("<&>")},
    };
    for (const auto& c : cases) {
        EBillRecord b = filled();
        b.recipientName = c.name;
        b.remark = c.name;
        // The prefix tells the line's name from the buyer's, since both are read from NameText
        // elements.
        b.lineName[0] = QStringLiteral("품목") + c.name;
        const QString doc = buildEBillDocument(b, kBuilt);
        QXmlStreamReader reader(doc);
        QStringList names, descriptions;
        // The loop also ends on a parse error, because atEnd() is then true; hasError() must be
        // asked afterwards. readElementText() moves on to the closing tag, so the loop continues
        // behind the leaf.
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement) continue;
            if (reader.name() == QLatin1String("NameText"))
                names << reader.readElementText();
            else if (reader.name() == QLatin1String("DescriptionText"))
                descriptions << reader.readElementText();
        }
        EXPECT_FALSE(reader.hasError())
            << reader.errorString().toStdString() << " for " << c.name.toUtf8().toHex().toStdString();
        // The message prints the name as hex, since control characters and lone surrogates would
        // be unreadable in test output.
        EXPECT_TRUE(names.contains(c.written)) << c.name.toUtf8().toHex().toStdString();
        EXPECT_TRUE(names.contains(QStringLiteral("품목") + c.written))
            << c.name.toUtf8().toHex().toStdString();
        EXPECT_TRUE(descriptions.contains(c.written)) << c.name.toUtf8().toHex().toStdString();
    }
}

TEST(EBillDocument, NumbersInPlainDecimalForm) {
    // At most 15 significant digits, no exponent and no trailing zeros: a third ends after fifteen
    // 3s, and 0.1 stays "0.1" where 17 digits would give 0.10000000000000001. Negative zero loses
    // its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},
                 {2.5, "2.5"},
                 {1.5, "1.5"},
                 {1500000, "1500000"},
                 {-3, "-3"},
                 {-1250.75, "-1250.75"},
                 {0.1, "0.1"},
                 {1.0 / 3, "0.333333333333333"},
                 {123456789012.34, "123456789012.34"},
                 {999999999999999, "999999999999999"},
                 {-0.0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(documentNumber(c.value), QString::fromLatin1(c.text)) << c.value;
    // The same form has to arrive in the document, for a quantity as well as for an amount.
    EBillRecord b = filled();
    b.lineQnt[0] = 1.5;
    b.lineSupply[0] = 1500000;
    const QStringList s = shape(buildEBillDocument(b, kBuilt));
    EXPECT_TRUE(s.contains("3 ChargeableUnitQuantity=1.5"));
    EXPECT_TRUE(s.contains("3 InvoiceAmount=1500000"));
}
