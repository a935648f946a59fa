#pragma once
// The status answer of the relay service: the invoices at /ebconnector_rule/result/data with
// the attributes the list shows. No DTD is accepted, so no entity is ever fetched or expanded.
#include <QByteArray>
#include <QString>
#include <vector>

struct RelayInvoice {
    QString pubdate, signdate, coname, coregno, itemname1, supprice, tax, status, reason, nts, pubcode;
};

struct RelayAnswer {
    bool ok = false;
    int errorCode = 0;  // QXmlStreamReader::Error, or 5 for a refused DTD
    QString errorText;
    std::vector<RelayInvoice> invoices;  // in document order
    // "code:reason", as the list's box shows a parse failure.
    QString errorMessage() const { return QString::number(errorCode) + QLatin1Char(':') + errorText; }
};

// The bytes of an answer file (in the encoding it declares).
RelayAnswer readRelayAnswer(const QByteArray& bytes);
// The file at path; a file that cannot be read fails like a parse error.
RelayAnswer readRelayAnswerFile(const QString& path);
// The invoices whose transmission state is the filter; two blanks take every one.
std::vector<const RelayInvoice*> filterByNts(const RelayAnswer& a, const QString& ntsFilter);
