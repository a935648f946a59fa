/*
 * A composite widget around one date box, with a calendar button and, in the advanced form, a day
 * up/down and a frame. The box holds the date, the checks and the focus behaviour; this class
 * places the children, passes properties through and repeats the box's signals as its own. The
 * colour, back style and border style values kept here are only stored and do not affect the
 * drawing.
 */
#include "controls/DateControls.h"

#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include "controls/DateBox.h"
#include "controls/DateRules.h"
#include "controls/DayUpDown.h"

namespace {
constexpr int Gap = 2;  // 30 twips
}

QToolButton* makeCalendarButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("cmdCaln"));
    b->setText(QStringLiteral("▦"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(19);  // 285 twips
    return b;
}

DateControlBase::DateControlBase(bool advanced, QWidget* parent)
    : QWidget(parent),
      m_advanced(advanced),
      m_box(new DateBox(advanced, this)),
      m_caln(makeCalendarButton(this)) {
    // A click on the buttons beside the box leaves the focus where it is (set before the
    // proxy, which would take the policy over).
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_box);
    if (advanced) {
        m_updown = new DayUpDown(this);
        connect(m_updown, &DayUpDown::step, m_box, &DateBox::stepDay);
    }
    // The key arguments are references passed on from signal to signal, so a handler connected to
    // this control changes the variables that the box tests afterwards.
    connect(m_box, &DateBox::keyDown, this, &DateControlBase::keyDown);
    connect(m_box, &DateBox::keyPress, this, &DateControlBase::keyPress);
    connect(m_box, &DateBox::keyUp, this, &DateControlBase::keyUp);
    connect(m_box, &QLineEdit::textChanged, this, &DateControlBase::change);
    connect(m_caln, &QToolButton::clicked, this, [this] {
        // The button height is the calendar's vertical offset from the top of the box. The signal
        // is sent after the box has taken the answer.
        if (m_box->pickFromCalendar(m_caln->height())) emit dateClick();
    });
    // This has to follow the creation of the box, whose font and size hint the calculation reads.
    resize(sizeHint());
}

QSize DateControlBase::sizeHint() const {
    const QSize b = m_box->sizeHint();
    const int w = QFontMetrics(m_box->font()).horizontalAdvance(QStringLiteral("0000-00-00")) + 16;
    // The advanced form adds 16 for the up/down, 19 for the button and four gaps, so w + 43; the
    // plain form adds w + 21 in total. These numbers must match the fixed widths set on the
    // children.
    return m_advanced ? QSize(w + 16 + 19 + 4 * Gap, b.height() + 2 * Gap) : QSize(w + 19 + Gap, b.height());
}

QString DateControlBase::text() const { return m_box->dateValue(); }
void DateControlBase::setText(const QString& text) { m_box->setDate(text); }
void DateControlBase::ToDay() { m_box->setText(dateText(QDate::currentDate())); }
bool DateControlBase::allowEmpty() const { return m_box->allowEmpty(); }
void DateControlBase::setAllowEmpty(bool on) { m_box->setAllowEmpty(on); }
bool DateControlBase::autoTab() const { return m_box->autoTab(); }
void DateControlBase::setAutoTab(bool on) { m_box->setAutoTab(on); }
bool DateControlBase::focusEffect() const { return m_box->focusEffect(); }
void DateControlBase::setFocusEffect(bool on) { m_box->setFocusEffect(on); }
quint32 DateControlBase::focusEffectParam() const { return m_box->focusEffectParam(); }
void DateControlBase::setFocusEffectParam(quint32 c) { m_box->setFocusEffectParam(c); }
quint32 DateControlBase::backColor() const { return m_box->backColor(); }
void DateControlBase::setBackColor(quint32 c) { m_box->setBackColor(c); }

void DateControlBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int W = width(), H = height();
    if (!m_advanced) {
        // With a width of 120 the box gets 120 - 19 - 2 = 99 and the button starts at 101.
        const int bw = W - m_caln->width() - Gap;
        m_box->setGeometry(0, 0, bw, H);
        m_caln->setGeometry(bw + Gap, 0, m_caln->width(), H);
        return;
    }
    const int bh = H - 2 * Gap;
    // The four gaps are the two outer margins and the two spaces between children. A width of 150
    // gives a box of 107 at x = 2, the up/down at 111 and the button at 129, which ends at 148.
    // The margins also keep the children off the frame.
    const int bw = W - m_updown->width() - m_caln->width() - 4 * Gap;
    m_box->setGeometry(Gap, Gap, bw, bh);
    m_updown->setGeometry(Gap + bw + Gap, Gap, m_updown->width(), bh);
    m_caln->setGeometry(m_updown->x() + m_updown->width() + Gap, Gap, m_caln->width(), bh);
}

void DateControlBase::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (!m_advanced) return;
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    // A one-pixel pen draws the right and bottom edges one pixel outside the given rectangle, so
    // it is shrunk to stay visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
