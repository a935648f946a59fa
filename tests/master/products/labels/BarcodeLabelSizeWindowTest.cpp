// The barcode label's size set where the label printer is chosen ("거래처 DM발송", beside
// "프린터선택"): sides typed into its two boxes are saved and the labels print at that size; a side
// outside 10 to 300 mm is not saved and the box shows the stored side again.
#include <QLineEdit>

#include "BarcodeLabelFixture.h"
#include "master/customers/FrmCust_DM.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductLabels.h"
#include "print/engine/setup/LabelSizeBoxes.h"

namespace {
QString stored(const char* key) { return getSetting(QStringLiteral("Config"), QString::fromUtf8(key)); }

void typeKeys(QLineEdit* box, const char* keys) {
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(keys));
}
}  // namespace

TEST_F(BarcodeLabelTest, TheLabelSizeTypedBesideTheLabelPrinterIsSavedAndPrinted) {
    auto dm = std::make_unique<FrmCust_DM>();
    dm->show();
    dm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dm.get()));
    QLineEdit* width = dm->labelSize->txtLabelW;
    QLineEdit* height = dm->labelSize->txtLabelH;
    ASSERT_TRUE(width->isVisible());
    ASSERT_TRUE(height->isVisible());
    EXPECT_EQ(width->text(), QStringLiteral("60"));  // the size labels have unless set
    EXPECT_EQ(height->text(), QStringLiteral("40"));
    typeKeys(width, "75");
    typeKeys(height, "44");  // the width saved as its box is left
    EXPECT_EQ(stored("바코드라벨_가로"), QStringLiteral("75"));
    QTest::keyClick(height, Qt::Key_Return);
    EXPECT_EQ(stored("바코드라벨_세로"), QStringLiteral("44"));
    // sides no label has: not saved, and the box shows the stored side once it is left
    for (const char* keys : {"5", "0", "9.9", "-", "301"}) {
        SCOPED_TRACE(keys);
        typeKeys(width, keys);
        QTest::keyClick(width, Qt::Key_Tab);
        EXPECT_EQ(stored("바코드라벨_가로"), QStringLiteral("75"));
        EXPECT_EQ(width->text(), QStringLiteral("75"));
    }
    // a side typed as the window closes is saved
    typeKeys(height, "45");
    dm->close();
    EXPECT_EQ(stored("바코드라벨_세로"), QStringLiteral("45"));
    dm.reset();
    // the window opened again shows the saved size
    dm = std::make_unique<FrmCust_DM>();
    EXPECT_EQ(dm->labelSize->txtLabelW->text(), QStringLiteral("75"));
    EXPECT_EQ(dm->labelSize->txtLabelH->text(), QStringLiteral("45"));
    dm.reset();
    // a 20-character Code 128, refused on the default 60 mm label, prints on 75 x 45 mm
    const QString barcode = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    prnSetPdfFile(pdf);
    ASSERT_TRUE(printBarcodeLabels(buildBarcodeLabel(QStringLiteral("P0001"), QStringLiteral("콜라"),
                                                     QStringLiteral("1.5L"), barcode, QStringLiteral("1800"),
                                                     QString())))
        << rec.lastText().toStdString();
    const QSizeF shown = shownPageSize(pdf);
    EXPECT_NEAR(shown.width(), 75 * kPointsPerMm, 1);
    EXPECT_NEAR(shown.height(), 45 * kPointsPerMm, 1);
    expectWholeDotsReadAt(pdf, QStringLiteral("CODE-128:") + barcode, folder.path("."), 203);
}
