#include <gtest/gtest.h>

#include <QFile>

#include "common/LayoutFile.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

TEST(LayoutFile, GridSectionsRoundTrip) {
    TestFolder tf;
    RecordingPresenter rec;
    const QString key = gridKey(QStringLiteral("grdList"));
    EXPECT_EQ(gridKey(QStringLiteral("grd"), 2), QStringLiteral("grd_2"));
    ASSERT_TRUE(saveSpreadColWidth(QStringLiteral("FrmProd_admin"), key, 0, 5));
    ASSERT_TRUE(saveSpreadColWidth(QStringLiteral("FrmProd_admin"), key, 1, 12.5));
    ASSERT_TRUE(saveSpreadColWidth(QStringLiteral("FrmProd_admin"), key, 3, 8));
    ASSERT_TRUE(saveSpreadIni_Gn(QStringLiteral("FrmProd_admin"), key, QStringLiteral("RowHeight"),
                                 QStringLiteral("20")));
    ASSERT_TRUE(saveSpreadIni_Gn(QStringLiteral("FrmProd_admin"), key, QStringLiteral("FontSize"),
                                 QStringLiteral("0")));
    const GridLayout g = readGridLayout(layoutFilePath(QStringLiteral("FrmProd_admin")), key, 3);
    EXPECT_EQ(g.columnWidths.keys(), (QList<int>{1, 3}));  // column 0 is never restored
    EXPECT_DOUBLE_EQ(g.columnWidths.value(1), 12.5);
    EXPECT_DOUBLE_EQ(g.rowHeight, 20);
    EXPECT_DOUBLE_EQ(g.fontSize, 0);

    // Suffixes keep separate files.
    ASSERT_TRUE(saveSpreadColWidth(QStringLiteral("FrmPickProd"), key, 1, 3, QStringLiteral("1")));
    EXPECT_TRUE(QFile::exists(layoutFilePath(QStringLiteral("FrmPickProd"), QStringLiteral("1"))));
    EXPECT_FALSE(QFile::exists(layoutFilePath(QStringLiteral("FrmPickProd"))));

    EXPECT_TRUE(reportHiddenColumns(QStringLiteral("FrmProd_admin"), QStringLiteral("grdList"), 5).isEmpty());
    ASSERT_TRUE(saveReportColumn(QStringLiteral("FrmProd_admin"), QStringLiteral("grdList"), 2, false));
    ASSERT_TRUE(saveReportColumn(QStringLiteral("FrmProd_admin"), QStringLiteral("grdList"), 3, true));
    EXPECT_EQ(reportHiddenColumns(QStringLiteral("FrmProd_admin"), QStringLiteral("grdList"), 5),
              QSet<int>{2});
    EXPECT_TRUE(reportHiddenColumns(QStringLiteral("FrmNone"), QStringLiteral("grdList"), 5).isEmpty());

    EXPECT_TRUE(delFormIni(QStringLiteral("FrmProd_admin")));
    EXPECT_FALSE(QFile::exists(layoutFilePath(QStringLiteral("FrmProd_admin"))));
    EXPECT_TRUE(delFormIni(QStringLiteral("FrmProd_admin")));  // a missing file is no failure
    EXPECT_TRUE(rec.entries.empty());
}
}  // namespace
