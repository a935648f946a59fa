#pragma once
// What the MySQL client's connection, statements and result rows share: byte helpers of the
// texts that travel to and from the server.
#include <QByteArray>
#include <QString>

#include "common/Cp949.h"

namespace cmysql {

inline QString cp949Decode(const char* bytes, qsizetype len) {
    return len > 0 ? fromCp949(QByteArray::fromRawData(bytes, len)) : QString();
}

// 64-bit counts as their low 32 bits read signed.
inline qint32 low32(unsigned long long v) {
    return static_cast<qint32>(static_cast<quint32>(v & 0xffffffffu));
}

inline const char* orNull(const QByteArray& b) { return b.isEmpty() ? nullptr : b.constData(); }

}  // namespace cmysql
