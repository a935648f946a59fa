/*
 * Passes record notices to a window's handlers while it can be seen and saves up one full reread
 * for when it cannot. heard sorts each notice, and the event filter on the window's Show event
 * starts the reread through rereadIfSeen.
 */
#include "controls/NoticeFollower.h"

#include <QEvent>

NoticeFollower::NoticeFollower(QWidget* window, QList<RecordKind> kinds, Handlers handlers,
                               RecordNotices& notices)
    : QObject(window), m_window(window), m_kinds(std::move(kinds)), m_handlers(std::move(handlers)) {
    m_window->installEventFilter(this);
    connect(&notices, &RecordNotices::saved, this, [this](const RecordChange& c) { heard(c, false); });
    connect(&notices, &RecordNotices::removed, this, [this](const RecordChange& c) { heard(c, true); });
}

void NoticeFollower::heard(const RecordChange& change, bool removed) {
    if (!m_kinds.contains(change.kind) || !m_shownOnce) return;
    // A stale window rereads everything once shown, so later notices add nothing.
    if (m_stale) return;
    if (unseen()) {
        m_stale = true;
        return;
    }
    const auto& handler = removed ? m_handlers.removed : m_handlers.saved;
    if (handler) handler(change);
}

bool NoticeFollower::unseen() const {
    if (!m_window->isVisible()) return true;
    // A window inside a minimised frame can still report itself visible, so the parents are
    // checked as well.
    for (const QWidget* w = m_window; w; w = w->parentWidget())
        if (w->isMinimized()) return true;
    return false;
}

void NoticeFollower::rereadIfSeen() {
    if (!m_stale || unseen()) return;
    // Cleared before the reread; otherwise a notice arriving during it would be dropped as already
    // covered.
    m_stale = false;
    if (m_handlers.reread) m_handlers.reread();
}

bool NoticeFollower::eventFilter(QObject* o, QEvent* e) {
    // a minimised window or frame restored shows the window again (a spontaneous show)
    if (o == m_window && e->type() == QEvent::Show) {
        m_shownOnce = true;
        rereadIfSeen();
    }
    return QObject::eventFilter(o, e);
}
