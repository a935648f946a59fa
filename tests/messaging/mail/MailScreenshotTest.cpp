// Pictures of the login and the sending window, saved into the folder named by
// ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh mail runs them under Xvfb); skipped without it.
#include "MailWindowFixture.h"

namespace {
// Adds nothing to the fixture. It gives the pictures a suite name of their own, by which a test
// filter can pick them.
struct MailScreenshot : MailWindowTest {};

TEST_F(MailScreenshot, TheLoginWindow) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    // The skip comes after the fixture's SetUp, so the test server is asked for even when no
    // picture is taken.
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    // ID, tick and password are all stored before login() builds the window, so that it opens with
    // its fields filled in.
    config("email_userid", QStringLiteral("sales@zorim.test"));
    config("email_passwdsave", "1");
    store.data.insert(mailPasswordKey(), QStringLiteral("secret"));
    auto w = login();
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    ASSERT_TRUE(w->grab().save(QDir(folder).filePath(QStringLiteral("mail-login.png")), "PNG"));
}

TEST_F(MailScreenshot, TheSendingWindow) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    MailSettings settings = MailSettings::load();
    settings.sender = QStringLiteral("sales@zorim.test");
    settings.refusedDomain = QStringLiteral("hanmail.net");
    // Built directly, with no login window before it. The sender's address comes from the
    // settings, so g_sSendMail is not set.
    FrmSendMail w(settings, s.login());
    w.g_sSendName = QStringLiteral("조림상사");
    w.g_sRecName = QStringLiteral("가나상회");
    w.g_sRecMail = QStringLiteral("buyer@customer.test");
    w.g_sSubject = QStringLiteral("[조림상사]거래명세서");
    w.g_sFilePath = writeJpeg(tmp.path());
    // Has to follow the assignments above, which it carries into the boxes.
    w.loadFields();
    showActive(w);
    typeText(w.TxtDetail, QStringLiteral("안녕하세요. 이번 달 거래명세서를 보내 드립니다."));
    QApplication::processEvents();
    ASSERT_TRUE(w.grab().save(QDir(folder).filePath(QStringLiteral("mail-send.png")), "PNG"));
}
}  // namespace
