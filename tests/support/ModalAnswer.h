#pragma once
// Answering modal dialogs and popup menus in a test without any fixed delay.
//
// A dialog opened by a blocking exec() inside the action: arm the answer first, then act.
//
//     auto fileDialog = answerNextModal<QFileDialog>([&](QFileDialog* d) {
//         d->selectFile(path);
//         d->accept();
//     });
//     QTest::mouseClick(form.btnOpen, Qt::LeftButton);  // returns once the answer closed it
//
// The helper polls from inside the dialog's own event loop until a T is the active modal
// window, then runs the answer on it once. The answer must close the dialog (accept, reject,
// a click on a closing button). When no T comes within timeoutMs, or the dialog is still open
// timeoutMs after the answer (or the answer failed an ASSERT), the test fails with a message
// and every open modal window is closed, so exec() returns and the test goes on.
// The handle waits for the answer when it goes out of scope (a dialog opened by a queued call
// comes a little later); wait() does so earlier. Several handles may be armed at once, also
// one inside the answer of another for a dialog opened from the first; each takes one dialog.
//
//     answerModalIfShown<T>(answer)  the same for a dialog that may or may not come: the
//                                    handle ends the watch without failing; shown() tells.
//     waitForModal<T>(timeoutMs)     a window shown modally without blocking (show() of a modal
//                                    window): returns it once it is the active modal window,
//                                    or fails the test and returns nullptr.
//     answerNextPopup<T>(answer)     like answerNextModal, for a popup (QMenu::exec).
//     closeOpenWindows()             closes every open popup and modal window.
//     openModalWindow()              the modal window open now, or nullptr.
#include <QWidget>
#include <functional>
#include <memory>
#include <typeinfo>

constexpr int kModalTimeoutMs = 10000;

class ModalAnswer {
public:
    struct State;
    ModalAnswer() = default;
    explicit ModalAnswer(std::shared_ptr<State> s) : m_state(std::move(s)) {}
    ModalAnswer(ModalAnswer&&) noexcept = default;
    ModalAnswer& operator=(ModalAnswer&& other) noexcept;
    ~ModalAnswer();

    // Waits until the dialog came and closed again (or the watch gave up); true when it came.
    bool wait();
    // True once the answer has run.
    bool shown() const;

private:
    void finish();
    std::shared_ptr<State> m_state;
};

namespace modal_detail {
enum class Source { Modal, Popup };
using Match = bool (*)(QWidget*);
ModalAnswer arm(Source source, const std::type_info& type, Match match, std::function<void(QWidget*)> answer,
                int timeoutMs, bool required);
QWidget* waitFor(const std::type_info& type, Match match, int timeoutMs);
template <class T>
bool is(QWidget* w) {
    return dynamic_cast<T*>(w) != nullptr;
}
}  // namespace modal_detail

template <class T>
[[nodiscard]] ModalAnswer answerNextModal(std::function<void(T*)> answer, int timeoutMs = kModalTimeoutMs) {
    return modal_detail::arm(
        modal_detail::Source::Modal, typeid(T), &modal_detail::is<T>,
        [answer = std::move(answer)](QWidget* w) { answer(static_cast<T*>(w)); }, timeoutMs, true);
}

template <class T>
[[nodiscard]] ModalAnswer answerModalIfShown(std::function<void(T*)> answer,
                                             int timeoutMs = kModalTimeoutMs) {
    return modal_detail::arm(
        modal_detail::Source::Modal, typeid(T), &modal_detail::is<T>,
        [answer = std::move(answer)](QWidget* w) { answer(static_cast<T*>(w)); }, timeoutMs, false);
}

template <class T>
[[nodiscard]] ModalAnswer answerNextPopup(std::function<void(T*)> answer, int timeoutMs = kModalTimeoutMs) {
    return modal_detail::arm(
        modal_detail::Source::Popup, typeid(T), &modal_detail::is<T>,
        [answer = std::move(answer)](QWidget* w) { answer(static_cast<T*>(w)); }, timeoutMs, true);
}

template <class T>
T* waitForModal(int timeoutMs = kModalTimeoutMs) {
    return static_cast<T*>(modal_detail::waitFor(typeid(T), &modal_detail::is<T>, timeoutMs));
}

void closeOpenWindows();
QWidget* openModalWindow();
