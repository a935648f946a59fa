#pragma once
// The list of sent invoices against the MariaDB test server: three offices (passed, joined,
// not joined), bill_publish rows of two suppliers, several buyers, dates and states, and local
// invoices carrying the remote numbers as their sent marks.
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

#include "OwnServiceFixture.h"
#include "common/AppState.h"
#include "controls/HCTerm.h"
#include "etax/ownservice/FrmETax_manage.h"
#include "etax/ownservice/SentInvoiceGrid.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadModel.h"
#include "grid/cFpPreview.h"

using sentlist::Col;
using sentlist::col;

inline const QString kJoined = QStringLiteral("130-86-12344");
inline const QString kNotJoined = QStringLiteral("105-87-11119");

struct SentInvoiceRow {
    QString from, date, buyerName, buyerNo;
    QString items[3], standards[3], counts[3];
    int offer = 0;
    int admission = 1, irecved = 0;
};

struct SentListTest : OwnServiceTest {
    std::unique_ptr<FrmETax_manage> w;
    QStringList opened;
    QHash<QString, qint64> idx;  // remote numbers by the test's own names

    void SetUp() override {
        OwnServiceTest::SetUp();
        if (HasFatalFailure()) return;
        mainDb().exec(QStringLiteral("UPDATE office SET compname = '가나상사' WHERE code = 1"));
        mainDb().exec(
            QStringLiteral("INSERT INTO office (code, compname, compsn) VALUES (2, '나라상사', ?), (3, "
                           "'다라상사', ?)"),
            {kJoined, kNotJoined});
        appState().companyName = QStringLiteral("가나상사");
        server.member(kNo, 37);
        server.member(kJoined, 4, QStringLiteral("other pw"));
        client->addPassMember(kNo);
        // 2026-03: three on the first day (two buyers), one in the middle, one on the last day;
        // one each side of the month; the other supplier on the first day
        add("a", {kNo,
                  "2026-03-01",
                  "가게A",
                  "111-11-11111",
                  {"콜라", "사이다", ""},
                  {"1.5L", "", ""},
                  {"2", "3", ""},
                  10000,
                  1,
                  0});
        add("b", {kNo,
                  "2026-03-01",
                  "나게B",
                  "222-22-22222",
                  {"우유", "", "빵"},
                  {"", "", "대"},
                  {"1", "", "4"},
                  20000,
                  2,
                  1});
        add("c", {kNo,
                  "2026-03-01",
                  "가게A",
                  "111-11-11111",
                  {"물", "", ""},
                  {"", "", ""},
                  {"", "", ""},
                  5000,
                  3,
                  0});
        add("d", {kNo,
                  "2026-03-15",
                  "나게B",
                  "222-22-22222",
                  {"과자", "", ""},
                  {"", "", ""},
                  {"7", "", ""},
                  3000,
                  0,
                  5});
        add("e", {kNo,
                  "2026-03-31",
                  "가게A",
                  "111-11-11111",
                  {"라면", "", ""},
                  {"봉", "", ""},
                  {"10", "", ""},
                  4000,
                  4,
                  1});
        add("before", {kNo,
                       "2026-02-28",
                       "가게A",
                       "111-11-11111",
                       {"x", "", ""},
                       {"", "", ""},
                       {"1", "", ""},
                       100,
                       1,
                       0});
        add("after", {kNo,
                      "2026-04-01",
                      "가게A",
                      "111-11-11111",
                      {"y", "", ""},
                      {"", "", ""},
                      {"1", "", ""},
                      100,
                      1,
                      0});
        add("other", {kJoined,
                      "2026-03-01",
                      "가게A",
                      "111-11-11111",
                      {"z", "", ""},
                      {"", "", ""},
                      {"1", "", ""},
                      700,
                      1,
                      0});
        int code = 1;
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("other")})
            mainDb().exec(
                QStringLiteral("INSERT INTO taxlist_m (code, ocode, ccode, etax) VALUES (?, 1, 'C1', ?)"),
                {QString::number(code++), idx.value(name)});
        setExcelExportOpener([this](const QString& f) { opened << f; });
        setExcelExportClock(
            [n = 0]() mutable { return QDateTime(QDate(2026, 3, 31), QTime(12, 0)).addSecs(n++); });
    }
    void TearDown() override {
        closeOpenWindows();
        w.reset();
        releaseFpPreviewInstance();
        setExcelExportOpener(nullptr);
        setExcelExportClock(nullptr);
        OwnServiceTest::TearDown();
    }
    void add(const QString& name, const SentInvoiceRow& r) {
        const QStringList d = r.date.split(QLatin1Char('-'));
        QString sql = QStringLiteral(
            "INSERT INTO bill_publish (from_companynum, serialNum, companyNum, companyName, year, month, day,"
            " item_1, standard_1, cnt_1, item_2, standard_2, cnt_2, item_3, standard_3, cnt_3, offerPrice,"
            " billPrice, totalPrice, irecved, admission) VALUES (");
        const QStringList texts{
            r.from,      QStringLiteral("1"), r.buyerNo,      r.buyerName, d[0],       d[1],
            d[2],        r.items[0],          r.standards[0], r.counts[0], r.items[1], r.standards[1],
            r.counts[1], r.items[2],          r.standards[2], r.counts[2]};
        for (const QString& t : texts) sql += server.admin->quote(t) + QLatin1Char(',');
        sql += QStringLiteral("'%1', '%2', '%3', %4, %5)")
                   .arg(r.offer)
                   .arg(r.offer / 10)
                   .arg(r.offer + r.offer / 10)
                   .arg(r.irecved)
                   .arg(r.admission);
        server.admin->real_query(sql);
        idx.insert(name, server.scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toLongLong());
    }
    void open() {
        w = std::make_unique<FrmETax_manage>();
        ASSERT_TRUE(show(w.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        // the first activation's query of today: nothing sent today
        ASSERT_TRUE(QTest::qWaitFor([this] { return w->frame().shownOnce() && floatShown(); }, 5000))
            << rec.texts().join("|").toStdString();
        rec.clear();
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
    }
    bool floatShown() const {
        for (const auto& e : rec.entries)
            if (e.kind == QLatin1String("float") && e.text == QStringLiteral("검색된 결과가 없습니다."))
                return true;
        return false;
    }
    // F5, once the window is active again (after a dialog)
    void query() {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F5);
    }
    SpreadGrid& g() { return *w->spList; }
    // The remote numbers the grid lists, in order (0 for a total or subtotal row).
    QList<qint64> listed() {
        QList<qint64> out;
        for (int r = 1; r <= g().maxRows(); ++r) out << qint64(g().getNumber(col(Col::RowKey), r));
        return out;
    }
    qint64 n(const char* name) const { return idx.value(QString::fromLatin1(name)); }
    int rowOf(const char* name) { return int(listed().indexOf(n(name))) + 1; }
    QString remoteCount(const char* name) {
        return server.scalar(QStringLiteral("SELECT COUNT(*) FROM bill_publish WHERE idx = %1").arg(n(name)));
    }
    qint64 localMark(int code) {
        return mainDb()
            .query(QStringLiteral("SELECT etax FROM taxlist_m WHERE code = ?"), {QString::number(code)})
            .value(0, 0)
            .toLongLong();
    }
};
