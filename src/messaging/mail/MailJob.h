#pragma once
// One mail exchange on a worker thread; the answer comes back on the context's thread. A context
// gone before the answer drops it.
#include <QObject>
#include <QThread>
#include <functional>

#include "messaging/mail/SmtpMailer.h"

// The running job's thread (deletes itself when done).
QThread* runMailJob(QObject* context, std::function<MailResult()> job,
                    std::function<void(const MailResult&)> done);
