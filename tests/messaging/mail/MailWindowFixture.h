/*
 * Gives the mail window tests a person's hands: windows are opened and made active, text arrives
 * as key events and buttons are clicked, while messages go to a recorder. SetUp writes the test
 * server's address into the same settings the windows read and swaps in a secret store held in
 * memory, so a test has to change a setting before it builds the window that should see it. Waits
 * on the server go through Qt's event loop, which keeps the windows working meanwhile.
 */
#pragma once
// The mail windows against the SMTP test server: this PC's server settings point at it, the
// secret store is one in memory, messages are recorded.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "SmtpTestServer.h"
#include "common/Settings.h"
#include "messaging/mail/FrmEmailLogin.h"
#include "messaging/mail/FrmSendMail.h"
#include "platform/SecretStore.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

// An upper limit in milliseconds: a wait ends as soon as its condition holds.
constexpr int kMailWaitMs = 20000;

// Types the text as key presses, Hangul included (one character a key).
inline void typeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        // A character from 128 up has no key code here: 가 is 44032, so it goes as Key_unknown and
        // the box takes it from the event's text. A character made of two UTF-16 units would go as
        // two key presses.
        const Qt::Key k = c.unicode() < 128 ? Qt::Key(QTest::asciiToKey(char(c.unicode()))) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, target, k, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, k, QString(c), Qt::NoModifier);
    }
}

struct MailWindowTest : ::testing::Test {
    TestFolder tmp;
    RecordingPresenter rec;
    MemorySecretStore store;
    SmtpTestServer s;

    void SetUp() override {
        REQUIRE_SMTP_SERVER(s);
        setSecretStore(&store);
        config("email_smtp_host", s.host);
        config("email_smtp_port", QString::number(s.port));
        // "0" goes with s.port, the STARTTLS listener. Implicit TLS is "1" and has a port of its
        // own, s.tlsPort.
        config("email_smtp_tls", "0");
        config("email_smtp_cafile", s.ca);
    }
    // The store is a member of the fixture, so its pointer must be withdrawn before the fixture is
    // destroyed.
    void TearDown() override { setSecretStore(nullptr); }

    static void config(const char* key, const QString& value) {
        saveSetting(QStringLiteral("Config"), QString::fromLatin1(key), value);
    }
    static QString config(const char* key) {
        return getSetting(QStringLiteral("Config"), QString::fromLatin1(key));
    }

    // Focus checks need an active window, hence the wait. ASSERT_TRUE requires a function
    // returning void, and a failure leaves this function alone: the caller runs on.
    template <class W>
    static void showActive(W& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    std::unique_ptr<FrmEmailLogin> login() {
        auto w = std::make_unique<FrmEmailLogin>();
        w->setMail(writeJpeg(tmp.path()), QStringLiteral("조림상사"), QStringLiteral("office@zorim.test"),
                   QStringLiteral("가나상회"), QStringLiteral("buyer@customer.test"),
                   QStringLiteral("[조림상사]거래명세서"));
        showActive(*w);
        return w;
    }
    // Types the password and presses 확인; true once the server has answered.
    static bool tryLogin(FrmEmailLogin& w, const QString& password) {
        // A remembered password may already be in the box, and typing would add to it.
        w.txtPassword->clear();
        typeText(w.txtPassword, password);
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        return QTest::qWaitFor([&] { return !w.checking(); }, kMailWaitMs);
    }
    static void typeInto(QLineEdit* box, const QString& text) {
        // Empties the box by keys, as a user would. An empty text therefore leaves the box empty.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        if (!text.isEmpty()) typeText(box, text);
    }
};
