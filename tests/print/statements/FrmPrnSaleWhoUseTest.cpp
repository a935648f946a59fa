// The copies dialog of the blank half-page statement, used through its controls.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Settings.h"
#include "controls/HCText.h"
#include "grid/SpreadGrid.h"
#include "print/statements/FrmPrn_saleWhoUse.h"
#include "print/statements/StatementSettings.h"
#include "support/GridTyping.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
QString stored(const QString& key) {
    return getSetting(statementcopies::section(), key, QString(), sharedAppName());
}
void typeCount(FrmPrn_saleWhoUse& d, const char* text) {
    QLineEdit* box = d.txtBu->txtBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromLatin1(text));
}
QStringList captions(FrmPrn_saleWhoUse& d) {
    QStringList out;
    for (int r = 1; r <= d.spList->maxRows(); ++r) out << d.spList->getText(1, r);
    return out;
}
}  // namespace

TEST(FrmPrnSaleWhoUse, OpeningBelowTwoCopiesWritesTheDefaults) {
    for (const char* before : {"", "1", "abc"}) {
        TestFolder folder;
        RecordingPresenter rec;
        saveSetting(statementcopies::section(), statementcopies::countKey(), QString::fromLatin1(before),
                    sharedAppName());
        FrmPrn_saleWhoUse d;
        EXPECT_EQ(d.txtBu->text(), "2") << before;
        EXPECT_EQ(captions(d), (QStringList{"(공급자 보관용)", "(공급받는자 보관용)"})) << before;
        EXPECT_EQ(stored(statementcopies::countKey()), "2") << before;
        EXPECT_TRUE(rec.entries.empty()) << before;
    }
}

TEST(FrmPrnSaleWhoUse, CountAndCaptionsAreStoredAtOnceAndHiddenCaptionsKept) {
    TestFolder folder;
    RecordingPresenter rec;
    FrmPrn_saleWhoUse d;
    d.show();
    typeCount(d, "4");
    EXPECT_EQ(d.spList->maxRows(), 4);
    EXPECT_EQ(stored(statementcopies::countKey()), "4");
    typeCell(*d.spList, 1, 3, QStringLiteral("THIRD"));
    typeCell(*d.spList, 1, 4, QStringLiteral("FOURTH"));
    EXPECT_EQ(stored(statementcopies::captionKey(3)), "THIRD");
    EXPECT_EQ(stored(statementcopies::captionKey(4)), "FOURTH");
    // the empty box on the way to a new number is refused at once and changes nothing
    rec.clear();
    typeCount(d, "2");
    EXPECT_EQ(rec.texts(), QStringList{"최소 2부이상만 가능합니다."});
    EXPECT_EQ(captions(d), (QStringList{"(공급자 보관용)", "(공급받는자 보관용)"}));
    typeCount(d, "4");
    EXPECT_EQ(captions(d), (QStringList{"(공급자 보관용)", "(공급받는자 보관용)", "THIRD", "FOURTH"}));
    // at most 99 copies
    rec.clear();
    typeCount(d, "150");
    EXPECT_TRUE(rec.texts().contains("최대 99부까지만 가능합니다."));
    EXPECT_EQ(stored(statementcopies::countKey()), "15");
}

TEST(FrmPrnSaleWhoUse, ResetAsksAndKeepsCaptionsAboveTwo) {
    TestFolder folder;
    RecordingPresenter rec;
    statementcopies::saveCount(3);
    statementcopies::saveCaption(1, QStringLiteral("갑"));
    statementcopies::saveCaption(3, QStringLiteral("병"));
    FrmPrn_saleWhoUse d;
    d.show();
    EXPECT_EQ(captions(d), (QStringList{"갑", "", "병"}));  // a count of 3 stored: no defaults
    rec.answer(MsgNo);
    QTest::mouseClick(d.btnDefault, Qt::LeftButton);
    EXPECT_EQ(stored(statementcopies::captionKey(1)), "갑");
    rec.answer(MsgYes);
    QTest::mouseClick(d.btnDefault, Qt::LeftButton);
    EXPECT_EQ(captions(d), (QStringList{"(공급자 보관용)", "(공급받는자 보관용)"}));
    EXPECT_EQ(stored(statementcopies::countKey()), "2");
    EXPECT_EQ(stored(statementcopies::captionKey(3)), "병");
    EXPECT_EQ(rec.lastText(), "기본값으로 수정되었습니다.");
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
}
