// The SMS and fax hand-off with a stand-in sender: where the sender is found, the files it gets
// (CP949, CR LF), its command line, splitting and repeated numbers.
#include <array>
#include <functional>

#include "SmsSenderFixture.h"
#include "common/CrLf.h"

namespace {

// Rows of tick, name and numbers (columns 1, 2, 3).
struct Rows : sms::PhoneRows {
    std::vector<std::array<QString, 3>> rows;
    // Rows count from 1, so the last row equals the number of rows, and 0 means there are none.
    int lastRow() const override { return int(rows.size()); }
    QString text(int col, int row) const override {
        // A cell outside the three columns or the rows reads as a null string; text(3, 1) is
        // rows[0][2], the numbers of the first row.
        if (row < 1 || row > lastRow() || col < 1 || col > 3) return QString();
        return rows[size_t(row - 1)][size_t(col - 1)];
    }
    // Returns the object itself so that rows can be chained in the order they should be sent.
    Rows& add(bool ticked, const QString& name, const QString& numbers) {
        rows.push_back({ticked ? QStringLiteral("1") : QStringLiteral("0"), name, numbers});
        return *this;
    }
};

// Builds the whole message because the tests compare it exactly, with the path in the separators
// of the platform.
QString notFoundText(const QString& path) {
    return QStringLiteral("문자전송 프로그램을 찾을 수 없습니다.") + kCrLf + QStringLiteral("파일명:") +
           QDir::toNativeSeparators(path) + kCrLf +
           QStringLiteral("Zorim소프트 홈페이지에서 문자전송 프로그램을 다운받아 설치하세요.");
}

// Compared as a whole too: the line breaks at both ends and the two blanks after the first
// sentence count.
QString repeatText() {
    return kCrLf + QStringLiteral("선택한 고객중에 핸드폰 번호가 중복 되어 있는 고객이 있습니다.  ") + kCrLf +
           kCrLf + QStringLiteral("  - 중복 제거 하시겠으면 [예]") + kCrLf + kCrLf +
           QStringLiteral("  - 중복 전송 하시겠으면 [아니요]") + kCrLf + kCrLf +
           QStringLiteral("  - 전송 취소 하시겠으면 [취소]") + kCrLf + kCrLf +
           QStringLiteral("를 선택 하세요.") + kCrLf;
}

}  // namespace

// Both folders hold a runnable sender at first, so the start shows which one is preferred. Taking
// the execute permission from the one in the program folder then makes the search fall through to
// the recorded folder.
TEST_F(SmsHandOffTest, TheProgramFolderComesFirstThenTheSendersOwnRecord) {
    StandInSender own = installSms();
    // a sender in the program folder wins over the recorded folder
    StandInSender here(programFolder, QStringLiteral("ZorimSMS.exe"));
    ASSERT_TRUE(sms::TransSMS(QStringLiteral("010-1111-2222"), QStringLiteral("가"), 0, QString()));
    const QString list = QDir::toNativeSeparators(here.inFolder(sms::kTelListFile));
    // The first entry is the argument count and the last the working folder, so the sender must
    // have been started inside its own folder.
    EXPECT_EQ(here.startedWith(), (QStringList{"1", list, programFolder}));
    // The list is written beside the sender that is started, not beside the one passed over.
    EXPECT_FALSE(QFile::exists(own.inFolder(sms::kTelListFile)));
    // not executable there: the recorded folder is used
    QFile(here.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(sms::TransSMS(QStringLiteral("010-1111-2222"), QStringLiteral("가"), 0, QString()));
    EXPECT_EQ(own.startedWith(),
              (QStringList{"1", QDir::toNativeSeparators(own.inFolder(sms::kTelListFile)), smsFolder}));
    EXPECT_TRUE(rec.entries.empty());
}

// Each case prepares one way for the search to fail and returns the exact message for it. Both
// entry points are then called, and each has to return false and give the same message once.
TEST_F(SmsHandOffTest, AMissingOrUnrunnableSenderIsToldAndNothingIsWritten) {
    struct Case {
        const char* what;
        int kind;
        // Runs after the common reset below, so a case sets up just what differs from an empty
        // installation.
        std::function<QString(SmsHandOffTest&)> prepare;  // the message expected
    };
    const std::vector<Case> cases = {
        {"no recorded folder", 0,
         [](SmsHandOffTest&) { return QStringLiteral("문자전송 실행파일을 찾을 수 없습니다."); }},
        {"no recorded folder of the fax sender", 1,
         [](SmsHandOffTest&) { return QStringLiteral("문자전송 실행파일을 찾을 수 없습니다."); }},
        {"recorded folder without the file", 0,
         [](SmsHandOffTest& t) {
             // The reset has removed the folder itself, so the recorded path leads nowhere; the
             // message still names the full path that was tried.
             saveSetting(QStringLiteral("환경설정"), QStringLiteral("AppPath"), t.smsFolder,
                         QStringLiteral("ZorimSMS"));
             return notFoundText(QDir(t.smsFolder).filePath(QStringLiteral("ZorimSMS.exe")));
         }},
        {"fax sender's folder without the file", 1,
         [](SmsHandOffTest& t) {
             saveSetting(QStringLiteral("환경설정"), QStringLiteral("AppPath"), t.faxFolder,
                         QStringLiteral("ZorimFAX"));
             return notFoundText(QDir(t.faxFolder).filePath(QStringLiteral("ZorimFax.exe")));
         }},
        {"a file that is not executable", 0,
         [](SmsHandOffTest& t) {
             StandInSender s = t.installSms();
             QFile(s.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             return notFoundText(s.path());
         }},
        {"a folder of that name", 0,
         [](SmsHandOffTest& t) {
             t.installSms();
             // The script is swapped for a folder of the same name: existing under that path is
             // not enough, it has to be a file.
             QFile::remove(QDir(t.smsFolder).filePath(QStringLiteral("ZorimSMS.exe")));
             QDir(t.smsFolder).mkdir(QStringLiteral("ZorimSMS.exe"));
             return notFoundText(QDir(t.smsFolder).filePath(QStringLiteral("ZorimSMS.exe")));
         }},
        {"no program file installed", 0,
         [](SmsHandOffTest& t) {
             t.installSms();
             // With an empty file name the path in the message ends at the sender's folder.
             appState().options.smsSenderFile.set(QString());
             return notFoundText(t.smsFolder);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.clear();
        // Clears folders, recorded paths and the file name option, because the cases before have
        // changed them and a leftover sender would be found.
        QDir(smsFolder).removeRecursively();
        QDir(faxFolder).removeRecursively();
        deleteSetting(QStringLiteral("환경설정"), QString(), QStringLiteral("ZorimSMS"));
        deleteSetting(QStringLiteral("환경설정"), QString(), QStringLiteral("ZorimFAX"));
        appState().options.smsSenderFile.set(QStringLiteral("ZorimSMS.exe"));
        const QString expected = c.prepare(*this);
        EXPECT_FALSE(sms::TransSMS(QStringLiteral("010-1111-2222"), QStringLiteral("가"), c.kind, QString()));
        Rows rows;
        rows.add(true, QStringLiteral("가"), QStringLiteral("010-1111-2222"));
        EXPECT_FALSE(sms::TransFromSpread(rows, 1, 2, 3, c.kind));
        // One message from TransSMS and one from TransFromSpread.
        ASSERT_EQ(rec.entries.size(), 2u);
        for (const auto& e : rec.entries) {
            EXPECT_EQ(e.kind, "info");
            EXPECT_EQ(e.title, programTitle());
            EXPECT_EQ(e.text, expected);
        }
        // The search comes before any writing, so no list may turn up in any of the three folders.
        for (const QString& f : {smsFolder, faxFolder, programFolder})
            EXPECT_FALSE(QFile::exists(QDir(f).filePath(sms::kTelListFile)));
    }
}

// The comma parts name and number in the list, so commas, semicolons and colons are taken out of
// the name. The number text keeps its own comma and its outer blanks.
TEST_F(SmsHandOffTest, OneCustomersLineIsWrittenInTheKoreanCodePage) {
    StandInSender s = installSms();
    // an older list is replaced; the number text is kept as given
    QFile old(s.inFolder(sms::kTelListFile));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old line\r\nsecond\r\n");
    old.close();
    ASSERT_TRUE(sms::TransSMS(QStringLiteral(" 010-1111-2222,011-333 "), QStringLiteral("가;나:다,라 😀"), 0,
                              QString()));
    // Waits for the script to finish; the copies it made may be read only after that.
    s.startedWith();
    const QByteArray got = s.gotList();
    // The list is still in the folder after the start and equals what the sender copied.
    EXPECT_EQ(got, s.readAll(s.inFolder(sms::kTelListFile)));
    EXPECT_EQ(got.left(8), QByteArray("\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3"));  // 가나다라 in CP949
    // a character the code page lacks becomes the converter's substitute
    EXPECT_EQ(fromCp949(got), QStringLiteral("가나다라 ?, 010-1111-2222,011-333 \r\n"));
    // Four Korean letters of two bytes, a blank and the question mark make 10, the comma 11, the
    // 23 characters of number text 34, and CR LF 36.
    EXPECT_EQ(got.size(), 36);
    EXPECT_EQ(s.gotMessage(), "(none)");
}

// The argument list holds the paths of the files written for this call, the list before the
// message, and a single 0 when neither was written. A blank number raises a question first, and
// the answer Yes lets the start go on without a list.
TEST_F(SmsHandOffTest, TheParametersFollowTheFilesWritten) {
    struct Case {
        const char* phones;
        const char* message;
        int answer;  // to the question when there is no number
        QStringList args;
        bool list, msg;
    };
    StandInSender s = installSms();
    const QString list = QDir::toNativeSeparators(s.inFolder(sms::kTelListFile));
    const QString msg = QDir::toNativeSeparators(s.inFolder(sms::kMessageFile));
    const std::vector<Case> cases = {
        {"010-1", "안녕하세요", 0, {"2", list, msg}, true, true},
        {"010-1", "", 0, {"1", list}, true, false},
        {"   ", "안녕하세요", MsgYes, {"1", msg}, false, true},
        {"", "", MsgYes, {"1", "0"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phones) + "/" + c.message);
        // The script copies whatever hand-off files lie in its folder, whether or not they were
        // passed, so files of the case before would look like files of this one.
        QFile::remove(s.inFolder(sms::kTelListFile));
        QFile::remove(s.inFolder(sms::kMessageFile));
        // Drops the record of the last start; otherwise startedWith() would find it at once and
        // return the old arguments.
        s.forget();
        rec.clear();
        // An answer of 0 marks a case in which no question may come; the count of entries at the
        // end of the loop checks that.
        if (c.answer) rec.answer(c.answer);
        ASSERT_TRUE(sms::TransSMS(QString::fromUtf8(c.phones), QStringLiteral("한빛상사"), 0,
                                  QString::fromUtf8(c.message)));
        QStringList expected = c.args;
        // The script notes its working folder after the arguments, so it is the last entry
        // expected.
        expected << smsFolder;
        EXPECT_EQ(s.startedWith(), expected);
        EXPECT_EQ(s.gotList(),
                  c.list ? cp949Lines({QStringLiteral("한빛상사,010-1")}) : QByteArray("(none)"));
        EXPECT_EQ(s.gotMessage(), c.msg ? cp949Lines({QStringLiteral("안녕하세요")}) : QByteArray("(none)"));
        EXPECT_EQ(rec.entries.size(), c.answer ? 1u : 0u);
    }
}

// Uses kind 1, the fax sender: the question names the fax program while its title stays SMS.
TEST_F(SmsHandOffTest, NoNumberAsksAndNoStopsBeforeAnythingIsWritten) {
    StandInSender s = installFax();
    rec.answer(MsgNo);
    EXPECT_FALSE(sms::TransSMS(QStringLiteral("  "), QStringLiteral("가"), 1, QStringLiteral("메시지")));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "ask");
    EXPECT_EQ(rec.entries[0].title, "SMS");
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("전화번호가 입력되지 않았습니다.") + kCrLf +
                                       QStringLiteral("그래도, 팩스/음성전송 프로그램을 실행할까요?"));
    // A message text was given, so a file here would mean that it was written before the question
    // was answered.
    EXPECT_FALSE(QFile::exists(s.inFolder(sms::kMessageFile)));
    // the next start is the first one
    ASSERT_TRUE(sms::TransSMS(QStringLiteral("02-1"), QStringLiteral("가"), 1, QString()));
    // The run count is complete only after this wait. A count of 1 then shows that the answer No
    // started nothing.
    s.startedWith();
    EXPECT_EQ(s.runs(), 1);
}

// Four rows give four lines: the unticked row and the ticked one without a number drop out, and
// the other two give two lines each. The cell with 011-5 and 016-6 loses its blank and empty
// pieces, and the name loses its comma.
TEST_F(SmsHandOffTest, TickedRowsAreSplitOneNumberALine) {
    StandInSender s = installSms();
    Rows rows;
    rows.add(false, QStringLiteral("빠짐"), QStringLiteral("010-9999-9999"))
        .add(true, QStringLiteral("가,나"), QStringLiteral("010-1111-2222, 010-3333-4444"))
        .add(true, QStringLiteral("빈칸"), QString())
        .add(true, QStringLiteral("다"), QStringLiteral(" 011-5 ,, ,016-6"));
    ASSERT_TRUE(sms::TransFromSpread(rows, 1, 2, 3, 0));
    EXPECT_EQ(s.startedWith(),
              (QStringList{"1", QDir::toNativeSeparators(s.inFolder(sms::kTelListFile)), smsFolder}));
    EXPECT_EQ(s.gotList(), cp949Lines({"가나,010-1111-2222", "가나,010-3333-4444", "다,011-5", "다,016-6"}));
    EXPECT_EQ(s.gotMessage(), "(none)");
    EXPECT_TRUE(rec.entries.empty());
}

// A cell without a comma is returned as it is, blanks included. Once there is a comma the pieces
// are trimmed and empty ones dropped, so a cell of blanks around one comma gives no number at all.
TEST_F(SmsHandOffTest, NumbersSplitAtCommas) {
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"010-1", {"010-1"}},
        {" 010-1 ", {" 010-1 "}},
        {"010-1, 010-2 ,010-3", {"010-1", "010-2", "010-3"}},
        {"010-1,,010-2", {"010-1", "010-2"}},
        {",010-1", {"010-1"}},
        {"010-1,", {"010-1"}},
        {"  ,  ", {}},
        {"", {}},
    };
    for (const auto& [cell, numbers] : cases)
        EXPECT_EQ(sms::splitNumbers(cell), numbers) << cell.toStdString();
}

// Numbers are compared after splitting and trimming, so the second row's 010-1 with blanks around
// it already repeats the first row's. That raises the question, and its answer also holds for the
// repeats in the rows after it.
TEST_F(SmsHandOffTest, RepeatedNumbersAreAskedAbout) {
    struct Case {
        int answer;
        QStringList lines;  // passed; empty: started with "0"
    };
    // Yes keeps a number where it first appears: 010-1 with the first row, 010-2 with the second.
    // No keeps all 1 + 2 + 2 + 1 = 6 lines. Cancel drops the list but still starts the sender.
    const std::vector<Case> cases = {
        {MsgYes, {"가,010-1", "나,010-2"}},
        {MsgNo, {"가,010-1", "나,010-1", "나,010-2", "다,010-1", "다,010-2", "라,010-2"}},
        {MsgCancel, {}},
    };
    StandInSender s = installSms();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        s.forget();
        rec.clear();
        rec.answer(c.answer);
        Rows rows;
        // a repeat across rows, within a cell, and after the first answer
        rows.add(true, QStringLiteral("가"), QStringLiteral("010-1"))
            .add(true, QStringLiteral("나"), QStringLiteral(" 010-1 ,010-2"))
            .add(true, QStringLiteral("다"), QStringLiteral("010-1,010-2"))
            .add(true, QStringLiteral("라"), QStringLiteral("010-2"));
        // True even for Cancel, since the result tells that the sender was started, not that
        // numbers were passed.
        ASSERT_TRUE(sms::TransFromSpread(rows, 1, 2, 3, 0));
        const QString list = QDir::toNativeSeparators(s.inFolder(sms::kTelListFile));
        if (c.lines.isEmpty()) {
            EXPECT_EQ(s.startedWith(), (QStringList{"1", "0", smsFolder}));
        } else {
            EXPECT_EQ(s.startedWith(), (QStringList{"1", list, smsFolder}));
            EXPECT_EQ(s.gotList(), cp949Lines(c.lines));
        }
        // asked once, whatever came later
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].kind, "ask3");
        EXPECT_EQ(rec.entries[0].title, programTitle());
        EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
        EXPECT_EQ(rec.entries[0].text, repeatText());
    }
}

// Tells two cases apart: with no ticked row the list file is left alone and 0 is passed, while a
// ticked row without a number writes an empty list and passes its path.
TEST_F(SmsHandOffTest, NoTickedRowAsksAndKeepsTheOlderList) {
    StandInSender s = installFax();
    QFile old(s.inFolder(sms::kTelListFile));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older\r\n");
    old.close();
    Rows rows;
    rows.add(false, QStringLiteral("가"), QStringLiteral("02-1"));
    rec.answer(MsgNo);
    EXPECT_FALSE(sms::TransFromSpread(rows, 1, 2, 3, 1));
    rec.answer(MsgYes);
    EXPECT_TRUE(sms::TransFromSpread(rows, 1, 2, 3, 1));
    // The older list lies in the folder, yet its path is not passed, so the sender is not pointed
    // at numbers from an earlier call.
    EXPECT_EQ(s.startedWith(), (QStringList{"1", "0", faxFolder}));
    // Two calls but one run: the answer No started nothing.
    EXPECT_EQ(s.runs(), 1);
    EXPECT_EQ(s.readAll(s.inFolder(sms::kTelListFile)), "older\r\n");
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[1].title, "SMS");
    EXPECT_EQ(rec.entries[1].text, QStringLiteral("전송할 자료를 선택하지 않았습니다.") + kCrLf +
                                       QStringLiteral("그래도, 팩스/음성전송 프로그램을 실행할까요?"));
    // ticked rows without a number: an empty list is still passed
    rows.rows[0][0] = QStringLiteral("1");
    // Column 3 of the first row, the numbers; the line above ticks the same row through column 1.
    rows.rows[0][2].clear();
    s.forget();
    ASSERT_TRUE(sms::TransFromSpread(rows, 1, 2, 3, 1));
    EXPECT_EQ(s.startedWith(),
              (QStringList{"1", QDir::toNativeSeparators(s.inFolder(sms::kTelListFile)), faxFolder}));
    // Empty content, not the text (none) that stands for a missing file: the list was there with
    // zero bytes.
    EXPECT_EQ(s.gotList(), "");
}

// Both entry points catch the failure and report it under a procedure name, CreateTelListFile for
// the grid and TransSMS for the single customer.
TEST_F(SmsHandOffTest, AListThatCannotBeWrittenIsShownAndNothingStarts) {
    StandInSender s = installSms();
    // a folder where the list should go cannot be deleted nor written
    ASSERT_TRUE(QDir(smsFolder).mkpath(sms::kTelListFile + QStringLiteral("/x")));
    Rows rows;
    rows.add(true, QStringLiteral("가"), QStringLiteral("010-1"));
    EXPECT_FALSE(sms::TransFromSpread(rows, 1, 2, 3, 0));
    EXPECT_FALSE(sms::TransSMS(QStringLiteral("010-1"), QStringLiteral("가"), 0, QString()));
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[0].kind, "plain");
    EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("Error ")));
    EXPECT_TRUE(
        rec.entries[0].text.endsWith(QStringLiteral(" in procedure CreateTelListFile of Module modSMSLink")))
        << rec.entries[0].text.toStdString();
    EXPECT_TRUE(rec.entries[1].text.endsWith(QStringLiteral(" in procedure TransSMS of Module modSMSLink")));
    // the first start the sender sees is the next one
    QDir(smsFolder).removeRecursively();
    s = installSms();
    ASSERT_TRUE(sms::TransFromSpread(rows, 1, 2, 3, 0));
    s.startedWith();
    EXPECT_EQ(s.runs(), 1);
}

TEST_F(SmsHandOffTest, CommandLinesSplitAsAWindowsProgramSplitsThem) {
    // Blanks and tabs part arguments unless they stand inside quotes. A backslash is plain text
    // except before a quote: two of them give one backslash and the quote still opens, one makes
    // the quote literal. Inside quotes a doubled quote is one literal quote, and an empty pair
    // gives an empty argument.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"0", {"0"}},
        {" C:\\s\\ExternSMSMsg.txt", {"C:\\s\\ExternSMSMsg.txt"}},
        {"C:\\a b\\t.txt C:\\m.txt", {"C:\\a", "b\\t.txt", "C:\\m.txt"}},
        {"\"C:\\a b\\t.txt\"  x", {"C:\\a b\\t.txt", "x"}},
        {"a\\\\\"b c\" d", {"a\\b c", "d"}},
        {"a\\\"b", {"a\"b"}},
        {"\"\" x", {"", "x"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"\ta\t", {"a"}},
    };
    for (const auto& [line, args] : cases)
        EXPECT_EQ(sms::splitWindowsCommandLine(line), args) << line.toStdString();
}
