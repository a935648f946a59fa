#pragma once
// A business database for the import window: two offices, three storehouses, the placeholder
// class "기본 소분류" (code 0001) under a default path, and the window opened on a workbook the
// test writes. The recording presenter answers the questions.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "support/ModalAnswer.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "support/WorkbookFiles.h"
#include "tools/import/FrmTool_ImpData.h"

using Rows = std::vector<std::vector<SheetCell>>;

struct ImportTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    std::unique_ptr<FrmTool_ImpData> w;

    void SetUp() override {
        openNewMainDb();
        appState().loginUserCode = QStringLiteral("00");
        appState().loginOffice = 2;
        Connection& db = mainDb();
        db.exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점')"));
        db.exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, '둘째창고', 0)"));
        db.exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (3, '셋째창고', 0)"));
        db.exec(QStringLiteral("DELETE FROM pclass"));
        db.exec(
            QStringLiteral("INSERT INTO pclass (code, name, plevel, fullpath) VALUES"
                           " ('0003', '기본 대분류', 0, '01000000'), ('0002', '기본 중분류', 1, '01010000'),"
                           " ('0001', '기본 소분류', 2, '01010001')"));
    }
    void TearDown() override {
        closeOpenWindows();
        w.reset();
        mainDb().close();
    }

    QString book(const Rows& rows, const QString& name = QStringLiteral("sheet.xlsx")) {
        const QString path = folder.path(name);
        EXPECT_TRUE(writeXlsxWorkbook(path, {{QStringLiteral("자료"), rows}}));
        return path;
    }
    void open(int dataType) {
        w = std::make_unique<FrmTool_ImpData>();
        w->show();
        w->setDataType(dataType);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    // Opens the window on the sheet of the rows, loaded through the path box and "불러오기".
    void load(int dataType, const Rows& rows) {
        open(dataType);
        w->txtPathExcel->setText(book(rows));
        QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
    }
    // The run with its answers: the backup question, then each later question in turn.
    void run(std::initializer_list<int> laterAnswers = {}) {
        rec.answer(MsgYes);
        for (int a : laterAnswers) rec.answer(a);
        QTest::mouseClick(w->btnImport, Qt::LeftButton);
    }
    QString log() const { return w->txtLog->toPlainText(); }
    bool bold(int row) const { return w->spList->fontBold(1, row); }
    static QString logFile() {
        QFile f(importOverflowLogPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QVariant scalar(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params);
    }
    static qint64 count(const QString& sql, const QVariantList& params = {}) {
        return scalar(sql, params).toLongLong();
    }
    // A product of both offices: buying price 100, selling price 200, opening stock in office 2's
    // storehouse 1, its second price level 777.
    static void product(const QString& code, const QString& name, const QString& barcode, double opening) {
        Connection& db = mainDb();
        db.exec(
            QStringLiteral("INSERT INTO product_m (code, name, norm, bcode, unit, taxmode, bmanage, packqnt,"
                           " classcode, hidden) VALUES (?, ?, '옛규격', ?, 'EA', 1, 1, 6, '0001', 0)"),
            {code, name, barcode});
        db.exec(QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, baseprice, safeqnt,"
                               " safeqntmax) SELECT ?, code, 100, 200, 90, 1, 9 FROM office"),
                {code});
        db.exec(QStringLiteral(
                    "INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                    " SELECT '000000', o.code, s.code, ?, 0, '0000-00-00',"
                    " CASE WHEN o.code = 2 AND s.code = 1 THEN ? ELSE 0 END FROM office o, storehouse s"),
                {code, opening});
        db.exec(QStringLiteral(
                    "INSERT INTO invn_real (ocode, scode, pcode, qnt) SELECT o.code, s.code, ?,"
                    " CASE WHEN o.code = 2 AND s.code = 1 THEN ? ELSE 0 END FROM office o, storehouse s"),
                {code, opening});
        db.exec(QStringLiteral("INSERT INTO multy_price (ocode, part, pcode, pseq, price, pricetype, bigo)"
                               " VALUES (2, 1, ?, 2, 777, 0, '')"),
                {code});
    }
    // Whether a question or message with the text was shown.
    bool shown(const QString& text) const { return rec.texts().contains(text); }
};
