// The dialog-answering helper: it answers what comes, fails clearly and never hangs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "support/ModalAnswer.h"

namespace {

// Drives the dialog helpers with real modal windows and checks how each wait ends. An answer is
// armed first and its handle kept; the dialog is opened afterwards, and the answer runs inside
// that dialog's own event loop, since exec() does not return until the dialog closes. Tests of a
// missing or unfinished answer expect the helper's own failure message and a closed dialog. One
// case runs in a child process, because its failed ASSERT has to be a real one.
struct NamedDialog : QDialog {
    explicit NamedDialog(const QString& title, QWidget* parent = nullptr) : QDialog(parent) {
        setWindowTitle(title);
        edit = new QLineEdit(this);
    }
    QLineEdit* edit;
};

}  // namespace

// A modal window that is no QDialog.
struct PlainForm : QWidget {};

TEST(ModalAnswer, AnswersTheDialogOpenedByExecInTheAction) {
    NamedDialog d(QStringLiteral("first"));
    QString seenTitle;
    auto a = answerNextModal<NamedDialog>([&](NamedDialog* w) {
        seenTitle = w->windowTitle();
        w->edit->setText(QStringLiteral("typed"));
        w->accept();
    });
    // Arming alone shows nothing: the flag turns only once the dialog has come, which needs the
    // event loop that exec() starts below.
    EXPECT_FALSE(a.shown());
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(a.shown());
    EXPECT_TRUE(a.wait());
    EXPECT_EQ(seenTitle, QStringLiteral("first"));
    EXPECT_EQ(d.edit->text(), QStringLiteral("typed"));
}

TEST(ModalAnswer, WhenTheDialogNeverComesTheTestFailsAndWhatIsOpenCloses) {
    // The starting -1 is neither Accepted nor Rejected, so the later check also proves that exec()
    // returned.
    int result = -1;
    // Passes only if the block gives exactly one non-fatal failure containing the text. The handle
    // lives inside the block, so whatever it reports up to its destruction is still caught here.
    EXPECT_NONFATAL_FAILURE(
        {
            auto a = answerNextModal<QFileDialog>([](QFileDialog* f) { f->reject(); }, 200);
            NamedDialog other(QStringLiteral("other"));
            result = other.exec();  // not the awaited kind: closed after the time-out
        },
        "no QFileDialog became the active modal window within 200 ms (open now: QDialog \"other\"");
    EXPECT_EQ(result, QDialog::Rejected);
    // No modal window may stay behind, as it would be the active one for the tests that follow.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Nothing in this block runs an event loop, so the failure has to come by the time the handle
    // is destroyed.
    EXPECT_NONFATAL_FAILURE({ auto a = answerNextModal<QDialog>([](QDialog* w) { w->accept(); }, 100); },
                            "no QDialog became the active modal window within 100 ms (no modal window");
}

TEST(ModalAnswer, AnAnswerLeavingTheDialogOpenFailsAndTheDialogCloses) {
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            // long enough for the dialog to become active on a loaded machine
            auto a = answerNextModal<NamedDialog>([](NamedDialog*) {}, 3000);
            NamedDialog d(QStringLiteral("kept"));
            result = d.exec();
        },
        "was still open 3000 ms after its answer");
    EXPECT_EQ(result, QDialog::Rejected);
}

// Run by the next test in a child process (disabled in the program's own run): the failed ASSERT
// fails that process for real.
TEST(ModalAnswerChild, DISABLED_AnswerStoppedByAFailedAssert) {
    ASSERT_EQ(qEnvironmentVariable("MODAL_ANSWER_CHILD"), QLatin1String("1")) << "run by the next test";
    // A failed ASSERT returns from the lambda at once, so accept() below it is not reached and the
    // helper itself has to close the dialog.
    auto a = answerNextModal<NamedDialog>([](NamedDialog* w) {
        ASSERT_EQ(w->windowTitle(), QStringLiteral("expected"));
        w->accept();
    });
    NamedDialog d(QStringLiteral("actual"));
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    std::puts("exec returned");
}

// The parent checks four things: the child failed, its exec() came back, no message about a dialog
// still open was printed, and all of it, the child's start included, took less time than one modal
// time-out.
TEST(ModalAnswer, AFailedAssertInTheAnswerClosesTheDialogAtOnce) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MODAL_ANSWER_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ModalAnswerChild.DISABLED_AnswerStoppedByAFailedAssert")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_NE(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("exec returned"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("still open"))) << out.toStdString();
    EXPECT_LT(clock.elapsed(), kModalTimeoutMs) << "closed without waiting for the time-out";
}

TEST(ModalAnswer, AnswersNestedDialogsEachByItsOwnAnswer) {
    NamedDialog outer(QStringLiteral("outer"));
    auto* open = new QPushButton(&outer);
    // Declared after outer, so it is destroyed first and leaves its parent's child list; the other
    // way round, outer would delete a dialog that lives on the stack.
    NamedDialog inner(QStringLiteral("inner"), &outer);
    QObject::connect(open, &QPushButton::clicked, [&] { inner.exec(); });
    QStringList order;
    auto a = answerNextModal<NamedDialog>([&](NamedDialog* w) {
        order << w->windowTitle();
        // The inner answer must be armed before the click: click() runs inner.exec() directly and
        // comes back only when the inner dialog is closed. That is why "back" is noted after
        // "inner".
        auto b = answerNextModal<NamedDialog>([&](NamedDialog* v) {
            order << v->windowTitle();
            v->reject();
        });
        open->click();
        order << QStringLiteral("back");
        w->accept();
    });
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
    EXPECT_EQ(order, (QStringList{"outer", "inner", "back"}));
}

// Handles are served in the order they were armed: the first exec() is accepted by the first, the
// second is rejected by the second, although both wait for the same type.
TEST(ModalAnswer, HandlesArmedTogetherTakeOneDialogEach) {
    QStringList seen;
    auto first = answerNextModal<NamedDialog>([&](NamedDialog* w) {
        seen << QStringLiteral("1:") + w->windowTitle();
        w->accept();
    });
    auto second = answerNextModal<NamedDialog>([&](NamedDialog* w) {
        seen << QStringLiteral("2:") + w->windowTitle();
        w->reject();
    });
    NamedDialog d(QStringLiteral("again"));
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.exec(), QDialog::Rejected);  // the same dialog shown a second time
    EXPECT_EQ(seen, (QStringList{"1:again", "2:again"}));
}

TEST(ModalAnswer, ADialogOpenedByAQueuedCallIsAwaitedByTheHandle) {
    NamedDialog d(QStringLiteral("later"));
    int result = -1;
    auto a = answerNextModal<NamedDialog>([](NamedDialog* w) { w->accept(); });
    // The queued call runs only once an event loop does, and here wait() is what runs it. The
    // check of result right after also requires that wait() does not end before exec() has
    // returned.
    QMetaObject::invokeMethod(
        &d, [&] { result = d.exec(); }, Qt::QueuedConnection);
    EXPECT_TRUE(a.wait());
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST(ModalAnswer, WaitForModalReturnsAWindowShownWithoutBlocking) {
    PlainForm form;
    form.setWindowModality(Qt::ApplicationModal);
    // show() returns at once, unlike exec(), so no answer is needed to get past it and the window
    // can be asked for directly.
    form.show();
    EXPECT_EQ(waitForModal<PlainForm>(), &form);
    form.close();
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(waitForModal<PlainForm>(100), nullptr),
                            "no PlainForm became the active modal window within 100 ms");
}

TEST(ModalAnswer, AnOptionalAnswerEndsQuietlyWhenNothingCame) {
    QElapsedTimer clock;
    clock.start();
    {
        auto a = answerModalIfShown<QDialog>([](QDialog* w) { w->reject(); });
        EXPECT_FALSE(a.wait());
        EXPECT_FALSE(a.shown());
    }
    EXPECT_LT(clock.elapsed(), kModalTimeoutMs);
    // The same optional kind of answer does its work when a dialog does come.
    auto b = answerModalIfShown<QDialog>([](QDialog* w) { w->reject(); });
    QDialog d;
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_TRUE(b.shown());
}

TEST(ModalAnswer, AnswersAPopupMenu) {
    QWidget owner;
    QMenu menu(&owner);
    menu.addAction(QStringLiteral("one"));
    QAction* two = menu.addAction(QStringLiteral("two"));
    auto a = answerNextPopup<QMenu>([](QMenu* m) {
        // An opened menu has no entry selected: the first Down selects "one", the second "two",
        // and Return triggers it, which makes exec() return that action.
        QTest::keyClick(m, Qt::Key_Down);
        QTest::keyClick(m, Qt::Key_Down);
        QTest::keyClick(m, Qt::Key_Return);
    });
    EXPECT_EQ(menu.exec(QPoint(10, 10)), two);
    EXPECT_NONFATAL_FAILURE({ auto b = answerNextPopup<QMenu>([](QMenu* m) { m->close(); }, 100); },
                            "no QMenu became the active popup window within 100 ms");
}
