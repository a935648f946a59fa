#pragma once
// Holds back the boxes and notices shown while a write transaction is open (stock alerts,
// failure boxes of the services), so that no box waits for the user while other PCs wait for
// the lock. Questions still go to the real presenter. The previous presenter comes back when
// the scope ends.
#include <QString>
#include <vector>

#include "common/messages.h"

class DeferredMessages : public Presenter {
public:
    DeferredMessages();
    ~DeferredMessages() override;
    DeferredMessages(const DeferredMessages&) = delete;
    DeferredMessages& operator=(const DeferredMessages&) = delete;

    void box(Icon icon, const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text, bool withCancel, int defaultAnswer) override;
    void floatNotice(const QString& text, int displayTime) override;

    // Gives the previous presenter back and shows what was held, in order; answers the texts.
    QStringList release();
    // Gives the previous presenter back and forgets what was held.
    void discard();

private:
    struct Held {
        bool notice;
        Icon icon;
        QString title;
        QString text;
        int time;
    };
    void restore();
    Presenter* m_previous;
    bool m_active = true;
    std::vector<Held> m_held;
};
