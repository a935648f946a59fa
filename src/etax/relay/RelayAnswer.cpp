#include "etax/relay/RelayAnswer.h"

#include <QFile>
#include <QXmlStreamReader>

#include "etax/relay/RelayXmlText.h"

namespace {
RelayInvoice invoiceOf(const QXmlStreamAttributes& a) {
    auto v = [&](const char* name) { return a.value(QLatin1String(name)).toString(); };
    return {v("pubdate"), v("signdate"), v("coname"), v("coregno"), v("itemname1"), v("supprice"),
            v("tax"),     v("status"),   v("reason"), v("nts"),     v("pubcode")};
}
}  // namespace

RelayAnswer readRelayAnswer(const QByteArray& bytes) {
    RelayAnswer out;
    QXmlStreamReader r(decodeTrusBillXml(bytes));
    // the path of the elements open above the current one
    QStringList path;
    while (!r.atEnd()) {
        switch (r.readNext()) {
            case QXmlStreamReader::DTD:
                r.raiseError(QStringLiteral("DTD is not accepted in an answer"));
                break;
            case QXmlStreamReader::StartElement:
                path << r.name().toString();
                if (path.size() == 3 && path[0] == QLatin1String("ebconnector_rule") &&
                    path[1] == QLatin1String("result") && path[2] == QLatin1String("data"))
                    out.invoices.push_back(invoiceOf(r.attributes()));
                break;
            case QXmlStreamReader::EndElement:
                path.removeLast();
                break;
            default:
                break;
        }
    }
    if (r.hasError()) {
        out.errorCode = int(r.error());
        out.errorText = r.errorString();
        out.invoices.clear();
        return out;
    }
    out.ok = true;
    return out;
}

RelayAnswer readRelayAnswerFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        RelayAnswer a;
        a.errorCode = int(QXmlStreamReader::PrematureEndOfDocumentError);
        a.errorText = f.errorString();
        return a;
    }
    return readRelayAnswer(f.readAll());
}

std::vector<const RelayInvoice*> filterByNts(const RelayAnswer& a, const QString& ntsFilter) {
    std::vector<const RelayInvoice*> out;
    out.reserve(a.invoices.size());
    for (const RelayInvoice& i : a.invoices)
        if (ntsFilter == QLatin1String("  ") || i.nts == ntsFilter) out.push_back(&i);
    return out;
}
