/*
 * A masked line edit that guards its own entry and exit. Gaining the focus paints the focus colour
 * and may fill in today; leaving by key is checked first, and leaving by mouse is checked
 * afterwards from the event loop. Both ways end in checkOrHold, which shows the message and brings
 * the focus back. The flag m_keepRejected decides whether the refused text then survives or the
 * entry rule runs over it.
 */
#include "controls/DateBox.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/CalendarDialog.h"
#include "controls/DateRules.h"
#include "controls/VbColor.h"

DateBox::DateBox(bool keepRejected, QWidget* parent) : QLineEdit(parent), m_keepRejected(keepRejected) {
    setInputMask(QStringLiteral("9999-99-99;_"));
    setObjectName(QStringLiteral("meDate"));
}

void DateBox::setDate(const QString& text) {
    const auto d = parseDateText(text);
    setText(d ? dateText(*d) : QString());
}

QString DateBox::dateValue() const {
    const QString t = boxText();
    // Only the fully blank mask becomes empty; a half-typed "2024-0_-__" is returned with its
    // prompt characters.
    return t == blankDateMask() ? QString() : t;
}

void DateBox::setBoxText(const QString& text) { setText(text == blankDateMask() ? QString() : text); }

void DateBox::paintBack(quint32 c) { ::setBackColor(this, vbColor(c)); }

void DateBox::setBackColor(quint32 c) {
    // Remembered because focusOutEvent hands this colour back when the focus effect ends.
    m_backColor = c;
    paintBack(c);
}

bool DateBox::passes() const {
    const QString t = boxText();
    return (t == blankDateMask() && m_allowEmpty) || isValidDateText(t);
}

bool DateBox::checkOrHold() {
    if (passes()) return true;
    msgInfo(dateCheckMessage(), dateCheckTitle());
    if (!hasFocus()) {
        if (m_keepRejected)
            holdFocus();
        else
            setFocus(Qt::OtherFocusReason);
    } else if (!m_keepRejected) {
        // The focus never left, so no focusInEvent will run the entry rule and it is called
        // directly. With empty allowed, the rule leaves the refused text as it is.
        entryRule();
    }
    return false;
}

void DateBox::stepDay(int step) {
    const QString t = boxText();
    if (isValidDateText(t))
        setText(dateText(QDate::fromString(t, Qt::ISODate).addDays(step)));
    else if (t == blankDateMask())
        setText(dateText(QDate::currentDate()));
}

bool DateBox::pickFromCalendar(int buttonHeight) {
    const QString before = boxText();
    FrmCalendar cal(window());
    cal.setText(before);
    cal.move(mapToGlobal(QPoint(0, 0)) + QPoint(0, buttonHeight));
    cal.exec();
    const QString answer = cal.text();
    // The text goes in before enterBox, whose entry rule tests it and would put today over a text
    // that is not a date.
    setBoxText(answer);
    enterBox();
    return answer != before;
}

void DateBox::holdFocus() {
    // In an active window setFocus delivers focusInEvent before it returns, so the flag has to be
    // set only around this call.
    m_holding = true;
    setFocus(Qt::OtherFocusReason);
    m_holding = false;
}

void DateBox::enterBox() {
    setFocus(Qt::OtherFocusReason);
    entryRule();  // the window may get its focus back only once it is active again
}

void DateBox::entryRule() {
    m_focus.enter([this](quint32 c) { paintBack(c); });
    if (!isValidDateText(boxText()) && !m_allowEmpty) setText(dateText(QDate::currentDate()));
}

void DateBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!isControlFocusChange(e)) return;
    if (m_holding) {
        m_focus.enter([this](quint32 c) { paintBack(c); });
        return;
    }
    entryRule();
}

void DateBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!isControlFocusChange(e)) return;
    m_focus.leave(m_backColor, [this](quint32 c) { paintBack(c); });
    // Keyboard moves were checked before they left; a click elsewhere is checked once it has landed.
    if (!passes())
        QTimer::singleShot(0, this, [self = QPointer<DateBox>(this)] {
            if (self && self->isVisible() && !self->hasFocus()) self->checkOrHold();
        });
}

void DateBox::keyPressEvent(QKeyEvent* e) {
    int code = e->key(), shift = int(e->modifiers());
    emit keyDown(code, shift);
    // The handlers get the code by reference: setting 0 swallows the key. Another value affects
    // only the tests below, since the base class still receives the original event.
    if (code == 0) return;
    const bool moveNext = m_autoTab && (code == Qt::Key_Down);
    const bool movePrev = m_autoTab && (code == Qt::Key_Up);
    if (moveNext || movePrev) {
        if (checkOrHold()) focusNextControl(this, moveNext);
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && (t[0].isPrint() || t[0] == QLatin1Char('\r'))) {
        int ascii = t[0].unicode();
        emit keyPress(ascii);
        if (ascii == 0) return;
        if (ascii == 13) {
            if (m_autoTab && checkOrHold()) focusNextControl(this, true);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

bool DateBox::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab is caught here because QWidget::event moves the focus itself before keyPressEvent
        // would see the key. Returning true consumes it, so the focus stays on a refused date.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !checkOrHold()) return true;
    }
    return QLineEdit::event(e);
}

void DateBox::keyReleaseEvent(QKeyEvent* e) {
    int code = e->key(), shift = int(e->modifiers());
    emit keyUp(code, shift);
    QLineEdit::keyReleaseEvent(e);
}
