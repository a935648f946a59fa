#pragma once

#include <QObject>

class QMenuBar;

// Lets the arrow keys walk the whole menu bar. When they leave an open menu for a bar command
// without a menu of its own (원격지원), Qt hands the next keys to the window instead of the
// bar, so the walk would stop there; this sends them on to the bar until the walk ends.
class MenuBarKeys : public QObject {
public:
    explicit MenuBarKeys(QMenuBar* bar);
    ~MenuBarKeys() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QMenuBar* m_bar;
    bool m_walking = false;
};
