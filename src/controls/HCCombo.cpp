/*
 * Wraps a combo box whose entries carry two hidden values, a code text and a number, under
 * separate item roles. The number is derived from the code when an entry is added; later the two
 * are written independently. A change of the current index drops any hidden text written over the
 * chosen code and then raises click, whether the user or the program chose. The event filter on
 * the inner list offers keys to the host before the list handles them, and drives the focus colour
 * and the automatic drop-down.
 */
#include "controls/HCCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <stdexcept>

#include "common/widgets/FormHelpers.h"
#include "controls/VbColor.h"

namespace {
constexpr int CodeRole = Qt::UserRole + 1;
constexpr int DataRole = Qt::UserRole + 2;
constexpr int TwipsPerPixel = 15;
}  // namespace

HCCombo::HCCombo(QWidget* parent) : QWidget(parent), m_list(new QComboBox(this)) {
    m_list->setObjectName(QStringLiteral("cmbMain"));
    m_list->setEditable(false);
    setFocusPolicy(Qt::NoFocus);  // before the proxy, which would take it over
    setFocusProxy(m_list);
    m_list->installEventFilter(this);
    connect(m_list, &QComboBox::currentIndexChanged, this, [this] {
        // A hidden text written by setText2 belongs to the choice it was written for, so it is
        // dropped before click handlers read Text2.
        m_text2.reset();
        emit click();
    });
    resize(1515 / TwipsPerPixel, m_list->sizeHint().height());
}

QSize HCCombo::sizeHint() const { return m_list->sizeHint(); }

void HCCombo::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    m_list->setGeometry(0, 0, width(), m_list->sizeHint().height());
    // The height follows the list whatever a layout gives. The test stops the recursion, as
    // setFixedHeight may resize the widget and lead back here.
    if (height() != m_list->height()) setFixedHeight(m_list->height());
}

std::optional<int> HCCombo::itemDataOfCode(const QString& code) {
    // Takes plain decimals such as "12", " -3.5 " and ".5"; "1e3" and "12a" give no number.
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!re.match(code).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = code.trimmed().toDouble(&ok);
    // Tested before rounding, so the cast below cannot overflow; the bound is symmetric, so
    // -2147483648 gives no number either.
    if (!ok || std::fabs(v) > 2147483647.0) return std::nullopt;
    return int(std::nearbyint(v));  // the default rounding mode: a half to the even neighbour
}

void HCCombo::AddItem(const QString& item, int index, const QString& item2) {
    const int at = (index < 0 || index > m_list->count()) ? m_list->count() : index;
    // Inserting can shift the current index without anyone choosing. With the signals blocked no
    // click is raised and a text from setText2 stays.
    const QSignalBlocker block(m_list);
    // With entry 2 chosen, an insertion at 0, 1 or 2 makes it entry 3, while one at 3 or later
    // leaves it at 2.
    const int before = m_list->currentIndex();
    m_list->insertItem(at, item);
    m_list->setItemData(at, item2, CodeRole);
    // A code that is not numeric stores 0, so FindItemData(0) finds such entries too.
    m_list->setItemData(at, itemDataOfCode(item2).value_or(0), DataRole);
    // Inserting must not choose an entry by itself.
    m_list->setCurrentIndex(before < 0 ? -1 : (at <= before ? before + 1 : before));
    m_newIndex = at;
}

void HCCombo::Clear() {
    m_list->clear();
    // The index signal comes only when an entry was chosen, so a hidden text without a choice is
    // dropped here.
    m_text2.reset();
    m_newIndex = -1;
}

int HCCombo::ListCount() const { return m_list->count(); }
int HCCombo::ListIndex() const { return m_list->currentIndex(); }

void HCCombo::setListIndex(int index) {
    // -1 is valid and clears the choice. Setting the present index again raises no click.
    if (index < -1 || index >= m_list->count()) throw std::out_of_range("HCCombo::ListIndex");
    m_list->setCurrentIndex(index);
}

QString HCCombo::Text() const { return m_list->currentIndex() < 0 ? QString() : m_list->currentText(); }

void HCCombo::setText(const QString& text) {
    m_list->setCurrentIndex(m_list->findText(text, Qt::MatchExactly));
}

QString HCCombo::Text2() const {
    // The written text outranks the entry's code, even with nothing chosen, until the index
    // changes or the list is cleared.
    if (m_text2) return *m_text2;
    const int i = m_list->currentIndex();
    return i < 0 ? QString() : m_list->itemData(i, CodeRole).toString();
}

void HCCombo::setText2(const QString& code) { m_text2 = code; }

void HCCombo::checkIndex(int index) const {
    if (index < 0 || index >= m_list->count()) throw std::out_of_range("HCCombo: invalid index");
}

QString HCCombo::List(int index) const {
    checkIndex(index);
    return m_list->itemText(index);
}

void HCCombo::setList(int index, const QString& text) {
    checkIndex(index);
    m_list->setItemText(index, text);
}

QString HCCombo::List2(int index) const {
    checkIndex(index);
    return m_list->itemData(index, CodeRole).toString();
}

void HCCombo::setList2(int index, const QString& code) {
    checkIndex(index);
    // The entry's number is not derived again from the new code.
    m_list->setItemData(index, code, CodeRole);
}

int HCCombo::ItemData(int index) const {
    // With nothing chosen -2 turns into -1, which checkIndex answers with std::out_of_range.
    if (index == -2) index = m_list->currentIndex();
    checkIndex(index);
    return m_list->itemData(index, DataRole).toInt();
}

void HCCombo::setItemData(int index, int value) {
    if (index == -2) index = m_list->currentIndex();
    checkIndex(index);
    m_list->setItemData(index, value, DataRole);
}

int HCCombo::FindItemData(int value) const {
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->itemData(i, DataRole).toInt() == value) return i;
    return -1;
}

int HCCombo::FindCODE(const QString& code, bool bMoveListidx) {
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->itemData(i, CodeRole).toString() == code) {
            // Goes through the index signal, so click is raised if this entry was not yet the
            // current one. A miss leaves the choice alone.
            if (bMoveListidx) m_list->setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

void HCCombo::SetListSize(int twipWidth, int twipHeight) {
    QAbstractItemView* v = m_list->view();
    v->setMinimumWidth(twipWidth / TwipsPerPixel);
    // An empty list has no row to measure, so the font height stands in. A height of 3000 twips is
    // 200 pixels, which shows 12 rows of 16 pixels.
    const int rowH =
        qMax(1, v->sizeHintForRow(0) > 0 ? v->sizeHintForRow(0) : m_list->fontMetrics().height());
    m_list->setMaxVisibleItems(qMax(1, twipHeight / TwipsPerPixel / rowH));
}

void HCCombo::paintBack(quint32 c) {
    ::setBackColor(m_list, vbColor(c));
    ::setBackColor(m_list, vbColor(c), QPalette::Button);
}

void HCCombo::setBackColor(quint32 c) {
    m_backColor = c;
    paintBack(c);
}

void HCCombo::setForeColor(quint32 c) {
    m_foreColor = c;
    ::setBackColor(m_list, vbColor(c), QPalette::Text);
    ::setBackColor(m_list, vbColor(c), QPalette::ButtonText);
}

bool HCCombo::eventFilter(QObject* o, QEvent* e) {
    if (o != m_list) return QWidget::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            int code = k->key(), shift = int(k->modifiers());
            emit keyDown(code, shift);
            // The handler gets the code by reference: 0 swallows the key, and any other value it
            // leaves decides the focus move below.
            if (code == 0) return true;
            if (!k->text().isEmpty() && k->text()[0].isPrint()) {
                int ascii = k->text()[0].unicode();
                emit keyPress(ascii);
                // Of a changed character only 0 has an effect; any other value is not passed on to
                // the list.
                if (ascii == 0) return true;
            }
            return m_autoTab && keyMovesFocus(m_list, code, Qt::Key_Right, Qt::Key_Left);
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            int code = k->key(), shift = int(k->modifiers());
            emit keyUp(code, shift);
            return false;
        }
        case QEvent::FocusIn: {
            if (!isControlFocusChange(e)) break;
            m_focus.enter([this](quint32 c) { paintBack(c); });
            // only the user entering drops the list, not a window giving its first control the
            // focus as it opens (the open list would take the next key)
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (m_autoShowItem && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                   reason == Qt::ShortcutFocusReason))
                QTimer::singleShot(0, m_list, [l = m_list] {
                    // The focus may have moved on before this delayed call runs, and a popup would
                    // then open for a list already left.
                    if (l->hasFocus()) l->showPopup();
                });
            break;
        }
        case QEvent::FocusOut:
            if (isControlFocusChange(e)) m_focus.leave(m_backColor, [this](quint32 c) { paintBack(c); });
            break;
        case QEvent::MouseButtonDblClick:
            emit dblClick();
            break;
        default:
            break;
    }
    return false;
}
