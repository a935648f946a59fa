// Pictures of the relay service's login window and of its invoice list with an answer loaded,
// saved into the folder named by ZORIM_SCREENSHOT_DIR (run under Xvfb); skipped without it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "StandInConnector.h"
#include "common/Cp949.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "etax/relay/FrmTrusBill_Login.h"
#include "etax/relay/FrmTrusBill_Manage.h"
#include "grid/SpreadGrid.h"
#include "platform/SecretStore.h"
#include "shell/Fonts.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Fixture for windows that run without a real connector. The order of the members matters: bill is
// built from s and folder, so both are constructed before it and destroyed after it.
struct RelayScreenshot : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    MemorySecretStore secrets;
    StandInScript s;
    TrusBill bill{standInFactory(s), folder.path()};
    QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does.
        if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
        setSecretStore(&secrets);
        installKoreanFontSubstitutes();
    }
    // The store is a member of the fixture, so the global pointer has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { setSecretStore(nullptr); }
    // A failed ASSERT in here leaves this function only; the calling test goes on to its next
    // step.
    void save(QWidget* w, const char* name) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The search also finds nested children, so each position is mapped to window coordinates
        // before the comparison. A control that sticks out is reported by name and the picture is
        // still saved.
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisible()) {
                EXPECT_TRUE(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())))
                    << name << " " << c->objectName().toStdString();
            }
        ASSERT_TRUE(w->grab().save(QDir(shots).filePath(QString::fromLatin1(name)), "PNG")) << name;
    }
};
}  // namespace

TEST_F(RelayScreenshot, LoginAndList) {
    // Stored before the window is built, so that it is already there when the constructor runs.
    saveSetting(QStringLiteral("Config"), QStringLiteral("RecentID"), QStringLiteral("zorim01"),
                FrmTrusBill_Login::appName());
    FrmTrusBill_Login login(bill);
    login.setCertFlag(1);
    save(&login, "relay-login.png");

    QString t =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule><result>\r\n");
    const char* rows[][8] = {
        {"20260302", "가나상사", "1208147521", "콜라 외 2건", "150000", "15000", "50", "30"},
        {"20260305", "다라마트", "2208162517", "생수", "82000", "8200", "30", "10"},
        {"20260309", "(주)마바유통", "1234567890", "사이다", "45500", "4550", "65", "40"},
        {"20260311", "사아식품", "1078155843", "주스 외 1건", "230000", "23000", "99", "00"},
        {"20260316", "자차상회", "2148897521", "콜라", "12000", "1200", "60", "10"}};
    int n = 0;
    // This form of arg fills all nine places in one pass, so a percent sign inside a value is not
    // taken for another place. The codes run from P1 to P5.
    for (const auto& r : rows)
        t += QStringLiteral(
                 "<data pubdate=\"%1\" signdate=\"%1\" coname=\"%2\" coregno=\"%3\" itemname1=\"%4\" "
                 "supprice=\"%5\" tax=\"%6\" status=\"%7\" reason=\"\" nts=\"%8\" pubcode=\"P%9\"/>\r\n")
                 .arg(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]),
                      QString::fromUtf8(r[3]), QString::fromUtf8(r[4]), QString::fromUtf8(r[5]),
                      QString::fromUtf8(r[6]), QString::fromUtf8(r[7]), QString::number(++n));
    t += QStringLiteral("</result></ebconnector_rule>\r\n");
    const QString path = folder.path(QStringLiteral("answer.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes have to agree with the euc-kr declaration at the top of the text.
    f.write(toCp949(t));
    // Closing flushes the text to disk before the list reads the file.
    f.close();
    FrmTrusBill_Manage list;
    list.hmDate->setText1(QStringLiteral("2026-03-01"));
    list.hmDate->setText2(QStringLiteral("2026-03-17"));
    list.LoadAnswerFile(path);
    list.spList->setText(relaycol::Tick, 2, QStringLiteral("1"));
    save(&list, "relay-list.png");
}
