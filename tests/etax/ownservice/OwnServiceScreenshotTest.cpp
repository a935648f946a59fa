// Pictures of the join, password and password change windows, saved into the folder named by
// ZORIM_SCREENSHOT_DIR (run under Xvfb); skipped without it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "common/SecretStore.h"
#include "etax/ownservice/FrmETaxJoin.h"
#include "etax/ownservice/FrmETaxLogin.h"
#include "etax/ownservice/FrmETaxPwdCng.h"
#include "shell/Fonts.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
struct OwnServiceScreenshot : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    MemorySecretStore secrets;
    QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    void SetUp() override {
        if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
        setSecretStore(&secrets);
        installKoreanFontSubstitutes();
    }
    void TearDown() override { setSecretStore(nullptr); }
    void save(QWidget* w, const char* name) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // every child inside the window
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisible())
                EXPECT_TRUE(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())))
                    << name << " " << c->objectName().toStdString();
        ASSERT_TRUE(w->grab().save(QDir(shots).filePath(QString::fromLatin1(name)), "PNG")) << name;
    }
};
}  // namespace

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
