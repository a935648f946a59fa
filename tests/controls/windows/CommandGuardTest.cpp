// The one boundary: what the user is told of a command or a window opening stopped by a failure,
// and the event loop's last boundary that keeps the program going.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <new>
#include <stdexcept>

#include "common/CommandScope.h"
#include "controls/windows/CommandGuard.h"
#include "controls/windows/WindowRegistry.h"
#include "services/ServiceSql.h"
#include "support/RecordingPresenter.h"

namespace {

const QString kBusyRead =
    QStringLiteral("다른 PC에서 작업 중이라 자료를 읽지 못했습니다.\r\n잠시 후 다시 하세요.");
const QString kBusySave = QStringLiteral("다른 PC에서 자료를 저장하고 있습니다.\r\n잠시 후 다시 저장하세요.");

DbError busy(const char* sql) {
    return DbError(DbError::Kind::Locked, 5, QStringLiteral("database is locked"), sql);
}

TEST(CommandGuard, EachFailureIsToldInKoreanAndTheCommandEnds) {
    const struct {
        const char* what;
        std::function<void()> fail;
        QStringList told;
    } cases[] = {
        {"a refused read", [] { throw busy("SELECT code FROM office"); }, {kBusyRead}},
        {"a refused write", [] { throw busy("UPDATE office SET name = 'x'"); }, {kBusySave}},
        {"a failure already shown",
         [] { throw svc::ReportedDbError(DbError(DbError::Kind::Other, 1, QStringLiteral("x"))); },
         {}},
        {"another statement failure",
         [] {
             throw DbError(DbError::Kind::MissingObject, 1, QStringLiteral("no such table: t"), "SELECT 1");
         },
         {QStringLiteral("자료를 처리하지 못했습니다.\r\nError 1: no such table: t")}},
        {"a read-only file",
         [] {
             throw DbError(DbError::Kind::ReadOnly, 8,
                           QStringLiteral("attempt to write a readonly database"));
         },
         {QStringLiteral("읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다.")}},
        {"no memory",
         [] { throw std::bad_alloc(); },
         {QStringLiteral("메모리가 부족하여 작업을 마치지 못했습니다.")}},
        {"another exception",
         [] { throw std::runtime_error("boom"); },
         {QStringLiteral("작업을 마치지 못했습니다.\r\nboom")}},
        {"something else", [] { throw 3; }, {QStringLiteral("작업을 마치지 못했습니다.")}},
    };
    RecordingPresenter rec;
    for (const auto& c : cases) {
        rec.clear();
        bool after = false;
        EXPECT_FALSE(runGuarded([&] {
            c.fail();
            after = true;
        })) << c.what;
        EXPECT_FALSE(after) << c.what;
        EXPECT_EQ(rec.texts(), c.told) << c.what;
    }
    rec.clear();
    EXPECT_TRUE(runGuarded([] {}));
    EXPECT_TRUE(rec.entries.empty());
}

TEST(CommandGuard, ABusyBookIsToldOncePerCommand) {
    RecordingPresenter rec;
    runGuarded([] {
        svc::showStatementFailure(busy("SELECT 1"));  // a read of the command, shown where it failed
        throw busy("SELECT 2");                       // and the failure that ended the command
    });
    EXPECT_EQ(rec.texts(), QStringList{kBusyRead});
    runGuarded([] { throw busy("SELECT 2"); });  // the next command tells again
    EXPECT_EQ(rec.texts(), QStringList({kBusyRead, kBusyRead}));
}

TEST(CommandGuard, AWindowThatFailsToOpenIsNotMadeAndSaysWhy) {
    RecordingPresenter rec;
    ScopedWindow failing(QStringLiteral("FailingWindow"),
                         []() -> QWidget* { throw busy("SELECT code FROM storehouse"); });
    EXPECT_EQ(windowRegistry().create(QStringLiteral("FailingWindow")), nullptr);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("창을 열지 못했습니다.\r\n") + kBusyRead});
    rec.clear();
    runGuarded([] {  // a command that told the busy books before its window failed to open
        svc::showStatementFailure(busy("SELECT 1"));
        windowRegistry().create(QStringLiteral("FailingWindow"));
    });
    EXPECT_EQ(rec.texts(), QStringList({kBusyRead, QStringLiteral("창을 열지 못했습니다.")}));
    rec.clear();
    windowRegistry().registerOpener(QStringLiteral("FailingWindow"), [](const QVariantList&) -> QVariant {
        throw std::runtime_error("no printer");
    });
    const std::optional<QVariant> opened = windowRegistry().open(QStringLiteral("FailingWindow"));
    ASSERT_TRUE(opened.has_value());  // the opener ran: no other way of opening is tried
    EXPECT_FALSE(opened->isValid());
    EXPECT_EQ(
        rec.texts(),
        QStringList{QStringLiteral("창을 열지 못했습니다.\r\n작업을 마치지 못했습니다.\r\nno printer")});
}

// An event whose handler lets a failure through: the event loop's boundary tells it and the
// receiver goes on taking events. (A plain object: a failure that crosses Qt's widget code leaks
// what that code had made, which the tests' leak check would report.)
struct FailingOnce : QObject {
    int events = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (++events == 1) throw busy("SELECT code FROM customer");
        return true;
    }
};

TEST(CommandGuard, TheEventLoopTellsWhatAHandlerLetThroughAndTheReceiverGoesOn) {
    RecordingPresenter rec;
    FailingOnce o;
    const int before = GuardedApplication::caught();
    QEvent first(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&o, &first));
    EXPECT_EQ(GuardedApplication::caught(), before + 1);
    EXPECT_EQ(rec.texts(), QStringList{kBusyRead});
    QCoreApplication::postEvent(&o, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(o.events, 2);
    EXPECT_EQ(GuardedApplication::caught(), before + 1);
    EXPECT_EQ(rec.texts(), QStringList{kBusyRead});
}

}  // namespace
