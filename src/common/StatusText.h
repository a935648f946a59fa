#pragma once
// The message panel of the main window's status bar: the main window installs where the text
// goes, the other windows set it.
#include <QString>
#include <functional>

void setStatusText(const QString& text);
QString statusText();
// The main window's panel; an empty sink keeps the text only.
void setStatusTextSink(std::function<void(const QString&)> sink);
