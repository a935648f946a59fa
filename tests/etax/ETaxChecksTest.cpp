// The checks of both electronic ways before and after making: registration numbers, e-mail and
// the other recipient fields, item and quantity lengths, an exempt line, line counts, 50 rows.
#include "etax/ETaxDB.h"
#include "taxinvoice/ETaxFixture.h"
#include "taxinvoice/sending/MakersServiceSending.h"
#include "taxinvoice/sending/RelaySending.h"

namespace {
// The pre-checks never reach the remote database.
struct UnusedRemote : ETaxDB {
    // ADD_FAILURE marks the test as failed but lets it run on, so the check still reaches its end
    // with an empty answer and its own outcome is reported too.
    QString getSQLResult_ETAX(const QString&) override {
        ADD_FAILURE() << "remote read";
        return {};
    }
    int sqlExecute_ETAX(const QString&) override {
        ADD_FAILURE() << "remote write";
        return 0;
    }
    int getRecordset_ETAX(MySqlRecordsetPtr&, const QString&) override {
        ADD_FAILURE() << "remote rows";
        return 0;
    }
    // This one stays silent, because an insert that would lead to it has already been reported by
    // sqlExecute_ETAX.
    qint64 sqlInsertID_ETAX() override { return 0; }
};
// Answers as a relay without its connector, whose login and publishing fail. A check that passes
// with it therefore does not depend on a successful answer from the relay.
struct UnusedRelay : ETaxRelay {
    bool ensureTrusBillLogin(int) override { return false; }
    QString makePubCode(const QString&, const QString&, const QString&) override { return {}; }
    bool publishEBills(const std::vector<EBillRecord>&) override { return false; }
    bool connectorInstalled() const override { return false; }
};

// One run of a pre-check: the data is changed by prepare, the rows go through the check, and the
// result is compared with refusal.
struct Case {
    const char* name;
    // Left empty when the fixture's data serves as it is; the loops test it before the call, since
    // calling an empty std::function throws.
    std::function<void()> prepare;
    std::vector<TaxIssueRow> rows;
    // The scripted answers, in order. The maker's service test also takes their number as the
    // number of questions it expects.
    QList<bool> replies;
    // An empty string is a third case: the check refuses but shows no message, as after the user
    // answers No.
    const char* refusal;  // the start of the message, nullptr when the check passes
};
}  // namespace

// The first opening and the first closing count, and text after the closing is dropped: "두개(가)(나)"
// gives "두개" and "가". Without a closing after the opening the whole text comes back and the inner
// text is empty, as for "핀(3mm" and for "A)B(C)", where the first closing stands before the
// opening.
TEST(SplitParenthesized, ReturnsTheTextBeforeTheOpeningAndTheInnerText) {
    const struct {
        const char *text, *before, *inner;
    } cases[] = {{"볼트(M10)", "볼트", "M10"},  {"A)B(C)", "A)B(C)", ""}, {"너트(M8)검정", "너트", "M8"},
                 {"와셔", "와셔", ""},          {"핀(3mm", "핀(3mm", ""}, {"(규격)", "", "규격"},
                 {"두개(가)(나)", "두개", "가"}};
    for (const auto& c : cases) {
        // Starts with a text no case expects, so a split that leaves inner untouched fails in the
        // cases that expect it empty.
        QString inner = QStringLiteral("x");
        EXPECT_EQ(splitParenthesized(QString::fromUtf8(c.text), "(", ")", inner), QString::fromUtf8(c.before))
            << c.text;
        EXPECT_EQ(inner, QString::fromUtf8(c.inner)) << c.text;
    }
}

TEST_F(ETaxTest, TheMakersServiceChecksRefuseInTheirOrder) {
    // Eleven syllables are too long for a name. They stand in the second row of their case, so the
    // message must count rows from 1 and say 2. The case after the malformed-length one has ten
    // digits before its parenthesis and passes: the specification is not counted as part of the
    // name.
    const QString elevenHangul = QStringLiteral("가나다라마바사아자차카");
    // The quantity cases stand on both sides of the limit: 999999 has 6 characters and passes,
    // 1234567 has 7 and is refused. The exempt case has a taxed row first, so one row with zero
    // VAT is enough to refuse the whole run.
    const Case cases[] = {
        {"all complete", {}, {row("C00001"), row("C00002")}, {}, nullptr},
        {"supplier number empty",
         [] { mainDb().exec(QStringLiteral("UPDATE office SET compsn = '' WHERE code = 1")); },
         {row("C00001")},
         {},
         "공급자의 사업자 등록번호가 입력되지 않았기"},
        {"supplier number malformed",
         [] { mainDb().exec(QStringLiteral("UPDATE office SET compsn = '123-45-67890' WHERE code = 1")); },
         {row("C00001")},
         {},
         "공급자의 사업자등록번호(123-45-67890)가 올바른 형식이 아니기"},
        {"name of 11 Hangul",
         {},
         {row("C00001"), row("C00001", elevenHangul)},
         {},
         "2번째줄의 상품명이 너무 길니다"},
        {"ten digits and a long specification",
         {},
         {row("C00001", "1234567890(규격이아주긴텍스트)")},
         {},
         nullptr},
        {"quantity of 7 characters",
         {},
         {row("C00001", "콜라", 1234567)},
         {},
         "1번째줄의 수량이 너무 큽니다"},
        {"quantity 999999", {}, {row("C00001", "콜라", 999999)}, {}, nullptr},
        {"recipient not found", {}, {row("C09999")}, {}, "코드로 거래처 검색실패!"},
        {"recipient number empty",
         [] { setCustomer("C00002", "compsn", ""); },
         {row("C00002")},
         {},
         "공급받는자의 사업자등록번호가 입력되지 않아"},
        {"recipient number malformed, Yes",
         [] { setCustomer("C00002", "compsn", "123-45-67890"); },
         {row("C00002"), row("C00002")},
         {true},
         nullptr},
        {"recipient number malformed, No",
         [] { setCustomer("C00002", "compsn", "123-45-67890"); },
         {row("C00002")},
         {false},
         ""},
        {"recipient without e-mail",
         [] { setCustomer("C00002", "email", ""); },
         {row("C00001"), row("C00002")},
         {},
         "공급받는자의 이메일이 입력되지 않아"},
        {"exempt line",
         {},
         {row("C00001"), row("C00001", "생수", 1, 0)},
         {},
         "면세 계산서는 전자세금계산서를"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes made by prepare live inside this transaction, so the next case starts from
        // the fixture's data again.
        mainDb().exec(QStringLiteral("BEGIN"));
        if (c.prepare) c.prepare();
        std::vector<TaxIssueRow> rows = list(c.rows);
        ScriptedQuestions q;
        q.replies = c.replies;
        UnusedRemote remote;
        MakersServiceSending s(mainDb(), remote, rows, settings(), q);
        const bool ok = s.ETax_ST2_Validate();
        // Rolled back before the comparisons, because a failing ASSERT_EQ leaves the test at once
        // and would keep the transaction open.
        mainDb().exec(QStringLiteral("ROLLBACK"));
        // Compares the pointer and not the text, so an empty refusal still expects false.
        EXPECT_EQ(ok, c.refusal == nullptr);
        // a malformed recipient number is asked once, however many of its rows are ticked
        EXPECT_EQ(q.asked.size(), c.replies.size());
        // The null test must come first, as the second part reads the first character. A pass and
        // a silent refusal both go to the else branch, where no message may have been shown.
        if (c.refusal && *c.refusal) {
            // Exactly one message means that the check stops at its first refusal. It has to be an
            // ASSERT because the next line reads infos[0].
            ASSERT_EQ(q.infos.size(), 1);
            EXPECT_TRUE(q.infos[0].startsWith(QString::fromUtf8(c.refusal))) << q.infos[0].toStdString();
        } else {
            EXPECT_TRUE(q.infos.isEmpty()) << q.infos.join("|").toStdString();
        }
    }
}

// Guards the rule that a recipient is checked once per run: if it were remembered as done before
// its check had passed, a second try would let it through.
TEST_F(ETaxTest, ARefusedRecipientIsCheckedAgainAndNeverPassesUnchecked) {
    setCustomer("C00002", "email", "");
    std::vector<TaxIssueRow> rows = list({row("C00002"), row("C00002")});
    UnusedRemote remote;
    ScriptedQuestions q;
    MakersServiceSending s(mainDb(), remote, rows, settings(), q);
    EXPECT_FALSE(s.ETax_ST2_Validate());
    EXPECT_FALSE(s.ETax_ST2_Validate());
    // A new object over the same rows must refuse too, so nothing left in the rows by the earlier
    // runs may count as a passed check.
    EXPECT_FALSE(MakersServiceSending(mainDb(), remote, rows, settings(), q).ETax_ST2_Validate());
    // Three runs give three messages, although two rows of the same recipient are ticked.
    EXPECT_EQ(q.infos.size(), 3);
    // a recipient mended between runs passes
    setCustomer("C00002", "email", "new@shop.kr");
    // The same object that refused twice now passes, so it has to read the customer afresh and may
    // not keep the refusal either.
    EXPECT_TRUE(s.ETax_ST2_Validate());
}

TEST_F(ETaxTest, TheRelayChecksRefuseInTheirOrder) {
    // The same row repeated to stand right at the limit and one above it.
    std::vector<TaxIssueRow> fifty(50, row("C00001")), fiftyOne(51, row("C00001"));
    const Case cases[] = {
        {"50 rows", {}, fifty, {}, nullptr},
        {"51 rows", {}, fiftyOne, {}, "다중발행은 최대 50건까지만 지원됩니다."},
        {"supplier number empty",
         [] { mainDb().exec(QStringLiteral("UPDATE office SET compsn = NULL WHERE code = 1")); },
         {row("C00001")},
         {},
         "공급자의 사업자 등록번호가 입력되지 않았기"},
        {"supplier number malformed",
         [] { mainDb().exec(QStringLiteral("UPDATE office SET compsn = '1234' WHERE code = 1")); },
         {row("C00001")},
         {},
         "공급자의 사업자등록번호(1234)"},
        {"recipient number malformed, No",
         [] { setCustomer("C00001", "compsn", "1234"); },
         {row("C00001")},
         {false},
         ""},
        {"no e-tax e-mail, no CEO, no contact: e-mail first",
         [] {
             // Three fields are emptied here, two in the next case and one in the third, so the
             // message shows which check comes first: e-mail, then CEO, then contact. This way
             // looks at etaxemail, while the maker's service test empties email.
             setCustomer("C00001", "etaxemail", "");
             setCustomer("C00001", "ceoname", "");
             setCustomer("C00001", "etaxcharge", "");
         },
         {row("C00001")},
         {},
         "공급받는자의 이메일이 입력되지 않아"},
        {"no CEO and no contact: CEO",
         [] {
             // The e-mail is filled again, so the CEO is now the first gap, ahead of the missing
             // contact. In the case after this one the contact is a single space, which counts as
             // empty.
             setCustomer("C00001", "ceoname", "");
             setCustomer("C00001", "etaxcharge", "");
         },
         {row("C00001")},
         {},
         "공급받는자의 대표자명이 입력되지 않아"},
        {"no contact",
         [] { setCustomer("C00001", "etaxcharge", " "); },
         {row("C00001")},
         {},
         "공급받는자의 담당자명이 입력되지 않아"},
        {"no contact phone", [] { setCustomer("C00001", "etaxhp", ""); }, {row("C00001")}, {}, nullptr},
        // no name, quantity or exempt tests on this way
        {"exempt, long name, big quantity",
         {},
         {row("C00001", "가나다라마바사아자차카타", 1234567, 0)},
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec(QStringLiteral("BEGIN"));
        if (c.prepare) c.prepare();
        std::vector<TaxIssueRow> rows = list(c.rows);
        ScriptedQuestions q;
        q.replies = c.replies;
        UnusedRelay relay;
        const bool ok = RelaySending(mainDb(), relay, rows, settings(), q).ETax2_ST2_Validate();
        mainDb().exec(QStringLiteral("ROLLBACK"));
        EXPECT_EQ(ok, c.refusal == nullptr);
        if (c.refusal && *c.refusal) {
            ASSERT_EQ(q.infos.size(), 1);
            EXPECT_TRUE(q.infos[0].startsWith(QString::fromUtf8(c.refusal))) << q.infos[0].toStdString();
        } else {
            EXPECT_TRUE(q.infos.isEmpty()) << q.infos.join("|").toStdString();
        }
    }
}

// Lines are counted per invoice, not per run: the second case has five rows and passes with three
// of T1 and two of T2. In the third, T2 takes row 1 and T1 rows 2 to 5, so the fourth line of T1
// is row 5 of the list, and that is the number in the message.
TEST_F(ETaxTest, BothWaysRefuseAnInvoiceOfMoreThanThreeLinesAtItsFourthRow) {
    const QString a = QStringLiteral("T1"), b = QStringLiteral("T2");
    const struct {
        std::vector<TaxIssueRow> rows;
        int refusedRow;  // 0: passes
    } cases[] = {
        {{row("C00001", "x", 1, 100, a), row("C00001", "x", 1, 100, a), row("C00001", "x", 1, 100, a)}, 0},
        {{row("C00001", "x", 1, 100, a), row("C00001", "x", 1, 100, a), row("C00001", "x", 1, 100, a),
          row("C00001", "x", 1, 100, b), row("C00001", "x", 1, 100, b)},
         0},
        {{row("C00001", "x", 1, 100, b), row("C00001", "x", 1, 100, a), row("C00001", "x", 1, 100, a),
          row("C00001", "x", 1, 100, a), row("C00001", "x", 1, 100, a)},
         5},
    };
    for (const auto& c : cases) {
        std::vector<TaxIssueRow> rows = list(c.rows);
        // One object for each way, so the message of one cannot hide a missing or doubled message
        // of the other.
        ScriptedQuestions q1, q2;
        UnusedRemote remote;
        UnusedRelay relay;
        EXPECT_EQ(MakersServiceSending(mainDb(), remote, rows, settings(), q1).ETax_ST2_ValidateEx(),
                  c.refusedRow == 0);
        EXPECT_EQ(RelaySending(mainDb(), relay, rows, settings(), q2).ETax2_ST2_ValidateEx(),
                  c.refusedRow == 0);
        // Comparing the whole list checks both the full text and that it was shown just once.
        for (ScriptedQuestions* q : {&q1, &q2})
            if (c.refusedRow)
                EXPECT_EQ(q->infos, QStringList{threeLinesText(c.refusedRow)});
            else
                EXPECT_TRUE(q->infos.isEmpty());
    }
    // Fixes the wording of the row number by hand, since the loop compares with what
    // threeLinesText builds and would accept whatever it returned.
    EXPECT_TRUE(threeLinesText(5).endsWith(QStringLiteral("해당건:5번째 줄")));
}
