#pragma once
// The network set-up window over a mount table the test writes; the program's folder is named
// like the shared program folder that the search looks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "MountTable.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/network/FrmTool_NTSetup.h"
#include "tools/network/NetEnumerator.h"

struct NTSetupTest : ::testing::Test {
    TestFolder tmp;
    RecordingPresenter rec;
    MountTable table{tmp.path(QStringLiteral("net")), {}};
    std::unique_ptr<FrmTool_NTSetup> w;

    void SetUp() override {
        appState().programFolder = tmp.path(QStringLiteral("OrvaloII"));
        QDir().mkpath(appState().programFolder);
        QDir().mkpath(table.folder);
        table.write();
        setMountTable(table.path());
    }
    void TearDown() override {
        w.reset();
        setMountTable(QString());
    }
    void open() {
        w = std::make_unique<FrmTool_NTSetup>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    static QString env(const char* key) {
        return getSetting(QStringLiteral("환경설정"), QString::fromUtf8(key));
    }
    static QString dbPath() { return getSetting(QStringLiteral("Config"), QStringLiteral("DB경로")); }
    void chooseClient() {
        click(w->optCSType[1]);
        click(w->chkAdven);
    }
    // A click on the box of a check box or option button (their rows are wider than their texts).
    static void click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};
