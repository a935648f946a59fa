#pragma once
// Message boxes, questions and floating notices. Everything goes through one
// presenter: the program installs the Qt one (common/widgets/QtPresenter.h), tests a recording one.
#include <QString>
#include <QVariantList>

enum MsgAnswer { MsgYes = 6, MsgNo = 7, MsgCancel = 2, MsgOk = 1 };

class Presenter {
public:
    enum class Icon { None, Information, Warning, Question };
    virtual ~Presenter() = default;
    // An OK box.
    virtual void box(Icon icon, const QString& title, const QString& text) = 0;
    // A question: Yes/No or Yes/No/Cancel; defaultAnswer is MsgYes, MsgNo or MsgCancel.
    // Answers MsgYes, MsgNo or MsgCancel (Escape or the close box on Yes/No/Cancel).
    virtual int ask(const QString& title, const QString& text, bool withCancel, int defaultAnswer) = 0;
    // A floating notice that vanishes by itself and takes no focus.
    virtual void floatNotice(const QString& text, int displayTime) = 0;
};

// The installed presenter: the one set by setPresenter, else the program's presenter.
Presenter& presenter();
// Installs p (not owned); nullptr restores the program's presenter.
void setPresenter(Presenter* p);
// The program's presenter (not owned), set once at start.
// Without one, every box and question goes to stderr and each question takes its default answer.
void setProgramPresenter(Presenter* p);

// The program title shown when a box gets an empty title ("Zorim 판매관리").
QString programTitle();

QString formatMsg(const QString& text, const QVariantList& args = {});
void msgInfo(const QString& prompt, const QString& title = QString());
void msgWarn(const QString& prompt, const QString& title = QString());
int msgAsk(const QString& prompt, const QString& title = QString(), bool defaultYes = false);
int msgAskYesNoCancel(const QString& prompt, const QString& title = QString(), int extraStyle = 0);
void showErrorInfo(const QString& text, qint64 number, const QString& description);
// A plain OK box without icon under the program title.
void msgPlain(const QString& prompt, const QString& title = QString());
// The trapped-failure box: "Error n (desc) in procedure p of <where>".
void showTrappedError(qint64 number, const QString& description, const QString& procedure,
                      const QString& where);
void showFloatMsg(const QString& text, int displayTime = 500);
void runHelpDesk();
