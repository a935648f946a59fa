#pragma once
// Opening documents and web pages with the desktop's handler, and the rules that keep programs
// from being started that way.
#include <QString>

class QWidget;

// Opens an http/https page or a local document (never a program) with the desktop's handler;
// a file of a kind neither known as a document nor as a program is opened only after the
// question unknownKindQuestion. False when refused or when nothing could open it.
bool shellOpen(QWidget* owner, const QString& pathOrUrl);
// How a local file is treated when asked to open it: documents and pictures open, Windows'
// program kinds (trailing dots and blanks of the name ignored, as Windows does) are refused,
// anything else asks first.
enum class OpenKind { Document, Program, Unknown };
OpenKind openKind(const QString& path);
// True when a local file is a program or script that shellOpen refuses.
bool isProgramFile(const QString& path);
// The question before opening a file of an unknown kind (No is the default).
QString unknownKindQuestion(const QString& path);
