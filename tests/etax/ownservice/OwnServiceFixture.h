/*
 * Gives the window tests a ready setting: a database server with a restricted account, a client
 * connected to it, and a business database whose office 1 holds kNo. The client is published
 * through a global pointer, which the tear-down resets before the client is destroyed. Static
 * helpers drive the widgets by simulated keys and clicks and wait for windows to appear or go.
 */
#pragma once
// The e-tax member windows against the MariaDB test server (the service's tables made by the
// test, the client's account with row rights only) and a business database with an office.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/windows/WindowRegistry.h"
#include "etax/ETaxDB.h"
#include "etax/ownservice/OwnServiceWindows.h"
#include "support/ETaxTestServer.h"
#include "support/ModalAnswer.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

inline const QString kNo = QStringLiteral("220-81-62517");

struct OwnServiceTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    ETaxTestServer server;
    std::unique_ptr<ETaxMySqlClient> client;

    void SetUp() override {
        if (!ETaxTestServer::available()) GTEST_FAIL() << ETaxTestServer::missing();
        server.create();
        // Follows create(), since the tables must exist before the client is limited to their
        // rows.
        server.useRowsOnlyAccount();
        client = std::make_unique<ETaxMySqlClient>();
        setETaxDb(client.get());
        registerOwnServiceWindows();
        openNewMainDb();
        mainDb().exec(
            QStringLiteral("UPDATE office SET compname = '본사', ceoname = '홍길동', compsn = ?, addr1 = "
                           "'서울시', addr2 = '1번지 ', status = '도매', item = '잡화', email = "
                           "'a@b.kr', telno1 = '02-111-2222' WHERE code = 1"),
            {kNo});
    }
    void TearDown() override {
        closeOpenWindows();
        setETaxDb(nullptr);
        mainDb().close();
    }
    // Selecting first makes the keys replace the old text. An empty text sends no keys, so the old
    // content stays.
    static void type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static bool show(QWidget* w) {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowExposed(w);
    }
    // Allows up to five seconds, as a window may close later from the event loop.
    static bool closes(QWidget* w) {
        return QTest::qWaitFor([w] { return !w->isVisible(); }, 5000);
    }
    QString pwdOnServer(const QString& number = kNo) {
        return server.scalar(QStringLiteral("SELECT pwd FROM bill_zorim WHERE companyNum = ") +
                             server.admin->quote(number));
    }
};
