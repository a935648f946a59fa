// The relay module through a stand-in connector: the log-in kept for the run, refusals, the
// issue codes, every request as the connector gets it and as its copy is kept, the failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "StandInConnector.h"
#include "common/Cp949.h"
#include "etax/relay/EBillDocument.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Fixture around one module whose connector, clock and login window are under the test's control.
// The members used by bill stand before it on purpose: a connector still open at the end is
// destroyed with bill and then counts down s.alive, so s must still exist. Nothing hands rec to
// bill; its being constructed is enough for the boxes to arrive there.
struct TrusBillTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    StandInScript s;
    QDateTime clock{QDate(2026, 3, 17), QTime(9, 30, 15)};
    // The function reads the member at each call, so a test that changes clock moves the module's
    // time too.
    TrusBill bill{standInFactory(s), folder.path(), [this] { return clock; }};
    int windows = 0;
    QString typedId = QStringLiteral("member"), typedPwd = QStringLiteral("secret");
    bool windowLogsIn = true;

    void SetUp() override {
        // Plays the user at the login window. With windowLogsIn it logs in from inside the running
        // EnsureTrusBillLogin; without it the window closes with nothing done.
        bill.setLoginWindow([this](int certFlag) {
            ++windows;
            if (windowLogsIn) bill.TrusBillLogin(typedId, typedPwd, certFlag);
        });
    }
    // A file that can't be opened is reported as a failure and gives empty bytes, so the caller's
    // comparison still runs.
    QByteArray fileBytes(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    // Path of a kept copy. The prefix is the starting value of clock, so this finds files only as
    // long as the test has not moved the clock.
    QString copy(const QString& name) {
        return QDir(bill.xmlFolder())
            .filePath(QStringLiteral("20260317_093015_") + name + QStringLiteral(".xml"));
    }
    // Flattens the recorded boxes to kind|title|text, so that one comparison covers their number,
    // order and wording.
    QStringList boxes() const {
        QStringList l;
        for (const auto& e : rec.entries)
            l << e.kind + QLatin1Char('|') + e.title + QLatin1Char('|') + e.text;
        return l;
    }
    // The ampersand in the name and the dashes in the phone number are there to be changed: the
    // issue request must escape the one and drop the others.
    EBillRecord record(const QString& code) {
        EBillRecord b;
        b.pubCode = code;
        b.issueDate = QStringLiteral("20260316");
        b.typeCode = QStringLiteral("0101");
        b.recipientName = QStringLiteral("A&B상사");
        b.recipientPhone = QStringLiteral("010-3333-4444");
        b.lineName[0] = QStringLiteral("콜라");
        return b;
    }
};
}  // namespace

TEST_F(TrusBillTest, TheFirstLogInShowsTheWindowLaterOnesUseTheRememberedValues) {
    ASSERT_TRUE(bill.EnsureTrusBillLogin(1));
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(bill.userId(), "member");
    EXPECT_EQ(bill.password(), "secret");
    EXPECT_TRUE(bill.connectorOpen());
    // The flag is taken from this call and not remembered: the second Login below carries 0 where
    // the first had 1.
    ASSERT_TRUE(bill.EnsureTrusBillLogin(0));
    EXPECT_EQ(windows, 1);
    // the second log-in released the first connector before it made its own
    EXPECT_EQ(s.calls, (QStringList{"Login(member,secret,1,1)", "Close", "Login(member,secret,0,1)"}));
    EXPECT_EQ(s.made, 2);
    EXPECT_EQ(s.alive, 1);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(TrusBillTest, ARefusalAboveOneShowsItsBoxThenTheWindowAndAtZeroOrBelowOnlyTheWindow) {
    // Code 1 means success and is therefore not in the table; 2 is the lowest code that brings a
    // box.
    const struct {
        int code;
        bool box;
    } cases[] = {{5, true}, {2, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        windows = 0;
        windowLogsIn = false;
        // Gives the module values to remember, so that the refused attempt is made with them and
        // not through the window. No answer is scripted yet, so this log-in succeeds.
        ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("old"), 0));
        rec.clear();
        // Cleared after the good log-in; the Close expected below is the release of that log-in's
        // connector.
        s.calls.clear();
        s.script(QStringLiteral("Login"), c.code, QStringLiteral("비밀번호가 틀립니다."));
        EXPECT_FALSE(bill.EnsureTrusBillLogin(1));
        EXPECT_EQ(windows, 1) << c.code;
        // A refusal forgets both values, and as the window does not log in here nothing fills them
        // again.
        EXPECT_TRUE(bill.userId().isEmpty());
        EXPECT_TRUE(bill.password().isEmpty());
        const QStringList want =
            c.box ? QStringList{QStringLiteral("plain|로그인 실패 (오류번호:%1)|비밀번호가 틀립니다.")
                                    .arg(c.code)}
                  : QStringList();
        EXPECT_EQ(boxes(), want) << c.code;
        EXPECT_EQ(s.calls, (QStringList{"Close", "Login(member,old,1,1)"})) << c.code;
        // the refused connector stays until the next log-in releases it
        EXPECT_TRUE(bill.connectorOpen());
    }
}

TEST_F(TrusBillTest, IssueCodesCountFromOneAfterEveryLogInAndGrowPastFourDigits) {
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 1));
    // Read in pieces: ZIRI02, the number 2208162517, the user id member, the date 20260317, the
    // second argument 99, the time 093015, the third argument 00 and the counter 0001.
    EXPECT_EQ(bill.MakePubCode(QStringLiteral("2208162517"), QStringLiteral("99"), QStringLiteral("00")),
              "ZIRI022208162517member2026031799093015000001");
    // Five hours and one second turn 09:30:15 into 14:30:16. The counter goes on to 0002, since a
    // new time does not reset it.
    clock = clock.addSecs(3600 * 5 + 1);
    EXPECT_EQ(bill.MakePubCode(QStringLiteral("2208162517"), QStringLiteral("99"), QStringLiteral("00")),
              "ZIRI022208162517member2026031799143016000002");
    QString last;
    // Two codes exist already, so the loop ends on the ten thousandth. Four digits are a minimum
    // width: 10000 is written in full and neither cut nor wrapped to 0000.
    for (int i = 3; i <= 10000; ++i)
        last = bill.MakePubCode(QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("00"));
    EXPECT_TRUE(
        last.endsWith(QStringLiteral("143016"
                                     "00"
                                     "10000")));
    EXPECT_EQ(bill.issueCounter(), 10000);
    // Logging in again resets the counter even for the same user; the code then ends in the
    // argument 00 followed by 0001.
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 1));
    EXPECT_EQ(bill.issueCounter(), 0);
    EXPECT_TRUE(
        bill.MakePubCode(QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("00")).endsWith("000001"));
}

TEST_F(TrusBillTest, TheIssueRequestLineByLineItsUtf8CopyAndTheRelease) {
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 1));
    // Three records go in, but only the first may reach the request: one without a code follows
    // it, and then one with a code that must not appear.
    std::vector<EBillRecord> bills{record(QStringLiteral("CODE-A")), record(QString()),
                                   record(QStringLiteral("CODE-C"))};
    bills[0].sms = true;
    ASSERT_TRUE(bill.PublishEBills(bills));
    EXPECT_EQ(s.calls, (QStringList{"Login(member,pw,1,1)", "SendPublish(PUB_NL_V3)", "Close"}));
    EXPECT_FALSE(bill.connectorOpen());
    ASSERT_EQ(s.requests.size(), 1);
    const QString t = s.requests[0];
    // The inner document is expected from the same builder the module's text is compared with, so
    // this test fixes the frame around it and not the document's own contents.
    EBillRecord first = bills[0];
    // The date stops at the minute, 202603170930, although the clock also has seconds. With sms
    // set, 010-3333-4444 becomes 01033334444.
    const QString head = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ebconnector_rule>\r\n<info userid = \"member\"\r\n"
        " systemcode=\"ZIRI\"\r\n date=\"202603170930\"\r\n/>\r\n<ebill>\r\n"
        "<data pubcode=\"CODE-A\"\r\n suppid=\"member\" dmndid=\"\" dmndid2=\"\"  sms = "
        "\"01033334444\">\r\n");
    EXPECT_EQ(t, head + buildEBillDocument(first, clock) +
                     QStringLiteral("</data>\r\n</ebill>\r\n</ebconnector_rule>"));
    EXPECT_TRUE(t.contains(QStringLiteral("A&amp;B상사")));
    EXPECT_FALSE(t.contains(QStringLiteral("CODE-C")));
    // the copy: the text and CR LF in the encoding its declaration names
    EXPECT_EQ(fileBytes(copy(QStringLiteral("PubLargeEBill(PUB_NL_V3)"))),
              (t + QStringLiteral("\r\n")).toUtf8());
    // A successful issue keeps only its request; there is no copy of the answer, unlike for the
    // queries.
    EXPECT_FALSE(QFileInfo::exists(copy(QStringLiteral("PubLargeEBill(PUB_NL_V3)_OUT"))));
}

TEST_F(TrusBillTest, WithoutSmsTheRequestCarriesAnEmptyNumber) {
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 1));
    std::vector<EBillRecord> bills{record(QStringLiteral("CODE-A"))};
    // The record still has a phone number, so the empty attribute comes from the flag alone.
    bills[0].sms = false;
    ASSERT_TRUE(bill.PublishEBills(bills));
    EXPECT_TRUE(s.requests[0].contains(
        QStringLiteral(" suppid=\"member\" dmndid=\"\" dmndid2=\"\"  sms = \"\">\r\n")));
}

TEST_F(TrusBillTest, ARefusedIssueShowsTheAnswerWithItsPoliteFormAndReleases) {
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 1));
    // The plain ending 아니다 occurs twice, so the test also proves that each occurrence is replaced
    // and not just the first.
    s.script(QStringLiteral("SendPublish"), 3, QStringLiteral("등록된 회원이 아니다. 확인이 아니다"));
    EXPECT_FALSE(bill.PublishEBills({record(QStringLiteral("CODE-A"))}));
    EXPECT_EQ(boxes(), QStringList{"plain|발행실패(오류번호: 3)|등록된 회원이 아닙니다. 확인이 아닙니다"});
    EXPECT_FALSE(bill.connectorOpen());
    // The connector is closed after a refusal just as after a success.
    EXPECT_EQ(s.calls.last(), "Close");
}

TEST_F(TrusBillTest, TheStatusAndDataQueriesTheirCopiesInCp949AndTheEndOfQuery) {
    // A Korean user id makes the encoding of the request copy count, since plain ASCII gives the
    // same bytes in CP949 and UTF-8.
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("회원"), QStringLiteral("pw"), 0));
    const QString answer = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule><result><data "
        "coname=\"가나상사\"/></result>"
        "</ebconnector_rule>");
    s.script(QStringLiteral("SendStatusQuery"), 1, answer);
    // The two empty texts are the tax kind and the registration number; they leave empty elements
    // in the request instead of dropping them. The last two arguments become docstatus and
    // pubtype.
    const QString path =
        bill.RequestEbillStatus(QStringLiteral("20260301"), QStringLiteral("20260317"), QString(), QString(),
                                QStringLiteral("01"), QStringLiteral("S"));
    const QString request = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule>\r\n<info userid=\"회원\"/>\r\n"
        "<condition spage=\"1\">\r\n<date from=\"20260301\" to=\"20260317\"/>\r\n<pubtype>S</pubtype>\r\n"
        "<docstatus>01</docstatus>\r\n<docspec>02</docspec>\r\n<coregno></coregno>\r\n<taxkind></taxkind>\r\n"
        "</condition>\r\n</ebconnector_rule>\r\n");
    EXPECT_EQ(s.requests, QStringList{request});
    // EndQuery gets the answer text while the connector is still open, so it has to come before
    // Close.
    EXPECT_EQ(s.calls, (QStringList{"Login(회원,pw,0,1)", "SendStatusQuery(SER_S2,0)",
                                    "EndQuery(" + answer + ")", "Close"}));
    EXPECT_EQ(path, copy(QStringLiteral("GetEbillStatus(SER_S2)_OUT")));
    // The request already ends in CR LF and the copy adds another, so the file ends with an empty
    // line.
    EXPECT_EQ(fileBytes(copy(QStringLiteral("GetEbillStatus(SER_S2)_IN"))),
              toCp949(request + QStringLiteral("\r\n")));
    const QByteArray out = fileBytes(path);
    EXPECT_EQ(out, toCp949(answer + QStringLiteral("\r\n")));
    EXPECT_EQ(decodeTrusBillXml(out), answer + QStringLiteral("\r\n"));

    s.requests.clear();
    s.calls.clear();
    // The status query released its connector, so a further query needs its own log-in.
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("회원"), QStringLiteral("pw"), 0));
    // No answer is scripted, so the connector reports success with an empty text; a path must come
    // back even then.
    EXPECT_FALSE(
        bill.RequestEBillData(QStringLiteral("20260301"), QStringLiteral("20260317"), QStringLiteral("T"))
            .isEmpty());
    // The elements stand in another order than in the status query: coregno comes before pubtype
    // here. The caller gives only the dates and the tax kind; S, 01 and 02 are filled in by the
    // module.
    EXPECT_EQ(
        s.requests,
        QStringList{QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule>\r\n<info userid=\"회원\"/>\r\n"
            "<condition spage=\"1\">\r\n<date from=\"20260301\" to=\"20260317\"/>\r\n<coregno></coregno>\r\n"
            "<pubtype>S</pubtype>\r\n<docstatus>01</docstatus>\r\n<docspec>02</docspec>\r\n"
            "<taxkind>T</taxkind>\r\n</condition>\r\n</ebconnector_rule>\r\n")});
    EXPECT_EQ(s.calls.mid(1, 1), QStringList{"SendDataQuery(SER_DS,0)"});
    EXPECT_EQ(s.calls.last(), "Close");
    EXPECT_TRUE(QFileInfo::exists(copy(QStringLiteral("GetEBillData(SER_DS)_IN"))));
}

TEST_F(TrusBillTest, AnAnswerIsKeptInTheEncodingItDeclares) {
    // Only a declared UTF-8 selects UTF-8, in either quotes and in upper or lower case. Another
    // encoding, a declaration without one and no declaration at all end in CP949.
    const struct {
        const char* declaration;
        bool utf8;
    } cases[] = {{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", true},
                 {"<?xml version='1.0' encoding='utf-8'?>", true},
                 {"<?xml version=\"1.0\" encoding=\"euc-kr\"?>", false},
                 {"<?xml version=\"1.0\"?>", false},
                 {"", false}};
    for (const auto& c : cases) {
        // Each round logs in anew because the query before it closed the connector. The clock
        // stands still, so the rounds write to the same file name and each one must replace the
        // last answer.
        ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 0));
        const QString answer =
            QString::fromLatin1(c.declaration) + QStringLiteral(
                                                     "<ebconnector_rule><result><data coname=\"다라마트\"/>"
                                                     "</result></ebconnector_rule>");
        s.script(QStringLiteral("SendStatusQuery"), 1, answer);
        const QString path =
            bill.RequestEbillStatus(QStringLiteral("20260301"), QStringLiteral("20260317"), QString(),
                                    QString(), QStringLiteral("01"), QStringLiteral("S"));
        const QByteArray bytes = fileBytes(path);
        const QString kept = answer + QStringLiteral("\r\n");
        EXPECT_EQ(bytes, c.utf8 ? kept.toUtf8() : toCp949(kept)) << c.declaration;
        // Decoding has to reach the same choice from the bytes alone; a mismatch would garble the
        // Korean name.
        EXPECT_EQ(decodeTrusBillXml(bytes), kept) << c.declaration;
    }
}

TEST_F(TrusBillTest, RefusedQueriesShowTheirTitlesAndKeepNoAnswer) {
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 0));
    s.script(QStringLiteral("SendStatusQuery"), 2, QStringLiteral("조회 권한이 없습니다."));
    // Different values in each place show where the arguments go: T lands in taxkind and
    // 1208147521 in coregno, though they are passed in the opposite order to the elements.
    EXPECT_EQ(
        bill.RequestEbillStatus(QStringLiteral("20260301"), QStringLiteral("20260317"), QStringLiteral("T"),
                                QStringLiteral("1208147521"), QStringLiteral("30"), QStringLiteral("TOT")),
        QString());
    EXPECT_TRUE(
        s.requests[0].contains(QStringLiteral("<coregno>1208147521</coregno>\r\n<taxkind>T</taxkind>")));
    // A refused query is still ended with EndQuery, which here receives the refusal text.
    EXPECT_EQ(s.calls.mid(1),
              (QStringList{"SendStatusQuery(SER_S2,0)", "EndQuery(조회 권한이 없습니다.)", "Close"}));
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 0));
    s.script(QStringLiteral("SendNtsRequest"), 7, QStringLiteral("전송할 수 없습니다."));
    EXPECT_EQ(bill.RequestNtsSend({QStringLiteral("C1")}), QString());
    EXPECT_EQ(boxes(), (QStringList{"plain|조회실패(오류번호: 2)|조회 권한이 없습니다.",
                                    "plain|국세청전송실패(오류번호: 7)|전송할 수 없습니다."}));
    EXPECT_FALSE(QFileInfo::exists(copy(QStringLiteral("GetEbillStatus(SER_S2)_OUT"))));
    EXPECT_FALSE(QFileInfo::exists(copy(QStringLiteral("NtsSend(NTS_SND)_OUT"))));
    // The request copy is there although the connector refused, so a failed send can still be
    // looked up.
    EXPECT_TRUE(QFileInfo::exists(copy(QStringLiteral("NtsSend(NTS_SND)_IN"))));
    EXPECT_FALSE(bill.connectorOpen());
}

TEST_F(TrusBillTest, TheTaxOfficeRequestWithTabsAndNoEndOfQuery) {
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 0));
    s.script(QStringLiteral("SendNtsRequest"), 1,
             QStringLiteral("<?xml version=\"1.0\" encoding=\"euc-kr\"?><ok/>"));
    // The quote in the second code would end its attribute early and must arrive as &quot;.
    const QString path = bill.RequestNtsSend({QStringLiteral("C1"), QStringLiteral("C\"2")});
    const QString request = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule>\r\n\t<info userid=\"member\" "
        "/>\r\n"
        "\t<nts>\r\n\t\t<data pubcode=\"C1\" />\r\n\t\t<data pubcode=\"C&quot;2\" />\r\n\t</nts>\r\n"
        "</ebconnector_rule>");
    EXPECT_EQ(s.requests, QStringList{request});
    // Unlike the two queries, this operation goes from the send straight to Close.
    EXPECT_EQ(s.calls, (QStringList{"Login(member,pw,0,1)", "SendNtsRequest(NTS_SND)", "Close"}));
    EXPECT_EQ(path, copy(QStringLiteral("NtsSend(NTS_SND)_OUT")));
    // This request has no line end of its own, so the CR LF added to the copy is the only one.
    EXPECT_EQ(fileBytes(copy(QStringLiteral("NtsSend(NTS_SND)_IN"))),
              toCp949(request + QStringLiteral("\r\n")));
    // an empty list sends nothing and fails
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 0));
    s.calls.clear();
    // The error comes before the connector is touched: not even a Close is logged.
    EXPECT_THROW(bill.RequestNtsSend({}), ConnectorError);
    EXPECT_TRUE(s.calls.isEmpty());
}

TEST_F(TrusBillTest, TheCopiesFolderAndFilesAreTheOwnersOnly) {
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 0));
    const QString path =
        bill.RequestEbillStatus(QStringLiteral("20260301"), QStringLiteral("20260317"), QString(), QString(),
                                QStringLiteral("01"), QStringLiteral("S"));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // On Unix, Qt also reports what the current user may do as separate User flags. They are
    // masked out so that only owner, group and others are compared.
    const auto bits = [](const QString& p) {
        return QFile::permissions(p) &
               ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    // A folder needs the execute bit as well, or its owner could not open the files in it.
    EXPECT_EQ(bits(bill.xmlFolder()), ownerOnly | QFileDevice::ExeOwner);
    EXPECT_EQ(bits(path), ownerOnly);
    EXPECT_EQ(bits(copy(QStringLiteral("GetEbillStatus(SER_S2)_IN"))), ownerOnly);
    // a file of the same name written again is replaced and stays the owner's
    QFile::setPermissions(path, ownerOnly | QFileDevice::ReadOther);
    ASSERT_TRUE(bill.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 0));
    s.script(QStringLiteral("SendStatusQuery"), 1, QStringLiteral("<a/>"));
    bill.RequestEbillStatus(QStringLiteral("20260301"), QStringLiteral("20260317"), QString(), QString(),
                            QStringLiteral("01"), QStringLiteral("S"));
    EXPECT_EQ(bits(path), ownerOnly);
    EXPECT_EQ(fileBytes(path), QByteArray("<a/>\r\n"));
}

TEST_F(TrusBillTest, WithoutAConnectorTheLogInFailsAsTheComponentAndTheIssueIsNotOffered) {
    // An empty factory stands for a component that is not installed.
    TrusBill none({}, folder.path(), [this] { return clock; });
    EXPECT_FALSE(none.connectorInstalled());
    // The free function relayIssueOffered works on the module set here, so it follows each change
    // of this pointer below.
    setTrusBill(&none);
    EXPECT_FALSE(relayIssueOffered());
    try {
        none.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), 1);
        ADD_FAILURE() << "no error";
    } catch (const ConnectorError& e) {
        EXPECT_EQ(e.description(), connectorMissingText());
    }
    // The window catches the error itself and shows it, so the caller sees a plain false and not
    // an exception.
    none.setLoginWindow([&](int flag) {
        try {
            none.TrusBillLogin(QStringLiteral("member"), QStringLiteral("pw"), flag);
        } catch (const ConnectorError& e) {
            msgInfo(connectorFailureText(e.description()));
        }
    });
    EXPECT_FALSE(none.ensureTrusBillLogin(1));
    EXPECT_EQ(rec.texts(), QStringList{"EB_Connector.dll 모듈에서 오류가 발생하였습니다.\r\n\r\n" +
                                       connectorMissingText()});
    setTrusBill(&bill);
    EXPECT_TRUE(relayIssueOffered());
    // The pointer is global and bill belongs to the fixture, so it is cleared before the test
    // ends.
    setTrusBill(nullptr);
    EXPECT_FALSE(relayIssueOffered());
}

TEST_F(TrusBillTest, StatusNamesByWholeCodes) {
    // The two tables are separate: 30 is known to both with different names, while 25 is known
    // only to the document names. An unknown code comes back unchanged as a document name but
    // empty as a tax office name. The rows 025, 25 with a blank and 101 show that neither a
    // number's value nor a matching beginning is enough.
    const struct {
        const char *code, *doc, *nts;
    } cases[] = {{"25", "미등록", ""},
                 {"30", "미확인", "전송성공"},
                 {"35", "미승인", ""},
                 {"50", "수신승인", "전송대상아님"},
                 {"60", "수신거부", ""},
                 {"65", "취소요청(수신)", ""},
                 {"66", "취소요청(발신)", ""},
                 {"99", "발행취소", ""},
                 {"100", "처리대상확인", ""},
                 {"00", "00", "전송불가"},
                 {"10", "10", "미전송"},
                 {"11", "11", "전송요청"},
                 {"20", "20", "접수중"},
                 {"21", "21", "접수완료'"},
                 {"40", "40", "전송실패"},
                 {"025", "025", ""},
                 {"25 ", "25 ", ""},
                 {"101", "101", ""},
                 {"12", "12", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(TrusBill::GetDocStatusName(QString::fromUtf8(c.code)), QString::fromUtf8(c.doc)) << c.code;
        EXPECT_EQ(TrusBill::GetNtsStatusName(QString::fromUtf8(c.code)), QString::fromUtf8(c.nts)) << c.code;
    }
}
