// .xls workbooks with formula cells, written by a spreadsheet program, imported through the
// window: each formula cell gives the result the file stores; a cell whose value cannot be read
// is named in the log and writes nothing.
#include <QDir>

#include "ImportFixture.h"
#include "controls/ucFindBox.h"

namespace {

QString corpus(const char* name) {
    return QDir(QStringLiteral(ZORIM_XLS_CORPUS)).filePath(QLatin1String(name));
}

struct XlsFormulaImport : ImportTest {
    void importFile(int dataType, const QString& path, bool overwrite = false) {
        open(dataType);
        w->txtPathExcel->setText(path);
        QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
        ASSERT_GT(w->spList->maxRows(), 0) << rec.lastText().toStdString();
        if (overwrite) w->cmbEditMode->setCurrentIndex(1);
        if (dataType == 1) {
            w->cmbVATType->setCurrentIndex(1);
            w->fbUser->setText(QStringLiteral("관리자"));
            w->fbUser->setCode(QStringLiteral("00"));
        }
        run({MsgYes, MsgYes});  // problems found by the check, if any; books not empty, if asked
    }
};

TEST_F(XlsFormulaImport, ProductPriceIsTheStoredResultOfItsFormula) {
    importFile(0, corpus("products-with-formulas.xls"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM product_m WHERE code = '456'")).toString(),
              QStringLiteral("콜라"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = '456' AND ocode = 2")).toDouble(),
        2000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT saleprice FROM product_d WHERE pcode = '456' AND ocode = 2"))
                  .toDouble(),
              3000);
    EXPECT_FALSE(log().contains(QStringLiteral("읽을 수 없습니다"))) << log().toStdString();
}

TEST_F(XlsFormulaImport, CustomerAddressIsTheStoredTextOfItsFormula) {
    importFile(1, corpus("customers-with-formulas.xls"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT addr1 FROM customer WHERE code = 'C3'")).toString(),
              QStringLiteral("서울시 종로구 1 2층"))
        << log().toStdString();
}

// The sale price formula of product 456 holding an error as its stored result (#DIV/0!), over
// the product as it is in the books.
TEST_F(XlsFormulaImport, AFormulaErrorIsNamedInTheLogAndWritesNoPrice) {
    QFile in(corpus("products-with-formulas.xls"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    // the formula record of F3: type 6, 37 bytes, row 2, column 5; its 8-byte result follows
    const qsizetype at = bytes.indexOf(QByteArray::fromHex("0600250002000500"));
    ASSERT_GE(at, 0);
    ASSERT_EQ(bytes.indexOf(QByteArray::fromHex("0600250002000500"), at + 1), -1);
    bytes.replace(at + 10, 8, QByteArray::fromHex("020007000000ffff"));  // an error, code 7
    ASSERT_EQ(bytes.size(), in.size());
    const QString path = folder.path(QStringLiteral("error.xls"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    // over the product as it stands, selling at 5000: its price stays
    product(QStringLiteral("456"), QStringLiteral("옛콜라"), QString(), 0);
    mainDb().exec(QStringLiteral("UPDATE product_d SET saleprice = 5000 WHERE pcode = '456'"));
    importFile(0, path, true);
    EXPECT_TRUE(log().contains(QStringLiteral("2행의 F3 셀 값을 읽을 수 없습니다. -> #DIV/0!")))
        << log().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM product_m WHERE code = '456'")).toString(),
              QStringLiteral("콜라"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = '456' AND ocode = 2")).toDouble(),
        2000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT saleprice FROM product_d WHERE pcode = '456' AND ocode = 2"))
                  .toDouble(),
              5000);
}

}  // namespace
