/*
 * Runs each armed answer as a small state machine driven by a zero-interval timer: waiting for its
 * window, answering, waiting for it to close, done. The handle owns the state and the timer holds
 * only a weak reference, so dropping the handle ends the polling. Armed answers share a queue,
 * oldest first, and a property on the window, which together let one answer take one window.
 * Time-outs report a test failure and close what is open, so that a blocked exec() can return.
 */
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>
#ifdef __GNUG__
#include <cxxabi.h>
#endif

using modal_detail::Match;
using modal_detail::Source;

namespace {

// Marks a dialog some armed answer has taken, so that no other answer takes it too.
constexpr const char* kTaken = "_modalAnswerTaken";

std::string nameOf(const std::type_info& type) {
#ifdef __GNUG__
    int status = 0;
    // The demangled name is allocated with malloc, hence the free below; when demangling fails the
    // raw name is used.
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : type.name();
    std::free(d);
    for (const std::string anon = "(anonymous namespace)::"; name.find(anon) != std::string::npos;)
        name.erase(name.find(anon), anon.size());
    return name;
#else
    return type.name();
#endif
}

const char* kindOf(Source s) { return s == Source::Modal ? "modal" : "popup"; }

// What is open now, for the failure messages.
std::string openNow() {
    // A popup is looked for first, since it can be open on top of a modal window.
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (!w) return " (no modal window or popup is open)";
    return std::string(" (open now: ") + w->metaObject()->className() + " \"" +
           w->windowTitle().toStdString() + "\"" + (w->isActiveWindow() ? "" : ", not active") + ")";
}

}  // namespace

struct ModalAnswer::State {
    enum class Phase { Waiting, Answering, Closing, Done };
    Source source;
    std::string type;
    Match match;
    std::function<void(QWidget*)> answer;
    int timeoutMs;
    bool required;
    Phase phase = Phase::Waiting;
    QElapsedTimer clock;  // since arming, then since the answer returned
    QPointer<QWidget> dialog;
    QTimer* timer = nullptr;
    bool answered = false;

    ~State() {
        // By the time the destructor runs no owner is left, so this state's own queue entry has
        // expired and goes here too.
        std::erase_if(waiting(), [](const std::weak_ptr<State>& w) { return w.expired(); });
        if (timer) {
            timer->stop();
            timer->deleteLater();  // it may be delivering its timeout right now
        }
        release();
    }
    // Takes the mark off so that a window object shown again later can be answered again; the
    // QPointer is null if it was deleted meanwhile.
    void release() {
        if (dialog) dialog->setProperty(kTaken, QVariant());
    }
    void done() {
        phase = Phase::Done;
        leaveQueue();
        release();
        if (timer) timer->stop();
    }
    bool open() const { return dialog && dialog->isVisible(); }

    QWidget* candidate() const {
        QWidget* w =
            source == Source::Modal ? QApplication::activeModalWidget() : QApplication::activePopupWidget();
        // The property is tested because a window being answered stays the active modal one until
        // it closes.
        if (!w || !w->isVisible() || !match(w) || w->property(kTaken).toBool()) return nullptr;
        if (source == Source::Modal && !w->isActiveWindow()) return nullptr;
        // Answers armed earlier and still waiting for such a dialog come first.
        for (const auto& other : waiting()) {
            auto o = other.lock();
            // Only entries armed before this one matter. With A and B both waiting for the same
            // type, B gets nullptr while A waits; once A has taken a window and left the queue, B
            // can take the next.
            if (o.get() == this) break;
            if (o && o->phase == Phase::Waiting && o->source == source && o->match(w)) return nullptr;
        }
        return w;
    }
    // The answers armed, oldest first.
    static std::vector<std::weak_ptr<State>>& waiting() {
        static std::vector<std::weak_ptr<State>> list;
        return list;
    }
    void leaveQueue() {
        auto& list = waiting();
        std::erase_if(list, [this](const std::weak_ptr<State>& w) {
            auto o = w.lock();
            return !o || o.get() == this;
        });
    }

    // Hidden and deleted both count as closed. The clock was restarted when the answer returned,
    // so the answer's own running time does not use up this limit.
    void checkClosed() {
        if (!open()) {
            done();
        } else if (clock.elapsed() > timeoutMs) {
            ADD_FAILURE() << "the " << type << " was still open " << timeoutMs
                          << " ms after its answer; the answer has to close it" << openNow();
            closeOpenWindows();
            done();
        }
    }

    void answerOn(QWidget* w) {
        // Phase and queue change before the answer runs, because the answer may spin an event loop
        // of its own: a tick then does nothing here, and answers armed for a further dialog are
        // not held back by this one.
        phase = Phase::Answering;
        leaveQueue();
        dialog = w;
        w->setProperty(kTaken, true);
        answered = true;
        // A fatal failure from earlier in the test must not count against this answer, so only one
        // that is new after the call closes the windows.
        const bool failedBefore = ::testing::Test::HasFatalFailure();
        answer(w);
        phase = Phase::Closing;
        clock.restart();
        // An ASSERT in the answer returned early: the dialog stays open unless closed here.
        if (!failedBefore && ::testing::Test::HasFatalFailure() && open()) closeOpenWindows();
        // Usually the answer has already closed the dialog, and the state is done without another
        // tick.
        checkClosed();
    }

    void tick() {
        switch (phase) {
            case Phase::Waiting:
                if (QWidget* w = candidate()) {
                    // An optional answer has no time-out of its own while waiting; it keeps
                    // watching until its handle is waited on or dropped.
                    answerOn(w);
                } else if (required && clock.elapsed() > timeoutMs) {
                    ADD_FAILURE() << "no " << type << " became the active " << kindOf(source)
                                  << " window within " << timeoutMs << " ms" << openNow();
                    closeOpenWindows();
                    done();
                }
                break;
            case Phase::Answering:
                break;
            case Phase::Closing:
                checkClosed();
                break;
            case Phase::Done:
                if (timer) timer->stop();
                break;
        }
    }
};

ModalAnswer& ModalAnswer::operator=(ModalAnswer&& other) noexcept {
    if (this != &other) {
        // The old answer is waited for before the new one is taken over, so an assignment can
        // block and run events.
        finish();
        m_state = std::move(other.m_state);
    }
    return *this;
}

ModalAnswer::~ModalAnswer() { finish(); }

void ModalAnswer::finish() {
    if (!m_state) return;
    wait();
    m_state.reset();
}

bool ModalAnswer::wait() {
    if (!m_state) return false;
    State& s = *m_state;
    using Phase = State::Phase;
    // An optional answer still waiting ends here; a required one waits for its time-out.
    auto settled = [&s] { return s.phase == Phase::Done || (s.phase == Phase::Waiting && !s.required); };
    // Allows one time-out for the window to come and one for it to close, plus 5 s to spare: 25000
    // ms for the default 10000. The wait runs the event loop, which the polling timer needs.
    if (!QTest::qWaitFor(settled, 2 * s.timeoutMs + 5000)) {
        ADD_FAILURE() << "the answer to the " << s.type << " did not finish" << openNow();
        closeOpenWindows();
        s.done();
    }
    return s.answered;
}

bool ModalAnswer::shown() const { return m_state && m_state->answered; }

ModalAnswer modal_detail::arm(Source source, const std::type_info& type, Match match,
                              std::function<void(QWidget*)> answer, int timeoutMs, bool required) {
    auto s = std::make_shared<ModalAnswer::State>();
    s->source = source;
    s->type = nameOf(type);
    s->match = match;
    s->answer = std::move(answer);
    s->timeoutMs = timeoutMs;
    s->required = required;
    s->clock.start();
    ModalAnswer::State::waiting().push_back(s);
    // Polled at every turn of whichever event loop runs, the dialog's own exec() included.
    s->timer = new QTimer;
    s->timer->setInterval(0);
    std::weak_ptr<ModalAnswer::State> weak = s;
    // If the handle goes during a tick, the locked pointer keeps the state alive until that tick
    // returns.
    QObject::connect(s->timer, &QTimer::timeout, [weak] {
        if (auto st = weak.lock()) st->tick();
    });
    s->timer->start();
    return ModalAnswer(s);
}

QWidget* modal_detail::waitFor(const std::type_info& type, Match match, int timeoutMs) {
    QWidget* found = nullptr;
    // On success the last look leaves its window in found, which is what is returned.
    auto look = [&] {
        QWidget* w = QApplication::activeModalWidget();
        found = w && w->isVisible() && w->isActiveWindow() && match(w) ? w : nullptr;
        return found != nullptr;
    };
    if (QTest::qWaitFor(look, timeoutMs)) return found;
    ADD_FAILURE() << "no " << nameOf(type) << " became the active modal window within " << timeoutMs << " ms"
                  << openNow();
    closeOpenWindows();
    return nullptr;
}

void closeOpenWindows() {
    // Closing one window can uncover another, so the search starts again each round; the bound
    // keeps windows that reopen from looping forever.
    for (int i = 0; i < 50; ++i) {
        QPointer<QWidget> w = QApplication::activePopupWidget();
        // Noted before w may be replaced by the modal window; a popup is closed even if it is a
        // QDialog.
        const bool popup = w;
        if (!w) w = QApplication::activeModalWidget();
        if (!w) return;
        if (auto* d = qobject_cast<QDialog*>(w.data()); d && !popup)
            d->reject();
        else
            w->close();
        // A close event can be refused, and closing can delete the window; the QPointer covers the
        // second, hiding the first.
        if (w && w->isVisible()) w->hide();
    }
}

QWidget* openModalWindow() { return QApplication::activeModalWidget(); }
