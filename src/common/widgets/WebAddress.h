#pragma once
// Opening web addresses in the desktop's browser, for any window.
#include <QString>
#include <functional>

class QUrl;

// Opens an http or https address in the browser; any other scheme (file, ftp, a program's own)
// and an invalid address are refused. Answers whether it was handed on (false too when the
// desktop has no browser that takes it).
bool navigateURL(const QString& url);
// Replaces the opening of web addresses (the desktop's browser), which answers whether it
// opened; empty restores it.
void setUrlOpener(std::function<bool(const QUrl&)> opener);
