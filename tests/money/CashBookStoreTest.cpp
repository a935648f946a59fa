// Cash-book rows written, changed and deleted through the store, the balance carried forward,
// the listed rows with their running balance, and the combo fillers.
#include <QComboBox>

#include "MoneyFixture.h"
#include "money/CashBookLink.h"
#include "money/CashBookList.h"
#include "money/CashBookStore.h"
#include "support/HeardNotices.h"

namespace {
CashBookRecord row(const QString& date, const QString& account, double income, double outlay, int office = 1,
                   int kind = CashMoney, qint64 sub = 1, const QString& detail = QString()) {
    CashBookRecord r;
    r.ocode = office;
    r.sdate = date;
    r.ctype = kind;
    r.subcode = sub;
    r.acntname = account;
    r.detail = detail;
    r.income = income;
    r.outlay = outlay;
    r.regucode = QStringLiteral("00");
    return r;
}

struct CashBookStoreTest : MoneyTest {
    qint64 add(const CashBookRecord& r) {
        const auto saved = CashBookStore(mainDb()).insert(r);
        EXPECT_TRUE(saved);
        return saved ? saved.saved->code : 0;
    }
    static QString column(const QString& name, qint64 code) {
        return value(QStringLiteral("SELECT %1 FROM cashbook WHERE code = ?").arg(name), {code}).toString();
    }
};
}  // namespace

TEST_F(CashBookStoreTest, InsertGivesTheRowItsCodeAndCutsThePersonTexts) {
    CashBookRecord r = row(QStringLiteral("2026-03-02"), QStringLiteral("식대"), 0, 12000);
    r.uname = QString(60, QLatin1Char('u'));
    r.cname = QStringLiteral("김밥'천국");
    r.transfer = 1;
    const qint64 code = add(r);
    ASSERT_GT(code, 0);
    const auto back = CashBookStore(mainDb()).load(code);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->acntname, QStringLiteral("식대"));
    EXPECT_EQ(back->uname.size(), 50);
    EXPECT_EQ(back->cname, QStringLiteral("김밥'천국"));
    EXPECT_DOUBLE_EQ(back->outlay, 12000);
    EXPECT_EQ(back->transfer, 1);
    EXPECT_EQ(back->regucode, QStringLiteral("00"));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(CashBookStoreTest, InsertRefusesABadDateOrNoAccountAndWritesNothing) {
    for (const auto& [date, account] :
         {std::pair{"2026-02-30", "식대"}, std::pair{"", "식대"}, std::pair{"2026-03-02", "  "}}) {
        rec.clear();
        EXPECT_FALSE(
            CashBookStore(mainDb()).insert(row(QString::fromLatin1(date), QString::fromUtf8(account), 1, 0)));
        EXPECT_EQ(rec.entries.size(), 1u);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook")), 0);
}

TEST_F(CashBookStoreTest, EachColumnIsChangedAloneFromItsText) {
    const qint64 code = add(row(QStringLiteral("2026-03-02"), QStringLiteral("식대"), 0, 12000));
    const qint64 other = add(row(QStringLiteral("2026-03-03"), QStringLiteral("잡수입"), 500, 0));
    const struct {
        CashBookField field;
        const char* text;
        const char* column;
        const char* stored;
    } cases[] = {{CashBookField::Date, "2026-03-09", "sdate", "2026-03-09"},
                 {CashBookField::Account, "교통비", "acntname", "교통비"},
                 {CashBookField::Detail, "택시 '왕복'", "detail", "택시 '왕복'"},
                 {CashBookField::User, "홍길동", "uname", "홍길동"},
                 {CashBookField::Place, "개인택시", "cname", "개인택시"},
                 {CashBookField::Outlay, "15000", "outlay", "15000"},
                 {CashBookField::Outlay, "", "outlay", "0"},
                 {CashBookField::Income, "3000", "income", "3000"},
                 {CashBookField::Transfer, "1", "transfer", "1"},
                 {CashBookField::Transfer, "", "transfer", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(CashBookStore(mainDb()).update(code, c.field, QString::fromUtf8(c.text)));
        EXPECT_EQ(column(QString::fromLatin1(c.column), code), QString::fromUtf8(c.stored));
    }
    const auto changed = CashBookStore(mainDb()).load(code);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->sdate, QStringLiteral("2026-03-09"));
    EXPECT_EQ(changed->acntname, QStringLiteral("교통비"));
    EXPECT_DOUBLE_EQ(changed->income, 3000);
    EXPECT_DOUBLE_EQ(changed->outlay, 0);
    EXPECT_EQ(changed->ctype, int(CashMoney));
    const auto untouched = CashBookStore(mainDb()).load(other);
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->acntname, QStringLiteral("잡수입"));
    EXPECT_DOUBLE_EQ(untouched->income, 500);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(CashBookStoreTest, ChangeOrDeletionOfAMissingRowIsToldAndChangesNothing) {
    const qint64 code = add(row(QStringLiteral("2026-03-02"), QStringLiteral("식대"), 0, 12000));
    EXPECT_FALSE(CashBookStore(mainDb()).update(code + 1, CashBookField::Outlay, QStringLiteral("1")));
    EXPECT_EQ(rec.lastText(), cashBookNotSavedText());
    EXPECT_FALSE(CashBookStore(mainDb()).update(code, CashBookField::Date, QStringLiteral("2026-13-01")));
    EXPECT_EQ(column(QStringLiteral("sdate"), code), QStringLiteral("2026-03-02"));
    ASSERT_TRUE(CashBookStore(mainDb()).remove(code));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook")), 0);
    rec.clear();
    EXPECT_FALSE(CashBookStore(mainDb()).remove(code));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("warn"));
    EXPECT_EQ(rec.entries[0].text, cashBookNotDeletedText());
}

TEST_F(CashBookStoreTest, InsertChangeAndDeletionAreToldAsCashBookEntries) {
    HeardNotices notices;
    const qint64 code = add(row(QStringLiteral("2026-03-02"), QStringLiteral("식대"), 0, 12000));
    ASSERT_TRUE(CashBookStore(mainDb()).update(code, CashBookField::Outlay, QStringLiteral("1")));
    ASSERT_TRUE(CashBookStore(mainDb()).remove(code));
    const RecordKind k = RecordKind::CashBookEntry;
    EXPECT_EQ(notices.heard, (QStringList{HeardNotices::saved(k, code, ChangeMode::Added),
                                          HeardNotices::saved(k, code, ChangeMode::Edited),
                                          HeardNotices::removed(k, code)}));
}

TEST_F(CashBookStoreTest, RowsOfANoteProcessingGoWithTheCallersTransaction) {
    {
        Transaction t(mainDb());
        cashbook::insertRow(mainDb(), row(QStringLiteral("2026-03-05"), QStringLiteral("어음만기"), 70000, 0,
                                          1, CashBankBook, 3, QStringLiteral("가나1234")));
        // not committed: the caller's save failed later
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook")), 0);
    {
        Transaction t(mainDb());
        cashbook::insertRow(mainDb(), row(QStringLiteral("2026-03-05"), QStringLiteral("어음만기"), 70000, 0,
                                          1, CashBankBook, 3, QStringLiteral("가나1234")));
        cashbook::insertRow(mainDb(), row(QStringLiteral("2026-03-05"), QStringLiteral("어음할인"), 69000, 0,
                                          1, CashMoney, 1, QStringLiteral("가나1234")));
        t.commit();
    }
    Transaction t(mainDb());
    EXPECT_EQ(cashbook::deleteNoteRows(mainDb(), QStringLiteral("가나1234"), QStringLiteral("어음만기")), 1);
    t.commit();
    EXPECT_EQ(value(QStringLiteral("SELECT acntname FROM cashbook")).toString(), QStringLiteral("어음할인"));
}

TEST_F(CashBookStoreTest, BalanceBeforeADateByOfficeKindSubCodeAndAccount) {
    add(row(QStringLiteral("2026-02-27"), QStringLiteral("식대"), 0, 10000, 1));
    add(row(QStringLiteral("2026-02-28"), QStringLiteral("잡수입"), 50000, 0, 1, CashBankBook, 2));
    add(row(QStringLiteral("2026-02-28"), QStringLiteral("식대"), 0, 4000, 2, CashCard, 5));
    add(row(QStringLiteral("2026-02-28"), QStringLiteral("식대"), 0, 700, 0));
    add(row(QStringLiteral("2026-03-01"), QStringLiteral("식대"), 0, 99999, 1));  // on the day: not before it
    const struct {
        const char* start;
        int kind;
        qint64 sub;
        const char* account;
        int office;
        double balance;
    } cases[] = {{"2026-03-01", 0, 0, "", -1, 35300},    {"2026-03-01", 0, 0, "", 1, 40000},
                 {"2026-03-01", 0, 0, "", 0, -700},      {"2026-03-01", 0, 0, "", 2, -4000},
                 {"2026-03-01", 2, 0, "", -1, 50000},    {"2026-03-01", 3, 5, "", -1, -4000},
                 {"2026-03-01", 3, 6, "", -1, 0},        {"2026-03-01", 0, 0, "식대", -1, -14700},
                 {"2026-03-01", 0, 0, "   ", -1, 35300}, {"2026-03-01", 0, 0, "식%", -1, 0},
                 {"2026-02-28", 0, 0, "", -1, -10000},   {"2026-01-01", 0, 0, "", -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.start << " " << c.kind << " " << c.sub << " " << c.account << " " << c.office);
        EXPECT_DOUBLE_EQ(getCashBookPrevBaln(QString::fromLatin1(c.start), c.kind, c.sub,
                                             QString::fromUtf8(c.account), c.office),
                         c.balance);
    }
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(CashBookStoreTest, BalanceOfAnEmptyBookIsZeroAndAFailureIsTrapped) {
    EXPECT_DOUBLE_EQ(getCashBookPrevBaln(QStringLiteral("2026-03-01"), 0, 0, QString(), -1), 0);
    mainDb().exec(QStringLiteral("DROP TABLE cashbook"));
    EXPECT_DOUBLE_EQ(getCashBookPrevBaln(QStringLiteral("2026-03-01"), 0, 0, QString(), -1), 0);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.endsWith(
        QStringLiteral(") in procedure GetCashBookPrevBaln of Module modCashBook_Link")))
        << rec.entries[0].text.toStdString();
}

TEST_F(CashBookStoreTest, ListCarriesTheBalanceForwardAndRunsItDownTheRows) {
    add(row(QStringLiteral("2026-02-20"), QStringLiteral("잡수입"), 100000, 0));
    add(row(QStringLiteral("2026-02-21"), QStringLiteral("식대"), 0, 30000));
    add(row(QStringLiteral("2026-03-03"), QStringLiteral("식대"), 0, 8000));
    add(row(QStringLiteral("2026-03-01"), QStringLiteral("잡수입"), 20000, 0));
    add(row(QStringLiteral("2026-03-01"), QStringLiteral("교통비"), 0, 5000));
    add(row(QStringLiteral("2026-03-31"), QStringLiteral("식대"), 0, 1000, 2));
    add(row(QStringLiteral("2026-04-01"), QStringLiteral("식대"), 0, 1000));
    CashBookFilter f;
    f.from = QStringLiteral("2026-03-01");
    f.to = QStringLiteral("2026-03-31");
    f.office = 1;
    const CashBookListing l = loadCashBook(mainDb(), f);
    EXPECT_DOUBLE_EQ(l.carried, 70000);
    ASSERT_EQ(l.lines.size(), 3u);
    // by date, then by the order of entry
    EXPECT_EQ(l.lines[0].row.acntname, QStringLiteral("잡수입"));
    EXPECT_EQ(l.lines[1].row.acntname, QStringLiteral("교통비"));
    EXPECT_EQ(l.lines[2].row.sdate, QStringLiteral("2026-03-03"));
    EXPECT_DOUBLE_EQ(l.lines[0].balance, 90000);
    EXPECT_DOUBLE_EQ(l.lines[1].balance, 85000);
    EXPECT_DOUBLE_EQ(l.lines[2].balance, 77000);
    EXPECT_DOUBLE_EQ(l.incomeTotal, 20000);
    EXPECT_DOUBLE_EQ(l.outlayTotal, 13000);
    f.office = -1;
    EXPECT_EQ(loadCashBook(mainDb(), f).lines.size(), 4u);
}

TEST_F(CashBookStoreTest, ListFiltersBySideAccountPatternAndLiteralDetail) {
    add(row(QStringLiteral("2026-02-20"), QStringLiteral("식대"), 0, 30000));
    add(row(QStringLiteral("2026-02-20"), QStringLiteral("식대보조"), 10000, 0));
    add(row(QStringLiteral("2026-03-02"), QStringLiteral("식대"), 0, 8000, 1, CashMoney, 1,
            QStringLiteral("점심 50%")));
    add(row(QStringLiteral("2026-03-02"), QStringLiteral("식대보조"), 3000, 0, 1, CashMoney, 1,
            QStringLiteral("점심 5000")));
    add(row(QStringLiteral("2026-03-03"), QStringLiteral("교통비"), 0, 2000, 1, CashMoney, 1,
            QStringLiteral("O'Neil 택시_1")));
    CashBookFilter f;
    f.from = QStringLiteral("2026-03-01");
    f.to = QStringLiteral("2026-03-31");
    auto accounts = [](const CashBookListing& l) {
        QStringList out;
        for (const CashBookLine& x : l.lines) out << x.row.acntname + QLatin1Char('/') + x.row.detail;
        return out;
    };
    f.side = CashBookSide::IncomeOnly;
    CashBookListing l = loadCashBook(mainDb(), f);
    EXPECT_EQ(accounts(l), QStringList{QStringLiteral("식대보조/점심 5000")});
    EXPECT_DOUBLE_EQ(l.carried, -20000);  // every earlier row, income and outlay
    EXPECT_DOUBLE_EQ(l.lines[0].balance, -17000);
    f.side = CashBookSide::OutlayOnly;
    EXPECT_EQ(loadCashBook(mainDb(), f).lines.size(), 2u);
    f.side = CashBookSide::Both;
    // a plain name: the same rows for the list and the balance
    f.account = QStringLiteral("식대");
    l = loadCashBook(mainDb(), f);
    EXPECT_EQ(accounts(l), QStringList{QStringLiteral("식대/점심 50%")});
    EXPECT_DOUBLE_EQ(l.carried, -30000);
    // a pattern widens the list only
    f.account = QStringLiteral("식대%");
    l = loadCashBook(mainDb(), f);
    EXPECT_EQ(l.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(l.carried, 0);
    f.account.clear();
    // the detail is looked for literally
    f.detail = QStringLiteral("50%");
    EXPECT_EQ(accounts(loadCashBook(mainDb(), f)), QStringList{QStringLiteral("식대/점심 50%")});
    f.detail = QStringLiteral("택시_");
    EXPECT_EQ(loadCashBook(mainDb(), f).lines.size(), 1u);
    f.detail = QStringLiteral("택_");
    EXPECT_EQ(loadCashBook(mainDb(), f).lines.size(), 0u);
    f.detail = QStringLiteral("O'Neil");
    EXPECT_EQ(loadCashBook(mainDb(), f).lines.size(), 1u);
}

struct CashBookComboTest : CashBookStoreTest {
    void SetUp() override {
        CashBookStoreTest::SetUp();
        for (const auto& [code, office, bank, name, number, hidden] :
             {std::tuple{1, 1, "국민", "본점", "123-45", 0}, std::tuple{2, 1, "기업", "운영", "", 0},
              std::tuple{3, 1, "농협", "옛통장", "9", 1}, std::tuple{4, 2, "신한", "지점", "77", 0}})
            mainDb().exec(QStringLiteral("INSERT INTO bankbook (code, ocode, bkname, name, number, hidden)"
                                         " VALUES (?, ?, ?, ?, ?, ?)"),
                          {code, office, QString::fromUtf8(bank), QString::fromUtf8(name),
                           QString::fromUtf8(number), hidden});
        for (const auto& [code, name, hidden] :
             {std::tuple{5, "현대카드", 0}, std::tuple{6, "BC카드", 0}, std::tuple{7, "옛카드", 1}})
            mainDb().exec(
                QStringLiteral("INSERT INTO crcard (code, name, fee, setday, hidden) VALUES (?, ?, 0, 0, ?)"),
                {code, QString::fromUtf8(name), hidden});
    }
    static QStringList items(const QComboBox& c) {
        QStringList out;
        for (int i = 0; i < c.count(); ++i)
            out << c.itemText(i) +
                       (c.itemData(i).isValid() ? QLatin1Char('=') + c.itemData(i).toString() : QString());
        return out;
    }
};

TEST_F(CashBookComboTest, SubCodeComboByKindOfMeans) {
    const struct {
        int kind;
        QStringList items;
    } cases[] = {
        {0, {QStringLiteral("전체")}},
        {-1, {QStringLiteral("전체")}},
        {1, {QStringLiteral("전체"), QStringLiteral("현금=1")}},
        {2, {QStringLiteral("전체"), QStringLiteral("국민 본점 123-45=1"), QStringLiteral("기업 운영=2")}},
        {6, {QStringLiteral("전체"), QStringLiteral("국민 본점 123-45=1"), QStringLiteral("기업 운영=2")}},
        {3, {QStringLiteral("전체"), QStringLiteral("BC카드=6"), QStringLiteral("현대카드=5")}},
        {5, {QStringLiteral("전체"), QStringLiteral("BC카드=6"), QStringLiteral("현대카드=5")}}};
    QComboBox combo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fillSTLDtl(&combo, c.kind);
        EXPECT_EQ(items(combo), c.items);
        EXPECT_EQ(combo.currentIndex(), 0);
    }
    appState().loginOffice = 3;  // no bank book of its own
    fillSTLDtl(&combo, 2);
    EXPECT_EQ(items(combo), QStringList{QStringLiteral("전체")});
}

TEST_F(CashBookComboTest, SubCodeNamesOfListedRows) {
    const CashSubCodes subs = loadCashSubCodes(mainDb(), 1);
    EXPECT_EQ(subs.nameOf(CashMoney, 1), QStringLiteral("현금"));
    EXPECT_EQ(subs.nameOf(CashBankBook, 1), QStringLiteral("국민 본점"));
    EXPECT_EQ(subs.nameOf(CashBankBook, 3), QString());  // hidden
    EXPECT_EQ(subs.nameOf(CashBankBook, 4), QString());  // another office's
    EXPECT_EQ(subs.nameOf(CashCard, 6), QStringLiteral("BC카드"));
    EXPECT_EQ(subs.nameOf(CashCard, 1), QString());
    EXPECT_EQ(subs.nameOf(0, 1), QString());
    EXPECT_EQ(cashKindText(2), QStringLiteral("통장"));
    EXPECT_EQ(cashKindText(4), QString());
}

TEST_F(CashBookComboTest, AccountComboByName) {
    QComboBox combo;
    fillAccountCombo(&combo, false);
    EXPECT_EQ(combo.count(), 0);
    for (const char* name : {"식대", "교통비", "잡수입"})
        mainDb().exec(QStringLiteral("INSERT INTO accounts (name, section) VALUES (?, 1)"),
                      {QString::fromUtf8(name)});
    fillAccountCombo(&combo, true);
    EXPECT_EQ(items(combo), (QStringList{QString(), QStringLiteral("교통비"), QStringLiteral("식대"),
                                         QStringLiteral("잡수입")}));
}
