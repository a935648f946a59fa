/*
 * Puts a line edit under input rules: accepted characters, letter case, number digits and a byte
 * limit. Typed characters are screened in handleKeyPress before the line edit sees them; text that
 * then arrives by typing, pasting or setText goes from the textChanged signal to admitText, which
 * filters it, cuts it or returns to the last accepted text. m_accepted holds that text, and
 * m_reformatting marks the control's own corrections, so that they are neither screened again nor
 * reported as changes. Leaving the box brings the text into its final form before lostFocus is
 * raised.
 */
#include "controls/HCText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "common/KoreanText.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/InputRules.h"
#include "controls/VbColor.h"

namespace {

// Ctrl (without Alt) with a key: a shortcut of the box, not a character.
bool isShortcut(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    // Windows reports AltGr as Ctrl with Alt, and the characters typed with it must still count as
    // text.
    return (m & (Qt::ControlModifier | Qt::MetaModifier)) && !(m & Qt::AltModifier);
}
}  // namespace

HCText::HCText(QWidget* parent) : QWidget(parent), m_box(new QLineEdit(this)) {
    m_box->setObjectName(QStringLiteral("txtBox"));
    setFocusPolicy(Qt::NoFocus);  // before the proxy, which would take it over
    setFocusProxy(m_box);
    m_box->installEventFilter(this);
    setAutoFillBackground(true);
    connect(m_box, &QLineEdit::textChanged, this, &HCText::onTextChanged);
    resize(120, 22);
    paintBack(m_backColor);
    relayout();
}

QString HCText::text() const {
    QString t = m_box->text();
    // What the box shows can therefore differ from what callers get; txtBox() gives the shown
    // form.
    if (m_acceptType == AcceptNumber && m_showSeparate) return plainNumber(t, m_decPlace);
    return t;
}

void HCText::setText(const QString& text) {
    // While this is set, admitText cuts a text over the byte limit without a message. The digit
    // limit of numbers is still told.
    m_settingText = true;
    m_box->setText(text);
    m_settingText = false;
    // The display form is written through setInner, so it raises no second change.
    if (m_acceptType == AcceptNumber && m_showSeparate) setInner(displayNumber(m_box->text(), m_decPlace));
}

void HCText::setInner(const QString& t) {
    // Recorded even when the box already shows t, because revert returns to this text.
    m_accepted = t;
    if (t == m_box->text()) return;
    m_reformatting = true;
    m_box->setText(t);
    m_reformatting = false;
}

void HCText::setAcceptType(int kind) {
    m_acceptType = kind;
    const bool number = kind == AcceptNumber;
    m_box->setAlignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // Written without the reformatting flag, so this "0" passes through onTextChanged like any
    // input.
    if (number && m_box->text().isEmpty()) m_box->setText(QStringLiteral("0"));
    if (number) setShowSeparate(m_showSeparate);
    // The input method is on only for AcceptAny with a mode other than 3. setImeMode applies the
    // same rule, so the two may be called in either order.
    const bool ime = kind == AcceptAny && m_imeMode != 3;
    m_box->setAttribute(Qt::WA_InputMethodEnabled, ime);
}

void HCText::setShowSeparate(bool on) {
    m_showSeparate = on;
    if (m_acceptType == AcceptNumber && parseNumberText(m_box->text()))
        m_box->setText(on ? displayNumber(m_box->text(), m_decPlace)
                          : plainNumber(m_box->text(), m_decPlace));
}

void HCText::setDecPlace(int d) {
    if (d < 0) {
        msgPlain(QStringLiteral("음수는 설정할 수 없습니다."));
        d = 0;
    }
    // The text on show is not reformatted here; the new count applies from the next formatting.
    m_decPlace = d;
}

bool HCText::locked() const { return m_box->isReadOnly(); }
void HCText::setLocked(bool on) { m_box->setReadOnly(on); }

void HCText::setPasswordChar(const QString& c) {
    m_passwordChar = c.left(1);
    // Only the presence of a character counts; the mask drawn is the line edit's own.
    m_box->setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void HCText::paintBack(quint32 c) {
    ::setBackColor(m_box, vbColor(c));
    ::setBackColor(this, vbColor(c), QPalette::Window);
}

void HCText::setBackColor(quint32 c) {
    m_backColor = c;
    paintBack(c);
}

void HCText::setForeColor(quint32 c) {
    m_foreColor = c;
    ::setBackColor(m_box, vbColor(c), QPalette::Text);
}

void HCText::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        // Replaces a colour given by setBackColor, so a window that wants its own colour has to
        // set it again after enabling the control.
        m_backColor = isEnabled() ? VbWhite : VbDisabledGrey;
        paintBack(m_backColor);
    }
    QWidget::changeEvent(e);
}

void HCText::setAppearance(int a) {
    m_appearance = a;
    applyFrame();
}

void HCText::setBorderStyle(int b) {
    m_borderStyle = b;
    applyFrame();
}

void HCText::applyFrame() {
    m_box->setFrame(m_borderStyle != 0);
    relayout();
    update();
}

void HCText::setTopMagin(int twips) {
    m_topMagin = twips;
    relayout();
}

void HCText::setEdgeWidth(int px) {
    m_edgeWidth = qMax(1, px);
    // The m_cur values are the ones drawn: onFocusIn can replace them, and onFocusOut puts the
    // plain ones back.
    m_curEdgeWidth = m_edgeWidth;
    relayout();
}

void HCText::setEdgeColor(quint32 c) {
    m_edgeColor = c;
    m_curEdgeColor = c;
    update();
}

void HCText::setImeMode(int mode) {
    m_imeMode = mode;
    m_box->setAttribute(Qt::WA_InputMethodEnabled, mode != 3 && (m_acceptType == AcceptAny));
}

int HCText::selStart() const { return m_box->cursorPosition(); }
void HCText::setSelStart(int pos) { m_box->setCursorPosition(pos); }

QString HCText::FormatTime(const QString& sTime) const {
    const TimeResult r = formatTimeText(sTime);
    if (!r.rejected.isEmpty()) msgInfo(timeFormatMessage(r.rejected));
    return r.text;
}

void HCText::relayout() {
    const int w = edgesVisible() ? m_curEdgeWidth : 0;
    const int W = width(), H = height();
    const int left = w;
    const int marginPx = m_topMagin / kTwipsPerPixel;
    // The margin applies only if it fits above and below. At 15 twips to the pixel a height of 22
    // is 330 twips, so 165 is the largest margin; one of 60 moves the box down 4 pixels plus the
    // edge. Otherwise the box starts at 0.
    const int top = (H * kTwipsPerPixel >= 2 * m_topMagin) ? w + marginPx : 0;
    if (top > 0 && m_topMagin > 0) ::setBackColor(this, Qt::white, QPalette::Window);
    m_box->setGeometry(left, top, qMax(0, W - 2 * left), qMax(0, H - 2 * top));
    update();
}

void HCText::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

void HCText::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (!edgesVisible()) return;
    QPainter p(this);
    const int w = m_curEdgeWidth;
    // A wide line spreads around its coordinate: with w = 3 the top line at y = 1 covers rows 0 to
    // 2, and the bottom one at H - 2 covers the last three.
    const int b = w > 1 ? 1 : 0;
    const int c = w > 1 ? w - 1 : 1;
    const int W = width(), H = height();
    QPen pen(vbColor(m_curEdgeColor));
    pen.setWidth(w);
    p.setPen(pen);
    p.drawLine(0, b, W, b);
    p.drawLine(0, H - c, W, H - c);
    p.drawLine(b, 0, b, H);
    p.drawLine(W - c, 0, W - c, H);
}

bool HCText::eventFilter(QObject* o, QEvent* e) {
    if (o != m_box) return QWidget::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // One typed character: over the limit it is cut silently (a paste by key is not typing).
            m_typing = !isShortcut(k) && k->text().size() == 1 && !k->text()[0].isNonCharacter() &&
                       k->text()[0].category() != QChar::Other_Control;
            return handleKeyPress(k);
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            m_typing = false;
            int code = k->key(), shift = int(k->modifiers());
            emit keyUp(code, shift);
            return code == 0;
        }
        case QEvent::InputMethod:
            // Composed text counts as typing, so admitText cuts it at the byte limit without a
            // message.
            m_typing = true;
            break;
        case QEvent::FocusIn:
            if (isControlFocusChange(e)) onFocusIn();
            break;
        case QEvent::FocusOut:
            if (isControlFocusChange(e)) onFocusOut();
            break;
        case QEvent::MouseButtonRelease:
            emit click();
            break;
        case QEvent::MouseButtonDblClick:
            emit dblClick();
            break;
        default:
            break;
    }
    return false;
}

// Returning true keeps the key from the line edit. The host can stop a key in keyDown by setting
// the code to 0; in keyPress it gets the character alone and may replace it or set it to 0.
bool HCText::handleKeyPress(QKeyEvent* e) {
    // Key down: focus moves, the decimal jump, then the host's handler.
    int code = e->key();
    int shift = int(e->modifiers());
    if (m_autoTab && code == Qt::Key_Down)
        focusNextControl(m_box, true);
    else if (m_autoTab && code == Qt::Key_Up)
        focusNextControl(m_box, false);
    if (code == Qt::Key_Period && m_decPlace > 0) {
        // In "12.50" the dot is at 2, so the caret goes to 3, before the first decimal.
        const int dot = m_box->text().indexOf(QLatin1Char('.'));
        m_box->setCursorPosition(dot < 0 ? 0 : dot + 1);
    }
    emit keyDown(code, shift);
    // Up and Down end here even with auto-tab off, judged by the code the handler left.
    if (code == 0 || code == Qt::Key_Down || code == Qt::Key_Up) return true;

    // Character keys; Ctrl with a key is the box's shortcut (paste, copy, undo ...).
    if (isShortcut(e)) return false;
    const QString t = e->text();
    // Backspace (8) and Enter (13) go on as characters, so keyPress reports them; other control
    // characters are left to the line edit.
    if (t.size() != 1 || (t[0].unicode() < 32 && t[0].unicode() != 8 && t[0].unicode() != 13) ||
        t[0].unicode() == 127)
        return false;
    int ascii = t[0].unicode();
    emit keyPress(ascii);
    if (ascii == 0) return true;
    QChar c = QChar(char16_t(ascii));
    if (!keyAccepted(m_acceptType, c)) {
        QApplication::beep();
        return true;
    }
    if (m_acceptType == AcceptAny || m_acceptType == AcceptLetters) {
        if (m_convertCase == 1)
            c = c.toUpper();
        else if (m_convertCase == 2)
            c = c.toLower();
    }
    if (c.unicode() == 13) {
        // Enter is consumed with auto-tab or without it.
        if (m_autoTab) focusNextControl(m_box, true);
        return true;
    }
    // An unchanged character is left to the line edit. A changed one is inserted below and the
    // original key swallowed, or both would appear.
    if (c == t[0]) return false;
    // insert() writes into a read-only box too, unlike typing, so the lock is tested here.
    if (m_box->isReadOnly()) return true;
    m_box->insert(QString(c));
    return true;
}

// Returns false when the text was refused and the box went back to m_accepted, true when a text,
// perhaps shortened, was taken. The typing mark is used up here, so it covers one change.
bool HCText::admitText() {
    const QString raw = m_box->text();
    const bool typed = m_typing;
    m_typing = false;
    int caret = m_box->cursorPosition();
    QString t;
    t.reserve(raw.size());
    bool refused = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QChar c = raw[i];
        const bool keep = c.category() != QChar::Other_Control && textAccepted(m_acceptType, c);
        if (!keep) {
            // Control characters, such as a pasted tab, vanish without a beep; any other dropped
            // character counts as refused.
            refused = refused || c.category() != QChar::Other_Control;
            // Dropping a character before the caret pulls the caret along: "1a2" with the caret at
            // 3 becomes "12" with the caret at 2.
            if (i < caret) --caret;
            continue;
        }
        if (m_acceptType == AcceptAny || m_acceptType == AcceptLetters) {
            if (m_convertCase == 1)
                c = c.toUpper();
            else if (m_convertCase == 2)
                c = c.toLower();
        }
        t += c;
    }
    if (refused) QApplication::beep();
    if (m_acceptType == AcceptNumber) {
        const int digits = numberDigits(t, m_decPlace);
        // A number is taken whole or not at all: "1a2" goes back to the previous text and does not
        // become 12.
        if (digits < 0 || refused) {
            revert(raw);
            return false;
        }
        if (digits > MaxNumberDigits) {
            revert(raw);
            msgInfo(byteLimitMessage(digits, MaxNumberDigits), QStringLiteral("입력길이 초과"));
            return false;
        }
    } else if (m_maxLength > 0 && !m_normalising && lenB(t) > m_maxLength) {
        // Typed keys are cut silently; pasted, dropped and written texts are told.
        if (!typed && !m_settingText)
            msgInfo(byteLimitMessage(lenB(t), m_maxLength), QStringLiteral("입력길이 초과"));
        t = leftB(t, m_maxLength, true);
        caret = int(t.size());
    }
    if (t != raw) {
        setInner(t);
        // setText leaves the caret at the end, so it is put back after the write.
        m_box->setCursorPosition(qBound(0, caret, int(t.size())));
    }
    m_accepted = t;
    return true;
}

void HCText::revert(const QString& raw) {
    // Works out where the caret stood before the refused input, and must run before setText moves
    // it. With "12.5" accepted and "12x.5" in the box, a caret at 3 goes back by 5 - 4 to 2.
    const int caret = m_box->cursorPosition() - int(raw.size() - m_accepted.size());
    const QString back = m_accepted;
    m_reformatting = true;
    m_box->setText(back);
    m_reformatting = false;
    m_box->setCursorPosition(qBound(0, caret, int(back.size())));
}

void HCText::onTextChanged() {
    if (m_reformatting) return;
    // Copied first, because admitText overwrites m_accepted.
    const QString before = m_accepted;
    if (!admitText() || m_box->text() == before) return;  // refused, or nothing was left of it
    if (m_acceptType == AcceptNumber && m_showSeparate) {
        if (auto r = liveNumberFormat(m_box->text(), m_box->cursorPosition(), m_decPlace)) {
            setInner(r->text);
            // Separators shift the characters, so the caret comes from the formatter together with
            // the text.
            m_box->setCursorPosition(r->caret);
        }
    }
    m_changed = true;
    emit change();
}

void HCText::onFocusIn() {
    // m_changed counts from this entry into the box.
    m_changed = false;
    m_focus.enter([this](quint32 c) { paintBack(c); });
    if (m_edgeFocus) {
        // The edge grows by one pixel while focused, and relayout shrinks the box to make room.
        m_curEdgeWidth = m_edgeWidth + 1;
        m_curEdgeColor = m_edgeFocusColor;
        relayout();
    }
    m_box->selectAll();
    emit gotFocus();
}

void HCText::onFocusOut() {
    m_focus.leave(m_backColor, [this](quint32 c) { paintBack(c); });
    if (m_edgeFocus) {
        m_curEdgeWidth = m_edgeWidth;
        m_curEdgeColor = m_edgeColor;
        relayout();
    }
    // The box's own normalisation: the byte limit is told once below.
    m_normalising = true;
    QString t = m_box->text();
    int end = int(t.size());
    while (end > 0 && t[end - 1] == QLatin1Char(' ')) --end;
    if (end != t.size()) m_box->setText(t.left(end));
    // Read again, because writing the trimmed text ran through admitText, which may have altered
    // it.
    t = m_box->text();
    if (m_acceptType == AcceptNumber) {
        const QString n = normaliseNumberText(t);
        if (n != t) m_box->setText(n);
    } else {
        if (!t.isEmpty()) {
            QString n = t;
            if (m_acceptType == AcceptPhone)
                n = formatTelNo(t);
            else if (m_acceptType == AcceptTime)
                n = FormatTime(t);
            else if (m_acceptType == AcceptTenDigit)
                n = formatTenDigit(t);
            if (n != t) m_box->setText(n);
        }
        m_normalising = false;
        // Formatting may have lengthened the text past the limit, which admitText let through
        // while m_normalising was set, so the result is measured. The cut text written below then
        // passes without a second message.
        const QString cur = m_box->text();
        const int len = lenB(cur);
        if (m_maxLength > 0 && !cur.isEmpty() && len > m_maxLength) {
            msgInfo(byteLimitMessage(len, m_maxLength), QStringLiteral("입력길이 초과"));
            m_box->setText(leftB(cur, m_maxLength, true));
        }
    }
    m_normalising = false;
    // Raised last, so that handlers read the final text.
    emit lostFocus();
}

QSize HCText::sizeHint() const { return m_box->sizeHint(); }
