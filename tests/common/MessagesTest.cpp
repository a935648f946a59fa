#include <gtest/gtest.h>

#include "common/messages.h"
#include "support/RecordingPresenter.h"

namespace {

// This program installs no program presenter: messages fall back to stderr.
TEST(Messages, WithoutAProgramPresenterQuestionsTakeTheirDefaultAndTextsGoToStderr) {
    struct Case {
        int (*ask)();
        int expected;
    } cases[] = {
        {[] { return msgAsk(QStringLiteral("지울까요?")); }, MsgNo},
        {[] { return msgAsk(QStringLiteral("지울까요?"), QString(), true); }, MsgYes},
        {[] { return msgAskYesNoCancel(QStringLiteral("저장할까요?")); }, MsgYes},
        {[] { return msgAskYesNoCancel(QStringLiteral("저장할까요?"), QString(), 256); }, MsgNo},
        {[] { return msgAskYesNoCancel(QStringLiteral("저장할까요?"), QString(), 512); }, MsgCancel},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const int answer = c.ask();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, c.expected);
        EXPECT_NE(QString::fromStdString(err).indexOf(QStringLiteral("까요?")), -1) << err;
    }
    testing::internal::CaptureStderr();
    msgWarn(QStringLiteral("코드가 없습니다."), QStringLiteral("확인"));
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()),
              QStringLiteral("확인: 코드가 없습니다.\n"));
}

TEST(Messages, RemovingTheInstalledPresenterRestoresTheProgramsOne) {
    RecordingPresenter program;
    setPresenter(nullptr);
    setProgramPresenter(&program);
    {
        RecordingPresenter test;
        msgInfo(QStringLiteral("하나"));
        EXPECT_EQ(test.texts(), QStringList{QStringLiteral("하나")});
    }
    msgInfo(QStringLiteral("둘"));
    setProgramPresenter(nullptr);
    EXPECT_EQ(program.texts(), QStringList{QStringLiteral("둘")});
}

}  // namespace
