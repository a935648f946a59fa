#pragma once
// What both electronic sendings of the issuing window share: the questions they put to the
// user, the run's settings, the supplier and recipient rows, the lines of one invoice with the
// amounts the invoice stores, and the split of a name and its parenthesised specification.
#include <QSet>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

#include "taxinvoice/TaxIssueRow.h"

class Connection;

// The window's side: message boxes and the windows of the e-tax services.
class ETaxQuestions {
public:
    virtual ~ETaxQuestions() = default;
    virtual void info(const QString& text, const QString& title = QString()) = 0;
    virtual void warn(const QString& text) = 0;
    virtual bool ask(const QString& text, const QString& title, bool defaultYes) = 0;
    // The service's password window (joined) or join window for the supplier, shown modally.
    virtual void signIn(bool joined, const QString& regNo, const QString& name) = 0;
    // The relay's management window, shown without waiting for it.
    virtual void showRelayManage() = 0;
};

struct ETaxRunSettings {
    int office = 1;           // the supplier office
    bool issuedView = false;  // sending the already issued invoices of the issued list
    bool receipt = true;      // 영수 (else 청구); the issued list reads each invoice's own
    bool zeroRate = false;    // 세금계산서_영세발행
    QString subOffice;        // 세금계산서_종사업장코드 (the recipient's)
    bool sms = true;          // 세금계산서_SMS
    bool printBookNo = true;  // 세금계산서_책번호인쇄
    bool printSerial = true;  // 세금계산서_일련번호인쇄
    QString helpDeskTel;      // the service desk's telephone
};
// The run's settings from the tax invoice keys; the office and view are the caller's.
ETaxRunSettings loadETaxRunSettings(int office, bool issuedView);

// An office or customer row as the sendings read it.
struct ETaxParty {
    bool found = false;
    QString compsn, subcompsn, compname, ceoname, status, item, addr1, addr2;
    QString email, etaxcharge, etaxhp, etaxemail;
    QString address() const { return addr1 + QLatin1Char(' ') + addr2; }
};
ETaxParty readOffice(Connection& db, int office);
ETaxParty readCustomer(Connection& db, const QString& code);

// One invoice line as sent: the listed texts and the amounts the invoice stores.
struct ETaxLine {
    int row = 0;  // the list row (1-based)
    QString dealDate, item;
    std::optional<double> qnt, price;
    double supply = 0, tax = 0;
};
// The lines of the invoice of the given rows (indexes into rows). Invoices made in this run take
// their amounts from taxlist_d in line order, so a VAT recomputation is what is sent; the issued
// list already shows the stored amounts.
std::vector<ETaxLine> invoiceLines(Connection& db, const std::vector<TaxIssueRow>& rows,
                                   const std::vector<size_t>& indexes, bool issuedView);

// The text before the first opening delimiter, with the text up to the first closing one in
// inner; the text whole and inner empty unless both are found in that order.
QString splitParenthesized(const QString& text, const QString& open, const QString& close, QString& inner);
// A number in plain decimal form: no grouping, decimals only when present.
QString plainNumber(double v);
QString plainNumber(const std::optional<double>& v);
// The receipt kind of an invoice: its own in the issued list, else the run's.
bool invoiceReceipt(Connection& db, const ETaxRunSettings& s, const QString& invoiceCode);
// The 3-line limit: the list row of the fourth line of an invoice among the ticked rows, 0 when
// every invoice has at most three.
int rowOverThreeLines(const std::vector<TaxIssueRow>& rows);
QString threeLinesText(int row);
QString failedSendingTitle();
QString processingErrorText();
QString text2(const QStringList& parts);  // joined by two line breaks

// The supplier's registration number is given and well formed; else says which and false.
bool supplierRegNoValid(const ETaxParty& supplier, ETaxQuestions& q);
// A text the recipient must have, with the message's first line when it is empty.
struct RequiredText {
    QString value;
    const char* missing;
};
// The recipient's registration number is given and well formed (or the user sends anyway), and
// every required text is given; else says which and false.
bool recipientValid(const QString& regNo, const QString& name, std::initializer_list<RequiredText> required,
                    ETaxQuestions& q);
