#include "common/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "common/AppState.h"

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
        mb.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
        switch (mb.exec()) {
            case QMessageBox::Yes:
                return MsgYes;
            case QMessageBox::Cancel:
                return MsgCancel;
            default:
                return withCancel && mb.clickedButton() == nullptr ? MsgCancel : MsgNo;
        }
    }
    void floatNotice(const QString& text, int displayTime) override {
        auto* label = new QLabel(text);
        label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        label->setAttribute(Qt::WA_ShowWithoutActivating);
        label->setAttribute(Qt::WA_DeleteOnClose);
        label->setFocusPolicy(Qt::NoFocus);
        label->setMargin(16);
        label->setStyleSheet(
            QStringLiteral("QLabel{background:#fffbe6;border:1px solid #b08d2a;font-size:14px;}"));
        label->adjustSize();
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect g = s->availableGeometry();
            label->move(g.center() - label->rect().center());
        }
        label->show();
        // The notice programs read the time in tenths of a second lasting about 1.5 s at 500.
        int ms = qBound(800, displayTime * 3, 5000);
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

Presenter* g_presenter = nullptr;

QString titleOr(const QString& title) { return title.isEmpty() ? programTitle() : title; }

}  // namespace

Presenter& presenter() {
    static QtPresenter qtPresenter;
    return g_presenter ? *g_presenter : qtPresenter;
}

void setPresenter(Presenter* p) { g_presenter = p; }

QString programTitle() { return appState().regAppName; }

QString formatMsg(const QString& text, const QVariantList& args) {
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n;) {
        QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < n && text.at(i + 1).isDigit() &&
            text.at(i + 1).unicode() < 128) {
            int j = i + 1;
            while (j < n && text.at(j).unicode() >= '0' && text.at(j).unicode() <= '9') ++j;
            bool ok = false;
            const qlonglong idx = text.mid(i + 1, j - i - 1).toLongLong(&ok);
            if (ok && idx < args.size()) {
                out += args.at(int(idx)).toString();
            } else {
                out += text.mid(i, j - i);
            }
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

void msgInfo(const QString& prompt, const QString& title) {
    presenter().box(Presenter::Icon::Information, titleOr(title), prompt);
}

void msgWarn(const QString& prompt, const QString& title) {
    presenter().box(Presenter::Icon::Warning, titleOr(title), prompt);
}

void msgPlain(const QString& prompt, const QString& title) {
    presenter().box(Presenter::Icon::None, titleOr(title), prompt);
}

int msgAsk(const QString& prompt, const QString& title, bool defaultYes) {
    return presenter().ask(titleOr(title), prompt, false, defaultYes ? MsgYes : MsgNo);
}

int msgAskYesNoCancel(const QString& prompt, const QString& title, int extraStyle) {
    // 256 asks for the second button (No), 512 for the third (Cancel).
    int def = MsgYes;
    if (extraStyle & 512)
        def = MsgCancel;
    else if (extraStyle & 256)
        def = MsgNo;
    return presenter().ask(titleOr(title), prompt, true, def);
}

void showErrorInfo(const QString& text, qint64 number, const QString& description) {
    presenter().box(Presenter::Icon::Warning, QStringLiteral("오류"),
                    text + QStringLiteral("\r\n오류번호 : ") + QString::number(number) +
                        QStringLiteral("\r\n오류내용 : ") + description);
}

void showTrappedError(qint64 number, const QString& description, const QString& procedure,
                      const QString& where) {
    presenter().box(
        Presenter::Icon::None, programTitle(),
        QStringLiteral("Error %1 (%2) in procedure %3 of %4").arg(number).arg(description, procedure, where));
}

void showFloatMsg(const QString& text, int displayTime) { presenter().floatNotice(text, displayTime); }

void runHelpDesk() {
    const QString prog = appState().value(QStringLiteral("HelpDeskProgram")).toString();
    const QString dir = QCoreApplication::applicationDirPath();
    // A bare file name in the program folder only: no path may lead elsewhere.
    const bool bare = !prog.isEmpty() && QFileInfo(prog).fileName() == prog && prog != ".." && prog != ".";
    const QString path = QDir(dir).filePath(prog);
    if (bare && QFileInfo(path).isFile() && QFileInfo(path).isExecutable()) {
        QProcess::startDetached(path, {}, dir);
        return;
    }
    msgPlain(QStringLiteral("헬프데스크(") + prog + QStringLiteral(")를 찾을 수 없습니다."));
}
