#pragma once
// Moving a frame of a window by dragging it: a left press on the frame itself (not on its
// controls) takes it, moves of the mouse carry it, the release drops it and tells where.
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

class FrameDrag : public QObject {
public:
    // Owned by frame; dropped gets the frame's place in its parent after each drag.
    FrameDrag(QWidget* frame, std::function<void(const QPoint&)> dropped);
    bool dragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_frame;
    std::function<void(const QPoint&)> m_dropped;
    bool m_dragging = false;
    QPoint m_grip;  // where the mouse took the frame, in the frame
};
