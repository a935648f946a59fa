/*
 * Puts the schedule calendar on a fresh database file and drives it with real mouse events. SetUp
 * creates the schema, logs in user 01 of office 1 and leaves the schedule table without entries,
 * so a test calls seed() or add() first, then open(), which builds the window. The helpers after
 * open() go through w, which is null until then. They turn a date into a cell number with
 * monthShown().cellOf and into a grid column and row with MonthGrid, so they work on the month
 * last shown.
 */
#pragma once
// The schedule windows on a real database: two offices, two users, entries of every share
// type, repeating, closed and categorised ones; the windows used with keys and clicks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "grid/SpreadGrid.h"
#include "messaging/FrmTool_SCED.h"
#include "messaging/FrmTool_SCED_sub.h"
#include "messaging/ScheduleStore.h"
#include "support/GridMouse.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "support/WindowActions.h"

struct ScheduleWindowTest : ::testing::Test, WindowActions {
    TestFolder folder;
    RecordingPresenter rec;
    std::unique_ptr<FrmTool_SCED> w;

    // The login fields and the setting are shared program state, not members of the fixture, so
    // they are written again before every test.
    void SetUp() override {
        QDir().mkpath(appState().dbFolder);
        mainDb().open(folder.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(mainDb());
        mainDb().exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점')"));
        mainDb().exec(
            QStringLiteral("INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'KIM', "
                           "'김영업', 1), ('02', 'LEE', '이지점', 2)"));
        AppState& s = appState();
        s.loginUserCode = QStringLiteral("01");
        s.loginUserName = QStringLiteral("김영업");
        s.loginOffice = 1;
        s.companyName = QStringLiteral("조림상사");
        saveSetting(QStringLiteral("Config_Form"), QStringLiteral("스케줄_구분"), QStringLiteral("1"));
    }
    void TearDown() override {
        // Windows go before the connection: a window still open after close() could query a closed
        // database.
        closeOpenWindows();
        w.reset();
        mainDb().close();
    }
    // The parameters are ordered for short calls, not like the columns, so the bound list puts
    // them back into column order. Returns the key of the new row, for tests that edit or delete
    // it.
    static qint64 add(const QString& sdate, const QString& note, int ocode, const QString& charge,
                      int cyclic = 0, int hidden = 0, const QString& gubun = QString(),
                      const QString& stime = QString()) {
        mainDb().exec(
            QStringLiteral("INSERT INTO schedules (ocode, sdate, stime, `note`, hidden, cyclic, charge, "
                           "gubun) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {ocode, sdate, stime, note, hidden, cyclic, charge, gubun});
        return mainDb().lastInsertId();
    }
    // Entries of March 2024 in every scope.
    static void seed() {
        add("2024-03-05", "전체공지", 0, "");
        add("2024-03-06", "본사회의", 1, "", 0, 0, "회의", "09:30");
        add("2024-03-06", "지점회의", 2, "");
        add("2024-03-07", "내 약속", 1, "01");
        add("2024-03-07", "남의 약속", 2, "02");
        add("2024-03-08", "끝난 일", 1, "", 0, 1);
        // The rows with cyclic 1 and 2 are dated 2023-01-20 and 2030-03-25, so they can reach
        // March 2024 only by repeating. The second one starts later than the month it is looked
        // for in.
        add("2023-01-20", "매월 정산", 1, "", 1);
        add("2030-03-25", "창립기념", 1, "", 2);
        add("2024-02-28", "2월 말 일", 1, "");
    }
    static void settle() { QApplication::processEvents(); }

    // Opens the calendar on the month.
    void open(int year, int month, int shareType = 1) {
        // Written before the window is constructed, so a constructor that reads the setting gets
        // this share type.
        saveSetting(QStringLiteral("Config_Form"), QStringLiteral("스케줄_구분"), QString::number(shareType));
        w = std::make_unique<FrmTool_SCED>();
        // A failed assertion here leaves open() but not the calling test, which then goes on with
        // a window that is not active.
        ASSERT_TRUE(showActive(w.get()));
        showMonth(year, month);
    }
    void showMonth(int year, int month) {
        w->udYear->setValue(year);
        // The list index counts from 0, so March is index 2.
        w->cmbMonth->setCurrentIndex(month - 1);
        settle();
    }
    SpreadGrid& grid() { return *w->spList; }
    // The entry cell of the day.
    QString entries(const QDate& d) {
        const int n = w->monthShown().cellOf(d);
        // A day outside the shown grid has a negative cell number and reads as empty text, the
        // same as a day without entries.
        return n < 0 ? QString() : grid().getText(MonthGrid::column(n), MonthGrid::entryRow(n));
    }
    QString entries(int y, int m, int d) { return entries(QDate(y, m, d)); }
    QString number(const QDate& d) {
        const int n = w->monthShown().cellOf(d);
        return grid().getText(MonthGrid::column(n), MonthGrid::numberRow(n));
    }
    // Every entry line of the shown grid.
    QStringList allLines() {
        QStringList out;
        for (int n = 0; n < MonthGrid::Cells; ++n)
            for (const QString& l : grid()
                                        .getText(MonthGrid::column(n), MonthGrid::entryRow(n))
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                out << l;
        return out;
    }
    // Makes the day's entry cell active with a click on it.
    void clickDay(const QDate& d) {
        // The day has to be in the shown month grid; a negative cell number is not caught here.
        const int n = w->monthShown().cellOf(d);
        const int col = MonthGrid::column(n), row = MonthGrid::entryRow(n);
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, gridCellRect(grid(), col, row).center());
        settle();
    }
    void doubleClickDay(const QDate& d) {
        const int n = w->monthShown().cellOf(d);
        const int col = MonthGrid::column(n), row = MonthGrid::entryRow(n);
        // SpreadGrid counts columns and rows from 1 and its model from 0, hence the minus one on
        // both.
        const QRect r = grid().visualRect(grid().model()->index(row - 1, col - 1));
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, r.center());
    }
    void chooseUser(const QString& code) {
        w->fbUser->FindName(code);
        // The signal is emitted by hand, so the window's slots run as after a successful search,
        // whatever FindName itself emits.
        emit w->fbUser->afterFind(true);
        settle();
    }
    // The condition is pasted into the SQL as it stands; the default of 1 is true for every row
    // and counts the whole table.
    static qint64 count(const QString& where = QStringLiteral("1")) {
        return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM schedules WHERE ") + where).toLongLong();
    }
};
