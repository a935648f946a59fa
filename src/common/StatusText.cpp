#include "common/StatusText.h"

namespace {
QString& current() {
    static QString s;
    return s;
}
std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> f;
    return f;
}
}  // namespace

void setStatusText(const QString& text) {
    current() = text;
    if (sink()) sink()(text);
}

QString statusText() { return current(); }

void setStatusTextSink(std::function<void(const QString&)> s) { sink() = std::move(s); }
