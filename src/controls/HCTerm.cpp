/*
 * Builds a from-to period out of two date boxes, with a day stepper and a calendar button for each
 * and one shared button for the presets. No period is stored apart from the boxes: the getters
 * read them and the steppers, calendars and presets write into them. Signals of both boxes are
 * passed on without telling which box sent them. resizeEvent works out the two frame rectangles
 * that paintEvent draws.
 */
#include "controls/HCTerm.h"

#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "controls/DateBox.h"
#include "controls/DateControls.h"
#include "controls/DateRules.h"
#include "controls/DayUpDown.h"
#include "controls/EasyDateDialog.h"
#include "controls/VbColor.h"

namespace {
constexpr int Gap = 2;  // 30 twips
}

HCTerm::HCTerm(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i) {
        m_box[i] = new DateBox(true, this);
        m_box[i]->setText(dateText(QDate::currentDate()));
        m_updown[i] = new DayUpDown(this);
        m_caln[i] = makeCalendarButton(this);
        if (i == 0) {
            m_advn = new QToolButton(this);
            m_advn->setObjectName(QStringLiteral("cmdAdvn"));
            m_advn->setText(QStringLiteral("▼"));
            m_advn->setFocusPolicy(Qt::NoFocus);
            m_advn->setFixedWidth(16);  // 240 twips
            ::setBackColor(m_advn, QColor(192, 255, 192), QPalette::Button);
            connect(m_advn, &QToolButton::clicked, this, &HCTerm::openPresets);
        }
        DateBox* box = m_box[i];
        connect(m_updown[i], &DayUpDown::step, box, &DateBox::stepDay);
        connect(m_caln[i], &QToolButton::clicked, this, [this, i] {
            if (m_box[i]->pickFromCalendar(m_caln[i]->height())) emit dateClick();
        });
        connect(box, &DateBox::keyDown, this, &HCTerm::keyDown);
        connect(box, &DateBox::keyPress, this, &HCTerm::keyPress);
        connect(box, &DateBox::keyUp, this, &HCTerm::keyUp);
        connect(box, &QLineEdit::textChanged, this, &HCTerm::change);
    }
    setFocusProxy(m_box[0]);
    resize(sizeHint());
}

QSize HCTerm::sizeHint() const {
    const int w = QFontMetrics(m_box[0]->font()).horizontalAdvance(QStringLiteral("0000-00-00")) + 16;
    // One half is the date width, 16 and 19 for the two buttons beside it, and four gaps. With w =
    // 90 a half is 133 and the whole 290, which resizeEvent splits back into (290 - 16 - 8) / 2 =
    // 133.
    const int half = w + 16 + 19 + 4 * Gap;
    return {2 * half + 16 + 4 * Gap, m_box[0]->sizeHint().height() + 2 * Gap};
}

QString HCTerm::Text1() const { return m_box[0]->dateValue(); }
void HCTerm::setText1(const QString& text) { m_box[0]->setDate(text); }
QString HCTerm::Text2() const { return m_box[1]->dateValue(); }
void HCTerm::setText2(const QString& text) { m_box[1]->setDate(text); }

void HCTerm::ToDay() {
    m_box[0]->setText(dateText(QDate::currentDate()));
    // Copied from the first box instead of asking for the date again, so both ends agree even at
    // midnight.
    m_box[1]->setText(m_box[0]->text());
}

void HCTerm::ThisMonth() {
    const QDate t = QDate::currentDate();
    // The ends are written one after the other, so a handler of change may see the new start with
    // the old end.
    m_box[0]->setText(dateText(QDate(t.year(), t.month(), 1)));
    m_box[1]->setText(dateText(t));
}

void HCTerm::ThisYear() {
    const QDate t = QDate::currentDate();
    m_box[0]->setText(dateText(QDate(t.year(), 1, 1)));
    m_box[1]->setText(dateText(t));
}

// The setters below write both boxes, so the first answers for both. A second box changed alone
// through meDate does not show here.
bool HCTerm::allowEmpty() const { return m_box[0]->allowEmpty(); }
bool HCTerm::autoTab() const { return m_box[0]->autoTab(); }
bool HCTerm::focusEffect() const { return m_box[0]->focusEffect(); }
quint32 HCTerm::focusEffectParam() const { return m_box[0]->focusEffectParam(); }
void HCTerm::setAllowEmpty(bool on) {
    for (auto* b : m_box) b->setAllowEmpty(on);
}
void HCTerm::setAutoTab(bool on) {
    for (auto* b : m_box) b->setAutoTab(on);
}
void HCTerm::setFocusEffect(bool on) {
    for (auto* b : m_box) b->setFocusEffect(on);
}
void HCTerm::setFocusEffectParam(quint32 c) {
    for (auto* b : m_box) b->setFocusEffectParam(c);
}
void HCTerm::setBoxFont(const QFont& f) {
    for (auto* b : m_box) b->setFont(f);
}

void HCTerm::openPresets() {
    FrmEasyDate dlg(window());
    dlg.setText1(m_box[0]->boxText());
    dlg.setText2(m_box[1]->boxText());
    // Placed once shown, when its outer size (the frame included) is known.
    QTimer::singleShot(0, &dlg, [this, &dlg] {
        const QPoint me = mapToGlobal(QPoint(0, 0));
        // How much wider the dialog is than the control: for 400 against 290, right alignment
        // moves it 110 to the left and centring 55.
        const int extra = dlg.frameGeometry().width() - width();
        switch (m_showPos) {
            case 0:
                dlg.move(me);
                break;
            case 1:
                dlg.move(me.x() - extra, me.y());
                break;
            case 2:
                dlg.move(me.x() - extra / 2, me.y());
                break;
            default:
                break;
        }
    });
    // The timer above fires in the event loop of this call, while dlg, which it holds by
    // reference, still exists.
    dlg.exec();
    if (dlg.OK()) {
        m_box[0]->setBoxText(dlg.Text1());
        m_box[1]->setBoxText(dlg.Text2());
    }
    // Done after a cancelled dialog too, when the dates stay as they were.
    m_box[0]->enterBox();
}

void HCTerm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int W = width(), H = height(), A = m_advn->width();
    // Two gaps lie on either side of the middle button. An odd remainder is dropped, which leaves
    // one pixel free at the right edge.
    const int half = (W - A - 4 * Gap) / 2;
    m_frame[0] = QRect(0, 0, half, H);
    m_frame[1] = QRect(A + half + 4 * Gap, 0, half, H);
    for (int i = 0; i < 2; ++i) {
        const QRect& f = m_frame[i];
        const int bh = H - 2 * Gap;
        const int bw = half - m_updown[i]->width() - m_caln[i]->width() - 4 * Gap;
        m_box[i]->setGeometry(f.left() + Gap, Gap, bw, bh);
        // QRect::right() is the last column inside the rectangle, so 1 is added to reach the first
        // free one before the gap.
        m_updown[i]->setGeometry(m_box[i]->geometry().right() + 1 + Gap, Gap, m_updown[i]->width(), bh);
        m_caln[i]->setGeometry(m_updown[i]->geometry().right() + 1 + Gap, Gap, m_caln[i]->width(), bh);
    }
    m_advn->setGeometry(half + 2 * Gap, 0, A, H);
}

void HCTerm::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    // A one-pixel pen draws the right and bottom lines one pixel outside the rectangle's own size;
    // without the shrinking they would be clipped or fall into the gap.
    for (const QRect& f : m_frame) p.drawRect(f.adjusted(0, 0, -1, -1));
}
