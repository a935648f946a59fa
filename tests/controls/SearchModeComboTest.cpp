#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>

#include "controls/SearchModeCombo.h"
#include "db/SearchCondition.h"

namespace {

const QString kContains = QStringLiteral("*s*: 검색어를 포함");
const QString kEnds = QStringLiteral("*s : 검색어로 끝남");
const QString kEquals = QStringLiteral("=  : 검색어와 일치");

TEST(SearchModeCombo, FillsTheFourModes) {
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    fillSearchModeCombo(&combo, 0);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), kContains);
    EXPECT_EQ(combo.itemText(3), kEquals);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_GE(combo.view()->minimumWidth(), 2500 / 15);
    fillSearchModeCombo(&combo, 2);
    EXPECT_EQ(combo.currentText(), kEnds);
    fillSearchModeCombo(&combo, 4);
    EXPECT_EQ(combo.currentIndex(), -1);
    // each caption gives its own mode
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(
            buildFindCondition(QStringLiteral("c"), QStringLiteral("w"), combo.itemText(i)).isEmpty());
}

}  // namespace
