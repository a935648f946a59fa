/*
 * Installs itself as the current presenter and queues boxes and notices until release shows them
 * or discard drops them.
 */
#include "slips/store/DeferredMessages.h"

#include <QStringList>

DeferredMessages::DeferredMessages() : m_previous(&presenter()) { setPresenter(this); }

DeferredMessages::~DeferredMessages() { restore(); }

void DeferredMessages::restore() {
    // Lets the destructor run after release or discard without setting the presenter a second
    // time.
    if (!m_active) return;
    m_active = false;
    setPresenter(m_previous);
}

void DeferredMessages::box(Icon icon, const QString& title, const QString& text) {
    m_held.push_back({false, icon, title, text, 0});
}

int DeferredMessages::ask(const QString& title, const QString& text, bool withCancel, int defaultAnswer) {
    return m_previous->ask(title, text, withCancel, defaultAnswer);
}

void DeferredMessages::floatNotice(const QString& text, int displayTime) {
    m_held.push_back({true, Icon::None, QString(), text, displayTime});
}

QStringList DeferredMessages::release() {
    // Restoring first sends a message raised during the loop to the previous presenter instead of
    // growing m_held while it is read.
    restore();
    QStringList texts;
    for (const Held& h : m_held) {
        if (h.notice)
            m_previous->floatNotice(h.text, h.time);
        else
            m_previous->box(h.icon, h.title, h.text);
        texts << h.text;
    }
    m_held.clear();
    return texts;
}

void DeferredMessages::discard() {
    restore();
    m_held.clear();
}
