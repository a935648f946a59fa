// The supplier's seal in "세금계산서 발행 환경설정": "도장" chooses the picture, the small image
// shows it enlarged, Delete there forgets the path (the file stays); the printed invoice takes it.
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "TaxPrintFixture.h"
#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

using tax::Col;

namespace {
// Follows the seal from the options dialog through the stored setting to the pictures a recording
// printer receives. The dialog tests choose, enlarge and delete a seal and read the path back from
// the settings, where "-" stands for a key that was not found and an empty text for a path that
// was cleared. The print test keeps one issuing window open over three invoices, so it also shows
// what the window does when the setting changes between two prints. Each office has its own key,
// and the login office must be set before the dialog is constructed.
QString config(const QString& key) { return getSetting(QStringLiteral("Config"), key, QStringLiteral("-")); }
void setConfig(const char* key, const QString& value) {
    saveSetting(QStringLiteral("Config"), QString::fromUtf8(key), value);
}

struct TaxSealTest : TaxWindowTest {
    QString sealFile() {
        // The size of 24 by 20 pixels is what seals() looks for later, so the two must be changed
        // together.
        const QString path = folder.path(QStringLiteral("seal.png"));
        QImage img(24, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        EXPECT_TRUE(img.save(path));
        return path;
    }
    // A failed ASSERT in here returns from this helper only; the calling test goes on.
    static void showActive(QWidget& d) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    static void pick(FrmPrn_taxopt& d, const QString& path) {
        // The handler is in place before the click, because the file dialog is modal. It looks up
        // the name box by the object name used in Qt's own dialog; a native file dialog has no
        // such child.
        auto a = answerNextModal<QFileDialog>([&](QFileDialog* f) {
            EXPECT_EQ(f->windowTitle(), "공급자도장 이미지(그림) 선택");
            f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // accept() is protected in QFileDialog, so it is called by name through the meta
            // object.
            QMetaObject::invokeMethod(f, "accept");
        });
        QTest::mouseClick(d.cmdSeal, Qt::LeftButton);
    }
    // The seal pictures the printer received.
    static std::vector<PrnRecord> seals(const DocRecording& out) {
        // Pictures are told apart by pixel size alone; another picture of 24 by 20 on the invoice
        // would be counted as a seal.
        std::vector<PrnRecord> v;
        for (const PrnRecord& r : out.records)
            if (r.kind == PrnRecord::Picture && r.pictureSize == QSize(24, 20)) v.push_back(r);
        return v;
    }
};
}  // namespace

TEST_F(TaxSealTest, TheSealIsChosenShownAndDeletedWhileItsFileStays) {
    appState().loginOffice = 2;
    const QString seal = sealFile();
    FrmPrn_taxopt d;
    showActive(d);
    EXPECT_FALSE(d.sealLoaded());
    EXPECT_EQ(d.imgPic->toolTip(), "확대: 클릭");
    EXPECT_EQ(d.picSign->toolTip(), "도장삭제: DEL키");
    pick(d, seal);
    EXPECT_TRUE(d.sealLoaded());
    EXPECT_FALSE(d.imgPic->pixmap().isNull());
    // the office's own key
    EXPECT_EQ(config(QStringLiteral("세금계산서_공급자도장경로_2")), seal);
    // Office 2 stores under the key ending in _2, and the key without a suffix, which office 1
    // uses below, stays unwritten.
    EXPECT_EQ(config(QStringLiteral("세금계산서_공급자도장경로")), "-");
    // the small image shows the picture over the button, a click on it hides it
    EXPECT_FALSE(d.picSign->isVisible());
    QTest::mouseClick(d.imgPic, Qt::LeftButton);
    ASSERT_TRUE(d.picSign->isVisible());
    // A point just inside the corner of the button, mapped to the dialog, lies within the enlarged
    // picture, so the picture covers the button there.
    EXPECT_TRUE(d.picSign->geometry().contains(d.cmdSeal->mapTo(&d, QPoint(2, 2))));
    // The enlarged picture takes the focus, which it needs to receive the Delete key.
    EXPECT_EQ(d.focusWidget(), d.picSign);
    QTest::mouseClick(d.picSign, Qt::LeftButton);
    EXPECT_FALSE(d.picSign->isVisible());
    // Delete asks; No keeps the seal
    QTest::mouseClick(d.imgPic, Qt::LeftButton);
    // The answer is queued before the key press, since the question is asked and answered while
    // the key is being handled.
    rec.answer(MsgNo);
    QTest::keyClick(d.picSign, Qt::Key_Delete);
    EXPECT_TRUE(d.sealLoaded());
    EXPECT_EQ(rec.entries.back().title, "공급자도장 삭제");
    EXPECT_EQ(rec.entries.back().defaultAnswer, MsgNo);
    EXPECT_EQ(rec.lastText(),
              "공급자도장을 삭제하시겠습니까?\r\n삭제시 도장인쇄를 하지 않게 됩니다.\r\n"
              "※도장파일이 삭제되지는 않습니다. 언제든지 재지정 가능합니다.");
    EXPECT_EQ(config(QStringLiteral("세금계산서_공급자도장경로_2")), seal);
    rec.answer(MsgYes);
    QTest::keyClick(d.picSign, Qt::Key_Delete);
    EXPECT_FALSE(d.sealLoaded());
    EXPECT_TRUE(d.imgPic->pixmap().isNull());
    EXPECT_FALSE(d.picSign->isVisible());
    // The key is still there with an empty value; a removed key would read back as "-".
    EXPECT_EQ(config(QStringLiteral("세금계산서_공급자도장경로_2")), "");
    EXPECT_TRUE(QFile::exists(seal));
}

TEST_F(TaxSealTest, OpeningShowsTheSavedSealAndAMissingFileShowsNone) {
    const QString seal = sealFile();
    // The path is stored before the dialog exists, so the seal can only have come from the
    // dialog's own loading.
    setConfig("세금계산서_공급자도장경로", seal);
    {
        FrmPrn_taxopt d;
        EXPECT_TRUE(d.sealLoaded());
        EXPECT_FALSE(d.imgPic->pixmap().isNull());
    }
    // another office has its own seal, none yet
    appState().loginOffice = 3;
    {
        FrmPrn_taxopt d;
        EXPECT_FALSE(d.sealLoaded());
    }
    appState().loginOffice = 1;
    setConfig("세금계산서_공급자도장경로", folder.path(QStringLiteral("gone.png")));
    FrmPrn_taxopt d;
    EXPECT_FALSE(d.sealLoaded());
    // A path to a missing file is passed over without any message.
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(TaxSealTest, ThePrintedInvoiceTakesTheSealTheDialogStored) {
    setConfig("세금계산서_양식종류", QStringLiteral("0"));
    setConfig("세금계산서_미리보기생략", QStringLiteral("1"));
    DocRecording printer{true};
    const QString seal = sealFile();
    open();
    w->printerTarget = &printer;
    // Ticks one row, answers the options dialog with its first print button and waits until that
    // is done. The preview is switched off by the setting above, so no second dialog needs a
    // handler.
    auto issue = [&](int row) {
        clickCell(Col::Mark, row);
        auto opt = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) { d->btnPrint[0]->click(); });
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
        opt.wait();
    };
    query();
    // chosen through the window's settings command
    auto settings = answerNextModal<FrmPrn_taxopt>([&](FrmPrn_taxopt* d) {
        pick(*d, seal);
        d->btnClose->click();
    });
    click(w->btnSetupPrint);
    settings.wait();
    issue(1);
    ASSERT_EQ(printer.docs, 1) << rec.texts().join(QLatin1Char('|')).toStdString();
    // the upper half and the lower one, 35 lines down, 0.7 inch square
    const std::vector<PrnRecord> printed = seals(printer);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_NEAR(printed[0].picture.top() * 6, 5, 0.01);
    EXPECT_NEAR(printed[0].picture.left() * 15, 53, 0.01);
    EXPECT_NEAR(printed[1].picture.top() * 6, 40, 0.01);
    EXPECT_NEAR(printed[0].picture.width(), 0.7, 0.001);
    // a seal file gone missing: the picture loaded before stays
    setConfig("세금계산서_공급자도장경로", folder.path(QStringLiteral("gone.png")));
    // Only the records are emptied; docs goes on counting, which is why the later checks expect 2
    // and then 3.
    printer.records.clear();
    query();
    issue(1);
    ASSERT_EQ(printer.docs, 2);
    EXPECT_EQ(seals(printer).size(), 2u);
    // deleted in the dialog: the next invoice has none
    auto removal = answerNextModal<FrmPrn_taxopt>([&](FrmPrn_taxopt* d) {
        // The small image has to be clicked first, as the enlarged picture that takes the Delete
        // key is hidden until then.
        QTest::mouseClick(d->imgPic, Qt::LeftButton);
        rec.answer(MsgYes);
        QTest::keyClick(d->picSign, Qt::Key_Delete);
        d->btnClose->click();
    });
    click(w->btnSetupPrint);
    removal.wait();
    printer.records.clear();
    query();
    issue(1);
    ASSERT_EQ(printer.docs, 3);
    EXPECT_TRUE(seals(printer).empty());
}
