/*
 * A search box that pairs a typed name with the code of the record it stands for. Enter runs
 * ProcFind, which looks the text up by the kind in m_findType and fills in name and code, while a
 * change of the text from elsewhere clears the code, so a code that is present belongs to the text
 * shown. The "+" button opens the multi-select dialog, whose codes and count are kept apart from
 * the single code and read through GetSQL or GetMultyCodes. Key, focus and colour handling hang on
 * an event filter on the inner line edit.
 */
#include "controls/ucFindBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/ControlChars.h"
#include "controls/FindBoxList.h"
#include "controls/MultiSelectDialog.h"
#include "controls/SelectOnEntry.h"
#include "controls/windows/FindDriver.h"
#include "db/Connection.h"
#include "services/Lookups.h"
#include "services/ServiceSql.h"

namespace {
constexpr int TwipsPerPixel = 15;
// Whole division drops the rest: 285 gives 19 pixels, 50 gives 3 and 37 gives 2.
constexpr int px(int twips) { return twips / TwipsPerPixel; }
constexpr int CodePanelWidth = 735;
constexpr int NameGap = 50;
constexpr int ButtonWidth = 285;
constexpr int ButtonTop = 37;
constexpr int ButtonRightMargin = 30;
constexpr quint32 MultiButtonGreen = 0x00C000u;
constexpr quint32 MultiNameGreen = 0x80FF80u;
}  // namespace

ucFindBox::ucFindBox(QWidget* parent)
    : QWidget(parent), m_name(new QLineEdit(this)), m_code(new QLabel(this)), m_multi(new QToolButton(this)) {
    m_name->setObjectName(QStringLiteral("txtName"));
    dropControlChars(m_name);
    m_code->setObjectName(QStringLiteral("pnlCCode"));
    m_multi->setObjectName(QStringLiteral("btnMultiSel"));
    m_code->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_code->setAlignment(Qt::AlignCenter);
    m_multi->setText(QStringLiteral("+"));
    m_multi->setFocusPolicy(Qt::NoFocus);  // Enter and Tab go from the name to the next control
    m_multi->setAutoFillBackground(true);
    m_multi->hide();
    setFocusPolicy(Qt::NoFocus);  // before the proxy, which would take it over
    setFocusProxy(m_name);
    m_name->installEventFilter(this);
    // Qt runs the filter installed last first. This one returns false for every event, so
    // eventFilter below still receives them.
    SelectOnEntry::install(m_name);
    connect(m_name, &QLineEdit::textChanged, this, &ucFindBox::onTextChanged);
    connect(m_multi, &QToolButton::clicked, this, &ucFindBox::openMultiSelect);
    resize(px(4770), qMax(px(345), m_name->sizeHint().height()));
    paintBack(m_backColor);
    relayout();
}

QSize ucFindBox::sizeHint() const { return QSize(px(4770), qMax(px(345), m_name->sizeHint().height())); }

QString ucFindBox::text() const { return m_name->text(); }
void ucFindBox::setText(const QString& text) { m_name->setText(text); }
QString ucFindBox::code() const { return m_code->text(); }
void ucFindBox::setCode(const QString& code) { m_code->setText(code); }

void ucFindBox::setCodeShow(bool on) {
    m_codeShow = on;
    m_code->setVisible(on);
    relayout();
}

void ucFindBox::setUseMultiSelect(bool on) {
    m_useMulti = on;
    m_multi->setVisible(on);
    if (on) m_multi->raise();
}

// Paints without remembering the colour. Focus colours go through here so that m_backColor still
// holds what to return to on leaving.
void ucFindBox::paintBack(quint32 c) { ::setBackColor(m_name, vbColor(c)); }

void ucFindBox::setBackColor(quint32 c) {
    m_backColor = c;
    paintBack(c);
}

void ucFindBox::setImeMode(int mode) {
    m_imeMode = mode;
    // Mode 3 switches the input method off; every other value leaves it enabled.
    m_name->setAttribute(Qt::WA_InputMethodEnabled, mode != 3);
}

void ucFindBox::changeEvent(QEvent* e) {
    // Goes through setBackColor, so white or grey also becomes the colour restored when the focus
    // leaves.
    if (e->type() == QEvent::EnabledChange) setBackColor(isEnabled() ? VbWhite : VbDisabledGrey);
    QWidget::changeEvent(e);
}

void ucFindBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

// Places the three children by hand. A box of 318 x 23 pixels with the code shown gets a 49 pixel
// code panel, the name from 52 to the right edge, and a 19 x 19 button at 297, 2 lying over the
// name.
void ucFindBox::relayout() {
    const int w = width(), h = height();
    // At or below the present left edge of the name there is no width to share out, so the earlier
    // layout stays.
    if (w <= m_name->x()) return;
    const int left = m_codeShow ? px(CodePanelWidth + NameGap) : 0;
    m_code->setGeometry(0, 0, px(CodePanelWidth), h);
    m_name->setGeometry(left, 0, w - left, h);
    const int top = px(ButtonTop);
    m_multi->setGeometry(w - px(ButtonWidth) - px(ButtonRightMargin), top, px(ButtonWidth),
                         qMax(0, h - 2 * top));
}

bool ucFindBox::eventFilter(QObject* o, QEvent* e) {
    if (o != m_name) return QWidget::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::KeyPress:
            return handleKeyPress(static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            int code = k->key(), shift = int(k->modifiers());
            emit keyUp(code, shift);
            // A listener that sets the key code to 0 swallows the key; the same holds for keyDown
            // and keyPress below.
            return code == 0;
        }
        case QEvent::FocusIn:
            // Focus changes that isControlFocusChange turns down leave the input mode and the
            // colour as they are.
            if (!isControlFocusChange(e)) break;
            setImeMode(m_imeMode);
            m_focus.enter([this](quint32 c) { paintBack(c); });
            break;
        case QEvent::FocusOut:
            if (isControlFocusChange(e)) m_focus.leave(m_backColor, [this](quint32 c) { paintBack(c); });
            break;
        default:
            break;
    }
    return false;
}

// Offers the key to listeners in two rounds, keyDown with the Qt key and keyPress with the
// character, and returns true when the line edit must not see it.
bool ucFindBox::handleKeyPress(QKeyEvent* e) {
    int code = e->key(), shift = int(e->modifiers());
    emit keyDown(code, shift);
    if (code == 0) return true;
    if (code == Qt::Key_Up || code == Qt::Key_Down) {
        if (m_autoTab) focusNextControl(m_name, code == Qt::Key_Down);
        // Up and Down are taken even without m_autoTab; they just do not move the focus then.
        return true;
    }
    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        ProcFind();
        return true;
    }
    const QString t = e->text();
    // Only a single printable character or a backspace reaches keyPress. Other keys, such as Left
    // or Delete, go straight to the line edit.
    if (t.size() != 1 || !(t[0].isPrint() || t[0] == QLatin1Char('\b'))) return false;
    int ascii = t[0].unicode();
    emit keyPress(ascii);
    if (ascii == 0) return true;
    if (ascii == t[0].unicode()) return false;
    // The listener replaced the character. If 97 (a) came back as 65 (A), A is inserted here and
    // the original event is held back, or both would appear.
    if (!m_name->isReadOnly()) m_name->insert(QString(QChar(char16_t(ascii))));
    return true;
}

// Any change of the text that is not ProcFind's own makes the code out of date. This also runs for
// setText from code, so a caller setting both has to set the text before the code.
void ucFindBox::onTextChanged() {
    if (m_ownFill) return;
    m_code->clear();
    emit afterFind(false);
}

// Reports success through code, which is emptied first: ProcFind tests the code, not the returned
// name.
QString ucFindBox::runFinder(QString& code) {
    code.clear();
    const QString t = m_name->text();
    switch (m_findType) {
        case FindCustomerKind:
            return findCustomer(t, code, m_filterVal, nullptr, 0, m_addNew, nullptr);
        case FindProductKind:
            return findProduct(t, code, nullptr, 0, m_addNew, false, m_filterVal, nullptr);
        case FindUserKind:
            return findUser(t, code, nullptr, 0, m_addNew, nullptr);
        case FindCarKind:
            return findCar(t, code, nullptr, 0, m_addNew, m_filterVal, nullptr);
        case FindSiteKind:
            return findSite(t, code, nullptr, 0, m_addNew, m_filterVal, nullptr);
        default:
            msgPlain(QStringLiteral("fixme"));
            return QString();
    }
}

void ucFindBox::ProcFind() {
    // The text has already been resolved, so Enter only moves on. Typing clears the code, and the
    // next Enter searches again.
    if (!code().isEmpty()) {
        if (m_autoTab) focusNextControl(m_name, true);
        return;
    }
    // Kept here and put back at the end, so a mode set by the finder or an afterFind listener does
    // not outlast the search.
    const int ime = m_imeMode;
    QString found;
    const QString name = runFinder(found);
    if (!found.isEmpty()) {
        // A line without a product record carries field separators after the typed text.
        m_ownFill = true;
        // Without a separator indexOf gives -1, and left(-1) returns the whole string. m_ownFill
        // keeps onTextChanged from reporting a failed find in the middle of a successful one.
        m_name->setText(name.left(name.indexOf(kRecordSeparator)));
        m_ownFill = false;
        // Filled before afterFind is emitted, so listeners can read name and code together.
        m_code->setText(found);
        // a window that placed the cursor itself on the find keeps it there
        QWidget* before = QApplication::focusWidget();
        emit afterFind(true);
        if (m_autoTab && QApplication::focusWidget() == before) focusNextControl(m_name, true);
    } else {
        emit afterFind(false);
        // After a failed find the cursor stays in the name for another try.
        if (m_name->isVisible()) m_name->setFocus(Qt::OtherFocusReason);
    }
    setImeMode(ime);
}

// supported turns false only for a kind without a lookup. A database error is shown here and gives
// an empty name with supported still true, so FindName blanks the text without a second message.
// sParam matters for customers alone.
QString ucFindBox::nameOfCode(const QString& code, const QString& sParam, bool& supported) {
    supported = true;
    try {
        switch (m_findType) {
            case FindCustomerKind:
                return getCustName(code, sParam.isEmpty());
            case FindProductKind:
                return getName_Prod(code, true);
            case FindUserKind:
                return getLUserName(code);
            case FindCarKind:
                return getCarNo(code);
            case FindSiteKind:
                return getSiteName(code);
            default:
                supported = false;
                return QString();
        }
    } catch (const DbError& e) {
        svc::showModuleError(e, QStringLiteral("FindName"), QStringLiteral("ucFindBox"));
        return QString();
    }
}

void ucFindBox::FindName(const QString& code, const QString& sParam) {
    if (code.isEmpty()) {
        m_name->clear();
    } else {
        bool supported = true;
        const QString name = nameOfCode(code, sParam, supported);
        if (supported)
            m_name->setText(name);
        else
            msgPlain(QStringLiteral("fixme"));
    }
    // Has to come last: changing the name above runs onTextChanged, which would clear a code set
    // earlier.
    m_code->setText(code);
}

// The count decides, not the list: with m_multiCount at 0 the condition is empty even if codes are
// held.
QString ucFindBox::GetSQL() const {
    return m_multiCount > 0 ? FrmMultiSelect::sqlCondition(m_multiCodes) : QString();
}

QString ucFindBox::GetMultyCodes() const { return joinQuotedCodes(m_multiCodes); }

// The count is taken from the caller and not worked out from sCodes, so the two have to agree.
void ucFindBox::SetMultyCodes(const QString& sCodes, int nCntCode) {
    m_multiCodes = parseQuotedCodes(sCodes);
    m_multiCount = nCntCode;
    markMultiSelection();
}

// Shows whether a multiple selection is active. It must be called after each change of
// m_multiCount, since nothing else updates the bold green button and the green name box.
void ucFindBox::markMultiSelection() {
    const bool any = m_multiCount > 0;
    QFont f = m_multi->font();
    f.setBold(any);
    m_multi->setFont(f);
    ::setBackColor(m_multi, vbColor(any ? MultiButtonGreen : VbButtonFace), QPalette::Button);
    setBackColor(any ? MultiNameGreen : VbWindowBack);
}

void ucFindBox::openMultiSelect() {
    FrmMultiSelect dlg(window());
    const QString word = findKindWord(m_findType);
    if (!word.isEmpty()) dlg.setWindowTitle(word + QLatin1Char(' ') + dlg.windowTitle());
    // The current codes are passed in so that their rows open ticked.
    dlg.Refresh_Sheet(QString::number(m_findType),
                      multiSelectListSql(m_findType, m_filterVal, appState().loginOffice), m_multiCodes,
                      multiSelectNameColumn(m_findType));
    dlg.exec();
    // Only OK or deselect-all change the selection; closing keeps the earlier one.
    if (!dlg.confirmed()) return;
    m_multiCodes = dlg.selectedCodes();
    m_multiCount = dlg.m_nSelCount();
    markMultiSelection();
    // Comes after the codes and count are stored: a changed text emits afterFind(false), and a
    // listener calling GetSQL then gets the new selection. It also clears the single code.
    // Deselecting all leaves the name empty.
    m_name->setText(m_multiCount > 0 ? dlg.m_sSelName() : QString());
}
