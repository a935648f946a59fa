// The network set-up window as a person uses it: options and links, browsing, the automatic
// connection, Save as server and as client, and the search for the server's share.
#include "NTSetupFixture.h"
#include "db/Databases.h"
#include "db/MainDb.h"
#include "shell/Startup.h"

namespace {

// The window starts folded: the group with the client inputs is hidden until chkAdven is ticked.
// The height taken while folded is the base for the later comparison, so unfolding has to enlarge
// the window as well as show the group.
TEST_F(NTSetupTest, AFirstOpeningChoosesTheServerWithTheClientInputsOff) {
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("네트워크 설정"));
    EXPECT_TRUE(w->optCSType[0]->isChecked());
    EXPECT_FALSE(w->FraSvrSetup->isVisible());
    EXPECT_FALSE(w->chkAutoFindSvr->isEnabled());
    EXPECT_FALSE(w->txtInput[0]->isEnabled());
    EXPECT_FALSE(w->txtInput[1]->isEnabled());
    const int folded = w->height();
    click(w->chkAdven);
    EXPECT_TRUE(w->FraSvrSetup->isVisible());
    EXPECT_GT(w->height(), folded);
    click(w->chkAdven);
    EXPECT_FALSE(w->FraSvrSetup->isVisible());
}

TEST_F(NTSetupTest, AClientOpensWithItsKeysAndTheConnectionDone) {
    // Settings and clientServerType are set before open(), because open() builds the window and
    // the checks look at what it shows right after that.
    saveSetting(QStringLiteral("환경설정"), QStringLiteral("네트웍경로"),
                QStringLiteral("\\\\SERVER\\OrvaloII"));
    saveSetting(QStringLiteral("환경설정"), QStringLiteral("네트웍드라이브"), QStringLiteral("H:"));
    appState().clientServerType = 1;
    open();
    EXPECT_TRUE(w->optCSType[1]->isChecked());
    EXPECT_EQ(w->txtInput[0]->text(), QStringLiteral("\\\\SERVER\\OrvaloII"));
    EXPECT_EQ(w->txtInput[1]->text(), QStringLiteral("H:"));
    // With both a path and a drive filled in, the connection counts as made, so its button is off.
    EXPECT_FALSE(w->btnAutoNTDrv->isEnabled());
    EXPECT_TRUE(w->chkAutoFindSvr->isEnabled());
}

// The path box and the search tick exclude each other, and a change in either one moves the other.
// The steps depend on their order, since each starts from the state the previous one left.
TEST_F(NTSetupTest, TheOptionsAndThePathRuleTheAutomaticSearch) {
    open();
    chooseClient();
    EXPECT_TRUE(w->chkAutoFindSvr->isEnabled());
    EXPECT_TRUE(w->chkAutoFindSvr->isChecked());
    EXPECT_TRUE(w->txtInput[0]->isEnabled());
    // typing a path clears the search, emptying it ticks it again, ticking empties the path
    type(w->txtInput[0], QStringLiteral("\\\\S\\x"));
    EXPECT_FALSE(w->chkAutoFindSvr->isChecked());
    EXPECT_TRUE(w->txtInput[0]->isEnabled());
    // Typing an empty text selects everything and presses Delete, so the box is emptied by a real
    // key edit and not by setText.
    type(w->txtInput[0], QString());
    EXPECT_TRUE(w->chkAutoFindSvr->isChecked());
    // The box was just ticked again by the emptied path. A new path has to untick it first, or the
    // click that follows would not be a click that ticks.
    type(w->txtInput[0], QStringLiteral("\\\\S\\y"));
    click(w->chkAutoFindSvr);
    EXPECT_TRUE(w->chkAutoFindSvr->isChecked());
    EXPECT_EQ(w->txtInput[0]->text(), QString());
    // the server option turns the client inputs off again
    click(w->optCSType[0]);
    EXPECT_FALSE(w->chkAutoFindSvr->isEnabled());
    EXPECT_FALSE(w->txtInput[0]->isEnabled());
    EXPECT_FALSE(w->FraSvrSetup->isEnabled());
    // Enter and Down go on, Up goes back
    click(w->optCSType[1]);
    // Focus is placed by hand before each key. Only its leaving the box is checked, not where it
    // lands.
    w->txtInput[0]->setFocus();
    QTest::keyClick(w->txtInput[0], Qt::Key_Down);
    EXPECT_NE(QApplication::focusWidget(), w->txtInput[0]);
    w->txtInput[1]->setFocus();
    QTest::keyClick(w->txtInput[1], Qt::Key_Up);
    EXPECT_NE(QApplication::focusWidget(), w->txtInput[1]);
}

TEST_F(NTSetupTest, BrowsingFillsThePathAndCancellingEmptiesIt) {
    // Only the drive is stored, without a path. That alone turns the connection button off, which
    // the ASSERT below confirms so that its later turning on means something.
    saveSetting(QStringLiteral("환경설정"), QStringLiteral("네트웍드라이브"), QStringLiteral("H:"));
    const QString share =
        table.mount(QStringLiteral("//srv/OrvaloII"), QStringLiteral("cifs"), QStringLiteral("s"));
    open();
    chooseClient();
    ASSERT_FALSE(w->btnAutoNTDrv->isEnabled());
    QString title;
    {
        // The answer is armed before the click, because the click does not return until the modal
        // dialog has been closed. The box is found by the object name used in Qt's own file
        // dialog, which a native dialog would not offer.
        auto chosen = answerNextModal<QFileDialog>([&](QFileDialog* d) {
            title = d->windowTitle();
            // the folder typed into the dialog's name box, then Enter
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // An ASSERT leaves only this lambda, not the test around it.
            ASSERT_NE(name, nullptr);
            name->clear();
            QTest::keyClicks(name, share);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(w->btnPath, Qt::LeftButton);
    }
    EXPECT_EQ(title, QStringLiteral("서버 경로 설정(서버내『") + programTitle() +
                         QStringLiteral("』폴더를 선택하세요.)"));
    // Both sides are compared with forward slashes, as the box may hold the path with the
    // platform's own separators.
    EXPECT_EQ(QDir::fromNativeSeparators(w->txtInput[0]->text()), share)
        << w->txtInput[0]->text().toStdString();
    // A newly chosen path makes the old drive H: invalid, so it is cleared and the connection can
    // be made again.
    EXPECT_EQ(w->txtInput[1]->text(), QString());
    EXPECT_TRUE(w->btnAutoNTDrv->isEnabled());
    // The drive is filled again so that cancelling has something to clear in both boxes.
    type(w->txtInput[1], QStringLiteral("H:"));
    {
        auto cancelled =
            answerNextModal<QFileDialog>([](QFileDialog* d) { static_cast<QDialog*>(d)->reject(); });
        QTest::mouseClick(w->btnPath, Qt::LeftButton);
    }
    // Cancelling does not bring back the earlier choice: the path goes as well as the drive.
    EXPECT_EQ(w->txtInput[0]->text(), QString());
    EXPECT_EQ(w->txtInput[1]->text(), QString());
    EXPECT_TRUE(w->btnAutoNTDrv->isEnabled());
}

// Three rounds: no path, a path to a folder that does not exist, and a mounted share. The recorder
// is cleared between them so that each count covers one round.
TEST_F(NTSetupTest, TheAutomaticConnectionWantsAReachableFolder) {
    const QString share =
        table.mount(QStringLiteral("//srv/OrvaloII"), QStringLiteral("cifs"), QStringLiteral("s"));
    open();
    chooseClient();
    QTest::mouseClick(w->btnAutoNTDrv, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("서버경로를 먼저 입력하세요.")});
    rec.clear();
    // Nothing creates this folder, so the connection has to fail, leaving the drive empty and the
    // button on for another try.
    type(w->txtInput[0], tmp.path(QStringLiteral("gone")));
    QTest::mouseClick(w->btnAutoNTDrv, Qt::LeftButton);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.endsWith(QStringLiteral("드라이브 연결이 실패되었습니다.")));
    EXPECT_EQ(w->txtInput[1]->text(), QString());
    EXPECT_TRUE(w->btnAutoNTDrv->isEnabled());
    rec.clear();
    // Blanks around the path must not matter: the message and the drive box below both hold the
    // share without them.
    type(w->txtInput[0], QStringLiteral("  ") + share + QStringLiteral(" "));
    QTest::mouseClick(w->btnAutoNTDrv, Qt::LeftButton);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("float"));
    EXPECT_EQ(rec.entries[0].text,
              share + QStringLiteral("\\ 드라이브로 네트워크 드라이브 연결이 되었습니다."));
    // The drive is the mounted folder itself here, not a letter. Once it is filled the button goes
    // off.
    EXPECT_EQ(w->txtInput[1]->text(), share);
    EXPECT_FALSE(w->btnAutoNTDrv->isEnabled());
}

TEST_F(NTSetupTest, SavingAsServerKeepsTheNetworkKeys) {
    // Old client keys are stored first, to show that saving as server changes the type and the
    // database folder but leaves these two as they were.
    saveSetting(QStringLiteral("환경설정"), QStringLiteral("네트웍경로"),
                QStringLiteral("\\\\OLD\\OrvaloII"));
    saveSetting(QStringLiteral("환경설정"), QStringLiteral("네트웍드라이브"), QStringLiteral("K:"));
    appState().clientServerType = 1;
    open();
    click(w->optCSType[0]);
    QTest::mouseClick(w->btnSave, Qt::LeftButton);
    // A server works on its own data, so the expected folder is DBS under the program folder, in
    // native separators as it is stored.
    const QString own =
        QDir::toNativeSeparators(QDir(appState().programFolder).filePath(QStringLiteral("DBS")));
    EXPECT_EQ(env("CSType"), QStringLiteral("0"));
    EXPECT_EQ(dbPath(), own);
    EXPECT_EQ(appState().dbFolder, own);
    EXPECT_EQ(appState().clientServerType, 0);
    EXPECT_EQ(env("네트웍경로"), QStringLiteral("\\\\OLD\\OrvaloII"));
    EXPECT_EQ(env("네트웍드라이브"), QStringLiteral("K:"));
    // Order matters: first the floating notice, then the message asking for a restart.
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("float"));
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("설정이 저장되었습니다."));
    EXPECT_EQ(rec.entries[1].text,
              QStringLiteral("설정이 저장되었습니다.\r\n프로그램을 다시 시작해야 정상적으로 "
                             "적용됩니다.\r\n\r\n프로그램을 종료후 다시 시작하세요."));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), int(QDialog::Accepted));
}

TEST_F(NTSetupTest, ATypedPathAndDriveAreSavedAsTheyStandAndTheStartUsesThem) {
    // The mount gives a real folder standing for the server's program folder. Its DBS folder is
    // made before the database, which needs a place to be written to.
    const QString share =
        table.mount(QStringLiteral("//srv/OrvaloII"), QStringLiteral("cifs"), QStringLiteral("s"));
    ASSERT_TRUE(QDir().mkpath(QDir(share).filePath(QStringLiteral("DBS"))));
    ASSERT_TRUE(createMainDb(QDir(share).filePath(QStringLiteral("DBS/dbMain.db")), QString()));
    open();
    chooseClient();
    // Path and drive get the same folder, so the database folder must come out as DBS under the
    // share whichever of the two it is built from.
    type(w->txtInput[0], share);
    type(w->txtInput[1], share);
    QTest::mouseClick(w->btnSave, Qt::LeftButton);
    EXPECT_EQ(env("CSType"), QStringLiteral("1"));
    EXPECT_EQ(env("네트웍경로"), share);
    EXPECT_EQ(env("네트웍드라이브"), share);
    EXPECT_EQ(QDir::fromNativeSeparators(dbPath()), QDir(share).filePath(QStringLiteral("DBS")));
    EXPECT_EQ(appState().clientServerType, 1);
    // the next start reads them back and opens the server's database
    resetAppState();
    // Set again after the reset, to the same folder SetUp gave. The client type and database
    // folder are left alone, so the values checked below must come from the saved settings.
    appState().programFolder = tmp.path(QStringLiteral("OrvaloII"));
    Startup startup;
    ASSERT_TRUE(startup.initApp()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(appState().clientServerType, 1);
    EXPECT_EQ(QDir::fromNativeSeparators(appState().dbFolder), QDir(share).filePath(QStringLiteral("DBS")));
    EXPECT_EQ(QDir::fromNativeSeparators(appState().dbFilePath),
              QDir(share).filePath(QStringLiteral("DBS/dbMain.db")));
    startup.destroyApp();
}

TEST_F(NTSetupTest, AnEmptyDriveStopsTheSave) {
    open();
    chooseClient();
    // The path is given and only the drive is missing, so the message can be about nothing else.
    type(w->txtInput[0], QStringLiteral("\\\\S\\OrvaloII"));
    QTest::mouseClick(w->btnSave, Qt::LeftButton);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("[네트웍 Drive]은(는) 필수 입력 사항입니다."));
    // The focus goes to the box that has to be filled.
    EXPECT_EQ(QApplication::focusWidget(), w->txtInput[1]);
    // The check comes before any writing: the type is still unset and the window stays open.
    EXPECT_EQ(env("CSType"), QString());
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
