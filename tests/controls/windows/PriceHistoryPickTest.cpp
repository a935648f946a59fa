/*
 * Drives pickFromPriceHistory against a test window and checks that it returns the price the
 * closed window holds, or 0 when no window is registered or the search lists nothing. The window's
 * search logs its arguments and reports a static line count, which the test sets beforehand
 * because the registered factory creates the window.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include "controls/windows/PickerProtocol.h"
#include "controls/windows/PriceHistoryPick.h"
#include "controls/windows/WindowRegistry.h"
#include "support/ModalAnswer.h"

namespace {

// A price history window listing `count` lines; shown, it waits for the test's answer.
struct HistoryWindow : QWidget, PriceHistoryForm {
    static inline int count = 0;
    static inline QStringList asked;
    double result = 0;
    int FindRecords(const QString& c, const QString& p, int side, int mode) override {
        asked << c + "/" + p + "/" + QString::number(side) + "/" + QString::number(mode);
        return count;
    }
    double Result() const override { return result; }
};

TEST(PriceHistoryPick, TheChosenLinesPriceOrNothing) {
    EXPECT_EQ(pickFromPriceHistory("000001", "000010", 1), 0) << "no window registered";
    // Registered only now, since the check above needs the registry without this window.
    ScopedWindow reg(wn::PriceHistory, [] { return new HistoryWindow; });
    HistoryWindow::asked.clear();
    HistoryWindow::count = 0;
    EXPECT_EQ(pickFromPriceHistory("000001", "000010", 1), 0) << "nothing listed, nothing shown";
    EXPECT_EQ(HistoryWindow::asked, QStringList({"000001/000010/1/0"}));

    HistoryWindow::count = 3;
    for (const double chosen : {0.0, 1234.0}) {
        // Armed before the pick, which shows the window and returns only after it closes.
        auto answer = answerNextModal<HistoryWindow>([&](HistoryWindow* w) {
            w->result = chosen;
            w->close();
        });
        EXPECT_EQ(pickFromPriceHistory("000002", "000020", 0), chosen);
        EXPECT_TRUE(answer.wait());
    }
}

}  // namespace
