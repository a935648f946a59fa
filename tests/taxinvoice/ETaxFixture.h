#pragma once
// The tax invoice database with an office and customers complete for both electronic ways, the
// questions of a sending answered as scripted, and list rows made directly for the checks.
#include <functional>

#include "TaxFixture.h"
#include "etax/ETaxRelay.h"
#include "taxinvoice/sending/ETaxSending.h"

// Answers the sendings' questions in order (No once the script is used up) and keeps every text.
struct ScriptedQuestions : ETaxQuestions {
    QStringList infos, titles, warns, asked;
    QList<bool> replies;
    std::function<void(bool joined, const QString& regNo)> onSignIn;
    QStringList signIns;
    int manageShown = 0;

    void info(const QString& text, const QString& title) override {
        infos << text;
        titles << title;
    }
    void warn(const QString& text) override { warns << text; }
    bool ask(const QString& text, const QString&, bool) override {
        asked << text;
        return replies.isEmpty() ? false : replies.takeFirst();
    }
    void signIn(bool joined, const QString& regNo, const QString&) override {
        signIns << (joined ? QStringLiteral("login ") : QStringLiteral("join ")) + regNo;
        if (onSignIn) onSignIn(joined, regNo);
    }
    void showRelayManage() override { ++manageShown; }
};

// A relay of the tests: keeps the requests it is handed, answers as scripted, numbers the codes.
struct KeepingRelay : ETaxRelay {
    bool signedIn = true;
    bool accept = true;
    int logins = 0, codes = 0;
    std::vector<std::vector<EBillRecord>> requests;
    QStringList parts;

    bool ensureTrusBillLogin(int certFlag) override {
        ++logins;
        EXPECT_EQ(certFlag, 1);
        return signedIn;
    }
    QString makePubCode(const QString& p1, const QString& p2, const QString& p3) override {
        parts << p1 + QLatin1Char('|') + p2 + QLatin1Char('|') + p3;
        return QStringLiteral("PUB%1").arg(++codes, 4, 10, QLatin1Char('0'));
    }
    bool publishEBills(const std::vector<EBillRecord>& bills) override {
        requests.push_back(bills);
        return accept;
    }
    bool connectorInstalled() const override { return true; }
};

// The office and every customer complete for both electronic ways.
inline void completeForETax() {
    {
        Connection& db = mainDb();
        db.exec(QStringLiteral(
            "UPDATE office SET compsn = '220-81-62517', ceoname = '홍길동', status = '도소매', item = '음료',"
            " addr1 = '서울시 강남구', addr2 = '1층', etaxcharge = '김담당', etaxhp = '010-1111-2222',"
            " etaxemail = 'sup@zorim.kr', subcompsn = ' 0001 ' WHERE code = 1"));
        db.exec(QStringLiteral(
            "UPDATE customer SET compsn = '120-81-47521', ceoname = '이대표', status = '소매', item = '식품',"
            " addr1 = '부산시', addr2 = '2층', email = 'buy@shop.kr', etaxemail = 'tax@shop.kr',"
            " etaxcharge = '박담당', etaxhp = '010-3333-4444'"));
    }
}

struct ETaxTest : TaxTest {
    void SetUp() override {
        TaxTest::SetUp();
        completeForETax();
    }
    static void setCustomer(const QString& code, const QString& column, const QString& value) {
        mainDb().exec(QStringLiteral("UPDATE customer SET ") + column + QStringLiteral(" = ? WHERE code = ?"),
                      {value, code});
    }
    // A ticked list line of a customer.
    static TaxIssueRow row(const QString& cust, const QString& item = QStringLiteral("콜라"), double qnt = 1,
                           double vat = 100, const QString& invoice = tax::unissuedText()) {
        TaxIssueRow r;
        r.ticked = true;
        r.key = QStringLiteral("1");
        r.custCode = cust;
        r.custName = cust;
        r.item = item;
        r.qnt = qnt;
        r.price = 1000;
        r.supply = 1000;
        r.vat = vat;
        r.total = 1000 + vat;
        r.invoiceCode = invoice;
        return r;
    }
    // The rows with the closing total row.
    static std::vector<TaxIssueRow> list(std::vector<TaxIssueRow> rows) {
        TaxIssueRow total;
        total.kind = TaxIssueRow::Kind::Total;
        rows.push_back(total);
        return rows;
    }
    static ETaxRunSettings settings() {
        ETaxRunSettings s;
        s.office = 1;
        return s;
    }
};
