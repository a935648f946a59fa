#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QSet>

class QKeyEvent;

// The program's shortcuts win over a box's own editing keys: a line edit, spin box, combo, text
// box or grid editor with the focus does not claim the menu's shortcut keys (Ctrl+E ends the
// line in an X11 box) or an F-key for itself, so the shortcut of the window runs. A key that no
// shortcut of the active window takes still reaches the box as its own key.
class ShortcutsOverBoxes : public QObject {
public:
    // keys: the menu's shortcuts; every F-key, with any modifiers, is one of the program's too
    ShortcutsOverBoxes(const QSet<QKeyCombination>& keys, QObject* parent);
    ~ShortcutsOverBoxes() override;

    bool isProgramKey(const QKeyEvent& e) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QSet<QKeyCombination> m_keys;
};
