#pragma once
// Opening documents and web pages for the user: programs are refused, a file of an unknown kind
// opens only after the user says yes.
#include <QString>

#include "platform/widgets/OpenDocument.h"

class QWidget;

// Opens as openWithDesktop does, asking unknownKindQuestion before a file of an unknown kind.
bool shellOpen(QWidget* owner, const QString& pathOrUrl);
// The question before opening a file of an unknown kind (No is the default).
QString unknownKindQuestion(const QString& path);
