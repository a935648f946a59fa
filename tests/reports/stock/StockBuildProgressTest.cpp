// The stock builds' progress window, as the daily stock report and the in-and-out ledger show it:
// the stages' titles in order over the window, the events of the window system delivered while
// the build runs, and no progress window left after it.
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include "InvnWindowFixture.h"
#include "controls/ProgressDialog.h"
#include "reports/stock/FrmRPT_invnIO.h"

namespace {

// The titles every progress window takes, and whether an event posted before the query came
// while one was on the screen.
struct ProgressWatch : QObject {
    QStringList titles;
    bool deliveredDuringBuild = false;
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    static bool progressShown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmProgress*>(w) && w->isVisible()) return true;
        return false;
    }
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        deliveredDuringBuild = progressShown();
        return true;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowTitleChange)
            if (auto* p = qobject_cast<FrmProgress*>(o)) titles << p->windowTitle();
        return false;
    }
};

struct StockBuildProgressTest : InvnWindowTest {};

TEST_F(StockBuildProgressTest, TheDailyReportShowsTheStagesOfEitherBuildAndKeepsTheEventsGoing) {
    open();
    const struct {
        bool fast;
        QStringList titles;
    } cases[] = {
        // the first query writes the copy of the products
        {false,
         {"자료 준비중(상품)...", "자료 처리중(기초)...", "자료 처리중(입고)...", "자료 처리중(출고)..."}},
        {true,
         {"자료 처리중(기초)...", "자료 처리중(이월입고)...", "자료 처리중(이월출고)...",
          "자료 처리중(기간입고)...", "자료 처리중(기간출고)..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fast);
        if (w->chkFastView->isChecked() != c.fast) click(w->chkFastView);
        ProgressWatch watch;
        watch.post();
        query();  // F5, also after the first build
        EXPECT_EQ(watch.titles, c.titles);
        EXPECT_TRUE(watch.deliveredDuringBuild);
        EXPECT_FALSE(ProgressWatch::progressShown());
        EXPECT_GT(g().maxRows(), 0);
    }
}

TEST_F(StockBuildProgressTest, TheInAndOutLedgerShowsTheCarriedStages) {
    slip("buy", QStringLiteral("2026-02-10"), QStringLiteral("P00001"), 5, 100);
    FrmRPT_invnIO io;
    ASSERT_TRUE(showActive(&io));
    setPeriod(io.hmDate, "2026-03-01", "2026-03-31");
    choose(io.hcmbBPlace, 0);
    choose(io.hcmbSHouse, 0);
    ProgressWatch watch;
    watch.post();
    QTest::keyClick(&io, Qt::Key_F5);
    EXPECT_EQ(watch.titles, (QStringList{"자료 처리중(기초 STEP1)...", "자료 처리중(기초 STEP2)..."}));
    EXPECT_TRUE(watch.deliveredDuringBuild);
    EXPECT_FALSE(ProgressWatch::progressShown());
}

}  // namespace
