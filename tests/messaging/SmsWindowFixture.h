#pragma once
// The SMS target window on a real database: customers of both sides, two offices, a hidden and
// a shared one, with sales and purchase lines; the window shown and active.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "SmsSenderFixture.h"
#include "controls/DateControls.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "messaging/FrmTool_SMS.h"
#include "messaging/SmsWindows.h"
#include "support/NewMainDb.h"

struct SmsWindowTest : ::testing::Test {
    TestFolder tmp;
    RecordingPresenter rec;
    SmsSenders senders{tmp.path(QStringLiteral("senders"))};
    std::unique_ptr<FrmTool_SMS> w;

    void SetUp() override {
        openNewMainDb();
        // The customers differ so that a filter shows by who is missing: S3 and S4 belong to
        // office 2 and only S3 is shared, S5 is hidden, B1 has part 0 and S2 part 2. S6 has no
        // number of any kind, S2 has one only in telno1, and S3 has one in each of the three
        // number columns.
        mainDb().execScript(QStringLiteral(
            "INSERT INTO office (code, compname) VALUES (2, '지점');"
            "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'KIM', '김영업', 1),"
            " ('02', 'LEE', '이지점', 1);"
            "INSERT INTO customer (code, compname, part, ocode, custshare, hidden, gcode, hpno, telno1, fax,"
            " charge, opendate, curn_baln_sale, curn_baln_buy) VALUES"
            " ('S1', '가나상사', 1, 1, 0, 0, 1, '010-1000-0001', '02-111-1111', '02-111-2222', '01',"
            "  '2000-12-20', 150000, 0),"
            " ('S2', '다라상회', 2, 1, 0, 0, 1, '', '011-222-3333', '', '02', '2010-01-10', 50000, 70000),"
            " ('S3', '마바공구', 1, 2, 1, 0, 1, '016-3', '031-3', '010-9', '', '', 0, 0),"
            " ('S4', '사아물산', 1, 2, 0, 0, 1, '010-4', '', '', '', '2000-12-25', 0, 0),"
            " ('S5', '자차유통', 1, 1, 0, 1, 1, '010-5', '', '', '', '2000-12-25', 900000, 0),"
            " ('B1', '카타자재', 0, 1, 0, 0, 1, '010-6', '', '', '', '', 0, 90000),"
            " ('S6', '하늘상사', 1, 1, 0, 0, 1, '', '', '', '', '1999-06-15', 0, 0);"));
        // The table name is put in as text because a name cannot be bound; the values are. Office,
        // staff and product codes are the same for each line, so the lines differ by customer and
        // day.
        auto line = [](const char* table, const char* code, const char* cust, const char* day) {
            mainDb().exec(QStringLiteral("INSERT INTO %1 (code, ocode, ccode, scode, pcode, dealdate) "
                                         "VALUES (?, 1, ?, 1, 'P1', ?)")
                              .arg(QLatin1String(table)),
                          {QLatin1String(code), QLatin1String(cust), QLatin1String(day)});
        };
        // S1 has two sales, so its first and last day differ, and S2 has a sale and a later
        // purchase. S3 and S5 have no lines at all.
        line("sale", "L1", "S1", "2024-01-05");
        line("sale", "L2", "S1", "2024-03-10");
        line("sale", "L3", "S2", "2024-02-20");
        line("sale", "L4", "S6", "2023-12-01");
        line("sale", "L5", "S4", "2024-01-01");
        line("buy", "L6", "S2", "2024-03-01");
        line("buy", "L7", "B1", "2024-01-01");
        appState().loginUserCode = QStringLiteral("01");
        appState().loginOffice = 1;
        w = std::make_unique<FrmTool_SMS>();
        w->show();
        w->activateWindow();
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override {
        w.reset();
        mainDb().close();
    }
    SpreadGrid& g() { return *w->spList; }
    QStringList column(int col) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) out << g().getText(col, r);
        return out;
    }
    // Gives names rather than row numbers, in grid order, so an expectation does not depend on
    // which row a customer landed in.
    QStringList ticked() {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r)
            if (g().getText(FrmTool_SMS::Tick, r) == QLatin1String("1"))
                out << g().getText(FrmTool_SMS::Name, r);
        return out;
    }
    // The grid counts from 1 and the model from 0; the rectangle is in viewport coordinates, which
    // is why clicks go to the viewport and not to the grid.
    QRect cell(int col, int row) { return g().visualRect(g().model()->index(row - 1, col - 1)); }
    void clickCell(int col, int row) {
        QTest::mouseClick(g().viewport(), Qt::LeftButton, {}, cell(col, row).center());
    }
    // On the box or the indicator, where a person clicks (a wide radio button takes clicks
    // only on its label).
    static void click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void query() { click(w->btnQuery); }
    QString count() const { return w->lblCountRec->text(); }
};
