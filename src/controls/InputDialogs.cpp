/*
 * Builds two dialogs that hand over what was typed only on OK: the OK handler copies the box into
 * a member and then accepts, while the cancel button rejects and copies nothing. In the multi-line
 * dialog every change of the text, typed or set by setValue, runs through checkLength, which cuts
 * it to the byte limit. The password prompt passes its text on unchecked.
 */
#include "controls/InputDialogs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/KoreanText.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "controls/ControlChars.h"

FrmMLnInput::FrmMLnInput(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setTabChangesFocus(true);
    m_text->installEventFilter(this);
    dropControlChars(m_text);
    m_ok = new QPushButton(QStringLiteral("확인 &O"), this);
    m_cancel = new QPushButton(QStringLiteral("취소 &C"), this);
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_text);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    lay->addLayout(row);
    // The start height of 500 twips is two lines of 250, in step with the default m_maxLine of 2
    // and the factor in setMaxLine.
    m_text->setFixedSize(8175 / kTwipsPerPixel, 500 / kTwipsPerPixel);
    connect(m_text, &QPlainTextEdit::textChanged, this, &FrmMLnInput::checkLength);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_value = m_text->toPlainText();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Value() returns v at once. Filling the box emits textChanged, so a limit set earlier applies to
// the box here, whereas setMaxChar alone checks nothing until the next change.
void FrmMLnInput::setValue(const QString& v) {
    m_value = v;
    m_text->setPlainText(v);
}

void FrmMLnInput::setMaxLine(int n) {
    if (n < 1) return;
    m_maxLine = n;
    // Multiplied before dividing, so the integer division drops less than one pixel in total and
    // not per line.
    m_text->setFixedHeight(n * 250 / kTwipsPerPixel);
    adjustSize();
}

void FrmMLnInput::checkLength() {
    if (m_maxChar <= 0 || m_cutting) return;
    const QString t = m_text->toPlainText();
    const int len = lenB(t);
    if (len <= m_maxChar) return;
    msgInfo(
        QStringLiteral("최대입력 길이를 넘었습니다.\r\n최대입력길이는 %1이며,\r\n현재 입력길이는 %2입니다.")
            .arg(m_maxChar)
            .arg(len));
    // setPlainText emits textChanged and so calls this method again; the flag makes that nested
    // call return at once.
    m_cutting = true;
    m_text->setPlainText(leftB(t, m_maxChar));
    // Replacing the text puts the cursor at the start, so it is moved back for typing to go on at
    // the end.
    m_text->moveCursor(QTextCursor::End);
    m_cutting = false;
    m_text->setFocus();
}

bool FrmMLnInput::eventFilter(QObject* o, QEvent* e) {
    if (o == m_text && e->type() == QEvent::KeyPress && m_maxLine == 1) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // With a single line, Enter moves to OK, and returning true keeps the line break out of
        // the text. With more lines the key reaches the box as usual.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            m_ok->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

FrmInputPwd::FrmInputPwd(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("암호입력"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* label = new QLabel(QStringLiteral("암호를 입력하세요."), this);
    label->setObjectName(QStringLiteral("Label2"));
    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("txtInput"));
    m_input->setEchoMode(QLineEdit::Password);
    m_input->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_ok = new QPushButton(QStringLiteral("확인(&O)"), this);
    m_cancel = new QPushButton(QStringLiteral("닫기(&C)"), this);
    // As the default button, OK is also pressed by Enter in the password box.
    m_ok->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(label);
    lay->addWidget(m_input);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    lay->addLayout(row);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_sInput = m_input->text();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_input->setFocus();
}
