/*
 * Leaves the opening to openWithDesktop and passes it a callback that asks the user, where any
 * answer but MsgYes counts as a refusal.
 */
#include "common/widgets/ShellOpen.h"

#include <QDir>

#include "common/messages.h"

QString unknownKindQuestion(const QString& path) {
    return QStringLiteral("문서나 그림으로 알려진 종류의 파일이 아닙니다. 그래도 여시겠습니까?\r\n\r\n") +
           QDir::toNativeSeparators(path);
}

bool shellOpen(QWidget* owner, const QString& pathOrUrl) {
    Q_UNUSED(owner);
    return openWithDesktop(pathOrUrl, [](const QString& path) {
        return msgAsk(unknownKindQuestion(path), QString(), false) == MsgYes;
    });
}
