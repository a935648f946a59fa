// Pictures of the customer windows with a few customers, saved into the folder named by
// ZORIM_SHOTS (run under Xvfb); skipped without it.
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CustomerFixture.h"
#include "common/Settings.h"
#include "controls/Typing.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/customers/FrmCust_DM.h"
#include "master/customers/FrmCust_admin.h"
#include "master/customers/FrmCust_save.h"
#include "master/customers/FrmCust_sel.h"
#include "print/engine/PdfRead.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "shell/Fonts.h"

namespace {
// Builds five similar customers so that the list, the picker and the label sheet have several rows
// to show.
struct CustomerScreenshot : CustomerTest {
    QString shots = qEnvironmentVariable("ZORIM_SHOTS");
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once. The test body is then passed over, but TearDown
        // still runs, so mainDb().close() is called without this test having opened the database.
        if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SHOTS not set";
        CustomerTest::SetUp();
        installKoreanFontSubstitutes();
        registerCustomerWindows();
        const char* const rows[][7] = {
            {"000001", "(주)가나상사", "가나상사", "김가나", "02-100-1000", "서울시 강남구 역삼동", "04524"},
            {"000002", "다라무역", "다라무역", "이다라", "031-200-2000", "경기도 수원시 팔달구", "16455"},
            {"000003", "마바상회", "마바상회", "박마바", "051-300-3000", "부산시 해운대구 우동", "48094"},
            {"000004", "사아유통", "사아유통", "최사아", "062-400-4000", "광주시 서구 치평동", "61945"},
            {"000005", "자차산업", "자차산업", "정자차", "042-500-5000", "대전시 유성구 봉명동", "34127"}};
        for (const auto& r : rows)
            insertCustomer(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]), 1, 1, 0,
                           QStringLiteral("ceoname = '%1', telno1 = '%2', addr1 = '%3', addr2 = '1-%4번지',"
                                          " zipcode = '%5', hpno = '010-1234-5678', charge = '01'")
                               .arg(QString::fromUtf8(r[3]), QString::fromUtf8(r[4]), QString::fromUtf8(r[5]),
                                    QString::fromUtf8(r[0]).right(1), QString::fromUtf8(r[6])));
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the remaining
    // pictures are still attempted.
    void save(QWidget* w, const char* name) {
        w->show();
        w->activateWindow();
        // The window has to be on the screen and its pending events handled before it is grabbed,
        // or the picture could show it half drawn.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        settle();
        ASSERT_TRUE(w->grab().save(QDir(shots).filePath(QString::fromLatin1(name)), "PNG")) << name;
    }
};
}  // namespace

TEST_F(CustomerScreenshot, ListEditPickerAndLabels) {
    // Kept until the end of the test, because the label window below is filled from its rows.
    auto list = std::make_unique<FrmCust_admin>();
    list->resize(1100, 520);
    save(list.get(), "customer-list.png");

    auto edit = std::make_unique<FrmCust_save>();
    edit->SetFormMode(2, nullptr, QStringLiteral("000001"), {{QStringLiteral("customerType"), 0}});
    save(edit.get(), "customer-edit.png");
    edit.reset();

    auto picker = std::make_unique<FrmCust_sel>();
    // An empty word with kind "1" lists the customers of that side without a text condition.
    picker->FindRecords(QString(), QStringLiteral("1"));
    save(picker.get(), "customer-picker.png");
    picker.reset();

    auto dm = std::make_unique<FrmCust_DM>();
    // Spread rows count from 1. The columns are picked by number, so moving a column of the
    // customer list means changing the numbers here too.
    for (int r = 1; r <= list->spList->maxRows(); ++r)
        dm->AddOneLine(list->spList->getText(4, r), list->spList->getText(15, r),
                       list->spList->getText(16, r), list->spList->getText(14, r),
                       list->spList->getText(8, r));
    dm->cmbStartPos->setCurrentIndex(2);
    save(dm.get(), "dm-labels-window.png");
    // Printer and file are set before the click, which prints straight away once the queued Yes
    // has answered its question.
    saveSetting(QStringLiteral("Config"), QStringLiteral("DM_Printer"), kPdfPrinterName);
    prnResetCurrentPrinter();
    const QString pdf = folder.path(QStringLiteral("labels.pdf"));
    prnSetPdfFile(pdf);
    rec.answer(MsgYes);
    QTest::mouseClick(dm->btnPrint, Qt::LeftButton);
    const QImage sheet = renderPdfPage(pdf, 1, 100);
    // A null image means that the page could not be read from the PDF, so the test stops before
    // saving an empty picture.
    ASSERT_FALSE(sheet.isNull());
    ASSERT_TRUE(sheet.save(QDir(shots).filePath(QStringLiteral("dm-label-sheet.png")), "PNG"));
    // The printer state outlives the test, so it is put back once the page has been rendered.
    prnEnd();
    prnResetCurrentPrinter();
}
