/*
 * A filter on the Unicode control category, and two hooks that run it on every text change of a
 * box. Each hook rewrites the box only when the filter removed something, then puts the caret
 * back.
 */
#include "controls/ControlChars.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

QString withoutControlChars(const QString& text, bool keepLineBreaks) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.category() != QChar::Other_Control || (keepLineBreaks && c == QLatin1Char('\n'))) out += c;
    return out;
}

void dropControlChars(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& t) {
        const QString clean = withoutControlChars(t, false);
        // The setText below emits textChanged again; that nested call finds clean text and ends
        // here.
        if (clean == t) return;
        // The caret moves back by the characters removed before it: in "ab\tc" with the caret at
        // 3, one is removed and it lands at 2.
        const int removedBefore = int(t.left(box->cursorPosition()).size() -
                                      withoutControlChars(t.left(box->cursorPosition()), false).size());
        const int caret = box->cursorPosition() - removedBefore;
        box->setText(clean);
        box->setCursorPosition(caret);
    });
}

void dropControlChars(QPlainTextEdit* box) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString t = box->toPlainText();
        const QString clean = withoutControlChars(t, true);
        if (clean == t) return;
        const int pos = box->textCursor().position();
        const int caret = pos - int(t.left(pos).size() - withoutControlChars(t.left(pos), true).size());
        // Replacing the whole text resets the cursor, so the position has to be computed before
        // this call.
        box->setPlainText(clean);
        QTextCursor c = box->textCursor();
        c.setPosition(qBound(0, caret, int(clean.size())));
        box->setTextCursor(c);
    });
}
