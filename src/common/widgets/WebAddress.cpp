/*
 * Checks a web address and hands it to the replaceable opener or, when none is set, to the
 * desktop.
 */
#include "common/widgets/WebAddress.h"

#include <QUrl>

#include "platform/widgets/OpenDocument.h"

namespace {
std::function<bool(const QUrl&)>& urlOpener() {
    static std::function<bool(const QUrl&)> f;
    return f;
}
}  // namespace

bool navigateURL(const QString& url) {
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return urlOpener() ? urlOpener()(u) : openWithDesktop(u.toString(QUrl::FullyEncoded), nullptr);
}

void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener() = std::move(opener); }
