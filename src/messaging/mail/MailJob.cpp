#include "messaging/mail/MailJob.h"

#include <memory>

QThread* runMailJob(QObject* context, std::function<MailResult()> job,
                    std::function<void(const MailResult&)> done) {
    auto result = std::make_shared<MailResult>();
    QThread* t = QThread::create([job = std::move(job), result] { *result = job(); });
    QObject::connect(t, &QThread::finished, context, [result, done = std::move(done)] { done(*result); });
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
    return t;
}
