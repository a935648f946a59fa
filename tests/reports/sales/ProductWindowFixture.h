#pragma once
// The by-product tab through the window, with product pictures in the picture folder: a
// picture for 사이다, a missing file for 콜라 and a file that is no picture for 새우깡.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>

#include "SalesWindowFixture.h"
#include "reports/ReportPictures.h"

struct ProductTabTest : SalesWindowTest {
    void SetUp() override {
        SalesWindowTest::SetUp();
        QDir().mkpath(folder.path(QStringLiteral("DBS/상품이미지")));
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(folder.path(QStringLiteral("DBS/상품이미지/cider.png"))));
        QFile broken(folder.path(QStringLiteral("DBS/상품이미지/broken.png")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        exec(QStringLiteral("UPDATE product_m SET pic1 = 'cider.png' WHERE code = 'P1'"));
        exec(QStringLiteral("UPDATE product_m SET pic1 = 'missing.png' WHERE code = 'P2'"));
        exec(QStringLiteral("UPDATE product_m SET pic1 = 'broken.png' WHERE code = 'P3'"));
    }
    SpreadGrid& p() { return *w->grid(1); }
    void openTab(int side = 1) {
        open(side);
        w->SSTab1->setCurrentIndex(1);
    }
    QString pt(int col, int row) { return p().getText(col, row); }
    double pv(int col, int row) { return getSpreadCellValue(p(), col, row); }
    bool sub(int row) { return p().cellTag(0, row) == QLatin1String("subtot"); }
    // Per row: "S" for a subtotal, "T" for the last row, else the text of the column.
    QStringList pshape(int col) {
        QStringList out;
        for (int r = 1; r <= p().maxRows(); ++r)
            out << (r == p().maxRows() ? QStringLiteral("T") : sub(r) ? QStringLiteral("S") : pt(col, r));
        return out;
    }
    void kind(int k) { choose(w->cmb2SumType, k); }
    void limit(int op, const QString& qty) {
        w->txtQnt->setText(qty);
        choose(w->cmbQntOP, op);
        if (!w->chkQnt->isChecked()) QTest::mouseClick(w->chkQnt, Qt::LeftButton);
        query();
    }
    int messages() const {
        int n = 0;
        for (const auto& e : rec.entries) n += e.kind != QLatin1String("float");
        return n;
    }
};
