/*
 * Two independent dialogs. The first builds a grid of buttons from one string, and a click adds
 * the button's character to whatever target widget was set beforehand. The second keeps two labels
 * over the same picture, one at full size and one scaled to the window, and shows one of them at a
 * time. Setting a picture, resizing and showing all lead to the same arranging step, and a double
 * click on either label closes the window.
 */
#include "controls/CharDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "controls/HCText.h"

QString FrmSPChars::characters() {
    return QStringLiteral(
        "＇＂♂♀§※☆★○"
        "●◎◇◆□■△▲▽"
        "▼→←↑↓↔〓◁◀"
        "▷▶♤♠♡♥♧♣⊙"
        "◈▣◐◑▒▤▥▨▧"
        "▦▩♨☏☎☜☞¶†"
        "‡↕↗↙↖↘♭♩♪"
        "♬㉿㈜№㏇™㏂㏘℡"
        "ⅠⅡⅢⅣⅤⅥⅦ㏀㏁"
        "Ⅹ½θεδβαΩπ");
}

FrmSPChars::FrmSPChars(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("특수문자표"));
    if (QWidget* main = QApplication::activeWindow()) setWindowIcon(main->windowIcon());
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    const QString chars = characters();
    // Cell i sits at row i / 9, column i % 9, so i = 31 is row 3, column 4; cell() reverses this
    // with row * 9 + col. The string, this bound and the array size must change together.
    for (int i = 0; i < 90; ++i) {
        auto* b = new QToolButton(this);
        b->setText(chars.mid(i, 1));
        b->setFixedSize(28, 24);
        b->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(b, i / 9, i % 9);
        connect(b, &QToolButton::clicked, this, [this, b] { append(b->text()); });
        m_cells[i] = b;
    }
}

void FrmSPChars::append(const QString& ch) {
    // The guarded pointer turns null when the target is destroyed, so a click after that does
    // nothing.
    if (!m_target) return;
    if (auto* t = qobject_cast<HCText*>(m_target))
        t->setText(t->text() + ch);
    else if (auto* e = qobject_cast<QLineEdit*>(m_target))
        e->setText(e->text() + ch);
    else if (auto* c = qobject_cast<QComboBox*>(m_target); c && c->isEditable())
        c->setEditText(c->currentText() + ch);
}

FrmImageZoom::FrmImageZoom(QWidget* parent)
    : QDialog(parent), m_big(new QLabel(this)), m_fit(new QLabel(this)) {
    setWindowTitle(QStringLiteral("이미지 확대 (이미지 더블클릭시 창닫힘)"));
    if (QWidget* main = QApplication::activeWindow()) setWindowIcon(main->windowIcon());
    m_big->setObjectName(QStringLiteral("picBig"));
    m_fit->setObjectName(QStringLiteral("Image1"));
    m_fit->setScaledContents(true);
    m_fit->move(0, 0);
    m_fit->hide();
    m_big->installEventFilter(this);
    m_fit->installEventFilter(this);
}

void FrmImageZoom::setPicture(const QPixmap& picture) {
    m_big->setPixmap(picture);
    m_big->resize(picture.size());
    // Emptying the scaled label makes arrange take the new pixmap; otherwise its null test would
    // keep the previous picture.
    m_fit->clear();
    arrange();
}

void FrmImageZoom::arrange() {
    if (isMinimized()) return;
    const QSize client = size();
    m_fit->resize(client);
    const QSize pic = m_big->size();
    // Scaling needs both sides to be larger than the window. An 800x300 picture in a 600x400
    // window stays full size at x = -100, y = 50, cut off equally left and right.
    if (pic.width() > client.width() && pic.height() > client.height()) {
        if (m_fit->pixmap().isNull() && !m_big->pixmap().isNull()) m_fit->setPixmap(m_big->pixmap());
        m_big->hide();
        m_fit->show();
    } else {
        m_fit->hide();
        m_big->show();
        m_big->move((client.width() - pic.width()) / 2, (client.height() - pic.height()) / 2);
    }
}

void FrmImageZoom::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    arrange();
}

void FrmImageZoom::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    arrange();
}

bool FrmImageZoom::eventFilter(QObject* o, QEvent* e) {
    if ((o == m_big || o == m_fit) && e->type() == QEvent::MouseButtonDblClick) {
        close();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
