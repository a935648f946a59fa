// Tax invoice heads, note dates, rounding residues, offsets, line totals and set makings.
#include "tools/repair/RepairFixture.h"
#include "tools/repair/RepairPasses.h"

namespace {

using SlipPasses = RepairFixture;

// The office is fixed at 1 and the customer at C00001. The part decides which slips belong to the
// head: 1 goes with rows of sale, 0 with rows of buy, as the test below pairs them.
void taxHead(const QString& code, int part) {
    RepairFixture::exec(
        QStringLiteral("INSERT INTO taxlist_m (code, ocode, part, ccode) VALUES (?, 1, ?, 'C00001')"),
        {code, part});
}
// The table name goes into the text through arg because SQL placeholders can stand for values
// only. Codes are the invoice number followed by an index, so three lines of T1 are T10, T11 and
// T12, and all carry T1 in taxlistno, the link that the pass clears.
void invoiceLines(const char* table, const QString& invoice, int n) {
    for (int i = 0; i < n; ++i)
        RepairFixture::exec(
            QStringLiteral("INSERT INTO %1 (code, ocode, ccode, taxlistno) VALUES (?, 1, 'C00001', ?)")
                .arg(QLatin1String(table)),
            {invoice + QString::number(i), invoice});
}

// T1 and T2 cover the two sides and T3 is the control: its taxlist_d row makes it valid, so both
// the head and its slip link must survive.
TEST_F(SlipPasses, InvoiceHeadsWithoutLinesAreDeletedAndTheirSlipLinesFreed) {
    taxHead(QStringLiteral("T1"), 1);  // sales head without lines, on three sales lines
    invoiceLines("sale", QStringLiteral("T1"), 3);
    invoiceLines("buy", QStringLiteral("T1"), 1);  // the other side is not freed
    taxHead(QStringLiteral("T2"), 0);              // purchase head without lines
    invoiceLines("buy", QStringLiteral("T2"), 1);
    taxHead(QStringLiteral("T3"), 1);  // has a line: untouched
    exec(QStringLiteral("INSERT INTO taxlist_d (code, seq) VALUES ('T3', 1)"));
    invoiceLines("sale", QStringLiteral("T3"), 1);
    EXPECT_TRUE(repair::rprTax(sink));
    // Heads are counted, not slip lines: T1 and T2 give 2, although 3 + 1 slip lines are freed.
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[☆복구] 2건의 계산서 오류 복구가 완료되었습니다.")});
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(code) FROM taxlist_m")), QStringLiteral("T3"));
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno = 'T1'")), 0);
    // T1 is a sales head, so the buy row with the same invoice number keeps it. Clearing by number
    // alone, without regard to the part, would give 0 here.
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM buy WHERE taxlistno = 'T1'")), 1);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM buy WHERE taxlistno = 'T2'")), 0);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno = 'T3'")), 1);
    repair::rprTax(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 계산서가 정상입니다.")});
}

TEST_F(SlipPasses, AFailedHeadDeleteKeepsItsSlipLines) {
    taxHead(QStringLiteral("T1"), 1);
    invoiceLines("sale", QStringLiteral("T1"), 2);
    failOn("DELETE", "taxlist_m");
    // The result stays true although the only repair failed: the error shows up as a line naming
    // the head's code, not in the return value.
    EXPECT_TRUE(repair::rprTax(sink));
    EXPECT_EQ(takeLines(),
              QStringList{QStringLiteral("[※오류] 계산서복구 중 오류가 발생했습니다.(CODE:T1)")});
    // Both links must outlive the failed delete. Slip lines freed while their head stays would
    // leave an invoice that no slip points to.
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno = 'T1'")), 2);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 1);
}

// The part picks the table that holds the settling row, 1 for receive and 0 for payment; the kind
// is stored in billnote.type.
struct NoteCase {
    const char* code;
    int part, kind;
    const char* stored;  // nullptr: no date
    const char* expected;
};

TEST_F(SlipPasses, NoteDatesFollowTheirSettlingRow) {
    const NoteCase cases[] = {
        {"N1", 1, 1, "2024-03-02", "2024-03-05"},  // received note, receipt of kind 2
        {"N2", 0, 2, "2024-03-02", "2024-03-07"},  // issued cheque, payment of kind 3
        {"N3", 1, 1, "2024-03-02", "2024-03-02"},  // on no receipt
        {"N4", 1, 3, "2024-03-02", "2024-03-02"},  // only on a receipt of another kind
        {"N5", 1, 9, "2024-03-02", "2024-03-09"},  // a kind outside 1..3 takes any kind
        {"N6", 1, 1, nullptr, nullptr},            // no stored date: kept
    };
    for (const NoteCase& n : cases)
        exec(
            QStringLiteral("INSERT INTO billnote (code, ocode, part, type, dealdate) VALUES (?, 1, ?, ?, ?)"),
            {QString::fromLatin1(n.code), n.part, n.kind,
             n.stored ? QVariant(QString::fromLatin1(n.stored)) : QVariant()});
    // The amounts are zero because only the type, the date and the note number matter here. Kind 1
    // is settled by type 2 and kind 2 by type 3, so the type 2 receipt of N4, a note of kind 3,
    // does not move its date.
    const auto settle = [](const char* table, const char* note, int type, const char* date) {
        money(table, QStringLiteral("C00001"), 1, 0, 0, 0, type, 1, QString::fromLatin1(date),
              QString::fromLatin1(note));
    };
    settle("receive", "N1", 2, "2024-03-05");
    settle("payment", "N2", 3, "2024-03-07");
    settle("receive", "N4", 2, "2024-03-08");
    settle("receive", "N5", 6, "2024-03-09");
    // N6 has a receipt of the fitting type, so its missing date is the only thing that keeps it
    // out of the repair.
    settle("receive", "N6", 2, "2024-03-10");
    EXPECT_TRUE(repair::rprBillNote(sink));
    // The three are N1, N2 and N5.
    EXPECT_EQ(takeLines(),
              QStringList{QStringLiteral("[☆복구] 3건의 어음거래일 오류 복구가 완료되었습니다.")});
    for (const NoteCase& n : cases) {
        const QVariant v = mainDb().scalar(QStringLiteral("SELECT dealdate FROM billnote WHERE code = ?"),
                                           {QString::fromLatin1(n.code)});
        // Null is checked apart from the text, since toString of a null QVariant is an empty
        // string and could not be told from an empty date.
        if (n.expected)
            EXPECT_EQ(v.toString(), QString::fromLatin1(n.expected)) << n.code;
        else
            EXPECT_TRUE(v.isNull()) << n.code;
    }
    repair::rprBillNote(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 어음의 거래일자가 정상입니다.")});
}

// The label is the Korean name that the pass prints for the column, so it has to match the report
// character for character.
struct ResidueCase {
    const char* table;
    const char* column;
    const char* label;
};

TEST_F(SlipPasses, EachOfTheTenResidueColumnsIsSetToZero) {
    const ResidueCase cases[] = {
        {"invn_base", "qnt", "기초재고 수량"},           {"invn_chk", "qnt", "재고실사 수량"},
        {"invn_edit", "qnt", "재고조정 수량"},           {"invn_real", "qnt", "최종재고 수량"},
        {"cust_base", "baln_buy", "매입 기초잔액1"},     {"cust_base", "baln_sale", "매출 기초잔액1"},
        {"customer", "cust_base_buy", "매입 기초잔액2"}, {"customer", "cust_base_sale", "매출 기초잔액2"},
        {"customer", "curn_baln_buy", "매입 최종잔액"},  {"customer", "curn_baln_sale", "매출 최종잔액"},
    };
    product(QStringLiteral("P00001"));
    // The tables are emptied and refilled in each round, so exactly one column holds a residue and
    // the report can name only that one.
    for (const ResidueCase& c : cases) {
        exec(QStringLiteral("DELETE FROM invn_base"));
        exec(QStringLiteral("DELETE FROM invn_chk"));
        exec(QStringLiteral("DELETE FROM invn_edit"));
        exec(QStringLiteral("DELETE FROM invn_real"));
        exec(QStringLiteral("DELETE FROM cust_base"));
        exec(QStringLiteral("DELETE FROM customer"));
        opening(QStringLiteral("P00001"), 1, 1, 1);
        exec(QStringLiteral(
            "INSERT INTO invn_chk (dealdate, ocode, scode, pcode, qnt) VALUES ('2024-03-02', 1, 1,"
            " 'P00001', 1)"));
        // The second row has quantity 0 from the start, so the deletion line is expected in all
        // ten rounds, wherever the residue is.
        exec(
            QStringLiteral("INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES"
                           " ('2024-03-02', 1, 1, 'P00001', 1, 0), ('2024-03-02', 1, 1, 'P00001', 0, 0)"));
        stockRow(QStringLiteral("P00001"), 1, 1, 1);
        exec(QStringLiteral(
            "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', 'C00001', 1, 1)"));
        customer(QStringLiteral("C00001"), 2, 1, 1, 1, 1);
        customer(QStringLiteral("C00002"), 2, 0.00001, -0.00001, 1, 1);  // the limits are not residues
        const QString t = QLatin1String(c.table), col = QLatin1String(c.column);
        // 0.000003 lies under the limit of 0.00001. MIN(rowid) confines the change to the first
        // row, which in customer is C00001, so the limit values of C00002 stay as they were.
        exec(QStringLiteral("UPDATE %1 SET %2 = 0.000003 WHERE rowid = (SELECT MIN(rowid) FROM %1)")
                 .arg(t, col));
        sink.lines.clear();
        EXPECT_TRUE(repair::rprFloatError(sink));
        QStringList expected{QStringLiteral("[☆복구] 소수점 연산오류 복구(1건): ") +
                             QString::fromUtf8(c.label)};
        // A residue in invn_edit becomes 0 and its row then joins the planted zero row: 1 + 1 = 2
        // deletions. The count holds only if zeroing runs before deleting.
        if (t != QLatin1String("invn_edit"))
            expected << QStringLiteral("[☆복구] 수량이 [0]으로 처리된 재고조정 삭제(1건)");
        else
            expected << QStringLiteral("[☆복구] 수량이 [0]으로 처리된 재고조정 삭제(2건)");
        EXPECT_EQ(sink.lines, expected) << c.label;
        EXPECT_EQ(
            num(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 <> 0 AND ABS(%2) < 0.00001").arg(t, col)), 0)
            << c.label;
        EXPECT_EQ(num(QStringLiteral("SELECT cust_base_buy FROM customer WHERE code = 'C00002'")), 0.00001);
    }
    sink.lines.clear();
    repair::rprFloatError(sink);
    EXPECT_EQ(sink.lines, QStringList{QStringLiteral("[○정상] 모든 소수점 연산이 정상입니다.")});
}

// Type 7 marks the offset rows. Customers and amounts differ between the cases, so a receipt
// cannot find another case's payment as its twin.
TEST_F(SlipPasses, AnOffsetReceiptWithoutItsPaymentIsDeleted) {
    const QString d = QStringLiteral("2024-03-02");
    money("receive", QStringLiteral("C00001"), 10, 0, 0, 0, 7, 1, d);  // twin below: kept
    money("payment", QStringLiteral("C00001"), 10, 0, 0, 0, 7, 1, d);
    money("receive", QStringLiteral("C00002"), 20, 0, 0, 0, 7, 1, d);  // no twin: deleted
    money("receive", QStringLiteral("C00003"), 30, 0, 0, 0, 7, 2, d);  // another office: not examined
    money("payment", QStringLiteral("C00004"), 40, 0, 0, 0, 7, 1, d);  // payment without receipt: untouched
    EXPECT_TRUE(repair::rprOffSet(sink));
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[☆복구] 1건의 상계자료 오류 복구가 완료되었습니다.")});
    // The inner ORDER BY settles the order of the joined text, which group_concat alone does not
    // promise.
    EXPECT_EQ(
        text(QStringLiteral("SELECT group_concat(ccode) FROM (SELECT ccode FROM receive ORDER BY ccode)")),
        QStringLiteral("C00001,C00003"));
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM payment")), 2);
    repair::rprOffSet(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 상계자료가 정상입니다.")});
}

// The right total is amount + tax - dc. S1 gives 10000 + 1000 - 500 = 10500 against a stored
// 10000, so 500 is added to the total and to the customer's balance; S3 adds 1 in the same way.
TEST_F(SlipPasses, LineTotalsAreRewrittenWithTheBalance) {
    customer(QStringLiteral("C00001"), 2, 0, 0, 100, 200);
    exec(
        QStringLiteral("INSERT INTO sale (code, ocode, ccode, amount, tax, dc, total) VALUES"
                       " ('S1', 1, 'C00001', 10000, 1000, 500, 10000), ('S2', 1, 'C00001', 100.4, 0, 0, 100),"
                       " ('S3', 1, 'C00001', 10, 0, 0, 9)"));
    exec(
        QStringLiteral("INSERT INTO buy (code, ocode, ccode, amount, tax, dc, total) VALUES"
                       " ('B1', 1, 'C00001', 50, 5, 0, 50)"));
    EXPECT_TRUE(repair::rprErrTotal(sink));
    // The second count runs on from the first: S1 and S3 make 2, and B1 makes it 3.
    EXPECT_EQ(takeLines(),
              (QStringList{QStringLiteral("[☆복구] 2건의 매출합계 계산오류 복구가 완료되었습니다."),
                           QStringLiteral("[☆복구] 3건의 매출합계 계산오류 복구가 완료되었습니다.")}));
    EXPECT_EQ(num(QStringLiteral("SELECT total FROM sale WHERE code = 'S1'")), 10500);
    // The 0.4 between 100.4 and 100 is not repaired and does not reach the balance either, which
    // ends at 701.
    EXPECT_EQ(num(QStringLiteral("SELECT total FROM sale WHERE code = 'S2'")),
              100);  // below the amount decimals
    EXPECT_EQ(num(QStringLiteral("SELECT total FROM buy WHERE code = 'B1'")), 55);
    EXPECT_EQ(num(QStringLiteral("SELECT curn_baln_sale FROM customer")), 200 + 500 + 1);
    EXPECT_EQ(num(QStringLiteral("SELECT curn_baln_buy FROM customer")), 105);
}

TEST_F(SlipPasses, AFailedBalanceLeavesTheLineTotalAsItWas) {
    customer(QStringLiteral("C00001"), 1, 0, 0, 0, 0);
    exec(
        QStringLiteral("INSERT INTO sale (code, ocode, ccode, amount, tax, dc, total) VALUES"
                       " ('S1', 1, 'C00001', 10, 1, 0, 10)"));
    // The line's total would become 10 + 1 = 11, but the balance update that goes with it fails.
    // Total and balance have to change together, or a later run would see a correct total and
    // never mend the balance.
    failOn("UPDATE", "customer");
    EXPECT_TRUE(repair::rprErrTotal(sink));
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[※오류] 매출합계 복구중 오류발생(CODE:S1)")});
    EXPECT_EQ(num(QStringLiteral("SELECT total FROM sale")), 10);
}

}  // namespace
