#include "common/widgets/WebAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QUrl&)>& urlOpener() {
    static std::function<void(const QUrl&)> f;
    return f;
}
}  // namespace

bool navigateURL(const QString& url) {
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    if (urlOpener())
        urlOpener()(u);
    else
        QDesktopServices::openUrl(u);
    return true;
}

void setUrlOpener(std::function<void(const QUrl&)> opener) { urlOpener() = std::move(opener); }
