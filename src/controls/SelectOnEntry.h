#pragma once
// Entering a text box selects its whole text, by key or by mouse: a click that brings the focus
// would otherwise put the caret where it lands and what is typed would be appended.
#include <QObject>

class QLineEdit;

class SelectOnEntry : public QObject {
public:
    // Watches box (and goes away with it).
    static void install(QLineEdit* box);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit SelectOnEntry(QLineEdit* box);
    QLineEdit* m_box;
    bool m_byMouse = false;  // the focus came with a press: select when it is released
};
