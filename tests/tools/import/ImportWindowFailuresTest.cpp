// "가져오기" of the product and the customer import with each statement failing in turn, the reads
// before and between the write batches included, and with another PC (a process of its own)
// holding the books in a long write: nothing escapes the click, the user is told, each row is in
// the books whole or not at all, and the window imports once the books are free again.
#include <iostream>
#include <utility>
#include <vector>

#include "ImportFixture.h"
#include "common/MessageHold.h"
#include "support/BooksDump.h"
#include "support/BooksPeer.h"
#include "support/FailureSampling.h"
#include "tools/import/ImportFields.h"

using namespace dataimport;

namespace {

// Records every box and answers each question yes (the backup, the books not empty, the check's
// findings): every run goes as far as it can.
class YesPresenter : public Presenter {
public:
    QStringList boxes;
    explicit YesPresenter(Presenter* back) : m_back(back) { setPresenter(this); }
    ~YesPresenter() override { setPresenter(m_back); }
    void box(Icon, const QString&, const QString& text) override { boxes << text; }
    int ask(const QString&, const QString&, bool, int) override { return MsgYes; }
    void floatNotice(const QString&, int) override {}

private:
    Presenter* m_back;
};

// Rows of the run that are short of rows: a product without its prices or stock rows in every
// office and storehouse, a customer without its opening balance row.
qint64 brokenRows(int type) {
    const QString sql =
        type == 0
            ? QStringLiteral(
                  "SELECT COUNT(*) FROM product_m p WHERE p.code <> '000000' AND ("
                  " (SELECT COUNT(*) FROM product_d d WHERE d.pcode = p.code) <> (SELECT COUNT(*) FROM "
                  "office)"
                  " OR (SELECT COUNT(*) FROM invn_real r WHERE r.pcode = p.code) <>"
                  "  (SELECT COUNT(*) FROM office, storehouse)"
                  " OR (SELECT COUNT(*) FROM invn_base b WHERE b.pcode = p.code AND b.yyyymm = '000000') <>"
                  "  (SELECT COUNT(*) FROM office, storehouse))")
            : QStringLiteral(
                  "SELECT COUNT(*) FROM customer c WHERE c.compname IN ('가나상사', '다라유통') AND"
                  " NOT EXISTS (SELECT 1 FROM cust_base b WHERE b.ccode = c.code AND b.yyyymm = '000000')");
    return mainDb().scalar(sql).toLongLong();
}
// The names of the rows the sheet of the type imports.
QStringList importedNames(int type) {
    return type == 0 ? QStringList{QStringLiteral("콜라"), QStringLiteral("사이다")}
                     : QStringList{QStringLiteral("가나상사"), QStringLiteral("다라유통")};
}

// A row of the import as the books hold it: its own row and every row that hangs on it, without
// its code and its stamps; "" when it is not in the books.
QString importedRow(int type, const QString& name) {
    const QString code =
        mainDb()
            .scalar(type == 0 ? QStringLiteral("SELECT code FROM product_m WHERE name = ?")
                              : QStringLiteral("SELECT code FROM customer WHERE compname = ?"),
                    {name})
            .toString();
    if (code.isEmpty()) return {};
    const std::vector<std::pair<const char*, const char*>> parts =
        type == 0
            ? std::vector<std::pair<const char*, const char*>>{{"product_m", "code"},
                                                               {"product_d", "pcode"},
                                                               {"invn_real", "pcode"},
                                                               {"invn_base", "pcode"},
                                                               {"multy_price", "pcode"}}
            : std::vector<std::pair<const char*, const char*>>{{"customer", "code"}, {"cust_base", "ccode"}};
    QString out;
    for (const auto& [table, key] : parts) {
        const Recordset rs = mainDb().query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                                                .arg(QLatin1String(table), QLatin1String(key)),
                                            {code});
        out += QLatin1String(table) + QStringLiteral(":\n");
        for (int r = 0; r < rs.rowCount(); ++r) {
            for (int c = 0; c < rs.columnCount(); ++c) {
                const QString column = rs.columns()[c];
                if (column == QLatin1String(key) || column == QLatin1String("code") ||
                    column.contains(QLatin1String("date")) || column.contains(QLatin1String("modify")))
                    continue;
                out += column + QLatin1Char('=') + rs.text(r, c) + QLatin1Char(' ');
            }
            out += QLatin1Char('\n');
        }
    }
    return out;
}
qint64 importedRows(int type) {
    return mainDb()
        .scalar(type == 0 ? QStringLiteral("SELECT COUNT(*) FROM product_m WHERE name IN ('콜라', '사이다')")
                          : QStringLiteral(
                                "SELECT COUNT(*) FROM customer WHERE compname IN ('가나상사', '다라유통')"))
        .toLongLong();
}

struct ImportWindowFailures : ImportTest {
    // Answers what escaped the click ("" when nothing did).
    QString click() {
        try {
            QTest::mouseClick(w->btnImport, Qt::LeftButton);
        } catch (const DbError& e) {
            return e.message();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
    void prepare(int type) {
        if (type == 0) {
            load(0, {{"상품명", "매출가", "소분류"}, {"콜라", 1200, "음료"}, {"사이다", 1100, "음료"}});
            w->cmbColumn[prod::Name]->setCurrentIndex(1);
        } else {
            // a month closed before: each customer imported gets its balance row there too
            mainDb().exec(
                QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('202601', "
                               "'OLD001', 0, 0)"));
            load(1, {{"상호", "기초잔액", "그룹"}, {"가나상사", 5000, "도매"}, {"다라유통", 700, ""}});
            w->cmbVATType->setCurrentIndex(1);
        }
    }
    void unbold() { w->spList->setBlockBold(1, 1, w->spList->maxCols(), w->spList->maxRows(), false); }
    // Whether the window shows in bold exactly the rows the books hold.
    bool boldRowsAreTheBooks(int type) const {
        const QStringList names = importedNames(type);
        const QString sql = type == 0 ? QStringLiteral("SELECT COUNT(*) FROM product_m WHERE name = ?")
                                      : QStringLiteral("SELECT COUNT(*) FROM customer WHERE compname = ?");
        for (int r = 1; r <= names.size(); ++r)
            if (bold(r) != (count(sql, {names[r - 1]}) > 0)) return false;
        return true;
    }
    // Runs the import with each statement failing in turn, in each way a statement fails: answers
    // the statements of a whole run.
    int everyStatement(int type) {
        prepare(type);
        int statements = -1;
        BooksSnapshot start(mainDb());
        for (const auto& [mode, word] : kFailureModels) {
            SCOPED_TRACE(word);
            start.restore();
            unbold();
            const int n = everyStatement(type, mode, word);
            if (statements >= 0) EXPECT_EQ(n, statements);
            statements = n;
        }
        return statements;
    }
    // The loop of the import's kind runs every row's statements (InjectedFailureImport): the
    // window's runs take both ends and a fixed-seed sample between.
    int everyStatement(int type, FaultInjector::Mode mode, const char* word) {
        BooksSnapshot books(mainDb());
        FailureRuns chosen;
        {
            YesPresenter yes(&rec);
            chosen.total = countStatements(&mainDb(), FaultInjector::Scope::Everything,
                                           [&] { EXPECT_EQ(click(), QString()); });
        }
        EXPECT_EQ(importedRows(type), 2);
        EXPECT_EQ(brokenRows(type), 0);
        EXPECT_TRUE(boldRowsAreTheBooks(type));
        const QStringList names = importedNames(type);
        QStringList whole;
        for (const QString& name : names) whole << importedRow(type, name);
        if (type == 1)
            EXPECT_TRUE(whole[0].contains(QLatin1String("yyyymm=202601"))) << whole[0].toStdString();
        books.restore();
        unbold();
        int runs = 0;
        QString escaped;
        YesPresenter yes(&rec);
        const int statements = chosen.run(
            &mainDb(), FaultInjector::Scope::Everything,
            [&] {
                ++runs;
                yes.boxes.clear();
                escaped = click();
            },
            [&](int n, const QString& statement) {
                const std::string at = std::to_string(n) + " " + statement.toStdString();
                EXPECT_EQ(escaped, QString()) << at;
                EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                EXPECT_EQ(messageHolds(), 0) << at;
                EXPECT_FALSE(yes.boxes.isEmpty()) << at;
                EXPECT_EQ(brokenRows(type), 0) << at;
                for (int i = 0; i < names.size(); ++i) {
                    const QString row = importedRow(type, names[i]);
                    EXPECT_TRUE(row.isEmpty() || row == whole[i]) << at << "\n"
                                                                  << row.toStdString() << "whole:\n"
                                                                  << whole[i].toStdString();
                }
                EXPECT_TRUE(w->btnImport->isEnabled()) << at;
                EXPECT_TRUE(boldRowsAreTheBooks(type)) << at;
                books.restore();
                unbold();  // the window as before the run too
            },
            mode);
        EXPECT_GT(statements, 10);
        EXPECT_EQ(statements, chosen.total);
        EXPECT_EQ(runs, chosen.runs(statements));
        EXPECT_EQ(importedRows(type), 2);
        EXPECT_TRUE(boldRowsAreTheBooks(type));
        std::cout << "[ statements ] " << (type == 0 ? "product" : "customer") << " import window, " << word
                  << ": " << statements << " statements, " << runs << " runs (sampled)\n";
        return statements;
    }
    void heldByAnotherPc(int type) {
        prepare(type);
        sqlite3_busy_timeout(mainDb().handle(), 300);
        YesPresenter yes(&rec);
        {
            OtherPcHolding other(mainDb().path());
            ASSERT_TRUE(other.held());
            EXPECT_EQ(click(), QString());
            EXPECT_TRUE(other.release());
        }
        EXPECT_TRUE(yes.boxes.contains(
            QStringLiteral("다른 PC에서 작업 중이라 자료를 읽지 못했습니다.\r\n잠시 후 다시 하세요.")))
            << yes.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(yes.boxes.last(), QStringLiteral("작업도중 오류가 발생했습니다."));
        EXPECT_EQ(importedRows(type), 0);
        EXPECT_EQ(mainDb().transactionDepth(), 0);
        // the window imports once the books are free
        yes.boxes.clear();
        EXPECT_EQ(click(), QString());
        EXPECT_EQ(yes.boxes.last(), QStringLiteral("가져오기가 완료되었습니다."));
        EXPECT_EQ(importedRows(type), 2);
        EXPECT_EQ(brokenRows(type), 0);
    }
};

TEST_F(ImportWindowFailures, ProductImportCatchesEveryFailingStatement) { everyStatement(0); }
TEST_F(ImportWindowFailures, CustomerImportCatchesEveryFailingStatement) { everyStatement(1); }
TEST_F(ImportWindowFailures, ProductImportTellsOfAnotherPcHoldingTheBooks) { heldByAnotherPc(0); }
TEST_F(ImportWindowFailures, CustomerImportTellsOfAnotherPcHoldingTheBooks) { heldByAnotherPc(1); }

}  // namespace
