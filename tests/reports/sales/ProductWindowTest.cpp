// The by-product tab through the window: each summary kind with both sorts, the quantity limit,
// subtotals, boxes, kind marks and the product pictures.
#include <QCheckBox>
#include <QFileInfo>

#include "ProductWindowFixture.h"

using namespace product;

// The cases run in one window, so each leaves its kind and sort chosen for the next. The checks
// after the loop read the grid and the settings as the last case left them; a case added behind
// PerPrice with sort 1 changes what they must expect.
TEST_F(ProductTabTest, EachKindSumsPerProductAndItsSplit) {
    openTab();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("상품별 매출현황"));
    ASSERT_TRUE(w->SSTab1->isTabVisible(1));
    // Gives 사이다 a second price and a third day. The tab is already open by now, so the line shows
    // up through the queries in the loop.
    line("sale", {"S20", "2026-03-20", "K2", "P1", 4, 1100});
    struct Case {
        int kind, sort, col;
        QStringList shape;
    } cases[] = {
        // plain: one row per product and line kind, no subtotals without provisional sales
        {Products, 0, Code, {"P1", "P3", "P3", "P2", "T"}},
        {Products, 1, Code, {"P1", "P2", "P3", "P3", "T"}},
        {PerCustomer, 0, product::Customer, {"가나", "다라", "마바", "S", "다라", "가나", "S", "가나", "T"}},
        {PerCustomer, 1, Code, {"P1", "P1", "P1", "S", "P2", "P3", "P3", "S", "T"}},
        {PerDay,
         0,
         product::Date,
         {"2026-03-02", "2026-03-03", "2026-03-20", "S", "2026-03-02", "2026-03-03", "S", "2026-03-02", "T"}},
        // the 2nd and the 20th fall into one month
        {PerMonth, 0, product::Date, {"2026-03", "2026-03", "2026-03", "S", "2026-03", "T"}},
        {PerPrice, 1, Code, {"P1", "P1", "S", "P2", "P3", "P3", "S", "T"}},
    };
    // Sort 0 puts 새우깡 (P3) before 콜라 (P2), sort 1 goes by code. In the split kinds a product gets
    // a subtotal once it has more than one row: per month P1 shrinks to one row and has none,
    // while P3 keeps one row for each line kind and has one.
    for (const Case& c : cases) {
        choose(w->cmb2Sort, c.sort);
        kind(c.kind);
        query();
        EXPECT_EQ(pshape(c.col), c.shape) << c.kind << "/" << c.sort;
        // the total row never counts kind 2 quantities: 36 + 3 + 5
        EXPECT_DOUBLE_EQ(p().getNumber(product::Qty, p().maxRows()), 44) << c.kind;
        EXPECT_EQ(pt(product::Name, p().maxRows()), QStringLiteral("[합 계]"));
    }
    // Rows 1 to 3 are P1 at 1000, P1 at 1100 and their subtotal: 32 + 4 = 36.
    EXPECT_DOUBLE_EQ(p().getNumber(product::Price, 1), 1000);
    EXPECT_DOUBLE_EQ(p().getNumber(product::Price, 2), 1100);
    EXPECT_DOUBLE_EQ(p().getNumber(product::Qty, 1), 32);
    EXPECT_DOUBLE_EQ(p().getNumber(product::Qty, 3), 36);
    // the kind shows its detail column only, and is remembered
    EXPECT_TRUE(p().colHidden(product::Customer) && p().colHidden(product::Date) &&
                !p().colHidden(product::Price));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("상품별매출집계방법")),
              QStringLiteral("4"));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("상품별매출정렬방법")),
              QStringLiteral("1"));
}

// The room for the customer column is taken from the name column, and going back to the plain kind
// must return it. A remainder lost on the way would make the grid drift with each change of kind.
TEST_F(ProductTabTest, SplittingAndBackKeepsTheGridWidth) {
    openTab();
    // Hidden columns are skipped, because they may still report a width that takes up no room.
    auto width = [this] {
        double sum = 0;
        for (int c = 1; c <= product::Count; ++c)
            if (!p().colHidden(c)) sum += p().colWidth(c);
        return sum;
    };
    const double before = width();
    const double name = p().colWidth(product::Name);
    kind(PerCustomer);
    EXPECT_FALSE(p().colHidden(product::Customer));
    EXPECT_LT(p().colWidth(product::Name), name);
    kind(Products);
    EXPECT_NEAR(width(), before, 0.01);
    EXPECT_NEAR(p().colWidth(product::Name), name, 0.01);
}

// The operators in order are less than, at most, greater than and at least. P2 sells exactly 5, so
// it is the row that tells the strict ones from the others: it is missing under 0 and 2 and listed
// under 1 and 3.
TEST_F(ProductTabTest, TheQuantityLimitHoldsPerRowWithABoundNumber) {
    openTab();
    struct Case {
        int op;
        const char* qty;
        QStringList codes;
    } cases[] = {
        {0, "5", {"P3", "P3", "T"}},
        {1, "5", {"P3", "P3", "P2", "T"}},
        {2, "5", {"P1", "T"}},
        {3, "5", {"P1", "P2", "T"}},
        // a text that is no number limits at 0, and none of it reaches the statement
        {2, "abc", {"P1", "P3", "P3", "P2", "T"}},
        {2, "0 OR 1=1", {"P1", "P3", "P3", "P2", "T"}},
        {2, "100", {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the notice counted after the loop can come from the last one
        // alone. The case with 100, which finds nothing, has to stay last, and its operator 2 is
        // also the one read back from the settings.
        rec.entries.clear();
        limit(c.op, QString::fromUtf8(c.qty));
        EXPECT_EQ(c.codes.isEmpty() ? QStringList{} : pshape(Code), c.codes) << c.op << " " << c.qty;
        EXPECT_TRUE(rec.texts().filter(QStringLiteral("Error")).isEmpty()) << c.qty;
    }
    EXPECT_GE(floats(), 1);  // the empty result's notice
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("상품별매출_거래수량연산")),
              QStringLiteral("2"));
    // unticked, every row again
    QTest::mouseClick(w->chkQnt, Qt::LeftButton);
    // No query() is called here: taking the tick away has to run the query by itself.
    EXPECT_EQ(pshape(Code), (QStringList{"P1", "P3", "P3", "P2", "T"}));
}

TEST_F(ProductTabTest, TheSubtotalFollowsTheListedRowsOnly) {
    line("sale", {"S21", "2026-03-05", "K2", "P1", 2, 1000});
    line("sale", {"S22", "2026-03-05", "K3", "P2", 12, 800});
    openTab();
    kind(PerCustomer);
    // The limit is "at least 10", so 마바 with exactly 10 of 사이다 stays. The subtotal is then 22 + 10
    // = 32, and the total 32 + 12 = 44. 콜라 has one row left and therefore no subtotal.
    limit(3, QStringLiteral("10"));
    // 다라 bought 2 of 사이다 and 가나 7 of 콜라: both left out
    EXPECT_EQ(pshape(product::Customer), (QStringList{"가나", "마바", "S", "마바", "T"}));
    EXPECT_DOUBLE_EQ(p().getNumber(product::Qty, 3), 32);
    EXPECT_DOUBLE_EQ(p().getNumber(product::Qty, 5), 44);
}

TEST_F(ProductTabTest, SubtotalsWithAndWithoutProvisionalSales) {
    struct Case {
        bool provisional;
        int oneLine;
        QStringList shape;
    } cases[] = {
        {false, 0, {"P1", "P3", "P3", "P2", "T"}},
        {true, 0, {"P1", "P3", "P3", "S", "P2", "T"}},
        {true, 1, {"P1", "S", "P3", "P3", "S", "P2", "S", "T"}},
    };
    // The options are set before the window is made anew, so that it is built and filled under
    // them.
    for (const Case& c : cases) {
        appState().options.useProvisionalSales.set(c.provisional);
        appState().options.showOneLineSubtotal.set(c.oneLine);
        w.reset();
        openTab();
        EXPECT_EQ(pshape(Code), c.shape) << c.provisional << c.oneLine;
        // the provisional sale's quantity and amounts stay out, its discount counts
        const int s = c.shape.indexOf(QStringLiteral("S"), 1) + 1;
        // In this case the first "S" has index 3, hence grid row 4, the subtotal of P3. With
        // one-line subtotals the first "S" would belong to P1, and these numbers would not fit.
        if (c.provisional && !c.oneLine) {
            EXPECT_EQ(pt(product::Norm, s), QStringLiteral("[소 계]"));
            EXPECT_DOUBLE_EQ(p().getNumber(product::Qty, s), 3);
            EXPECT_DOUBLE_EQ(p().getNumber(product::Amount, s), 4500);
            EXPECT_DOUBLE_EQ(p().getNumber(product::Dc, s), 200);
        }
    }
}

// Rows 2 and 3 are both P3, first the kind 1 line and then the kind 2 line.
TEST_F(ProductTabTest, KindMarksOnTheQuantityAndTheAmounts) {
    openTab();
    ASSERT_EQ(pt(Code, 2), QStringLiteral("P3"));
    EXPECT_EQ(p().foreColor(product::Qty, 2), QColor(Qt::blue));  // kind 1
    EXPECT_FALSE(pt(product::Qty, 2).startsWith(QLatin1Char('(')));
    for (int c : {product::Qty, product::Amount, product::Tax, product::Total})
        EXPECT_TRUE(pt(c, 3).startsWith(QLatin1Char('('))) << c;  // kind 2
    // The cell's text starts with a parenthesis, so the amount is read through pv(). The discount
    // carries no such mark and is read as a plain number.
    EXPECT_DOUBLE_EQ(pv(product::Amount, 3), 6000);
    EXPECT_DOUBLE_EQ(p().getNumber(product::Dc, 3), 100);
    // The 6000 of the kind 2 row is left out of the total amount, while its discount of 100 is
    // part of the 400.
    EXPECT_DOUBLE_EQ(p().getNumber(product::Amount, p().maxRows()), 32000 + 4500 + 4000);
    EXPECT_DOUBLE_EQ(p().getNumber(product::Dc, p().maxRows()), 400);
}

TEST_F(ProductTabTest, BoxesWithBoxManagementOnly) {
    // A negative quantity shows the rounding: -25 in packs of 10 gives -2, towards zero, where
    // rounding down would give -3.
    line("sale", {"S23", "2026-03-06", "K2", "P1", -25, 1000});
    for (int boxes : {1, 0}) {
        appState().options.useBoxes.set(boxes);
        w.reset();
        openTab();
        kind(PerCustomer);
        ASSERT_EQ(pshape(product::Customer).mid(0, 4), (QStringList{"가나", "다라", "마바", "S"}));
        EXPECT_EQ(p().colHidden(product::Boxes), boxes == 0);
        if (boxes) {
            EXPECT_DOUBLE_EQ(p().getNumber(product::Boxes, 1), 2);   // 22 of 10
            EXPECT_DOUBLE_EQ(p().getNumber(product::Boxes, 2), -2);  // -25 of 10
            EXPECT_DOUBLE_EQ(p().getNumber(product::Boxes, 3), 1);
            EXPECT_FALSE(pt(product::Boxes, 5).isEmpty());  // 3 of 20: no whole box
            EXPECT_DOUBLE_EQ(p().getNumber(product::Boxes, 5), 0);
            EXPECT_EQ(pt(product::Boxes, 8), QString());  // no pack quantity
            // Boxes are added up row by row: 2 - 2 + 1 = 1. Working them out from the summed
            // quantity, 22 - 25 + 10 = 7, would give 0.
            EXPECT_DOUBLE_EQ(p().getNumber(product::Boxes, 4), 1);
            EXPECT_DOUBLE_EQ(p().getNumber(product::Boxes, p().maxRows()), 1);
        } else {
            // The cells must be empty as well, not just hidden with their column.
            for (int r = 1; r <= p().maxRows(); ++r) EXPECT_EQ(pt(product::Boxes, r), QString()) << r;
        }
    }
}

TEST_F(ProductTabTest, PicturesOnlyFromThePictureFolder) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // A real, readable picture, so that the empty cell of P2 comes from where the file lies and
    // not from a file that is missing or broken.
    ASSERT_TRUE(img.save(folder.path(QStringLiteral("outside.png"))));
    exec(QStringLiteral("UPDATE product_m SET pic1 = '../../outside.png' WHERE code = 'P2'"));
    openTab();
    ASSERT_EQ(pshape(Code), (QStringList{"P1", "P3", "P3", "P2", "T"}));
    EXPECT_EQ(QFileInfo(pt(Picture, 1)).fileName(), QStringLiteral("cider.png"));
    // The broken picture of P3 leaves its cell empty but keeps the row.
    EXPECT_EQ(pt(Picture, 2), QString());
    EXPECT_EQ(pt(Picture, 4), QString());  // outside the folder
    const QString told =
        QFileInfo(folder.path(QStringLiteral("DBS/상품이미지/broken.png"))).canonicalFilePath() +
        QStringLiteral("\r\n\r\n파일은 프로그램에서 지원하지 않은 이미지 입니다.");
    // told once for its two rows, and the filling goes on
    EXPECT_EQ(rec.texts().count(told), 1) << rec.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p().maxRows(), 5);
}

TEST_F(ProductTabTest, AMissingPictureFileIsNotTold) {
    // Replaces the broken file of P3, which would bring a message of its own. P2 already names a
    // missing file from SetUp().
    exec(QStringLiteral("UPDATE product_m SET pic1 = 'gone.png' WHERE code = 'P3'"));
    openTab();
    EXPECT_EQ(p().maxRows(), 5);
    EXPECT_EQ(messages(), 0);
    EXPECT_EQ(pt(Picture, 4), QString());
}

TEST_F(ProductTabTest, APictureColumnOfWidthZeroReadsNoFile) {
    openTab();
    // The first filling has already told of the broken file, so the record is emptied before the
    // query that counts.
    rec.entries.clear();
    p().setColWidth(Picture, 0);
    query();
    EXPECT_EQ(p().maxRows(), 5);
    EXPECT_EQ(messages(), 0);  // the broken file is not even looked at
    for (int r = 1; r <= p().maxRows(); ++r) EXPECT_EQ(pt(Picture, r), QString()) << r;
}

TEST_F(ProductTabTest, APictureTooLargeOrAFolderGoneEmptiesTheList) {
    // At four bytes a pixel, 60,000 x 60,000 would need 14.4 GB. P1 has a good picture and is
    // listed before P2, yet its row must not remain either: the list ends up empty, not half
    // filled.
    QFile huge(folder.path(QStringLiteral("DBS/상품이미지/huge.png")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // a PNG header of 60,000 x 60,000 pixels
    huge.write(QByteArray::fromHex(
        "89504e470d0a1a0a0000000d494844520000ea600000ea6008020000000fb0e2150000000b49444154"
        "789c6360800100000a00017f80745e"));
    huge.close();
    exec(QStringLiteral("UPDATE product_m SET pic1 = 'huge.png' WHERE code = 'P2'"));
    // Without a picture name P3 adds no message about its broken file.
    exec(QStringLiteral("UPDATE product_m SET pic1 = '' WHERE code = 'P3'"));
    openTab();
    EXPECT_EQ(p().maxRows(), 0);
    EXPECT_TRUE(rec.texts().contains(pictureMemoryText()));
    // The second half needs a new window and an empty record, so that the message about the folder
    // comes from this filling.
    w.reset();
    rec.entries.clear();
    appState().options.shareProductPhotos.set(1);
    appState().options.productImageFolder.set(folder.path(QStringLiteral("gone")));
    openTab();
    EXPECT_EQ(p().maxRows(), 0);
    EXPECT_TRUE(rec.texts().contains(picturePathText()));
}

// The sales from the fixture must not show up: P2 is the single product listed, with 7 x 500 =
// 3500.
TEST_F(ProductTabTest, TheBuySideReadsPurchases) {
    line("buy", {"B01", "2026-03-05", "K1", "P2", 7, 500});
    openTab(0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("상품별 매입현황"));
    EXPECT_EQ(pshape(Code), (QStringList{"P2", "T"}));
    EXPECT_DOUBLE_EQ(p().getNumber(product::Amount, 1), 3500);
}
