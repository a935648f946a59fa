#include "controls/NoticeFollower.h"

#include <QEvent>
#include <utility>

NoticeFollower::NoticeFollower(QWidget* window, QList<RecordKind> kinds, Handlers handlers,
                               RecordNotices& notices)
    : QObject(window), m_window(window), m_kinds(std::move(kinds)), m_handlers(std::move(handlers)) {
    m_window->installEventFilter(this);
    connect(&notices, &RecordNotices::saved, this, [this](const RecordChange& c) { heard(c, false); });
    connect(&notices, &RecordNotices::removed, this, [this](const RecordChange& c) { heard(c, true); });
}

void NoticeFollower::heard(const RecordChange& change, bool removed) {
    if (!m_kinds.contains(change.kind) || !m_shownOnce) return;
    if (m_stale) return;
    if (unseen()) {
        markStale();
        return;
    }
    const auto& handler = removed ? m_handlers.removed : m_handlers.saved;
    if (handler) handler(change);
}

bool NoticeFollower::unseen() const {
    if (!m_window->isVisible()) return true;
    for (const QWidget* w = m_window; w; w = w->parentWidget())
        if (w->isMinimized()) return true;
    return false;
}

void NoticeFollower::markStale() {
    m_stale = true;
    // a frame's restore from minimised reaches the frame, not the window inside it
    for (QWidget* w = m_window->parentWidget(); w; w = w->parentWidget()) {
        w->installEventFilter(this);
        m_watched << w;
    }
}

void NoticeFollower::rereadIfSeen() {
    if (!m_stale || unseen()) return;
    m_stale = false;
    for (const QPointer<QWidget>& w : std::as_const(m_watched))
        if (w) w->removeEventFilter(this);
    m_watched.clear();
    if (m_handlers.reread) m_handlers.reread();
}

bool NoticeFollower::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && o == m_window) m_shownOnce = true;
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowStateChange) rereadIfSeen();
    return QObject::eventFilter(o, e);
}
