// Pictures of the join, password, password change, seal and sent-invoice list windows, saved into the folder
// named by ZORIM_SCREENSHOT_DIR (run under Xvfb); skipped without it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "controls/HCTerm.h"
#include "etax/ownservice/FrmETaxJoin.h"
#include "etax/ownservice/FrmETaxLogin.h"
#include "etax/ownservice/FrmETaxPwdCng.h"
#include "etax/ownservice/FrmETaxSeal.h"
#include "etax/ownservice/FrmETax_manage.h"
#include "etax/ownservice/SentInvoiceGrid.h"
#include "grid/SpreadGrid.h"
#include "platform/SecretStore.h"
#include "shell/Fonts.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
struct OwnServiceScreenshot : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    // The login window reads its remembered password from the secret store. An empty one in memory
    // keeps the machine's own store out of it and prevents an automatic log-in during the picture.
    MemorySecretStore secrets;
    QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    void SetUp() override {
        // A skip in SetUp also skips the test body, but TearDown still runs; resetting the pointer
        // there does no harm when it was not set.
        if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
        setSecretStore(&secrets);
        installKoreanFontSubstitutes();
    }
    // The global pointer refers to a member of this fixture, so it is cleared before the fixture
    // is destroyed.
    void TearDown() override { setSecretStore(nullptr); }
    // The position of a visible child is mapped to window coordinates and its whole rectangle must
    // fit: in a window 300 wide, a child at x 250 and 60 wide fails. A failed ASSERT leaves this
    // helper alone, so the test goes on to the next picture.
    void save(QWidget* w, const char* name) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // every child inside the window
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisible())
                EXPECT_TRUE(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())))
                    << name << " " << c->objectName().toStdString();
        // The folder must exist already, because saving a pixmap does not create it.
        ASSERT_TRUE(w->grab().save(QDir(shots).filePath(QString::fromLatin1(name)), "PNG")) << name;
    }
};
}  // namespace

// The windows are filled and shown but no button is pressed, so the test sets up neither a
// database nor a server.
TEST_F(OwnServiceScreenshot, JoinLoginAndPasswordChange) {
    FrmETaxJoin join;
    join.Params(QStringLiteral("220-81-62517"), QStringLiteral("(주)다라상사"));
    save(&join, "etax-join.png");
    FrmETaxLogin login;
    login.Params(QStringLiteral("220-81-62517"), QStringLiteral("(주)다라상사"));
    save(&login, "etax-login.png");
    FrmETaxPwdCng change;
    change.m_sCompSN = QStringLiteral("220-81-62517");
    save(&change, "etax-password-change.png");
}

TEST_F(OwnServiceScreenshot, SealAndSentInvoiceList) {
    // Opened here rather than in SetUp because the seal window lists the offices from it, which
    // the other test does not need.
    openNewMainDb();
    mainDb().exec(QStringLiteral(
        "UPDATE office SET compname = '(주)다라상사', compsn = '220-81-62517' WHERE code = 1"));
    mainDb().exec(
        QStringLiteral("INSERT INTO office (code, compname, compsn) VALUES (2, '가나지점', '130-86-12344')"));
    FrmETaxSeal seal;
    save(&seal, "etax-seal.png");
    FrmETax_manage list;
    // A fixed month keeps the picture the same whatever day the test runs.
    list.hmDate->setText1(QStringLiteral("2026-03-01"));
    list.hmDate->setText2(QStringLiteral("2026-03-31"));
    save(&list, "etax-sent-list-empty.png");
    // Builds a row from plain literals. Names and items are Korean and need UTF-8; dates, numbers
    // and flags are ASCII. Tax is a tenth of the offer: 10000 gives 1000 and a total of 11000.
    auto invoice = [](const char* date, const char* name, const char* no, const char* items, double qty,
                      double offer, const char* admission, const char* irecved, qint64 idx) {
        SentInvoice s;
        s.date = QString::fromLatin1(date);
        s.companyName = QString::fromUtf8(name);
        s.companyNum = QString::fromLatin1(no);
        s.items = QString::fromUtf8(items);
        s.qty = qty;
        s.offer = offer;
        s.vat = offer / 10;
        s.total = offer + offer / 10;
        s.admission = QString::fromLatin1(admission);
        s.irecved = QString::fromLatin1(irecved);
        s.idx = idx;
        return s;
    };
    // Fills the grid directly, without asking a server. The rows cover admission 0 to 3 and both
    // irecved values, and repeat a date and a company, so the picture shows these side by side.
    fillSentInvoiceList(
        *list.spList,
        {invoice("2026-03-02", "가게상사", "111-11-11111", "콜라(1.5L), 사이다", 5, 10000, "1", "0", 1),
         invoice("2026-03-02", "가게상사", "111-11-11111", "생수(2L)", 20, 24000, "2", "1", 2),
         invoice("2026-03-02", "나라마트", "222-22-22222", "우유, 빵(대)", 5, 20000, "3", "0", 3),
         invoice("2026-03-15", "나라마트", "222-22-22222", "과자", 7, 3000, "2", "1", 4),
         invoice("2026-03-31", "다솜유통", "333-33-33333", "라면(봉)", 10, 4000, "0", "1", 5)});
    save(&list, "etax-sent-list.png");
    mainDb().close();
}
