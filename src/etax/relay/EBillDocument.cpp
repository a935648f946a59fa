/*
 * Turns one invoice record into the XML text of a tax invoice, line by line and without an XML
 * library. The builder walks the record once, from the document head through the parties and sums
 * to the line items, and the order of its calls is the order of the elements. Values are escaped
 * on their way into an element, and numbers get their plain decimal text first. No state is kept
 * between calls.
 */
#include "etax/relay/EBillDocument.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const kNamespace =
    "urn:kr:or:kec:standard:Tax:ReusableAggregateBusinessInformationEntitySchemaModule:1:0";
const char* const kSchemaAddress = "http://www.kec.or.kr/standard/Tax/TaxInvoiceSchemaModule_1.0.xsd";

// The caller pairs each open with a close of the same tag and depth; the writer keeps no stack.
class Writer {
public:
    QString text;

    void open(int depth, const QString& tag) { line(depth, QLatin1Char('<') + tag + QLatin1Char('>')); }
    void close(int depth, const QString& tag) { line(depth, QStringLiteral("</") + tag + QLatin1Char('>')); }
    // Only the value is escaped; the tag goes in as given and must be a valid element name.
    void leaf(int depth, const QString& tag, const QString& value) {
        line(depth, QLatin1Char('<') + tag + QLatin1Char('>') + xmlEscaped(value) + QStringLiteral("</") +
                        tag + QLatin1Char('>'));
    }
    void number(int depth, const QString& tag, double value) { leaf(depth, tag, documentNumber(value)); }

private:
    // Depth counts from 1 for the root, with two blanks a level: depth 3 is indented by 4.
    void line(int depth, const QString& s) {
        text += QString(2 * (depth - 1), QLatin1Char(' ')) + s + QStringLiteral("\r\n");
    }
};

bool blank(const QString& s) { return s.trimmed().isEmpty(); }
}  // namespace

namespace {
// What XML 1.0 cannot carry: C0 controls but tab, LF and CR, U+FFFE and U+FFFF.
bool forbiddenInXml(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF;
}
}  // namespace

// Works in one pass over the source, so the ampersand that begins an entity just written is not
// escaped a second time.
QString xmlEscaped(const QString& text, bool attribute) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // a surrogate pair stands; a lone surrogate and a forbidden character are dropped
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Both halves are copied and the index moves past the second, which the surrogate test
            // below would otherwise drop.
            out += c;
            out += text[++i];
            continue;
        }
        if (c.isSurrogate() || forbiddenInXml(c)) continue;
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if (attribute && c == QLatin1Char('"'))
            out += QStringLiteral("&quot;");
        else
            out += c;
    }
    return out;
}

QString documentNumber(double value) {
    // Infinity and NaN have no decimal form and would also spoil the logarithm below.
    if (!std::isfinite(value)) return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    // 15 significant digits, counted from the first that is not zero
    const int whole = magnitude == 0 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
    // 1234.5 has 4 whole digits, so 11 decimals are asked for; 0.00123 gives -2 and so 17, since
    // the zeros after the point do not count. With 15 or more whole digits there are no decimals.
    QString s = QString::number(value, 'f', std::clamp(15 - whole, 0, 40));
    // Zeros are cut only after a point, so 100 keeps its own while 1234.50000000000 becomes
    // 1234.5.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // Negative zero, and a negative value too small for the decimals, would otherwise leave a
    // signed zero.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

QString buildEBillDocument(EBillRecord& b, const QDateTime& builtAt) {
    if (b.purposeCode.isEmpty()) b.purposeCode = QStringLiteral("01");
    // The last 22 characters of the code, or all of a shorter one; both ID elements of the head
    // carry them.
    const QString id = b.pubCode.right(22);
    Writer w;
    // The root is written by hand because the writer's open takes no attributes. The namespace
    // stands twice: as the default namespace and as the first half of the schemaLocation pair.
    w.text =
        QStringLiteral("<TaxInvoice xmlns=\"") + QLatin1String(kNamespace) +
        QStringLiteral("\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"") +
        QLatin1String(kNamespace) + QLatin1Char(' ') + QLatin1String(kSchemaAddress) +
        QStringLiteral("\">\r\n");
    w.open(2, QStringLiteral("ExchangedDocument"));
    w.leaf(3, QStringLiteral("ID"), id);
    w.leaf(3, QStringLiteral("IssueDateTime"), builtAt.toString(QStringLiteral("yyyyMMddHHmmss")));
    w.open(3, QStringLiteral("ReferencedDocument"));
    w.leaf(4, QStringLiteral("ID"), id);
    w.close(3, QStringLiteral("ReferencedDocument"));
    w.close(2, QStringLiteral("ExchangedDocument"));

    w.open(2, QStringLiteral("TaxInvoiceDocument"));
    w.leaf(3, QStringLiteral("IssueID"), QString());
    w.leaf(3, QStringLiteral("TypeCode"), b.typeCode);
    // Left out only when empty: a remark of blanks still gives an element, unlike the sub numbers
    // below, which are trimmed for the test.
    if (!b.remark.isEmpty()) w.leaf(3, QStringLiteral("DescriptionText"), b.remark);
    w.leaf(3, QStringLiteral("IssueDateTime"), b.issueDate);
    w.leaf(3, QStringLiteral("PurposeCode"), b.purposeCode);
    w.close(2, QStringLiteral("TaxInvoiceDocument"));

    w.open(2, QStringLiteral("TaxInvoiceTradeSettlement"));
    w.open(3, QStringLiteral("InvoicerParty"));
    w.leaf(4, QStringLiteral("ID"), b.supplierRegNo);
    w.leaf(4, QStringLiteral("TypeCode"), b.supplierType);
    w.leaf(4, QStringLiteral("NameText"), b.supplierName);
    w.leaf(4, QStringLiteral("ClassificationCode"), b.supplierItem);
    // The supplier's organization holds this number alone, so without it the whole element is left
    // out.
    if (!blank(b.supplierSubRegNo)) {
        w.open(4, QStringLiteral("SpecifiedOrganization"));
        w.leaf(5, QStringLiteral("TaxRegistrationID"), b.supplierSubRegNo);
        w.close(4, QStringLiteral("SpecifiedOrganization"));
    }
    w.open(4, QStringLiteral("SpecifiedPerson"));
    w.leaf(5, QStringLiteral("NameText"), b.supplierCeo);
    w.close(4, QStringLiteral("SpecifiedPerson"));
    w.open(4, QStringLiteral("DefinedContact"));
    w.leaf(5, QStringLiteral("PersonNameText"), b.supplierCharge);
    w.leaf(5, QStringLiteral("TelephoneCommunication"), b.supplierPhone);
    w.leaf(5, QStringLiteral("URICommunication"), b.supplierEmail);
    w.close(4, QStringLiteral("DefinedContact"));
    w.open(4, QStringLiteral("SpecifiedAddress"));
    w.leaf(5, QStringLiteral("LineOneText"), b.supplierAddr);
    w.close(4, QStringLiteral("SpecifiedAddress"));
    w.close(3, QStringLiteral("InvoicerParty"));

    w.open(3, QStringLiteral("InvoiceeParty"));
    w.leaf(4, QStringLiteral("ID"), b.recipientRegNo);
    w.leaf(4, QStringLiteral("TypeCode"), b.recipientType);
    w.leaf(4, QStringLiteral("NameText"), b.recipientName);
    w.leaf(4, QStringLiteral("ClassificationCode"), b.recipientItem);
    // The buyer's organization is written in either case, as the business type code always goes
    // into it.
    w.open(4, QStringLiteral("SpecifiedOrganization"));
    if (!blank(b.recipientSubRegNo)) w.leaf(5, QStringLiteral("TaxRegistrationID"), b.recipientSubRegNo);
    w.leaf(5, QStringLiteral("BusinessTypeCode"), QStringLiteral("01"));
    w.close(4, QStringLiteral("SpecifiedOrganization"));
    w.open(4, QStringLiteral("SpecifiedPerson"));
    w.leaf(5, QStringLiteral("NameText"), b.recipientCeo);
    w.close(4, QStringLiteral("SpecifiedPerson"));
    w.open(4, QStringLiteral("PrimaryDefinedContact"));
    w.leaf(5, QStringLiteral("PersonNameText"), b.recipientCharge);
    w.leaf(5, QStringLiteral("TelephoneCommunication"), b.recipientPhone);
    w.leaf(5, QStringLiteral("URICommunication"), b.recipientEmail);
    w.close(4, QStringLiteral("PrimaryDefinedContact"));
    w.open(4, QStringLiteral("SpecifiedAddress"));
    w.leaf(5, QStringLiteral("LineOneText"), b.recipientAddr);
    w.close(4, QStringLiteral("SpecifiedAddress"));
    w.close(3, QStringLiteral("InvoiceeParty"));

    w.open(3, QStringLiteral("SpecifiedMonetarySummation"));
    w.number(4, QStringLiteral("ChargeTotalAmount"), b.supplyTotal);
    // The first two characters of the type code decide on the tax sum: 0101 gets it, 0301 goes
    // straight from the charge to the grand total.
    if (b.typeCode.startsWith(QLatin1String("01")) || b.typeCode.startsWith(QLatin1String("02")))
        w.number(4, QStringLiteral("TaxTotalAmount"), b.taxTotal);
    w.number(4, QStringLiteral("GrandTotalAmount"), b.grandTotal);
    w.close(3, QStringLiteral("SpecifiedMonetarySummation"));
    w.close(2, QStringLiteral("TaxInvoiceTradeSettlement"));

    for (int k = 0; k < EBillRecord::kMaxLines - 1; ++k) {
        const size_t i = size_t(k);
        // The first empty name ends the list, so the record's lines must be filled from index 0
        // without a gap; a line after one is not written.
        if (b.lineName[i].isEmpty()) break;
        w.open(2, QStringLiteral("TaxInvoiceTradeLineItem"));
        w.leaf(3, QStringLiteral("SequenceNumeric"), QString::number(k + 1));
        w.number(3, QStringLiteral("InvoiceAmount"), b.lineSupply[i]);
        w.number(3, QStringLiteral("ChargeableUnitQuantity"), b.lineQnt[i]);
        w.leaf(3, QStringLiteral("NameText"), b.lineName[i]);
        w.leaf(3, QStringLiteral("PurchaseExpiryDateTime"), b.lineDate[i]);
        w.open(3, QStringLiteral("TotalTax"));
        w.number(4, QStringLiteral("CalculatedAmount"), b.lineTax[i]);
        w.close(3, QStringLiteral("TotalTax"));
        w.open(3, QStringLiteral("UnitPrice"));
        w.number(4, QStringLiteral("UnitAmount"), b.linePrice[i]);
        w.close(3, QStringLiteral("UnitPrice"));
        w.close(2, QStringLiteral("TaxInvoiceTradeLineItem"));
    }
    w.text += QStringLiteral("</TaxInvoice>\r\n");
    return w.text;
}
