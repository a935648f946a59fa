/*
 * Reads the frame sizes the X11 window manager publishes for a window and reports later changes of
 * them. windowManagerFrame asks the server directly, while watchWindowManagerFrame installs a
 * native event filter that calls back through the event loop. Both share the connection and the
 * cached atom, and without an X11 connection both do nothing.
 */
#include "platform/widgets/WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#if defined(ZORIM_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* c) {
    // Cached after the first good reply; a failed request leaves XCB_ATOM_NONE, so the next call
    // tries again.
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom != XCB_ATOM_NONE) return atom;
    static const char name[] = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr), &std::free);
    if (reply) atom = reply->atom;
    return atom;
}

// Hands the window manager's changes of a window's frame property to the watcher.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // The window is the parent, so the watcher is deleted with it and its destructor takes the
    // filter out.
    FrameWatch(QWidget* window, std::function<void()> changed)
        : QObject(window), m_window(window), m_changed(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !m_window) return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // The mask drops the top bit, which marks events sent by another client: 156 and 28 both
        // count as a property change.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
        // internalWinId does not create a native window, unlike winId, so watching has no side
        // effect on the widget.
        if (!m_window->testAttribute(Qt::WA_WState_Created) || property->window != m_window->internalWinId())
            return false;
        xcb_connection_t* c = x11Connection();
        if (!c || property->atom != frameExtentsAtom(c)) return false;
        // after Qt has handled the events read with this one
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_window) m_changed();
            },
            Qt::QueuedConnection);
        // False lets Qt go on handling the event.
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_changed;
};
}  // namespace

std::optional<QMargins> windowManagerFrame(const QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created)) return {};
    const xcb_atom_t atom = frameExtentsAtom(c);
    if (atom == XCB_ATOM_NONE) return {};
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    // A window without the property fails the type test; 16 bytes are the four 32-bit values read
    // below.
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return {};
    // left, right, top, bottom
    const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the values 1, 2, 30, 4 become QMargins(1, 30, 2,
    // 4).
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

void watchWindowManagerFrame(QWidget* window, std::function<void()> changed) {
    if (window && changed && x11Connection()) new FrameWatch(window, std::move(changed));
}

#else

std::optional<QMargins> windowManagerFrame(const QWidget*) { return {}; }

void watchWindowManagerFrame(QWidget*, std::function<void()>) {}

#endif
