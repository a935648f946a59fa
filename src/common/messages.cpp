#include "common/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <vector>

#include "common/AppState.h"
#include "common/CommandScope.h"
#include "common/MessageHold.h"
#include "platform/OutsideProgram.h"

namespace {

// Without a program presenter (a program of the lower layers alone): each box on stderr,
// each question answered by its default.
class StderrPresenter : public Presenter {
public:
    void box(Icon, const QString& title, const QString& text) override { print(title, text); }
    int ask(const QString& title, const QString& text, bool, int defaultAnswer) override {
        print(title, text);
        return defaultAnswer;
    }
    void floatNotice(const QString& text, int) override { print(QString(), text); }

private:
    static void print(const QString& title, const QString& text) {
        QTextStream err(stderr);
        if (!title.isEmpty()) err << title << ": ";
        err << text << '\n';
        err.flush();
    }
};

Presenter* g_presenter = nullptr;
Presenter* g_programPresenter = nullptr;

Presenter& installedPresenter() {
    static StderrPresenter fallback;
    if (g_presenter) return *g_presenter;
    return g_programPresenter ? *g_programPresenter : fallback;
}

// Keeps the boxes and notices of the thread while it holds them.
class HoldingPresenter : public Presenter {
public:
    int holds = 0;
    void box(Icon icon, const QString& title, const QString& text) override {
        if (holds > 0)
            m_held.push_back({false, icon, title, text, 0});
        else
            installedPresenter().box(icon, title, text);
    }
    int ask(const QString& title, const QString& text, bool withCancel, int defaultAnswer) override {
        return installedPresenter().ask(title, text, withCancel, defaultAnswer);
    }
    void floatNotice(const QString& text, int displayTime) override {
        if (holds > 0)
            m_held.push_back({true, Icon::None, QString(), text, displayTime});
        else
            installedPresenter().floatNotice(text, displayTime);
    }
    void release() {
        // a box shown here may run an event loop that holds and releases again: take the list first
        std::vector<Held> held;
        held.swap(m_held);
        for (size_t i = 0; i < held.size(); ++i) {
            if (holds > 0) {  // a box's event loop opened a transaction: the rest waits for it too
                m_held.insert(m_held.begin(), held.begin() + qsizetype(i), held.end());
                return;
            }
            const Held& h = held[i];
            if (h.notice)
                installedPresenter().floatNotice(h.text, h.time);
            else
                installedPresenter().box(h.icon, h.title, h.text);
        }
    }

    std::size_t heldCount() const { return m_held.size(); }
    QStringList textsFrom(std::size_t mark) const {
        QStringList texts;
        for (std::size_t i = mark; i < m_held.size(); ++i) texts << m_held[i].text;
        return texts;
    }
    void dropFrom(std::size_t mark) {
        if (mark < m_held.size()) m_held.erase(m_held.begin() + qsizetype(mark), m_held.end());
    }

private:
    struct Held {
        bool notice;
        Icon icon;
        QString title;
        QString text;
        int time;
    };
    std::vector<Held> m_held;
};

HoldingPresenter& holding() {
    thread_local HoldingPresenter h;
    return h;
}

QString titleOr(const QString& title) { return title.isEmpty() ? programTitle() : title; }

}  // namespace

Presenter& presenter() {
    HoldingPresenter& h = holding();
    if (h.holds > 0) return h;
    return installedPresenter();
}

void holdMessages() { ++holding().holds; }

void releaseMessages() {
    HoldingPresenter& h = holding();
    if (h.holds <= 0) return;
    if (--h.holds == 0) h.release();
}

int messageHolds() { return holding().holds; }

MessageScope::MessageScope() : m_mark(holding().heldCount()) { holdMessages(); }

MessageScope::~MessageScope() { discard(); }

QStringList MessageScope::release() {
    if (!m_open) return {};
    m_open = false;
    const QStringList texts = holding().textsFrom(m_mark);
    releaseMessages();
    return texts;
}

void MessageScope::discard() {
    if (!m_open) return;
    m_open = false;
    holding().dropFrom(m_mark);
    releaseMessages();
}

void setPresenter(Presenter* p) { g_presenter = p; }

void setProgramPresenter(Presenter* p) { g_programPresenter = p; }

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

void showFloatMsg(const QString& text, int displayTime) {
    // a list whose read was refused is not empty: it was not read
    if (readRefusedInCommand() && text == QStringLiteral("검색된 결과가 없습니다.")) return;
    presenter().floatNotice(text, displayTime);
}

void runHelpDesk() {
    const QString prog = appState().options.helpDeskProgram();
    const QString dir = QCoreApplication::applicationDirPath();
    // A bare file name in the program folder only: no path may lead elsewhere.
    const bool bare = !prog.isEmpty() && QFileInfo(prog).fileName() == prog && prog != ".." && prog != ".";
    const QString path = QDir(dir).filePath(prog);
    if (bare && QFileInfo(path).isFile() && QFileInfo(path).isExecutable() &&
        startProgram({.program = path, .workingFolder = dir}).started)
        return;
    msgPlain(QStringLiteral("헬프데스크(") + prog + QStringLiteral(")를 찾을 수 없습니다."));
}
