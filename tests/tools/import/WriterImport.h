#pragma once
// One sheet written by each of several workbook writers (xlwt's .xls, openpyxl's .xlsx) and
// imported over the books: the fixture of the tests that run a table of cells past every writer.
#include "ImportFixture.h"

struct SheetWriter {
    const char* name;
    const char* file;
    bool (*write)(const QString&, const std::vector<SheetSpec>&);
};

inline void PrintTo(const SheetWriter& c, std::ostream* os) { *os << c.name; }

struct WriterImport : ImportTest, ::testing::WithParamInterface<SheetWriter> {
    // Writes the rows with this case's writer and imports them over what the books hold.
    void importBook(int dataType, const Rows& rows) {
        const QString path = folder.path(QString::fromLatin1(GetParam().file));
        ASSERT_TRUE(GetParam().write(path, {{QStringLiteral("자료"), rows}}));
        open(dataType);
        w->txtPathExcel->setText(path);
        QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
        ASSERT_EQ(w->spList->maxRows(), int(rows.size()) - 1) << rec.lastText().toStdString();
        w->cmbEditMode->setCurrentIndex(1);  // over what the books hold
        if (dataType == 1) w->cmbVATType->setCurrentIndex(1);
        run({MsgYes, MsgYes});  // problems found by the check; products exist
    }
    // How many lines of the log are the line.
    int logged(const QString& line) const { return int(log().split(QLatin1Char('\n')).count(line)); }
    // A product's name, prices and opening stock as the books hold them.
    static QString productRow(const QString& code) {
        return scalar(QStringLiteral("SELECT m.name || '|' || d.buyprice || '|' || d.saleprice || '|' ||"
                                     " (SELECT TOTAL(qnt) FROM invn_base b WHERE b.pcode = m.code)"
                                     " FROM product_m m JOIN product_d d ON d.pcode = m.code AND d.ocode = 2"
                                     " WHERE m.code = ?"),
                      {code})
            .toString();
    }
};
