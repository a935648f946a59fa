#pragma once
// Opening documents and web pages with the desktop's handler, and the rules that keep programs
// from being started that way.
#include <QString>
#include <functional>

// Opens an http/https page or a local document (never a program) with the desktop's handler;
// a file of a kind neither known as a document nor as a program is opened only when
// openUnknown, given its absolute path, says so. False when refused or when nothing could open it.
bool openWithDesktop(const QString& pathOrUrl, const std::function<bool(const QString&)>& openUnknown);
// Shows a local folder in the desktop's file manager; false when it is no folder or nothing opened it.
bool openFolderWithDesktop(const QString& folder);
// How a local file is treated when asked to open it: documents and pictures open, Windows'
// program kinds (trailing dots and blanks of the name ignored, as Windows does) are refused,
// anything else asks first.
enum class OpenKind { Document, Program, Unknown };
OpenKind openKind(const QString& path);
// True when a local file is a program or script that openWithDesktop refuses.
bool isProgramFile(const QString& path);
