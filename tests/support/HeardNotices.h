/*
 * Turns each saved or removed notice into one line of text, in the order heard. The static
 * builders make the same text for a test's expected list, so both sides share one format.
 */
#pragma once
// Records the notices a RecordNotices object sends: "kind:code:mode" for a save (mode 1 added,
// 2 edited), "kind:code:R" for a removal.
#include <QObject>
#include <QStringList>

#include "common/RecordNotices.h"

struct HeardNotices {
    QStringList heard;
    // Context of both connections; declared after heard, it is destroyed first, which disconnects
    // the lambdas before the list they write to goes.
    QObject receiver;

    explicit HeardNotices(RecordNotices& notices = recordNotices()) {
        QObject::connect(&notices, &RecordNotices::saved, &receiver,
                         [this](const RecordChange& c) { heard << saved(c.kind, c.code, c.mode); });
        QObject::connect(&notices, &RecordNotices::removed, &receiver,
                         [this](const RecordChange& c) { heard << removed(c.kind, c.code); });
    }
    static QString saved(RecordKind kind, const QString& code, ChangeMode mode) {
        return QStringLiteral("%1:%2:%3").arg(int(kind)).arg(code).arg(int(mode));
    }
    // Kind 3, code 15, mode 1 gives "3:15:1".
    static QString saved(RecordKind kind, qint64 code, ChangeMode mode) {
        return saved(kind, QString::number(code), mode);
    }
    static QString removed(RecordKind kind, const QString& code) {
        return QStringLiteral("%1:%2:R").arg(int(kind)).arg(code);
    }
    static QString removed(RecordKind kind, qint64 code) { return removed(kind, QString::number(code)); }
};
