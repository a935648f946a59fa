// The page "전자세금계산서" of "환경설정(개별)": empty by default, the account saved with Apply,
// the password only in the secret store, the plain-password switch off unless ticked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "etax/ETaxServer.h"
#include "platform/SecretStore.h"
#include "settings/ETaxServerPage.h"
#include "settings/frmOptions2.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
struct ETaxServerPageTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    MemorySecretStore secrets;
    void SetUp() override { setSecretStore(&secrets); }
    void TearDown() override { setSecretStore(nullptr); }
    static void type(QLineEdit* e, const QString& t) {
        e->setFocus();
        QTest::keyClicks(e, t);
    }
};
}  // namespace

TEST_F(ETaxServerPageTest, TheAccountIsSavedWithApplyAndThePasswordOnlyInTheSecretStore) {
    frmOptions2 f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTabBar* bar = f.tbsOptions->tabBar();
    ASSERT_EQ(f.tbsOptions->count(), 3);
    EXPECT_EQ(f.tbsOptions->tabText(2), "전자세금계산서");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    ETaxServerPage* p = f.pageETax;
    // nothing is set before the user sets it
    EXPECT_TRUE(p->txtHost->text().isEmpty());
    EXPECT_TRUE(p->txtUser->text().isEmpty());
    EXPECT_FALSE(p->chkPlain->isChecked());
    EXPECT_EQ(p->spnPort->value(), 3306);
    EXPECT_EQ(p->txtDatabase->text(), "webhost");
    type(p->txtHost, "etax.example.kr");
    type(p->txtUser, "member");
    type(p->txtPassword, "s3cret-pw");
    type(p->txtHelpDesk, "1588-0000");
    type(p->txtSealTel, "02-555-0101");
    type(p->txtFtpUser, "sealftp");
    type(p->txtFtpPassword, "ftp-s3cret");
    ASSERT_TRUE(f.btnApply->isEnabled());
    QTest::mouseClick(f.btnApply, Qt::LeftButton);
    EXPECT_FALSE(f.btnApply->isEnabled());
    const ETaxServerSettings s = loadETaxServerSettings();
    EXPECT_EQ(s.host, "etax.example.kr");
    EXPECT_EQ(s.database, "webhost");
    EXPECT_EQ(s.user, "member");
    EXPECT_EQ(s.helpDeskTel, "1588-0000");
    EXPECT_EQ(s.sealDeskTel, "02-555-0101");
    EXPECT_FALSE(s.allowPlainPassword);
    EXPECT_EQ(s.ftpUser, "sealftp");
    EXPECT_EQ(s.ftpPort, 21);
    EXPECT_EQ(secrets.read(etaxPasswordKey()), "s3cret-pw");
    EXPECT_EQ(secrets.read(etaxFtpPasswordKey()), "ftp-s3cret");
    EXPECT_TRUE(p->txtPassword->text().isEmpty());
    EXPECT_TRUE(p->txtFtpPassword->text().isEmpty());
    // no settings file holds the password
    QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("s3cret-pw")) << file.fileName().toStdString();
        EXPECT_FALSE(bytes.contains("ftp-s3cret")) << file.fileName().toStdString();
    }
}

TEST_F(ETaxServerPageTest, WithoutASecretStoreThePasswordIsRefusedAndTheUserTold) {
    secrets.isAvailable = false;
    ETaxServerPage p;
    p.load();
    p.txtPassword->setText(QStringLiteral("pw"));
    emit p.txtPassword->textEdited(QStringLiteral("pw"));
    EXPECT_FALSE(p.save());
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.contains("암호를 안전하게 보관할 수 없어"));
}
