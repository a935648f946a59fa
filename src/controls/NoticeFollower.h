#pragma once
// How a window's lists follow the record notices. While the window is shown, each notice of the
// kinds it follows goes to its handlers at once. While it is hidden or minimised (itself or a
// frame around it) nothing is read: the first notice marks it stale, and once it is shown again it
// reads its lists again. Notices before the window's first show are left to its first reading.
#include <QList>
#include <QObject>
#include <QWidget>
#include <functional>

#include "common/RecordNotices.h"

class NoticeFollower : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(const RecordChange&)> saved;
        std::function<void(const RecordChange&)> removed;  // may be empty
        std::function<void()> reread;                      // the window's lists read again
    };
    // Follows the program's notices of kinds for window (and lives as long as it).
    NoticeFollower(QWidget* window, QList<RecordKind> kinds, Handlers handlers,
                   RecordNotices& notices = recordNotices());

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void heard(const RecordChange& change, bool removed);
    bool unseen() const;
    void rereadIfSeen();

    QWidget* m_window;
    QList<RecordKind> m_kinds;
    Handlers m_handlers;
    bool m_shownOnce = false;
    bool m_stale = false;
};
