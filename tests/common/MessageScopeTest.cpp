// A piece of work's own hold of the boxes: shown in order once no hold is left, or forgotten; a
// question is asked at once; an outer hold (a write transaction) keeps what the scope released.
#include <gtest/gtest.h>

#include "common/MessageHold.h"
#include "common/messages.h"
#include "support/RecordingPresenter.h"

namespace {

TEST(MessageScope, ReleasedBoxesComeInOrderAfterTheScopeAndDiscardedOnesNever) {
    const struct {
        const char* name;
        bool release;
        QStringList shown, answered;
    } cases[] = {{"released", true, {"하나", "둘", "셋"}, {"하나", "셋"}}, {"discarded", false, {"둘"}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPresenter rec;
        rec.answer(MsgYes);
        QStringList answered;
        {
            MessageScope held;
            msgInfo(QStringLiteral("하나"));
            EXPECT_EQ(msgAsk(QStringLiteral("둘")), MsgYes);  // asked at once
            showFloatMsg(QStringLiteral("셋"), 500);
            EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("둘")});
            EXPECT_EQ(messageHolds(), 1);
            if (c.release)
                answered = held.release();
            else
                held.discard();
        }
        EXPECT_EQ(messageHolds(), 0);
        EXPECT_EQ(answered, c.answered);
        QStringList order = rec.texts();
        if (c.release) order.move(0, 1);  // the question came first
        EXPECT_EQ(order, c.shown);
    }
}

TEST(MessageScope, LeftWithoutAnEndItForgetsWhatItHeld) {
    RecordingPresenter rec;
    {
        MessageScope held;
        msgInfo(QStringLiteral("하나"));
    }
    EXPECT_EQ(messageHolds(), 0);
    EXPECT_EQ(rec.texts(), QStringList());
    msgInfo(QStringLiteral("둘"));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("둘")});
}

TEST(MessageScope, InsideAnOuterHoldItsReleaseWaitsAndItsDiscardKeepsTheOutersBoxes) {
    RecordingPresenter rec;
    holdMessages();
    msgInfo(QStringLiteral("바깥"));
    {
        MessageScope kept;
        msgInfo(QStringLiteral("안1"));
        EXPECT_EQ(kept.release(), QStringList{QStringLiteral("안1")});
    }
    {
        MessageScope dropped;
        msgInfo(QStringLiteral("안2"));
        dropped.discard();
    }
    EXPECT_EQ(rec.texts(), QStringList());  // the outer hold still open
    releaseMessages();
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("바깥"), QStringLiteral("안1")}));
}

}  // namespace
