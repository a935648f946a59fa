/*
 * Shows the program's messages as Qt widgets. box and ask run a modal message box and return once
 * it is closed, while floatNotice returns at once and leaves a label that closes itself. One
 * shared instance serves the callers, and installQtPresenter registers it as the program's
 * presenter.
 */
#include "common/widgets/QtPresenter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTimer>

namespace {

class QtPresenter : public Presenter {
public:
    void box(Icon icon, const QString& title, const QString& text) override {
        QMessageBox mb(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
        mb.exec();
    }
    int ask(const QString& title, const QString& text, bool withCancel, int defaultAnswer) override {
        auto buttons = QMessageBox::Yes | QMessageBox::No;
        if (withCancel) buttons |= QMessageBox::Cancel;
        QMessageBox mb(QMessageBox::Question, title, text, buttons, QApplication::activeWindow());
        mb.button(QMessageBox::Yes)->setText(QStringLiteral("예"));
        mb.button(QMessageBox::No)->setText(QStringLiteral("아니오"));
        if (withCancel) mb.button(QMessageBox::Cancel)->setText(QStringLiteral("취소"));
        QMessageBox::StandardButton def = defaultAnswer == MsgYes  ? QMessageBox::Yes
                                          : defaultAnswer == MsgNo ? QMessageBox::No
                                                                   : QMessageBox::Cancel;
        mb.setDefaultButton(def);
        // Esc and the title bar's close button count as this answer, so dismissing the question
        // never means yes.
        mb.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
        switch (mb.exec()) {
            case QMessageBox::Yes:
                return MsgYes;
            case QMessageBox::Cancel:
                return MsgCancel;
            default:
                // Reached for No and for a box that ended without a clicked button; the latter
                // counts as Cancel if that was offered, else as No.
                return withCancel && mb.clickedButton() == nullptr ? MsgCancel : MsgNo;
        }
    }
    void floatNotice(const QString& text, int displayTime) override {
        auto* label = new QLabel(text);
        // The notice must not take the keyboard from the window the user is typing in, hence these
        // flags and the attribute below.
        label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        label->setAttribute(Qt::WA_ShowWithoutActivating);
        // The label has no parent, so closing it is what frees it.
        label->setAttribute(Qt::WA_DeleteOnClose);
        label->setFocusPolicy(Qt::NoFocus);
        label->setMargin(16);
        label->setStyleSheet(
            QStringLiteral("QLabel{background:#fffbe6;border:1px solid #b08d2a;font-size:14px;}"));
        // The label needs its final size here, because the centring below subtracts half of it.
        label->adjustSize();
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect g = s->availableGeometry();
            label->move(g.center() - label->rect().center());
        }
        label->show();
        // The notice programs read the time in tenths of a second lasting about 1.5 s at 500.
        int ms = qBound(800, displayTime * 3, 5000);
        // A displayTime of 500 gives 1500 ms, 100 is raised to 800 and 2000 is cut to 5000. With
        // label as the receiver, the timer does nothing if the label is already gone.
        QTimer::singleShot(ms, label, &QLabel::close);
    }

private:
    static QMessageBox::Icon toQt(Icon i) {
        switch (i) {
            case Icon::Information:
                return QMessageBox::Information;
            case Icon::Warning:
                return QMessageBox::Warning;
            case Icon::Question:
                return QMessageBox::Question;
            default:
                return QMessageBox::NoIcon;
        }
    }
};

}  // namespace

Presenter& qtPresenter() {
    static QtPresenter p;
    return p;
}

void installQtPresenter() { setProgramPresenter(&qtPresenter()); }
