#pragma once
// Entering a text box selects its whole text, by key or by mouse: a click that brings the focus
// would otherwise put the caret where it lands and what is typed would be appended.
#include <QObject>
#include <QString>

class QLineEdit;

class SelectOnEntry : public QObject {
public:
    // Watches box (and goes away with it).
    static void install(QLineEdit* box);
    // Watches box while it holds text: a focus that comes with the window's activation selects
    // it too, so that what is typed or pasted replaces it.
    static void installWhileHolding(QLineEdit* box, const QString& text);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit SelectOnEntry(QLineEdit* box);
    QLineEdit* m_box;
    QString m_only;          // when not empty: only while the box holds this text
    bool m_byMouse = false;  // the focus came with a press: select when it is released
};
