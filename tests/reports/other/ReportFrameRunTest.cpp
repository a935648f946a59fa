// The report frame's list run through F5 on a books file, with a read that writes its rows as
// they come (as the sales analysis does): a failure after some rows, or a read that stops after
// some rows, leaves no row, no fill and no box but the failure's.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "reports/ReportFrame.h"
#include "support/RecordingPresenter.h"
#include "support/ReportBooks.h"
#include "support/TempDir.h"
#include "support/WindowActions.h"

namespace {

class RunWindow : public ReportFrame {
public:
    RunWindow()
        : ReportFrame(
              {{QStringLiteral("FrmTest_run"), QStringLiteral("목록"), QString(), QString()}, 11115, 9195}) {
        spList->setMaxCols(1);
        finishLoading();
    }
    ListRun options;
    std::function<bool(ListRun&)> read;
    int fills = 0;

protected:
    void runQuery() override {
        ListRun run = options;
        runList(
            *spList, [&] { return read(run); }, [&](int) { ++fills; }, run);
    }
    void printList() override {}
};

struct ReportFrameRunTest : ::testing::Test, WindowActions {
    TestFolder folder;
    RecordingPresenter rec;
    std::unique_ptr<RunWindow> w;

    void SetUp() override { openReportBooks(); }
    void TearDown() override {
        w.reset();
        mainDb().close();
    }
    // Rows written into the grid as a streaming read writes them.
    void writeRows(int n) {
        for (int r = 1; r <= n; ++r) {
            w->spList->setMaxRows(r);
            w->spList->setText(1, r, QStringLiteral("행%1").arg(r));
        }
    }
};

TEST_F(ReportFrameRunTest, AReadThatFailsOrStopsAfterItsFirstRowsLeavesNoRow) {
    const struct Case {
        const char* what;
        bool fillWhenEmpty;
        bool fails;  // else it stops
        int boxes;
    } cases[] = {
        {"fails", false, true, 1},
        {"fails, filled when empty", true, true, 1},
        {"stops", false, false, 0},
        {"stops, filled when empty", true, false, 0},
    };
    for (const Case& c : cases) {
        w = std::make_unique<RunWindow>();
        ASSERT_TRUE(showActive(w.get()));
        w->options.step = QStringLiteral("Refresh_Stream");
        w->options.form = QStringLiteral("Form FrmTest_run");
        w->options.fillWhenEmpty = c.fillWhenEmpty;
        w->read = [this, fails = c.fails](ListRun& run) {
            writeRows(3);
            if (fails) (void)mainDb().query(QStringLiteral("SELECT code FROM no_such_table"));
            run.cancelled = true;
            return false;
        };
        rec.clear();
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(w->spList->maxRows(), 0) << c.what;
        EXPECT_EQ(w->fills, 0) << c.what;
        ASSERT_EQ(int(rec.entries.size()), c.boxes) << c.what;
        if (c.boxes)
            EXPECT_TRUE(
                rec.lastText().contains(QStringLiteral(" in procedure Refresh_Stream of Form FrmTest_run")))
                << rec.lastText().toStdString();
    }
}

}  // namespace
