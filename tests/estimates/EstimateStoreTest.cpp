// The estimate store on a real database: codes, the first line with its head, later lines,
// each column's update rule, both deletes, and failed statements leaving the database as it was.
#include <QThread>
#include <cmath>
#include <limits>
#include <thread>

#include "EstimateFixture.h"
#include "common/KoreanText.h"
#include "common/StoredNumber.h"

namespace {
// The two save messages tell which table refused: the Master text is expected when the head row in
// estimate_m fails, the Detail text when the line row in estimate_d fails. A later line for an
// estimate that no longer exists also ends in the Detail text.
const QString kMasterFailed = QStringLiteral("자료 저장중 Master에서 오류가 발생했습니다.");
const QString kStoreDetailFailed = QStringLiteral("자료 저장중 Detail에서 오류가 발생했습니다.");
}  // namespace

// A code is the date as yyMMdd, a four-character serial and the user's two digits: 2024-03-05,
// serial 0001 and user 07 give 240305000107. The serial counts per date across users, so user 03
// gets 0002 next and user 07 then gets 0003, while 2024-03-06 starts again at 0001. The cases must
// stay in this order, because each serial depends on the rows the earlier ones stored.
TEST_F(EstimateTest, CodesOfTwoUsersOnOneDateShareOneSerialRun) {
    struct Case {
        const char* user;
        const char* date;
        const char* code;
    } cases[] = {
        {"07", "2024-03-05", "240305000107"},
        {"03", "2024-03-05", "240305000203"},
        {"07", "2024-03-05", "240305000307"},
        {"03", "2024-03-06", "240306000103"},
    };
    for (const Case& c : cases) {
        const EstimateWriteResult r =
            store.insertFirstLine(head(QString::fromLatin1(c.date)), line(QStringLiteral("P00001"), 1, 500),
                                  QString::fromLatin1(c.user));
        ASSERT_TRUE(r.ok) << c.code;
        EXPECT_EQ(r.code, QString::fromLatin1(c.code));
        EXPECT_EQ(r.seq, 1);
    }
}

TEST_F(EstimateTest, PastTheLastSerialNothingIsStored) {
    // The planted row holds FFFF in the serial's place, which the store must treat as the last
    // one. It belongs to user 03 while the test writes as 07, so the limit has to be found by date
    // and not by user.
    mainDb().exec(
        QStringLiteral("INSERT INTO estimate_m (code, ccode, estidate, state) VALUES"
                       " ('240305FFFF03', 'S00001', '2024-03-05', 0)"));
    // Taken after the planted row, so the comparison below sees just what the refused insert did.
    const QString before = snapshot();
    const EstimateWriteResult r =
        store.insertFirstLine(head(), line(QStringLiteral("P00001"), 1, 500), QStringLiteral("07"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.code.isEmpty());
    EXPECT_EQ(snapshot(), before);
    // Stops here when nothing was recorded, because first() on an empty list is not allowed.
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(rec.texts().first().startsWith(QStringLiteral("해당 순번이 최대값을 넘어")));
}

TEST_F(EstimateTest, TwoConnectionsWritingForOneUserAndDateNeverShareACode) {
    constexpr int kEach = 15;
    QStringList codes[2];
    // Each thread opens its own Connection to the same database file, so the two stores meet only
    // in the database, as two PCs would. Each thread also fills its own slot of codes, which is
    // why the lists need no lock; they are read after both joins.
    auto writer = [&](int which) {
        Connection c;
        c.open(mainDb().path());
        EstimateStore s(c);
        for (int i = 0; i < kEach; ++i) {
            const EstimateWriteResult r =
                s.insertFirstLine(head(), line(QStringLiteral("P00001"), 1, 500), QStringLiteral("07"));
            // A failed insert is not reported from inside the thread; it shows later as a total
            // below 30.
            if (r.ok) codes[which] << r.code;
        }
    };
    std::thread a(writer, 0), b(writer, 1);
    a.join();
    b.join();
    QStringList all = codes[0] + codes[1];
    // The size is checked twice for two different failures: fewer than 30 codes here means that a
    // write failed, fewer after removeDuplicates means that two estimates got the same code. The
    // row counts then confirm that each code has its head and its line, and the empty recorder
    // that no collision surfaced as a message.
    EXPECT_EQ(all.size(), 2 * kEach);
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 2 * kEach);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_m")).toInt(), 2 * kEach);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_d")).toInt(), 2 * kEach);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(EstimateTest, TheFirstLineStoresTheHeadAsTypedAndTheLineAsSeqOne) {
    // The values are chosen to break careless storing: an apostrophe in the title and in the
    // line's remark, a CR LF inside the head's remark, and Korean text. The amount of 550 is the
    // line's 500 plus its VAT of 50.
    EstimateHead h = head();
    h.office = 2;
    h.deliveryDate = QStringLiteral("2024-03-20");
    h.amount = 550;
    h.vatKind = EstimateVatKind::Exempt;
    h.refer = QStringLiteral("김과장님");
    h.validity = QStringLiteral("1개월");
    h.payTerms = QStringLiteral("현금");
    h.remark = QStringLiteral("첫 줄\r\n둘째 줄");
    h.title = QStringLiteral("O'Neil 납품");
    h.extra1 = QStringLiteral("기타1");
    h.extra2 = QStringLiteral("기타2");
    EstimateLine l = line(QStringLiteral("P00001"), 1, 500);
    l.remark = QStringLiteral("it's");
    const EstimateWriteResult r = store.insertFirstLine(h, l, QStringLiteral("07"));
    ASSERT_TRUE(r.ok);
    const auto loaded = store.load(r.code);
    // A missing estimate must stop the test here, since the result is dereferenced on the next
    // line.
    ASSERT_TRUE(loaded);
    const EstimateHead& s = loaded->head;
    EXPECT_EQ(s.office, 2);
    EXPECT_EQ(s.customerCode, "S00001");
    EXPECT_EQ(s.estimateDate, "2024-03-05");
    EXPECT_EQ(s.deliveryDate, "2024-03-20");
    EXPECT_EQ(s.title, "O'Neil 납품");
    EXPECT_EQ(s.amount, 550);
    EXPECT_EQ(s.vatKind, EstimateVatKind::Exempt);
    // The raw column is read as well, because a wrong number used alike for writing and for
    // reading would still pass the comparison through load().
    EXPECT_EQ(value(QStringLiteral("SELECT vattype FROM estimate_m")).toInt(), 2);
    EXPECT_EQ(s.refer, "김과장님");
    EXPECT_EQ(s.validity, "1개월");
    EXPECT_EQ(s.payTerms, "현금");
    EXPECT_EQ(s.remark, "첫 줄\r\n둘째 줄");
    // The test sets neither the state nor the site, so a new estimate is expected to start with 0
    // in both.
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.siteCode, 0);
    EXPECT_EQ(s.extra1, "기타1");
    EXPECT_EQ(s.extra2, "기타2");
    ASSERT_EQ(loaded->lines.size(), 1u);
    const EstimateLine& d = loaded->lines[0];
    EXPECT_EQ(d.seq, 1);
    EXPECT_EQ(d.productCode, "P00001");
    EXPECT_EQ(d.quantity, 1);
    EXPECT_EQ(d.price, 500);
    EXPECT_EQ(d.amount, 500);
    EXPECT_EQ(d.vat, 50);
    EXPECT_EQ(d.remark, "it's");
}

TEST_F(EstimateTest, TextsAreCutToTheirColumnsAndUnstorableNumbersRefused) {
    EstimateHead h = head();
    h.title = QString(60, QChar(0xAC00));  // 120 bytes into 100
    EstimateLine l = line(QStringLiteral("P00001"), 1, 500);
    l.name = QStringLiteral("a") + QString(30, QChar(0xAC00));  // 61 bytes into 50
    const EstimateWriteResult r = store.insertFirstLine(h, l, QStringLiteral("07"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(lenB(value(QStringLiteral("SELECT title FROM estimate_m")).toString()), 100);
    // Widths count bytes, and a Korean syllable takes two. The letter and 24 syllables make 49
    // bytes; a 25th would make 51, so it is dropped whole instead of being split, and the text
    // ends one byte short of the column's 50.
    EXPECT_EQ(value(QStringLiteral("SELECT pname FROM estimate_d")).toString(),
              QStringLiteral("a") + QString(24, QChar(0xAC00)));

    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    // Each case spoils one number of an otherwise valid line through a pointer to member, so the
    // caption in the message must name exactly that field. Three of the values are not finite;
    // 1e13 is an ordinary number that is refused for its size.
    struct Case {
        const char* what;
        double EstimateLine::*field;
        double v;
        const char* caption;
    } cases[] = {
        {"NaN quantity", &EstimateLine::quantity, kNaN, "수량"},
        {"infinite price", &EstimateLine::price, kInf, "단가"},
        {"amount past the cap", &EstimateLine::amount, 1e13, "공급가액"},
        {"negative infinite VAT", &EstimateLine::vat, -kInf, "세액"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = snapshot();
        rec.clear();
        EstimateLine bad = line(QStringLiteral("P00001"), 1, 500);
        bad.*c.field = c.v;
        // The same bad line goes through all three ways of writing a line: a later line, a first
        // line with its head, and an update.
        EXPECT_FALSE(store.insertLine(r.code, bad));
        EXPECT_FALSE(store.insertFirstLine(head(), bad, QStringLiteral("07")));
        bad.seq = 1;
        // The update asks for the Name rule, which does not write the quantity, yet the NaN
        // quantity must be refused too. The numbers are therefore checked whatever field is being
        // written.
        EXPECT_FALSE(store.updateLine(r.code, 1, EstimateLineField::Name, bad));
        EXPECT_EQ(snapshot(), before);
        // Three equal messages, one for each refused call. Comparing the whole list also proves
        // that no statement error was recorded, so the refusal did not come from the database.
        EXPECT_EQ(rec.texts(), QStringList(3, unstorableNumberText(QString::fromUtf8(c.caption))));
    }
    rec.clear();
    // The head's amount is held to the same rule, under its own caption.
    EXPECT_FALSE(store.updateHead(r.code, EstimateHeadField::Amount, kInf));
    EXPECT_EQ(rec.texts(), QStringList{unstorableNumberText(QStringLiteral("견적금액"))});
}

TEST_F(EstimateTest, ALaterLineTakesTheHighestSeqPlusOne) {
    struct Case {
        const char* what;
        QList<int> deleted;
        int next;
    } cases[] = {
        {"none deleted", {}, 4},
        {"a middle line deleted", {2}, 4},
        {"the highest deleted", {3}, 3},
        {"the two highest deleted", {3, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString code = stored(3);
        for (int s : c.deleted) ASSERT_TRUE(store.deleteLine(code, s));
        const EstimateWriteResult r = store.insertLine(code, line(QStringLiteral("P00003"), 1, 2000));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.seq, c.next);
        // Removed so that the next case starts without this estimate's rows.
        EXPECT_TRUE(store.removeEstimate(code));
    }
}

TEST_F(EstimateTest, TheHeadAmountIsWrittenWithTheLaterLineOrNotAtAll) {
    const QString code = stored(1);
    // The optional last argument is the new head amount, written together with the line. The
    // stored line makes 550 and the new one 2 x 2000 plus 400 VAT, so the head becomes 4950.
    ASSERT_TRUE(store.insertLine(code, line(QStringLiteral("P00003"), 2, 2000), 4950.0));
    EXPECT_EQ(value(QStringLiteral("SELECT amount FROM estimate_m")).toDouble(), 4950);
    EXPECT_EQ(seqs(code), (QList<int>{1, 2}));
    // the line cannot be written: the amount stays as it was
    refuse("INSERT", "estimate_d");
    const QString before = snapshot();
    rec.clear();
    // 7150 would be 4950 plus 2200 for this line. If the amount were written without the line, the
    // head would show a total that its lines do not add up to.
    EXPECT_FALSE(store.insertLine(code, line(QStringLiteral("P00003"), 1, 2000), 7150.0));
    EXPECT_EQ(snapshot(), before);
    // Only the last message is compared, because the refused statement records its own error
    // before the save does.
    EXPECT_EQ(rec.texts().last(), kStoreDetailFailed);
    // a line of an estimate that another PC deleted is refused
    mainDb().execScript(QStringLiteral("DROP TRIGGER refuse_INSERT_estimate_d;"));
    EXPECT_TRUE(store.removeEstimate(code));
    rec.clear();
    // The head is gone, so a stored line would belong to no estimate.
    EXPECT_FALSE(store.insertLine(code, line(QStringLiteral("P00003"), 1, 2000)));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_d")).toInt(), 0);
    // The whole list is compared here: unlike the trigger case above, no statement error comes
    // first, because the missing head is noticed without a statement failing.
    EXPECT_EQ(rec.texts(), QStringList{kStoreDetailFailed});
}

TEST_F(EstimateTest, AFailedFirstLineLeavesNoHead) {
    // The second case is the harder one: with the line refused, the head must not stay behind as
    // an estimate without lines.
    struct Case {
        const char* table;
        QString message;
    } cases[] = {{"estimate_m", kMasterFailed}, {"estimate_d", kStoreDetailFailed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // refuse() sets a trigger named after the statement and the table, here
        // refuse_INSERT_estimate_m or refuse_INSERT_estimate_d. The DROP TRIGGER at the end of the
        // round relies on that name.
        refuse("INSERT", c.table);
        rec.clear();
        const EstimateWriteResult r =
            store.insertFirstLine(head(), line(QStringLiteral("P00001"), 1, 500), QStringLiteral("07"));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.code.isEmpty());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_m")).toInt(), 0);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_d")).toInt(), 0);
        ASSERT_EQ(rec.entries.size(), 2u);  // the statement's error, then the save's
        EXPECT_EQ(rec.texts()[0], QStringLiteral("Error 1811: refused"));
        EXPECT_EQ(rec.texts()[1], c.message);
        // The trigger must go before the next case, or the refused head would hide what happens
        // when the line is refused.
        mainDb().execScript(QStringLiteral("DROP TRIGGER refuse_INSERT_%1;").arg(QLatin1String(c.table)));
    }
    // the same estimate goes in once nothing refuses it, with the first serial
    const EstimateWriteResult r =
        store.insertFirstLine(head(), line(QStringLiteral("P00001"), 1, 500), QStringLiteral("07"));
    // Serial 0001 shows that the two failed attempts used up no number.
    EXPECT_EQ(r.code, "240305000107");
}

TEST_F(EstimateTest, HeadColumnsAreWrittenOneAtATime) {
    const QString code = stored(1);
    // What is passed in, the column it must reach and what that column must hold afterwards. The
    // delivery date is given an empty text, so clearing a field is covered as well.
    struct Case {
        EstimateHeadField field;
        QVariant value;
        const char* column;
        QVariant stored;
    } cases[] = {
        {EstimateHeadField::Customer, QStringLiteral("S00003"), "ccode", QStringLiteral("S00003")},
        {EstimateHeadField::EstimateDate, QStringLiteral("2024-04-01"), "estidate",
         QStringLiteral("2024-04-01")},
        {EstimateHeadField::DeliveryDate, QString(), "derivedate", QString()},
        {EstimateHeadField::Title, QStringLiteral("it's 견적"), "title", QStringLiteral("it's 견적")},
        {EstimateHeadField::Amount, 12345.0, "amount", 12345.0},
        {EstimateHeadField::VatKind, 1, "vattype", 1},
        {EstimateHeadField::Refer, QStringLiteral("참조"), "refer", QStringLiteral("참조")},
        {EstimateHeadField::Validity, QStringLiteral("2개월"), "validate", QStringLiteral("2개월")},
        {EstimateHeadField::PayTerms, QStringLiteral("어음"), "paytype", QStringLiteral("어음")},
        {EstimateHeadField::Remark, QStringLiteral("a\r\nb"), "bigo", QStringLiteral("a\r\nb")},
        {EstimateHeadField::Site, 17, "gcode", 17},
        {EstimateHeadField::Extra1, QStringLiteral("x"), "extra1", QStringLiteral("x")},
        {EstimateHeadField::Extra2, QStringLiteral("y"), "extra2", QStringLiteral("y")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Read again in each round, because the changes of earlier cases stay in the row. Walking
        // over all columns then proves both halves of the rule: the named column takes the new
        // value and the others keep theirs.
        const Recordset before = mainDb().query(QStringLiteral("SELECT * FROM estimate_m"));
        EXPECT_TRUE(store.updateHead(code, c.field, c.value));
        const Recordset after = mainDb().query(QStringLiteral("SELECT * FROM estimate_m"));
        for (int i = 0; i < after.columnCount(); ++i) {
            // Texts are compared here because the table's type for a column can differ from the
            // type of the value passed in.
            if (after.columns()[i].compare(QLatin1String(c.column), Qt::CaseInsensitive) == 0)
                EXPECT_EQ(after.value(0, i).toString(), c.stored.toString());
            else
                EXPECT_EQ(after.value(0, i), before.value(0, i)) << after.columns()[i].toStdString();
        }
    }
    rec.clear();
    // Without a code there is no estimate to write to. The store answers with its own message, and
    // no database error accompanies it.
    EXPECT_FALSE(store.updateHead(QString(), EstimateHeadField::Title, QStringLiteral("x")));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("전표코드 정의 오류입니다.")});
    refuse("UPDATE", "estimate_m");
    const QString before = snapshot();
    EXPECT_FALSE(store.updateHead(code, EstimateHeadField::Title, QStringLiteral("z")));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EstimateTest, EachLineColumnIsWrittenByItsRule) {
    const QString code = stored(1);
    // This line differs from the stored one in every column that row() reads, so a column written
    // against its rule cannot go unnoticed.
    EstimateLine changed;
    changed.seq = 1;
    changed.productCode = QStringLiteral("P00003");
    changed.name = QStringLiteral("공책");
    changed.spec = QStringLiteral("A4");
    changed.unit = QStringLiteral("권");
    changed.quantity = 3;
    changed.price = 2000;
    changed.amount = 6000;
    changed.vat = 600;
    changed.remark = QStringLiteral("급함");
    struct Case {
        const char* what;
        EstimateLineField field;
        // Says whether a change of quantity or price carries the amount and VAT with it. Quantity
        // alone must write qnt and nothing else, although the line passed in also holds a new
        // amount of 6000 and VAT of 600.
        bool withAmounts;
        QStringList written;  // the columns that take the changed line's values
    } cases[] = {
        {"quantity alone", EstimateLineField::Quantity, false, {"qnt"}},
        {"quantity with amounts", EstimateLineField::Quantity, true, {"qnt", "amount", "vat"}},
        {"price with amounts", EstimateLineField::Price, true, {"price", "amount", "vat"}},
        {"amount", EstimateLineField::Amount, false, {"amount"}},
        {"vat", EstimateLineField::Vat, false, {"vat"}},
        {"unit", EstimateLineField::Unit, false, {"unit"}},
        {"remark", EstimateLineField::Remark, false, {"dtlbigo"}},
        {"another product",
         EstimateLineField::Name,
         false,
         {"pname", "pcode", "pnorm", "unit", "price", "amount", "vat"}},
    };
    // Reads the row afresh on each call, with the columns under the names that the written lists
    // use.
    const auto row = [&] {
        return mainDb().query(
            QStringLiteral("SELECT pcode, pname, pnorm, unit, qnt, price, amount, vat, dtlbigo"
                           " FROM estimate_d WHERE mcode = ?"),
            {code});
    };
    // Needed for its name, which the reset at the start of each round puts back.
    const EstimateLine original = line(QStringLiteral("P00001"), 1, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // back to the stored line first
        mainDb().exec(
            QStringLiteral("UPDATE estimate_d SET pcode = 'P00001', pname = ?, pnorm = '', unit = '',"
                           " qnt = 1, price = 500, amount = 500, vat = 50, dtlbigo = ''"),
            {original.name});
        const Recordset before = row();
        // Name is the widest rule: another product brings its code, specification, unit and price,
        // and the amount and VAT that follow from them, while the quantity and the remark typed
        // for the line stay.
        const EstimateWriteResult r = store.updateLine(code, 1, c.field, changed, c.withAmounts);
        ASSERT_TRUE(r.ok);
        const Recordset after = row();
        for (int i = 0; i < after.columnCount(); ++i) {
            const QString col = after.columns()[i];
            if (c.written.contains(col)) {
                // This proves that the column changed, not to which value. One value is checked
                // after the loop, where the row still holds the last case, the changed product.
                EXPECT_NE(after.text(0, i), before.text(0, i)) << col.toStdString();
            } else {
                EXPECT_EQ(after.text(0, i), before.text(0, i)) << col.toStdString();
            }
        }
    }
    EXPECT_EQ(row().text(0, "pname"), "공책");
    rec.clear();
    // A negative seq names no line and is refused with a message of its own.
    EXPECT_FALSE(store.updateLine(code, -1, EstimateLineField::Remark, changed));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("내역순번 정의 오류입니다.")});
}

TEST_F(EstimateTest, ASpecificationOfAnotherProductOfTheNameTakesItsCode) {
    const QString code = stored(1);
    mainDb().exec(QStringLiteral("UPDATE estimate_d SET pname = '볼펜', pnorm = '흑색'"));
    struct Case {
        const char* spec;
        const char* code;
    } cases[] = {{"적색", "P00002"}, {"청색", "P00002"}, {"흑색", "P00001"}};
    // The rounds build on each other in the one stored line, which starts as P00001: red moves it
    // to P00002, blue leaves it there, and black brings it back to P00001.
    for (const Case& c : cases) {
        EstimateLine l;
        l.seq = 1;
        l.productCode = QStringLiteral("P00002") == QLatin1String(c.code) ? QStringLiteral("P00002")
                                                                          : QStringLiteral("P00001");
        l.name = QStringLiteral("볼펜");
        l.spec = QString::fromUtf8(c.spec);
        const EstimateWriteResult r = store.updateLine(code, 1, EstimateLineField::Spec, l);
        ASSERT_TRUE(r.ok);
        // The code must come back in the result as well as stand in the row, so that a caller can
        // show it without loading the line again.
        EXPECT_EQ(r.productCode, QString::fromLatin1(c.code)) << c.spec;
        EXPECT_EQ(value(QStringLiteral("SELECT pcode FROM estimate_d")).toString(),
                  QString::fromLatin1(c.code));
        EXPECT_EQ(value(QStringLiteral("SELECT pnorm FROM estimate_d")).toString(),
                  QString::fromUtf8(c.spec));
    }
}

TEST_F(EstimateTest, DeletingTheLastLineDeletesTheEstimate) {
    const QString code = stored(2);
    // One of two lines goes: the head stays, and the other line keeps seq 2 instead of moving up
    // to 1.
    EstimateWriteResult r = store.deleteLine(code, 1);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.headDeleted);
    EXPECT_EQ(seqs(code), QList<int>{2});
    r = store.deleteLine(code, 2);
    ASSERT_TRUE(r.ok);
    // No line is left, so the head goes in the same call, and headDeleted tells the caller that
    // the estimate no longer exists.
    EXPECT_TRUE(r.headDeleted);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_m")).toInt(), 0);
    // a line that is gone already
    rec.clear();
    // Deleting nothing counts as a failure, so a caller learns that the line had already gone.
    EXPECT_FALSE(store.deleteLine(code, 2));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("삭제도중 오류가 발생했습니다.")});
}

TEST_F(EstimateTest, DeletingAnEstimateRemovesEveryLine) {
    const QString code = stored(3);
    // A second estimate with the same seqs 1 and 2. It must survive, which shows that lines are
    // deleted by their estimate's code.
    const QString other = stored(2);
    EXPECT_TRUE(store.removeEstimate(code));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_m WHERE code = ?"), {code}).toInt(), 0);
    EXPECT_TRUE(seqs(code).isEmpty());
    EXPECT_EQ(seqs(other), (QList<int>{1, 2}));
    rec.clear();
    EXPECT_FALSE(store.removeEstimate(code));
    // The wording differs slightly from the message for a single line (발생하였습니다 here, 발생했습니다
    // there), so the two texts cannot be exchanged.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("삭제도중 오류가 발생하였습니다.")});
    // a moved estimate is deleted like an open one
    mainDb().exec(QStringLiteral("UPDATE estimate_m SET state = 1 WHERE code = ?"), {other});
    EXPECT_TRUE(store.removeEstimate(other));
}

TEST_F(EstimateTest, FailedDeletesLeaveTheDatabaseAsItWas) {
    struct Case {
        const char* what;
        const char* table;
        // Wraps both deletes as one yes or no answer, since deleteLine returns a result with ok
        // and removeEstimate is tested directly.
        std::function<bool(const QString&)> act;
    } cases[] = {
        {"the last line, its head refused", "estimate_m",
         [&](const QString& c) { return store.deleteLine(c, 1).ok; }},
        {"a line refused", "estimate_d", [&](const QString& c) { return store.deleteLine(c, 1).ok; }},
        {"an estimate, its lines refused", "estimate_d",
         [&](const QString& c) { return store.removeEstimate(c); }},
        {"an estimate, its head refused", "estimate_m",
         [&](const QString& c) { return store.removeEstimate(c); }},
    };
    // One estimate with a single line serves all the cases, which works because each failed delete
    // must leave it whole. The single line matters for the first case: deleting it also means
    // deleting the head, and when the head is refused the line has to be back.
    const QString code = stored(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        refuse("DELETE", c.table);
        const QString before = snapshot();
        EXPECT_FALSE(c.act(code));
        EXPECT_EQ(snapshot(), before);
        // Dropped in each round, so that the next case fails at its own table.
        mainDb().execScript(QStringLiteral("DROP TRIGGER refuse_DELETE_%1;").arg(QLatin1String(c.table)));
    }
    refuse("UPDATE", "estimate_d");
    const QString before = snapshot();
    EstimateLine l = line(QStringLiteral("P00001"), 2, 500);
    // An update of several columns at once, quantity, amount and VAT, must also leave nothing
    // behind when it is refused.
    EXPECT_FALSE(store.updateLine(code, 1, EstimateLineField::Quantity, l, true));
    EXPECT_EQ(snapshot(), before);
}
