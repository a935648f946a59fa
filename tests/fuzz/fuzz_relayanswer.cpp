// The relay's status answer: any bytes are read without a crash or a DTD getting through; an
// answer that reads is written again (UTF-8, every attribute escaped) and reads to the same
// invoices.
#include "FuzzSupport.h"
#include "etax/relay/RelayAnswer.h"

namespace {
// Parses the input, writes the invoices it yields into a new XML document, parses that and
// compares the two lists in order. attr prepares each value for writing and same decides whether
// an invoice survived; a mismatch traps, which ends the run as a crash.
QString attr(const QString& v) {
    QString out;
    for (QChar c : v) {
        switch (c.unicode()) {
            case '&':
                out += QStringLiteral("&amp;");
                break;
            case '<':
                out += QStringLiteral("&lt;");
                break;
            case '>':
                out += QStringLiteral("&gt;");
                break;
            case '"':
                out += QStringLiteral("&quot;");
                break;
            // An XML reader turns a raw tab or line break inside an attribute into a space, so
            // these go out as character references; otherwise "a\tb" would come back as "a b" and
            // the comparison would fail.
            case '\t':
                out += QStringLiteral("&#9;");
                break;
            case '\n':
                out += QStringLiteral("&#10;");
                break;
            case '\r':
                out += QStringLiteral("&#13;");
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A field left out here or in the writing loop below could change on the way without being
// noticed.
bool same(const RelayInvoice& a, const RelayInvoice& b) {
    return a.pubdate == b.pubdate && a.signdate == b.signdate && a.coname == b.coname &&
           a.coregno == b.coregno && a.itemname1 == b.itemname1 && a.supprice == b.supprice &&
           a.tax == b.tax && a.status == b.status && a.reason == b.reason && a.nts == b.nts &&
           a.pubcode == b.pubcode;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray in = fuzz::bytes(data, size);
    const RelayAnswer a = readRelayAnswer(in);
    if (!a.ok) {
        // A refused answer must carry a reason and no half-read invoices.
        if (!a.invoices.empty() || a.errorText.isEmpty()) __builtin_trap();
        return 0;
    }
    // A filter of blanks alone has to keep every invoice.
    if (filterByNts(a, QStringLiteral("  ")).size() != a.invoices.size()) __builtin_trap();
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ebconnector_rule><result>");
    // One arg call fills its markers in a single pass, so a value that itself contains "%2" stays
    // as it is; chained calls would replace it.
    for (const RelayInvoice& i : a.invoices)
        t += QStringLiteral(
                 "<data pubdate=\"%1\" signdate=\"%2\" coname=\"%3\" coregno=\"%4\" itemname1=\"%5\" "
                 "supprice=\"%6\" tax=\"%7\" status=\"%8\" reason=\"%9\"")
                 .arg(attr(i.pubdate), attr(i.signdate), attr(i.coname), attr(i.coregno), attr(i.itemname1),
                      attr(i.supprice), attr(i.tax), attr(i.status), attr(i.reason)) +
             QStringLiteral(" nts=\"%1\" pubcode=\"%2\"/>").arg(attr(i.nts), attr(i.pubcode));
    t += QStringLiteral("</result></ebconnector_rule>");
    const RelayAnswer b = readRelayAnswer(t.toUtf8());
    if (!b.ok || b.invoices.size() != a.invoices.size()) __builtin_trap();
    // The sizes were found equal above, so k is a valid index in both lists.
    for (size_t k = 0; k < a.invoices.size(); ++k)
        if (!same(a.invoices[k], b.invoices[k])) __builtin_trap();
    return 0;
}
