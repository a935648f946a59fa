// "전자계산서용 도장등록" through both openers against the MariaDB and FTP test servers: the
// offices, the gate of every office, the join window's single office, and the file sent under
// the lower-cased name and read back.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "OwnServiceFixture.h"
#include "etax/ETaxServer.h"
#include "etax/ownservice/FrmETaxJoin.h"
#include "etax/ownservice/FrmETaxLogin.h"
#include "etax/ownservice/FrmETaxSeal.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

namespace {
// This number gets a member row but is not passed in SetUp, so it meets the password window;
// kNewNo gets no row and meets the offer to join.
const QString kJoinedNo = QStringLiteral("130-86-12344");
const QString kNewNo = QStringLiteral("105-87-11119");
// a number of its own: the upload tests of the client send under the common test number
const QString kSealNo = QStringLiteral("220-81-00017");

// Sets up four offices, one for each way through the window: office 1 is a member and passed,
// office 2 a member not yet passed, office 3 no member, and office 4 has no number.
struct SealWindowTest : OwnServiceTest {
    QString root;
    void SetUp() override {
        if (qEnvironmentVariable("ZORIM_TEST_FTP_HOST").isEmpty())
            GTEST_FAIL() << "ZORIM_TEST_FTP_HOST is not set: scripts/test.sh starts the FTP test server "
                            "(scripts/ftp-test-server.sh)";
        OwnServiceTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // checked before the database is used.
        if (HasFatalFailure()) return;
        mainDb().exec(QStringLiteral("UPDATE office SET compname = '가나상사', compsn = ? WHERE code = 1"),
                      {kSealNo});
        mainDb().exec(
            QStringLiteral("INSERT INTO office (code, compname, compsn) VALUES (2, '나라상사', ?), (3, "
                           "'다라상사', ?), (4, '라마상사', '')"),
            {kJoinedNo, kNewNo});
        server.member(kSealNo, 5);
        server.member(kJoinedNo, 5, QStringLiteral("joined pw"));
        client->addPassMember(kSealNo);
        // one CA file for both servers: the database's and the FTP server's
        QFile bundle(folder.path(QStringLiteral("ca-bundle.pem")));
        ASSERT_TRUE(bundle.open(QIODevice::WriteOnly));
        for (const char* ca : {"ZORIM_TEST_MYSQL_CA", "ZORIM_TEST_FTP_CA"}) {
            QFile f(qEnvironmentVariable(ca));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ca;
            // The added newline keeps the end line of one certificate and the begin line of the
            // next apart when a file does not end in one.
            bundle.write(f.readAll() + '\n');
        }
        // Closing writes out the buffered bytes before the client opens the bundle by name.
        bundle.close();
        // Loads the current settings and changes a few, so that the ones already in place for the
        // database server are kept.
        ETaxServerSettings s = loadETaxServerSettings();
        s.ftpPort = qEnvironmentVariableIntValue("ZORIM_TEST_FTP_PORT");
        s.ftpUser = qEnvironmentVariable("ZORIM_TEST_FTP_USER");
        s.tlsCa = bundle.fileName();
        s.sealDeskTel = QStringLiteral("02-555-0101");
        saveETaxServerSettings(s);
        // The FTP password goes to the secret store, apart from the settings saved above.
        server.secrets.write(etaxFtpPasswordKey(), qEnvironmentVariable("ZORIM_TEST_FTP_PASSWORD"));
        root = qEnvironmentVariable("ZORIM_TEST_FTP_ROOT");
        // The FTP root is a local folder that outlasts a test, so files of earlier runs are
        // removed in both spellings; otherwise an old file could pass for a new upload.
        for (const QString& no : {kSealNo, kJoinedNo, kNewNo})
            for (const char* ext : {".gif", ".GIF"})
                QFile::remove(QDir(root).filePath(no + QLatin1String(ext)));
    }
    // A seal file whose folder and name are written in capitals.
    QString sealFile(const QByteArray& bytes) {
        QDir().mkpath(folder.path(QStringLiteral("Seals")));
        QFile f(folder.path(QStringLiteral("Seals/SEAL.GIF")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is flushed and closed when f goes out of scope, before the caller uses the
        // returned path.
        f.write(bytes);
        return f.fileName();
    }
    // Reads the file straight from the server's folder. The marker text tells a missing file from
    // one that arrived empty.
    QByteArray remote(const QString& no) {
        QFile f(QDir(root).filePath(no + QStringLiteral(".gif")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // Answers the next file dialog with a path typed into its name box. That box is found by its
    // object name, which needs Qt's own dialog, and accept is called by name because it is
    // protected in QFileDialog.
    static ModalAnswer pick(const QString& path) {
        return answerNextModal<QFileDialog>([path](QFileDialog* f) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("도장 이미지(그림) 선택"));
            EXPECT_EQ(f->nameFilters(), QStringList{QStringLiteral("Pictures (*.gif)")});
            f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            QMetaObject::invokeMethod(f, "accept");
        });
    }
    // The seal window of the print options, answered by answer while it is open.
    void throughPrintOptions(const std::function<void(FrmETaxSeal*)>& answer) {
        FrmPrn_taxopt options;
        // isVisibleTo asks whether the button would show once its window does, so it works before
        // show().
        ASSERT_TRUE(options.btnETaxSeal->isVisibleTo(&options));
        EXPECT_EQ(options.btnETaxSeal->text(), QStringLiteral("(구)ETax 도장"));
        ASSERT_TRUE(show(&options));
        auto seal = answerNextModal<FrmETaxSeal>([&](FrmETaxSeal* s) {
            answer(s);
            // The seal window is modal: if it stayed open after the answer, the click below would
            // not return.
            if (s->isVisible()) s->btnClose->click();
        });
        click(options.btnETaxSeal);
        seal.wait();
    }
};
}  // namespace

TEST_F(SealWindowTest, TheInstructionsAndTheOfficesByName) {
    FrmETaxSeal w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("전자계산서용 도장등록"));
    const QString text = w.lblMain->text();
    // The text ends in a newline; it is chopped before the split, or the list would have an empty
    // 26th entry.
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("- 도장등록 방법 -"));
    EXPECT_EQ(lines[9], QString(53, QLatin1Char('~')));
    EXPECT_EQ(lines[20], QStringLiteral("  4.도장 이미지의 파일형식은 GIF 형식만 지원합니다."));
    // The telephone number is the sealDeskTel saved in SetUp, set after 27 blanks.
    EXPECT_EQ(lines[24], QString(27, QLatin1Char(' ')) + QStringLiteral("- 도장문의:02-555-0101 -"));
    ASSERT_EQ(w.cboBPlace->count(), 4);
    // An entry is the number, a blank and the name, with the office code as its data. Office 4 has
    // no number, so its entry starts with the blank.
    EXPECT_EQ(w.cboBPlace->itemText(0), kSealNo + QStringLiteral(" 가나상사"));
    EXPECT_EQ(w.cboBPlace->itemData(0).toInt(), 1);
    EXPECT_EQ(w.cboBPlace->itemText(3), QStringLiteral(" 라마상사"));
    EXPECT_EQ(w.cboBPlace->currentIndex(), 0);
    EXPECT_TRUE(w.cboBPlace->isEnabled());
}

TEST_F(SealWindowTest, FromThePrintOptionsAPassedOfficeSendsAtOnceAndTheWindowStays) {
    // The 18 characters of text, two control bytes and the literal's closing null make 21, so an
    // upload that altered or dropped bytes would not match.
    const QByteArray bytes("GIF89a seal bytes \x01\x02", 21);
    const QString path = sealFile(bytes);
    throughPrintOptions([&](FrmETaxSeal* s) {
        EXPECT_TRUE(s->cboBPlace->isEnabled());
        auto file = pick(path);
        click(s->cmdSeal);
        file.wait();
        EXPECT_TRUE(s->isVisible());
    });
    // The picked file is SEAL.GIF, but it arrives as the office's number with a small .gif, and
    // the next check rules out a second copy in capitals.
    EXPECT_EQ(remote(kSealNo), bytes);
    EXPECT_FALSE(QFile::exists(QDir(root).filePath(kSealNo + QStringLiteral(".GIF"))));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("도장 이미지 전송이 완료 되었습니다")});
}

TEST_F(SealWindowTest, AJoinedOfficePassesThePasswordWindowFirst) {
    const QString path = sealFile("GIF89a joined");
    throughPrintOptions([&](FrmETaxSeal* s) {
        // Index 1 is office 2, whose number has a member row but has not passed.
        s->cboBPlace->setCurrentIndex(1);
        // the password window closed without a password: no file dialog
        {
            auto login = answerNextModal<FrmETaxLogin>([](FrmETaxLogin* l) { l->btnCancel->click(); });
            click(s->cmdSeal);
            login.wait();
        }
        EXPECT_EQ(remote(kJoinedNo), "(missing)");
        // Both handlers are armed before the one click, which opens the password window and then,
        // once it is passed, the file dialog. Each waits for its own window type.
        auto login = answerNextModal<FrmETaxLogin>([](FrmETaxLogin* l) {
            l->txtInput->setText(QStringLiteral("joined pw"));
            l->btnOK->click();
        });
        auto file = pick(path);
        click(s->cmdSeal);
        login.wait();
        file.wait();
        EXPECT_TRUE(s->isVisible());
    });
    EXPECT_EQ(remote(kJoinedNo), "GIF89a joined");
    EXPECT_TRUE(client->isPassMember(kJoinedNo));
}

TEST_F(SealWindowTest, AnOfficeNotJoinedIsOfferedTheJoin) {
    throughPrintOptions([&](FrmETaxSeal* s) {
        // Index 2 is office 3, the one without a member row.
        s->cboBPlace->setCurrentIndex(2);
        rec.answer(MsgNo);
        click(s->cmdSeal);
        // A failed ASSERT inside the lambda leaves the lambda only, and throughPrintOptions still
        // closes the window.
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].kind, "ask");
        EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
        EXPECT_EQ(
            rec.entries[0].text,
            QStringLiteral("아직 전자계산서에 가입되지 않은 사업장입니다.\r\n\r\n지금 가입하시겠습니까?"));
        // Yes: the join window for that office; closed without joining, nothing goes
        rec.answer(MsgYes);
        // The join window must be given the chosen office's number and name, not those of office
        // 1.
        auto join = answerNextModal<FrmETaxJoin>([](FrmETaxJoin* j) {
            EXPECT_EQ(j->lblSN->text(), kNewNo);
            EXPECT_EQ(j->lblName->text(), QStringLiteral("다라상사"));
            j->btnCancel->click();
        });
        click(s->cmdSeal);
        join.wait();
        EXPECT_TRUE(s->isVisible());
    });
    EXPECT_EQ(remote(kNewNo), "(missing)");
}

// Opened from the join window, the seal window is fixed to the number being joined. It asks for
// neither password nor membership and closes itself after sending, unlike when opened from the
// print options.
TEST_F(SealWindowTest, FromTheJoinWindowTheOneOfficeSendsWithoutAPasswordAndTheWindowCloses) {
    const QString path = sealFile("GIF89a new member");
    FrmETaxJoin join;
    join.Params(kNewNo, QStringLiteral("다라상사"));
    ASSERT_TRUE(show(&join));
    ASSERT_TRUE(join.btnSeal->isVisible());
    bool closed = false;
    auto seal = answerNextModal<FrmETaxSeal>([&](FrmETaxSeal* s) {
        EXPECT_FALSE(s->cboBPlace->isEnabled());
        ASSERT_EQ(s->cboBPlace->count(), 1);
        EXPECT_EQ(s->cboBPlace->currentText(), kNewNo + QStringLiteral(" 다라상사"));
        auto file = pick(path);
        click(s->cmdSeal);
        file.wait();
        // The closing is observed inside the handler, while s is still valid, and kept in a local
        // for the check after the modal call has returned.
        closed = closes(s);
    });
    click(join.btnSeal);
    seal.wait();
    EXPECT_TRUE(closed);
    EXPECT_EQ(remote(kNewNo), "GIF89a new member");
    // Sending a seal this way does not count as passing the number.
    EXPECT_FALSE(client->isPassMember(kNewNo));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("도장 이미지 전송이 완료 되었습니다")});
    EXPECT_TRUE(join.isVisible());
}

// Office 1 is selected by default and has passed, so the file choice alone decides that nothing is
// sent.
TEST_F(SealWindowTest, ACancelledFileDialogOrAWrongFileSendsNothingAndTheWindowStays) {
    QFile png(folder.path(QStringLiteral("seal.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("png");
    png.close();
    throughPrintOptions([&](FrmETaxSeal* s) {
        {
            auto file = answerNextModal<QFileDialog>([](QFileDialog* f) { f->reject(); });
            click(s->cmdSeal);
            file.wait();
        }
        // Cancelling is silent, so the single message counted at the end belongs to the wrong
        // file.
        EXPECT_TRUE(rec.entries.empty());
        // The dialog's filter lists gif files, but a typed path gets round it, so the refusal has
        // to come from the seal window after the choice.
        auto file = pick(png.fileName());
        click(s->cmdSeal);
        file.wait();
        EXPECT_TRUE(s->isVisible());
    });
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("전자계산서는 gif파일만 가능합니다.")));
    EXPECT_EQ(remote(kSealNo), "(missing)");
}
